/*
 * Hosts the no-receipt return panel in a dialog of its own and turns the way the user leaves into
 * a result. Both handlers end in close(), and windowClosing then hands the decision to the panel,
 * which can keep the window open. The result becomes 1 only after the panel has saved.
 */
#include "app/returns/noreceipt/App_ReturnsNoReceiptDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"

void App_ReturnsNoReceiptDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Customer Returns without a Receipt");
    setSize(1200, 800);
    setCentered(1);
    // Enter belongs to the entry fields (it finds the product, it adds the item).
    setCancelOnEscape(1);
    result = 0;
    PrepareSetupButtons(this, {{&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                               {&cancelButton, u"Cancel", u"cancel.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The stretch column and row absorb the remaining space, which keeps the buttons at the lower
    // right, below a gap of 15.
    for (int32_t w : {kelTablePanel::stretch, 150, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&returnsPanel, 0, 0, 3, 1);
    pane->add(&saveAndCloseButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);
}

void App_ReturnsNoReceiptDialog::windowOpened(const WindowEvent&) { setFocus(&returnsPanel.skuField); }

void App_ReturnsNoReceiptDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == saveAndCloseButton.getId())
        SaveAndClose();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
}

int32_t App_ReturnsNoReceiptDialog::windowClosing(const WindowEvent&) { return returnsPanel.AskSaveChanges(); }

void App_ReturnsNoReceiptDialog::SaveAndClose() {
    // A failed save returns before result is set and before close(), so the entries stay on
    // screen.
    if (!returnsPanel.SaveReturns()) return;
    result = 1;
    close();
}

void App_ReturnsNoReceiptDialog::Cancel() {
    result = 0;
    close();
}
