#include "app/shell/DatedListPanel.h"

#include "core/kelColor.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelAlignment.h"

DatedListPanel::DatedListPanel(const Family& description) : family(description) {
    const kelString today = textDateToday();
    startDate = family.startsAtYear ? today.left(4) + u"0101" : today.left(6) + u"01";
    endDate = today;

    startLabel.setText(u"Start Date:");
    endLabel.setText(u"End Date:");
    for (kelTextField* field : {&startField, &endField}) {
        field->setEnabled(0);
        field->setAlignment(kelAlignment::centre);
    }
    startField.setText(formatTextDate(startDate));
    endField.setText(formatTextDate(endDate));
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&startButton, u"Start Date", u"calendar.gif"},
                   {&endButton, u"End Date", u"calendar.gif"},
                   {&filterButton, u"Filter", u"filter.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }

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

int32_t DatedListPanel::IsInRange(const kelString& date) const {
    const int64_t day = date.toInt64();
    return day >= startDate.toInt64() && day <= endDate.toInt64() ? 1 : 0;
}

int32_t DatedListPanel::ChooseDate(kelComponent* owner, kelString& date, kelTextField& field) {
    int32_t day = 0, month = 0, year = 0;
    kelString chosen = date;
    if (!askDate(owner, chosen, day, month, year, kelString())) return 0;
    date = chosen;
    field.setText(formatTextDate(date));
    return 1;
}

void DatedListPanel::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == startButton.getId()) {
        ChooseDate(this, startDate, startField);
    } else if (source == endButton.getId()) {
        ChooseDate(this, endDate, endField);
    } else if (source == filterButton.getId()) {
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
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showError(family.selectToEditMessage, kelString());
        return;
    }
    kelString key;
    grid.getCellValue(row, u"keluid", key);
    if (key.isEmpty() || !MayChangeRecords()) return;
    EditRecord(key);
}

void DatedListPanel::DeleteSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showError(family.selectToDeleteMessage, kelString());
        return;
    }
    if (!MayChangeRecords()) return;
    if (askQuestion(family.deleteQuestion, u"Confirm Deletion", askYesNo) != answeredYes) return;
    kelString key;
    grid.getCellValue(row, u"keluid", key);
    if (key.isEmpty()) return;
    if (RemoveRecord(key)) LoadList();
}
