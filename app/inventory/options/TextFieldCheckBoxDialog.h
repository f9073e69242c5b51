// The small input of the product option setup: one text field under a caption and one check box, for
// a group (its name and whether several of its selections may be chosen) or a selection (its name and
// whether it is ticked by default). The opener sets the captions and the starting values and reads
// them back after OK.
//
// Life: constructed (checkState 0) -> the opener sets fieldCaption, checkCaption, text, checkState ->
// doModal: windowOpening, result 0 -> OK or Enter: an empty text shows a box and stays, else text and
// checkState taken, result 1, close | Cancel or Escape: result 0, close. The form is its own record
// of a record-screen table (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class TextFieldCheckBoxDialog : public kelStandardDialog {
public:
    TextFieldCheckBoxDialog() = default;
    ~TextFieldCheckBoxDialog() override = default;

    static const RecordScreenTable<TextFieldCheckBoxDialog, TextFieldCheckBoxDialog>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;

    kelLabel captionLabel;
    kelTextField textField;
    kelCheckBox checkBox;
    kelString fieldCaption;
    kelString checkCaption;
    // In: the starting values; out, after OK: what was entered (the text as typed, not trimmed).
    kelString text;
    int32_t checkState = 0;
    int32_t result = 0;
};
