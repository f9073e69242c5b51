// The font chooser of askFont: an installed font family, a size of 8 points or more, and bold,
// italic and underlined. Enter and Escape do not answer it.
#pragma once

#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelGetFontDialog : public kelStandardDialog {
public:
    kelGetFontDialog();
    ~kelGetFontDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    kelLabel nameLabel;
    kelLabel sizeLabel;
    kelComboBox fontList;
    kelTextField sizeField;
    kelCheckBox boldBox;
    kelCheckBox italicBox;
    kelCheckBox underlinedBox;
    kelString fontName;
    int32_t size = -1;
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t underlined = 0;
};
