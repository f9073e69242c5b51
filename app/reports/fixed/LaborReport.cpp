/*
 * Adds up the worked minutes of each employee from the punch records and prints one line per
 * employee. punchesQuery() picks the stretches, readEmployeeTimes() groups them while reading, and
 * minutesInRange() cuts each one to the range. All reading is finished before the printout is
 * opened, so a failed query or an empty result ends without a dialog.
 */
#include "app/reports/fixed/LaborReport.h"

#include <algorithm>
#include <vector>

#include "app/reports/viewer/ReportPrintout.h"
#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordOperations.h"

namespace {

struct EmployeeTime {
    kelString name;
    int64_t minutes = 0;
};

// The closed stretches that overlap the range, by employee.
SqlStatement punchesQuery(const kelString& startDate, const kelString& endDate) {
    // A stretch overlaps when it starts no later than the last day and ends no earlier than the
    // first. For 10 to 12 January, one from the 9th to the 10th is chosen and one that ended on
    // the 9th is not. The order by employee is required by the grouping in readEmployeeTimes().
    SqlStatement query(kelString(
        u"SELECT r.PunchedInEmployeeID AS EmployeeID, r.PunchInDate AS InDate, r.PunchInTime AS InTime, "
        u"r.PunchOutDate AS OutDate, r.PunchOutTime AS OutTime, e.FirstName AS FirstName, e.LastName AS LastName "
        u"FROM PunchInOutRecord r LEFT OUTER JOIN Employee e ON e.keluid = r.PunchedInEmployeeID "
        u"WHERE COALESCE(r.isactive, '') <> 'N' AND r.PunchInDate <= "));
    query.appendText(endDate).append(u" AND r.PunchOutDate >= ").appendText(startDate);
    query.append(u" ORDER BY r.PunchedInEmployeeID, r.PunchInDate, r.PunchInTime");
    return query;
}

// Minutes of the stretch inside the range; seconds are dropped, a stretch that ends before it starts
// counts nothing.
int64_t minutesInRange(kelString inDate, kelString inTime, kelString outDate, kelString outTime,
                       const kelString& startDate, const kelString& endDate) {
    // The texts are taken by value, so they can be clipped here without touching the caller's.
    // With a range from 20240110, a stretch from 20240109 2200 to 20240110 0600 starts at 0000 of
    // the 10th and counts 6 * 60 + 0 = 360 minutes.
    if (inDate.compareToIgnoreCase(startDate) < 0) {
        inDate = startDate;
        inTime = u"0000";
    }
    if (outDate.compareToIgnoreCase(endDate) > 0) {
        outDate = endDate;
        outTime = u"2359";
    }
    int32_t hours = 0, minutes = 0, seconds = 0, days = 0;
    elapsedTime(inDate, inTime, outDate, outTime, hours, minutes, seconds, days);
    // The hours are widened before the multiplication, so it is done in 64 bits. The lower bound
    // of 0 keeps a reversed stretch from reducing the employee's other time.
    return std::max<int64_t>(0, int64_t(hours) * 60 + minutes);
}

// 1 when the query ran; the employees in the order of their keys, with every counted stretch.
int32_t readEmployeeTimes(const kelString& startDate, const kelString& endDate, std::vector<EmployeeTime>& out,
                          bool& anyStretch) {
    anyStretch = false;
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, punchesQuery(startDate, endDate))) return 0;
    kelString currentKey;
    bool first = true;
    while (cursor.FetchNext()) {
        const kelString outTime = cursor.GetValue(u"OutTime");
        // Skipped before an entry is made, so an employee with only open stretches does not appear
        // in the list at all.
        if (outTime.length() < 4) continue;
        anyStretch = true;
        const kelString key = cursor.GetValue(u"EmployeeID");
        // The flag is needed for a first row with an empty key: it would equal the empty
        // currentKey, no entry would be added, and out.back() would be called on an empty vector.
        if (first || !key.equalsIgnoreCase(currentKey)) {
            out.push_back(EmployeeTime());
            currentKey = key;
            first = false;
        }
        out.back().name = JoinedName(cursor.GetValue(u"FirstName"), cursor.GetValue(u"LastName"));
        out.back().minutes += minutesInRange(cursor.GetValue(u"InDate"), cursor.GetValue(u"InTime"),
                                             cursor.GetValue(u"OutDate"), outTime, startDate, endDate);
    }
    cursor.Close();
    return 1;
}

ReportLine employeeLine(const EmployeeTime& time) {
    ReportCell name;
    name.text = time.name;
    name.weight = 60;
    name.style = ReportStyle::Printed;
    name.onWhite = true;
    // Copying the name cell carries over its style and white background; only text, weight and
    // alignment differ.
    ReportCell worked = name;
    // 125 minutes read "2 Hours and 5 Minutes".
    worked.text = kelString(static_cast<int32_t>(time.minutes / 60)) + u" Hours and " +
                  kelString(static_cast<int32_t>(time.minutes % 60)) + u" Minutes";
    worked.weight = 40;
    worked.alignment = 2;
    return ReportLine{{name, worked}};
}

} // namespace

void ShowLaborReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    std::vector<EmployeeTime> times;
    bool anyStretch = false;
    if (!readEmployeeTimes(startDate, endDate, times, anyStretch) || !anyStretch) return;
    ReportCell note;
    note.text = u"Punches without a punch-out are not counted.";
    note.weight = 100;
    note.style = ReportStyle::Range;
    ReportPrintout printout({TitleLine(u"LABOR REPORT"), EmptyLine(), RangeLine(startDate, endDate),
                             ReportLine{{note}}, EmptyLine(), SeparatorLine(), EmptyLine()});
    if (!printout.open()) return;
    // Employees whose counted stretches come to zero minutes get no line.
    for (const EmployeeTime& time : times)
        if (time.minutes > 0) printout.print(employeeLine(time));
    printout.close();
}
