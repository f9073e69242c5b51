// "Employees Vacation/Time-off": the employees' leaves (EmployeeTimeOff rows) whose first day lies in
// a date range, of every employee or of the one chosen, with add, edit and delete through the entry
// form (App_TimeoffEntryDialog). Entries of one employee may overlap; nothing compares them. The
// administration panel opens it and reads nothing back.
//
// Life: constructed (the range from 180 days back to 180 days ahead) -> doModal: windowOpening lays
// it out and loads the list -> a date button changes its date only | "Filter" reloads | "Select
// Employee" limits the list to that employee for the rest of the run and reloads | Add, Edit and
// Delete reload after success -> "Close" or the close box. Enter and Escape do nothing here.
#pragma once

#include <cstdint>

#include "app/shell/DatedListPanel.h"
#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"
#include "records/EmployeeTimeOff.h"

// Its date range is the dated lists' (DatedRange), laid out in its own window.
class App_TimeoffDialog : public kelDialog, public DatedRange {
public:
    App_TimeoffDialog();
    ~App_TimeoffDialog() override = default;

    // The leaves on the list engine (app/shell/setup/ListScreen.h), read again after every change,
    // entered in App_TimeoffEntryDialog; the texts of the boxes.
    static const ListScreenTable<App_TimeoffDialog, EmployeeTimeOff>& ListTable();
    static const RecordScreenTable<App_TimeoffDialog, EmployeeTimeOff>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override {}
    void cancelPressed() override {}
    void actionPerformed(const ActionEvent& event) override;

    void InitDates();
    void LoadTimeOff();
    void AddEntry() { AddOnList(*this); }
    void EditSelectedEntry() { EditOnList(*this); }
    void DeleteSelectedEntry() { DeleteOnList(*this); }

    // Empty while every employee's leaves are listed. The range (startDate, endDate) holds the lowest
    // and highest first day of leave listed.
    kelString employeeFilterId;

    kelLabel employeeFilterLabel;
    kelButton selectEmployeeButton;
    kelGridDatabase grid;
    kelButton addButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;

private:
    void SelectEmployee();
    ListEntry EnterTimeOff(EmployeeTimeOff& timeOff, const ListRow& row);
};
