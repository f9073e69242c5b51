/*
 * Sets up the title and the exit button, places them on the grid, and turns a press of the button
 * into a call to the exit listener.
 */
#include "app/admin/App_AdminPanel.h"

#include "app/shell/ExitEventListener.h"
#include "core/kelFile.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

App_AdminPanel::App_AdminPanel() {
    InitButtons();
    LayoutButtons();
}

void App_AdminPanel::InitButtons() {
    titleLabel.setText(u"System Administration");
    titleLabel.setAlignment(kelAlignment::centre);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 24, 1, 1);
    exitButton.setText(u"Exit Administration");
    exitButton.setActionHandler(this);
    exitButton.setImage(getApplication().getImagesFolder() + getPathSeparator() + u"exit.gif", 0);
    exitButton.setCaptionAlignment(3);
}

void App_AdminPanel::LayoutButtons() {
    setMargins(0, 0, 0, 0);
    addColumn(25, -1);
    // Columns 1 to 8: four stretching columns, each with its gap. The fifth, column 9, follows the
    // loop without one.
    for (int32_t shared = 0; shared < 4; ++shared) {
        addColumn(stretch, -1);
        addColumn(10, -1);
    }
    addColumn(stretch, -1);
    addColumn(25, -1);
    addRow(80, -1);
    // Odd rows stretch and even ones are gaps, so row 19, the exit button's, is a stretching row.
    for (int32_t row = 1; row < 20; ++row) addRow(row % 2 == 1 ? stretch : 5, -1);
    addRow(stretch, -1);
    add(&titleLabel, 0, 0, 11, 1);
    add(&exitButton, 9, 19, 1, 1);
}

void App_AdminPanel::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() != exitButton.getId()) return;
    if (exitEventListener != nullptr) exitEventListener->ExitAdministration(getId());
}
