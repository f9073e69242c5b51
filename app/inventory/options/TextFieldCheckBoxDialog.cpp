/*
 * Asks for one text and one yes/no value in a modal form whose record is the dialog itself. The
 * table pairs each control with a member: ShowRecordFields fills the controls when the window
 * opens, and ReadRecordFields moves the entries back on OK. A cancelled run therefore leaves text
 * and checkState as the opener set them.
 */
#include "app/inventory/options/TextFieldCheckBoxDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

const RecordScreenTable<TextFieldCheckBoxDialog, TextFieldCheckBoxDialog>&
TextFieldCheckBoxDialog::ScreenTable() {
    using D = TextFieldCheckBoxDialog;
    // The captions are the opener's.
    static const RecordScreenTable<D, D> table{
        .fields = {{u"", &D::textField, &D::text}, {u"", &D::checkBox, &D::checkState, FieldKind::Flag}},
    };
    return table;
}

void TextFieldCheckBoxDialog::windowOpening(const WindowEvent&) {
    setTitle(kelString());
    kelTablePanel* pane = beginContents(500, 210, 20, 10, 20, 10);
    result = 0;
    // Each caption takes one line, also in the box of an empty entry.
    fieldCaption = flatten(fieldCaption);
    checkCaption = flatten(checkCaption);
    captionLabel.setText(fieldCaption);
    captionLabel.setAlignment(kelAlignment::left);
    checkBox.setText(checkCaption);
    ShowRecordFields(*this, *this);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(100, -1);
    pane->addColumn(100, -1);
    // The fourth row, 15 high, holds no control and parts the check box from the buttons.
    for (int32_t h : {25, 25, 25, 15, 25})
        pane->addRow(h, -1);
    pane->add(&captionLabel, 0, 0, 4, 1);
    pane->add(&textField, 0, 1, 4, 1);
    pane->add(&checkBox, 0, 2, 4, 1);
    pane->add(&okButton, 2, 4, 1, 1);
    pane->add(&cancelButton, 3, 4, 1, 1);
    kelComponent::setFocus(&textField);
}

void TextFieldCheckBoxDialog::okPressed() {
    // Tested before ReadRecordFields, so a refused OK changes no member and result stays 0.
    if (textField.getText().isEmpty()) {
        showError(kelString(u"Please enter a value for : \"") + fieldCaption + u"\"", kelString());
        return;
    }
    ReadRecordFields(*this, *this);
    result = 1;
    accept();
}

void TextFieldCheckBoxDialog::cancelPressed() {
    result = 0;
    kelStandardDialog::cancelPressed();
}
