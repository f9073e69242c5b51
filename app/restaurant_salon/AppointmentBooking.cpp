/*
 * Finds free appointment times and books them, starting from either side. FindAvailableTimeSlots
 * takes a customer's wishes, collects openings day by day and lets the clerk pick one;
 * BookRequestIntoSlot takes a free spot and lets the clerk pick a waiting request that fits it.
 * Both end in confirmAndBook, which asks once more before it stores anything. Underneath lies a
 * kelAppointmentUtil plan that must be used in order: schedulees added, one day laid out by
 * layoutPlanDay, then findOpenings. Dates and times travel as text and are compared as text.
 */
#include "app/restaurant_salon/AppointmentBooking.h"

#include "app/shell/search/MemoryGridSelectionDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAppointmentUtil.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelComponent.h"
#include "records/Appointment.h"
#include "records/Employee.h"
#include "records/EmployeeSchedule.h"
#include "records/EmployeeTimeOff.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"

namespace {

// Upper limit of one search in days, the first day included: a search from 1 March looks no
// further than 21 March, however late its end date is.
constexpr int32_t searchedDays = 21;
constexpr int32_t textKind = kelGridColumn::typeText;
constexpr int32_t dateKind = kelGridColumn::typeDate;
constexpr int32_t timeKind = kelGridColumn::typeTime;
constexpr int32_t left = kelAlignment::left;
constexpr int32_t centred = kelAlignment::centre;

// The name must match the spelling stored in EmployeeSchedule, because layoutPlanDay looks up the
// working hours by it.
kelString weekdayOf(const kelString& day) {
    int32_t year = 0, month = 0, date = 0;
    splitTextDate(day, year, month, date);
    return weekdayName(year, month, date);
}

kelString fullName(const Employee& employee) {
    return employee.FirstName + u" " + employee.LastName;
}

// The schedulees of a search: the named stylist, or every service stylist.
void addSchedulees(kelAppointmentUtil& plan, const kelString& stylistKey) {
    Employee employee;
    // An empty key, or one that finds no employee, falls through to the list of service staff. A
    // stylist who is found is taken without a look at IsServiceStaff.
    if (!stylistKey.isEmpty() && employee.FindByKeluid(stylistKey)) {
        plan.addSchedulee(employee.keluid, fullName(employee));
        return;
    }
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"IsServiceStaff", u"=", u"Y") || !recordset.Open(Employee::TableName())) return;
    for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
        Employee e;
        e.Load(recordset.Id());
        plan.addSchedulee(e.keluid, fullName(e));
    }
}

// Leave runs from StartDate up to but not including ReturnDate, the day the employee is back. With
// a start on 10 March and a return on 14 March, the 10th to the 13th are off and the 14th can be
// booked. The same text comparison as in the searches gives the order of the days.
bool isDayOff(const kelString& employeeKey, const kelString& day) {
    std::vector<EmployeeTimeOff> leave;
    LoadRecords(u"EmployeeID", employeeKey, leave);
    for (const EmployeeTimeOff& off : leave) {
        if (off.StartDate.compareToIgnoreCase(day) <= 0 && day.compareToIgnoreCase(off.ReturnDate) < 0) return true;
    }
    return false;
}

// One day of the plan: every schedulee's hours of the weekday, then the day's bookings.
void layoutPlanDay(kelAppointmentUtil& plan, const kelString& day) {
    const kelString weekday = weekdayOf(day);
    for (const kelAppointmentUtil::CSchedulee& s : plan.getSchedulees()) {
        const kelString key = s.key;
        // Three steps, each overriding the one before: the whole day, then the hours stored for
        // the weekday, then none at all when on leave. An employee without a schedule row for the
        // weekday thus counts as available from 0 to 24. The first step also wipes the hours that
        // the previous day left in a reused plan.
        plan.setScheduleeHours(key, 0, 0, 24, 0);
        EmployeeSchedule schedule;
        if (schedule.FindByEmployeeIDAndDayName(key, weekday))
            plan.setScheduleeHoursText(key, schedule.StartTime, schedule.EndTime);
        // Must stay last, since stored working hours set after it would make a day of leave
        // bookable again.
        if (isDayOff(key, day)) plan.setScheduleeHours(key, 0, 0, 0, 0);
    }
    // CollectAvailableTimeSlots uses one plan for all its days, so the previous day's bookings
    // have to go before this day's are added.
    plan.clearAppointments();
    RecordRecordset recordset;
    if (recordset.AddFilter(u"AppointmentDate", u"=", day) && recordset.Open(Appointment::TableName())) {
        for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
            Appointment a;
            a.Load(recordset.Id());
            // A cancelled appointment keeps its record but no longer occupies its time.
            if (a.AppointmentStatus.equalsIgnoreCase(u"CANCELLED")) continue;
            plan.addAppointmentText(a.ScheduleeID, a.AppointmentTime, day, a.AppointmentLengthInMinutes);
        }
    }
    // Runs once the day's hours and bookings are complete; callers ask for openings only after it.
    plan.layoutDay(day);
}

// Books the chosen time after the clerk confirmed it; the error box on failure.
int32_t confirmAndBook(kelComponent* parent, const kelString& requestKey, const kelString& day,
                       const kelString& start, const kelString& stylistKey, const kelString& stylistName,
                       const kelString& customerKey, const kelString& customerName, const kelString& telephone,
                       const kelString& note, int32_t length) {
    // Answers 1 only when the appointment was stored; a "No" and a failed booking both give 0, the
    // latter after its box.
    if (parent->askQuestion(BookingConfirmationText(day, start, stylistName, customerName, telephone),
                            u"Confirm booking", kelComponent::askYesNo) != kelComponent::answeredYes) {
        return 0;
    }
    int32_t hour = 0, minute = 0, endHour = 0, endMinute = 0;
    splitTextTime(start, hour, minute);
    // BookAppointment wants an end time, not a length: a start of 14:45 with 90 minutes gives
    // 16:15.
    addMinutesToTime(hour, minute, length, endHour, endMinute);
    kelString key, error;
    if (BookAppointment(requestKey, day, stylistKey, customerKey, customerName, note, hour, minute, endHour, endMinute,
                        key, error)) {
        return 1;
    }
    parent->showError(error, kelString());
    return 0;
}

} // namespace

kelString BookingConfirmationText(const kelString& day, const kelString& start, const kelString& stylistName,
                                  const kelString& customerName, const kelString& telephone) {
    return kelString(u"Please confirm the selected appointment date/time with the client, and then click Yes to go "
                     u"ahead and book this appointment.\n\nAppointment Date: ") +
           formatTextDate(day) + u"\nAppointment Time: " + formatTextTime(start) + u"\nStylist: " + stylistName +
           u"\n\nCustomer Name: " + customerName + u"\nCustomer Telephone: " + telephone;
}

std::vector<AvailableTimeSlot> CollectAvailableTimeSlots(const kelString& stylistKey, const kelString& fromDate,
                                                         const kelString& toDate, const kelString& fromTime,
                                                         const kelString& toTime, int32_t lengthMinutes) {
    std::vector<AvailableTimeSlot> slots;
    // Rejects dates that are not eight characters long before they are split or compared, and
    // lengths of zero or less. FindAvailableTimeSlots gets its length from text, so a length that
    // converts to 0 ends here with no slots.
    if (fromDate.length() != 8 || toDate.length() != 8 || lengthMinutes <= 0) return slots;
    kelAppointmentUtil plan;
    addSchedulees(plan, stylistKey);
    kelString day = fromDate;
    // Stops at whichever comes first, the end date (itself included) or the limit of searched
    // days. An end date before the start date gives no pass at all and an empty list.
    for (int32_t n = 0; n < searchedDays && day.compareToIgnoreCase(toDate) <= 0; ++n, nextTextDate(day)) {
        layoutPlanDay(plan, day);
        // Slots are appended day by day, so the clerk's list runs from the earliest date on.
        for (const auto& opening : plan.findOpenings(stylistKey, fromTime, toTime, lengthMinutes))
            slots.push_back(AvailableTimeSlot{day, opening.scheduleeKey, opening.scheduleeName, opening.hour,
                                              opening.minute});
    }
    return slots;
}

// Measures in minutes how long the stylist is free from the given start, in steps of 15. The plan
// holds this one stylist, with an empty name because no one sees it.
int32_t FreeRunAt(const kelString& stylistKey, const kelString& day, const kelString& start) {
    kelAppointmentUtil plan;
    plan.addSchedulee(stylistKey, kelString());
    layoutPlanDay(plan, day);
    const int32_t slot = kelAppointmentUtil::timeToSlot(start);
    // A start outside the day's slots has no free time; CollectRequestsForSpot then offers no
    // request of a positive length.
    if (slot < 0 || slot >= kelAppointmentUtil::slotCount) return 0;
    // The longest length that the plan still offers at the start (its working-hours rule included).
    const kelString next = makeTextTime((slot + 1) / 4, ((slot + 1) % 4) * 15);
    int32_t run = 0;
    // Tries ever longer appointments at this one start until the plan offers none. For a start at
    // 09:15 (slot 37, next slot 09:30) and a booking at 10:00, lengths of 15, 30 and 45 fit and 60
    // does not, so the result is 45. The bound of 24 * 60 ends the loop at 1440 on a wholly free
    // plan.
    while (run < 24 * 60 && !plan.findOpenings(stylistKey, start, next, run + 15).empty())
        run += 15;
    return run;
}

std::vector<AppointmentRequest> CollectRequestsForSpot(const kelString& stylistKey, const kelString& day,
                                                       const kelString& start) {
    std::vector<AppointmentRequest> offered;
    // Measured once before the loop, because it lays out a whole day and is the same for every
    // request.
    const int32_t run = FreeRunAt(stylistKey, day, start);
    RecordRecordset recordset;
    // The database only narrows the list to requests that have begun by this day; the loop below
    // decides the rest.
    if (!recordset.AddFilter(u"FromDate", u"<=", day) || !recordset.Open(AppointmentRequest::TableName()))
        return offered;
    for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
        AppointmentRequest r;
        r.Load(recordset.Id());
        if (r.FromDate.compareToIgnoreCase(day) > 0 || day.compareToIgnoreCase(r.ToDate) > 0) continue;
        // Both ends count, for times as for dates: a request for 10:00 to 12:00 is still offered
        // for a spot at 12:00. Only the start is compared here.
        if (r.FromTime.compareToIgnoreCase(start) > 0 || start.compareToIgnoreCase(r.ToTime) > 0) continue;
        // A request without a stylist fits any stylist's spot; one that names a stylist fits only
        // that stylist's.
        if (!r.StylistID.isEmpty() && !r.StylistID.equalsIgnoreCase(stylistKey)) continue;
        // With 45 free minutes a request for 45 is offered and one for 60 is not.
        if (r.AppointmentLengthInMinutes > run) continue;
        offered.push_back(r);
    }
    return offered;
}

int32_t FindAvailableTimeSlots(kelComponent* parent, const kelString& stylistKey, const kelString& fromDate,
                               const kelString& toDate, const kelString& fromTime, const kelString& toTime,
                               const kelString& lengthText, const kelString& customerKey,
                               const kelString& customerName, const kelString& telephone, const kelString& note,
                               const kelString& requestKey) {
    const int32_t length = lengthText.toInt();
    const std::vector<AvailableTimeSlot> slots =
        CollectAvailableTimeSlots(stylistKey, fromDate, toDate, fromTime, toTime, length);
    // Ends without any window when nothing is free; the caller sees the same 0 as for a choice
    // that was cancelled, declined or failed, and 1 only after a booking.
    if (slots.empty()) return 0;
    MemoryGridSelectionDialog choice;
    choice.setTitle(u"Please select one of the available time slots shown below...");
    choice.AddColumn(u"StylistName", u"Stylist", 2, textKind, left, 1);
    choice.AddColumn(u"Date", u"Availability<br>Date", 1, dateKind, centred, 1);
    choice.AddColumn(u"Time", u"Availability<br>Time", 1, timeKind, centred, 1);
    choice.AddColumn(u"AvailableLengthInMinutes", u"Available<br>Length", 1, textKind, centred, 1);
    choice.AddColumn(u"StylistID", u"StylistID", 1, textKind, centred, 1);
    for (const AvailableTimeSlot& slot : slots) {
        const int64_t row = choice.AddRow();
        choice.SetValue(row, u"Date", slot.date);
        choice.SetValue(row, u"StylistName", slot.stylistName);
        choice.SetValue(row, u"Time", makeTextTime(slot.hour, slot.minute));
        // The length asked for, the same in each row: the openings were searched with it, so it
        // fits at every listed start.
        choice.SetValue(row, u"AvailableLengthInMinutes", kelString(length));
        choice.SetValue(row, u"StylistID", slot.stylistKey);
    }
    choice.doModal(parent);
    int64_t row = -1;
    if (!choice.GetSelectedRow(row)) return 0;
    // The choice is read back from the grid's cells, not from the slots, so the Date, Time,
    // StylistID and StylistName columns must keep holding the raw values that booking needs.
    return confirmAndBook(parent, requestKey, choice.GetValue(row, u"Date"), choice.GetValue(row, u"Time"),
                          choice.GetValue(row, u"StylistID"), choice.GetValue(row, u"StylistName"), customerKey,
                          customerName, telephone, note, length);
}

int32_t BookRequestIntoSlot(kelComponent* parent, const kelString& stylistKey, const kelString& day,
                            const kelString& start, const kelString&) {
    const std::vector<AppointmentRequest> requests = CollectRequestsForSpot(stylistKey, day, start);
    if (requests.empty()) return 0;
    MemoryGridSelectionDialog choice;
    choice.setTitle(u"Please select one of the following appointment requests to book for the available spot...");
    choice.setSize(1000, 400);
    const struct {
        const char16_t* field;
        const char16_t* title;
        int32_t width;
        int32_t alignment;
        int32_t kind;
    } columns[] = {{u"CustomerName", u"Customer", 2, left, textKind},
                   {u"Telephone", u"Telephone", 1, centred, textKind},
                   {u"StylistName", u"Requested<br>Stylist", 2, left, textKind},
                   {u"FromDate", u"From Date", 1, centred, dateKind},
                   {u"ToDate", u"To Date", 1, centred, dateKind},
                   {u"FromTime", u"From Time", 1, centred, timeKind},
                   {u"ToTime", u"To Time", 1, centred, timeKind},
                   {u"AppointmentLengthInMinutes", u"Appointment<br>Length", 1, centred, textKind},
                   {u"StylistID", u"StylistID", 2, left, textKind},
                   {u"CustomerID", u"CustomerID", 2, left, textKind},
                   {u"Note", u"Note", 1, centred, textKind}};
    // AddColumn takes the kind before the alignment, the reverse of the struct's order; both are
    // int32_t, so the compiler would not notice a swap.
    for (const auto& c : columns) choice.AddColumn(c.field, c.title, c.width, c.kind, c.alignment, 1);
    for (const AppointmentRequest& r : requests) {
        const int64_t row = choice.AddRow();
        // Matched to the columns by position alone. A column added, removed or moved above needs
        // the same change here, as the loop below runs over the number of columns.
        const kelString values[] = {r.CustomerName, r.Telephone, r.StylistName, r.FromDate,
                                    r.ToDate,       r.FromTime,  r.ToTime,      kelString(r.AppointmentLengthInMinutes),
                                    r.StylistID,    r.CustomerID, r.Note};
        for (size_t i = 0; i < std::size(columns); ++i) choice.SetValue(row, columns[i].field, values[i]);
    }
    choice.doModal(parent);
    int64_t row = -1;
    // The row number becomes an index into requests, hence the check at both ends.
    if (!choice.GetSelectedRow(row) || row < 0 || row >= static_cast<int64_t>(requests.size())) return 0;
    // The grid keeps the rows in the order they were added.
    const AppointmentRequest& r = requests[static_cast<size_t>(row)];
    // Day, start and stylist key are those of the free spot; the request supplies the customer,
    // the note, the length and its own key, which BookAppointment receives along with the booking.
    return confirmAndBook(parent, r.keluid, day, start, stylistKey, r.StylistName, r.CustomerID, r.CustomerName,
                          r.Telephone, r.Note, r.AppointmentLengthInMinutes);
}
