#include "app/shell/DatedListPanel.h"

#include "app/shell/setup/ListScreen.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelColor.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelAlignment.h"

DatedRange::DatedRange() {
    startLabel.setText(u"Start Date:");
    endLabel.setText(u"End Date:");
    for (kelTextField* field : {&startField, &endField}) {
        field->setEnabled(0);
        field->setAlignment(kelAlignment::centre);
    }
}

void DatedRange::SetRange(const kelString& start, const kelString& end) {
    startDate = start;
    endDate = end;
    startField.setText(formatTextDate(startDate));
    endField.setText(formatTextDate(endDate));
}

void DatedRange::PrepareRangeButtons(kelActionHandler* handler) {
    PrepareSetupButtons(handler, {{&startButton, u"Start Date", u"calendar.gif"},
                                  {&endButton, u"End Date", u"calendar.gif"},
                                  {&filterButton, u"Filter", u"filter.gif"}});
}

int32_t DatedRange::ChooseRangeDate(kelComponent* owner, const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == startButton.getId())
        ChooseDate(owner, startDate, startField);
    else if (source == endButton.getId())
        ChooseDate(owner, endDate, endField);
    else
        return 0;
    return 1;
}

int32_t DatedRange::IsInRange(const kelString& date) const {
    const int64_t day = date.toInt64();
    return day >= startDate.toInt64() && day <= endDate.toInt64() ? 1 : 0;
}

int32_t DatedRange::ChooseDate(kelComponent* owner, kelString& date, kelTextField& field) {
    int32_t day = 0, month = 0, year = 0;
    kelString chosen = date;
    if (!askDate(owner, chosen, day, month, year, kelString())) return 0;
    date = chosen;
    field.setText(formatTextDate(date));
    return 1;
}

DatedListPanel::DatedListPanel(const Family& description) : family(description) {
    const kelString today = textDateToday();
    SetRange(family.startsAtYear ? today.left(4) + u"0101" : today.left(6) + u"01", today);
    PrepareRangeButtons(this);

    // Equal colours take the theme's menu-button colours.
    const kelColor theme;
    menu.setItemHeight(40);
    menu.addItem(kelString(), family.addCaption, kelString(addCommand), 0, theme, theme);
    menu.addSeparator();
    menu.addItem(kelString(), family.editCaption, kelString(editCommand), 0, theme, theme);
    menu.addItem(kelString(), family.deleteCaption, kelString(deleteCommand), 0, theme, theme);
    menu.setActionHandler(this);

    grid.setShowRowNumbers(0);
    grid.setTitle(family.title);
    grid.setMouseHandler(this);
}

void DatedListPanel::PlaceStandardLayout() {
    for (int32_t w : {120, 120, 120, 120, 120, 120, stretch, 120, 10, 140})
        addColumn(w, -1);
    for (int32_t h : {30, 10, stretch})
        addRow(h, -1);
    add(&startLabel, 0, 0, 1, 1);
    add(&startField, 1, 0, 1, 1);
    add(&startButton, 2, 0, 1, 1);
    add(&endLabel, 3, 0, 1, 1);
    add(&endField, 4, 0, 1, 1);
    add(&endButton, 5, 0, 1, 1);
    add(&filterButton, 7, 0, 1, 1);
    add(&menu, 9, 0, 1, 3);
    add(&grid, 0, 2, 8, 1);
}

void DatedListPanel::LoadList() {
    grid.setPaintEnabled(0);
    grid.clearFilters();
    grid.addFilter(family.dateColumn, u">=", startDate, 0, 0);
    grid.addFilter(family.dateColumn, u"<=", endDate, 0, 0);
    AddFamilyFilters();
    grid.open(family.table, family.dateColumn, family.ascending);
    grid.setTitle(family.title + u"  -  " + formatTextDate(startDate) + u"-" + formatTextDate(endDate));
    grid.setPaintEnabled(1);
}

void DatedListPanel::actionPerformed(const ActionEvent& event) {
    if (ChooseRangeDate(this, event)) return;
    const int64_t source = event.getSourceId();
    if (source == filterButton.getId()) {
        LoadList();
    } else if (source == menu.getId()) {
        switch (event.getCommandId()) {
        case addCommand:
            if (MayChangeRecords()) AddRecord();
            break;
        case editCommand:
            EditSelected();
            break;
        case deleteCommand:
            DeleteSelected();
            break;
        default:
            break;
        }
    } else {
        OtherAction(event);
    }
}

void DatedListPanel::mouseClicked(const MouseEvent& event) {
    if (event.getSourceId() == grid.getId()) EditSelected();
}

void DatedListPanel::EditSelected() {
    ListRow row;
    if (!SelectGridRow(*this, grid, u"keluid", {family.selectToEditMessage.getBuffer()}, row) || row.key.isEmpty() ||
        !MayChangeRecords())
        return;
    EditRecord(row.key);
}

void DatedListPanel::DeleteSelected() {
    ListRow row;
    if (!SelectGridRow(*this, grid, u"keluid", {family.selectToDeleteMessage.getBuffer()}, row) || !MayChangeRecords())
        return;
    if (askQuestion(family.deleteQuestion, u"Confirm Deletion", askYesNo) != answeredYes) return;
    if (row.key.isEmpty()) return;
    if (RemoveRecord(row.key)) LoadList();
}
