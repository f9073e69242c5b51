// The kitchen ticket: what is pending goes to the kitchen printer and is marked as sent only once the
// printer took it; options go with their product line; nothing pending opens no printer.
#include <gtest/gtest.h>

#include <string>

#include "TicketPrintingTest.h"
#include "app/sale/ticket/SaleTicketDocument.h"
#include "app/sale/ticket/kelRestaurantSalesReceipt.h"

using saletest::TicketPrintingTest;

// Follows one ticket through three prints: a first one with part of a line already sent, a second
// with nothing pending, and a third after a quantity grew. What is printed each time is the line's
// quantity less its kitchen-printed quantity.
TEST_F(TicketPrintingTest, TheKitchenGetsTheUnitsNotYetSentWithTheirOptions) {
    usePrinter(PrinterSettings::kitchenRole, u"PDF");
    kelRestaurantSalesReceipt ticket;
    ticket.setOrderNumber(u"1042");
    ticket.setCustomer(u"C-1", u"Ann Lee", u"", u"", u"", u"", u"", u"", u"", u"");
    const int32_t burgers = ticket.addLine(5, u"Burger", 8, 0);
    // Three of the five burgers count as sent, so 5 - 3 = 2 are pending and the paper says "2
    // Burger".
    ticket.setKitchenPrintedQuantity(burgers, 3);
    // Options are tied to their product by its line id, not by the index that addLine returns.
    ticket.addOptionLine(u"No onions", u"0.00", ticket.getLineId(burgers), 0);
    ticket.addOptionLine(u"Cheese", u"1.00", ticket.getLineId(burgers), 0);
    const int32_t soda = ticket.addLine(2, u"Soda", 2, 1); // not a kitchen item
    const int32_t salad = ticket.addLine(1, u"Salad", 6, 0);

    ASSERT_EQ(ticket.printOrderTicket(), 1);
    ASSERT_EQ(jobCount(), 1u);
    EXPECT_TRUE(compat::PrintDialogRecords().empty()) << "the kitchen printer is named";
    const std::string paper = lastPrintout();
    const auto printed = rows(paper);
    // The whole list is compared in order, so a soda row or an option's price on the paper would
    // fail the test too.
    const std::vector<std::string> expected = {"Table:",           "Order Number: 1042",   "Customer: Ann Lee",
                                               "03/05/2024-14:25:01", "2 Burger",          "> No onions",
                                               "> Cheese",         "1 Salad"};
    EXPECT_EQ(printed, expected) << paper;

    EXPECT_EQ(ticket.getKitchenPrintedQuantity(burgers), 5);
    EXPECT_EQ(ticket.getKitchenPrintedQuantity(salad), 1);
    EXPECT_EQ(ticket.getKitchenPrintedQuantity(soda), 0) << "what the ticket did not carry is not marked";

    // Nothing pending: no printer, no dialog, no job.
    ASSERT_EQ(ticket.printOrderTicket(), 1);
    // The count is still the 1 of the first print: a return of 1 means that nothing went wrong,
    // not that a job was made.
    EXPECT_EQ(jobCount(), 1u);
    // One more burger later: the next ticket has just that one.
    ticket.setSelectedIndex(burgers);
    // Works on the selected line, hence the selection before it: 5 burgers become 6, and with 5
    // sent one is pending.
    ticket.increaseQuantity();
    ASSERT_EQ(ticket.printOrderTicket(), 1);
    EXPECT_EQ(rowStarting(lastPrintout(), "1 Burger"), "1 Burger");
    EXPECT_EQ(rowStarting(lastPrintout(), "1 Salad"), "");
}

// The same ticket meets a cancelled dialog, a refusing printer and an accepting one. The sent
// quantity stays 0 through both failures and becomes 3 only with the accepted job.
TEST_F(TicketPrintingTest, ACancelledDialogOrARefusedJobMarksNothing) {
    kelRestaurantSalesReceipt ticket;
    const int32_t at = ticket.addLine(3, u"Pasta", 12, 0);
    compat::ScriptPrintDialogCancel();
    EXPECT_EQ(ticket.printOrderTicket(), 0);
    EXPECT_EQ(compat::PrintDialogRecords().size(), 1u) << "no kitchen printer stored: the user is asked";
    EXPECT_EQ(jobCount(), 0u);
    EXPECT_EQ(ticket.getKitchenPrintedQuantity(at), 0);

    corvanta::test::FakeCupsServer cups({{"Kitchen", "", false}});
    usePrinter(PrinterSettings::kitchenRole, u"Kitchen");
    cups.refuseJobs(true);
    EXPECT_EQ(ticket.printOrderTicket(), 0);
    EXPECT_EQ(ticket.getKitchenPrintedQuantity(at), 0) << "the printer did not take it";
    EXPECT_FALSE(corvanta::test::messageBoxes().empty()) << "the user is told";

    cups.refuseJobs(false);
    // Both failed tries left all three units pending, so this one carries "3 Pasta" in full.
    EXPECT_EQ(ticket.printOrderTicket(), 1);
    EXPECT_EQ(ticket.getKitchenPrintedQuantity(at), 3);
    ASSERT_EQ(cups.documents().size(), 1u);
    EXPECT_EQ(cups.documents()[0].printer, "Kitchen");
    // The fake server keeps the bytes it was sent, so they go into a file first for pdfText to
    // read.
    const std::string pdf = corvanta::test::writeTemp(home.root().string(), cups.documents()[0].data);
    EXPECT_EQ(rowStarting(corvanta::test::pdfText(pdf), "3 Pasta"), "3 Pasta");
}

TEST_F(TicketPrintingTest, AReloadedOrderAllSentPrintsNoTicket) {
    OrderHeader order;
    order.AddLine(u"P-1", u"B", u"", u"", u"Burger", 2, 8, u"", 0, 0, 0, 0, u"1", 0, 0, u"");
    order.AddLineOption(0, u"Cheese", 1);
    order.AddLineOption(0, u"Bacon", 1.5);
    order.AddLine(u"P-2", u"F", u"", u"", u"Fries", 1, 3, u"", 0, 0, 0, 0, u"1", 0, 0, u"");
    // Has to come before the loading, because the ticket takes its sent quantities from the order
    // at that moment.
    order.MarkAllPrintedToKitchen();
    kelRestaurantSalesReceipt ticket;
    LoadTicketFromOrder(order, ticket);
    // Two products and two options, each option being a line of its own.
    ASSERT_EQ(ticket.getLineCount(), 4);
    EXPECT_EQ(ticket.printOrderTicket(), 1);
    EXPECT_EQ(jobCount(), 0u);
    // No kitchen printer is stored in this test, so a single pending unit would have opened the
    // dialog.
    EXPECT_TRUE(compat::PrintDialogRecords().empty());
}

TEST_F(TicketPrintingTest, ALongTicketGoesOnAsManyPagesAsItNeeds) {
    usePrinter(PrinterSettings::kitchenRole, u"PDF");
    kelRestaurantSalesReceipt ticket;
    for (int i = 1; i <= 90; ++i)
        ticket.addLine(1, kelString::fromUtf8("Dish " + std::to_string(i)), 5, 0);
    ASSERT_EQ(ticket.printOrderTicket(), 1);
    ASSERT_EQ(jobCount(), 1u);
    const std::string pdf = compat::PrintJobRecords().back().pdfPath;
    EXPECT_GE(std::stoi(corvanta::test::pdfInfo(pdf, "Pages")), 2);
    const std::string paper = lastPrintout();
    // "1 Dish 1" also begins the rows of dishes 10 to 19, so the equality is what asks for the
    // exact row.
    EXPECT_EQ(rowStarting(paper, "1 Dish 1"), "1 Dish 1");
    EXPECT_EQ(rowStarting(paper, "1 Dish 90"), "1 Dish 90") << "nothing is cut off the paper";
    // Lines count from 0, so 89 is the ninetieth dish: lines beyond the first page are marked as
    // well.
    EXPECT_EQ(ticket.getKitchenPrintedQuantity(89), 1);
}
