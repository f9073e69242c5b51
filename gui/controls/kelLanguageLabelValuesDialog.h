// The modal dialog "Label Translations" in which the user types the text of one screen label in
// each of eleven languages. The label menu fills it from the label's dictionary row, runs it and,
// when the user accepted it, reads the fields back and stores them.
#pragma once

#include <array>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class kelLanguageLabelValuesDialog : public kelDialog {
public:
    static constexpr int32_t languageCount = 11;
    // The dictionary columns, in the order of the dialog's rows.
    static const std::array<const char16_t*, languageCount>& columnNames();

    kelLanguageLabelValuesDialog();
    ~kelLanguageLabelValuesDialog() override = default;

    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    // 1, also when the window has no content pane (the layout part is skipped then).
    int32_t buildLayout();
    kelString& getLabelText(kelString& out) const;

    kelTextField& getLabelField() { return labelField; }
    kelTextField& getLanguageField(int32_t index) { return languageFields[static_cast<size_t>(index)]; }
    kelButton& getOkButton() { return okButton; }
    kelButton& getCancelButton() { return cancelButton; }
    int32_t isAccepted() const { return accepted; }

private:
    kelButton okButton;
    kelButton cancelButton;
    kelTextField labelField;
    int32_t accepted = 0;
    kelLabel labelCaption;
    std::array<kelLabel, languageCount> languageCaptions;
    std::array<kelTextField, languageCount> languageFields;
};
