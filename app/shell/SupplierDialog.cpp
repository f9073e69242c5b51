#include "app/shell/SupplierDialog.h"

#include "app/shell/SetupDialogParts.h"
#include "app/shell/SupplierSearchDialog.h"
#include "core/App_Software.h"
#include "gui/controls/kelTablePanel.h"
#include "records/BusinessSettings.h"

namespace {

enum Caption {
    NameCaption,
    ContactNameCaption,
    TelephoneCaption,
    EmailCaption,
    Address1Caption,
    Address2Caption,
    WebsiteCaption,
    AccountCaption,
    TermCaption
};
const char16_t* const captions[9] = {u"Name:",          u"Contact Name:",   u"Contact Telephone:",
                                     u"Contact Email:", u"Address Line 1:", u"Address Line 2:",
                                     u"Website:",       u"Account Number:", u"Payment Term:"};

} // namespace

SupplierDialog::SupplierDialog(int32_t select) : selectFlag(select) {
    PrepareFields();
}

void SupplierDialog::PrepareFields() {
    for (int32_t i = 0; i < 9; ++i)
        labels[i].setText(captions[i]);
    const kelString findText = GetSoftware()->IsCellular() ? u"Find Supplier/Carrier" : u"Find Supplier";
    PrepareSetupButtons(this, {{&findButton, findText, u"find.gif"},
                               {&saveButton, u"Save", u"ok.gif"},
                               {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                               {&closeButton, u"Close", u"close.gif"},
                               {&selectButton, u"Select", u"select.gif"}});
    BusinessSettings settings;
    settings.LoadActive();
    contactTelephoneField.setMask(settings.TelephoneMask);
}

void SupplierDialog::windowOpening(const WindowEvent&) {
    setTitle(GetSoftware()->IsCellular() ? u"Supplier and Carriers Setup" : u"Supplier Setup");
    setSize(600, 450);
    setCentered(1);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 150, kelTablePanel::stretch, 120, 120})
        pane->addColumn(w, -1);
    pane->addRow(30, -1);
    pane->addRow(10, -1);
    for (int32_t i = 0; i < 9; ++i)
        pane->addRow(25, -1);
    pane->add(&findButton, 1, 0, 3, 1);
    struct Line {
        int32_t caption;
        kelComponent* field;
        int32_t span;
    } lines[] = {
        {NameCaption, &nameField, 3},
        {TelephoneCaption, &contactTelephoneField, 1},
        {ContactNameCaption, &contactNameField, 3},
        {Address1Caption, &addressLine1Field, 4},
        {Address2Caption, &addressLine2Field, 4},
        {WebsiteCaption, &websiteField, 4},
        {EmailCaption, &contactEmailField, 3},
        {TermCaption, &paymentTermList, 1},
        {AccountCaption, &accountNumberField, 3},
    };
    for (int32_t i = 0; i < 9; ++i) {
        pane->add(&labels[lines[i].caption], 0, 2 + i, 1, 1);
        pane->add(lines[i].field, 1, 2 + i, lines[i].span, 1);
    }
    pane->addRow(10, -1);
    pane->addRow(30, -1);
    if (selectFlag) pane->add(&selectButton, 0, 12, 1, 1);
    pane->add(&saveAndCloseButton, 1, 12, 2, 1);
    pane->add(&saveButton, 3, 12, 1, 1);
    pane->add(&closeButton, 4, 12, 1, 1);
    setSize(600, 425);

    paymentTermList.removeAllItems();
    for (const char16_t* term : {u"NET-15", u"NET-30", u"NET-45", u"NET-60", u"NET-75", u"NET-90", u"NONE"})
        paymentTermList.addItem(term, term, 1);
    nameField.setMaxLength(40);
    contactNameField.setMaxLength(40);
    contactEmailField.setMaxLength(60);
    addressLine1Field.setMaxLength(70);
    addressLine2Field.setMaxLength(70);
    websiteField.setMaxLength(100);
    accountNumberField.setMaxLength(40);
    ShowSupplier();
}

void SupplierDialog::ShowSupplier() {
    if (!supplier.keluid.isEmpty()) {
        selectedKey = supplier.keluid;
        selectedName = supplier.Name;
    }
    nameField.setText(supplier.Name);
    contactNameField.setText(supplier.ContactName);
    contactTelephoneField.setText(supplier.ContactTelephone);
    contactEmailField.setText(supplier.ContactEmail);
    addressLine1Field.setText(supplier.AddressLine1);
    addressLine2Field.setText(supplier.AddressLine2);
    websiteField.setText(supplier.Website);
    accountNumberField.setText(supplier.AccountNumber);
    paymentTermList.selectValue(supplier.PaymentTerm);
}

void SupplierDialog::ReadSupplier() {
    supplier.Name = nameField.getText();
    supplier.ContactName = contactNameField.getText();
    supplier.ContactTelephone = contactTelephoneField.getText();
    supplier.ContactEmail = contactEmailField.getText();
    supplier.AddressLine1 = addressLine1Field.getText();
    supplier.AddressLine2 = addressLine2Field.getText();
    supplier.Website = websiteField.getText();
    supplier.AccountNumber = accountNumberField.getText();
    supplier.PaymentTerm = paymentTermList.getSelectedValue();
}

void SupplierDialog::SaveSupplier(int32_t closing) {
    ReadSupplier();
    kelString error;
    if (!supplier.Save(error)) {
        showError(error, u"Error saving the supplier");
        return;
    }
    selectedKey = supplier.keluid;
    selectedName = supplier.Name;
    if (closing) {
        result = 1;
        close();
        return;
    }
    supplier.Reset();
    ShowSupplier();
    kelComponent::setFocus(&nameField);
}

void SupplierDialog::Cancel() {
    result = 0;
    close();
}

int32_t SupplierDialog::GetSelection(kelString& key, kelString& name) const {
    if (selectedKey.isEmpty()) return 0;
    key = selectedKey;
    name = selectedName;
    return 1;
}

void SupplierDialog::FindSupplier() {
    SupplierSearchDialog picker(0);
    if (!LoadPickedRecord(picker, this, supplier)) return;
    ShowSupplier();
}

void SupplierDialog::SelectLoaded() {
    if (supplier.keluid.isEmpty()) {
        showWarning(u"No record is currently selected", u"Nothing selected");
        return;
    }
    selectedKey = supplier.keluid;
    selectedName = supplier.Name;
    result = 1;
    close();
}

void SupplierDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId()) {
        SaveSupplier(0);
    } else if (source == saveAndCloseButton.getId()) {
        SaveSupplier(1);
    } else if (source == closeButton.getId()) {
        Cancel();
    } else if (source == findButton.getId()) {
        FindSupplier();
    } else if (source == selectButton.getId()) {
        SelectLoaded();
    }
}
