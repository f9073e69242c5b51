#include "app/shell/App_ChangePassword.h"

#include "app/shell/UserCredentials.h"
#include "core/kelFile.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"

App_ChangePassword::App_ChangePassword() {
    userNameLabel.setText(u"User Name:");
    currentPasswordLabel.setText(u"Current Password:");
    newPasswordLabel.setText(u"New Password:");
    confirmLabel.setText(u"Confirm New Password:");
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    for (kelTextField* field : {&currentPasswordField, &newPasswordField, &confirmField}) field->setPasswordMode();
}

void App_ChangePassword::windowOpening(const WindowEvent&) {
    setSize(400, 240);
    setTitle(u"Change Password");
    setCentered(1);
    result = 0;
    const kelString images = getApplication().getImagesFolder() + getPathSeparator();
    okButton.setImage(images + u"ok.gif");
    cancelButton.setImage(images + u"cancel.gif");
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {kelTablePanel::stretch, kelTablePanel::stretch, 90, 90}) pane->addColumn(width, -1);
    for (int32_t height : {30, 30, 30, 30, 10, 30}) pane->addRow(height, -1);
    kelLabel* labels[] = {&userNameLabel, &currentPasswordLabel, &newPasswordLabel, &confirmLabel};
    kelTextField* fields[] = {&userNameField, &currentPasswordField, &newPasswordField, &confirmField};
    for (int32_t row = 0; row < 4; ++row) {
        labels[row]->setAlignment(kelAlignment::right);
        pane->add(labels[row], 0, row, 2, 1);
        pane->add(fields[row], 2, row, 2, 1);
    }
    pane->add(&okButton, 2, 5, 1, 1);
    pane->add(&cancelButton, 3, 5, 1, 1);
    userNameField.setText(getApplication().userName);
    setFocus(&currentPasswordField);
    setOkOnEnter(1);
}

void App_ChangePassword::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId()) ChangePassword();
    else if (event.getSourceId() == cancelButton.getId()) dismiss();
}

void App_ChangePassword::okPressed() { ChangePassword(); }

void App_ChangePassword::ChangePassword() {
    kelString userName = userNameField.getText();
    userName.trim();
    if (userName.isEmpty()) {
        showWarning(u"You did not enter a user name.", u"");
        return;
    }
    const bool administrator = userName.equalsIgnoreCase(administratorUserName);
    AdminLogin admin;
    Employee employee;
    if (administrator) {
        // Without an active row the record keeps the default administrator password.
        admin.LoadActive();
    } else if (!employee.FindByUserName(userName)) {
        showWarning(u"Error loading the information of the selected user!", u"Database Error");
        return;
    }
    // A user without a password has none to be known, so nobody can claim the account here.
    const kelString stored = administrator ? admin.Password : employee.Password;
    if (stored.isEmpty() || !stored.equalsIgnoreCase(currentPasswordField.getText())) {
        showWarning(u"Invalid password. Please re-enter your old password.", u"");
        return;
    }
    kelString newPassword = newPasswordField.getText(), confirmation = confirmField.getText();
    newPassword.trim();
    confirmation.trim();
    if (newPassword.isEmpty()) {
        showWarning(u"You did not enter a new password.", u"");
        return;
    }
    if (!confirmation.equalsIgnoreCase(newPassword)) {
        showWarning(u"The (confirm) password you entered does not match the new password.", u"");
        return;
    }
    kelString error;
    int32_t saved = 0;
    if (administrator) {
        admin.UserName = userName;
        admin.Password = newPassword;
        saved = admin.Save(error);
    } else {
        employee.Password = newPassword;
        saved = employee.Save(error);
    }
    if (!saved) {
        showWarning(kelString(u"Error updating the password.") + (error.isEmpty() ? kelString() : u"\n" + error), u"");
        return;
    }
    showWarning(u"Your password has been changed. The new password becomes effective on your next login.",
                u"Password change confirmed");
    result = 1;
    dismiss();
}
