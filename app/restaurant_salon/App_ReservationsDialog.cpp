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

namespace {

// Who took the reservation: the logged-in user, "0" for the administrator's login.
kelString currentUserId() {
    const kelString key = CurrentEmployeeKey();
    return key.isEmpty() ? kelString(u"0") : key;
}

} // namespace

ListScreenTable<App_ReservationsDialog, Reservation> App_ReservationsDialog::ListTable() const {
    using D = App_ReservationsDialog;
    using C = kelGridColumn;
    constexpr int32_t centre = kelAlignment::centre;
    return {
        .grid = &D::reservationGrid,
        .columns = {{u"ReservationDate", u"Date", 1, [](const Reservation& r) { return r.ReservationDate; }, centre,
                     C::typeDate},
                    {u"ReservationTime", u"Time", 1, [](const Reservation& r) { return r.ReservationTime; }, centre,
                     C::typeTime},
                    {u"ReservationName", u"Name", 2, [](const Reservation& r) { return r.ReservationName; }, centre},
                    {u"ReservationCount", GetSoftware()->IsRestaurant() ? u"#Guests" : u"Guests", 1,
                     [](const Reservation& r) { return kelString(r.ReservationCount); }, centre},
                    {u"ReservedObject", u"Table", 1, [](const Reservation& r) { return r.ReservedObject; }, centre},
                    {u"ReservationStatus", u"Status", 1, [](const Reservation& r) { return r.ReservationStatus; },
                     centre},
                    // Carried for editing, not drawn.
                    {u"reservationid", u"Hidden", 1, nullptr, centre, C::typeText, false},
                    {u"reservationTelephone", u"Hidden", 1,
                     [](const Reservation& r) { return r.ReservationTelephone; }, centre, C::typeText, false}},
        .keyColumn = u"reservationid",
        .editNothingSelected = {u"Please select the reservation you wish to edit.", u"Reservation selection missing"},
        .deleteNothingSelected = {u"Please select the reservation you wish to delete.",
                                  u"Reservation selection missing"},
        .recordMissing = {u"Error retrieving the reservation record"},
        .enterRecord = &D::EnterReservation,
        .listsRecord = &D::IsOfShownDay,
    };
}

const RecordScreenTable<App_ReservationsDialog, Reservation>& App_ReservationsDialog::ScreenTable() {
    static const RecordScreenTable<App_ReservationsDialog, Reservation> table{
        .deleteQuestion = u"Are you sure you want to delete the selected reservation?",
        .deleteTitle = u"Confirm Deletion",
        .removeRecord = &App_ReservationsDialog::DeleteStoredReservation,
    };
    return table;
}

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
    for (int32_t w : {kelTablePanel::stretch, 10, 140}) pane->addColumn(w, -1);
    for (int32_t h : {120, 10, kelTablePanel::stretch, 10, 30}) pane->addRow(h, -1);
    pane->add(&dateStrip, 0, 0, 3, 1);
    pane->add(&reservationGrid, 0, 2, 1, 1);
    pane->add(&commandMenu, 2, 2, 1, 1);
    pane->add(&closeButton, 2, 4, 1, 1);

    reservationGrid.setTitle(u"Reservations");
    AddListColumns(*this, ListTable());

    commandMenu.setActionHandler(this);
    commandMenu.setSelectable(0);
    const kelColor teal(158, 226, 226), darkRed(158, 0, 0), black(0, 0, 0), white(255, 255, 255);
    commandMenu.addItem(kelString(), u"Add Reservation", u"AddReservation", 0, teal, black);
    commandMenu.addItem(kelString(), u"Edit Reservation", u"EditReservation", 0, teal, black);
    commandMenu.addItem(kelString(), u"Delete Reservation", u"DeleteReservation", 0, darkRed, white);

    dateStrip.setSelectionHandler(this);
    LoadReservations();
}

void App_ReservationsDialog::okPressed() {
    result = 1;
    close();
}

void App_ReservationsDialog::cancelPressed() {
    result = 0;
    close();
}

void App_ReservationsDialog::LoadReservations() {
    LoadListRows(*this, ListTable(), {{u"ReservationDate", u"=", dateStrip.getSelectedDate()}});
}

void App_ReservationsDialog::selectionChanged(const SelectionEvent& event) {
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

ListEntry App_ReservationsDialog::EnterReservation(Reservation& reservation, const ListRow& row) {
    const bool adding = row.index < 0;
    ReservationDialog form;
    if (adding) {
        // The day shown in the strip, which the form may change; a new count starts at one guest.
        form.date = dateStrip.getSelectedDate();
        form.count = u"1";
    } else {
        reservationGrid.getCellValue(row.index, u"ReservationCount", form.count);
        reservationGrid.getCellValue(row.index, u"ReservationTime", form.time);
        reservationGrid.getCellValue(row.index, u"ReservationName", form.name);
        reservationGrid.getCellValue(row.index, u"reservationTelephone", form.telephone);
        reservationGrid.getCellValue(row.index, u"ReservationStatus", form.status);
        reservationGrid.getCellValue(row.index, u"ReservedObject", form.table);
        form.date = reservation.ReservationDate;
        form.dateEditable = 0;
    }
    form.doModal(this);
    if (!form.isAccepted()) return ListEntry::Dropped;
    reservation.ReservationCount = form.count.toInt();
    if (adding) {
        reservation.ReservationDate = form.date;
        reservation.ReservedOn = textDateToday();
        reservation.ReservedBy = currentUserId();
    }
    reservation.ReservationName = form.name;
    reservation.ReservationTelephone = form.telephone;
    reservation.ReservationStatus = form.status;
    reservation.ReservationTime = form.time;
    reservation.ReservedObject = form.table;
    return ListEntry::Entered;
}

int32_t App_ReservationsDialog::IsOfShownDay(const Reservation& reservation) {
    return reservation.ReservationDate.equalsIgnoreCase(dateStrip.getSelectedDate()) ? 1 : 0;
}

int32_t App_ReservationsDialog::DeleteStoredReservation(const kelString& key) {
    RecordRecordset recordset;
    if (recordset.AddFilter(u"keluid", u"=", key) && recordset.Open(Reservation::TableName()) && recordset.DeleteAll())
        return 1;
    kelString error;
    if (recordset.IsCreated()) recordset.Database().GetLastError(error);
    showError(kelString(u"Error deleting the reservation") + (error.isEmpty() ? kelString() : kelString(u": ") + error),
              kelString());
    return 0;
}
