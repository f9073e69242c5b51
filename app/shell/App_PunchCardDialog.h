// The time clock at the counter: an employee types user name and password and punches in or out. A
// punch is a PunchInOutRecord row; punching out closes the employee's open row, whatever day it was
// punched in on. The home and restaurant dashboards run it modally; it has no result.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class App_PunchCardDialog : public kelDialog {
public:
    // Non-zero punches in, 0 punches out.
    explicit App_PunchCardDialog(int32_t punchIn);
    ~App_PunchCardDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Punch(); }
    void cancelPressed() override { dismiss(); }
    void actionPerformed(const ActionEvent& event) override;

    // Every refusal is a box; nothing is written unless the credentials are valid and the mode allows.
    void Punch();

    kelTextField& GetUserNameField() { return userNameField; }
    kelTextField& GetPasswordField() { return passwordField; }

private:
    int32_t mode = 1;
    kelLabel userNameLabel;
    kelLabel passwordLabel;
    kelTextField userNameField;
    kelTextField passwordField;
    kelButton punchButton;
    kelButton cancelButton;
};
