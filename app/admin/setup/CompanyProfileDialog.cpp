/*
 * Wraps the company profile form in a window whose single stretching cell holds the panel, and
 * turns command ids into OK and Cancel.
 */
#include "app/admin/setup/CompanyProfileDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/ActionEvent.h"

void CompanyProfileDialog::windowOpening(const WindowEvent&) {
    setSize(600, 415);
    setTitle(u"Company Information");
    setCentered(1);
    // Cancel does not set result itself, so this reset is what makes a cancelled run report 0.
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addRow(kelTablePanel::stretch, -1);
    pane->add(&panel, 0, 0, 1, 1);
}

void CompanyProfileDialog::okPressed() {
    result = 1;
    close();
}

void CompanyProfileDialog::actionPerformed(const ActionEvent& event) {
    if (event.getCommandId() == 1)
        okPressed();
    else if (event.getCommandId() == 2)
        cancelPressed();
}

void RunCompanyProfileDialog(kelComponent* owner) {
    CompanyProfileDialog dialog;
    dialog.doModal(owner);
}
