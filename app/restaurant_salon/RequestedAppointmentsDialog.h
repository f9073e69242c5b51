// "Requested Appointments": the waiting list, oldest request first, with Show Available Time Slots
// (the search for the selected request; a booked request leaves the list), Edit (also a double click
// on a row), Delete and Close. Every change reaches the database at once.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"

class RequestedAppointmentsDialog : public kelDialog, public kelMouseHandler {
public:
    RequestedAppointmentsDialog();
    ~RequestedAppointmentsDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    void LoadList();
    void ShowTimeSlots();
    void EditSelected();
    void DeleteSelected();
    // The key of the selected request; empty (and the warning shown) when no row is selected.
    kelString SelectedKey(const char16_t* warning);

    kelGridDatabase list;
    kelButton slotsButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;
    int32_t result = 0;
};
