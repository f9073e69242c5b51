// Two stations, as two processes on the test's database, acting on the same record at the same moment:
// each round sends both the line of one operation at once, after both have said they are ready, and
// waits for both answers. The stock, the balance and the stored counts then show the operation's effect
// exactly once (or both effects, where two stations' additions are both meant to count), and the
// station that came second got a clear answer. Several rounds each, on fresh records, so that the
// two stations meet at the moments that matter.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "StationDatabaseTest.h"
#include "StationOperations.h"
#include "db/kelDatabase.h"
#include "records/RecordClaim.h"
#include "support/Programs.h"

namespace recordtest {
namespace {

constexpr int rounds = 4;
constexpr auto answerTime = std::chrono::seconds(60);

class StationRacesTest : public StationDatabaseTest {
protected:
    std::unique_ptr<corvanta::test::RunningProgram> stations[2];

    void SetUp() override {
        StationDatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        std::vector<std::string> args = {CORVANTA_STATION_PROGRAM};
        if (serverDatabase.empty())
            args.insert(args.end(), {"sqlite", (home.root() / "records.db").string()});
        else
            args.insert(args.end(), {"mariadb", serverDatabase, std::to_string(serverPort)});
        args.push_back("lines");
        for (auto& station : stations) {
            station = std::make_unique<corvanta::test::RunningProgram>(args);
            ASSERT_TRUE(station->started());
        }
        for (auto& station : stations) {
            std::string said;
            ASSERT_TRUE(station->readLine(said, answerTime)) << station->output();
            ASSERT_EQ(said, "ready") << station->output();
        }
    }
    void TearDown() override {
        for (auto& station : stations) {
            if (station) {
                EXPECT_EQ(station->finish(), 0) << station->output();
            }
        }
        StationDatabaseTest::TearDown();
    }

    // Both stations are given their line at once (the same one unless a second is given); their answers.
    std::array<std::string, 2> race(const std::string& line, const std::string& other = std::string()) {
        std::array<std::string, 2> answers;
        EXPECT_TRUE(stations[0]->writeLine(line));
        EXPECT_TRUE(stations[1]->writeLine(other.empty() ? line : other));
        for (int s = 0; s < 2; ++s)
            EXPECT_TRUE(stations[s]->readLine(answers[s], answerTime)) << "station " << s << ": "
                                                                       << stations[s]->output();
        return answers;
    }
    // One station did it, the other was told, in a text that holds the words.
    static void expectOneDid(const std::array<std::string, 2>& answers, const std::string& told) {
        const bool first = answers[0] == "done";
        EXPECT_NE(first, answers[1] == "done") << answers[0] << " | " << answers[1];
        const std::string& loser = answers[first ? 1 : 0];
        EXPECT_EQ(loser.rfind("refused ", 0), 0u) << loser;
        EXPECT_NE(loser.find(told), std::string::npos) << loser;
    }
    // One station alone is given the line; its answer.
    std::string alone(int station, const std::string& line) {
        std::string answer;
        EXPECT_TRUE(stations[station]->writeLine(line));
        EXPECT_TRUE(stations[station]->readLine(answer, answerTime)) << stations[station]->output();
        return answer;
    }
    static void expectBothDid(const std::array<std::string, 2>& answers) {
        EXPECT_EQ(answers[0], "done");
        EXPECT_EQ(answers[1], "done");
    }
    std::string removed() const { return kelString(removedElsewhereText).toUtf8(); }
    // Each station did it, or was told that the other had changed the record first; at least one did.
    static void expectDoneOrChangedElsewhere(const std::array<std::string, 2>& answers) {
        const std::string changed = "refused " + kelString(changedElsewhereText).toUtf8();
        for (const std::string& answer : answers) EXPECT_TRUE(answer == "done" || answer == changed) << answer;
        EXPECT_TRUE(answers[0] == "done" || answers[1] == "done") << answers[0] << " | " << answers[1];
    }
};

TEST_F(StationRacesTest, AnOrderVoidedAtTwoStationsIsTakenBackOnce) {
    for (int round = 0; round < rounds; ++round) {
        const OrderHeader sale = order(3);
        expectOneDid(race("void " + key(sale.keluid)), "already been voided");
        EXPECT_EQ(stock(counted), 100) << "round " << round;
        EXPECT_NEAR(balance(ann), 0, 0.001) << "round " << round;
    }
}

TEST_F(StationRacesTest, AnOrderSavedAgainAtTwoStationsBooksWhatIsStored) {
    const OrderHeader sale = order(3);
    double expected = 3;
    for (int round = 0; round < rounds; ++round) {
        const auto answers = race("resave " + key(sale.keluid) + " 1", "resave " + key(sale.keluid) + " 2");
        // A station that loaded the order before the other's save went in is refused; one that loaded
        // it after stores its raise on top.
        expectDoneOrChangedElsewhere(answers);
        expected += (answers[0] == "done" ? 1 : 0) + (answers[1] == "done" ? 2 : 0);
        // Each save books against what the other stored: stock and balance carry the stored order once.
        const double cups = scalar(u"SELECT SUM(OrderQuantity) FROM OrderDetail").toDouble();
        EXPECT_EQ(cups, expected) << "round " << round;
        EXPECT_EQ(stock(counted), 100 - cups) << "round " << round;
        EXPECT_NEAR(balance(ann), number(u"OrderHeader", sale.keluid, u"OrderTotal"), 0.001) << "round " << round;
        EXPECT_NEAR(balance(ann), 10 * cups, 0.001);
    }
}

TEST_F(StationRacesTest, AnOrderLoadedAtTwoStationsStoresBothChangesOrRefusesOneWhole) {
    // What each station adds to the order it loaded: a cash payment, or a line of the counted cups.
    struct Change {
        const char* line;
        double paid;
        double cups;
    };
    const struct {
        Change first, second;
    } cases[] = {
        {{"order-pay 10", 10, 0}, {"order-pay 5", 5, 0}},
        {{"order-line {cups} 2", 0, 2}, {"order-line {cups} 1", 0, 1}},
        {{"order-pay 10", 10, 0}, {"order-line {cups} 2", 0, 2}},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(std::string(c.first.line) + " | " + c.second.line + ", round " + std::to_string(round));
            const OrderHeader sale = order(3);
            const double owed = balance(ann), cups = stock(counted);
            // Both hold the order as stored before either saves.
            expectBothDid(race("order-load " + key(sale.keluid)));
            auto lineOf = [&](const Change& change) {
                std::string line = change.line;
                const size_t at = line.find("{cups}");
                if (at != std::string::npos) line.replace(at, 6, key(counted));
                return line;
            };
            const auto answers = race(lineOf(c.first), lineOf(c.second));
            expectDoneOrChangedElsewhere(answers);
            double paid = 0, added = 0;
            int64_t payments = 0;
            for (int s = 0; s < 2; ++s) {
                if (answers[s] != "done") continue;
                const Change& change = s == 0 ? c.first : c.second;
                paid += change.paid;
                added += change.cups;
                payments += change.paid > 0 ? 1 : 0;
            }
            // What a station was told was saved is stored; nothing of a refused save is.
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderPayment WHERE OrderID = ?", sale.keluid), payments);
            EXPECT_NEAR(scalar(u"SELECT SUM(PaymentAmount) FROM OrderPayment WHERE OrderID = ?",
                               {SqlParameter::fromText(sale.keluid)})
                            .toDouble(),
                        paid, 0.001);
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderDetail WHERE OrderID = ?", sale.keluid), 1 + (added > 0 ? 1 : 0));
            EXPECT_EQ(scalar(u"SELECT SUM(OrderQuantity) FROM OrderDetail WHERE OrderID = ?",
                             {SqlParameter::fromText(sale.keluid)})
                          .toDouble(),
                      3 + added);
            EXPECT_EQ(stock(counted), cups - added);
            EXPECT_NEAR(number(u"OrderHeader", sale.keluid, u"OrderTotal"), 30 + 10 * added, 0.001);
            EXPECT_NEAR(number(u"OrderHeader", sale.keluid, u"PaymentsTotal"), paid, 0.001);
            EXPECT_NEAR(balance(ann), owed + 10 * added - paid, 0.001);
        }
    }
}

TEST_F(StationRacesTest, ARemovalAtTwoStationsTakesBackOnce) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const kelString refunded = refund(5);
        expectOneDid(race("refund-remove " + key(refunded)), removed());
        EXPECT_NEAR(balance(ann), 0, 0.001);

        const OrderHeader sale = order(2);
        const kelString back = returned(sale.lines[0].keluid);
        const double owed = balance(ann);
        expectOneDid(race("return-remove " + key(back)), removed());
        EXPECT_EQ(stock(counted), 98);
        EXPECT_NEAR(balance(ann), owed + 10, 0.001);
        EXPECT_EQ(line(sale.lines[0].keluid, u"ReturnedQuantity"), 0);
        ASSERT_EQ(1, OrderHeader::Void(sale.keluid));

        const auto [ordering, orderLine] = purchaseOrder(10, 4);
        const kelString received = receipt(4, ordering);
        expectOneDid(race("receipt-remove " + key(received)), removed());
        EXPECT_EQ(stock(counted), 100);
        EXPECT_EQ(number(u"PurchaseOrderDetail", orderLine, u"ReceivedQuantity"), 0);

        const kelString paid = payment(10);
        expectOneDid(race("payment-remove " + key(paid)), removed());
        EXPECT_NEAR(balance(ann), 0, 0.001);
    }
}

TEST_F(StationRacesTest, TwoPaymentsOfOneOrderOrItemRemovedAtOnceLeaveTheTotalOfWhatIsStored) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        OrderHeader sale;
        sale.CustomerID = ann;
        addCups(sale, 3, 10, 0, 0, counted);
        ASSERT_EQ(save(sale, {cash(10), cash(5)}).toUtf8(), "saved");
        std::vector<OrderPayment> paid;
        OrderPayment::LoadForOrder(sale.keluid, paid);
        ASSERT_EQ(paid.size(), 2u);
        expectBothDid(race("payment-remove " + key(paid[0].keluid), "payment-remove " + key(paid[1].keluid)));
        EXPECT_NEAR(number(u"OrderHeader", sale.keluid, u"PaymentsTotal"), 0, 0.001);
        EXPECT_NEAR(balance(ann), 30, 0.001);
        ASSERT_EQ(1, OrderHeader::Void(sale.keluid));

        const kelString item = layaway(100);
        kelString first, second;
        for (kelString* taken : {&first, &second}) {
            OrderPayment payment;
            payment.CustomerID = ann;
            payment.PaymentType = u"Cash";
            payment.PaymentAmount = 20;
            kelString error;
            ASSERT_EQ(1, Layaway::TakePayment(item, payment, error)) << error;
            *taken = payment.keluid;
        }
        expectBothDid(race("payment-remove " + key(first), "payment-remove " + key(second)));
        EXPECT_NEAR(number(u"Layaway", item, u"PaymentsTotal"), 0, 0.001);
    }
}

// A card payment voided at the gateway leaves the books once, whether two stations keep it as voided
// or one removes it meanwhile: its amount is back on the balance once and the order counts it no more.
TEST_F(StationRacesTest, ACardPaymentVoidedAtTwoStationsLeavesTheBooksOnce) {
    const char* seconds[] = {"payment-void", "payment-remove"};
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double owed = balance(ann);
        OrderHeader sale;
        sale.CustomerID = ann;
        addCups(sale, 3, 10, 0, 0, counted);
        ASSERT_EQ(save(sale, {card(30)}).toUtf8(), "saved");
        std::vector<OrderPayment> paid;
        OrderPayment::LoadForOrder(sale.keluid, paid);
        ASSERT_EQ(paid.size(), 1u);
        const std::string payment = key(paid[0].keluid);
        const auto answers = race("payment-void " + payment, std::string(seconds[round % 2]) + " " + payment);
        EXPECT_TRUE(answers[0] == "done" || answers[1] == "done") << answers[0] << " | " << answers[1];
        EXPECT_NEAR(number(u"OrderHeader", sale.keluid, u"PaymentsTotal"), 0, 0.001);
        EXPECT_NEAR(balance(ann), owed + 30, 0.001) << "the order's 30 owed again, the payment's given back once";
        double total = -1;
        OrderHeader::GetPaymentsTotal(sale.keluid, total);
        EXPECT_NEAR(total, 0, 0.001);
    }
}

TEST_F(StationRacesTest, ReceiptsAndPaymentsAtTwoStationsBothCount) {
    const auto [ordering, orderLine] = purchaseOrder(1000);
    const kelString item = layaway(1000);
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        expectBothDid(race("receive " + key(orderLine) + " " + key(counted) + " " + key(ordering) + " 3"));
        EXPECT_EQ(number(u"PurchaseOrderDetail", orderLine, u"ReceivedQuantity"), 6 * round);
        EXPECT_EQ(stock(counted), 100 + 6 * round);

        expectBothDid(race("layaway-pay " + key(item) + " " + key(ann) + " 10"));
        EXPECT_NEAR(number(u"Layaway", item, u"PaymentsTotal"), 20 * round, 0.001);
    }
}

TEST_F(StationRacesTest, AChangeAtTwoStationsLeavesTheFiguresOfWhatIsStored) {
    const kelString refunded = refund(5);
    const auto [ordering, orderLine] = purchaseOrder(100);
    const kelString received = receipt(5, ordering);
    ASSERT_EQ(1, PurchaseOrderDetail::AddReceivedQuantity(orderLine, 5));
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        expectBothDid(race("refund-edit " + key(refunded) + " " + std::to_string(7 + 2 * round),
                           "refund-edit " + key(refunded) + " " + std::to_string(8 + 2 * round)));
        EXPECT_NEAR(balance(ann), number(u"Refund", refunded, u"RefundAmount"), 0.001);

        expectBothDid(race("receipt-change " + key(received) + " " + std::to_string(7 + 2 * round),
                           "receipt-change " + key(received) + " " + std::to_string(8 + 2 * round)));
        const double units = number(u"ProductInventory", received, u"Quantity");
        EXPECT_EQ(stock(counted), 100 + units);
        EXPECT_EQ(number(u"PurchaseOrderDetail", orderLine, u"ReceivedQuantity"), units);
    }
}

TEST_F(StationRacesTest, WhatIsLeftIsTakenByOneStationOnly) {
    // The stations ship, as the fulfilment settings allow; the orders are sold with nothing shipped.
    expectBothDid(race("fulfilment 1"));
    const kelString drawer = insertRow(u"Employee", {{u"FirstName", u"Cy"}});
    const kelString pumps = vendor(u"Pumps Inc");
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const OrderHeader sale = order(3);
        const kelString sold = sale.lines[0].keluid;
        const double owed = balance(ann), cups = stock(counted);
        expectOneDid(race("return " + key(sold) + " B 2"), "exceeds the maximum quantity");
        EXPECT_EQ(line(sold, u"ReturnedQuantity"), 2);
        EXPECT_EQ(stock(counted), cups + 2);
        EXPECT_NEAR(balance(ann), owed - 20, 0.001);

        GetSoftware()->SetOrderFulfillment(1);
        const OrderHeader shipping = order(3);
        GetSoftware()->SetOrderFulfillment(0);
        const double before = stock(counted);
        expectOneDid(race("ship " + key(shipping.keluid) + " " + key(shipping.lines[0].keluid) + " 2"),
                     "exceed the order quantity");
        EXPECT_EQ(line(shipping.lines[0].keluid, u"ShippedQuantity"), 2);
        EXPECT_EQ(stock(counted), before - 2);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderFullfilment WHERE OrderID = ?", shipping.keluid), 1);

        const OrderHeader cooking = order(1);
        expectBothDid(race("kitchen " + key(cooking.lines[0].keluid)));
        EXPECT_EQ(line(cooking.lines[0].keluid, u"FullfilledQuantity"), 1);

        const kelString voucher = certificate(50);
        expectOneDid(race("gift-pay " + key(voucher) + " " + key(ann) + " 50"), "insufficient");
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderPayment WHERE PaymentType = ?", u"GiftCard"), 2 * round + 1);
        // Two sales paid by one certificate: the one refused stores nothing of itself.
        const kelString card = certificate(40);
        expectOneDid(race("gift-sale " + key(card) + " " + key(ann) + " " + key(counted) + " 30"), "insufficient");
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderPayment WHERE PaymentType = ?", u"GiftCard"), 2 * round + 2);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderDetail WHERE UnitPrice = ?", u"30"), round + 1);

        const kelString shift = openShift(drawer);
        const auto closed = race("shift-close " + key(drawer));
        // The second finds it closed, or no open shift at all.
        expectOneDid(closed, closed[0] == "refused no open shift" || closed[1] == "refused no open shift"
                                 ? "no open shift"
                                 : "already been closed");
        EXPECT_EQ(stored(u"CashierShift", shift, u"IsCheckedOut").toUtf8(), "Y");

        // The employee punched in once, and that punch punched out once.
        const kelString openPunches = kelString(u"SELECT COUNT(*) FROM PunchInOutRecord WHERE PunchedInEmployeeID = ? "
                                                u"AND ") + PunchInOutRecord::openCondition;
        expectOneDid(race("punch-in " + key(drawer)), kelString(alreadyPunchedInText).toUtf8());
        EXPECT_EQ(rows(openPunches, drawer), 1);
        expectOneDid(race("punch-out " + key(drawer)), kelString(notPunchedInText).toUtf8());
        EXPECT_EQ(rows(openPunches, drawer), 0);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM PunchInOutRecord WHERE PunchedInEmployeeID = ?", drawer), round + 1);

        const std::string invoice = "INV-" + std::to_string(round);
        expectOneDid(race("invoice " + key(pumps) + " " + invoice + " 20250301 TANK-1"), "same invoice number");
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM FuelPurchase WHERE InvoiceNo = ?", kelString::fromUtf8(invoice)), 1);
    }
}

TEST_F(StationRacesTest, ARecordLoadedAtTwoStationsIsSavedByOneAndTheOtherIsTold) {
    const kelString pumps = vendor(u"Pumps Inc");
    // Made here as its screen makes it, in this process.
    auto here = [](const std::string& line) {
        kelString employee;
        const station::Answer answer = station::run(line, employee);
        EXPECT_TRUE(answer.done) << line << ": " << answer.reason;
    };
    const struct {
        const char* kind;
        // Stores the round's record (or nothing); the line that loads it.
        std::function<std::string(const std::string& round)> stored;
        // The line that saves a value into the held record, and where the value is stored: the column,
        // in the rows of the table whose match column holds the round's mark.
        std::string save;
        const char16_t* table;
        const char16_t* column;
        const char16_t* matchColumn;
        std::function<std::string(const std::string& round)> mark;
        // Two stations that both found nothing to claim may instead meet as a deadlock on a server in
        // REPEATABLE READ: the loser is then told that the database stayed locked.
        bool emptyAtFirst;
    } kinds[] = {
        {"a day's fuel sales",
         [&](const std::string& round) {
             here("day-load 202503" + round);
             here("day-save TANK-1 10");
             return "day-load 202503" + round;
         },
         "day-save TANK-1 ", u"FuelSale", u"Gallons", u"EntryDate", [](const std::string& round) { return "202503" + round; },
         false},
        {"a day without fuel sales yet", [](const std::string& round) { return "day-load 202504" + round; },
         "day-save TANK-1 ", u"FuelSale", u"Gallons", u"EntryDate", [](const std::string& round) { return "202504" + round; },
         true},
        {"a fuel invoice",
         [&](const std::string& round) {
             here("invoice " + key(pumps) + " EDIT-" + round + " 20250301 TANK-1");
             return "invoice-load " + key(pumps) + " EDIT-" + round;
         },
         "invoice-save TANK-1 ", u"FuelPurchase", u"Volume", u"InvoiceNo", [](const std::string& round) { return "EDIT-" + round; },
         false},
        {"an airtime payment",
         [&](const std::string& round) {
             AirtimePayment payment;
             payment.CarrierID = pumps;
             payment.CustomerID = ann;
             payment.IMEI = u"490154203237518";
             payment.Telephone = kelString::fromUtf8("555-01" + round);
             payment.PaymentAmount = 25;
             kelString error;
             EXPECT_EQ(1, payment.Save(error)) << error;
             return "airtime-load " + key(payment.NativeID);
         },
         "airtime-save ", u"AirtimePayment", u"ReferenceNumber", u"Telephone",
         [](const std::string& round) { return "555-01" + round; }, false},
    };
    const std::string changed = "refused " + kelString(changedElsewhereText).toUtf8();
    const std::string locked = kelString(kelDatabase::busyText).toUtf8();
    for (const auto& kind : kinds) {
        for (int round = 10; round < 10 + rounds; ++round) {
            const std::string tag = std::to_string(round);
            SCOPED_TRACE(std::string(kind.kind) + ", round " + tag);
            // Both hold it as stored before either saves; each types its own value.
            expectBothDid(race(kind.stored(tag)));
            const auto answers = race(kind.save + "2" + tag, kind.save + "3" + tag);
            const bool first = answers[0] == "done";
            ASSERT_NE(first, answers[1] == "done") << answers[0] << " | " << answers[1];
            const std::string& loser = answers[first ? 1 : 0];
            EXPECT_TRUE(loser == changed || (kind.emptyAtFirst && loser.find(locked) != std::string::npos)) << loser;
            // What the station told "saved" typed is stored, once.
            const std::vector<SqlParameter> mark{SqlParameter::fromText(kelString::fromUtf8(kind.mark(tag)))};
            const kelString where = kelString(u" FROM ") + kind.table + u" WHERE " + kind.matchColumn + u" = ?";
            EXPECT_EQ(scalar(kelString(u"SELECT COUNT(*)") + where, mark).toInt64(), 1);
            EXPECT_EQ(scalar(kelString(u"SELECT ") + kind.column + where, mark).toDouble(),
                      std::stod((first ? "2" : "3") + tag));
        }
    }
}

TEST_F(StationRacesTest, APurchaseOrderIsDeletedOnlyAsShownAndNeverOnceGoodsWereReceivedAgainstIt) {
    const std::string changed = "refused " + kelString(changedElsewhereText).toUtf8();
    const std::string receivedAgainst = "refused " + kelString(receivedAgainstText).toUtf8();
    auto linesOf = [&](const kelString& ordering) {
        return rows(u"SELECT COUNT(*) FROM PurchaseOrderDetail WHERE OrderID = ?", ordering);
    };
    auto receiptsOf = [&](const kelString& ordering) {
        return rows(u"SELECT COUNT(*) FROM ProductInventory WHERE PurchaseOrderID = ?", ordering);
    };
    {
        SCOPED_TRACE("one after the other");
        // Received against and given a line at one station, then deleted at the other as it showed it,
        // and as shown again.
        const auto [ordering, orderLine] = purchaseOrder(10);
        expectBothDid(race("po-load " + key(ordering)));
        EXPECT_EQ(alone(1, "receive " + key(orderLine) + " " + key(counted) + " " + key(ordering) + " 5"), "done");
        EXPECT_EQ(alone(1, "po-line " + key(counted) + " 2"), "done");
        EXPECT_EQ(alone(0, "po-remove"), changed);
        EXPECT_EQ(alone(0, "po-load " + key(ordering)), "done");
        EXPECT_EQ(alone(0, "po-remove"), receivedAgainst);
        EXPECT_EQ(linesOf(ordering), 2);
        EXPECT_EQ(scalar(u"SELECT SUM(ReceivedQuantity) FROM PurchaseOrderDetail WHERE OrderID = ?",
                         {SqlParameter::fromText(ordering)})
                      .toDouble(),
                  5);
        // Deleted at one station: the other's save says so and stores nothing.
        const auto [other, otherLine] = purchaseOrder(10);
        expectBothDid(race("po-load " + key(other)));
        EXPECT_EQ(alone(1, "po-remove"), "done");
        EXPECT_EQ(alone(0, "po-line " + key(counted) + " 2"), "refused " + removed());
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM PurchaseOrderHeader WHERE keluid = ?", other), 0);
        EXPECT_EQ(linesOf(other), 0);
    }
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("at once, round " + std::to_string(round));
        // A receipt at one station while the other deletes the order: the receipt and the order stay
        // together, or neither is stored.
        const auto [ordering, orderLine] = purchaseOrder(10);
        expectBothDid(race("po-load " + key(ordering)));
        const double cups = stock(counted);
        const auto received =
            race("receive " + key(orderLine) + " " + key(counted) + " " + key(ordering) + " 5", "po-remove");
        ASSERT_NE(received[0] == "done", received[1] == "done") << received[0] << " | " << received[1];
        if (received[0] == "done") {
            EXPECT_EQ(received[1], receivedAgainst);
            EXPECT_EQ(number(u"PurchaseOrderDetail", orderLine, u"ReceivedQuantity"), 5);
            EXPECT_EQ(receiptsOf(ordering), 1);
            EXPECT_EQ(stock(counted), cups + 5);
        } else {
            EXPECT_EQ(received[0], "refused the purchase order line is gone");
            EXPECT_EQ(linesOf(ordering), 0);
            EXPECT_EQ(receiptsOf(ordering), 0);
            EXPECT_EQ(stock(counted), cups);
        }

        // A line added at one station while the other deletes the order as it showed it.
        const auto [next, nextLine] = purchaseOrder(10);
        expectBothDid(race("po-load " + key(next)));
        const auto added = race("po-line " + key(counted) + " 2", "po-remove");
        ASSERT_NE(added[0] == "done", added[1] == "done") << added[0] << " | " << added[1];
        if (added[0] == "done") {
            EXPECT_EQ(added[1], changed);
            EXPECT_EQ(linesOf(next), 2);
        } else {
            EXPECT_EQ(added[0], "refused " + removed());
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM PurchaseOrderHeader WHERE keluid = ?", next), 0);
            EXPECT_EQ(linesOf(next), 0);
        }
    }
}

TEST_F(StationRacesTest, APurchaseOrderSavedWhileGoodsAreReceivedAgainstItKeepsTheReceipt) {
    // One station saves the order it showed with a line added, the other receives against its first
    // line: the two take their turns on the line, never meeting as a deadlock. Both are stored, with
    // what was received kept on the saved line, or the receipt comes second, finds its line replaced
    // and stores nothing. More rounds than elsewhere: the two must meet inside the save.
    for (int round = 0; round < 3 * rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto [ordering, orderLine] = purchaseOrder(10);
        ASSERT_EQ(alone(0, "po-load " + key(ordering)), "done");
        const double cups = stock(counted);
        const auto answers = race("po-line " + key(counted) + " 2",
                                  "receive " + key(orderLine) + " " + key(counted) + " " + key(ordering) + " 5");
        EXPECT_EQ(answers[0], "done");
        const bool received = answers[1] == "done";
        EXPECT_EQ(answers[1], received ? "done" : "refused the purchase order line is gone");
        const std::vector<SqlParameter> order{SqlParameter::fromText(ordering)};
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM PurchaseOrderDetail WHERE OrderID = ?", ordering), 2);
        EXPECT_EQ(scalar(u"SELECT SUM(ReceivedQuantity) FROM PurchaseOrderDetail WHERE OrderID = ?", order).toDouble(),
                  received ? 5 : 0);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM ProductInventory WHERE PurchaseOrderID = ?", ordering), received ? 1 : 0);
        EXPECT_EQ(stock(counted), cups + (received ? 5 : 0));
    }
}

TEST_F(StationRacesTest, TwoRefundsAtOnceComeToNoMoreThanTheReturnOrTheOrderLeaves) {
    const std::string most = "the most that can be refunded is 4.00";
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // One cup back in a batch of its own: 10.00 credited, 6.00 refunded by one station only.
        OrderHeader sale = order(1);
        const std::string batch = "RACE-" + std::to_string(round);
        kelString error;
        ASSERT_EQ(1, Returns::ReturnOrderLine(sale.lines[0].keluid, kelString::fromUtf8(batch), 1, error)) << error;
        const double owed = balance(ann);
        expectOneDid(race("refund-against " + key(ann) + " - " + batch + " 6"), most);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Refund WHERE ReturnsBatchID = ?", kelString::fromUtf8(batch)), 1);
        EXPECT_NEAR(balance(ann), owed + 6, 0.001);

        // An order paid 10.00: the same.
        OrderHeader paid = order(1);
        ASSERT_EQ(save(paid, {cash(10)}).toUtf8(), "saved");
        const double before = balance(ann);
        expectOneDid(race("refund-against " + key(ann) + " " + key(paid.keluid) + " - 6"), most);
        EXPECT_EQ(rowsOf(u"Refund", paid.keluid), 1);
        EXPECT_NEAR(balance(ann), before + 6, 0.001);
    }
}

TEST_F(StationRacesTest, TwoReturnsOfARefundedReceiptRemovedAtOnceLeaveItsRefundCovered) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Two cups back on one receipt, 20.00 credited, 10.00 refunded: either return may go, not both.
        OrderHeader sale = order(2);
        const kelString batch = kelString::fromUtf8("PAIR-" + std::to_string(round));
        kelString error;
        ASSERT_EQ(1, Returns::ReturnOrderLine(sale.lines[0].keluid, batch, 1, error)) << error;
        ASSERT_EQ(1, Returns::ReturnOrderLine(sale.lines[0].keluid, batch, 1, error)) << error;
        Refund given;
        given.CustomerID = ann;
        given.ReturnsBatchID = batch;
        given.PaymentType = u"Cash";
        given.RefundAmount = 10;
        ASSERT_EQ(1, given.Save(error)) << error;
        const kelString first = scalar(u"SELECT MIN(keluid) FROM Returns WHERE ReturnsBatchID = ?",
                                       {SqlParameter::fromText(batch)});
        const kelString second = scalar(u"SELECT MAX(keluid) FROM Returns WHERE ReturnsBatchID = ?",
                                        {SqlParameter::fromText(batch)});
        const double owed = balance(ann), cups = stock(counted);
        expectOneDid(race("return-remove " + key(first), "return-remove " + key(second)),
                     "without it its returns would credit only 0.00");
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Returns WHERE ReturnsBatchID = ?", batch), 1);
        EXPECT_NEAR(balance(ann), owed + 10, 0.001);
        EXPECT_EQ(stock(counted), cups - 1);
        EXPECT_EQ(line(sale.lines[0].keluid, u"ReturnedQuantity"), 1);
    }
}

TEST_F(StationRacesTest, AnOrderCreditedWhileAnotherStationCountsItsLineKeepsTheCountAndItsNulls) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // An order as the previous release stored it: no revision, and lines without their discount
        // shares (the reports count those from the lines' rate).
        OrderHeader sale;
        sale.CustomerID = ann;
        for (int i = 0; i < 3; ++i) addCups(sale, 4, 10, 0, 10, counted);
        ASSERT_EQ(save(sale).toUtf8(), "saved");
        const std::vector<SqlParameter> order{SqlParameter::fromText(sale.keluid)};
        ASSERT_EQ(1, db.Execute(u"UPDATE OrderHeader SET Revision = NULL WHERE keluid = ?", order));
        ASSERT_EQ(1, db.Execute(u"UPDATE OrderDetail SET DiscountAmount = NULL WHERE OrderID = ?", order));
        // The last line: the credit has read it when the other station's count goes in.
        const kelString countedLine = sale.lines[2].keluid;

        expectBothDid(race("credit " + key(sale.keluid) + " EMPLOYEE-7", "kitchen " + key(countedLine)));
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderDetail WHERE OrderID = ? AND EmployeeID = 'EMPLOYEE-7'", sale.keluid), 3);
        EXPECT_EQ(line(countedLine, u"FullfilledQuantity"), 1) << "the other station's count is kept";
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM OrderDetail WHERE OrderID = ? AND DiscountAmount IS NULL", sale.keluid), 3);
        EXPECT_EQ(number(u"OrderHeader", sale.keluid, u"Revision"), 1);
        if (!onMariaDb()) {
            EXPECT_EQ(scalar(u"SELECT typeof(Revision) FROM OrderHeader WHERE keluid = ?", order).toUtf8(), "integer");
        }
        // And the order is loaded and saved again as any other.
        std::string answer;
        for (const std::string& line : {"order-load " + key(sale.keluid), std::string("order-pay 5")}) {
            ASSERT_TRUE(stations[0]->writeLine(line));
            ASSERT_TRUE(stations[0]->readLine(answer, answerTime)) << stations[0]->output();
            EXPECT_EQ(answer, "done") << line;
        }
    }
}

TEST_F(StationRacesTest, TheAdministratorsShiftIsStartedByOneStationOnly) {
    // The administrator ("0") has no employee row to claim. More rounds than elsewhere: the two must
    // meet between the look for an open shift and the insert.
    for (int round = 0; round < 3 * rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Under REPEATABLE READ the server may instead end the loser's insert as a deadlock with the
        // winner's: it is then told that the database stayed locked, and nothing of it is stored either.
        const std::array<std::string, 2> answers = race("shift-open 0");
        const bool first = answers[0] == "done";
        EXPECT_NE(first, answers[1] == "done") << answers[0] << " | " << answers[1];
        const std::string& loser = answers[first ? 1 : 0];
        EXPECT_TRUE(loser.find("is still open (started at this or another station)") != std::string::npos ||
                    loser.find(kelString(kelDatabase::busyText).toUtf8()) != std::string::npos)
            << loser;
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM CashierShift WHERE EmployeeID = ? AND IsCheckedOut = 'N'", u"0"), 1);
        ASSERT_EQ(1, db.Execute(u"UPDATE CashierShift SET IsCheckedOut = 'Y' WHERE EmployeeID = '0'"));
    }
}

}  // namespace
}  // namespace recordtest
