// The waiting list's matching with free time: FindAvailableTimeSlots lists every free start that
// suits one request, day by day, and books the chosen one; BookRequestIntoSlot offers a freed spot to
// the waiting requests that fit it and books the chosen one there. Both confirm with the clerk first,
// book through BookAppointment (the time checked free again, the request leaving the waiting list in
// the same transaction) and return 1 only when an appointment was booked.
//
// Rules of the search:
//   1. At most 21 days are searched: the from date and the 20 after it, never past the to date.
//   2. A start lies in the day's window (from time <= start < to time, by quarter-hour slots), within
//      the stylist's working hours of that weekday (EmployeeSchedule; a stylist without a row for the
//      weekday works the whole day, as the appointment book shows), not on a day of time off
//      (EmployeeTimeOff, from its start date up to the day back), and the whole length is free of
//      other bookings. A cancelled appointment frees its time.
//   3. A freed spot is offered to a request only when the request's days and window hold the spot,
//      it names the spot's stylist or none, and its length fits the free run that starts there.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/AppointmentRequest.h"

class kelComponent;

struct AvailableTimeSlot {
    kelString date;
    kelString stylistKey;
    kelString stylistName;
    int32_t hour = 0;
    int32_t minute = 0;
};

// The candidates of rule 2, by day, then stylist, then time.
std::vector<AvailableTimeSlot> CollectAvailableTimeSlots(const kelString& stylistKey, const kelString& fromDate,
                                                         const kelString& toDate, const kelString& fromTime,
                                                         const kelString& toTime, int32_t lengthMinutes);
// The free minutes of the stylist from the start on the day, within the working hours (0 when the
// start is taken or outside them).
int32_t FreeRunAt(const kelString& stylistKey, const kelString& day, const kelString& start);
// The waiting requests of rule 3, in the waiting list's order.
std::vector<AppointmentRequest> CollectRequestsForSpot(const kelString& stylistKey, const kelString& day,
                                                       const kelString& start);

// A request key names the waiting request that the booking takes off the list (empty for a request
// not yet stored).
int32_t FindAvailableTimeSlots(kelComponent* parent, const kelString& stylistKey, const kelString& fromDate,
                               const kelString& toDate, const kelString& fromTime, const kelString& toTime,
                               const kelString& lengthText, const kelString& customerKey,
                               const kelString& customerName, const kelString& telephone, const kelString& note,
                               const kelString& requestKey = kelString());
// The length is that of the freed appointment; the offer goes by the free run that the database shows.
int32_t BookRequestIntoSlot(kelComponent* parent, const kelString& stylistKey, const kelString& day,
                            const kelString& start, const kelString& lengthText);

// "Confirm booking"'s text.
kelString BookingConfirmationText(const kelString& day, const kelString& start, const kelString& stylistName,
                                  const kelString& customerName, const kelString& telephone);
