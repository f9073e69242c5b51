/*
 * Shows the reservations stored for the day picked in the date strip and turns the menu's commands
 * into changes of the Reservation table. Control enters through windowOpening, which builds the
 * window and makes the first load; later a new day in the strip leads through selectionChanged to
 * LoadReservations, and a menu command through actionPerformed to an add, an edit or a deletion.
 * Each change goes to the database first and touches the grid only after it succeeded. Rows are
 * filled through ShowInSelectedRow, so the grid's selection is the state that these steps share.
 */
#include "app/restaurant_salon/App_ReservationsDialog.h"

#include "app/restaurant_salon/ReservationDialog.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/RecordRecordset.h"
#include "records/Reservation.h"

namespace {

// Who took the reservation: the logged-in user, "0" for the administrator's login.
kelString currentUserId() {
    const kelString key = CurrentEmployeeKey();
    return key.isEmpty() ? kelString(u"0") : key;
}

} // namespace

// Builds the window from the outside in: layout, grid columns, menu, then the date strip's
// handler. The first load comes last because LoadReservations fills cells by column name and so
// needs the columns in place.
void App_ReservationsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Reservations");
    setSize(1200, 700);
    setCentered(1);
    result = 0;
    closeButton.setText(u"Close");
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    closeButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // Three columns and five rows, the 10-wide ones being gaps. Children are placed by column,
    // row, column span and row span: the date strip at 0, 0 spans all three columns, and the Close
    // button at 2, 4 sits under the menu in the last row.
    for (int32_t w : {kelTablePanel::stretch, 10, 140}) pane->addColumn(w, -1);
    for (int32_t h : {120, 10, kelTablePanel::stretch, 10, 30}) pane->addRow(h, -1);
    pane->add(&dateStrip, 0, 0, 3, 1);
    pane->add(&reservationGrid, 0, 2, 1, 1);
    pane->add(&commandMenu, 2, 2, 1, 1);
    pane->add(&closeButton, 2, 4, 1, 1);

    reservationGrid.setTitle(u"Reservations");
    // The last two columns are added with visible 0 and carry data instead of showing it: the
    // record key, which EditReservation and DeleteReservation read back to find the stored row,
    // and the telephone number, which prefills the edit form. The names are the ones used to write
    // and read cells, so a renamed column must be renamed in those methods too.
    const struct {
        const char16_t* name;
        const char16_t* title;
        int32_t width;
        int32_t type;
        int32_t visible;
    } columns[] = {
        {u"ReservationDate", u"Date", 1, kelGridColumn::typeDate, 1},
        {u"ReservationTime", u"Time", 1, kelGridColumn::typeTime, 1},
        {u"ReservationName", u"Name", 2, kelGridColumn::typeText, 1},
        {u"ReservationCount", GetSoftware()->IsRestaurant() ? u"#Guests" : u"Guests", 1, kelGridColumn::typeText, 1},
        {u"ReservedObject", u"Table", 1, kelGridColumn::typeText, 1},
        {u"ReservationStatus", u"Status", 1, kelGridColumn::typeText, 1},
        {u"reservationid", u"Hidden", 1, kelGridColumn::typeText, 0},
        {u"reservationTelephone", u"Hidden", 1, kelGridColumn::typeText, 0},
    };
    for (const auto& c : columns)
        reservationGrid.addColumn(c.name, c.title, c.width, kelAlignment::centre, 0, c.type, kelString(), 9,
                                  2, kelColor(255, 255, 255), kelColor(0, 0, 0), c.visible);

    commandMenu.setActionHandler(this);
    commandMenu.setSelectable(0);
    const kelColor teal(158, 226, 226), darkRed(158, 0, 0), black(0, 0, 0), white(255, 255, 255);
    // The third argument is the command text that actionPerformed compares, ignoring case; a
    // command renamed here alone would no longer reach its method.
    commandMenu.addItem(kelString(), u"Add Reservation", u"AddReservation", 0, teal, black);
    commandMenu.addItem(kelString(), u"Edit Reservation", u"EditReservation", 0, teal, black);
    commandMenu.addItem(kelString(), u"Delete Reservation", u"DeleteReservation", 0, darkRed, white);

    dateStrip.setSelectionHandler(this);
    // The strip calls back only on a selection, so the day it starts with is loaded here.
    LoadReservations();
}

// The Close button ends here as well, with result 1, while cancelPressed leaves 0. Neither stores
// or undoes anything, since each change was stored when it was made.
void App_ReservationsDialog::okPressed() {
    result = 1;
    close();
}

void App_ReservationsDialog::cancelPressed() {
    result = 0;
    close();
}

// Rebuilds the whole list from the database. When the filter or the open fails, the grid stays
// empty, as on a day without reservations.
void App_ReservationsDialog::LoadReservations() {
    // Painting is held back while rows are removed and added, and must be switched on again on
    // every way out; a return put between the two calls would leave the grid unpainted.
    reservationGrid.setPaintEnabled(0);
    reservationGrid.removeAllRows();
    RecordRecordset recordset;
    if (recordset.AddFilter(u"ReservationDate", u"=", dateStrip.getSelectedDate()) &&
        recordset.Open(Reservation::TableName())) {
        for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
            Reservation reservation;
            reservation.Load(recordset.Id());
            // A negative answer means that no row was added. Going on to ShowInSelectedRow would
            // then write this reservation over whichever row is selected.
            if (reservationGrid.storeAddRow() < 0) continue;
            ShowInSelectedRow(reservation);
        }
    }
    reservationGrid.setPaintEnabled(1);
}

// Writes one record into the selected row, so the caller must have the right row selected: the one
// just added, or the one being edited. A field added to the list needs its line here as well as
// its column in windowOpening.
void App_ReservationsDialog::ShowInSelectedRow(const Reservation& r) {
    reservationGrid.setSelectedCellValue(u"reservationid", r.keluid);
    reservationGrid.setSelectedCellValue(u"ReservationDate", r.ReservationDate);
    reservationGrid.setSelectedCellValue(u"ReservationTime", r.ReservationTime);
    reservationGrid.setSelectedCellValue(u"ReservationName", r.ReservationName);
    reservationGrid.setSelectedCellValue(u"reservationTelephone", r.ReservationTelephone);
    reservationGrid.setSelectedCellValue(u"ReservationCount", kelString(r.ReservationCount));
    reservationGrid.setSelectedCellValue(u"ReservedObject", r.ReservedObject);
    reservationGrid.setSelectedCellValue(u"ReservationStatus", r.ReservationStatus);
}

void App_ReservationsDialog::selectionChanged(const SelectionEvent& event) {
    // The handler interface does not say which control changed, so the source is checked before
    // the list is read again.
    if (event.getSourceId() == dateStrip.getId()) LoadReservations();
}

void App_ReservationsDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == closeButton.getId()) return okPressed();
    if (event.getSourceId() != commandMenu.getId()) return;
    if (event.commandText.equalsIgnoreCase(u"AddReservation"))
        AddReservation();
    else if (event.commandText.equalsIgnoreCase(u"EditReservation"))
        EditReservation();
    else if (event.commandText.equalsIgnoreCase(u"DeleteReservation"))
        DeleteReservation();
}

void App_ReservationsDialog::AddReservation() {
    // The day shown in the strip, which the form may change; a new count starts at one guest.
    ReservationDialog form;
    // The form works on text throughout, so the guest count goes in as "1" and comes back through
    // toInt.
    form.date = dateStrip.getSelectedDate();
    form.count = u"1";
    form.doModal(this);
    if (!form.isAccepted()) return;
    Reservation reservation;
    reservation.ReservationCount = form.count.toInt();
    reservation.ReservationDate = form.date;
    reservation.ReservationName = form.name;
    reservation.ReservationTelephone = form.telephone;
    reservation.ReservationStatus = form.status;
    reservation.ReservationTime = form.time;
    reservation.ReservedObject = form.table;
    // Day and user of the booking are set only for a new reservation; EditReservation leaves both
    // as they were first stored.
    reservation.ReservedOn = textDateToday();
    reservation.ReservedBy = currentUserId();
    kelString error;
    // Saved before the grid is touched: on a refusal the box shows the reason and no row appears
    // for a reservation that was not stored.
    if (!reservation.Save(error)) {
        showError(error, kelString());
        return;
    }
    // The form's day may differ from the strip's. With the strip on 5 May and a reservation
    // entered for 7 May, the record is stored and the method ends here; picking 7 May later lists
    // it through LoadReservations.
    if (!reservation.ReservationDate.equalsIgnoreCase(dateStrip.getSelectedDate())) return;
    if (reservationGrid.storeAddRow() < 0) return;
    ShowInSelectedRow(reservation);
}

void App_ReservationsDialog::EditReservation() {
    if (reservationGrid.getSelectedRow() < 0) {
        showError(u"Please select the reservation you wish to edit.", u"Reservation selection missing");
        return;
    }
    kelString key;
    reservationGrid.getSelectedCellValue(u"reservationid", key);
    Reservation reservation;
    // The record is fetched again by its key, so that fields the form does not show keep their
    // stored values when it is saved. It also catches a row whose reservation can no longer be
    // found.
    if (!reservation.FindByKeluid(key)) {
        showError(u"Error retrieving the reservation record", kelString());
        return;
    }
    ReservationDialog form;
    reservationGrid.getSelectedCellValue(u"ReservationCount", form.count);
    reservationGrid.getSelectedCellValue(u"ReservationTime", form.time);
    reservationGrid.getSelectedCellValue(u"ReservationName", form.name);
    reservationGrid.getSelectedCellValue(u"reservationTelephone", form.telephone);
    reservationGrid.getSelectedCellValue(u"ReservationStatus", form.status);
    reservationGrid.getSelectedCellValue(u"ReservedObject", form.table);
    // The day comes from the record and is locked in the form. The edited reservation therefore
    // stays on the shown day, and its row can be rewritten in place without asking whether it
    // still belongs in the list.
    form.date = reservation.ReservationDate;
    form.dateEditable = 0;
    form.doModal(this);
    if (!form.isAccepted()) return;
    reservation.ReservationCount = form.count.toInt();
    reservation.ReservationName = form.name;
    reservation.ReservationTelephone = form.telephone;
    reservation.ReservationStatus = form.status;
    reservation.ReservationTime = form.time;
    reservation.ReservedObject = form.table;
    kelString error;
    if (!reservation.Save(error)) {
        showError(error, kelString());
        return;
    }
    // Relies on the edited row still being the selected one after the modal form has closed.
    ShowInSelectedRow(reservation);
}

void App_ReservationsDialog::DeleteReservation() {
    // The row number is kept from before the question, because removeRow at the end needs it.
    const int64_t row = reservationGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the reservation you wish to delete.", u"Reservation selection missing");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected reservation?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    kelString key;
    reservationGrid.getSelectedCellValue(u"reservationid", key);
    RecordRecordset recordset;
    // The short circuit matters: DeleteAll removes what the recordset holds, so it must run only
    // after the key filter was accepted and the recordset opened with it. Dropping the first test
    // could widen the deletion beyond the one reservation.
    if (!recordset.AddFilter(u"keluid", u"=", key) || !recordset.Open(Reservation::TableName()) ||
        !recordset.DeleteAll()) {
        // The row stays listed: it still stands in the database.
        kelString error;
        // The database is asked for its error text only when the recordset was created; otherwise
        // the box shows the general message without a reason.
        if (recordset.IsCreated()) recordset.Database().GetLastError(error);
        showError(kelString(u"Error deleting the reservation") + (error.isEmpty() ? kelString() : kelString(u": ") + error),
                  kelString());
        return;
    }
    reservationGrid.removeRow(row);
}
