/*
 * Passes one caption to both list and title, and lays out the dialog when its window opens, giving
 * the list the initial focus.
 */
#include "gui/grids/kelRearrangerDialog.h"

#include "gui/controls/kelTablePanel.h"

void kelRearrangerDialog::setCaption(const kelString& text) {
    rearranger.setCaption(text);
    setTitle(text);
}

void kelRearrangerDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(400, 500, 10, 10, 10, 10);
    for (int32_t w : {kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    // The middle row stays empty, as a gap above the buttons.
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&rearranger, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);
    kelComponent::setFocus(&rearranger);
}
