#include "app/shell/setup/SupplierDialog.h"

#include "app/shell/search/SupplierSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/App_Software.h"
#include "gui/controls/kelTablePanel.h"
#include "records/BusinessSettings.h"

SupplierDialog::SupplierDialog(int32_t select) : selectFlag(select) {
    PrepareFields();
}

const RecordScreenTable<SupplierDialog, Supplier>& SupplierDialog::ScreenTable() {
    using D = SupplierDialog;
    using S = Supplier;
    static const RecordScreenTable<D, S> table{
        .fields = {{u"Name:", &D::nameField, &S::Name},
                   {u"Contact Telephone:", &D::contactTelephoneField, &S::ContactTelephone},
                   {u"Contact Name:", &D::contactNameField, &S::ContactName},
                   {u"Address Line 1:", &D::addressLine1Field, &S::AddressLine1},
                   {u"Address Line 2:", &D::addressLine2Field, &S::AddressLine2},
                   {u"Website:", &D::websiteField, &S::Website},
                   {u"Contact Email:", &D::contactEmailField, &S::ContactEmail},
                   {u"Payment Term:", &D::paymentTermList, &S::PaymentTerm},
                   {u"Account Number:", &D::accountNumberField, &S::AccountNumber}},
        .record = &D::supplier,
        .result = &D::result,
        .editButton = &D::findButton,
        .saveErrorTitle = u"Error saving the supplier",
        .recordSaved = &D::TakeSavedSupplier,
        .pickRecord = &D::FindSupplier,
        .recordShown = &D::TakeSelection,
    };
    return table;
}

void SupplierDialog::PrepareFields() {
    CaptionFieldLabels<SupplierDialog>({&labels[0], &labels[1], &labels[2], &labels[3], &labels[4],
                                        &labels[5], &labels[6], &labels[7], &labels[8]});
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
    const auto& fields = ScreenTable().fields;
    const int32_t spans[9] = {3, 1, 3, 4, 4, 4, 3, 1, 3};
    for (int32_t i = 0; i < 9; ++i) {
        pane->add(&labels[i], 0, 2 + i, 1, 1);
        pane->add(FieldControl(*this, fields[static_cast<size_t>(i)]), 1, 2 + i, spans[i], 1);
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
    TakeSelection();
    ShowRecordFields(*this, supplier);
}

void SupplierDialog::ReadSupplier() {
    ReadRecordFields(*this, supplier);
}

void SupplierDialog::SaveSupplier(int32_t closing) {
    SaveOnScreen(*this, closing);
}

void SupplierDialog::Cancel() {
    CloseScreen(*this);
}

void SupplierDialog::TakeSelection() {
    if (supplier.keluid.isEmpty()) return;
    selectedKey = supplier.keluid;
    selectedName = supplier.Name;
}

int32_t SupplierDialog::GetSelection(kelString& key, kelString& name) const {
    if (selectedKey.isEmpty()) return 0;
    key = selectedKey;
    name = selectedName;
    return 1;
}

int32_t SupplierDialog::FindSupplier(Supplier& found) {
    SupplierSearchDialog picker(0);
    return LoadPickedRecord(picker, this, found);
}

void SupplierDialog::SelectLoaded() {
    if (supplier.keluid.isEmpty()) {
        showWarning(u"No record is currently selected", u"Nothing selected");
        return;
    }
    TakeSelection();
    result = 1;
    close();
}

void SupplierDialog::actionPerformed(const ActionEvent& event) {
    if (RecordScreenAction(*this, event)) return;
    if (event.getSourceId() == selectButton.getId()) SelectLoaded();
}
