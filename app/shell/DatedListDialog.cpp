#include "app/shell/DatedListDialog.h"

#include "app/shell/DatedListPanel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

DatedListDialog::DatedListDialog(const kelString& title, DatedListPanel& listPanel)
    : windowTitle(title), panel(listPanel) {}

void DatedListDialog::windowOpening(const WindowEvent&) {
    setTitle(windowTitle);
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    closeButton.setText(u"Close");
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    closeButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(120, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&panel, 0, 0, 2, 1);
    pane->add(&closeButton, 1, 2, 1, 1);
}

void DatedListDialog::okPressed() {
    result = 1;
    close();
}

void DatedListDialog::cancelPressed() {
    result = 0;
    close();
}

void DatedListDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == closeButton.getId()) okPressed();
}
