// One stretch of work of an employee, from a punch-in to its punch-out, each with its date
// ("YYYYMMDD") and time ("HHMM"). A row whose PunchOutTime has fewer than four characters is open:
// the employee is punched in.
//
// States of a row, and what moves it:
//   open    created by the punch clock's punch-in (PunchOutDate and PunchOutTime empty);
//   closed  the punch-out (or the labor-records screen) wrote PunchOutDate and PunchOutTime.
// The punch clock closes the employee's open row whatever its day (FindOpenPunch), so a second
// stretch on one day and a stretch that runs past midnight are punched out at the clock. The clock's
// punches (PunchIn, PunchOut) take turns on the employee's row, so that two stations punching one
// employee in at once store one open row, and one open row is punched out once.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

// The clock's refusals: a punch-in of an employee with an open row, a punch-out of one without.
inline constexpr const char16_t* alreadyPunchedInText = u"This user has already punched in";
inline constexpr const char16_t* notPunchedInText = u"This user is not currently punched in";

class PunchInOutRecord {
public:
    kelString keluid;
    kelString NativeID;
    kelString PunchedInEmployeeID;
    kelString PunchedOutEmployeeID;
    kelString PunchInDate;
    kelString PunchOutDate;
    kelString PunchInTime;
    kelString PunchOutTime;

    PunchInOutRecord();
    static kelString TableName() { return kelString(u"PunchInOutRecord"); }
    static const RecordTable<PunchInOutRecord>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Trims the employee key, the punch-in date and time in place, each just before its own check;
    // the punch-out fields are not checked.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    // The employee's punch of today (PunchInDate today), the most recently written first: written
    // later by date and time of day together. 1 when there is one.
    int32_t FindTodaysPunch(const kelString& employeeKey);
    // The employee's open row (no punch-out yet) written last, of any day. 1 when there is one. Under
    // LockingReads (records/RecordClaim.h) the look is a locking read.
    int32_t FindOpenPunch(const kelString& employeeKey);
    // The punch clock's two buttons, each one transaction with the employee's row claimed first and
    // the open row looked for after the claim. PunchIn stores a new open row at the date ("YYYYMMDD")
    // and time ("HHMM"): 0 with alreadyPunchedInText when the employee has one (punched in at another
    // station a moment before, too). PunchOut writes the date and time as the punch-out of the
    // employee's open row: 0 with notPunchedInText when there is none (punched out elsewhere a moment
    // before, too). Either: 0 with removedElsewhereText when the employee's row is gone, or with the
    // database's error; nothing is written then.
    static int32_t PunchIn(const kelString& employeeKey, const kelString& date, const kelString& time,
                           kelString& error);
    static int32_t PunchOut(const kelString& employeeKey, const kelString& date, const kelString& time,
                            kelString& error);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // The employee is punched in on this row.
    bool IsOpen() const { return PunchOutTime.length() < 4; }
    // The same rows in SQL (an index keeps them), and in a server's words.
    static constexpr const char16_t* openCondition = u"COALESCE(LENGTH(PunchOutTime), 0) < 4";
    static constexpr const char16_t* serverOpenCondition = u"COALESCE(CHAR_LENGTH(PunchOutTime), 0) < 4";
};
