// The administration panel, card "Admin" of the main frame: the back-office home screen under the
// title "System Administration", a fixed grid of large image buttons, each opening one setup,
// history or import screen modally over the panel, dropping down the "Employees", "Utilities" or
// "Reports" menu (AdminMenus), or leaving the administration. The panel keeps no data: every screen
// loads and saves its own records, and nothing is read back or refreshed when it closes.
//
// The grid: 11 columns (25 pixels, five shared button columns 1, 3, 5, 7, 9 with 10-pixel gaps,
// 25 pixels) and 21 rows (80 pixels for the title, ten shared button rows 1, 3, ..., 19 with 5-pixel
// gaps, an empty shared last row). Which buttons are placed follows the edition and the order-
// fulfilment flag as they stand when the panel is built (once, with the main frame, before any
// login); a button that is not placed never shows nor fires. A placed button whose screen is not part
// of the program yet shows disabled (AdminButtons says which).
//
// "Exit Administration" tells the ExitEventListener (the main frame) with the panel's own id, and the
// frame shows "Main" again; without a listener it does nothing.
#pragma once

#include <array>
#include <cstdint>

#include "app/admin/panel/AdminButtons.h"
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
    // What "Exit Administration" does: tells the listener, if any, with the panel's id.
    void ExitAdministration();

    // The button of the table entry with that caption (as the table writes it), null when none.
    kelButton* GetButton(const kelString& caption);
    // Whether the entry's button stands on the panel in this edition.
    int32_t IsPlaced(const kelButton& button) const;
    const AdminButton& EntryOf(const kelButton& button) const;

    kelLabel titleLabel;
    std::array<kelButton, AdminButtonCount> buttons;
    kelButton& exitButton = buttons[AdminExitButton];

private:
    void InitButtons();
    void LayoutButtons();

    ExitEventListener* exitEventListener = nullptr;
    std::array<int32_t, AdminButtonCount> placed{};
};
