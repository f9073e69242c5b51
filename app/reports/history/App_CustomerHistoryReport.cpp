/*
 * Shows one customer's history in a dialog and keeps the stored key, the name field and the panel
 * in step. A key given to the constructor and a customer picked with the button both end in
 * ShowCustomer, which updates all three together. Controls get their texts and handlers at
 * construction, while their placing waits for windowOpening.
 */
#include "app/reports/history/App_CustomerHistoryReport.h"

#include "app/shell/search/CustomerSearchDialog.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelAlignment.h"
#include "records/Customer.h"

App_CustomerHistoryReport::App_CustomerHistoryReport(const kelString& key) : customerKey(key) { InitControls(); }

void App_CustomerHistoryReport::InitControls() {
    customerCaption.setText(u"Selected Customer:");
    customerField.setEnabled(0);
    customerField.setAlignment(kelAlignment::centre);
    customerButton.setText(u"Customer");
    customerButton.setActionHandler(this);
    closeButton.setText(u"Close");
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    closeButton.setActionHandler(this);
    // Without a key the field and the panel stay as constructed until a customer is picked.
    if (customerKey.isEmpty()) return;
    // Opened for a customer: the field names whose history it is.
    Customer customer;
    // A key that finds no customer still goes to the panel, with an empty name in the field.
    ShowCustomer(customerKey, customer.FindByKeluid(customerKey) ? customer.Name : kelString());
}

void App_CustomerHistoryReport::windowOpening(const WindowEvent&) {
    setTitle(u"Customer History");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // Columns 0 to 2 carry the caption, field and button, column 3 takes the spare width and
    // column 4 holds Close; the history panel spans all five.
    for (int32_t width : {120, 300, 120, kelTablePanel::stretch, 80})
        pane->addColumn(width, -1);
    for (int32_t height : {30, 10, kelTablePanel::stretch, 10, 30})
        pane->addRow(height, -1);
    pane->add(&customerCaption, 0, 0, 1, 1);
    pane->add(&customerField, 1, 0, 1, 1);
    pane->add(&customerButton, 2, 0, 1, 1);
    pane->add(&panel, 0, 2, 5, 1);
    pane->add(&closeButton, 4, 4, 1, 1);
}

void App_CustomerHistoryReport::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == customerButton.getId())
        PickCustomer();
    else if (event.getSourceId() == closeButton.getId())
        cancelPressed();
}

void App_CustomerHistoryReport::okPressed() {
    result = 1;
    close();
}

void App_CustomerHistoryReport::cancelPressed() {
    result = 0;
    close();
}

void App_CustomerHistoryReport::PickCustomer() {
    CustomerSearchDialog picker(0, 0, 0, 0);
    picker.doModal(this);
    kelString key, display;
    // The key is tested besides the answer, so a selection with an empty key cannot replace the
    // customer shown.
    if (picker.GetSelection(key, display) && !key.isEmpty()) ShowCustomer(key, display);
}

void App_CustomerHistoryReport::ShowCustomer(const kelString& key, const kelString& displayText) {
    customerKey = key;
    customerField.setText(displayText);
    panel.LoadCustomer(key);
}
