// The drive chooser of askDrive: the drives of the machine in a list.
#pragma once

#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"

class kelGetDriveDialog : public kelStandardDialog {
public:
    kelGetDriveDialog() = default;
    ~kelGetDriveDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    kelComboBox driveList;
    kelLabel driveLabel;
    kelString drive;
};
