// The customer dialog over a real Customer table: names built and split by the record, the refusals
// that keep every entry, dates that stay empty unless entered, the SMS and mobile numbers, the card on
// file shown by its last four digits, and what each button hands back.
#include "app/shell/MasterDataTest.h"

#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/setup/CustomerDialog.h"

using namespace masterdata;

namespace {

// Each test queues its step lambdas first and then enters doModal or RunForCustomer, during which
// they run in order. They capture by reference, so everything they use must be declared before the
// modal call and outlive it. Table checks follow once the call has returned.
class CustomerDialogTest : public MasterDataTest {
protected:
    // Reads the raw column by SQL instead of through Customer, so a test sees what is really
    // stored. The column name is joined into the statement because a placeholder binds only
    // values; pass column literals here, while the key is bound.
    kelString stored(const kelString& key, const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM Customer WHERE keluid = ?",
                      {SqlParameter::fromText(key)});
    }
    // The highest NativeID is taken as the newest row, which gives a test the key of a customer
    // that the dialog itself saved.
    kelString lastKey() { return scalar(u"SELECT keluid FROM Customer ORDER BY NativeID DESC LIMIT 1"); }
    // Takes a copy, so the key is read from the record that was saved and the caller's own stays
    // as it was. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    kelString saveCustomer(Customer customer) {
        kelString error;
        EXPECT_EQ(customer.Save(error), 1) << u8(error);
        return customer.keluid;
    }
};

} // namespace

TEST_F(CustomerDialogTest, NamesAreBuiltOrSplitAndARefusedSaveKeepsEveryEntry) {
    CustomerDialog dialog(1, 0, 0);
    step([&] {
        // A single word fills no last name, so the record refuses "Cher" with "Last name is not
        // set"; the e-mail address is there to show that other entries survive the refusal.
        typeInto(dialog.companyNameField, u"Cher");
        typeInto(dialog.emailField, u"cher@example.com");
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog);
        EXPECT_EQ(u8(dialog.emailField.getText()), "cher@example.com");
        // The outer blanks are dropped and the first word is split off: "Mary" becomes FirstName
        // and the rest, "Ann Smith", LastName.
        typeInto(dialog.companyNameField, u"  Mary Ann Smith  ");
        click(dialog.saveButton);
    });
    step([&] {
        // Saved; "Save" keeps the dialog open for the next customer, who is not preset to marketing.
        EXPECT_EQ(u8(dialog.companyNameField.getText()), "");
        EXPECT_EQ(dialog.includeInMarketingBox.isChecked(), 0);
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "Error saving the customer: Last name is not set");
    const kelString key = lastKey();
    EXPECT_EQ(u8(stored(key, u"Name")), "Mary Ann Smith");
    EXPECT_EQ(u8(stored(key, u"FirstName")), "Mary");
    EXPECT_EQ(u8(stored(key, u"LastName")), "Ann Smith");
    EXPECT_EQ(u8(stored(key, u"IncludeInMarketing")), "Y") << "the first new customer is preset to marketing";
    // The dialog was left by Close, so the result is 0 although a customer was saved; the
    // selection is reported separately and still names that customer.
    EXPECT_EQ(dialog.GetResult(), 0);
    kelString selectedKey, name;
    ASSERT_EQ(dialog.GetSelection(selectedKey, name), 1) << "the customer saved last";
    EXPECT_EQ(u8(selectedKey), u8(key));
    EXPECT_EQ(u8(name), "Mary Ann Smith");
}

TEST_F(CustomerDialogTest, ANewCustomerGetsNoDatesUnlessEnteredAndTheNumbersFillEachOther) {
    CustomerDialog dialog(0, 1, 0);
    step([&] {
        EXPECT_EQ(u8(dialog.dateOfBirthField.getDateText()), "");
        // The field shows month/day/year, while the column checked below holds the same day as
        // 20250115.
        EXPECT_EQ(u8(dialog.customerSinceField.getText()), "01/15/2025");
        typeInto(dialog.firstNameField, u"Lou");
        typeInto(dialog.lastNameField, u"Reed");
        // Only the SMS number is typed; MobilePhone must receive the same digits. The record saved
        // further down covers the other direction.
        typeInto(dialog.smsNumberField, u"5551234567");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.GetResult(), 1);
    const kelString key = lastKey();
    EXPECT_EQ(u8(stored(key, u"DateOfBirth")), "");
    EXPECT_EQ(u8(stored(key, u"AnniversaryDate")), "");
    EXPECT_EQ(u8(stored(key, u"EstablishedDate")), "20250115");
    EXPECT_EQ(u8(stored(key, u"SMSNumber")), "5551234567");
    EXPECT_EQ(u8(stored(key, u"MobilePhone")), "5551234567");

    // Each value set here tests one rule of an edit: the mobile number fills the SMS number, the
    // birth date can be cleared, the middle name has no field yet survives, and the old
    // EstablishedDate is not replaced by the new customer's default.
    Customer mobileOnly;
    mobileOnly.FirstName = u"Ida";
    mobileOnly.LastName = u"Moe";
    mobileOnly.MobilePhone = u"5559876543";
    mobileOnly.DateOfBirth = u"19800704";
    mobileOnly.MiddleName = u"Quiet";
    mobileOnly.EstablishedDate = u"20200101";
    const kelString second = saveCustomer(mobileOnly);
    CustomerDialog edit(0, 1, 0);
    step([&] {
        EXPECT_EQ(u8(edit.dateOfBirthField.getDateText()), "19800704");
        EXPECT_EQ(u8(edit.anniversaryField.getDateText()), "");
        // A cleared date stores none; an anniversary started with the arrows is stored.
        click(edit.dateOfBirthField);
        press(VK_DELETE);
        // One press on the year arrow of an empty anniversary must give a full date, 20250115, the
        // same day that a new customer's customer-since field starts with.
        const kelRect up = edit.anniversaryField.getYearUpButton();
        clickAt(up.x + up.width / 2, up.y + up.height / 2);
    });
    step([&] { click(edit.saveButton); });
    EXPECT_EQ(edit.RunForCustomer(frame.get(), second), 1);
    EXPECT_EQ(u8(stored(second, u"DateOfBirth")), "");
    EXPECT_EQ(u8(stored(second, u"AnniversaryDate")), "20250115");
    EXPECT_EQ(u8(stored(second, u"SMSNumber")), "5559876543");
    EXPECT_EQ(u8(stored(second, u"MiddleName")), "Quiet") << "never shown, always kept";
    EXPECT_EQ(u8(stored(second, u"EstablishedDate")), "20200101");
}

TEST_F(CustomerDialogTest, TheCardOnFileShowsItsLastFourDigitsAndIsReplacedOnlyByTyping) {
    Customer holder;
    holder.FirstName = u"Kim";
    holder.LastName = u"Park";
    holder.CreditCardNumber = u"4111111111111111";
    const kelString key = saveCustomer(holder);
    // The raw column must differ from the plain number, while FindByKeluid below returns the plain
    // one: the record converts in both directions.
    EXPECT_NE(u8(stored(key, u"CreditCardNumber")), "4111111111111111") << "stored enciphered";

    CustomerDialog untouched(0, 1, 0);
    step([&] {
        EXPECT_EQ(u8(untouched.cardNumberField.getText()), "************1111");
        // Only the note changes, so the card field still holds its mask when Save is clicked. If
        // the save took that text, the stored number would become "************1111".
        typeInto(untouched.noteField, u"Prefers e-mail");
        click(untouched.saveButton);
    });
    EXPECT_EQ(untouched.RunForCustomer(frame.get(), key), 1);
    Customer reloaded;
    ASSERT_EQ(reloaded.FindByKeluid(key), 1);
    EXPECT_EQ(u8(reloaded.CreditCardNumber), "4111111111111111");
    EXPECT_EQ(u8(reloaded.Note), "Prefers e-mail");

    CustomerDialog retyped(0, 1, 0);
    step([&] {
        typeInto(retyped.cardNumberField, u"5500000000000004");
        click(retyped.saveButton);
    });
    retyped.RunForCustomer(frame.get(), key);
    // The record is loaded again because reloaded still holds the values read before the second
    // dialog saved.
    ASSERT_EQ(reloaded.FindByKeluid(key), 1);
    EXPECT_EQ(u8(reloaded.CreditCardNumber), "5500000000000004");

    // Separators are dropped before masking, so 4111-1111-1111-1111 gives twelve stars and 1111. A
    // number shorter than four digits shows four stars and none of its digits, and an empty one
    // stays empty, so no card does not look like a card.
    struct Case {
        const char16_t* number;
        const char* shown;
    } cases[] = {{u"", ""}, {u"123", "****"}, {u"4111-1111-1111-1111", "************1111"}};
    for (const Case& c : cases)
        EXPECT_EQ(u8(CustomerDialog::MaskedCardNumber(c.number)), c.shown);
}

TEST_F(CustomerDialogTest, FindSelectAndTheButtonRowFollowTheFlags) {
    Customer found;
    // Name differs from first plus last name on purpose: "Jo Bloggs" in a selection then shows
    // that it was built from the fields, "Dr. Jo Bloggs" that it came from the record.
    found.Name = u"Dr. Jo Bloggs";
    found.FirstName = u"Jo";
    found.LastName = u"Bloggs";
    const kelString key = saveCustomer(found);

    // Found, then closed: the selection is the found customer, the result 0.
    CustomerDialog finder(1, 0, 1);
    step([&] { click(finder.findButton); });
    step([&] { clickCell(open<CustomerSearchDialog>()->GetGrid(), 0, 0, 2); });
    step([&] {
        EXPECT_EQ(u8(finder.firstNameField.getText()), "Jo");
        click(finder.closeButton);
    });
    finder.doModal(frame.get());
    kelString selectedKey, name;
    EXPECT_EQ(finder.GetResult(), 0);
    ASSERT_EQ(finder.GetSelection(selectedKey, name), 1);
    EXPECT_EQ(u8(selectedKey), u8(key));
    EXPECT_EQ(u8(name), "Jo Bloggs");

    // Select hands back the customer as loaded, by its Name; without one it warns.
    CustomerDialog selector(1, 0, 1);
    step([&] { click(selector.selectButton); });
    step([&] {
        EXPECT_EQ(openWindow(), &selector);
        // This entry is typed after the warning and then abandoned; the single box expected below
        // also shows that Close asks nothing about it.
        typeInto(selector.firstNameField, u"Edited");
    });
    step([&] { click(selector.closeButton); });
    selector.doModal(frame.get());
    EXPECT_EQ(boxes(), "Nothing selected: No record is currently selected");
    CustomerDialog loaded(1, 0, 1);
    step([&] {
        // The edit must reach neither the selection nor the table, since Select returns the record
        // as it was loaded.
        typeInto(loaded.firstNameField, u"Edited");
        click(loaded.selectButton);
    });
    EXPECT_EQ(loaded.RunForCustomer(frame.get(), key), 1);
    ASSERT_EQ(loaded.GetSelection(selectedKey, name), 1);
    EXPECT_EQ(u8(name), "Dr. Jo Bloggs");
    EXPECT_EQ(u8(stored(key, u"FirstName")), "Jo") << "Select saves nothing";

    // Save closes and no Select: only "Save" and "Close" are placed.
    CustomerDialog plain(0, 1, 0);
    step([&] {
        // A button that the flags leave out still exists as a member, so its missing parent is
        // what shows that it was not placed.
        EXPECT_EQ(plain.saveAndCloseButton.getParent(), nullptr);
        EXPECT_EQ(plain.selectButton.getParent(), nullptr);
        EXPECT_EQ(plain.findButton.getParent(), nullptr);
        EXPECT_NE(plain.saveButton.getParent(), nullptr);
        click(plain.closeButton);
    });
    plain.doModal(frame.get());
}
