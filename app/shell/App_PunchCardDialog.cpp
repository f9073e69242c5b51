#include "app/shell/App_PunchCardDialog.h"

#include "app/shell/UserCredentials.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "core/kelUserRights.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/Employee.h"
#include "records/PunchInOutRecord.h"

App_PunchCardDialog::App_PunchCardDialog(int32_t punchIn) : mode(punchIn) {
    userNameLabel.setText(u"User Name:");
    passwordLabel.setText(u"Password:");
    passwordField.setPasswordMode();
    punchButton.setText(mode ? u"Punch In" : u"Punch Out");
    cancelButton.setText(u"Cancel");
}

void App_PunchCardDialog::windowOpening(const WindowEvent&) {
    setSize(300, 250);
    setTitle(mode ? u"Punching In..." : u"Punching Out...");
    setCentered(1);
    cancelButton.setImage(getApplication().getImagesFolder() + getPathSeparator() + u"cancel.gif");
    punchButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {kelTablePanel::stretch, 90, 90}) pane->addColumn(width, -1);
    for (int32_t height : {25, 25, 25, 25, 15, 30}) pane->addRow(height, -1);
    userNameLabel.setAlignment(kelAlignment::left);
    passwordLabel.setAlignment(kelAlignment::left);
    pane->add(&userNameLabel, 0, 0, 3, 1);
    pane->add(&userNameField, 0, 1, 3, 1);
    pane->add(&passwordLabel, 0, 2, 3, 1);
    pane->add(&passwordField, 0, 3, 3, 1);
    pane->add(&punchButton, 1, 5, 1, 1);
    pane->add(&cancelButton, 2, 5, 1, 1);
    setOkOnEnter(1);
    setFocus(&userNameField);
}

void App_PunchCardDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == punchButton.getId()) Punch();
    else if (event.getSourceId() == cancelButton.getId()) dismiss();
}

void App_PunchCardDialog::Punch() {
    const kelString userName = userNameField.getText();
    if (userName.isEmpty()) {
        showWarning(u"Please select/enter your user name", u"Error");
        return;
    }
    if (userName.equalsIgnoreCase(administratorUserName)) {
        showWarning(u"The QWOLT user is not permitted to punch in", u"");
        return;
    }
    Employee employee;
    kelUserRights rights;
    kelString refusal;
    if (!VerifyUserCredentials(userName, passwordField.getText(), employee, rights, &refusal)) {
        showError(refusal.compareTo(noPasswordText) == 0 ? refusal : kelString(u"Invalid password"), u"User/Password mismatch");
        return;
    }
    const kelString today = textDateToday();
    const kelString now = textTimeNow();
    if (now.length() < 6) {
        showWarning(u"Error retrieving the current system time!", u"System Error");
        return;
    }
    // The record decides, with the employee's row claimed: an open row another station stored or
    // closed a moment ago is seen here.
    kelString error;
    const int32_t punched = mode ? PunchInOutRecord::PunchIn(employee.keluid, today, now.left(4), error)
                                 : PunchInOutRecord::PunchOut(employee.keluid, today, now.left(4), error);
    if (punched) {
        dismiss();
        return;
    }
    if (error.compareTo(alreadyPunchedInText) == 0) {
        showError(error, u"");
        dismiss();
        return;
    }
    if (error.compareTo(notPunchedInText) == 0) {
        PunchInOutRecord earlier;
        if (earlier.FindTodaysPunch(employee.keluid)) {
            showError(error, u"");
            dismiss();
        } else {
            showError(u"This user is not punched in.", u"Cannot punch out user");
        }
        return;
    }
    showError(error, mode ? u"Error punching in the user" : u"Error punching out the user");
}
