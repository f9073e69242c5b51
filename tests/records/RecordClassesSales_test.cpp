// The record classes of orders, quotes and layaways with their lines, payments, refunds and returns, that
// the shared record tests (RecordShape.h) run over: one line per class, in alphabetical order. A class
// whose Save or validations differ specialises RecordShapeOptions just above its line.
#include "RecordShape.h"
#include "records/Customer.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/OrderDetail.h"
#include "records/OrderDetailOption.h"
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentGateway.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/QuoteDetail.h"
#include "records/QuoteDetailOption.h"
#include "records/QuoteHeader.h"
#include "records/Refund.h"
#include "records/Returns.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(GiftCertificate, RecordShape, GiftCertificate);
// A discount rate above 100 loads as 0.
template <>
struct RecordShapeOptions<Layaway> {
    static constexpr bool commonSave = true;
    static void Prepare(Layaway& record) { record.DiscountRate = 10; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Layaway, RecordShape, Layaway);
// Its find reads over the line it is given (OrderHeader_test.cpp).
template <>
struct RecordShapeOptions<OrderDetail> {
    static constexpr bool commonSave = false;
    static constexpr bool commonFind = false;
    static void Prepare(OrderDetail& record) { record.DiscountRate = 10; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(OrderDetail, RecordShape, OrderDetail);
INSTANTIATE_TYPED_TEST_SUITE_P(OrderDetailOption, RecordShape, OrderDetailOption);
// A shipment moves its product's stock when it is saved.
template <>
struct RecordShapeOptions<OrderFullfilment> {
    static constexpr bool commonSave = true;
    static void Prepare(OrderFullfilment&) {}
    static void PrepareDatabase(IDatabase& database) {
        Product::CreateTable(database);
        ProductPart::CreateTable(database);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(OrderFullfilment, RecordShape, OrderFullfilment);
INSTANTIATE_TYPED_TEST_SUITE_P(OrderHeader, RecordShape, OrderHeader);
// A payment moves its customer's balance when it is saved.
template <>
struct RecordShapeOptions<OrderPayment> {
    static constexpr bool commonSave = true;
    static void Prepare(OrderPayment& record) { record.PaymentDate = u"20240315"; }
    static void PrepareDatabase(IDatabase& database) {
        Customer::CreateTable(database);
        PaymentMethod::CreateTable(database);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(OrderPayment, RecordShape, OrderPayment);
INSTANTIATE_TYPED_TEST_SUITE_P(PaymentGateway, RecordShape, PaymentGateway);
INSTANTIATE_TYPED_TEST_SUITE_P(PaymentMethod, RecordShape, PaymentMethod);
template <>
struct RecordShapeOptions<QuoteDetail> {
    static constexpr bool commonSave = false;
    static void Prepare(QuoteDetail& record) { record.DiscountRate = 10; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(QuoteDetail, RecordShape, QuoteDetail);
INSTANTIATE_TYPED_TEST_SUITE_P(QuoteDetailOption, RecordShape, QuoteDetailOption);
// Its Save stores the quote with its lines (QuoteHeader_test.cpp).
template <>
struct RecordShapeOptions<QuoteHeader> {
    static constexpr bool commonSave = false;
    static void Prepare(QuoteHeader&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(QuoteHeader, RecordShape, QuoteHeader);
// A refund moves its customer's balance, and its order's revision, when it is saved. The sample is a
// refund to a customer, tied to no return batch and no order: those hold a refund to what they leave
// (RefundLimits_test.cpp).
template <>
struct RecordShapeOptions<Refund> {
    static constexpr bool commonSave = true;
    static void Prepare(Refund& record) {
        record.RefundDate = u"20240315";
        record.ReturnsBatchID = kelString();
        record.OrderID = kelString();
        storeNamedRow(u"Customer", record.CustomerID);
    }
    static void PrepareDatabase(IDatabase& database) {
        Customer::CreateTable(database);
        OrderHeader::CreateTable(database);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Refund, RecordShape, Refund);
// A return moves stock and its customer's balance when it is saved, by the share of the order line it
// came back against.
template <>
struct RecordShapeOptions<Returns> {
    static constexpr bool commonSave = true;
    static void Prepare(Returns& record) {
        record.DiscountRate = 10;
        storeNamedRow(u"Customer", record.CustomerID);
        storeNamedRow(u"Product", record.ProductID);
    }
    static void PrepareDatabase(IDatabase& database) {
        Customer::CreateTable(database);
        Product::CreateTable(database);
        ProductPart::CreateTable(database);
        OrderHeader::CreateTable(database);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Returns, RecordShape, Returns);

} // namespace recordtest
