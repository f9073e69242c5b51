/*
 * Fills a list with the machine's drives each time the window opens and puts the chosen one into
 * drive. That field is written only on acceptance, so a refused OK does not disturb its earlier
 * value.
 */
#include "gui/controls/kelGetDriveDialog.h"

#include <vector>

#include "core/kelFile.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

void kelGetDriveDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(500, 180, 20, 10, 20, 10);
    for (int32_t w : {kelTablePanel::stretch, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 10, 30})
        pane->addRow(h, -1);
    driveLabel.setText(u"Drive");
    driveLabel.setAlignment(kelAlignment::left);
    // The machine's own drives (folder roots here) take the place of a fixed list of letters.
    driveList.removeAllItems();
    // The list has just been emptied, so opening the dialog again does not repeat the drives.
    std::vector<kelFileEntry> drives;
    kelFile::listDrives(drives);
    // The path is the shown text, and so it is also what okPressed reads back.
    for (const kelFileEntry& d : drives)
        driveList.addItem(d.path, kelString(), 1);
    pane->add(&driveLabel, 0, 0, 4, 1);
    pane->add(&driveList, 0, 1, 4, 1);
    pane->add(&okButton, 2, 3, 1, 1);
    pane->add(&cancelButton, 3, 3, 1, 1);
    kelComponent::setFocus(&driveList);
}

void kelGetDriveDialog::okPressed() {
    kelString chosen = driveList.getSelectedText();
    // Trimmed before the test, so that a text of nothing but spaces counts as no choice.
    chosen.trim();
    if (chosen.isEmpty()) {
        showWarning(u"Please select a drive", u"No drive selected");
        return;
    }
    drive = chosen;
    accept();
}
