// The company profile dialog over the shop's stored profile: what it shows, that a change of letter
// case alone is saved and no change at all says so, that the dialog's OK closes without saving, and
// that the next receipt printed (a repair receipt on the "PDF" printer) carries the new telephone.
#include "AdminTest.h"

#include "app/admin/setup/CompanyProfileDialog.h"
#include "app/gas_repair/RepairReceipts.h"
#include "app/gas_repair/RepairScreenTest.h"
#include "app/shell/CompanyProfile.h"

using namespace admintest;

namespace {

// Every test starts from the shop's stored profile with a fax and an e-mail added, and with each
// print dialog answered by the "PDF" printer, so that a printed receipt can be read back as text.
class CompanyProfileTest : public AdminTest {
protected:
    void prepare() override {
        AdminTest::prepare();
        shop.prepare(db(), home.root());
        compat::ScriptPrintDialogAnswer([](const compat::PrintDialogRecord&) { return std::u16string(u"PDF"); });
        CompanyProfile profile;
        // The whole profile is loaded first, since the save takes all of it and only the two texts
        // below are to change.
        LoadCompanyProfile(&db(), profile);
        SetCompanyProfileText(profile.fax, u"555-0101");
        SetCompanyProfileText(profile.email, u"shop@goldenhour.example");
        ASSERT_EQ(SaveCompanyProfileEdits(&db(), profile), 1);
    }
    // Undoes prepare() in reverse: the shop was set up on the database that the base fixture
    // provides.
    void release() override {
        shop.release();
        AdminTest::release();
    }
    // Loads afresh from the database at each call, so it shows what was saved and not what a panel
    // still holds.
    static CompanyProfile stored() {
        CompanyProfile profile;
        LoadCompanyProfile(GetDatabase(), profile);
        return profile;
    }
    // The text of a repair receipt printed now on the "PDF" printer.
    static std::string nextReceipt() {
        Customer customer;
        customer.FirstName = u"Ada";
        customer.LastName = u"Lovelace";
        kelString error;
        // EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(customer.Save(error), 1) << u8(error);
        RepairOrder order;
        order.CustomerID = customer.keluid;
        order.EmployeeID = u"0";
        order.Telephone = u"555-0142";
        order.EntryDate = u"20250102";
        PrintGeneralRepairReceipt(repairtest::RepairShop::storeRepair(order));
        const auto& jobs = compat::PrintJobRecords();
        // The last job is the one just printed. Without a job the text is empty and the caller's
        // search fails, where back() on an empty list would be undefined.
        return jobs.empty() ? std::string() : corvanta::test::pdfText(jobs.back().pdfPath);
    }
    repairtest::RepairShop shop;
};

} // namespace

// The first dialog covers saving nothing and saving a change of case, the second the telephone's
// format and the fax limit; the receipt is printed after both have closed.
TEST_F(CompanyProfileTest, NoChangeSaysSoACaseOnlyChangeIsSavedAndTheNextReceiptShowsTheTelephone) {
    {
        CompanyProfileDialog dialog;
        CompanyProfilePanel& panel = dialog.panel;
        step([&] {
            EXPECT_EQ(u8(dialog.getTitle()), "Company Information");
            EXPECT_EQ(u8(panel.companyNameLabel.getText()), "GOLDEN HOUR JEWELERS");
            EXPECT_EQ(u8(panel.addressLine1Label.getText()), "12 Main Street");
            EXPECT_EQ(u8(panel.addressLine2Label.getText()), "Springfield, IL 62701");
            // The field shows the stored 555-0100 as bare digits, and the save below still counts
            // that as no change. The fax is shown as stored.
            EXPECT_EQ(u8(panel.telephoneField.getText()), "5550100");
            EXPECT_EQ(u8(panel.faxField.getText()), "555-0101");
            click(panel.saveButton);
        });
        step([&] {
            EXPECT_EQ(boxes(), ": Nothing has changed");
            // Differs from the stored text in its capitals alone; a comparison that ignores case
            // would answer that nothing has changed.
            typeInto(panel.emailField, u"Shop@GoldenHour.example");
            click(panel.saveButton);
        });
        runModal(dialog);
        EXPECT_FALSE(stillOpen) << "a saved profile closes the dialog";
        EXPECT_EQ(u8(CompanyProfileText(stored().email)), "Shop@GoldenHour.example");
        EXPECT_EQ(u8(CompanyProfileText(stored().companyName)), "GOLDEN HOUR JEWELERS") << "the rest as it was";
    }
    {
        CompanyProfileDialog dialog;
        step([&] {
            // The telephone in the shop's format, as the field shows it; a fax longer than the profile
            // holds, cut to its 48 characters.
            typeInto(dialog.panel.telephoneField, u"5035550199");
            typeInto(dialog.panel.faxField, u"555-0199 ext. 12345678901234567890123456789012345");
            click(dialog.panel.saveButton);
        });
        runModal(dialog);
    }
    EXPECT_EQ(u8(CompanyProfileText(stored().telephone)), "(503) 555-0199");
    // Fourteen characters up to the digits and 35 digits make 49, one more than fits, so the final
    // 5 is dropped.
    EXPECT_EQ(u8(CompanyProfileText(stored().fax)), "555-0199 ext. 1234567890123456789012345678901234");
    Customer customer;
    customer.FirstName = u"Ada";
    customer.LastName = u"Lovelace";
    kelString error;
    ASSERT_EQ(customer.Save(error), 1) << u8(error);
    RepairOrder order;
    order.CustomerID = customer.keluid;
    order.EmployeeID = u"0";
    // The customer's own number differs from the shop's old and new ones, so it cannot satisfy or
    // spoil the searches below.
    order.Telephone = u"555-0142";
    order.EntryDate = u"20250102";
    order.Description = u"Ring sizing";
    PrintGeneralRepairReceipt(repairtest::RepairShop::storeRepair(order));
    const auto& jobs = compat::PrintJobRecords();
    ASSERT_FALSE(jobs.empty());
    const std::string receipt = corvanta::test::pdfText(jobs.back().pdfPath);
    // Searched with its area code, since the fax just saved also contains 555-0199.
    EXPECT_NE(receipt.find("(503) 555-0199"), std::string::npos) << receipt;
    EXPECT_EQ(receipt.find("555-0100"), std::string::npos) << receipt;
}

TEST_F(CompanyProfileTest, TheDialogsOkClosesWithoutSaving) {
    CompanyProfileDialog dialog;
    step([&] {
        typeInto(dialog.panel.faxField, u"555-0999");
        dialog.okPressed();
    });
    runModal(dialog);
    EXPECT_FALSE(stillOpen);
    // A result of 1 does not mean saved here; the stored fax, still the fixture's, is what shows
    // it.
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(u8(CompanyProfileText(stored().fax)), "555-0101");
    EXPECT_EQ(boxes(), "");
}

TEST_F(CompanyProfileTest, TheNameAndBothAddressLinesAreEditedAndTheNextReceiptCarriesThem) {
    const std::u16string longLine(120, u'x');
    {
        CompanyProfileDialog dialog;
        CompanyProfilePanel& panel = dialog.panel;
        step([&] {
            EXPECT_EQ(u8(panel.companyNameField.getText()), "GOLDEN HOUR JEWELERS");
            EXPECT_EQ(u8(panel.addressLine1Field.getText()), "12 Main Street");
            EXPECT_EQ(u8(panel.addressLine2Field.getText()), "Springfield, IL 62701");
            // Without a name the profile would fall back to the first-run defaults: refused.
            typeInto(panel.companyNameField, u"   ");
            // A name of spaces alone counts as missing. The refusal leaves the dialog open for the
            // next step.
            click(panel.saveButton);
        });
        step([&] {
            EXPECT_EQ(boxes(), ": Please enter the Company Name");
            typeInto(panel.companyNameField, u"Harbor Lights Gifts");
            typeInto(panel.addressLine1Field, u"7 Quay Road " + longLine);
            typeInto(panel.addressLine2Field, u"Portsmouth, NH 03801");
            click(panel.saveButton);
        });
        runModal(dialog);
        EXPECT_FALSE(stillOpen) << "a saved profile closes the dialog";
    }
    const CompanyProfile profile = stored();
    EXPECT_EQ(u8(CompanyProfileText(profile.companyName)), "Harbor Lights Gifts");
    // The street takes 12 characters with its trailing space, which leaves 98 - 12 = 86 of the 120
    // x's.
    EXPECT_EQ(u8(CompanyProfileText(profile.addressLine1)), "7 Quay Road " + std::string(98 - 12, 'x'))
        << "cut to the 98 characters the profile holds";
    EXPECT_EQ(u8(CompanyProfileText(profile.addressLine2)), "Portsmouth, NH 03801");
    // The telephone field was not touched, and its bare digits did not replace the stored form.
    EXPECT_EQ(u8(CompanyProfileText(profile.telephone)), "555-0100") << "the rest as it was";

    {
        CompanyProfileDialog again;
        step([&] {
            EXPECT_EQ(u8(again.panel.companyNameLabel.getText()), "Harbor Lights Gifts");
            EXPECT_EQ(u8(again.panel.addressLine2Label.getText()), "Portsmouth, NH 03801");
            click(again.panel.cancelButton);
        });
        runModal(again);
    }
    const std::string receipt = nextReceipt();
    EXPECT_NE(receipt.find("Harbor Lights Gifts"), std::string::npos) << receipt;
    // Only the beginning of the long line is looked for, not the x's that follow.
    EXPECT_NE(receipt.find("7 Quay Road"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("Portsmouth, NH 03801"), std::string::npos) << receipt;
    EXPECT_EQ(receipt.find("GOLDEN HOUR"), std::string::npos) << receipt;
}
