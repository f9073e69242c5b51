// "Appointment Request - Waiting list": one customer's wish for an appointment (stylist or any, a
// service or a note, a range of days, a daily window and a length). OK first searches free times for
// it (FindAvailableTimeSlots); a booked slot closes the dialog not accepted (nothing more to keep),
// otherwise it closes accepted and the caller keeps the request on the waiting list.
//
// Life: constructed (lists loaded, length 15) -> the caller sets the request fields (an edited
// request also its key) -> doModal: windowOpening shows them, result 0 -> OK: the first failed check
// (customer, note or service, length) shows its box and the dialog stays open; else the search runs:
// booked -> "Appointment booked successfully", result 0 (booked 1), closed | not booked -> result 1,
// closed | Cancel: result 0, closed. The request's values are stated in DatedEntryDialog's field table.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/DatedEntryDialog.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"
#include "gui/controls/kelTimeSelector.h"
#include "records/AppointmentRequest.h"

class AppointmentRequestDialog : public kelStandardDialog {
public:
    AppointmentRequestDialog();
    ~AppointmentRequestDialog() override = default;

    static const std::vector<EntryField<AppointmentRequestDialog, AppointmentRequest>>& EntryFields();

    void LoadLists();
    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;

    // The request fields from a stored request (with its key) and into a row to store.
    void ShowRequest(const AppointmentRequest& request);
    void TakeRequest(AppointmentRequest& request) const;

    kelLabel captions[10];
    kelTextField customerField;
    kelTextField telephoneField;
    kelTextField noteField;
    kelComboBox stylistList;
    kelComboBox serviceList;
    kelSpinner lengthSpinner;
    kelDateSelector fromDateSelector;
    kelDateSelector toDateSelector;
    kelTimeSelector fromTimeSelector;
    kelTimeSelector toTimeSelector;
    kelButton customerButton;

    int32_t result = 0;
    // 1 when OK booked an appointment from the request.
    int32_t booked = 0;
    // The stored request being edited; its booking takes it off the waiting list. Empty for a new one.
    kelString requestKey;
    kelString customerKey;
    kelString customerName;
    kelString stylistKey;
    kelString stylistName;
    kelString requestedService;
    kelString note;
    kelString telephone;
    kelString fromDate;
    kelString fromTime;
    kelString toDate;
    kelString toTime;
    int32_t length = 15;

private:
    void otherAction(const ActionEvent& event) override;
    void ChooseCustomer();
};
