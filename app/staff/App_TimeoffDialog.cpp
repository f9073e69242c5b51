#include "app/staff/App_TimeoffDialog.h"

#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "app/staff/App_TimeoffEntryDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Employee.h"

namespace {
constexpr const char16_t* gridTitle = u"Vacations/Time-off";
}

const ListScreenTable<App_TimeoffDialog, EmployeeTimeOff>& App_TimeoffDialog::ListTable() {
    using D = App_TimeoffDialog;
    static const ListScreenTable<D, EmployeeTimeOff> table{
        .grid = &D::grid,
        .keyColumn = u"keluid",
        .editNothingSelected = {u"Please select the record you wish to modify"},
        .deleteNothingSelected = {u"Please select the record you wish to delete"},
        .recordMissing = {u"Error fetching the selected record from the database"},
        .enterRecord = &D::EnterTimeOff,
        .reloadList = &D::LoadTimeOff,
    };
    return table;
}

const RecordScreenTable<App_TimeoffDialog, EmployeeTimeOff>& App_TimeoffDialog::ScreenTable() {
    // A list screen: no fields of its own, no record on the screen, no cycle buttons.
    static const RecordScreenTable<App_TimeoffDialog, EmployeeTimeOff> table{
        .fields = {},
        .saveButton = nullptr,
        .closeButton = nullptr,
        .editButton = nullptr,
        .deleteButton = nullptr,
        .saveErrorTitle = u"",
        .deleteQuestion = u"Are you sure you want to delete the selected record?",
        .removeFailedMessage = u"Error deleting the selected record",
    };
    return table;
}

App_TimeoffDialog::App_TimeoffDialog() {
    employeeFilterLabel.setBorderFlags(1);
    employeeFilterLabel.setAlignment(kelAlignment::left);
    InitDates();
}

void App_TimeoffDialog::InitDates() {
    kelString start = textDateToday();
    kelString end = start;
    subtractDaysFromTextDate(start, 180);
    addDaysToTextDate(end, 180);
    SetRange(start, end);
}

void App_TimeoffDialog::windowOpening(const WindowEvent&) {
    using C = kelGridColumn;
    setTitle(u"Employees Vacation/Time-off");
    setSize(1000, 600);
    setCentered(1);
    PrepareRangeButtons(this);
    PrepareSetupButtons(this, {{&selectEmployeeButton, u"Select Employee", u"select.gif"},
                               {&addButton, u"Add", u"add.gif"},
                               {&editButton, u"Edit", u"edit.gif"},
                               {&deleteButton, u"Delete", u"delete.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    grid.reset();
    grid.setTitle(gridTitle);
    grid.setShowRowNumbers(0);
    const kelString none;
    grid.addColumn(u"EmployeeID", u"Employee", 150, kelAlignment::left, 0, C::typeLookup, none);
    grid.addColumn(u"StartDate", u"Start Date", 100, kelAlignment::centre, 0, C::typeDate, none);
    grid.addColumn(u"ReturnDate", u"Return Date", 100, kelAlignment::centre, 0, C::typeDate, none);
    grid.addColumn(u"VacationDays", u"Leave Days", 100, kelAlignment::centre, 0, C::typeText, none);
    grid.addColumn(u"IsTaken", u"Already<br>Taken", 100, kelAlignment::centre, 0, C::typeText, none);
    grid.addColumn(u"Note", u"Note", 300, kelAlignment::left, 0, C::typeText, none);
    grid.setLookupColumn(u"EmployeeID", Employee::TableName(), u"keluid", u"FirstName+LastName");

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {120, 120, 120, 120, 120, 120, kelTablePanel::stretch, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 30, 5, kelTablePanel::stretch, 5, 30})
        pane->addRow(h, -1);
    kelComponent* const dates[] = {&startLabel, &startField, &startButton, &endLabel, &endField, &endButton};
    for (int32_t column = 0; column < 6; ++column)
        pane->add(dates[column], column, 0, 1, 1);
    pane->add(&filterButton, 7, 0, 1, 1);
    pane->add(&employeeFilterLabel, 0, 1, 2, 1);
    pane->add(&selectEmployeeButton, 2, 1, 2, 1);
    pane->add(&grid, 0, 3, 8, 1);
    pane->add(&addButton, 0, 5, 1, 1);
    pane->add(&editButton, 1, 5, 1, 1);
    pane->add(&deleteButton, 2, 5, 1, 1);
    pane->add(&closeButton, 7, 5, 1, 1);
    LoadTimeOff();
}

void App_TimeoffDialog::LoadTimeOff() {
    grid.clearFilters();
    if (!employeeFilterId.isEmpty()) grid.addFilter(u"EmployeeID", u"=", employeeFilterId, 0, 0);
    if (!startDate.isEmpty()) grid.addFilter(u"StartDate", u">=", startDate, 0, 0);
    if (!endDate.isEmpty()) grid.addFilter(u"StartDate", u"<=", endDate, 0, 0);
    grid.open(EmployeeTimeOff::TableName(), u"StartDate", 1);
}

void App_TimeoffDialog::SelectEmployee() {
    EmployeeSearchDialog picker;
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display) || key.isEmpty()) return;
    Employee employee;
    if (!employee.FindByKeluid(key)) {
        showError(u"Selected Employee Record not Found", kelString());
        return;
    }
    employeeFilterId = employee.keluid;
    employeeFilterLabel.setText(employee.FirstName + u" " + employee.LastName);
    LoadTimeOff();
}

ListEntry App_TimeoffDialog::EnterTimeOff(EmployeeTimeOff& timeOff, const ListRow& row) {
    App_TimeoffEntryDialog entry;
    if (row.index >= 0) entry.ShowTimeOff(timeOff);
    entry.doModal(this);
    if (!entry.isAccepted()) return ListEntry::Dropped;
    entry.TakeTimeOff(timeOff);
    return ListEntry::Entered;
}

void App_TimeoffDialog::actionPerformed(const ActionEvent& event) {
    if (ChooseRangeDate(this, event)) return;
    const int64_t source = event.getSourceId();
    if (source == selectEmployeeButton.getId())
        SelectEmployee();
    else if (source == filterButton.getId())
        LoadTimeOff();
    else if (source == addButton.getId())
        AddEntry();
    else if (source == editButton.getId())
        EditSelectedEntry();
    else if (source == deleteButton.getId())
        DeleteSelectedEntry();
    else if (source == closeButton.getId())
        close();
}
