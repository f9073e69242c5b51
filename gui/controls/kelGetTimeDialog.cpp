#include "gui/controls/kelGetTimeDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

void kelGetTimeDialog::windowOpening(const WindowEvent&) {
    setTitle(title);
    kelTablePanel* pane = beginContents(300, 180, 20, 10, 20, 10);
    for (int32_t w : {kelTablePanel::stretch, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 15, 30})
        pane->addRow(h, -1);
    // The time dialog shows its prompt as given, line breaks included.
    promptLabel.setText(prompt);
    promptLabel.setAlignment(kelAlignment::left);
    pane->add(&promptLabel, 0, 0, 4, 1);
    pane->add(&timeSelector, 0, 1, 4, 1);
    pane->add(&okButton, 2, 3, 1, 1);
    pane->add(&cancelButton, 3, 3, 1, 1);
    kelComponent::setFocus(&timeSelector);
}
