/*
 * Lays the returns panel across the window with its two buttons below, and routes their clicks:
 * Print calls the panel's PrintReceipt and leaves the window open, Close goes through Cancel.
 * Accept and Cancel both close and differ only in the result they set first.
 */
#include "app/returns/withreceipt/App_ReturnsWithReceiptDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"

void App_ReturnsWithReceiptDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Customer Returns with Receipt");
    setSize(1200, 800);
    setCentered(1);
    setOkOnEnter(1);
    setCancelOnEscape(1);
    result = 0;
    PrepareSetupButtons(this, {{&printButton, u"Print", u"print.gif"}, {&closeButton, u"Close", u"close.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The stretch column takes the spare width, so the two buttons stay at the right.
    for (int32_t w : {kelTablePanel::stretch, 120, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&returnsPanel, 0, 0, 3, 1);
    pane->add(&printButton, 1, 2, 1, 1);
    pane->add(&closeButton, 2, 2, 1, 1);
}

void App_ReturnsWithReceiptDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == closeButton.getId())
        Cancel();
    else if (event.getSourceId() == printButton.getId())
        returnsPanel.PrintReceipt();
}

void App_ReturnsWithReceiptDialog::Accept() {
    result = 1;
    close();
}

void App_ReturnsWithReceiptDialog::Cancel() {
    result = 0;
    close();
}
