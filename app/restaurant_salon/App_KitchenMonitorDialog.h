// "Active Orders": the kitchen monitor in a maximised window with Refresh and Close. The customer
// dashboard's "Kitchen Monitor" runs it modally (after the right to view orders in the kitchen was
// checked) and does not read its result.
//
// Life: constructed (the monitor loads its cards and starts its timer) -> doModal: windowOpening lays
// it out -> refreshed by the timer and by Refresh, presses stored as they come -> Close, Escape, the
// close box: windowClosing stops the timer, closed.
#pragma once

#include <cstdint>

#include "app/restaurant_salon/App_KitchenMonitor.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_KitchenMonitorDialog : public kelDialog {
public:
    App_KitchenMonitorDialog();
    ~App_KitchenMonitorDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    // Always 1: the window closes, its timer stopped.
    int32_t windowClosing(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    App_KitchenMonitor monitor;
    kelButton refreshButton;
    kelButton closeButton;
    int32_t result = 0;
};
