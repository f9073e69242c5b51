// The fixture of the order, payment and return tests: the record tests' database with the tables a
// sale writes, three products (one counted in stock, one serial-numbered, one rented out by unit), a
// customer, and helpers that read stock, balances and rows behind the records' backs.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "RecordDatabaseTest.h"
#include "core/App_Software.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/RecordOperations.h"
#include "records/Refund.h"
#include "records/Returns.h"
#include "records/TaxRate.h"

namespace recordtest {

inline const kelString walkInCustomer = kelString(u"99999999");

class OrderDatabaseTest : public RecordDatabaseTest {
protected:
    kelString counted, serialized, rental;
    kelString ann, bob;

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        // A suite skipped on an engine it cannot reach sets nothing up.
        if (HasFatalFailure() || IsSkipped()) return;
        // One commit for the whole setting up, so that each test pays for its own commits only.
        ASSERT_EQ(1, db.BeginTransaction());
        createSalesTables(db);
        counted = insertRow(u"Product", {{u"Sku", u"CUP"},
                                         {u"Name", u"Cup"},
                                         {u"Price", u"10.00"},
                                         {u"CurrentInventory", u"100"},
                                         {u"ProductCost", u"4.00"}});
        serialized = insertRow(u"Product", {{u"Sku", u"PHONE"},
                                            {u"Name", u"Phone"},
                                            {u"Price", u"300.00"},
                                            {u"IsSerialized", u"Y"},
                                            {u"CurrentInventory", u"2"}});
        rental = insertRow(u"Product", {{u"Sku", u"BIKE"},
                                        {u"Name", u"Bike"},
                                        {u"Price", u"25.00"},
                                        {u"IsRentalProduct", u"Y"},
                                        {u"CurrentInventory", u"1"}});
        insertRow(u"ProductPart",
                  {{u"ProductID", serialized}, {u"SerialNumber", u"SN-1"}, {u"IsInStock", u"Y"}});
        insertRow(u"ProductPart",
                  {{u"ProductID", serialized}, {u"SerialNumber", u"SN-2"}, {u"IsInStock", u"Y"}});
        insertRow(u"ProductPart", {{u"ProductID", rental}, {u"SerialNumber", u"R-1"}, {u"IsInStock", u"Y"}});
        ann = insertRow(u"Customer", {{u"FirstName", u"Ann"}, {u"LastName", u"Lee"}, {u"Balance", u"0"}});
        bob = insertRow(u"Customer", {{u"FirstName", u"Bob"}, {u"LastName", u"Ray"}, {u"Balance", u"0"}});
        ASSERT_EQ(1, db.CommitTransaction());
        GetSoftware()->SetOrderFulfillment(0);
    }
    void TearDown() override {
        GetSoftware()->SetOrderFulfillment(0);
        RecordDatabaseTest::TearDown();
    }

    static void createSalesTables(IDatabase& database) {
        Product::CreateTable(database);
        ProductPart::CreateTable(database);
        Customer::CreateTable(database);
        OrderHeader::CreateTable(database);
        OrderPayment::CreateTable(database);
        Refund::CreateTable(database);
        PaymentMethod::CreateTable(database);
        Returns::CreateTable(database);
        TaxRate::CreateTable(database);
    }

    double stock(const kelString& product) {
        return stored(u"Product", product, u"CurrentInventory").toDouble();
    }
    double balance(const kelString& customer) { return stored(u"Customer", customer, u"Balance").toDouble(); }
    // A money or quantity column of the row with the key, as a number.
    double number(const kelString& table, const kelString& key, const kelString& column) {
        return stored(table, key, column).toDouble();
    }
    kelString unitColumn(const kelString& serial, const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM ProductPart WHERE SerialNumber = ?",
                      {SqlParameter::fromText(serial)});
    }
    int64_t rowsOf(const kelString& table, const kelString& orderKey) {
        return scalar(kelString(u"SELECT COUNT(*) FROM ") + table + u" WHERE OrderID = ?",
                      {SqlParameter::fromText(orderKey)})
            .toInt64();
    }

    static PaymentInfo cash(double amount) {
        PaymentInfo payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        return payment;
    }
    // A card payment as the gateway charged it.
    static PaymentInfo card(double amount) {
        PaymentInfo payment = cash(amount);
        payment.PaymentType = u"CreditCard";
        payment.GatewayAuthorizationType = u"AUTH_CAPTURE";
        return payment;
    }

    // A line of the counted product.
    static int32_t addCups(OrderHeader& order, double quantity, double price = 10, double tax1Rate = 0,
                           double discountRate = 0, const kelString& productKey = kelString()) {
        return order.AddLine(productKey, u"CUP", kelString(), kelString(), u"Cup", quantity, price,
                             kelString(), tax1Rate, 0, 0, discountRate, kelString(), 0, 0, kelString());
    }

    // Saves with the payments, nothing refunded; the error text on failure.
    kelString save(OrderHeader& order, const std::vector<PaymentInfo>& payments = {}) {
        kelString error;
        if (order.Save(payments, {}, 1, 1, error)) return kelString(u"saved");
        return error.isEmpty() ? kelString(u"failed") : error;
    }
};

} // namespace recordtest
