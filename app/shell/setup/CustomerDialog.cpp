#include "app/shell/setup/CustomerDialog.h"

#include "app/shell/messaging/SmsSending.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"
#include "records/BusinessSettings.h"

CustomerDialog::CustomerDialog(int32_t find, int32_t saveCloses, int32_t select)
    : findFlag(find), saveClosesFlag(saveCloses), selectFlag(select) {
    customer.IncludeInMarketing = true;
    PrepareFields();
}

const RecordScreenTable<CustomerDialog, Customer>& CustomerDialog::ScreenTable() {
    using D = CustomerDialog;
    using C = Customer;
    using enum FieldKind;
    // The fields in the order of the captions (labels); "Middle Name:" is never placed, and the card
    // number, never shown in full, is shown and read by the screen's own steps.
    static const RecordScreenTable<D, C> table{
        .fields = {{u"First Name: (*)", &D::firstNameField, &C::FirstName},
                   {u"Last Name: (*)", &D::lastNameField, &C::LastName},
                   {u"Company Name:", &D::companyNameField, &C::Name},
                   {u"Address Line 1:", &D::addressLine1Field, &C::AddressLine1},
                   {u"Address Line 2:", &D::addressLine2Field, &C::AddressLine2},
                   {u"Ship-To Address Line 1:", &D::shipToLine1Field, &C::ShipToAddressLine1},
                   {u"Ship-To Address Line 2:", &D::shipToLine2Field, &C::ShipToAddressLine2},
                   {u"Website URL:", &D::websiteField, &C::Website},
                   {u"Telephone:", &D::telephoneField, &C::Telephone},
                   {u"Mobile Phone:", &D::mobilePhoneField, &C::MobilePhone},
                   {u"SMS Phone#:", &D::smsNumberField, &C::SMSNumber},
                   {u"SMS Carrier", &D::smsCarrierList, &C::SMSCarrierID},
                   {u"Email Address:", &D::emailField, &C::Email},
                   {u"Date of Birth:", &D::dateOfBirthField, &C::DateOfBirth},
                   {u"Anniversary Date:", &D::anniversaryField, &C::AnniversaryDate},
                   {u"Customer Since:", {}, &C::EstablishedDate},
                   {u"Last Activity Date:", &D::lastActivityField, &C::LastActivityDate, Text, false,
                    FieldAccess::ReadOnly},
                   {u"Marketing Method:", &D::marketingMethodList, &C::MarketingMethod},
                   {u"Current Balance:", &D::balanceField, &C::Balance, Amount, false,
                    FieldAccess::ShownOnly},
                   {u"Credit Limit:", &D::creditLimitField, &C::CreditLimit, Amount},
                   {u"Credit Card Number:", {}, &C::CreditCardNumber},
                   {u"Credit Card Type:", &D::cardTypeList, &C::CreditCardType},
                   {u"CC Expiration Date:", &D::cardExpiryField, &C::CreditCardExpiration},
                   {u"Credit Card Owner:", &D::cardOwnerField, &C::CreditCardOwnerName},
                   {u"Customer Note:", &D::noteField, &C::Note},
                   {u"Middle Name:", &D::middleNameField, &C::MiddleName},
                   {u"Include In Marketing", &D::includeInMarketingBox, &C::IncludeInMarketing, Flag},
                   {u"Charge Wholesale Prices", &D::chargeWholesaleBox, &C::ChargeWholesalePrices, Flag}},
        .record = &D::customer,
        // "Save" closes or not by the screen's flag.
        .saveButton = nullptr,
        .editButton = &D::findButton,
        .saveErrorTitle = u"Error saving the customer",
        .recordSaved = &D::TakeSelection,
        .newRecordShown = &D::ShowCustomer,
        .pickRecord = &D::FindCustomer,
        .recordShown = &D::ShowCustomer,
        .saveRecord = &D::StoreCustomer,
    };
    return table;
}

void CustomerDialog::PrepareFields() {
    CaptionFieldLabels<CustomerDialog>({&labels[0],  &labels[1],  &labels[2],  &labels[3],  &labels[4],
                                        &labels[5],  &labels[6],  &labels[7],  &labels[8],  &labels[9],
                                        &labels[10], &labels[11], &labels[12], &labels[13], &labels[14],
                                        &labels[15], &labels[16], &labels[17], &labels[18], &labels[19],
                                        &labels[20], &labels[21], &labels[22], &labels[23], &labels[24],
                                        &labels[25]});
    PrepareSetupButtons(this, {{&findButton, u"Find Customer", u"find.gif"},
                               {&saveButton, u"Save", u"ok.gif"},
                               {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                               {&closeButton, u"Close", u"close.gif"},
                               {&selectButton, u"Select", u"select.gif"}});
    picture.setActionHandler(this);
    const auto& fields = ScreenTable().fields;
    includeInMarketingBox.setText(fields[26].caption);
    chargeWholesaleBox.setText(fields[27].caption);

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
    for (const char16_t* method : {u"", u"EMAIL", u"MAIL", u"OTHER", u"TELEPHONE"})
        marketingMethodList.addItem(method, method, 1);

    BusinessSettings settings;
    settings.LoadActive();
    for (kelMaskedField* phone : {&telephoneField, &mobilePhoneField, &smsNumberField})
        phone->setMask(settings.TelephoneMask);
    customerSinceField.setEnabled(0);
    lastActivityField.setEnabled(0);
    balanceField.setEnabled(0);
    balanceField.setDecimalPlaces(2);
    creditLimitField.setDecimalPlaces(2);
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

    const int32_t buttonRow = at(20) + 2;
    pane->addRow(10, -1);
    pane->addRow(30, -1);
    if (selectFlag) pane->add(&selectButton, 0, buttonRow, 1, 1);
    if (!saveClosesFlag) pane->add(&saveAndCloseButton, 1, buttonRow, 2, 1);
    pane->add(&saveButton, 3, buttonRow, 1, 1);
    pane->add(&closeButton, 4, buttonRow, 1, 1);
    setSize(700, findFlag ? 700 : 650);
    ShowCustomer();
}

kelString CustomerDialog::MaskedCardNumber(const kelString& number) {
    kelString digits;
    for (int32_t i = 0; i < number.length(); ++i) {
        if (number.isDigitAt(i)) digits.append(number.charAt(i));
    }
    if (number.isEmpty()) return kelString();
    if (digits.length() <= 4) return kelString(u"****");
    kelString masked;
    masked.fill(u'*', digits.length() - 4);
    return masked + digits.right(4);
}

void CustomerDialog::ShowCustomer() {
    if (!customer.keluid.isEmpty()) {
        TakeSelection(0);
        picture.setImage(getApplication().getImagesFolder() + getPathSeparator() + u"customer_" +
                             customer.NativeID + u".gif",
                         0);
    }
    ShowRecordFields(*this, customer);
    shownCardNumber = MaskedCardNumber(customer.CreditCardNumber);
    cardNumberField.setText(shownCardNumber);
    customerSinceField.setText(formatTextDate(customer.EstablishedDate));
}

int32_t CustomerDialog::StoreCustomer(Customer& entered, kelString& error) {
    // A field still showing the masked number keeps the card on file.
    if (cardNumberField.getText().compareTo(shownCardNumber) != 0) {
        kelString typed = cardNumberField.getText();
        entered.CreditCardNumber = typed.trim();
    }
    kelString established = entered.EstablishedDate;
    if (established.trim().length() != 8) entered.EstablishedDate = textDateToday();
    if (entered.MobilePhone.isEmpty()) entered.MobilePhone = entered.SMSNumber;
    if (entered.SMSNumber.isEmpty()) entered.SMSNumber = entered.MobilePhone;
    return entered.Save(error);
}

void CustomerDialog::SaveCustomer(int32_t closing) {
    SaveOnScreen(*this, closing);
}

void CustomerDialog::TakeSelection(int32_t) {
    selectedKey = customer.keluid;
    selectedName = customer.FirstName + u" " + customer.LastName;
}

void CustomerDialog::Cancel() {
    CloseScreen(*this);
}

int32_t CustomerDialog::RunForCustomer(kelComponent* parent, const kelString& customerKey) {
    if (!customerKey.isEmpty()) customer.FindByKeluid(customerKey);
    doModal(parent);
    return result;
}

int32_t CustomerDialog::GetSelection(kelString& key, kelString& name) const {
    if (selectedKey.isEmpty()) return 0;
    key = selectedKey;
    name = selectedName;
    return 1;
}

int32_t CustomerDialog::FindCustomer(Customer& found) {
    CustomerSearchDialog picker(0, 0, 0, 0);
    return LoadPickedRecord(picker, this, found);
}

void CustomerDialog::SelectLoaded() {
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
    if (RecordScreenAction(*this, event)) return;
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId()) {
        SaveCustomer(saveClosesFlag);
    } else if (source == selectButton.getId()) {
        SelectLoaded();
    } else if (source == picture.getId()) {
        picture.repaint();
    }
}
