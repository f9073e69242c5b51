// The time question of askTime: a prompt over a time selector.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTimeSelector.h"

class kelGetTimeDialog : public kelStandardDialog {
public:
    kelGetTimeDialog() = default;
    ~kelGetTimeDialog() override = default;

    void windowOpening(const WindowEvent& event) override;

    kelString prompt;
    kelString title;
    kelLabel promptLabel;
    kelTimeSelector timeSelector;
};
