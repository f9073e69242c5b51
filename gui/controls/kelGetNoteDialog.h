// The multi-line note question of askNote: a prompt over a text area. Enter types a line break and
// Escape stays in the text area, so only the buttons answer this dialog.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextArea.h"

class kelGetNoteDialog : public kelStandardDialog {
public:
    kelGetNoteDialog();
    ~kelGetNoteDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;

    kelTextArea textArea;
    kelString prompt;
    kelLabel promptLabel;
    kelString note;
};
