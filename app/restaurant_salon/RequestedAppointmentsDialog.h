// "Requested Appointments": the waiting list, oldest request first, with Show Available Time Slots
// (the search for the selected request; a booked request leaves the list), Edit (also a double click
// on a row), Delete and Close. Every change reaches the database at once.
#pragma once

#include <cstdint>

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"
#include "records/AppointmentRequest.h"

class RequestedAppointmentsDialog : public kelDialog, public kelMouseHandler {
public:
    RequestedAppointmentsDialog();
    ~RequestedAppointmentsDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    // The waiting list on the list engine (app/shell/setup/ListScreen.h), read again after every
    // change; the edit through AppointmentRequestDialog.
    static const ListScreenTable<RequestedAppointmentsDialog, AppointmentRequest>& ListTable();
    static const RecordScreenTable<RequestedAppointmentsDialog, AppointmentRequest>& ScreenTable();

    void LoadList();
    void ShowTimeSlots();
    void EditSelected() { EditOnList(*this); }
    void DeleteSelected() { DeleteOnList(*this); }

    kelGridDatabase list;
    kelButton slotsButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;
    int32_t result = 0;

private:
    // The request in its dialog over the list; a slot booked from it takes it off the list, which is
    // read again, and nothing is stored.
    ListEntry EnterRequest(AppointmentRequest& request, const ListRow& row);
    // A refused update says so in its own words.
    int32_t StoreRequest(AppointmentRequest& request, kelString& error);
    // The list is read again whatever the removal answered.
    int32_t RemoveRequest(const kelString& key);
};
