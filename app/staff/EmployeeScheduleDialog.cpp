#include "app/staff/EmployeeScheduleDialog.h"

#include "app/shell/ChangedElsewherePrompt.h"
#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "app/staff/EmployeeLists.h"
#include "app/staff/Weekdays.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/kelAlignment.h"
#include "records/Department.h"
#include "records/Employee.h"
#include "records/EmployeeSchedule.h"
#include "records/RecordRecordset.h"

namespace {

constexpr const char16_t* allEmployeesHeading = u"All Employees";
constexpr const char16_t* gridTitle = u"Employee Schedule";

// The active schedule rows of one condition (a weekday's or an employee's), as stored.
std::vector<EmployeeSchedule> scheduleRows(const char16_t* column, const kelString& value, const kelString& order) {
    std::vector<EmployeeSchedule> rows;
    RecordRecordset recordset;
    if (!recordset.AddFilter(column, u"=", value) || !recordset.Open(EmployeeSchedule::TableName(), order, 1))
        return rows;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        rows.emplace_back();
        rows.back().Load(recordset.Id());
    }
    return rows;
}

void take(EmployeeScheduleDialog::ScheduleTimes& times, const EmployeeSchedule& row) {
    times.scheduleKey = row.keluid;
    times.startTime = row.StartTime;
    times.endTime = row.EndTime;
    times.revision = row.Revision;
}

} // namespace

EmployeeScheduleDialog::EmployeeScheduleDialog() { InitControls(); }

void EmployeeScheduleDialog::InitControls() {
    allEmployeesMode = 1;
    headingLabel.setFont(u"Arial", 14, 1, 0);
    headingLabel.setAlignment(kelAlignment::left);
    headingLabel.setText(allEmployeesHeading);
    PrepareSetupButtons(this, {{&allEmployeesButton, u"All Employees", u"showall.gif"},
                               {&selectEmployeeButton, u"Select Employee", u"select.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    for (const Weekday& day : Weekdays()) {
        daySelector.addItem(day.name, day.name);
        dayRows.push_back({day.number, day.name, {}});
    }
    daySelector.setActionHandler(this);

    const std::vector<EmployeeName> employees = ActiveEmployees();
    for (const EmployeeName& employee : employees)
        employeeRows.push_back({employee.keluid, employee.name, employee.DepartmentID, {}});
    if (employeeRows.empty()) return;
    RecordRecordset departments;
    if (!departments.Open(Department::TableName())) return;
    for (int32_t more = departments.MoveFirst(); more; more = departments.MoveNext()) {
        kelString key, name;
        departments.GetValue(u"keluid", key);
        departments.GetValue(u"name", name);
        for (size_t i = 0; i < employees.size(); ++i) {
            if (employees[i].DepartmentID.equalsIgnoreCase(key)) employeeRows[i].department = name;
        }
    }
}

void EmployeeScheduleDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Employee Schedule");
    setSize(800, 600);
    setCentered(1);
    setOkOnEnter(1);
    setCancelOnEscape(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {100, 100, kelTablePanel::stretch, 140, 120, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 30, 25, 30, kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&headingLabel, 0, 0, 4, 2);
    pane->add(&allEmployeesButton, 4, 0, 2, 1);
    pane->add(&selectEmployeeButton, 4, 1, 2, 1);
    pane->add(&daySelector, 0, 3, 6, 1);
    pane->add(&grid, 0, 4, 6, 1);
    pane->add(&closeButton, 5, 6, 1, 1);
    LoadSchedule();
}

void EmployeeScheduleDialog::PrepareGrid() {
    using C = kelGridColumn;
    const kelString none;
    grid.reset();
    grid.setTitle(gridTitle);
    grid.setShowRowNumbers(0);
    if (allEmployeesMode) {
        grid.addColumn(u"EmployeeName", u"Employee Name", 40, kelAlignment::left, 0, C::typeText, none);
        grid.addColumn(u"Department", u"Department", 30, kelAlignment::left, 0, C::typeText, none);
        grid.addColumn(u"StartTime", u"Start Time", 15, kelAlignment::centre, 1, C::typeTime, none);
        grid.addColumn(u"EndTime", u"End Time", 15, kelAlignment::centre, 1, C::typeTime, none);
    } else {
        grid.addColumn(u"DayName", u"Day", 50, kelAlignment::left, 0, C::typeText, none);
        grid.addColumn(u"StartTime", u"Start Time", 25, kelAlignment::centre, 1, C::typeTime, none);
        grid.addColumn(u"EndTime", u"End Time", 25, kelAlignment::centre, 1, C::typeTime, none);
    }
    // The keys ride along unseen.
    const kelColor white(255, 255, 255), black(0, 0, 0);
    grid.addColumn(u"employeeid", u"employeeid", 10, kelAlignment::left, 0, C::typeText, none, 9, 2, white, black, 0);
    grid.addColumn(u"scheduleentryid", u"scheduleentryid", 10, kelAlignment::left, 0, C::typeText, none, 9, 2, white,
                   black, 0);
    // The row's stored revision, so that a change is stored only over the times shown.
    grid.addColumn(u"revision", u"revision", 10, kelAlignment::left, 0, C::typeText, none, 9, 2, white, black, 0);
    grid.setDataChangeHandler(this);
}

void EmployeeScheduleDialog::LoadSchedule() {
    if (allEmployeesMode)
        LoadAllEmployees();
    else
        LoadOneEmployee();
}

void EmployeeScheduleDialog::LoadAllEmployees() {
    daySelector.setVisible(1);
    grid.setPaintEnabled(0);
    PrepareGrid();
    kelString dayName, value;
    if (daySelector.getSelected(dayName, value)) {
        for (EmployeeRow& row : employeeRows)
            row.times = {};
        for (const EmployeeSchedule& schedule : scheduleRows(u"DayName", dayName, kelString())) {
            for (EmployeeRow& row : employeeRows) {
                if (!row.keluid.equalsIgnoreCase(schedule.EmployeeID)) continue;
                take(row.times, schedule);
                break;
            }
        }
        for (const EmployeeRow& row : employeeRows) {
            const int64_t at = grid.storeAddRow();
            grid.setCellValue(at, u"EmployeeName", row.name);
            grid.setCellValue(at, u"Department", row.department);
            grid.setCellValue(at, u"StartTime", row.times.startTime);
            grid.setCellValue(at, u"EndTime", row.times.endTime);
            grid.setCellValue(at, u"employeeid", row.keluid);
            grid.setCellValue(at, u"scheduleentryid", row.times.scheduleKey);
            grid.setCellValue(at, u"revision", kelString(row.times.revision));
        }
    }
    grid.clearModified();
    grid.setPaintEnabled(1);
}

void EmployeeScheduleDialog::LoadOneEmployee() {
    daySelector.setVisible(0);
    grid.setPaintEnabled(0);
    PrepareGrid();
    for (DayRow& day : dayRows)
        day.times = {};
    for (const EmployeeSchedule& schedule : scheduleRows(u"EmployeeID", shownEmployeeId, u"DayNumber")) {
        for (DayRow& day : dayRows) {
            if (!day.dayName.equalsIgnoreCase(schedule.DayName)) continue;
            take(day.times, schedule);
            break;
        }
    }
    for (const DayRow& day : dayRows) {
        const int64_t at = grid.storeAddRow();
        grid.setCellValue(at, u"DayName", day.dayName);
        grid.setCellValue(at, u"StartTime", day.times.startTime);
        grid.setCellValue(at, u"EndTime", day.times.endTime);
        grid.setCellValue(at, u"employeeid", shownEmployeeId);
        grid.setCellValue(at, u"scheduleentryid", day.times.scheduleKey);
        grid.setCellValue(at, u"revision", kelString(day.times.revision));
    }
    grid.clearModified();
    grid.setPaintEnabled(1);
}

kelString EmployeeScheduleDialog::WeekdayOfRow(int64_t row) {
    kelString dayName, value;
    if (allEmployeesMode)
        daySelector.getSelected(dayName, value);
    else
        grid.getCellValue(row, u"DayName", dayName);
    return dayName;
}

int32_t EmployeeScheduleDialog::SaveScheduleRow(int64_t row, kelString& error) {
    error = kelString();
    if (row < 0 || row >= grid.storeRowCount()) {
        error = u"Invalid Row Index";
        return 0;
    }
    kelString start, end, employeeKey, scheduleKey, revision;
    grid.getCellValue(row, u"StartTime", start);
    grid.getCellValue(row, u"EndTime", end);
    grid.getCellValue(row, u"employeeid", employeeKey);
    grid.getCellValue(row, u"scheduleentryid", scheduleKey);
    grid.getCellValue(row, u"revision", revision);
    EmployeeSchedule schedule;
    // A row that went away meanwhile is written anew; one that is there only over the times shown.
    if (!scheduleKey.isEmpty() && schedule.FindByKeluid(scheduleKey)) schedule.Revision = revision.toLong();
    schedule.DayName = WeekdayOfRow(row);
    schedule.DayNumber = WeekdayNumber(schedule.DayName);
    schedule.EmployeeID = employeeKey;
    schedule.StartTime = start;
    schedule.EndTime = end;
    if (!schedule.Save(error)) return 0;
    // The next change of this row updates the row just made, over what this one stored.
    grid.setCellValue(row, u"scheduleentryid", schedule.keluid);
    grid.setCellValue(row, u"revision", kelString(schedule.Revision));
    return 1;
}

void EmployeeScheduleDialog::dataChanged(const ChangeEvent& event) {
    if (event.getSourceId() != grid.getId()) return;
    kelString error;
    if (!SaveScheduleRow(event.rowValue, error) &&
        OfferToLoadAgain(*this, error, u"Error saving the selected employee schedule", u"schedule"))
        LoadSchedule();
}

void EmployeeScheduleDialog::SelectEmployee() {
    EmployeeSearchDialog picker;
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display) || key.isEmpty()) return;
    if (!allEmployeesMode && key.equalsIgnoreCase(shownEmployeeId)) return;
    allEmployeesMode = 0;
    shownEmployeeId = key;
    Employee employee;
    if (employee.FindByKeluid(key))
        headingLabel.setText(kelString(u"Schedule of ") + employee.FirstName + u" " + employee.LastName);
    LoadSchedule();
}

void EmployeeScheduleDialog::ShowAllEmployees() {
    if (allEmployeesMode) return;
    allEmployeesMode = 1;
    shownEmployeeId = kelString();
    headingLabel.setText(allEmployeesHeading);
    LoadSchedule();
}

void EmployeeScheduleDialog::Accept() {
    result = 1;
    close();
}

void EmployeeScheduleDialog::Cancel() {
    result = 0;
    close();
}

void EmployeeScheduleDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId())
        Cancel();
    else if (source == selectEmployeeButton.getId())
        SelectEmployee();
    else if (source == allEmployeesButton.getId())
        ShowAllEmployees();
    else if (source == daySelector.getId() && allEmployeesMode)
        LoadSchedule();
}
