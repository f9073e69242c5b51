#include "app/gas_repair/RepairEntryParts.h"

#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "db/ReadOnlyCursor.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelComponent.h"
#include "records/Customer.h"
#include "records/RecordOperations.h"
#include "records/Supplier.h"

void SetUpEntryButtons(kelActionHandler* handler, std::initializer_list<EntryButton> buttons) {
    for (const EntryButton& b : buttons) {
        b.button.setText(b.caption);
        b.button.setActionHandler(handler);
        b.button.setImage(kelStandardDialog::imagePath(b.image), 0);
    }
}

namespace {

int32_t takeChoice(SearchDialog& search, kelComponent* owner, kelString& key, kelTextField& nameField) {
    search.doModal(owner);
    kelString chosen;
    kelString display;
    if (!search.GetSelection(chosen, display)) return 0;
    key = chosen;
    nameField.setText(display);
    return 1;
}

// Whether the shop has an active supplier, which the carrier picker would list.
bool anyCarrier() {
    SqlStatement query(kelString(u"SELECT keluid FROM ") + Supplier::TableName() +
                       u" WHERE UPPER(COALESCE(isActive, '')) <> 'N'");
    ReadOnlyCursor cursor;
    return OpenRecordCursor(cursor, query) && cursor.FetchNext();
}

} // namespace

kelString NoCarrierYetText() {
    return u"No carrier has been set up yet. A carrier is one of the shop's suppliers: an administrator adds it "
           u"under System Administration, \"Suppliers and Carriers\", and it can then be selected here.";
}

kelString CarrierToChooseText() {
    return anyCarrier() ? kelString(u"Please choose the phone's carrier with \"Select Carrier\".")
                        : NoCarrierYetText();
}

int32_t PickCarrier(kelComponent* owner, kelString& carrierId, kelTextField& nameField) {
    if (!anyCarrier()) {
        owner->showInformation(NoCarrierYetText(), u"No Carrier");
        return 0;
    }
    SupplierSearchDialog search(0);
    return takeChoice(search, owner, carrierId, nameField);
}

int32_t PickCustomer(kelComponent* owner, kelString& customerId, kelTextField& nameField) {
    CustomerSearchDialog search(1, 0, 0, 0);
    return takeChoice(search, owner, customerId, nameField);
}

void ShowCarrierName(const kelString& carrierId, kelTextField& nameField) {
    Supplier carrier;
    if (!carrierId.isEmpty() && carrier.FindByKeluid(carrierId)) nameField.setText(carrier.Name);
}

void ShowCustomerName(const kelString& customerId, kelTextField& nameField) {
    Customer customer;
    if (!customerId.isEmpty() && customer.FindByKeluid(customerId)) nameField.setText(customer.Name);
}

int32_t FindEntryByNumber(kelComponent& dialog, const kelString& number, const char16_t* askForNumber,
                          const char16_t* notFoundTitle, const std::function<int32_t(const kelString&)>& load) {
    if (number.isEmpty()) {
        dialog.showError(askForNumber, u"");
        return 0;
    }
    if (!load(number)) {
        dialog.showError(u"Not found!", notFoundTitle);
        return 0;
    }
    return 1;
}

void PrintEntryByNumber(kelComponent& dialog, const kelString& number, void (*print)(const kelString&)) {
    if (number.isEmpty()) {
        dialog.showError(u"No record is currently selected", u"");
        return;
    }
    print(number);
}
