// The booking-type records: appointments and requests, layaway items and gift certificates, each
// with its checks in their order and what its save fills in.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Appointment.h"
#include "records/AppointmentRequest.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/RecordClaim.h"

namespace recordtest {
namespace {

class BookingTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Appointment::CreateTable(db);
        AppointmentRequest::CreateTable(db);
        Layaway::CreateTable(db);
        GiftCertificate::CreateTable(db);
    }
    template <class T>
    static kelString outcome(T& record) {
        kelString error;
        return record.Save(error) ? kelString(u"saved") : error;
    }
};

TEST_F(BookingTest, AppointmentChecksAndItsService) {
    struct Case {
        const char* what;
        const char16_t *date, *time, *customer;
        int32_t length;
        const char* expected;
    } cases[] = {
        {"a date with dashes", u"2024-03-15", u"0930", u"C", 30,
         "Invalid appointment date, must be in the format YYYYMMDD"},
        {"a bad date and no customer", u"2024315", u"0930", u"", 30,
         "Invalid appointment date, must be in the format YYYYMMDD"},
        {"three digits of time", u"20240315", u"930", u"C", 30,
         "Invalid appointment time, must be in the format HHMM"},
        {"no customer", u"20240315", u"0930", u"", 30, "Customer ID is not set"},
        {"no length", u"20240315", u"0930", u"C", 0, "Appointment length must be in 15-minutes increment"},
        {"twenty minutes", u"20240315", u"0930", u"C", 20, "saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Appointment appointment;
        appointment.AppointmentDate = c.date;
        appointment.AppointmentTime = c.time;
        appointment.CustomerID = c.customer;
        appointment.AppointmentLengthInMinutes = c.length;
        appointment.Description = u"Cut and colour";
        EXPECT_EQ(outcome(appointment).toUtf8(), c.expected);
    }
    EXPECT_EQ(rowCount(u"Appointment"), 1);
    Appointment stored;
    const kelString key = scalar(u"SELECT keluid FROM Appointment");
    ASSERT_EQ(1, stored.FindByKeluid(key));
    EXPECT_EQ(stored.AppointmentStatus.toUtf8(), "Active");
    EXPECT_EQ(stored.RequestedService.toUtf8(), "Cut and colour");
    EXPECT_EQ(stored.AppointmentLengthInMinutes, 20);
    EXPECT_EQ(1, Appointment::Remove(key));
    EXPECT_EQ(0, stored.FindByKeluid(key));
    EXPECT_EQ(stored.AppointmentStatus.toUtf8(), "Active");
    EXPECT_TRUE(stored.CustomerID.isEmpty());
}

TEST_F(BookingTest, AppointmentRequestChecksAndItsService) {
    struct Case {
        const char* what;
        const char16_t *fromDate, *fromTime, *note;
        int32_t length;
        const char* expected;
    } cases[] = {
        {"a bad from-date", u"2024315", u"0930", u"n", 30, "Invalid from-date, must be in the format YYYYMMDD"},
        {"a bad from-time", u"20240315", u"09300", u"n", 30, "Invalid from-time, must be in the format HHMM"},
        {"no note", u"20240315", u"0930", u"", 30, "Note is not set"},
        {"no length", u"20240315", u"0930", u"n", -15, "Appointment length must be in 15-minute increment"},
        {"no end of the window needed", u"20240315", u"0930", u"Any stylist", 45, "saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppointmentRequest request;
        request.CustomerID = u"C";
        request.FromDate = c.fromDate;
        request.FromTime = c.fromTime;
        request.Note = c.note;
        request.AppointmentLengthInMinutes = c.length;
        EXPECT_EQ(outcome(request).toUtf8(), c.expected);
        if (std::string(c.expected) == "saved") {
            EXPECT_EQ(request.RequestedService.toUtf8(), "Any stylist");
        }
    }
    AppointmentRequest noCustomer;
    noCustomer.FromDate = u"20240315";
    noCustomer.FromTime = u"0930";
    EXPECT_EQ(outcome(noCustomer).toUtf8(), "Customer ID is not set");
}

TEST_F(BookingTest, LayawayItemTotalAndItsEmployee) {
    Layaway item;
    EXPECT_EQ(outcome(item).toUtf8(), "Sku is invalid");
    item.Sku = u"RING";
    EXPECT_EQ(outcome(item).toUtf8(), "Product ID is ivalid");
    item.ProductID = u"P";
    item.OrderQuantity = -1;
    EXPECT_EQ(outcome(item).toUtf8(), "Quantity cannot be zero");
    EXPECT_EQ(item.ItemTotal, 0);

    // 20.00 + 1.60 + 0.40 - 2.00
    item.OrderQuantity = 2;
    item.UnitPrice = 10;
    item.DiscountRate = 10;
    item.Tax1Amount = 1.6;
    item.Tax2Amount = 0.4;
    item.Tax1Rate = 8.875;
    loggedInKey = u"0";
    ASSERT_EQ(outcome(item).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(item.ItemTotal, 20);
    EXPECT_TRUE(item.EmployeeID.isEmpty());
    EXPECT_EQ(stored(u"Layaway", item.keluid, u"EmployeeID").toUtf8(), "0");
    EXPECT_DOUBLE_EQ(stored(u"Layaway", item.keluid, u"Tax1Rate").toDouble(), 8.88);

    // A VAT-included item holds its VAT in its price: 3 x 10.00, of which 1.50 VAT, costs 30.00.
    Layaway wine;
    wine.Sku = u"WINE";
    wine.ProductID = u"P";
    wine.OrderQuantity = 3;
    wine.UnitPrice = 10;
    wine.VATIncluded = true;
    wine.VATAmountPerUnit = 0.5;
    wine.Tax1Amount = 1.5;
    ASSERT_EQ(outcome(wine).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(wine.ItemTotal, 30);

    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Layaway SET DiscountRate = 150, IsTaxExempt = 'y' WHERE keluid = '") +
                            item.keluid + u"'"));
    Layaway loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(item.keluid));
    EXPECT_EQ(loaded.DiscountRate, 0);
    EXPECT_TRUE(loaded.IsTaxExempt);
    EXPECT_DOUBLE_EQ(loaded.ItemTotal, 20);
}

TEST_F(BookingTest, GiftCertificateChecksAndItsValue) {
    GiftCertificate certificate;
    EXPECT_EQ(outcome(certificate).toUtf8(), "Customer ID is not set");
    certificate.CustomerID = u"C";
    EXPECT_EQ(outcome(certificate).toUtf8(), "Issued-To Name is not set");
    certificate.IssuedToName = u"Ann Lee";
    EXPECT_EQ(outcome(certificate).toUtf8(), "Purchase Value is not set");
    EXPECT_EQ(certificate.Value, 0);
    certificate.PurchaseValue = 25;
    ASSERT_EQ(outcome(certificate).toUtf8(), "saved");
    EXPECT_EQ(certificate.Value, 25);
    certificate.Value = 40;
    ASSERT_EQ(outcome(certificate).toUtf8(), "saved");
    EXPECT_EQ(rowCount(u"GiftCertificate"), 1);

    GiftCertificate found;
    ASSERT_EQ(1, found.FindByNativeID(certificate.NativeID));
    EXPECT_DOUBLE_EQ(found.Value, 40);
    EXPECT_EQ(0, found.FindByNativeID(u"999"));
    EXPECT_TRUE(found.IssuedToName.isEmpty());
    // Saved again once removed elsewhere: refused, and the refusal says so.
    EXPECT_EQ(1, GiftCertificate::Remove(certificate.keluid));
    kelString error;
    EXPECT_EQ(0, certificate.Save(error));
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
}

}  // namespace
}  // namespace recordtest
