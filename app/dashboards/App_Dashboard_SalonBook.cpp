// The salon panel as the appointment book's listener: what each of the scheduler's sixteen questions
// and stores does on the salon's data. Message boxes show over the panel with an empty title.
#include "app/dashboards/App_Dashboard_Salon.h"

#include "app/restaurant_salon/AppointmentBooking.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/setup/CustomerDialog.h"
#include "core/kelDateTime.h"
#include "records/Customer.h"

// Asks for a customer in a modal dialog and writes key and name only when a choice with a
// non-empty key was made. On 0 both arguments stay as the caller passed them, so nothing may be
// cleared before that test.
int32_t App_Dashboard_Salon::selectCustomer(kelString& key, kelString& name) {
    CustomerDialog dialog(1, 0, 1);
    dialog.doModal(this);
    kelString chosenKey, chosenName;
    if (!dialog.GetSelection(chosenKey, chosenName) || chosenKey.isEmpty()) return 0;
    key = chosenKey;
    name = chosenName;
    // The stored record gives the name as first and last name. When the key finds no record, the
    // name the dialog returned stands.
    Customer customer;
    if (customer.FindByKeluid(chosenKey)) name = customer.FirstName + u" " + customer.LastName;
    return 1;
}

// Books a new appointment in the pressed column. SplitColumnKey turns the column key into stylist
// and date: a week column brings its own date, a day column gets the shown one. CreateAppointment
// does the storing and gives back newKey or an error text.
int32_t App_Dashboard_Salon::createAppointment(const kelString& scheduleeKey, const kelString& customerKey,
                                               const kelString& name, const kelString& description,
                                               int32_t startHour, int32_t startMinute, int32_t endHour,
                                               int32_t endMinute, const kelString& status, kelString& newKey) {
    // Cleared before the attempt, so a booking that fails ends a pending move as well.
    moving = 0;
    kelString employee, date, error;
    SplitColumnKey(scheduleeKey, employee, date);
    if (!CreateAppointment(date, employee, customerKey, name, description, startHour, startMinute, endHour, endMinute,
                           status, newKey, error)) {
        showError(error, kelString());
        return 0;
    }
    return 1;
}

// Rewrites a stored appointment from the scheduler's values. The record is loaded first, so fields
// not assigned here keep their stored values when it is saved. An unknown key returns 0 without a
// message.
int32_t App_Dashboard_Salon::updateAppointment(const kelString& key, const kelString& scheduleeKey,
                                               const kelString& customerKey, const kelString& name,
                                               const kelString& description, int32_t startHour, int32_t startMinute,
                                               int32_t endHour, int32_t endMinute, const kelString& status) {
    moving = 0;
    Appointment a;
    if (!a.FindByKeluid(key)) return 0;
    kelString employee, date;
    SplitColumnKey(scheduleeKey, employee, date);
    // The stylist always follows the column, in both views.
    a.ScheduleeID = employee;
    // A week column carries its own date; a day column keeps the stored one.
    if (!selectedEmployee.isEmpty()) a.AppointmentDate = date;
    a.CustomerID = customerKey;
    a.Name = name;
    a.Description = description;
    a.AppointmentTime = makeTextTime(startHour, startMinute);
    // The record holds a start and a length, not an end: 9:30 to 10:15 is stored as 9:30 and 45
    // minutes.
    minutesBetween(startHour, startMinute, endHour, endMinute, a.AppointmentLengthInMinutes);
    a.AppointmentStatus = status;
    kelString error;
    if (a.Save(error)) return 1;
    // Save can fail without a text; then no box is shown and only the 0 reports the failure.
    if (!error.isEmpty()) showError(error, kelString());
    return 0;
}

// Stores nothing but the new status; the other values passed in serve only to offer the time to
// the waiting list. That offer comes after the save, so a failed save never gives the slot to
// someone else. The result is 1 once the status is stored, whether or not a waiting request was
// booked.
int32_t App_Dashboard_Salon::saveAppointment(const kelString& key, const kelString& scheduleeKey,
                                             const kelString&, const kelString&, const kelString&,
                                             int32_t startHour, int32_t startMinute, int32_t endHour,
                                             int32_t endMinute, const kelString& status) {
    moving = 0;
    Appointment a;
    if (!a.FindByKeluid(key)) return 0;
    a.AppointmentStatus = status;
    kelString error;
    if (!a.Save(error)) {
        if (!error.isEmpty()) showError(error, kelString());
        return 0;
    }
    // Starts at 0 so that the test below skips the waiting list unless a positive length was
    // worked out.
    int32_t length = 0;
    minutesBetween(startHour, startMinute, endHour, endMinute, length);
    if (length > 0) {
        kelString employee, date;
        // Only the stylist is taken from the column here; the day offered is the appointment's own
        // stored date.
        SplitColumnKey(scheduleeKey, employee, date);
        // The freed time goes to the waiting list; a booking shows in the reloaded day.
        if (BookRequestIntoSlot(this, employee, a.AppointmentDate, makeTextTime(startHour, startMinute),
                                kelString(length))) {
            LoadAppointments(shownDate);
        }
    }
    return 1;
}

// Removes the record by its key alone and passes Remove's result on. The book is not reloaded
// here.
int32_t App_Dashboard_Salon::deleteAppointment(const kelString& key, const kelString&, const kelString&,
                                               const kelString&, const kelString&, int32_t, int32_t, int32_t, int32_t,
                                               const kelString&) {
    moving = 0;
    return Appointment::Remove(key);
}

// First half of a move: keeps the whole record in appointmentBeingMoved, so it survives a change
// of the shown date, and sets the flag that isMovingAppointment reports. moveAppointmentTo does
// the rest.
int32_t App_Dashboard_Salon::moveAppointmentStarted(const kelString& key, const kelString&, const kelString&,
                                                    const kelString&, const kelString&, int32_t, int32_t, int32_t,
                                                    int32_t, const kelString&) {
    if (!appointmentBeingMoved.FindByKeluid(key)) return 0;
    showInformation(u"You can now change to the date that you want to move this appointment to, and then click on "
                    u"any available spot to move the appointment to that spot",
                    kelString());
    // Set only after the record was found, since moveAppointmentTo relies on both the flag and the
    // kept record.
    moving = 1;
    return 1;
}

// Second half of a move: puts the kept appointment on the pressed cell after a confirmation. Each
// path returns 0; success shows in the cleared flag and the reloaded book.
int32_t App_Dashboard_Salon::moveAppointmentTo(const kelString& scheduleeKey, int32_t hour, int32_t minute) {
    if (!moving || appointmentBeingMoved.keluid.isEmpty()) return 0;
    // Any answer but yes leaves the flag set, so the next press on a cell asks again.
    if (askQuestion(u"Are you sure you want to move the appointment to this new spot?", u"Confirm appointment move",
                    askYesNo) != answeredYes) {
        return 0;
    }
    kelString employee, date;
    SplitColumnKey(scheduleeKey, employee, date);
    // The changes go into a copy, so after a failed save the kept record still has its old place
    // and another spot can be tried.
    Appointment moved = appointmentBeingMoved;
    moved.ScheduleeID = employee;
    // In the day view this is the shown date, which is how moving the date strip carries an
    // appointment to another day. The length is untouched: 45 minutes moved to 14:00 stay 45
    // minutes.
    moved.AppointmentDate = date;
    moved.AppointmentTime = makeTextTime(hour, minute);
    kelString error;
    if (!moved.Save(error)) {
        showError(error, kelString());
        return 0;
    }
    appointmentBeingMoved = moved;
    moving = 0;
    LoadAppointments(shownDate);
    return 0;
}

std::vector<kelString> App_Dashboard_Salon::getAppointmentCommands(const kelString&, const kelString&,
                                                                   const kelString&, const kelString&,
                                                                   const kelString&, int32_t, int32_t, int32_t,
                                                                   int32_t, const kelString& status) {
    // A cancelled appointment, in any letter case, or one that NotInThePast refuses gets no extra
    // commands.
    if (status.equalsIgnoreCase(u"CANCELLED") || !NotInThePast()) return {};
    return {kelString(u"Checkout")};
}

int32_t App_Dashboard_Salon::appointmentCommandChosen(const kelString& command, const kelString&, const kelString&,
                                                      const kelString& customerKey, const kelString&,
                                                      const kelString&, int32_t, int32_t, int32_t, int32_t,
                                                      const kelString&) {
    // Must match the text getAppointmentCommands hands out; other commands are ignored.
    if (!command.equalsIgnoreCase(u"Checkout")) return 0;
    kelString orderKey;
    App_SaleDialog sale;
    // Opens the sale with the appointment's customer already given. The order key it fills is not
    // kept, and the appointment is not changed here.
    sale.NewOrder(this, u"Pickup", orderKey, customerKey);
    return 0;
}

// Switches to the clicked stylist's week. The date in the key is dropped, so a click on a later
// day's header does not shift the week's start.
int32_t App_Dashboard_Salon::scheduleeSelected(const kelString& scheduleeKey) {
    kelString employee, date;
    SplitColumnKey(scheduleeKey, employee, date);
    selectedEmployee = employee;
    // Needs selectedEmployee set first, as that decides between day and week columns. The
    // appointments follow because they are placed by the keys of these columns.
    LoadSchedulees();
    LoadAppointments(shownDate);
    return 1;
}
