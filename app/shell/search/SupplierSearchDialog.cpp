/*
 * Sets up the inherited search for the supplier table, with its result columns, filters and
 * optional extra button, all in the constructor. CustomButtonClicked can end the search early by
 * handing back a supplier just entered as if it had been picked from the list.
 */
#include "app/shell/search/SupplierSearchDialog.h"

#include "app/shell/setup/SupplierDialog.h"
#include "core/App_Software.h"

SupplierSearchDialog::SupplierSearchDialog(int32_t newSupplier) : newSupplierFlag(newSupplier) {
    const bool cellular = GetSoftware()->IsCellular();
    setTitle(cellular ? u"Supplier/Carrier Selection" : u"Supplier Selection");
    SetSearchTable(u"supplier", u"Name", 1);
    SetResultFields(u"keluid", u"name");
    AddSearchColumn(u"name", cellular ? u"Supplier/Carrier<br>Name" : u"Supplier<br>Name", 200, 1);
    AddSearchColumn(u"addressline1", u"Address", 300, 1);
    AddFilterField(u"name", u"Supplier Name");
    AddFilterField(u"addressline1", u"Address");
    AddFilterField(u"contacttelephone", u"Telephone");
    SetDefaultFilterField(u"name");
    if (newSupplierFlag) AddCustomButton(u"New Supplier", u"NewSupplier");
    SetCustomButtonListener(this);
}

void SupplierSearchDialog::CustomButtonClicked(const kelString& key) {
    if (!key.equalsIgnoreCase(u"NewSupplier")) return;
    SupplierDialog dialog(1);
    dialog.doModal(this);
    kelString supplierKey, name;
    // A supplier dialog that was cancelled, or has no selection to give, leaves this search open.
    if (dialog.GetResult() != 1 || !dialog.GetSelection(supplierKey, name)) return;
    CloseWithSelection(1, supplierKey, name);
}
