#include "app/sale/payments/App_GiftCertificate.h"

#include <cmath>

#include "app/sale/payments/GiftCertificateBalance.h"
#include "app/shell/CompanyProfile.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"
#include "records/Employee.h"

namespace {

const kelString defaultExpiration(u"12/31/2099");

kelString LogoPath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"images" + getPathSeparator() + u"logoicon.gif";
}

kelString CompanyName() {
    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);
    return CompanyProfileText(profile.companyName);
}

// The employee's first and last name; empty when no employee has the key.
kelString EmployeeName(const kelString& key) {
    Employee employee;
    if (key.isEmpty() || !employee.FindByKeluid(key)) return kelString();
    return employee.FirstName + u" " + employee.LastName;
}

// The typed date without the mask. Read from the shown text: asking the field for its value while the
// clerk types into it would take the mask out of the text under the caret.
kelString TypedDate(const kelMaskedField& field) {
    const kelString shown = field.getShownText();
    kelString digits;
    for (int32_t i = 0; i < shown.length(); ++i)
        if (shown.isDigitAt(i)) digits.append(shown.charAt(i));
    return digits;
}

// YYYYMMDD as the field's month, day and year.
kelString ToFieldDate(const kelString& stored) {
    if (stored.length() != 8) return stored;
    return stored.substring(4, 2) + stored.substring(6, 2) + stored.substring(0, 4);
}

} // namespace

int32_t PrintGiftCertificate(const kelString& certificateNumber) {
    GiftCertificate certificate;
    if (certificateNumber.isEmpty() || !certificate.FindByNativeID(certificateNumber)) return 0;
    Customer customer;
    const kelString purchaser =
        customer.FindByKeluid(certificate.CustomerID) ? customer.Name : certificate.CustomerID;
    kelString issuer = EmployeeName(certificate.IssuedByEmployeeID);
    if (issuer.isEmpty()) issuer = certificate.IssuedByEmployeeID;
    kelGiftCertificate printout;
    printout.setCertificateData(LogoPath(), CompanyName(), certificate.NativeID, certificate.IssuedToName, purchaser,
                                issuer, formatTextDate(certificate.ExpirationDate), certificate.IssuedDate,
                                kelString(certificate.Value, 2));
    return printout.printCertificate();
}

const RecordScreenTable<App_GiftCertificate, GiftCertificate>& App_GiftCertificate::ScreenTable() {
    using D = App_GiftCertificate;
    using G = GiftCertificate;
    static const RecordScreenTable<D, G> table{
        .fields = {{u"Issued To Name:", &D::issuedToField, &G::IssuedToName},
                   {u"Purchase Value:", &D::purchaseValueField, &G::PurchaseValue, FieldKind::Amount},
                   {u"Render Value:", &D::renderValueField, &G::Value, FieldKind::Amount}},
    };
    return table;
}

kelString App_GiftCertificate::ToStoredDate(const kelString& typed) {
    if (typed.length() != 8) return kelString(u"20991231");
    return typed.right(4) + typed.left(2) + typed.substring(2, 2);
}

App_GiftCertificate::App_GiftCertificate(const kelString& certificateNumber, const kelString& customer)
    : numberToLoad(certificateNumber), customerKey(customer) {
    setOkOnEnter(1);
    BuildControls();
}

void App_GiftCertificate::BuildControls() {
    setTitle(u"Gift Certificate Entry");
    setCentered(1);
    struct Button {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {
        {&findButton, u"Find Certificate", u"find.gif"}, {&selectCustomerButton, u"Select Customer", u"select.gif"},
        {&saveButton, u"Save", u"ok.gif"},               {&closeButton, u"Close", u"close.gif"},
        {&printButton, u"Print", u"print.gif"},          {&deleteButton, u"Delete", u"delete.gif"},
    };
    for (const Button& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image));
        b.button->setActionHandler(this);
    }
    purchaseValueField.setDecimalPlaces(2);
    renderValueField.setDecimalPlaces(2);
    expirationField.setMask(u"##/##/####");
    expirationField.setText(defaultExpiration);
    customerField.setEnabled(0);
    balanceField.setEnabled(0);
    printButton.setEnabled(0);
    issueDate = textDateToday();
    issuingEmployee = CurrentEmployeeKey();
    companyName = CompanyName();
}

void App_GiftCertificate::windowOpening(const WindowEvent&) {
    setSize(800, 625);
    numberLabel.setText(u"Gift Certificate No.:");
    customerLabel.setText(u"Customer:");
    CaptionFieldLabels<App_GiftCertificate>({&issuedToLabel, &purchaseValueLabel, &renderValueLabel});
    balanceLabel.setText(u"Current Balance:");
    expirationLabel.setText(u"Expiration Date:");

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 120, kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 30, 30, 30, 30, 30, 30, 10, 30, 30, 250})
        pane->addRow(h, -1);
    pane->add(&numberLabel, 0, 0, 1, 1);
    pane->add(&numberField, 1, 0, 2, 1);
    pane->add(&findButton, 3, 0, 2, 1);
    pane->add(&customerLabel, 0, 1, 1, 1);
    pane->add(&customerField, 1, 1, 2, 1);
    pane->add(&selectCustomerButton, 3, 1, 2, 1);
    pane->add(&issuedToLabel, 0, 2, 1, 1);
    pane->add(&issuedToField, 1, 2, 4, 1);
    pane->add(&purchaseValueLabel, 0, 3, 1, 1);
    pane->add(&purchaseValueField, 1, 3, 1, 1);
    pane->add(&renderValueLabel, 0, 4, 1, 1);
    pane->add(&renderValueField, 1, 4, 1, 1);
    pane->add(&deleteButton, 3, 4, 2, 1);
    pane->add(&balanceLabel, 0, 5, 1, 1);
    pane->add(&balanceField, 1, 5, 1, 1);
    pane->add(&expirationLabel, 0, 6, 1, 1);
    pane->add(&expirationField, 1, 6, 1, 1);
    pane->add(&printButton, 1, 8, 1, 1);
    pane->add(&saveButton, 3, 8, 1, 1);
    pane->add(&closeButton, 4, 8, 1, 1);
    pane->add(&preview, 0, 10, 5, 1);

    result = 0;
    deleteButton.setEnabled(0);
    Customer customer;
    if (!customerKey.isEmpty() && customer.FindByKeluid(customerKey)) customerField.setText(customer.Name);
    shownKeluid = kelString();
    if (!numberToLoad.isEmpty()) LoadCertificate(numberToLoad);
    printButton.setEnabled(shownKeluid.isEmpty() ? 0 : 1);
    for (kelComponent* field : {static_cast<kelComponent*>(&purchaseValueField),
                                static_cast<kelComponent*>(&renderValueField),
                                static_cast<kelComponent*>(&issuedToField), static_cast<kelComponent*>(&expirationField)})
        field->setDataChangeHandler(this);
    UpdatePreview();
}

void App_GiftCertificate::dataChanged(const ChangeEvent& event) {
    const int32_t source = event.getSourceId();
    if (source == purchaseValueField.getId()) renderValueField.setText(purchaseValueField.getText());
    if (source == purchaseValueField.getId() || source == renderValueField.getId() ||
        source == issuedToField.getId() || source == expirationField.getId()) {
        UpdatePreview();
    }
}

void App_GiftCertificate::UpdatePreview() {
    kelString issuer = EmployeeName(CurrentEmployeeKey());
    if (issuer.isEmpty()) issuer = u"Administrator";
    preview.setCertificateData(LogoPath(), companyName, numberField.getText(), issuedToField.getText(),
                               customerField.getText(), issuer, ToStoredDate(TypedDate(expirationField)), issueDate,
                               renderValueField.getText());
}

void App_GiftCertificate::Save() {
    if (!kelNumberEntry::checkFields(*this)) return;
    if (!shownKeluid.isEmpty()) {
        showError(u"You may not update existing gift certificates", kelString());
        return;
    }
    GiftCertificate certificate;
    ReadRecordFields(*this, certificate);
    certificate.CustomerID = customerKey;
    certificate.ExpirationDate = ToStoredDate(TypedDate(expirationField));
    certificate.IssuedDate = issueDate;
    certificate.IssuedByEmployeeID = issuingEmployee;
    kelString error;
    if (!certificate.Save(error)) {
        showError(error, kelString());
        return;
    }
    shownKeluid = certificate.keluid;
    numberField.setText(certificate.NativeID);
    printButton.setEnabled(1);
    repaint();
    if (askQuestion(u"Would you like to print a copy of the certificate?", u"Confirm Printing", askYesNo) ==
        answeredYes) {
        PrintGiftCertificate(certificate.NativeID);
    }
    result = 1;
    close();
}

void App_GiftCertificate::Cancel() {
    result = 0;
    close();
}

int32_t App_GiftCertificate::LoadCertificate(const kelString& certificateNumber) {
    GiftCertificate certificate;
    if (!certificate.FindByNativeID(certificateNumber)) return 0;
    numberField.setText(certificateNumber);
    customerKey = certificate.CustomerID;
    ShowRecordFields(*this, certificate);
    issueDate = certificate.IssuedDate;
    issuingEmployee = certificate.IssuedByEmployeeID;
    expirationField.setText(ToFieldDate(certificate.ExpirationDate));
    shownKeluid = certificate.keluid;
    deleteButton.setEnabled(0);
    balanceField.setText(kelString());
    double balance = 0;
    if (GetGiftCertificateBalance(certificateNumber, balance)) {
        balanceField.setText(kelString(balance, 2));
        // Only a certificate nobody has spent from may go.
        if (std::fabs(balance - certificate.Value) <= 0.01 + 0.000001) deleteButton.setEnabled(1);
    }
    Customer customer;
    customerField.setText(customer.FindByKeluid(certificate.CustomerID) ? customer.Name : kelString());
    repaint();
    return 1;
}

void App_GiftCertificate::FindCertificate() {
    const kelString number = numberField.getText();
    if (number.isEmpty()) {
        showError(u"Please enter the gift certificate number and press Find again", kelString());
        return;
    }
    if (!LoadCertificate(number)) {
        showError(u"Not found!", u"Gift certificate not found");
        return;
    }
    printButton.setEnabled(1);
    UpdatePreview();
}

void App_GiftCertificate::SelectCustomer() {
    CustomerSearchDialog search(1, 0, 0, 0);
    search.doModal(this);
    kelString key, name;
    if (!search.GetSelection(key, name)) return;
    customerKey = key;
    customerField.setText(name);
    UpdatePreview();
}

void App_GiftCertificate::PrintCertificate() {
    if (numberField.getText().isEmpty()) {
        showError(u"No record is currently selected", kelString());
        return;
    }
    PrintGiftCertificate(numberField.getText());
}

void App_GiftCertificate::DeleteCertificate() {
    if (shownKeluid.isEmpty()) return;
    if (askQuestion(u"Are you sure you want to delete this gift certificate from the system?", u"Confirm Deletion",
                    askYesNo) != answeredYes) {
        return;
    }
    kelString error;
    if (!GiftCertificate::RemoveUnspent(shownKeluid, error)) {
        showError(kelString(u"Error deleting this certificate: ") + error, kelString());
        return;
    }
    for (kelTextField* field : {&numberField, &customerField, &issuedToField, &balanceField})
        field->setText(kelString());
    for (kelMaskedField* field : {&purchaseValueField, &renderValueField, &expirationField})
        field->setText(kelString());
    shownKeluid = kelString();
    customerKey = kelString();
    numberToLoad = kelString();
    // The next certificate of this dialog is issued today by whoever is logged in, as in a fresh one.
    issueDate = textDateToday();
    issuingEmployee = CurrentEmployeeKey();
    printButton.setEnabled(0);
    deleteButton.setEnabled(0);
    UpdatePreview();
}

void App_GiftCertificate::actionPerformed(const ActionEvent& event) {
    const int32_t source = event.getSourceId();
    if (source == findButton.getId())
        FindCertificate();
    else if (source == selectCustomerButton.getId())
        SelectCustomer();
    else if (source == printButton.getId())
        PrintCertificate();
    else if (source == deleteButton.getId())
        DeleteCertificate();
    else if (source == saveButton.getId())
        Save();
    else if (source == closeButton.getId())
        Cancel();
}
