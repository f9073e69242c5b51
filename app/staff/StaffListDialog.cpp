/*
 * Asks for the administrator before the base class opens the list, and turns "Close" into a
 * cancel.
 */
#include "app/staff/StaffListDialog.h"

#include "app/staff/StaffRights.h"

StaffListDialog::StaffListDialog(const kelString& title, DatedListPanel& panel, const kelString& action)
    : DatedListDialog(title, panel), refusedAction(action) {}

void StaffListDialog::windowOpening(const WindowEvent& event) {
    if (!OpenForAdministratorOnly(*this, refusedAction)) return;
    DatedListDialog::windowOpening(event);
    // Set after the base's opening, so nothing it sets for these keys outlasts them.
    setOkOnEnter(1);
    setCancelOnEscape(1);
}

void StaffListDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == closeButton.getId()) cancelPressed();
}
