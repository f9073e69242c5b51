// The administration panel, card "Admin" of the main frame: the back-office home screen under the
// title "System Administration". Until its setup and history screens are built it holds only the
// title and "Exit Administration", which takes the user back to the "Main" card: the panel tells
// its ExitEventListener (the main frame) with its own id; without a listener the button does nothing.
//
// The grid is the finished panel's: 11 columns (25 pixels, five shared button columns with 10-pixel
// gaps, 25 pixels) and 21 rows (80 pixels for the title, ten shared button rows with 5-pixel gaps,
// an empty shared last row); "Exit Administration" stands in its cell (9, 19).
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelActionHandler.h"

class ExitEventListener;

class App_AdminPanel : public kelTablePanel, public kelActionHandler {
public:
    App_AdminPanel();
    ~App_AdminPanel() override = default;

    void SetExitEventListener(ExitEventListener* listener) { exitEventListener = listener; }
    void actionPerformed(const ActionEvent& event) override;

    kelLabel titleLabel;
    kelButton exitButton;

private:
    void InitButtons();
    void LayoutButtons();

    ExitEventListener* exitEventListener = nullptr;
};
