// The order ticket on a dialog of the headless display: lines and options, removal through the row's
// delete button, the tip, the seat button, the quantity buttons, the keys, the wheel and the scroll
// buttons, each driven as the clerk drives it (presses on the painted cells).
#include "app/sale/ticket/kelRestaurantSalesReceipt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/controls/ListControlsSupport.h"
#include "support/ScreenTest.h"

using namespace listtest;
namespace hl = compat::headless;

namespace {

// Puts a real ticket on a dialog and drives it through its mouse and key handlers. The rectangles
// of buttons and cells come from painting, so the helpers repaint before they read or press one.
struct Ticket : ListControls {
    void SetUp() override {
        ListControls::SetUp();
        dialog = std::make_unique<ScreenDialog>(520, 420);
        ticket = std::make_unique<kelRestaurantSalesReceipt>();
        // This height decides how many rows fit; the scrolling test needs more than 2 and fewer
        // than 30.
        dialog->place(*ticket, 0, 0, 500, 400);
        // The ticket is given the address of the recorder, a member of the fixture, which
        // therefore has to outlive it.
        ticket->setDataChangeHandler(&changes);
        ticket->repaint();
    }
    // The ticket goes before the dialog it was placed on, and both before the base class takes its
    // part down. Left to the member destructors, they would still exist while
    // ListControls::TearDown runs.
    void TearDown() override {
        ticket.reset();
        dialog.reset();
        ListControls::TearDown();
    }
    void press(const kelRect& cell) {
        ticket->repaint();
        ticket->mousePressed(pressAt(cell));
    }
    // Hands out a copy of the row with its freshly painted button cells. ASSERT cannot be used in
    // a function that returns a value, so a wrong index is reported and the test goes on with an
    // empty line.
    ReceiptLine line(int32_t index) {
        ticket->repaint();
        ReceiptLine out;
        EXPECT_EQ(ticket->getLine(index, out), 1);
        return out;
    }
    // Lists every row from top to bottom, options included.
    std::vector<std::string> descriptions() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < ticket->getLineCount(); ++i)
            out.push_back(ticket->getDescription(i).toUtf8());
        return out;
    }

    std::unique_ptr<ScreenDialog> dialog;
    std::unique_ptr<kelRestaurantSalesReceipt> ticket;
    Recorder changes;
};

} // namespace

// addOptionLine takes the id of the product line and returns the row where the option landed, or
// -1. Salt lands in row 3 below the fries; Bacon, added later, goes in at row 2 and pushes fries
// and salt down.
TEST_F(Ticket, OptionsStayUnderTheirLineInTheOrderAddedAndNeedAKnownProductLine) {
    const int32_t burger = ticket->getLineId(ticket->addLine(1, u"Burger", 8, 0));
    const int32_t fries = ticket->getLineId(ticket->addLine(1, u"Fries", 3, 0));
    EXPECT_EQ(ticket->addOptionLine(u"Cheese", u"1.00", burger, 0), 1);
    EXPECT_EQ(ticket->addOptionLine(u"Salt", u"0.00", fries, 0), 3);
    EXPECT_EQ(ticket->addOptionLine(u"Bacon", u"1.50", burger, 0), 2);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Burger", "Cheese", "Bacon", "Fries", "Salt"}));
    EXPECT_EQ(ticket->getParentLineId(2), burger);
    EXPECT_EQ(ticket->isOptionLine(2), 1);

    // An unknown parent, or an option as parent, adds nothing but uses up its id.
    const int32_t before = ticket->getLineCount();
    EXPECT_EQ(ticket->addOptionLine(u"Ghost", u"9.00", 999, 0), -1);
    EXPECT_EQ(ticket->addOptionLine(u"Nested", u"1.00", ticket->getLineId(1), 0), -1);
    EXPECT_EQ(ticket->getLineCount(), before);
    const int32_t next = ticket->getLineId(ticket->addLine(1, u"Soda", 2, 0));
    // Row 2 is Bacon. If its id is n, the failed adds took n + 1 and n + 2, so the soda gets n +
    // 3.
    EXPECT_EQ(next, ticket->getLineId(2) + 3) << "both failed adds took an id (Bacon was added last)";

    // A product line inserted at an option's place goes after the options, never between.
    EXPECT_EQ(ticket->insertLine(1, 1, u"Salad", 5, 0), 3);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Burger", "Cheese", "Bacon", "Salad", "Fries", "Salt", "Soda"}));

    double subtotal, tax, discount, tip, surcharge, total;
    ticket->getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_DOUBLE_EQ(subtotal, 8 + 1 + 1.5 + 5 + 3 + 0 + 2);
    EXPECT_DOUBLE_EQ(ticket->getLineAmount(0), 10.5) << "the burger with its options";
    EXPECT_DOUBLE_EQ(ticket->getLineAmount(1), 0) << "an option's money is in its line";
}

// Covers the delete button, which asks first, and removeLine, which removes without a question.
TEST_F(Ticket, TheDeleteButtonRemovesALineWithItsOptionsAfterAsking) {
    ticket->addLine(1, u"Soup", 4, 0);
    const int32_t burger = ticket->getLineId(ticket->addLine(2, u"Burger", 8, 0));
    ticket->addOptionLine(u"Cheese", u"1.00", burger, 0);
    ticket->addOptionLine(u"Bacon", u"1.50", burger, 0);

    // The answer has to be lined up before the press, because the box opens and is answered while
    // the press is being handled.
    hl::ScriptMessageBoxAnswer(IDNO);
    press(line(1).deleteButton);
    EXPECT_EQ(ticket->getLineCount(), 4) << "No keeps the line";
    ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(hl::MessageBoxRecords()[0].title, u"Confirm Deletion");
    EXPECT_EQ(hl::MessageBoxRecords()[0].text, u"Are you sure you want to delete the item \"Burger\"?");
    // Also shows that adding lines from code reports no change.
    EXPECT_TRUE(changes.changes.empty());

    hl::ScriptMessageBoxAnswer(IDYES);
    press(line(1).deleteButton);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Soup"}));
    // Three rows went, the burger and its two options, but the handler hears of it once.
    ASSERT_EQ(changes.changes.size(), 1u);
    EXPECT_EQ(changes.changes[0].getSourceId(), ticket->getId());
    EXPECT_EQ(changes.changes[0].getCommandId(), ticket->getId());
    EXPECT_EQ(ticket->getSelectedIndex(), 0) << "the selection falls back to the last line";

    EXPECT_EQ(ticket->removeLine(0), 0) << "no options went with it";
    EXPECT_EQ(ticket->getLineCount(), 0);
    EXPECT_EQ(ticket->getSelectedIndex(), -1);
    double subtotal, tax, discount, tip, surcharge, total;
    ticket->getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(total, 0);
}

// The tip is taken of the order with its tax: 100 + 8 % = 108, and 15 % of that is 16.20, which
// makes 124.20. A value of 0.01 stands for no tip, whether it is meant as an amount or as a
// percentage.
TEST_F(Ticket, APercentTipIsTakenOfTheOrderAndATipOfOneCentIsNone) {
    const int32_t at = ticket->addLine(1, u"Dinner", 100, 0);
    ticket->setTaxes(at, 0, 0, 0, 8, 0, 0);
    struct Case {
        double value;
        int32_t isPercent;
        double tipAmount, total;
    } cases[] = {
        {15, 1, 16.20, 124.20},
        {0.01, 0, 0, 108},
        {0.01, 1, 0, 108},
        {5, 0, 5, 113},
    };
    for (const Case& c : cases) {
        ticket->setTip(c.value, c.isPercent, kelString());
        double value, amount;
        int32_t isPercent;
        kelString text;
        ticket->getTip(value, isPercent, text, amount);
        EXPECT_NEAR(amount, c.tipAmount, 1e-9) << c.value;
        double subtotal, tax, discount, tip, surcharge, total;
        ticket->getTotals(subtotal, tax, discount, tip, surcharge, total);
        EXPECT_NEAR(total, c.total, 1e-9) << c.value;
    }
    // The last case left a tip of 5.00, which would otherwise be part of the total below. The
    // surcharge is 10 % of 108.00.
    ticket->setTip(0, 0, kelString());
    ticket->setSurcharge(10, 1);
    double subtotal, tax, discount, tip, surcharge, total;
    ticket->getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_NEAR(surcharge, 10.80, 1e-9);
    EXPECT_NEAR(total, 118.80, 1e-9) << "the total holds the surcharge";
}

// A new line starts at seat 1, so ten presses run through 2 to 9, back to 1 and on to 2.
TEST_F(Ticket, TheSeatButtonCyclesOneToNine) {
    ticket->addLine(1, u"Steak", 20, 0);
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        press(line(0).seatButton);
        seen += ticket->getSeat(0).toUtf8();
    }
    EXPECT_EQ(seen, "2345678912");
    ticket->setSeat(0, u"Bar");
    press(line(0).seatButton);
    EXPECT_EQ(ticket->getSeat(0).toUtf8(), "1") << "a seat that is not a number starts again";
    // The seat is "1" at this point; a press that still worked would make it "2".
    ticket->setShowSeatColumn(0);
    press(line(0).seatButton);
    EXPECT_EQ(ticket->getSeat(0).toUtf8(), "1") << "a hidden seat column changes nothing";
}

// The four reports are one "-" that could not go below one, two "+" on the tea and one "+" on the
// option. Presses that change nothing are reported as well.
TEST_F(Ticket, QuantityButtonsChangeProductLinesAndAlwaysReport) {
    const int32_t id = ticket->getLineId(ticket->addLine(1, u"Tea", 2, 0));
    ticket->setTaxes(0, 0, 0, 0, 10, 0, 0);
    ticket->addOptionLine(u"Lemon", u"0.50", id, 0);
    press(line(0).minusButton);
    EXPECT_EQ(ticket->getQuantity(0), 1) << "one is the least";
    press(line(0).plusButton);
    press(line(0).plusButton);
    EXPECT_EQ(ticket->getQuantity(0), 3);
    press(line(1).plusButton);
    EXPECT_EQ(ticket->getQuantity(1), 1) << "an option follows its line";
    EXPECT_EQ(changes.changes.size(), 4u) << "every press on a quantity button reports";

    // The taxes follow the quantity, the options and the price.
    int32_t exempt, vat;
    double vatPerUnit, r1, r2, r3, taxAmount;
    ticket->getTaxes(0, exempt, vat, vatPerUnit, r1, r2, r3, taxAmount);
    // 3 units x (2.00 + 0.50) at 10 % is 0.75.
    EXPECT_NEAR(taxAmount, 3 * 2.5 * 0.10, 1e-9);
    ticket->setUnitPrice(0, 4);
    // setTaxes is not called again: setting the price alone brings the tax to 3 x 4.50 x 10 % =
    // 1.35.
    ticket->getTaxes(0, exempt, vat, vatPerUnit, r1, r2, r3, taxAmount);
    EXPECT_NEAR(taxAmount, 3 * 4.5 * 0.10, 1e-9) << "a new price is taxed again";
}

// A line of a serial-numbered piece is the piece: its "+" changes nothing and a box says why.
TEST_F(Ticket, TheLineOfASerialStaysOneUnit) {
    ticket->addLine(1, u"Space Film", 20, 0);
    ticket->setSerialNumber(0, u"SF001");
    ticket->repaint();
    // Drops earlier records so that the comparison below sees only the box of this press.
    hl::ClearMessageBoxRecords();
    press(line(0).plusButton);
    EXPECT_EQ(ticket->getQuantity(0), 1);
    EXPECT_EQ(corvanta::test::messageBoxes(),
              "Serial Number: \"Space Film (SN: SF001)\" is one unit: a serial-numbered item cannot be sold or "
              "rented twice. Another serial number is another line.");
}

TEST_F(Ticket, KeysWheelAndScrollButtonsMoveTheSelection) {
    for (int i = 0; i < 30; ++i)
        ticket->addLine(1, kelString::fromUtf8("Item " + std::to_string(i)), 1, 0);
    ticket->repaint();
    // Taken from the painted ticket instead of being fixed, so the positions below follow the row
    // height. The two checks after it make sure the list really has to scroll.
    const int32_t rows = ticket->getVisibleRowCount();
    ASSERT_GT(rows, 2);
    ASSERT_LT(rows, 30);
    EXPECT_EQ(ticket->getSelectedIndex(), 29) << "an added line is selected and shown";
    EXPECT_EQ(ticket->getLastVisibleIndex(), 29);

    KeyEvent key;
    ticket->homeKeyPressed(key);
    EXPECT_EQ(ticket->getSelectedIndex(), 0);
    EXPECT_EQ(ticket->getFirstVisibleIndex(), 0);
    ASSERT_GT(ticket->getScrollUpButton().width, 0) << "more lines than fit show the scroll buttons";

    // One line per 120 units, the rest kept for the next turn.
    ticket->mouseWheelMoved(wheel(-60));
    EXPECT_EQ(ticket->getSelectedIndex(), 0);
    ticket->mouseWheelMoved(wheel(-60));
    EXPECT_EQ(ticket->getSelectedIndex(), 1);
    // Negative turns go down. -250 moves two lines, from 1 to 3, and leaves -10; the 10 that
    // follows brings the rest to 0, so the next 120 moves exactly one line up.
    ticket->mouseWheelMoved(wheel(-250));
    EXPECT_EQ(ticket->getSelectedIndex(), 3);
    ticket->mouseWheelMoved(wheel(10));
    EXPECT_EQ(ticket->getSelectedIndex(), 3) << "the -10 left over takes this 10 up";
    ticket->mouseWheelMoved(wheel(120));
    EXPECT_EQ(ticket->getSelectedIndex(), 2);

    ticket->endKeyPressed(key);
    EXPECT_EQ(ticket->getSelectedIndex(), 29);
    EXPECT_EQ(ticket->getFirstVisibleIndex(), 30 - rows);
    ticket->pageUpKeyPressed(key);
    EXPECT_EQ(ticket->getSelectedIndex(), 29 - rows);
    // The selection moves up by a page but the list only as far as needed to show it. With 10
    // rows, the selection goes from 29 to 19 and the first line from 20 to 19.
    EXPECT_EQ(ticket->getFirstVisibleIndex(), 29 - rows);
    ticket->repaint();
    // The scroll buttons move the selection by one line, not by a page.
    press(ticket->getScrollUpButton());
    EXPECT_EQ(ticket->getSelectedIndex(), 28 - rows);
    press(ticket->getScrollDownButton());
    EXPECT_EQ(ticket->getSelectedIndex(), 29 - rows);
}

