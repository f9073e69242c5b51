// The small form of one item of the floor layout: its name, action name, picture path, colours and
// size in cells. The designer sets the values, runs it and reads them back after OK; the form stores
// nothing. Enter and Escape have no meaning of their own here.
//
// Life (kelStandardDialog's): constructed (empty texts, black on white, spans 1) ->
// values set by the opener -> doModal: windowOpening shows them -> OK: an empty name or action name
// shows its box (empty title) and the form stays open, else the values are taken, accepted 1, closed |
// Cancel, the close box: accepted 0, closed. The form is its own record of a record-screen table
// (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "core/kelColor.h"
#include "gui/controls/kelColorChooserField.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class LayoutItemDialog : public kelStandardDialog {
public:
    static constexpr int32_t maximumSpan = 20;

    LayoutItemDialog();
    ~LayoutItemDialog() override = default;

    static const RecordScreenTable<LayoutItemDialog, LayoutItemDialog>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    // Checks the name, then the action name.
    void okPressed() override;

    kelLabel nameLabel;
    kelLabel actionNameLabel;
    kelLabel imagePathLabel;
    kelLabel backgroundLabel;
    kelLabel foregroundLabel;
    kelLabel columnSpanLabel;
    kelLabel rowSpanLabel;
    kelTextField nameField;
    kelTextField actionNameField;
    kelTextField imagePathField;
    kelColorChooserField backgroundField;
    kelColorChooserField foregroundField;
    kelSpinner columnSpanSpinner;
    kelSpinner rowSpanSpinner;

    kelString name;
    kelString actionName;
    kelString imagePath;
    kelColor background{255, 255, 255};
    kelColor foreground{0, 0, 0};
    int32_t columnSpan = 1;
    int32_t rowSpan = 1;
};
