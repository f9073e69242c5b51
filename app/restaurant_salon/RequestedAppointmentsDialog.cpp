/*
 * Shows the waiting list in a grid and lets the clerk book, edit or delete the selected request.
 * Booking runs directly through ShowTimeSlots, which reads the stored request and hands it to the
 * search. Edit and delete go through the shared list-screen steps, which get their texts and their
 * hooks from ListTable and ScreenTable. A request can also be booked from inside its edit form, so
 * both ways reload the grid after a booking.
 */
#include "app/restaurant_salon/RequestedAppointmentsDialog.h"

#include "app/restaurant_salon/AppointmentBooking.h"
#include "app/restaurant_salon/AppointmentRequestDialog.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"

// One local table gives the four buttons their text, picture and handler. A button added here also
// needs a place in windowOpening and a branch in actionPerformed.
RequestedAppointmentsDialog::RequestedAppointmentsDialog() {
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&slotsButton, u"Show Available Time Slots", u"view.gif"},
                   {&editButton, u"Edit", u"edit.gif"},
                   {&deleteButton, u"Delete", u"delete.gif"},
                   {&closeButton, u"Close", u"close.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
}

void RequestedAppointmentsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Requested Appointments");
    setSize(1200, 500);
    setCentered(1);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(10, 20, 10, 10);
    for (int32_t h : {kelTablePanel::stretch, 10, 30}) pane->addRow(h, -1);
    for (int32_t w : {220, 100, 100, kelTablePanel::stretch, 80, 5, 80}) pane->addColumn(w, -1);
    pane->add(&list, 0, 0, 7, 1);
    pane->add(&slotsButton, 0, 2, 1, 1);
    pane->add(&editButton, 1, 2, 1, 1);
    pane->add(&deleteButton, 2, 2, 1, 1);
    pane->add(&closeButton, 6, 2, 1, 1);
    // Sends clicks in the grid to mouseClicked, which opens the edit form.
    list.setMouseHandler(this);
    LoadList();
    result = 0;
}

// Builds the grid anew, columns included, and so can be called again at any time after a change.
// The reset comes first, since the columns would otherwise be added a second time.
void RequestedAppointmentsDialog::LoadList() {
    constexpr int32_t left = kelAlignment::left, centred = kelAlignment::centre;
    constexpr int32_t text = kelGridColumn::typeText, date = kelGridColumn::typeDate, time = kelGridColumn::typeTime;
    // Painting stays off until the rows are in, so the half-built grid is not drawn. The matching
    // call at the end must be reached, or the list would stay blank.
    list.setPaintEnabled(0);
    list.reset();
    list.setTitle(u"Requested Appointments");
    list.setShowRowNumbers(0);
    list.addColumn(u"CustomerName", u"Customer", 2, left, 0, text, kelString());
    list.addColumn(u"Telephone", u"Telephone", 1, centred, 0, text, kelString());
    list.addColumn(u"StylistName", u"Requested<br>Stylist", 2, left, 0, text, kelString());
    list.addColumn(u"FromDate", u"From Date", 1, centred, 0, date, kelString());
    list.addColumn(u"ToDate", u"To Date", 1, centred, 0, date, kelString());
    list.addColumn(u"FromTime", u"From Time", 1, centred, 0, time, kelString());
    list.addColumn(u"ToTime", u"To Time", 1, centred, 0, time, kelString());
    list.addColumn(u"AppointmentLengthInMinutes", u"Appointment<br>Length", 1, centred, 0, text, kelString());
    list.open(AppointmentRequest::TableName(), u"CreatedDate", 1);
    list.setPaintEnabled(1);
}

// The key column names the request behind a row, and the two texts appear when Edit or Delete is
// pressed with no row selected.
const ListScreenTable<RequestedAppointmentsDialog, AppointmentRequest>& RequestedAppointmentsDialog::ListTable() {
    using D = RequestedAppointmentsDialog;
    static const ListScreenTable<D, AppointmentRequest> table{
        .grid = &D::list,
        .keyColumn = u"keluid",
        .editNothingSelected = {u"Please select an appointment request your wish to edit", u"", true},
        .deleteNothingSelected = {u"Please select an appointment request your wish to delete", u"", true},
        .enterRecord = &D::EnterRequest,
        .reloadList = &D::LoadList,
    };
    return table;
}

// Has no field rows, because the entry is done by AppointmentRequestDialog. It supplies only the
// delete question and the hooks that store and remove a request.
const RecordScreenTable<RequestedAppointmentsDialog, AppointmentRequest>& RequestedAppointmentsDialog::ScreenTable() {
    using D = RequestedAppointmentsDialog;
    static const RecordScreenTable<D, AppointmentRequest> table{
        .deleteQuestion = u"Are you sure you want to delete the selected request?",
        .deleteTitle = u"Confirm Deletion",
        .removeRecord = &D::RemoveRequest,
        .saveRecord = &D::StoreRequest,
    };
    return table;
}

// Searches free times for the selected request with the days, window and length as stored, without
// opening the edit form.
void RequestedAppointmentsDialog::ShowTimeSlots() {
    ListRow row;
    if (!SelectGridRow(*this, list, u"keluid", {u"Please select an appointment request first", u"", true}, row))
        return;
    AppointmentRequest r;
    // The request is read afresh by its key and not taken from the grid's texts. If it has left
    // the waiting list since the grid was loaded, nothing happens.
    if (row.key.isEmpty() || !r.FindByKeluid(row.key)) return;
    // The booking takes the request off the waiting list in its own transaction.
    if (!FindAvailableTimeSlots(this, r.StylistID, r.FromDate, r.ToDate, r.FromTime, r.ToTime,
                                kelString(r.AppointmentLengthInMinutes), r.CustomerID, r.CustomerName, r.Telephone,
                                r.Note, r.keluid)) {
        // Nothing was booked, so the request is still waiting and the grid is still right.
        return;
    }
    // Reloaded before the message, so the booked request is already gone from the list when the
    // clerk reads it.
    LoadList();
    showInformation(u"Appointment booked successfully", kelString());
}

// Runs the edit form on the request and tells the list screen whether there is something to save.
// Entered means the record now holds the new values; Dropped means it must not be stored.
ListEntry RequestedAppointmentsDialog::EnterRequest(AppointmentRequest& request, const ListRow&) {
    AppointmentRequestDialog dialog;
    dialog.ShowRequest(request);
    dialog.doModal(this);
    // Tested before result, which is 0 after a booking as well as after Cancel. The booking has
    // already taken the request off the list, so saving it now would be wrong and the grid must be
    // reloaded.
    if (dialog.booked) {
        LoadList();
        return ListEntry::Dropped;
    }
    if (dialog.result != 1) return ListEntry::Dropped;
    dialog.TakeRequest(request);
    return ListEntry::Entered;
}

// Returns 1 when saved. On failure it shows its own message and empties the error text, so the
// caller gets the 0 without a second text to show.
int32_t RequestedAppointmentsDialog::StoreRequest(AppointmentRequest& request, kelString& error) {
    if (request.Save(error)) return 1;
    showError(u"Error updating the selected appointment request", kelString());
    error = kelString();
    return 0;
}

int32_t RequestedAppointmentsDialog::RemoveRequest(const kelString& key) {
    AppointmentRequest::Remove(key);
    return 1;
}

// The Close button ends here too, so closing that way gives result 1, and only cancelPressed gives
// 0.
void RequestedAppointmentsDialog::okPressed() {
    result = 1;
    close();
}

void RequestedAppointmentsDialog::cancelPressed() {
    result = 0;
    close();
}

// A click in the grid does the same as the Edit button; clicks from any other source are ignored.
void RequestedAppointmentsDialog::mouseClicked(const MouseEvent& event) {
    if (event.getSourceId() == list.getId()) EditSelected();
}

// All four buttons share this handler and are told apart by their ids; an unknown source does
// nothing.
void RequestedAppointmentsDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == slotsButton.getId())
        ShowTimeSlots();
    else if (source == editButton.getId())
        EditSelected();
    else if (source == deleteButton.getId())
        DeleteSelected();
    else if (source == closeButton.getId())
        okPressed();
}
