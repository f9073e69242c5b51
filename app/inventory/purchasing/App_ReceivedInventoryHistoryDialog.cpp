/*
 * Lets the user pick a date range, an order number and a supplier, and hands them to the history
 * panel as one filter. Opening builds the controls, sets the range and loads the first list; after
 * that the choices only change fields and members until ApplyFilter passes them on. Editing and
 * deleting go straight to the panel, which works with the filter it was last given, not with
 * choices still waiting for the filter button.
 */
#include "app/inventory/purchasing/App_ReceivedInventoryHistoryDialog.h"

#include "app/shell/DatedListPanel.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "records/PurchaseOrderHeader.h"

void App_ReceivedInventoryHistoryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"RECEIVED INVENTORY HISTORY");
    setSize(1200, 720);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    startLabel.setText(u"Start Date:");
    endLabel.setText(u"End Date:");
    orderNumberLabel.setText(u"Purchase Order#:");
    supplierLabel.setText(u"Supplier:");
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&startDateButton, u"Start Date", u"calendar.gif"}, {&endDateButton, u"End Date", u"calendar.gif"},
                   {&supplierButton, u"Supplier", u"select.gif"},      {&filterButton, u"Filter", u"filter.gif"},
                   {&editButton, u"Edit Item", u"edit.gif"},           {&deleteButton, u"Delete Item", u"delete.gif"},
                   {&closeButton, u"Close", u"close.gif"}};
    // The handler must be set on each button, since actionPerformed is the single place where
    // their clicks are told apart.
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    // These three only display what the pickers chose. The filter reads startDate, endDate and
    // supplierFilterId, so text typed here would have no effect on the list.
    for (kelTextField* field : {&startDateField, &endDateField, &supplierFilterField})
        field->setEnabled(0);
    startDateField.setAlignment(kelAlignment::centre);
    endDateField.setAlignment(kelAlignment::centre);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {120, 120, 120, 120, 120, 120, kelTablePanel::stretch, 120})
        pane->addColumn(w, -1);
    // Rows 2 and 4 are gaps. The history panel sits in row 3, the one that stretches, and spans
    // all eight columns, so it takes up the spare height and width.
    for (int32_t h : {30, 30, 10, kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&startLabel, 0, 0, 1, 1);
    pane->add(&startDateField, 1, 0, 1, 1);
    pane->add(&startDateButton, 2, 0, 1, 1);
    pane->add(&endLabel, 3, 0, 1, 1);
    pane->add(&endDateField, 4, 0, 1, 1);
    pane->add(&endDateButton, 5, 0, 1, 1);
    pane->add(&filterButton, 7, 0, 1, 1);
    pane->add(&orderNumberLabel, 0, 1, 1, 1);
    pane->add(&orderNumberField, 1, 1, 1, 1);
    pane->add(&supplierLabel, 2, 1, 1, 1);
    pane->add(&supplierFilterField, 3, 1, 2, 1);
    pane->add(&supplierButton, 5, 1, 1, 1);
    pane->add(&historyPanel, 0, 3, 8, 1);
    pane->add(&editButton, 0, 5, 1, 1);
    pane->add(&deleteButton, 1, 5, 1, 1);
    pane->add(&closeButton, 7, 5, 1, 1);

    // The first six characters of today's text are the year and month, so adding "01" gives the
    // first day of this month. The result keeps the eight characters that LoadReceipts requires
    // before it uses a date.
    const kelString today = textDateToday();
    startDate = today.left(6) + u"01";
    endDate = today;
    startDateField.setText(formatTextDate(startDate));
    endDateField.setText(formatTextDate(endDate));
    // This must follow the two dates, which it reads from the members and not from the fields.
    ApplyFilter();
}

void App_ReceivedInventoryHistoryDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == startDateButton.getId())
        DatedRange::ChooseDate(this, startDate, startDateField);
    else if (source == endDateButton.getId())
        DatedRange::ChooseDate(this, endDate, endDateField);
    else if (source == supplierButton.getId())
        ChooseSupplier();
    else if (source == filterButton.getId())
        ApplyFilter();
    else if (source == editButton.getId())
        historyPanel.EditSelectedReceipt();
    else if (source == deleteButton.getId())
        historyPanel.DeleteSelectedReceipt();
    else if (source == closeButton.getId())
        Accept();
}

void App_ReceivedInventoryHistoryDialog::ChooseSupplier() {
    SupplierSearchDialog picker(0);
    picker.doModal(this);
    kelString key, name;
    // Leaving the picker without a selection keeps the supplier chosen before, both key and name.
    if (!picker.GetSelection(key, name)) return;
    supplierFilterId = key;
    supplierFilterField.setText(name);
}

void App_ReceivedInventoryHistoryDialog::ApplyFilter() {
    // Spaces around the number are dropped, and a field holding only spaces counts as no order
    // number.
    kelString number = orderNumberField.getText();
    number.trim();
    kelString orderKey;
    // A number that names no order must list nothing, not every order.
    if (!number.isEmpty() && !PurchaseOrderHeader::GetKeluidByNativeID(number, orderKey)) orderKey = u"Invalid";
    kelString supplierKey = supplierFilterId;
    supplierKey.trim();
    historyPanel.LoadReceipts(startDate, endDate, orderKey, supplierKey, kelString());
}

void App_ReceivedInventoryHistoryDialog::Accept() {
    result = 1;
    close();
}

void App_ReceivedInventoryHistoryDialog::Cancel() {
    // Receipts already changed or deleted stay so; only the result differs from Accept.
    result = 0;
    close();
}
