/*
 * Puts the layaway panel into a window of its own: windowOpening sizes it and lays it out, and the
 * Close button, OK and Cancel all end in Cancel().
 */
#include "app/returns/layaway/App_LayawayDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"

void App_LayawayDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Layway Order Entry");
    setSize(1800, 800);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 120, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&layawayPanel, 0, 0, 3, 1);
    pane->add(&closeButton, 2, 2, 1, 1);
}

// Waits for the opened window, since windowOpening is still placing the panel that holds the box.
void App_LayawayDialog::windowOpened(const WindowEvent&) { setFocus(&layawayPanel.skuSearchField); }

void App_LayawayDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == closeButton.getId()) Cancel();
}

void App_LayawayDialog::Cancel() {
    result = 0;
    close();
}
