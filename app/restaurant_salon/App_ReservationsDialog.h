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

#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelHorizontalCalendar.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"

class Reservation;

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

    void LoadReservations();
    void AddReservation();
    void EditReservation();
    void DeleteReservation();

    kelHorizontalCalendar dateStrip;
    kelButtonMenu commandMenu;
    kelGridMemory reservationGrid;
    kelButton closeButton;
    int32_t result = 0;

private:
    // The selected grid row's cells from the stored reservation.
    void ShowInSelectedRow(const Reservation& reservation);
};
