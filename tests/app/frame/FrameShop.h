// The shop as far as the customer dashboard's check after every login asks (a tax rate, a payment
// method and a product), so that a login in the main frame's tests shows no "not setup" warning
// unless a test takes a piece away. Written by the record classes into the application database.
#pragma once

#include <gtest/gtest.h>

#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/TaxRate.h"

namespace frametest {

inline void setUpShop() {
    kelString error;
    TaxRate tax;
    tax.Tax1Rate = u"5";
    ASSERT_EQ(1, tax.Save(error)) << error.toUtf8();
    PaymentMethod cash;
    cash.Name = u"Cash";
    cash.PaymentType = u"Cash";
    ASSERT_EQ(1, cash.Save(error)) << error.toUtf8();
    Product ring;
    ring.Sku = u"RING-1";
    ring.Name = u"Gold Ring";
    ring.CategoryID = u"RINGS";
    ring.Price = 25;
    ASSERT_EQ(1, ring.Save(error)) << error.toUtf8();
}

} // namespace frametest
