// The password change: the administrator's (the AdminLogin row) or an employee's, for any user whose
// current password is known. The user name field starts with the name of the current login. The home
// dashboard runs it modally.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class App_ChangePassword : public kelDialog {
public:
    App_ChangePassword();
    ~App_ChangePassword() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override { dismiss(); }
    void actionPerformed(const ActionEvent& event) override;

    // Every failed check shows its box over the dialog and leaves it open as it is; a change closes it
    // with result 1.
    void ChangePassword();
    int32_t GetResult() const { return result; }

    kelTextField& GetUserNameField() { return userNameField; }
    kelTextField& GetCurrentPasswordField() { return currentPasswordField; }
    kelTextField& GetNewPasswordField() { return newPasswordField; }
    kelTextField& GetConfirmField() { return confirmField; }

private:
    kelLabel userNameLabel;
    kelLabel currentPasswordLabel;
    kelLabel newPasswordLabel;
    kelLabel confirmLabel;
    kelTextField userNameField;
    kelTextField currentPasswordField;
    kelTextField newPasswordField;
    kelTextField confirmField;
    kelButton okButton;
    kelButton cancelButton;
    int32_t result = 0;
};
