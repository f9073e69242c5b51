// The one setup-list pattern of the gas station's fuel types, tanks and pumps: a list of the table's
// active rows over Add, Edit, Delete and Close, and a small entry dialog for one row. A list screen
// derives from FuelSetupList and states what is its own in two tables in its source file: the list's
// (FuelSetupListTable: title, columns, the duplicate test and the boxes) and the record-screen table
// of app/shell/setup/RecordScreen.h (the box of a refused save, the delete question, the removal).
// An entry dialog derives from FuelEntryDialog and edits a copy of the record through its field table.
//
// Life of a list: constructed (the rows loaded once; the list never reloads) -> doModal ->
//   - Add: an empty entry dialog; accepted: an active row holding the entered value of the duplicate
//     column refuses with its box (the entry is dropped); else the record is saved and gets a row.
//   - Edit (the button, or a double click on a row): the selected row's record is loaded and shown in
//     the entry dialog; accepted: another active row with the value refuses; else the record is saved
//     and its row shows it. Nothing selected, or a record gone meanwhile: its box, or nothing.
//   - A refused save shows the database's reason and opens the entry dialog again with what was typed.
//   - Delete: nothing selected gives its box; else the question, and Yes deactivates the row (rows are
//     never deleted) and takes it off the list.
//   - Close, Escape, the close box: result 0, closed. The accept path (okPressed): result 1, closed.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/setup/RecordScreen.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/MouseEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"
#include "records/RecordRecordset.h"

template <class Record> struct FuelSetupColumn {
    const char16_t* name;
    const char16_t* heading;
    int32_t relativeWidth;
    kelString (*cell)(const Record& record);
};

template <class Record> struct FuelSetupListTable {
    const char16_t* windowTitle = u"";
    int32_t width = 600;
    int32_t height = 400;
    const char16_t* listTitle = u"";
    // The shown columns; a hidden "itemid" column after them holds each row's keluid.
    std::vector<FuelSetupColumn<Record>> columns;
    // The value that must be unique among the active rows, and the find that looks it up.
    kelString Record::*uniqueValue = nullptr;
    int32_t (Record::*findByUniqueValue)(const kelString& value) = nullptr;
    const char16_t* duplicateMessage = u"";
    const char16_t* duplicateTitle = u"";
    const char16_t* otherDuplicateMessage = u"";
    const char16_t* otherDuplicateTitle = u"";
    const char16_t* editNothingSelected = u"";
    const char16_t* deleteNothingSelected = u"";
};

// The entry dialog of one row: its record (the list fills it before doModal and reads it after an
// accepted OK) and the result. The screen gives LayOutEntry (size, title, controls on the pane),
// CheckEntry (its own checks after the required fields, 1 to accept; it may set members of the entered
// record) and, optionally, EntryShown (after the fields show the record).
template <class Screen, class Record> class FuelEntryDialog : public kelDialog {
public:
    FuelEntryDialog() { setOkOnEnter(1); }

    void windowOpening(const WindowEvent&) override {
        setCentered(1);
        result = 0;
        PrepareSetupButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
        if (kelTablePanel* pane = getContentPane()) self().LayOutEntry(*pane);
        ShowRecordFields(self(), record);
        self().EntryShown();
    }
    void okPressed() override { ValidateAndAccept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override {
        if (event.getSourceId() == okButton.getId())
            ValidateAndAccept();
        else if (event.getSourceId() == cancelButton.getId())
            Cancel();
    }

    // The fields into a copy of the record, the required ones checked in table order, then the
    // screen's own checks; accepted: the copy becomes the record, result 1, closed.
    void ValidateAndAccept() {
        Record entered = record;
        ReadRecordFields(self(), entered);
        if (!CheckRequiredFields(self(), entered) || !self().CheckEntry(entered)) return;
        record = entered;
        result = 1;
        close();
    }
    void Cancel() {
        result = 0;
        close();
    }

    void EntryShown() {}
    int32_t CheckEntry(Record&) { return 1; }

    Record record;
    int32_t result = 0;
    kelButton okButton;
    kelButton cancelButton;

private:
    Screen& self() { return static_cast<Screen&>(*this); }
};

template <class Screen, class Record, class Entry> class FuelSetupList : public kelDialog, public kelMouseHandler {
public:
    void windowOpening(const WindowEvent&) override {
        const auto& table = Screen::ListTable();
        setSize(table.width, table.height);
        setTitle(table.windowTitle);
        setCentered(1);
        result = 0;
        PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"},
                                   {&addButton, u"Add", u"add.gif"},
                                   {&editButton, u"Edit", u"edit.gif"},
                                   {&deleteButton, u"Delete", u"delete.gif"}});
        if (kelTablePanel* pane = getContentPane())
            LayOutListWithButtons(pane, &list, addButton, editButton, deleteButton, closeButton);
        list.setMouseHandler(this);
    }
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override {
        const int64_t source = event.getSourceId();
        if (source == closeButton.getId())
            Cancel();
        else if (source == addButton.getId())
            AddEntry();
        else if (source == editButton.getId())
            EditSelected();
        else if (source == deleteButton.getId())
            DeleteSelected();
    }
    // The list reports its double clicks.
    void mouseClicked(const MouseEvent& event) override {
        if (event.getSourceId() == list.getId()) EditSelected();
    }

    void Accept() {
        result = 1;
        close();
    }
    void Cancel() {
        result = 0;
        close();
    }

    // Every active row of the table, in the database layer's order.
    int32_t LoadRows() {
        const auto& table = Screen::ListTable();
        list.reset();
        list.setTitle(table.listTitle);
        list.setShowRowNumbers(0);
        for (const auto& c : table.columns)
            list.addColumn(c.name, c.heading, c.relativeWidth, kelAlignment::left, 0, 1, kelString());
        list.addColumn(u"itemid", kelString(), 1, kelAlignment::left, 0, 1, kelString(), 9, 2,
                       kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
        RecordRecordset recordset;
        if (!recordset.Open(Record::TableName())) return 1;
        for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
            Record record;
            record.Load(recordset.Id());
            ShowRow(list.storeAddRow(), record);
        }
        return 1;
    }

    void AddEntry() {
        Record record;
        // A refused save brings the entry back with what was typed.
        while (RunEntry(record)) {
            if (RefuseDuplicate(record, Screen::ListTable().duplicateMessage, Screen::ListTable().duplicateTitle))
                return;
            if (SaveScreenRecord(self(), record)) {
                ShowRow(list.storeAddRow(), record);
                return;
            }
        }
    }

    void EditSelected() {
        const int64_t row = list.getSelectedRow();
        if (row < 0) {
            showError(Screen::ListTable().editNothingSelected, u"Nothing selected");
            return;
        }
        kelString key;
        list.getCellValue(row, u"itemid", key);
        Record record;
        if (!record.FindByKeluid(key)) return;
        while (RunEntry(record)) {
            if (RefuseDuplicate(record, Screen::ListTable().otherDuplicateMessage,
                                Screen::ListTable().otherDuplicateTitle))
                return;
            if (SaveScreenRecord(self(), record)) {
                ShowRow(row, record);
                return;
            }
        }
    }

    void DeleteSelected() {
        const int64_t row = list.getSelectedRow();
        if (row < 0) {
            showError(Screen::ListTable().deleteNothingSelected, u"Nothing selected");
            return;
        }
        kelString key;
        list.getCellValue(row, u"itemid", key);
        if (RemoveOnScreen<Screen, Record>(self(), key)) list.removeRow(row);
    }

    // The removal of the record-screen table: rows are deactivated, never deleted.
    int32_t DeactivateRow(const kelString& key) { return Record::Deactivate(key); }

    kelGridMemory list;
    kelButton addButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;
    int32_t result = 0;

private:
    Screen& self() { return static_cast<Screen&>(*this); }

    // The entry dialog over the list, starting from the record; 1 with the entered record when accepted.
    int32_t RunEntry(Record& record) {
        Entry entry;
        entry.record = record;
        entry.doModal(this);
        if (entry.result != 1) return 0;
        record = entry.record;
        return 1;
    }

    // An active row other than the record's own that holds its unique value: 1 after the box.
    int32_t RefuseDuplicate(const Record& record, const char16_t* message, const char16_t* title) {
        const auto& table = Screen::ListTable();
        Record existing;
        if (!(existing.*table.findByUniqueValue)(record.*table.uniqueValue)) return 0;
        if (!record.keluid.isEmpty() && existing.keluid.equalsIgnoreCase(record.keluid)) return 0;
        showError(message, title);
        return 1;
    }

    void ShowRow(int64_t row, const Record& record) {
        if (row < 0) return;
        for (const auto& c : Screen::ListTable().columns)
            list.setCellValue(row, c.name, c.cell(record));
        list.setCellValue(row, u"itemid", record.keluid);
    }
};
