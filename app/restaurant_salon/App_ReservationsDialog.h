// "Reservations": the reservations of one day, the day picked in a date strip, with "Add
// Reservation", "Edit Reservation" and "Delete Reservation". Each change is stored at once through
// ReservationDialog and the Reservation record and made to the listed rows one by one; the list is
// read again only when the strip's day changes. The restaurant home panel opens it from its order
// menu's "Reservations".
//
// Invariants:
//   1. The grid lists only reservations of the strip's day: a reservation added for another day is
//      stored and not listed until that day is shown.
//   2. A grid row stands for a stored reservation (its keluid in "reservationid"); a change that the
//      database refused leaves the row as it was.
#pragma once

#include <cstdint>

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelHorizontalCalendar.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"
#include "records/Reservation.h"

class App_ReservationsDialog : public kelDialog, public kelSelectionHandler {
public:
    App_ReservationsDialog() = default;
    ~App_ReservationsDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    // The menu's commands and the Close button.
    void actionPerformed(const ActionEvent& event) override;
    // The date strip: the day's reservations.
    void selectionChanged(const SelectionEvent& event) override;

    // The list on the list engine (app/shell/setup/ListScreen.h): the grid's columns, and the
    // entry through ReservationDialog; the removal's question and the save's box.
    ListScreenTable<App_ReservationsDialog, Reservation> ListTable() const;
    static const RecordScreenTable<App_ReservationsDialog, Reservation>& ScreenTable();

    void LoadReservations();
    void AddReservation() { AddOnList(*this); }
    void EditReservation() { EditOnList(*this); }
    void DeleteReservation() { DeleteOnList(*this); }

    kelHorizontalCalendar dateStrip;
    kelButtonMenu commandMenu;
    kelGridMemory reservationGrid;
    kelButton closeButton;
    int32_t result = 0;

private:
    // ReservationDialog over the list: a new reservation for the strip's day and one guest, an edited
    // one with its row's values and its own day, which stays.
    ListEntry EnterReservation(Reservation& reservation, const ListRow& row);
    // Only a reservation of the strip's day gets a row.
    int32_t IsOfShownDay(const Reservation& reservation);
    // The stored row goes; a refusal says why and keeps the row listed.
    int32_t DeleteStoredReservation(const kelString& key);
};
