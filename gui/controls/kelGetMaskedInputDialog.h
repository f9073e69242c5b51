// The masked-entry question of askMaskedInput: a prompt over a field that follows a mask.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelStandardDialog.h"

class kelGetMaskedInputDialog : public kelStandardDialog {
public:
    kelGetMaskedInputDialog() = default;
    ~kelGetMaskedInputDialog() override = default;

    void windowOpening(const WindowEvent& event) override;

    kelString prompt;
    kelLabel promptLabel;
    kelMaskedField entryField;
};
