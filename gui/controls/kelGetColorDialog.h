// The colour chooser of askColor: a chart of swatches, red, green and blue fields and a preview.
// A swatch fills the fields; typing in them updates the preview. Enter and Escape do not answer it.
#pragma once

#include "gui/controls/kelColorChart.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelSelectionHandler.h"

class kelGetColorDialog : public kelStandardDialog, public kelSelectionHandler, public kelDataChangeHandler {
public:
    kelGetColorDialog();
    ~kelGetColorDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void selectionChanged(const SelectionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;

    kelColorChart colorChart;
    kelTextField redField;
    kelTextField greenField;
    kelTextField blueField;
    kelLabel previewLabel;
    kelColor selectedColor;
};
