#include "app/staff/PunchInOutList.h"

#include "app/staff/PunchInOutEntryDialog.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Employee.h"
#include "records/PunchInOutRecord.h"

namespace {

DatedListPanel::Family laborFamily() {
    DatedListPanel::Family family;
    family.table = PunchInOutRecord::TableName();
    family.dateColumn = u"PunchInDate";
    family.ascending = 1;
    family.title = u"L A B O R   R E C O R D S";
    family.addCaption = u"Add Entry";
    family.editCaption = u"Edit Entry";
    family.deleteCaption = u"Delete Entry";
    family.selectToEditMessage = u"Please select the labor record you wish to modify";
    family.selectToDeleteMessage = u"Please select the labor record you wish to delete";
    family.deleteQuestion = u"Are you sure you want to delete the selected labor record?";
    return family;
}

constexpr const char16_t* totalColumn = u"TotalMinutes";
// The punch-out as shown: the stored columns' dates and times would show an open punch's empty ones
// as today's date and 00:00.
constexpr const char16_t* outDateColumn = u"OutDate";
constexpr const char16_t* outTimeColumn = u"OutTime";

} // namespace

PunchInOutList::PunchInOutList() : DatedListPanel(laborFamily()) {
    using C = kelGridColumn;
    const kelColor teal(0, 128, 128), white(255, 255, 255);
    startButton.setText(u"Select Start Date");
    endButton.setText(u"Select End Date");
    for (kelButton* button : {&startButton, &endButton}) {
        button->setBackground(teal);
        button->setForeground(white);
    }
    const kelString none;
    grid.addColumn(u"PunchedInEmployeeID", u"Employee", 40, kelAlignment::left, 0, C::typeLookup, none);
    grid.addColumn(u"PunchInDate", u"In-Date", 15, kelAlignment::centre, 0, C::typeDate, none);
    grid.addColumn(u"PunchInTime", u"In-Time", 15, kelAlignment::centre, 0, C::typeTime, none);
    grid.addColumn(outDateColumn, u"Out-Date", 15, kelAlignment::centre, 0, C::typeComputed, none);
    grid.addColumn(outTimeColumn, u"Out-Time", 15, kelAlignment::centre, 0, C::typeComputed, none);
    grid.addColumn(totalColumn, u"Total Minutes", 15, kelAlignment::centre, 0, C::typeComputed, none);
    grid.setLookupColumn(u"PunchedInEmployeeID", Employee::TableName(), u"keluid", u"FirstName");
    grid.setComputedColumnListener(this);
    BuildLayout();
    LoadLaborRecords();
}

void PunchInOutList::BuildLayout() {
    for (int32_t w : {120, 120, 140, 120, 120, 140, stretch, 120, 10, 140})
        addColumn(w, -1);
    for (int32_t h : {30, 10, stretch})
        addRow(h, -1);
    kelComponent* const dates[] = {&startLabel, &startField, &startButton, &endLabel, &endField, &endButton};
    for (int32_t column = 0; column < 6; ++column)
        add(dates[column], column, 0, 1, 1);
    add(&filterButton, 7, 0, 1, 1);
    add(&menu, 9, 0, 1, 3);
    add(&grid, 0, 2, 8, 1);
}

kelString PunchInOutList::WorkedTime(const kelString& inDate, const kelString& inTime, const kelString& outDate,
                                     const kelString& outTime) {
    int32_t hours = 0, minutes = 0, seconds = 0, zero = 0;
    elapsedTime(inDate, inTime, outDate, outTime, hours, minutes, seconds, zero);
    return kelString(hours) + u"h-" + kelString(minutes) + u"m";
}

kelString PunchInOutList::computeColumnValue(int, int64_t row, const kelString& columnName) {
    kelString inDate, inTime, outDate, outTime;
    grid.getCellValue(row, u"PunchInDate", inDate);
    grid.getCellValue(row, u"PunchInTime", inTime);
    grid.getCellValue(row, u"PunchOutDate", outDate);
    grid.getCellValue(row, u"PunchOutTime", outTime);
    if (columnName.equalsIgnoreCase(totalColumn)) return WorkedTime(inDate, inTime, outDate, outTime);
    if (columnName.equalsIgnoreCase(outDateColumn))
        return outDate.trim().isEmpty() ? kelString() : formatTextDate(outDate);
    if (columnName.equalsIgnoreCase(outTimeColumn))
        return outTime.trim().isEmpty() ? kelString() : formatTextTime(outTime);
    return kelString();
}

void PunchInOutList::AddRecord() {
    PunchInOutEntryDialog entry;
    entry.doModal(this);
    if (!entry.isAccepted()) return;
    PunchInOutRecord punch;
    entry.TakePunch(punch);
    punch.PunchedOutEmployeeID = CurrentEmployeeKey();
    kelString error;
    if (!punch.Save(error)) {
        showError(kelString(u"Error adding entry to the database: ") + error, kelString());
        return;
    }
    LoadLaborRecords();
}

void PunchInOutList::EditRecord(const kelString& key) {
    PunchInOutRecord punch;
    if (!punch.FindByKeluid(key)) {
        showError(u"Error retrieving the selected labor record from the database", kelString());
        return;
    }
    PunchInOutEntryDialog entry;
    entry.ShowPunch(punch);
    entry.doModal(this);
    if (!entry.isAccepted()) return;
    entry.TakePunch(punch);
    punch.PunchedOutEmployeeID = CurrentEmployeeKey();
    kelString error;
    if (!punch.Save(error)) {
        showError(kelString(u"Error updating the labor record: ") + error, kelString());
        return;
    }
    LoadLaborRecords();
}

int32_t PunchInOutList::RemoveRecord(const kelString& key) { return PunchInOutRecord::Remove(key); }
