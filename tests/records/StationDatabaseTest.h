// The fixture of the tests of the operations that move stock, money or a stored count
// (StationOperations.h): the order tests' database with every table those operations write, and the
// records they act on, made through the records as the screens make them.
#pragma once

#include <string>
#include <utility>

#include "OrderDatabaseTest.h"
#include "records/AirtimePayment.h"
#include "records/CashierShift.h"
#include "records/Employee.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/OrderFullfilment.h"
#include "records/ProductInventory.h"
#include "records/PunchInOutRecord.h"
#include "records/PurchaseOrderHeader.h"
#include "records/Supplier.h"

namespace recordtest {

class StationDatabaseTest : public OrderDatabaseTest {
protected:
    void SetUp() override {
        OrderDatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_EQ(1, db.BeginTransaction());
        ProductInventory::CreateTable(db);
        PurchaseOrderHeader::CreateTable(db);
        Layaway::CreateTable(db);
        GiftCertificate::CreateTable(db);
        CashierShift::CreateTable(db);
        Employee::CreateTable(db);
        Supplier::CreateTable(db);
        FuelPurchase::CreateTable(db);
        FuelSale::CreateTable(db);
        AirtimePayment::CreateTable(db);
        OrderFullfilment::CreateTable(db);
        PunchInOutRecord::CreateTable(db);
        ASSERT_EQ(1, db.CommitTransaction());
        PaymentMethod giftCard;
        giftCard.Name = u"Gift Card";
        giftCard.PaymentType = u"GiftCard";
        kelString error;
        ASSERT_EQ(1, giftCard.Save(error)) << error;
    }

    // Every text of a record's key for a line of words.
    static std::string key(const kelString& text) { return text.toUtf8(); }

    // An order of Ann's for the counted cups at 10.00, unpaid.
    OrderHeader order(double cups) {
        OrderHeader sale;
        sale.CustomerID = ann;
        addCups(sale, cups, 10, 0, 0, counted);
        EXPECT_EQ(save(sale).toUtf8(), "saved");
        return sale;
    }
    kelString refund(double amount) {
        Refund given;
        given.CustomerID = ann;
        given.PaymentType = u"Cash";
        given.RefundAmount = amount;
        kelString error;
        EXPECT_EQ(1, given.Save(error)) << error;
        return given.keluid;
    }
    // One cup of a line returned; the return's key.
    kelString returned(const kelString& lineKey) {
        kelString error;
        EXPECT_EQ(1, Returns::ReturnOrderLine(lineKey, u"BATCH", 1, error)) << error;
        return scalar(u"SELECT MAX(keluid) FROM Returns WHERE InvoiceItemID = ?", {SqlParameter::fromText(lineKey)});
    }
    kelString receipt(double units, const kelString& purchaseOrder = kelString()) {
        ProductInventory received;
        received.ProductID = counted;
        received.SupplierID = u"SUPPLIER-1";
        received.PurchaseOrderID = purchaseOrder;
        received.Quantity = units;
        kelString error;
        EXPECT_EQ(1, received.Save(error)) << error;
        return received.keluid;
    }
    kelString payment(double amount, const kelString& orderKey = kelString()) {
        OrderPayment paid;
        paid.CustomerID = ann;
        paid.OrderID = orderKey;
        paid.PaymentType = u"Cash";
        paid.PaymentAmount = amount;
        kelString error;
        EXPECT_EQ(1, paid.Save(error)) << error;
        return paid.keluid;
    }
    // A stored payment that the save of an order of three cups took; its key.
    kelString paidOrder(double amount) {
        OrderHeader sale;
        sale.CustomerID = ann;
        addCups(sale, 3, 10, 0, 0, counted);
        EXPECT_EQ(save(sale, {cash(amount)}).toUtf8(), "saved");
        return scalar(u"SELECT keluid FROM OrderPayment WHERE OrderID = ?", {SqlParameter::fromText(sale.keluid)});
    }
    // A purchase order of one line of the counted cups; its key and its line's.
    std::pair<kelString, kelString> purchaseOrder(double ordered, double received = 0) {
        PurchaseOrderHeader ordering;
        ordering.SupplierID = u"SUPPLIER-1";
        const int32_t at = ordering.AddDetail(counted, u"CUP", kelString(), u"Cup", ordered, 4);
        ordering.lines[static_cast<size_t>(at)].ReceivedQuantity = received;
        kelString error;
        EXPECT_EQ(1, ordering.Save(error)) << error;
        return {ordering.keluid, ordering.lines[0].keluid};
    }
    kelString layaway(double total) {
        Layaway item;
        item.CustomerID = ann;
        item.ProductID = counted;
        item.Sku = u"CUP";
        item.Name = u"Cup";
        item.OrderQuantity = 1;
        item.UnitPrice = total;
        kelString error;
        EXPECT_EQ(1, item.Save(error)) << error;
        return item.keluid;
    }
    // A certificate of the value; its number.
    kelString certificate(double value) {
        GiftCertificate issued;
        issued.CustomerID = ann;
        issued.IssuedToName = u"Ann";
        issued.PurchaseValue = value;
        kelString error;
        EXPECT_EQ(1, issued.Save(error)) << error;
        return issued.NativeID;
    }
    kelString openShift(const kelString& employee) {
        return insertRow(u"CashierShift", {{u"EmployeeID", employee}, {u"IsCheckedOut", u"N"}});
    }
    kelString vendor(const char16_t* name) { return insertRow(u"Supplier", {{u"Name", name}}); }

    double line(const kelString& lineKey, const char16_t* column) { return number(u"OrderDetail", lineKey, column); }
    int64_t rows(const kelString& query, const kelString& value) {
        return scalar(query, {SqlParameter::fromText(value)}).toInt64();
    }
};

} // namespace recordtest
