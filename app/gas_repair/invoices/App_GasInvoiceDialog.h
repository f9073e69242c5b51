// The one invoice pattern of the gas station's deliveries (fuel and store purchases): a vendor invoice
// entered as one grid row per active tank or product, on a working date ("YYYYMMDD", the constructor's
// argument) whose invoices are listed above the grid. Each invoice derives from it and gives its table
// (InvoiceSheet), its columns and rows (its BuildContents calls BuildInvoiceContents), the cells of a
// stored line (ReadStoredLines), which rows are stored with which values (StoredRow), its computed
// cells (RecomputeRow) and the totals (ShowTotals). The list keeps each invoice's vendor key and number
// beside its text, so an invoice is never looked up from the text.
//
// Modes and their moves:
//   new (0): empty rows, the number editable, the date button hidden. The start.
//   new -> edit (1): Edit Invoice with an invoice chosen that still has lines: its lines shown, the
//     vendor chosen, the number locked, the date button shown; the vendor and number loaded are kept.
//   edit -> new: New Invoice (the number and the vendor stay as they were; the number is editable).
//   edit: Modify Invoice Date takes another working date and lists its invoices; the lines stay.
//   end: a save (result 1, closed), Cancel, Escape or the close box (result 0, closed); a station
//     without an active vendor (a supplier) or without what the invoice has lines for is told so as the
//     window opens, with where each is made, in one box, and the dialog closes (result 0).
// Save: the number (trimmed) and the vendor are required; an invoice of that vendor and number on any
// date refuses a new invoice, and refuses an edited one whose vendor changed (the change is a move of
// the invoice, and it never lands on another invoice). Then, in one transaction, the stored lines of
// the loaded invoice (of the entered one when new) for the rows shown are deleted, its other lines (of
// tanks or products deactivated since) move along to the vendor, number and date saved, and each row
// with an entry above 0 is written. An edited invoice is written only over its lines as they were
// loaded (records/GasSheetRows.h): saved meanwhile at another station, changedElsewhereText and the
// offer to load it again (taken: its stored lines shown, the entries typed lost); removed or moved
// meanwhile, removedElsewhereText. A failure keeps the dialog open with every entry and result 0.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/gas_repair/GasSheetGrid.h"
#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialog.h"
#include "records/GasSheetRows.h"

class App_GasInvoiceDialog : public kelDialog, public kelDataChangeHandler {
public:
    // The invoices listed for a date, at most.
    static constexpr size_t invoiceListLimit = 100000;

    ~App_GasInvoiceDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveInvoice(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;

    // The working date's invoices in the list, sorted by their text.
    int32_t FillInvoiceList();
    // New mode with one empty row per active tank or product.
    int32_t NewInvoice();
    // 1 when the invoice has lines and is shown in edit mode; else 0 and nothing changed.
    int32_t LoadInvoice(const kelString& vendorKey, const kelString& invoiceNumber);
    // Edit Invoice: the invoice chosen in the list.
    void EditSelectedInvoice();
    // Modify (Change) Invoice Date: asks the date.
    void ChangeInvoiceDate();
    // 1 when the invoice was stored and the dialog closed.
    int32_t SaveInvoice();
    void Cancel();

    int32_t GetResult() const { return result; }
    int32_t GetMode() const { return mode; }
    const kelString& GetWorkingDate() const { return workingDate; }
    // The vendor key and number of the invoice list's entry at the item's index; 0 when none.
    int32_t GetListedInvoice(int32_t item, kelString& vendorKey, kelString& invoiceNumber) const;

    GasSheetGrid grid;
    kelComboBox invoiceList;
    kelComboBox vendorList;
    kelTextField invoiceNumberField;
    kelTextField selectedDateField;
    kelTextField invoiceDateField;
    kelTextField totalField;
    kelTextField taxTotalField;
    kelButton saveButton;
    kelButton cancelButton;
    kelButton newInvoiceButton;
    kelButton editInvoiceButton;
    kelButton dateButton;

protected:
    struct InvoiceSheet {
        const char16_t* table;
        // The column of a line's tank or product.
        const char16_t* keyColumn;
        const char16_t* title;
        // The grid's title at construction and in new mode.
        const char16_t* gridTitle;
        const char16_t* newGridTitle;
        const char16_t* invoicesCaption;
        const char16_t* dateButtonText;
        const char16_t* noVendorMessage;
        // The box of a save without rows; nullptr when the dialog never stays open without rows.
        const char16_t* noRowsMessage;
        const char16_t* saveErrorMessage;
        const char16_t* saveErrorTitle;
        // The fuel invoice shows its tax total above the total.
        bool hasTaxTotal;
    };
    // A stored line as its grid row shows it: the stored row's own key (keluid), the key of its grid row,
    // the invoice's date, properties and cells.
    struct StoredLine {
        kelString rowKey;
        kelString key;
        kelString invoiceDate;
        std::vector<std::pair<const char16_t*, kelString>> properties;
        std::vector<std::pair<const char16_t*, kelString>> cells;
    };
    struct InvoiceColumn {
        const char16_t* name;
        kelString title;
        int32_t editable;
    };

    explicit App_GasInvoiceDialog(const kelString& date);

    virtual const InvoiceSheet& Sheet() const = 0;
    // Adds one row per active tank or product; their number.
    virtual int32_t AddLineRows() = 0;
    // The invoice's stored lines; 0 when they cannot be read.
    virtual int32_t ReadStoredLines(const GasSheetRows& invoice, std::vector<StoredLine>& lines, kelString& error) = 0;
    // The values a row is stored with besides the vendor, number, date and key; 0 when not stored.
    virtual int32_t StoredRow(int32_t rowId, ColumnValueList& values) = 0;
    virtual void RecomputeRow(int32_t rowId) {}
    virtual void ShowTotals() {}
    // The box shown as the window opens when the invoice has nothing to enter; empty when it has.
    virtual kelString NothingToEnterText() { return kelString(); }

    // The captions, buttons, fields, the columns, the vendors, the invoice list and new mode.
    void BuildInvoiceContents(std::initializer_list<InvoiceColumn> columns);
    GasSheetRows InvoiceRows(const kelString& vendorKey, const kelString& invoiceNumber) const;

    kelString workingDate;
    int32_t mode = 0;
    int32_t result = 0;
    // The invoice shown in edit mode, and its lines as loaded.
    kelString loadedVendor;
    kelString loadedNumber;
    SheetVersion loadedVersion;

private:
    void LayOut(kelTablePanel& pane);
    void ShowWorkingDate();

    // The list's entries: vendor key and invoice number, by the index each item's value names.
    std::vector<std::pair<kelString, kelString>> listedInvoices;
    kelLabel invoicesLabel;
    kelLabel selectedDateLabel;
    kelLabel vendorLabel;
    kelLabel totalLabel;
    kelLabel taxTotalLabel;
    kelLabel invoiceNumberLabel;
    kelLabel invoiceDateLabel;
};
