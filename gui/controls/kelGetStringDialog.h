// The one-line text question of askString: a prompt over an entry field that may hide its text.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelGetStringDialog : public kelStandardDialog {
public:
    kelGetStringDialog() = default;
    ~kelGetStringDialog() override = default;

    void windowOpening(const WindowEvent& event) override;

    kelString prompt;
    kelLabel promptLabel;
    kelTextField entryField;
    // Columns the entry field spans: 1 to 5, anything else all six.
    int32_t fieldSpan = -1;
};
