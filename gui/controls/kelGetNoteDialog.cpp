#include "gui/controls/kelGetNoteDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

kelGetNoteDialog::kelGetNoteDialog() {
    setOkOnEnter(0);
    setCancelOnEscape(0);
}

void kelGetNoteDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(600, 410, 20, 10, 20, 10);
    for (int32_t w : {kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {25, kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    promptLabel.setText(flatten(prompt));
    promptLabel.setAlignment(kelAlignment::left);
    textArea.setText(note);
    pane->add(&promptLabel, 0, 0, 3, 1);
    pane->add(&textArea, 0, 1, 3, 1);
    pane->add(&okButton, 1, 3, 1, 1);
    pane->add(&cancelButton, 2, 3, 1, 1);
    kelComponent::setFocus(&textArea);
}

void kelGetNoteDialog::okPressed() {
    note = textArea.getText();
    accept();
}

void kelGetNoteDialog::cancelPressed() {
    note = kelString();
    kelStandardDialog::cancelPressed();
}
