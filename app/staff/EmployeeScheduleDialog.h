// "Employee Schedule": the working hours of the week (EmployeeSchedule rows, one per employee and
// weekday), either every employee on the weekday chosen in the day selector or one employee's seven
// days. Each change of a start or end time is stored at once: the row of that employee and weekday is
// made on the first change and updated on the next, only over the times shown (a row another station
// changed or made meanwhile is not written over; the clerk may load the schedule again). The salon's appointment scheduler reads these rows
// as the stylists' working hours; the administration panel opens the screen and reads nothing back.
//
// Modes and what moves between them:
//   all employees (opens so, on "Sunday"): the day selector shows; choosing a day reloads the grid.
//   one employee ("Select Employee" with another employee than the one shown): the day selector
//     hides; the grid shows that employee's week. "All Employees" goes back.
// The employee list and the week's days are read once, when the screen is built; a reload refreshes
// only their times.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/grids/kelButtonSelector.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialog.h"

class EmployeeScheduleDialog : public kelDialog, public kelDataChangeHandler {
public:
    EmployeeScheduleDialog();
    ~EmployeeScheduleDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    // A time typed or chosen in the grid is stored at once.
    void dataChanged(const ChangeEvent& event) override;

    void InitControls();
    void LoadSchedule();
    // Stores the grid row's times as its employee's row of its weekday; 1 when saved, else 0 with
    // the error text ("Invalid Row Index", the record's refusal or the database's error).
    int32_t SaveScheduleRow(int64_t row, kelString& error);
    void Accept();
    void Cancel();

    // The schedule row of one employee and weekday as last loaded; all empty when there is none.
    struct ScheduleTimes {
        kelString scheduleKey;
        kelString startTime;
        kelString endTime;
        int32_t revision = 0;
    };
    struct EmployeeRow {
        kelString keluid;
        kelString name;
        // The department's name, or the stored key when no active department has it.
        kelString department;
        ScheduleTimes times;
    };
    struct DayRow {
        int32_t dayNumber = 0;
        kelString dayName;
        ScheduleTimes times;
    };

    int32_t allEmployeesMode = 1;
    kelString shownEmployeeId;
    std::vector<EmployeeRow> employeeRows;
    std::vector<DayRow> dayRows;
    int32_t result = 0;

    kelLabel headingLabel;
    kelButton allEmployeesButton;
    kelButton selectEmployeeButton;
    kelButton closeButton;
    kelButtonSelector daySelector;
    kelGridMemory grid;

private:
    void SelectEmployee();
    void ShowAllEmployees();
    void LoadAllEmployees();
    void LoadOneEmployee();
    // The grid emptied, titled and given the mode's columns.
    void PrepareGrid();
    // The weekday a row of the grid stands for.
    kelString WeekdayOfRow(int64_t row);
};
