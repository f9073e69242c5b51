/*
 * Runs the life of a vendor invoice in one window: it lists the invoices of the working date,
 * shows an empty or a stored one in the grid, and writes the grid back. BuildInvoiceContents
 * prepares the controls once and ends in new mode; LoadInvoice passes through NewInvoice as well,
 * so both modes start from the same cleared state. The mode, the loaded vendor and number and the
 * loaded version belong together, and SaveInvoice uses them to tell a new invoice from a changed
 * or moved one. Derived classes supply the table, rows and values through virtual methods.
 */
#include "app/gas_repair/invoices/App_GasInvoiceDialog.h"

#include "app/gas_repair/GasSetupHints.h"
#include "app/shell/ChangedElsewherePrompt.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/kelAlignment.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/Supplier.h"

// Only keeps the date: the virtual methods of the derived class cannot be reached yet, so its
// constructor has to start the building.
App_GasInvoiceDialog::App_GasInvoiceDialog(const kelString& date) : workingDate(date) {}

// To be called once the derived object's constructor is running. The order at the end matters:
// FillInvoiceList looks up names in the vendor list, and NewInvoice adds rows to a grid that needs
// its columns.
void App_GasInvoiceDialog::BuildInvoiceContents(std::initializer_list<InvoiceColumn> columns) {
    const InvoiceSheet& sheet = Sheet();
    setTitle(sheet.title);
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                               {&cancelButton, u"Cancel", u"cancel.gif"},
                               {&editInvoiceButton, u"Edit Invoice", u"edit.gif"},
                               {&newInvoiceButton, u"New Invoice", u"add.gif"},
                               {&dateButton, sheet.dateButtonText, u"calendar.gif"}});
    dateButton.setVisible(0);
    invoicesLabel.setText(sheet.invoicesCaption);
    selectedDateLabel.setText(u"SELECTED DATE:");
    vendorLabel.setText(u"Vendor: ");
    totalLabel.setText(u"Total: ");
    taxTotalLabel.setText(u"Tax Total: ");
    invoiceNumberLabel.setText(u"Invoice Number: ");
    invoiceDateLabel.setText(u"Invoice Date:");
    selectedDateField.setEnabled(0);
    selectedDateField.setAlignment(kelAlignment::centre);
    for (kelTextField* total : {&totalField, &taxTotalField}) {
        total->setEnabled(0);
        total->setAlignment(kelAlignment::right);
    }
    invoiceDateField.setEnabled(0);
    ShowWorkingDate();
    grid.setTitle(sheet.gridTitle);
    for (const InvoiceColumn& c : columns) grid.addSheetColumn(c.name, c.title, c.editable);
    grid.setDataChangeHandler(this);
    vendorList.removeAllItems();
    std::vector<Supplier> vendors;
    LoadActiveRows(vendors);
    for (const Supplier& vendor : vendors) vendorList.addItem(vendor.Name, vendor.keluid, 1);
    FillInvoiceList();
    NewInvoice();
}

void App_GasInvoiceDialog::ShowWorkingDate() {
    selectedDateField.setText(formatTextDate(workingDate));
    invoiceDateField.setText(formatTextDate(workingDate));
}

// Vendor and number identify an invoice, and the date is no part of it. That is why the date can
// change without making another invoice, and why a duplicate is found on any date.
GasSheetRows App_GasInvoiceDialog::InvoiceRows(const kelString& vendorKey, const kelString& invoiceNumber) const {
    return GasSheetRows{Sheet().table, {{u"SupplierID", vendorKey}, {u"InvoiceNo", invoiceNumber}}, Sheet().keyColumn};
}

int32_t App_GasInvoiceDialog::FillInvoiceList() {
    invoiceList.removeAllItems();
    listedInvoices.clear();
    // An invoice has a stored row per line, so DISTINCT makes one entry of, say, three tank lines.
    // A row without an isactive value counts as active.
    SqlStatement query(kelString(u"SELECT DISTINCT SupplierID, InvoiceNo FROM ") + Sheet().table +
                       u" WHERE COALESCE(isactive, '') <> 'N' AND InvoiceDate = ");
    query.appendText(workingDate);
    ReadOnlyCursor cursor;
    // The list is already empty here, so after a failure it does not go on showing the invoices of
    // an earlier date.
    if (!OpenRecordCursor(cursor, query)) return 0;
    while (listedInvoices.size() < invoiceListLimit && cursor.FetchNext()) {
        const kelString vendorKey = cursor.GetValue(u"SupplierID");
        const kelString number = cursor.GetValue(u"InvoiceNo");
        kelString name;
        for (int32_t i = 0; i < vendorList.getItemCount() && name.isEmpty(); ++i) {
            kelString text, value;
            vendorList.getItem(i, text, value);
            if (value.equalsIgnoreCase(vendorKey)) name = text;
        }
        // A vendor no longer active shows its key.
        if (name.isEmpty()) name = vendorKey;
        // The item's value is the entry's position in listedInvoices, taken before the entry is
        // appended: the first gets "0".
        invoiceList.addItem(kelString(u"Supplier: ") + name + u" - Invoice " + number,
                            kelString(static_cast<int32_t>(listedInvoices.size())), 1);
        listedInvoices.emplace_back(vendorKey, number);
    }
    cursor.Close();
    return 1;
}

// The position in the list and the position in listedInvoices can differ, because the list is
// sorted by text. If the second invoice read sorts first, item 0 has the value "1" and leads to
// listedInvoices[1].
int32_t App_GasInvoiceDialog::GetListedInvoice(int32_t item, kelString& vendorKey, kelString& invoiceNumber) const {
    kelString text, value;
    if (!invoiceList.getItem(item, text, value)) return 0;
    const int32_t index = value.toInt();
    // An empty value is refused separately, so that it cannot pass for entry 0.
    if (value.isEmpty() || index < 0 || static_cast<size_t>(index) >= listedInvoices.size()) return 0;
    vendorKey = listedInvoices[static_cast<size_t>(index)].first;
    invoiceNumber = listedInvoices[static_cast<size_t>(index)].second;
    return 1;
}

int32_t App_GasInvoiceDialog::NewInvoice() {
    grid.setPaintEnabled(0);
    ShowWorkingDate();
    invoiceNumberField.setEnabled(1);
    grid.setTitle(Sheet().newGridTitle);
    grid.removeAllRows();
    // These four are reset together. LoadInvoice appends its row keys to the version, so keys left
    // from an earlier invoice would make the next save compare against the wrong lines.
    mode = 0;
    loadedVendor = kelString();
    loadedNumber = kelString();
    loadedVersion = SheetVersion();
    AddLineRows();
    grid.setPaintEnabled(1);
    dateButton.setVisible(0);
    ShowTotals();
    return 1;
}

// The arguments must not refer to loadedVendor or loadedNumber, as NewInvoice empties both before
// the keys are used for the last time.
int32_t App_GasInvoiceDialog::LoadInvoice(const kelString& vendorKey, const kelString& invoiceNumber) {
    std::vector<StoredLine> lines;
    kelString error;
    // Read before anything on the screen is touched, so an unreadable or vanished invoice leaves
    // the current entries standing.
    if (!ReadStoredLines(InvoiceRows(vendorKey, invoiceNumber), lines, error) || lines.empty()) return 0;
    NewInvoice();
    // NewInvoice has switched painting on again, so it is switched off a second time for the
    // filling.
    grid.setPaintEnabled(0);
    for (const StoredLine& line : lines) {
        // Recorded before the row is looked up: a line without a grid row is part of the loaded
        // invoice too.
        loadedVersion.rowKeys.push_back(line.rowKey);
        // Lines of tanks or products no longer active have no row; the save keeps them.
        int32_t row = 0;
        if (!grid.findRowByKey(line.key, row)) continue;
        for (const auto& [name, value] : line.properties) grid.setRowProperty(row, name, value);
        for (const auto& [name, value] : line.cells) grid.setCell(row, name, value);
    }
    grid.setPaintEnabled(1);
    mode = 1;
    loadedVendor = vendorKey;
    loadedNumber = invoiceNumber;
    vendorList.selectValue(vendorKey);
    // Shows the working date, which a save will store, and not the date read with the lines.
    ShowWorkingDate();
    invoiceNumberField.setText(invoiceNumber);
    invoiceNumberField.setEnabled(0);
    grid.setTitle(kelString(u"Vendor: ") + vendorKey + u" - Invoice: " + invoiceNumber);
    dateButton.setVisible(1);
    ShowTotals();
    return 1;
}

void App_GasInvoiceDialog::EditSelectedInvoice() {
    kelString vendorKey, number;
    if (invoiceList.getSelectedIndex() < 0) {
        showError(u"Please select the invoice you wish to view or modify", u"Nothing selected");
        return;
    }
    if (!GetListedInvoice(invoiceList.getSelectedIndex(), vendorKey, number)) {
        showError(u"Error retrieving selected invoice", u"");
        return;
    }
    LoadInvoice(vendorKey, number);
}

// Writes nothing by itself. The loaded invoice keeps its identity, and its lines get the new date
// when SaveInvoice runs; until then the list may show a date to which the loaded invoice does not
// yet belong.
void App_GasInvoiceDialog::ChangeInvoiceDate() {
    kelString date;
    int32_t day = 0, month = 0, year = 0;
    if (!askDate(this, date, day, month, year, u"Invoice Date")) return;
    workingDate = date;
    ShowWorkingDate();
    FillInvoiceList();
}

void App_GasInvoiceDialog::windowOpening(const WindowEvent&) {
    setSize(1200, 670);
    setCentered(1);
    result = 0;
    if (kelTablePanel* pane = getContentPane()) LayOut(*pane);
    // Without a vendor to choose no invoice can be saved: said before one is typed, with what else is
    // missing, in one box.
    kelString missing = NothingToEnterText();
    if (vendorList.getItemCount() == 0)
        missing = missing.isEmpty() ? kelString(noVendorYetText) : WithWhereMade(missing, noVendorYetText);
    if (missing.isEmpty()) return;
    showError(missing, u"");
    Cancel();
}

// The numbers given to add are column, row, columns spanned and rows spanned. The grid takes row
// 4, which stretches, across all seven columns. With a tax total the total moves down from row 6
// to row 7.
void App_GasInvoiceDialog::LayOut(kelTablePanel& pane) {
    const bool fuel = Sheet().hasTaxTotal;
    pane.setMargins(20, 20, 20, 20);
    for (int32_t w : {200, 140, 5, 140, kelTablePanel::stretch, 120, 120}) pane.addColumn(w, -1);
    for (int32_t h : {30, 2, 30, 10, kelTablePanel::stretch, 10, 30, 30, 30, 30}) pane.addRow(h, -1);
    pane.add(&invoicesLabel, 0, 0, 1, 1);
    pane.add(&invoiceList, 1, 0, 4, 1);
    pane.add(&selectedDateLabel, 5, 0, 2, 1);
    pane.add(&editInvoiceButton, 1, 2, 1, 1);
    pane.add(&newInvoiceButton, 3, 2, 1, 1);
    pane.add(&selectedDateField, 6, 2, 1, 1);
    pane.add(&grid, 0, 4, 7, 1);
    pane.add(&vendorLabel, 0, 6, 1, 1);
    pane.add(&vendorList, 1, 6, 3, 1);
    pane.add(&invoiceNumberLabel, 0, 7, 1, 1);
    pane.add(&invoiceNumberField, 1, 7, fuel ? 1 : 2, 1);
    if (fuel) {
        pane.add(&taxTotalLabel, 5, 6, 1, 1);
        pane.add(&taxTotalField, 6, 6, 1, 1);
        pane.add(&totalLabel, 5, 7, 1, 1);
        pane.add(&totalField, 6, 7, 1, 1);
    } else {
        pane.add(&totalLabel, 5, 6, 1, 1);
        pane.add(&totalField, 6, 6, 1, 1);
    }
    pane.add(&invoiceDateLabel, 0, 8, 1, 1);
    pane.add(&invoiceDateField, 1, 8, 1, 1);
    pane.add(&dateButton, 2, 8, 2, 1);
    pane.add(&saveButton, 5, 9, 1, 1);
    pane.add(&cancelButton, 6, 9, 1, 1);
}

void App_GasInvoiceDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId())
        SaveInvoice();
    else if (source == cancelButton.getId())
        Cancel();
    else if (source == newInvoiceButton.getId())
        NewInvoice();
    else if (source == editInvoiceButton.getId())
        EditSelectedInvoice();
    else if (source == dateButton.getId())
        ChangeInvoiceDate();
}

void App_GasInvoiceDialog::dataChanged(const ChangeEvent& event) {
    if (event.getSourceId() != grid.getId()) return;
    // The row comes first, because the totals may add up cells that RecomputeRow has just written.
    RecomputeRow(static_cast<int32_t>(event.rowValue));
    ShowTotals();
}

// Checks the entries, gathers the rows, and hands deletion, move and writing to RewriteSheetRows
// in one call. Only a successful write sets the result and closes the window.
int32_t App_GasInvoiceDialog::SaveInvoice() {
    const InvoiceSheet& sheet = Sheet();
    kelString number = invoiceNumberField.getText();
    number.trim();
    if (number.isEmpty()) {
        showError(u"Please enter the invoice number", u"");
        return 0;
    }
    const kelString vendor = vendorList.getSelectedValue();
    if (vendor.isEmpty()) {
        showError(sheet.noVendorMessage, u"");
        return 0;
    }
    std::vector<int32_t> ids;
    grid.getDataRows(ids);
    // A null message switches this check off.
    if (ids.empty() && sheet.noRowsMessage != nullptr) {
        showError(sheet.noRowsMessage, u"Unknown Error");
        return 0;
    }
    kelString error;
    // Loaded as vendor A, number 17, and saved under vendor B, the invoice is not the same, and B
    // with 17 must be free. A changed date alone leaves it the same.
    const bool sameInvoice = mode == 1 && vendor.equalsIgnoreCase(loadedVendor) && number.equalsIgnoreCase(loadedNumber);
    if (!sameInvoice) {
        // A new invoice, or a loaded one given another vendor, must not land on an invoice that exists.
        std::vector<StoredLine> existing;
        // A failed read also stops the save; otherwise an invoice that could not be read would be
        // taken for one that does not exist.
        if (!ReadStoredLines(InvoiceRows(vendor, number), existing, error)) {
            showError(error, sheet.saveErrorTitle);
            return 0;
        }
        if (!existing.empty()) {
            showError(kelString(u"Another invoice with the same invoice number and vendor was entered on ") +
                          formatTextDate(existing.front().invoiceDate),
                      u"Error saving invoice");
            return 0;
        }
    }
    // Holds the key of each grid row, stored or not, so a line whose entry was cleared is deleted.
    // With lines for tanks 1, 2 and 3, tank 3 inactive and the volume of tank 2 set to 0, the
    // lines of 1 and 2 are deleted, 3 is moved along, and only 1 is written again.
    std::vector<kelString> shownKeys;
    std::vector<ColumnValueList> rows;
    for (int32_t id : ids) {
        const kelString key = grid.rowKey(id);
        shownKeys.push_back(key);
        ColumnValueList values{{kelString(u"SupplierID"), vendor},
                               {kelString(u"InvoiceNo"), number},
                               {kelString(u"InvoiceDate"), workingDate},
                               {kelString(sheet.keyColumn), key}};
        if (StoredRow(id, values)) rows.push_back(values);
    }
    // The loaded invoice's other lines follow it to its vendor, number and date.
    const GasSheetRows from = mode == 1 ? InvoiceRows(loadedVendor, loadedNumber) : InvoiceRows(vendor, number);
    // Stays empty for a new invoice, which has no earlier lines to take along.
    ColumnValueList moveTo;
    if (mode == 1)
        moveTo = {{kelString(u"SupplierID"), vendor}, {kelString(u"InvoiceNo"), number}, {kelString(u"InvoiceDate"), workingDate}};
    // Checked again with the vendors claimed: the loaded invoice is still there, and no station has
    // made the target invoice since the check above.
    const GasSheetRows target = InvoiceRows(vendor, number);
    // The version is passed only for a loaded invoice, and the target only when it has to be free:
    // an unchanged invoice would otherwise be stopped by its own lines.
    SheetClaims claims{Supplier::TableName(), {vendor}, mode == 1 ? &loadedVersion : nullptr,
                       sameInvoice ? nullptr : &target, removedElsewhereText};
    // A move concerns two vendors, so the one the invoice leaves is claimed too. The comparison
    // keeps the same vendor from being listed twice.
    if (mode == 1 && !loadedVendor.equalsIgnoreCase(vendor)) claims.ownerKeys.push_back(loadedVendor);
    switch (RewriteSheetRows(from, shownKeys, moveTo, rows, error, claims)) {
    case SheetWrite::Saved:
        result = 1;
        close();
        return 1;
    case SheetWrite::NotOpened:
        showError(error, sheet.saveErrorTitle);
        return 0;
    case SheetWrite::WriteFailed:
        showError(sheet.saveErrorMessage, sheet.saveErrorTitle);
        return 0;
    case SheetWrite::Taken:
        if (OfferToLoadAgain(*this, error, u"Error saving invoice", u"invoice")) {
            // Copies: a load starts from a new invoice.
            const kelString loadedKey = loadedVendor, loadedInvoice = loadedNumber;
            if (!LoadInvoice(loadedKey, loadedInvoice)) showError(removedElsewhereText, u"Error saving invoice");
        }
        return 0;
    }
    return 0;
}

void App_GasInvoiceDialog::Cancel() {
    result = 0;
    close();
}
