// The record classes of staff, their rights, hours and pay, and the bookings they keep, that the shared
// record tests (RecordShape.h) run over: one line per class, in alphabetical order. A class whose Save or
// validations differ specialises RecordShapeOptions just above its line.
#include <cmath>

#include "RecordShape.h"
#include "records/AdminLogin.h"
#include "records/Appointment.h"
#include "records/AppointmentRequest.h"
#include "records/CashTip.h"
#include "records/CashierShift.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/EmployeeSchedule.h"
#include "records/EmployeeTimeOff.h"
#include "records/PayrollRecord.h"
#include "records/PunchInOutRecord.h"
#include "records/Reservation.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(AdminLogin, RecordShape, AdminLogin);
template <>
struct RecordShapeOptions<Appointment> {
    static constexpr bool commonSave = true;
    static void Prepare(Appointment& record) {
        record.AppointmentDate = u"20240315";
        record.AppointmentTime = u"0930";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Appointment, RecordShape, Appointment);
template <>
struct RecordShapeOptions<AppointmentRequest> {
    static constexpr bool commonSave = true;
    static void Prepare(AppointmentRequest& record) {
        record.FromDate = u"20240315";
        record.FromTime = u"0930";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(AppointmentRequest, RecordShape, AppointmentRequest);
// Its Save stores the logged-in employee as the reporter.
template <>
struct RecordShapeOptions<CashTip> {
    static constexpr bool commonSave = true;
    static void Prepare(CashTip& tip) { tip.ReportedByID = CurrentEmployeeKey(); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(CashTip, RecordShape, CashTip);
INSTANTIATE_TYPED_TEST_SUITE_P(CashierShift, RecordShape, CashierShift);
// Its Load sets a commission rate outside 0 to 100 to 0.
template <>
struct RecordShapeOptions<Employee> {
    static constexpr bool commonSave = true;
    static void Prepare(Employee& employee) { employee.CommissionRate = std::fmod(employee.CommissionRate, 100.0); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Employee, RecordShape, Employee);
INSTANTIATE_TYPED_TEST_SUITE_P(EmployeePermissions, RecordShape, EmployeePermissions);
INSTANTIATE_TYPED_TEST_SUITE_P(EmployeeSchedule, RecordShape, EmployeeSchedule);
// Its Save wants two eight-character dates, the return after the start.
template <>
struct RecordShapeOptions<EmployeeTimeOff> {
    static constexpr bool commonSave = true;
    static void Prepare(EmployeeTimeOff& leave) {
        leave.StartDate = u"20240301";
        leave.ReturnDate = u"20240308";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(EmployeeTimeOff, RecordShape, EmployeeTimeOff);
INSTANTIATE_TYPED_TEST_SUITE_P(PayrollRecord, RecordShape, PayrollRecord);
// Its Save wants an eight-character punch-in date and a four-character time.
template <>
struct RecordShapeOptions<PunchInOutRecord> {
    static constexpr bool commonSave = true;
    static void Prepare(PunchInOutRecord& punch) {
        punch.PunchInDate = u"20240302";
        punch.PunchInTime = u"0815";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(PunchInOutRecord, RecordShape, PunchInOutRecord);
INSTANTIATE_TYPED_TEST_SUITE_P(Reservation, RecordShape, Reservation);

} // namespace recordtest
