/*
 * Shows one customer record in a form and writes it back. The constructor fills captions, lists
 * and limits, windowOpening places the controls and ends with ShowCustomer, which copies the
 * record into the fields; ReadCustomer copies them back just before a save. The record is loaded
 * either by RunForCustomer before the window opens or by FindCustomer while it is open, and
 * otherwise it is a new customer. Openers learn the outcome from result and from GetSelection,
 * which reads the key and name last remembered.
 */
#include "app/shell/setup/CustomerDialog.h"

#include "app/shell/messaging/SmsSending.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"
#include "records/BusinessSettings.h"

namespace {

// The captions, in the order of the labels array; "Middle Name:" is never placed.
const char16_t* const labelTexts[26] = {
    u"First Name: (*)",         u"Last Name: (*)",      u"Company Name:",
    u"Address Line 1:",         u"Address Line 2:",     u"Ship-To Address Line 1:",
    u"Ship-To Address Line 2:", u"Website URL:",        u"Telephone:",
    u"Mobile Phone:",           u"SMS Phone#:",         u"SMS Carrier",
    u"Email Address:",          u"Date of Birth:",      u"Anniversary Date:",
    u"Customer Since:",         u"Last Activity Date:", u"Marketing Method:",
    u"Current Balance:",        u"Credit Limit:",       u"Credit Card Number:",
    u"Credit Card Type:",       u"CC Expiration Date:", u"Credit Card Owner:",
    u"Customer Note:",          u"Middle Name:",
};

} // namespace

CustomerDialog::CustomerDialog(int32_t find, int32_t saveCloses, int32_t select)
    : findFlag(find), saveClosesFlag(saveCloses), selectFlag(select) {
    // Set before the window opens, so ShowCustomer ticks the marketing box for a new customer.
    customer.IncludeInMarketing = true;
    PrepareFields();
}

void CustomerDialog::PrepareFields() {
    // Captions and labels are paired by index, and windowOpening places the labels by the same
    // numbers. A caption inserted in the middle would shift every later one onto the wrong field.
    for (int32_t i = 0; i < 26; ++i)
        labels[i].setText(labelTexts[i]);
    PrepareSetupButtons(this, {{&findButton, u"Find Customer", u"find.gif"},
                               {&saveButton, u"Save", u"ok.gif"},
                               {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                               {&closeButton, u"Close", u"close.gif"},
                               {&selectButton, u"Select", u"select.gif"}});
    picture.setActionHandler(this);
    includeInMarketingBox.setText(u"Include In Marketing");
    chargeWholesaleBox.setText(u"Charge Wholesale Prices");

    firstNameField.setMaxLength(40);
    lastNameField.setMaxLength(40);
    middleNameField.setMaxLength(30);
    for (kelTextField* line : {&addressLine1Field, &addressLine2Field, &shipToLine1Field, &shipToLine2Field})
        line->setMaxLength(70);
    emailField.setMaxLength(60);
    websiteField.setMaxLength(100);
    cardNumberField.setMaxLength(30);
    cardExpiryField.setMaxLength(10);
    cardOwnerField.setMaxLength(40);
    noteField.setMaxLength(255);

    for (const char16_t* type : {u"", u"AMEX", u"DICOVER", u"MASTER", u"OTHER", u"VISA"})
        cardTypeList.addItem(type, type, 1);
    // Each method's text is both the value and the display, since ShowCustomer selects by the
    // stored value. The empty first entry stands for a customer with no method.
    for (const char16_t* method : {u"", u"EMAIL", u"MAIL", u"OTHER", u"TELEPHONE"})
        marketingMethodList.addItem(method, method, 1);

    // The three phone fields share the telephone mask of the active business settings, which must
    // be loaded before it is read.
    BusinessSettings settings;
    settings.LoadActive();
    for (kelMaskedField* phone : {&telephoneField, &mobilePhoneField, &smsNumberField})
        phone->setMask(settings.TelephoneMask);
    // These three fields are for display. ReadCustomer takes neither the balance nor the
    // customer-since date from the screen, so the record keeps its own exact values.
    customerSinceField.setEnabled(0);
    lastActivityField.setEnabled(0);
    balanceField.setEnabled(0);
    balanceField.setDecimalPlaces(2);
    creditLimitField.setDecimalPlaces(2);
    // The birth and anniversary dates may be left blank.
    dateOfBirthField.setEmptyAllowed(1);
    anniversaryField.setEmptyAllowed(1);
    FillSmsCarrierList(smsCarrierList);
}

void CustomerDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Customer Setup");
    setCentered(1);
    setSize(700, 700);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 150, kelTablePanel::stretch, 120, 150})
        pane->addColumn(w, -1);
    int32_t row = 0;
    // The find button and the gap below it take pane rows 0 and 1, which moves all the data rows
    // down by two. Data row 9 is then pane row 10, and without the button it is pane row 8.
    if (findFlag) {
        pane->addRow(30, -1);
        pane->addRow(10, -1);
        pane->add(&findButton, 1, 0, 1, 1);
        row = 2;
    }
    for (int32_t i = 0; i < 20; ++i)
        pane->addRow(25, -1);
    // Data row r (counted from 1) is pane row first + r - 1.
    const int32_t first = row;
    auto at = [&](int32_t dataRow) { return first + dataRow - 1; };
    auto caption = [&](int32_t label, int32_t column, int32_t dataRow) {
        pane->add(&labels[label], column, at(dataRow), 1, 1);
    };
    // The position in this array decides the data row: the telephone is the ninth entry and lands
    // in data row 9. The controls placed by hand further down use these row numbers to sit beside
    // their partners, so a line added here means renumbering them and both loops that count to 20.
    struct Line {
        int32_t label;
        kelComponent* field;
        int32_t span;
    } lines[] = {
        {0, &firstNameField, 3},      {1, &lastNameField, 3},      {2, &companyNameField, 3},
        {3, &addressLine1Field, 3},   {4, &addressLine2Field, 3},  {5, &shipToLine1Field, 3},
        {6, &shipToLine2Field, 3},    {7, &websiteField, 4},       {8, &telephoneField, 1},
        {10, &smsNumberField, 1},     {12, &emailField, 3},        {13, &dateOfBirthField, 1},
        {15, &customerSinceField, 1}, {16, &lastActivityField, 1}, {18, &balanceField, 1},
        {19, &creditLimitField, 1},   {20, &cardNumberField, 1},   {21, &cardTypeList, 1},
        {23, &cardOwnerField, 2},     {24, &noteField, 4},
    };
    for (int32_t i = 0; i < 20; ++i) {
        caption(lines[i].label, 0, i + 1);
        pane->add(lines[i].field, 1, at(i + 1), lines[i].span, 1);
    }
    // The picture fills the last column for seven rows. The first seven lines span only columns 1
    // to 3 to leave it free, and the website in row 8 is the first to reach column 4.
    pane->add(&picture, 4, at(1), 1, 7);
    caption(9, 3, 9);
    pane->add(&mobilePhoneField, 4, at(9), 1, 1);
    caption(11, 3, 10);
    pane->add(&smsCarrierList, 4, at(10), 1, 1);
    caption(14, 3, 12);
    pane->add(&anniversaryField, 4, at(12), 1, 1);
    pane->add(&includeInMarketingBox, 4, at(13), 1, 1);
    caption(17, 3, 14);
    pane->add(&marketingMethodList, 4, at(14), 1, 1);
    pane->add(&chargeWholesaleBox, 3, at(16), 2, 1);
    caption(22, 3, 18);
    pane->add(&cardExpiryField, 4, at(18), 1, 1);

    // One row is skipped for the gap, so the buttons are in pane row 21, or 23 with the find
    // button.
    const int32_t buttonRow = at(20) + 2;
    pane->addRow(10, -1);
    pane->addRow(30, -1);
    if (selectFlag) pane->add(&selectButton, 0, buttonRow, 1, 1);
    // When Save itself closes the window, a second closing button would do the same and is left
    // out.
    if (!saveClosesFlag) pane->add(&saveAndCloseButton, 1, buttonRow, 2, 1);
    pane->add(&saveButton, 3, buttonRow, 1, 1);
    pane->add(&closeButton, 4, buttonRow, 1, 1);
    setSize(700, findFlag ? 700 : 650);
    // Comes last, so a record loaded by RunForCustomer before the window opened appears in the
    // fields.
    ShowCustomer();
}

// Keeps the last four digits and turns the others into stars, dropping spaces and dashes:
// "1234-5678-9012" has twelve digits and gives eight stars and 9012.
kelString CustomerDialog::MaskedCardNumber(const kelString& number) {
    kelString digits;
    for (int32_t i = 0; i < number.length(); ++i) {
        if (number.isDigitAt(i)) digits.append(number.charAt(i));
    }
    if (number.isEmpty()) return kelString();
    // With four digits or fewer the last four would be the whole number, so only stars are shown.
    // Text without digits ends here too.
    if (digits.length() <= 4) return kelString(u"****");
    kelString masked;
    masked.fill(u'*', digits.length() - 4);
    return masked + digits.right(4);
}

void CustomerDialog::ShowCustomer() {
    // A record without a key leaves the remembered selection alone, so after a save that keeps the
    // window open GetSelection still gives the customer just saved.
    if (!customer.keluid.isEmpty()) {
        selectedKey = customer.keluid;
        selectedName = customer.FirstName + u" " + customer.LastName;
        // The picture file is named after NativeID, so 42 gives customer_42.gif in the images
        // folder.
        picture.setImage(getApplication().getImagesFolder() + getPathSeparator() + u"customer_" +
                             customer.NativeID + u".gif",
                         0);
    }
    companyNameField.setText(customer.Name);
    firstNameField.setText(customer.FirstName);
    lastNameField.setText(customer.LastName);
    middleNameField.setText(customer.MiddleName);
    addressLine1Field.setText(customer.AddressLine1);
    addressLine2Field.setText(customer.AddressLine2);
    shipToLine1Field.setText(customer.ShipToAddressLine1);
    shipToLine2Field.setText(customer.ShipToAddressLine2);
    emailField.setText(customer.Email);
    websiteField.setText(customer.Website);
    // The masked text is remembered exactly as shown, because ReadCustomer compares the field with
    // it to tell whether a number was typed. The two must be set together.
    shownCardNumber = MaskedCardNumber(customer.CreditCardNumber);
    cardNumberField.setText(shownCardNumber);
    cardExpiryField.setText(customer.CreditCardExpiration);
    cardOwnerField.setText(customer.CreditCardOwnerName);
    noteField.setText(customer.Note);
    telephoneField.setText(customer.Telephone);
    mobilePhoneField.setText(customer.MobilePhone);
    smsNumberField.setText(customer.SMSNumber);
    dateOfBirthField.setDate(customer.DateOfBirth);
    anniversaryField.setDate(customer.AnniversaryDate);
    smsCarrierList.selectValue(customer.SMSCarrierID);
    marketingMethodList.selectValue(customer.MarketingMethod);
    cardTypeList.selectValue(customer.CreditCardType);
    balanceField.setText(kelString(customer.Balance, 2));
    creditLimitField.setText(kelString(customer.CreditLimit, 2));
    customerSinceField.setText(formatTextDate(customer.EstablishedDate));
    lastActivityField.setText(customer.LastActivityDate);
    includeInMarketingBox.setChecked(customer.IncludeInMarketing ? 1 : 0);
    chargeWholesaleBox.setChecked(customer.ChargeWholesalePrices ? 1 : 0);
}

// Overwrites the record with the fields; what has no field here, such as the key, stays as loaded,
// which ties the save to the same customer.
void CustomerDialog::ReadCustomer() {
    customer.Name = companyNameField.getText();
    customer.FirstName = firstNameField.getText();
    customer.LastName = lastNameField.getText();
    customer.MiddleName = middleNameField.getText();
    customer.AddressLine1 = addressLine1Field.getText();
    customer.AddressLine2 = addressLine2Field.getText();
    customer.ShipToAddressLine1 = shipToLine1Field.getText();
    customer.ShipToAddressLine2 = shipToLine2Field.getText();
    customer.Email = emailField.getText();
    customer.Website = websiteField.getText();
    // A field still showing the masked number keeps the card on file.
    if (cardNumberField.getText().compareTo(shownCardNumber) != 0) {
        // An emptied field differs from the mask too, so clearing it removes the number on file.
        // With no card on file the mask is empty and a blank field changes nothing.
        kelString typed = cardNumberField.getText();
        customer.CreditCardNumber = typed.trim();
    }
    customer.CreditCardExpiration = cardExpiryField.getText();
    customer.CreditCardOwnerName = cardOwnerField.getText();
    customer.Note = noteField.getText();
    customer.Telephone = telephoneField.getText();
    customer.MobilePhone = mobilePhoneField.getText();
    customer.SMSNumber = smsNumberField.getText();
    customer.DateOfBirth = dateOfBirthField.getDateText();
    customer.AnniversaryDate = anniversaryField.getDateText();
    customer.SMSCarrierID = smsCarrierList.getSelectedValue();
    customer.MarketingMethod = marketingMethodList.getSelectedValue();
    customer.CreditCardType = cardTypeList.getSelectedValue();
    customer.CreditLimit = creditLimitField.getText().toDouble();
    customer.LastActivityDate = lastActivityField.getText();
    customer.IncludeInMarketing = includeInMarketingBox.isChecked() != 0;
    customer.ChargeWholesalePrices = chargeWholesaleBox.isChecked() != 0;
    // Trimmed in a copy to leave the record's own text as it is. Eight characters count as a date
    // and are kept; anything else, an empty text included, makes today the start.
    kelString established = customer.EstablishedDate;
    if (established.trim().length() != 8) customer.EstablishedDate = textDateToday();
    // A single number serves for both uses: whichever of the two is filled is copied to the empty
    // one. Two different numbers are both kept, and two empty ones stay empty.
    if (customer.MobilePhone.isEmpty()) customer.MobilePhone = customer.SMSNumber;
    if (customer.SMSNumber.isEmpty()) customer.SMSNumber = customer.MobilePhone;
}

void CustomerDialog::SaveCustomer(int32_t closing) {
    // Checked before ReadCustomer, so a field that fails leaves the record untouched and the
    // window open.
    if (!kelNumberEntry::checkFields(*this)) return;
    ReadCustomer();
    kelString error;
    if (!customer.Save(error)) {
        showError(error, u"Error saving the customer");
        return;
    }
    // Remembered before the Reset below empties the record.
    selectedKey = customer.keluid;
    selectedName = customer.FirstName + u" " + customer.LastName;
    if (closing) {
        result = 1;
        close();
        return;
    }
    // Starts a new record for the next customer; without it the next save would overwrite the one
    // just saved. ShowCustomer then clears the fields and renews the remembered card mask.
    customer.Reset();
    ShowCustomer();
    kelComponent::setFocus(&firstNameField);
}

void CustomerDialog::Cancel() {
    result = 0;
    close();
}

int32_t CustomerDialog::RunForCustomer(kelComponent* parent, const kelString& customerKey) {
    // Must happen before doModal, since the opening window shows whatever the record holds. An
    // empty key opens the form for a new customer.
    if (!customerKey.isEmpty()) customer.FindByKeluid(customerKey);
    doModal(parent);
    return result;
}

// A key is remembered as soon as a stored customer is shown, and Cancel doesn't clear it. An
// opener that needs to know whether the user saved or selected must look at result as well. With
// no key the arguments are left unchanged.
int32_t CustomerDialog::GetSelection(kelString& key, kelString& name) const {
    if (selectedKey.isEmpty()) return 0;
    key = selectedKey;
    name = selectedName;
    return 1;
}

void CustomerDialog::FindCustomer() {
    CustomerSearchDialog picker(0, 0, 0, 0);
    // When no customer is loaded from the picker the form stays as it is. A loaded one replaces
    // the record, and whatever was typed but not saved is lost.
    if (!LoadPickedRecord(picker, this, customer)) return;
    ShowCustomer();
}

void CustomerDialog::SelectLoaded() {
    // Only a stored customer has a key to hand back. The fields aren't read here, so edits not yet
    // saved don't reach the record.
    if (customer.keluid.isEmpty()) {
        showWarning(u"No record is currently selected", u"Nothing selected");
        return;
    }
    selectedKey = customer.keluid;
    selectedName = customer.Name;
    result = 1;
    close();
}

void CustomerDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId()) {
        // The flag given to the constructor decides whether Save ends the dialog with result 1 or
        // clears the form for another customer; Save and Close passes 1 regardless.
        SaveCustomer(saveClosesFlag);
    } else if (source == saveAndCloseButton.getId()) {
        SaveCustomer(1);
    } else if (source == closeButton.getId()) {
        Cancel();
    } else if (source == findButton.getId()) {
        FindCustomer();
    } else if (source == selectButton.getId()) {
        SelectLoaded();
    } else if (source == picture.getId()) {
        picture.repaint();
    }
}
