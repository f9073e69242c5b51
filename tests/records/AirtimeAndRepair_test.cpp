// The airtime payment's and the repair order's own rules: the checks in their order with the members
// trimmed in place, the amount floor of 1.00, the edition's own checks of a repair order, the acting
// employee, and the telephone password stored only enciphered and shown masked.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "core/App_Software.h"
#include "records/AirtimePayment.h"
#include "records/RepairOrder.h"

namespace recordtest {
namespace {

class AirtimeAndRepairTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        AirtimePayment::CreateTable(db);
        RepairOrder::CreateTable(db);
    }
    void TearDown() override {
        GetSoftware()->SetEdition(kelString());
        RecordDatabaseTest::TearDown();
    }
    static AirtimePayment validPayment() {
        AirtimePayment payment;
        payment.CarrierID = u"CARRIER-1";
        payment.CustomerID = u"CUSTOMER-1";
        payment.EmployeeID = u"EMPLOYEE-2";
        payment.IMEI = u"356938035643809";
        payment.Telephone = u"555-0100";
        payment.PaymentAmount = 25;
        return payment;
    }
};

TEST_F(AirtimeAndRepairTest, AnAirtimePaymentIsCheckedInOrderWithItsFieldsTrimmed) {
    struct Case {
        void (*change)(AirtimePayment&);
        const char* error; // empty when stored
    } cases[] = {
        {[](AirtimePayment& p) {
             p.CarrierID = u"";
             p.CustomerID = u"";
         },
         "Carrier ID is not set"},
        {[](AirtimePayment& p) { p.CustomerID = u"   "; }, "Customer ID is not set"},
        {[](AirtimePayment& p) { p.IMEI = u" "; }, "IMEI is not set"},
        {[](AirtimePayment& p) { p.Telephone = u"   "; }, "Telephone number is not set"},
        {[](AirtimePayment& p) { p.PaymentAmount = 0.99; }, "Invalid payment amount"},
        {[](AirtimePayment& p) { p.PaymentAmount = 1.00; }, ""},
        {[](AirtimePayment& p) { p.CustomerID = u"  CUSTOMER-2 "; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        AirtimePayment payment = validPayment();
        c.change(payment);
        const int64_t before = rowCount(u"AirtimePayment");
        kelString error;
        EXPECT_EQ(*c.error ? 0 : 1, payment.Save(error));
        if (*c.error) {
            EXPECT_EQ(error.toUtf8(), c.error);
        }
        EXPECT_EQ(rowCount(u"AirtimePayment"), before + (*c.error ? 0 : 1));
    }

    AirtimePayment blank = validPayment();
    blank.Telephone = u"   ";
    kelString error;
    EXPECT_EQ(0, blank.Save(error));
    EXPECT_TRUE(blank.Telephone.isEmpty());

    AirtimePayment padded = validPayment();
    padded.CustomerID = u"  CUSTOMER-2 ";
    ASSERT_EQ(1, padded.Save(error)) << error;
    EXPECT_EQ(padded.CustomerID.toUtf8(), "CUSTOMER-2");
    EXPECT_EQ(stored(u"AirtimePayment", padded.keluid, u"CustomerID").toUtf8(), "CUSTOMER-2");
}

TEST_F(AirtimeAndRepairTest, WithoutAnEmployeeTheOneLoggedInTakesThePaymentAndWithNoOneItIsRefused) {
    AirtimePayment payment = validPayment();
    payment.EmployeeID = u"  ";
    kelString error;
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_EQ(stored(u"AirtimePayment", payment.keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-1");

    loggedInKey = kelString();
    AirtimePayment nobody = validPayment();
    nobody.EmployeeID = kelString();
    EXPECT_EQ(0, nobody.Save(error));
    EXPECT_EQ(error.toUtf8(), "Employee ID is not set");
}

TEST_F(AirtimeAndRepairTest, FindByNativeIDFindsByTheNumberAndLeavesARecordEmptyForAnUnknownOne) {
    AirtimePayment payment = validPayment();
    kelString error;
    ASSERT_EQ(1, payment.Save(error)) << error;
    RepairOrder repair;
    repair.CustomerID = u"CUSTOMER-1";
    repair.Telephone = u"555-0100";
    ASSERT_EQ(1, repair.Save(error)) << error;

    AirtimePayment foundPayment;
    ASSERT_EQ(1, foundPayment.FindByNativeID(payment.NativeID));
    EXPECT_EQ(foundPayment.keluid.toUtf8(), payment.keluid.toUtf8());
    RepairOrder foundRepair;
    ASSERT_EQ(1, foundRepair.FindByNativeID(repair.NativeID));
    EXPECT_EQ(foundRepair.keluid.toUtf8(), repair.keluid.toUtf8());

    for (const char16_t* number : {u"999", u"", u"abc"}) {
        EXPECT_EQ(0, foundPayment.FindByNativeID(number));
        EXPECT_TRUE(foundPayment.keluid.isEmpty());
        EXPECT_EQ(foundPayment.PaymentAmount, 0);
        EXPECT_EQ(0, foundRepair.FindByNativeID(number));
        EXPECT_TRUE(foundRepair.CustomerID.isEmpty());
    }
}

TEST_F(AirtimeAndRepairTest, ARepairOrderNeedsACarrierAndAnIMEIOnlyInTheCellPhoneEdition) {
    struct Case {
        const char16_t* edition;
        const char16_t* carrier;
        const char16_t* imei;
        const char16_t* customer;
        const char16_t* telephone;
        const char* error; // empty when stored
    } cases[] = {
        {u"VelCellular", u"", u"", u"C-1", u"555", "Carrier ID is not set"},
        {u"VelCellular", u"CARRIER", u"  ", u"C-1", u"555", "IMEI is not set"},
        {u"VelCellular", u"CARRIER", u"IMEI", u"C-1", u"555", ""},
        {u"VelRetail", u"", u"", u" ", u"555", "Customer ID is not set"},
        {u"VelRetail", u"", u"", u"C-1", u"  ", "Telephone number is not set"},
        {u"VelRetail", u"", u"", u"C-1", u"555", ""},
        {u"", u"", u"  ", u"C-1", u"555", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.edition).toUtf8() + " " + c.error);
        GetSoftware()->SetEdition(c.edition);
        RepairOrder repair;
        repair.CarrierID = c.carrier;
        repair.IMEI = c.imei;
        repair.CustomerID = c.customer;
        repair.Telephone = c.telephone;
        kelString error;
        EXPECT_EQ(*c.error ? 0 : 1, repair.Save(error));
        if (*c.error) {
            EXPECT_EQ(error.toUtf8(), c.error);
        } else {
            EXPECT_EQ(stored(u"RepairOrder", repair.keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-1");
        }
    }
    // Outside the cell-phone edition the IMEI is stored as it was typed.
    GetSoftware()->SetEdition(u"VelRetail");
    RepairOrder repair;
    repair.CustomerID = u"C-1";
    repair.Telephone = u"555";
    repair.IMEI = u" 35 ";
    kelString error;
    ASSERT_EQ(1, repair.Save(error)) << error;
    EXPECT_EQ(repair.IMEI.toUtf8(), " 35 ");
}

TEST_F(AirtimeAndRepairTest, TheTelephonePasswordIsStoredOnlyEncipheredAndShownMasked) {
    struct Case {
        const char16_t* password;
        const char* masked;
    } cases[] = {
        {u"", ""},
        {u"1234", "********"},
        {u"a much longer pass phrase, 40 chars....", "********"},
        {u"pässwörd", "********"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.password).toUtf8());
        RepairOrder repair;
        repair.CustomerID = u"C-1";
        repair.Telephone = u"555";
        repair.Password = c.password;
        kelString error;
        ASSERT_EQ(1, repair.Save(error)) << error;
        const kelString raw = stored(u"RepairOrder", repair.keluid, u"Password");
        if (*c.password) {
            EXPECT_NE(raw.toUtf8(), kelString(c.password).toUtf8());
        } else {
            EXPECT_TRUE(raw.isEmpty());
        }
        RepairOrder loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(repair.keluid));
        EXPECT_EQ(loaded.Password.toUtf8(), kelString(c.password).toUtf8());
        EXPECT_EQ(loaded.MaskedPassword().toUtf8(), c.masked);
    }

    // A row that holds the password in the clear (an older version wrote it so) loads it as it stands,
    // also when it looks like base64.
    for (const char16_t* clear : {u"1234", u"abcdefghijklmnopqrstuv=="}) {
        const kelString key = insertRow(u"RepairOrder", {{kelString(u"Password"), kelString(clear)}});
        RepairOrder loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(key));
        EXPECT_EQ(loaded.Password.toUtf8(), kelString(clear).toUtf8());
    }

    RepairOrder tooLong;
    tooLong.CustomerID = u"C-1";
    tooLong.Telephone = u"555";
    for (int32_t i = 0; i <= RepairOrder::passwordMaxLength; ++i)
        tooLong.Password.append(u"x");
    kelString error;
    EXPECT_EQ(0, tooLong.Save(error));
    EXPECT_EQ(error.toUtf8(), "The password is longer than 40 characters");
}

TEST_F(AirtimeAndRepairTest, ReturnedToOwnerIsStoredYAndLoadsFromYInEitherCase) {
    RepairOrder repair;
    repair.CustomerID = u"C-1";
    repair.Telephone = u"555";
    repair.ReturnedToOwner = true;
    kelString error;
    ASSERT_EQ(1, repair.Save(error)) << error;
    EXPECT_EQ(stored(u"RepairOrder", repair.keluid, u"ReturnedToOwner").toUtf8(), "Y");
    for (const auto& [text, returned] :
         {std::pair{u"y", true}, std::pair{u"N", false}, std::pair{u"1", false}}) {
        const kelString key = insertRow(u"RepairOrder", {{kelString(u"ReturnedToOwner"), kelString(text)}});
        RepairOrder loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(key));
        EXPECT_EQ(loaded.ReturnedToOwner, returned) << kelString(text);
    }
}

} // namespace
} // namespace recordtest
