// A document that a screen loaded and saves back whole is stored only over the version it loaded: a
// stored order changed behind it (saved again, settled, a payment taken back, a refund stored on it)
// refuses the save with changedElsewhereText and keeps everything as the other station left it; a
// screen's own change outside the save leaves its next save free. The same for a quote, a purchase
// order, a repair order, an airtime payment, a restaurant table and an employee's schedule row; a
// document removed at another station meanwhile says so on its save; and a layaway item goes only
// while no payment is stored on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StationDatabaseTest.h"
#include "records/AirtimePayment.h"
#include "records/EmployeeSchedule.h"
#include "records/FloorLayoutItem.h"
#include "records/RecordClaim.h"
#include "records/QuoteHeader.h"
#include "records/RepairOrder.h"

namespace recordtest {
namespace {

const std::string changedElsewhere = kelString(changedElsewhereText).toUtf8();

class LoadedDocumentTest : public StationDatabaseTest {
protected:
    void SetUp() override {
        StationDatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_EQ(1, db.BeginTransaction());
        QuoteHeader::CreateTable(db);
        RepairOrder::CreateTable(db);
        EmployeeSchedule::CreateTable(db);
        ASSERT_EQ(1, db.CommitTransaction());
    }

    // The order as a sale screen holds it: the document with the payments it shows.
    struct Screen {
        OrderHeader order;
        std::vector<PaymentInfo> payments;
    };
    static Screen loaded(const kelString& key) {
        Screen screen;
        EXPECT_EQ(1, screen.order.FindByKeluid(key));
        std::vector<OrderPayment> payments;
        OrderPayment::LoadForOrder(key, payments);
        screen.payments.assign(payments.begin(), payments.end());
        return screen;
    }
    static std::string saved(Screen& screen) {
        kelString error;
        return screen.order.Save(screen.payments, {}, 1, 1, error) ? "saved" : error.toUtf8();
    }
    // What the books say of Ann's order: its lines and cups, payments and paid sum, refunds, status,
    // the cups' stock and Ann's balance.
    std::string books(const kelString& key) {
        auto of = [&](const char16_t* sql) { return scalar(sql, {SqlParameter::fromText(key)}).toUtf8(); };
        return of(u"SELECT COUNT(*) FROM OrderDetail WHERE OrderID = ?") + " lines, " +
               of(u"SELECT SUM(OrderQuantity) FROM OrderDetail WHERE OrderID = ?") + " cups, " +
               of(u"SELECT COUNT(*) FROM OrderPayment WHERE OrderID = ?") + " payments, " +
               of(u"SELECT COUNT(*) FROM Refund WHERE OrderID = ?") + " refunds, " +
               stored(u"OrderHeader", key, u"OrderStatus").toUtf8() + ", stock " + kelString(stock(counted), 0).toUtf8() +
               ", balance " + kelString(balance(ann), 2).toUtf8();
    }
};

TEST_F(LoadedDocumentTest, AnOrderChangedBehindItsScreenIsNotSavedOver) {
    const struct {
        const char* change;
        std::function<void(const kelString& order)> behind;
    } cases[] = {
        {"saved again elsewhere",
         [&](const kelString& key) {
             Screen other = loaded(key);
             other.order.lines[0].OrderQuantity = 5;
             EXPECT_EQ(saved(other), "saved");
         }},
        {"settled elsewhere", [&](const kelString& key) { EXPECT_EQ(1, OrderHeader::SetOrderStatus(key, u"Settled")); }},
        {"its payment taken back elsewhere",
         [&](const kelString& key) {
             kelString error;
             EXPECT_EQ(1, OrderPayment::RemoveWithBalance(
                              scalar(u"SELECT keluid FROM OrderPayment WHERE OrderID = ?", {SqlParameter::fromText(key)}),
                              error))
                 << error;
         }},
        {"its lines credited to an employee elsewhere",
         [&](const kelString& key) {
             kelString error;
             EXPECT_EQ(1, OrderDetail::SetEmployeeForOrder(key, u"EMPLOYEE-7", error)) << error;
         }},
        {"one line credited to an employee elsewhere",
         [&](const kelString& key) {
             kelString error;
             EXPECT_EQ(1, OrderDetail::SetEmployee(
                              scalar(u"SELECT keluid FROM OrderDetail WHERE OrderID = ?", {SqlParameter::fromText(key)}),
                              u"EMPLOYEE-7", error))
                 << error;
         }},
        {"a refund stored on it at the returns counter",
         [&](const kelString& key) {
             Refund refund;
             refund.OrderID = key;
             refund.CustomerID = ann;
             refund.PaymentType = u"Cash";
             refund.RefundAmount = 4;
             kelString error;
             EXPECT_EQ(1, refund.Save(error)) << error;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        OrderHeader sale;
        sale.CustomerID = ann;
        addCups(sale, 3, 10, 0, 0, counted);
        ASSERT_EQ(save(sale, {cash(10)}).toUtf8(), "saved");
        Screen screen = loaded(sale.keluid);
        c.behind(sale.keluid);
        const std::string before = books(sale.keluid);

        // The screen adds a line and a payment to what it loaded: nothing of it is stored.
        addCups(screen.order, 2, 10, 0, 0, counted);
        screen.payments.push_back(cash(20));
        EXPECT_EQ(saved(screen), changedElsewhere);
        EXPECT_EQ(books(sale.keluid), before);

        // Loaded again, the same change goes in over what the other station stored.
        screen = loaded(sale.keluid);
        addCups(screen.order, 2, 10, 0, 0, counted);
        EXPECT_EQ(saved(screen), "saved");
        EXPECT_EQ(rowsOf(u"OrderDetail", sale.keluid), 2);
    }
}

TEST_F(LoadedDocumentTest, AScreensOwnWritesLeaveItsNextSaveAndSettleFree) {
    OrderHeader sale;
    sale.CustomerID = ann;
    addCups(sale, 3, 10, 0, 0, counted);
    ASSERT_EQ(save(sale, {cash(10), cash(5)}).toUtf8(), "saved");
    Screen screen = loaded(sale.keluid);
    // Saved twice in a row, and after a stored payment it took back itself.
    screen.order.OrderNote = u"first";
    ASSERT_EQ(saved(screen), "saved");
    screen.order.OrderNote = u"second";
    ASSERT_EQ(saved(screen), "saved");
    kelString error;
    ASSERT_EQ(1, OrderPayment::RemoveWithBalance(
                     scalar(u"SELECT MIN(keluid) FROM OrderPayment WHERE OrderID = ?", {SqlParameter::fromText(sale.keluid)}),
                     error))
        << error;
    screen.order.FollowOwnChange();
    screen.payments.erase(screen.payments.begin());
    ASSERT_EQ(saved(screen), "saved");
    EXPECT_EQ(rowsOf(u"OrderPayment", sale.keluid), 1);
    EXPECT_NEAR(balance(ann), 25, 0.001);

    // Settled over the version held; a copy loaded before that is refused, and a voided order says so.
    OrderHeader stale = screen.order;
    ASSERT_EQ(1, screen.order.StoreStatus(u"Settled", error)) << error;
    EXPECT_EQ(screen.order.OrderStatus.toUtf8(), "Settled");
    screen.order.OrderNote = u"after the settle";
    ASSERT_EQ(saved(screen), "saved");
    EXPECT_EQ(0, stale.StoreStatus(u"Settled", error));
    EXPECT_EQ(error.toUtf8(), changedElsewhere);
    ASSERT_EQ(1, OrderHeader::Void(sale.keluid));
    EXPECT_EQ(0, screen.order.StoreStatus(u"Settled", error));
    EXPECT_NE(error.toUtf8().find("voided"), std::string::npos) << error;
    EXPECT_EQ(0, OrderHeader::SetOrderStatus(sale.keluid, u"Settled", error));
    EXPECT_NE(error.toUtf8().find("voided"), std::string::npos) << error;
    EXPECT_EQ(stored(u"OrderHeader", sale.keluid, u"OrderStatus").toUtf8(), "Voided");
}

// Two screens load the same stored document; the second to save is refused and stores nothing, and
// once loaded again it saves. change(document, n) makes the document the n-th version; mark(stored)
// tells which version is stored.
template <class Document>
void expectOnlyOneOfTwoLoadedSaves(const kelString& key, const std::function<void(Document&, int)>& change,
                                   const std::function<int(const Document&)>& mark) {
    Document first, second, stored;
    ASSERT_EQ(1, first.FindByKeluid(key));
    ASSERT_EQ(1, second.FindByKeluid(key));
    kelString error;
    change(second, 2);
    ASSERT_EQ(1, second.Save(error)) << error;
    change(first, 1);
    EXPECT_EQ(0, first.Save(error));
    EXPECT_EQ(error.toUtf8(), changedElsewhere);
    ASSERT_EQ(1, stored.FindByKeluid(key));
    EXPECT_EQ(mark(stored), 2);
    // The one that was refused, loaded again: its change goes in, and the next one after it.
    ASSERT_EQ(1, first.FindByKeluid(key));
    change(first, 3);
    ASSERT_EQ(1, first.Save(error)) << error;
    change(first, 4);
    ASSERT_EQ(1, first.Save(error)) << error;
    ASSERT_EQ(1, stored.FindByKeluid(key));
    EXPECT_EQ(mark(stored), 4);
}

TEST_F(LoadedDocumentTest, AQuoteAPurchaseOrderARepairOrderAndAScheduleRowAreNotSavedOver) {
    kelString error;
    {
        SCOPED_TRACE("quote");
        QuoteHeader quote;
        quote.CustomerID = ann;
        quote.AddLine(counted, u"CUP", kelString(), u"Cup", 1, 10, kelString());
        ASSERT_EQ(1, quote.Save(error)) << error;
        // Each version has as many lines as its number, the lines of the version before replaced.
        expectOnlyOneOfTwoLoadedSaves<QuoteHeader>(
            quote.keluid,
            [&](QuoteHeader& q, int n) {
                q.ClearLines();
                for (int i = 0; i < n; ++i) q.AddLine(counted, u"CUP", kelString(), u"Cup", 1, 10, kelString());
            },
            [&](const QuoteHeader& q) {
                EXPECT_EQ(rows(u"SELECT COUNT(*) FROM QuoteDetail WHERE QuoteID = ?", q.keluid), q.GetLineCount());
                return q.GetLineCount();
            });
    }
    {
        SCOPED_TRACE("purchase order");
        const auto [ordering, orderLine] = purchaseOrder(10);
        expectOnlyOneOfTwoLoadedSaves<PurchaseOrderHeader>(
            ordering, [](PurchaseOrderHeader& o, int n) { o.lines[0].OrderQuantity = 10 * n; },
            [](const PurchaseOrderHeader& o) { return static_cast<int>(o.lines[0].OrderQuantity / 10); });
        // What receiving adds is no change of the order: a screen that loaded it before still saves.
        PurchaseOrderHeader held;
        ASSERT_EQ(1, held.FindByKeluid(ordering));
        ASSERT_EQ(1, PurchaseOrderDetail::AddReceivedQuantity(held.lines[0].keluid, 3));
        held.OrderNote = u"call first";
        ASSERT_EQ(1, held.Save(error)) << error;
        EXPECT_EQ(held.lines[0].ReceivedQuantity, 3);
    }
    {
        SCOPED_TRACE("repair order");
        RepairOrder repair;
        repair.CustomerID = ann;
        repair.Telephone = u"555-0100";
        repair.RepairStatus = u"Not Started";
        ASSERT_EQ(1, repair.Save(error)) << error;
        expectOnlyOneOfTwoLoadedSaves<RepairOrder>(
            repair.keluid, [](RepairOrder& r, int n) { r.Description = kelString(n); },
            [](const RepairOrder& r) { return static_cast<int>(r.Description.toLong()); });
    }
    {
        SCOPED_TRACE("schedule row");
        const kelString cy = insertRow(u"Employee", {{u"FirstName", u"Cy"}});
        EmployeeSchedule monday;
        monday.EmployeeID = cy;
        monday.DayNumber = 2;
        monday.DayName = u"Monday";
        monday.StartTime = u"0900";
        ASSERT_EQ(1, monday.Save(error)) << error;
        expectOnlyOneOfTwoLoadedSaves<EmployeeSchedule>(
            monday.keluid, [](EmployeeSchedule& s, int n) { s.EndTime = kelString(1600 + n); },
            [](const EmployeeSchedule& s) { return static_cast<int>(s.EndTime.toLong() - 1600); });
        // A day that had no row when two screens showed it gets the first one's only.
        EmployeeSchedule tuesday, again;
        for (EmployeeSchedule* row : {&tuesday, &again}) {
            row->EmployeeID = cy;
            row->DayNumber = 3;
            row->DayName = u"Tuesday";
        }
        ASSERT_EQ(1, tuesday.Save(error)) << error;
        EXPECT_EQ(0, again.Save(error));
        EXPECT_EQ(error.toUtf8(), changedElsewhere);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM EmployeeSchedule WHERE DayName = ?", u"Tuesday"), 1);
    }
}

TEST_F(LoadedDocumentTest, AnAirtimePaymentAndATableAreNotSavedOverAndADocumentRemovedMeanwhileSaysSoOnItsSave) {
    ASSERT_EQ(1, db.BeginTransaction());
    AirtimePayment::CreateTable(db);
    FloorLayoutItem::CreateTable(db);
    ASSERT_EQ(1, db.CommitTransaction());
    kelString error;
    auto airtime = [&] {
        AirtimePayment payment;
        payment.CarrierID = u"CARRIER-1";
        payment.CustomerID = ann;
        payment.IMEI = u"490154203237518";
        payment.Telephone = u"555-0100";
        payment.PaymentAmount = 25;
        EXPECT_EQ(1, payment.Save(error)) << error;
        return payment.keluid;
    };
    expectOnlyOneOfTwoLoadedSaves<AirtimePayment>(
        airtime(), [](AirtimePayment& p, int n) { p.ReferenceNumber = kelString(n); },
        [](const AirtimePayment& p) { return static_cast<int>(p.ReferenceNumber.toLong()); });
    FloorLayoutItem table;
    table.Name = u"T1";
    table.ActionName = u"Table";
    ASSERT_EQ(1, table.Save(error)) << error;
    expectOnlyOneOfTwoLoadedSaves<FloorLayoutItem>(
        table.keluid, [](FloorLayoutItem& t, int n) { t.GuestCount = n; },
        [](const FloorLayoutItem& t) { return t.GuestCount; });

    // Each loaded, removed at another station, then saved: told so, and nothing comes back.
    auto repair = [&] {
        RepairOrder order;
        order.CustomerID = ann;
        order.Telephone = u"555-0100";
        EXPECT_EQ(1, order.Save(error)) << error;
        return order.keluid;
    };
    auto schedule = [&] {
        EmployeeSchedule row;
        row.EmployeeID = u"EMPLOYEE-7";
        row.DayNumber = 4;
        row.DayName = u"Wednesday";
        EXPECT_EQ(1, row.Save(error)) << error;
        return row.keluid;
    };
    auto removedThenSaved = [&]<class Document>(const char16_t* table, const kelString& key, Document held) {
        EXPECT_EQ(1, held.FindByKeluid(key));
        EXPECT_EQ(1, db.Execute(kelString(u"DELETE FROM ") + table + u" WHERE keluid = ?", {SqlParameter::fromText(key)}));
        EXPECT_EQ(0, held.Save(error));
        EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
        EXPECT_EQ(rows(kelString(u"SELECT COUNT(*) FROM ") + table + u" WHERE keluid = ?", key), 0);
    };
    removedThenSaved(u"AirtimePayment", airtime(), AirtimePayment());
    removedThenSaved(u"RepairOrder", repair(), RepairOrder());
    removedThenSaved(u"EmployeeSchedule", schedule(), EmployeeSchedule());
    {
        SCOPED_TRACE("purchase order");
        const auto [ordering, orderLine] = purchaseOrder(10);
        PurchaseOrderHeader held;
        ASSERT_EQ(1, held.FindByKeluid(ordering));
        ASSERT_EQ(1, PurchaseOrderHeader::Remove(ordering, held.Revision, error)) << error;
        held.OrderNote = u"call first";
        EXPECT_EQ(0, held.Save(error));
        EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM PurchaseOrderDetail WHERE OrderID = ?", ordering), 0);
    }
}

TEST_F(LoadedDocumentTest, ALayawayItemGoesOnlyWhileNoPaymentIsStoredOnIt) {
    kelString error;
    const kelString paid = layaway(100);
    OrderPayment payment;
    payment.PaymentType = u"Cash";
    payment.CustomerID = ann;
    payment.PaymentAmount = 10;
    // Taken at another station after this one listed the item as unpaid.
    ASSERT_EQ(1, Layaway::TakePayment(paid, payment, error)) << error;
    EXPECT_EQ(0, Layaway::Remove(paid, error));
    EXPECT_NE(error.toUtf8().find("delete the payments first"), std::string::npos) << error;
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Layaway WHERE keluid = ?", paid), 1);

    const kelString unpaid = layaway(50);
    ASSERT_EQ(1, Layaway::Remove(unpaid, error)) << error;
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Layaway WHERE keluid = ?", unpaid), 0);
    EXPECT_EQ(0, Layaway::Remove(unpaid, error));
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
}

} // namespace
} // namespace recordtest
