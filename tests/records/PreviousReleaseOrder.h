// An order as the previous release stored it, its rows written as that release wrote them: 9.99 at
// 8.25 % less 10 %, paid 9.82. That release rounded only the whole total (9.99 + 0.824175 - 0.999 =
// 9.815175, stored 9.82), wrote every amount with two decimals (the line's tax 0.82) and had no
// DiscountAmount or Revision column, which the upgrade adds and leaves empty. Written on the
// application database, behind the records' backs.
#pragma once

#include <gtest/gtest.h>

#include "core/kelString.h"
#include "records/RecordOperations.h"

namespace recordtest {

struct PreviousReleaseOrder {
    kelString order;
    kelString line;
};

inline kelString writtenAsStored(const char16_t* table, const ColumnValueList& values) {
    kelString key, number, error;
    EXPECT_EQ(InsertRecordRow(table, values, key, number, error), 1) << error.toUtf8();
    return key;
}

// The order of the customer for one unit of the product (its sku and name given), on the day.
inline PreviousReleaseOrder writePreviousReleaseOrder(const kelString& customer, const kelString& product,
                                                      const kelString& sku, const kelString& name,
                                                      const kelString& day) {
    PreviousReleaseOrder stored;
    stored.order = writtenAsStored(u"OrderHeader", {{u"OrderDate", day},
                                                    {u"CustomerID", customer},
                                                    {u"OrderStatus", u"New"},
                                                    {u"OrderType", u"Pickup"},
                                                    {u"GratuityAmount", u"0.00"},
                                                    {u"SurchargeAmount", u"0.00"},
                                                    {u"GratuityPercent", u"0.00"},
                                                    {u"SurchargePercent", u"0.00"},
                                                    {u"OrderTotal", u"9.82"},
                                                    {u"PaymentsTotal", u"9.82"}});
    stored.line = writtenAsStored(u"OrderDetail", {{u"OrderID", stored.order},
                                                   {u"CustomerID", customer},
                                                   {u"ProductID", product},
                                                   {u"Sku", sku},
                                                   {u"Name", name},
                                                   {u"OrderQuantity", u"1.00"},
                                                   {u"ShippedQuantity", u"1.00"},
                                                   {u"ReturnedQuantity", u"0.00"},
                                                   {u"UnitPrice", u"9.99"},
                                                   {u"OptionsPricePerUnit", u"0.00"},
                                                   {u"VATAmountPerUnit", u"0.00"},
                                                   {u"Tax1Rate", u"8.25"},
                                                   {u"Tax1Amount", u"0.82"},
                                                   {u"Tax2Rate", u"0.00"},
                                                   {u"Tax2Amount", u"0.00"},
                                                   {u"Tax3Rate", u"0.00"},
                                                   {u"Tax3Amount", u"0.00"},
                                                   {u"DiscountRate", u"10.00"},
                                                   {u"IsTaxExempt", u"N"},
                                                   {u"VATIncluded", u"N"}});
    writtenAsStored(u"OrderPayment", {{u"OrderID", stored.order},
                                      {u"CustomerID", customer},
                                      {u"PaymentType", u"Cash"},
                                      {u"PaymentMethodName", u"Cash"},
                                      {u"PaymentAmount", u"9.82"},
                                      {u"PaymentDate", day}});
    return stored;
}

} // namespace recordtest
