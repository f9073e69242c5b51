// The engine of the screens that list records and add, edit and delete them one at a time, as
// RecordScreen.h is the engine of the screens that edit one record. A list screen states its list
// once, in a table (Screen::ListTable(), static or built for the run): the grid that holds the rows,
// the columns a record fills, the cell that holds a row's keluid, the boxes, and the steps that are
// its own; the save's texts and the removal's question and step come from its record-screen table
// (Screen::ScreenTable(), RecordScreen.h). Its operations keep their names and call the cycle:
//
//     void GenericTypesDialog::EditSelected() { EditOnList(*this); }
//
// Life of a change (each step runs only when the one before let it go on):
//   - Add: mayChange -> a new record through the entry (enterRecord, or the screen's entry dialog)
//     -> the checks (an active row that holds the unique value refuses with its box, refuseEntry
//     with the screen's own) -> the save (SaveScreenRecord; refused: with reenterRefusedSave the
//     entry opens again with what was typed, else the change ends) -> the list follows.
//   - Edit (the button, or a double click on a row): the selected row (none: editNothingSelected)
//     -> mayChange -> the row's record (loadRecord, else found by the row's key; none:
//     recordMissing) -> the entry, the checks and the save as for Add -> the list follows.
//   - Delete: the selected row (none: deleteNothingSelected) -> mayChange -> a row without key ends
//     it (when the list keeps keys) -> RemoveOnScreen: the question, then the removal -> the list
//     follows.
//   - The list follows a stored change: with reloadList the screen reads its list again; else the
//     change reaches its row alone: an added record gets a row (when listsRecord says the list shows
//     it), an edited one is shown again in its row, a removed one's row goes. An entry that stores
//     the record itself (entryStores) has no save after it, and may answer that it removed it.
// A list that no grid holds (a menu of buttons) gives its rows' steps instead: selectedRow,
// rowAdded, rowShown and rowRemoved; a screen with two lists names the table at each call.
//
// ListScreenDialog is the window of the usual list: the grid over Add, Edit, Delete and Close.
// ListEntryDialog is the small entry dialog of one record, through its field table.
#pragma once

#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/shell/setup/RecordScreen.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/MouseEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"
#include "records/RecordRecordset.h"

// A box of a step: an error box, or a warning box; none while its text is nullptr.
struct ListBox {
    const char16_t* text = nullptr;
    const char16_t* title = u"";
    bool warning = false;
};

enum class ListAction { Add, Edit, Delete };

// What an entry gave back: nothing (the change ends), the entered record, or word that the entry
// removed the record itself.
enum class ListEntry { Dropped, Entered, Removed };

// A row of the list: its index (-1 when it has none, as the row of a record being added) and the
// keluid of its record (empty for a record being added).
struct ListRow {
    int64_t index = -1;
    kelString key;
};

// A column of the grid and how a record fills its cell.
template <class Record> struct ListColumn {
    const char16_t* name = u"";
    kelString heading;
    int32_t relativeWidth = 1;
    // nullptr for a cell that no record fills (the key column, which the engine fills).
    kelString (*cell)(const Record& record) = nullptr;
    int32_t alignment = kelAlignment::left;
    int32_t type = kelGridColumn::typeText;
    bool shown = true;
};

template <class Screen>
using ListGrid = std::variant<std::monostate, kelGridMemory Screen::*, kelGridDatabase Screen::*>;

template <class Screen, class Record> struct ListScreenTable {
    // ListScreenDialog's window: its title and size; nullptr and 0 leave what the screen set.
    const char16_t* windowTitle = nullptr;
    int32_t width = 0;
    int32_t height = 0;

    // The grid; none for a list that the row steps below keep.
    ListGrid<Screen> grid = {};
    // The grid's caption that DefineListColumns sets (none while nullptr).
    const char16_t* listTitle = nullptr;
    std::vector<ListColumn<Record>> columns = {};
    // The cell of a row's keluid: a hidden column after the others unless a column has its name;
    // nullptr for a list whose rows have no key.
    const char16_t* keyColumn = u"itemid";

    // The value that stands once among the active rows, the find that looks it up, and the boxes
    // that refuse an added record and an edited one that another row holds it for.
    kelString Record::*uniqueValue = nullptr;
    int32_t (Record::*findByUniqueValue)(const kelString& value) = nullptr;
    ListBox duplicate = {};
    ListBox otherDuplicate = {};

    ListBox editNothingSelected = {};
    ListBox deleteNothingSelected = {};
    // The selected row's record cannot be had (gone meanwhile); no box while its text is nullptr.
    ListBox recordMissing = {};

    // A refused save brings the entry back with what was typed; without it the change ends.
    bool reenterRefusedSave = false;
    // The entry stores the record itself: nothing is saved after it.
    bool entryStores = false;

    // The screen's own steps, each optional but the entry (for a screen without entry dialog):
    // mayChange after the selection (first, for Add) may end the change after telling why (0);
    // loadRecord gives the row's record in place of its find by key (1 when there is one);
    // enterRecord enters a new record (the row of ListRow{}) or the row's; refuseEntry refuses an
    // entered record after its own box (1); listsRecord says whether the list shows an added record;
    // reloadList reads the list again after every stored change.
    int32_t (Screen::*mayChange)(ListAction action, const ListRow& row) = nullptr;
    int32_t (Screen::*loadRecord)(const ListRow& row, Record& record) = nullptr;
    ListEntry (Screen::*enterRecord)(Record& record, const ListRow& row) = nullptr;
    int32_t (Screen::*refuseEntry)(const Record& record) = nullptr;
    int32_t (Screen::*listsRecord)(const Record& record) = nullptr;
    void (Screen::*reloadList)() = nullptr;

    // The rows of a list without grid, or of a grid whose rows change another way: the selected
    // row (1 when there is one), a row for an added record, a row shown again, a row gone.
    int32_t (Screen::*selectedRow)(ListRow& row) = nullptr;
    void (Screen::*rowAdded)(const Record& record) = nullptr;
    void (Screen::*rowShown)(const ListRow& row, const Record& record) = nullptr;
    void (Screen::*rowRemoved)(const ListRow& row) = nullptr;
};

// ---- The non-template halves (ListScreen.cpp).

// The box over the owner; nothing while its text is nullptr.
void ShowListBox(kelComponent& owner, const ListBox& box);
// The grid's selected row and the key in its key column (none for nullptr); 0 after the box when no
// row is selected.
int32_t SelectGridRow(kelComponent& owner, kelGrid& grid, const char16_t* keyColumn, const ListBox& none,
                      ListRow& row);

// ---- The list.

// The table's grid; nullptr for a list without one.
template <class Screen, class Record> kelGrid* ListGridOf(Screen& screen, const ListScreenTable<Screen, Record>& table) {
    return std::visit(
        [&screen](auto member) -> kelGrid* {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return nullptr;
            else
                return &(screen.*member);
        },
        table.grid);
}

// The columns of the table on the grid, and the hidden key column when none of them is it.
template <class Screen, class Record> void AddListColumns(Screen& screen, const ListScreenTable<Screen, Record>& table) {
    kelGrid* grid = ListGridOf(screen, table);
    if (grid == nullptr) return;
    bool keyListed = table.keyColumn == nullptr;
    for (const ListColumn<Record>& c : table.columns) {
        grid->addColumn(c.name, c.heading, c.relativeWidth, c.alignment, 0, c.type, kelString(), 9, 2,
                        kelColor(255, 255, 255), kelColor(0, 0, 0), c.shown ? 1 : 0);
        if (!keyListed && kelString(c.name).equalsIgnoreCase(table.keyColumn)) keyListed = true;
    }
    if (!keyListed)
        grid->addColumn(table.keyColumn, kelString(), 1, kelAlignment::left, 0, kelGridColumn::typeText, kelString(), 9,
                        2, kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
}

// The grid emptied of rows and columns, with the table's caption, without row numbers, and the
// table's columns.
template <class Screen, class Record> void DefineListColumns(Screen& screen, const ListScreenTable<Screen, Record>& table) {
    kelGrid* grid = ListGridOf(screen, table);
    if (grid == nullptr) return;
    grid->reset();
    if (table.listTitle != nullptr) grid->setTitle(table.listTitle);
    grid->setShowRowNumbers(0);
    AddListColumns(screen, table);
}

// The record in the row's cells and its keluid in the key cell; nothing for a row that is none.
template <class Screen, class Record>
void ShowListRow(Screen& screen, const ListScreenTable<Screen, Record>& table, int64_t row, const Record& record) {
    kelGrid* grid = ListGridOf(screen, table);
    if (grid == nullptr || row < 0) return;
    for (const ListColumn<Record>& c : table.columns) {
        if (c.cell != nullptr) grid->setCellValue(row, c.name, c.cell(record));
    }
    if (table.keyColumn != nullptr) grid->setCellValue(row, table.keyColumn, record.keluid);
}

// The grid's rows replaced by one row per active row of the record's table that passes the filters
// (each a column, an operator and a value), in the database layer's order. Painting waits for the
// last row; the grid counts as unchanged afterwards. Without a recordset the list stays empty.
struct ListFilter {
    const char16_t* column;
    const char16_t* op;
    kelString value;
};

template <class Screen, class Record>
int32_t LoadListRows(Screen& screen, const ListScreenTable<Screen, Record>& table,
                     std::initializer_list<ListFilter> filters = {}) {
    kelGrid* grid = ListGridOf(screen, table);
    if (grid == nullptr) return 0;
    grid->setPaintEnabled(0);
    grid->removeAllRows();
    RecordRecordset recordset;
    bool open = true;
    for (const ListFilter& f : filters)
        open = open && recordset.AddFilter(f.column, f.op, f.value);
    if (open && recordset.Open(Record::TableName())) {
        for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
            Record record;
            record.Load(recordset.Id());
            if (table.rowAdded != nullptr)
                (screen.*table.rowAdded)(record);
            else
                ShowListRow(screen, table, grid->storeAddRow(), record);
        }
    }
    grid->setPaintEnabled(1);
    grid->clearModified();
    return 1;
}

// The selected row and its key; 0 after the box when there is none.
template <class Screen, class Record>
int32_t SelectListRow(Screen& screen, const ListScreenTable<Screen, Record>& table, const ListBox& none, ListRow& row) {
    if (table.selectedRow != nullptr) {
        if ((screen.*table.selectedRow)(row)) return 1;
        ShowListBox(ScreenBoxOwner(screen), none);
        return 0;
    }
    kelGrid* grid = ListGridOf(screen, table);
    if (grid == nullptr) return 0;
    return SelectGridRow(ScreenBoxOwner(screen), *grid, table.keyColumn, none, row);
}

// ---- The cycle's steps.

template <class Screen> constexpr bool HasListEntryDialog() {
    if constexpr (requires { typename Screen::EntryDialog; })
        return !std::is_void_v<typename Screen::EntryDialog>;
    return false;
}

// The screen's entry, or its entry dialog over it starting from the record.
template <class Screen, class Record>
ListEntry EnterListRecord(Screen& screen, const ListScreenTable<Screen, Record>& table, Record& record,
                          const ListRow& row) {
    if (table.enterRecord != nullptr) return (screen.*table.enterRecord)(record, row);
    if constexpr (HasListEntryDialog<Screen>()) {
        typename Screen::EntryDialog entry;
        entry.record = record;
        entry.doModal(&screen);
        if (entry.result != 1) return ListEntry::Dropped;
        record = entry.record;
        return ListEntry::Entered;
    }
    return ListEntry::Dropped;
}

// 1 after the box when the entered record may not be stored: another active row holds its unique
// value, or the screen refuses it.
template <class Screen, class Record>
int32_t RefuseListEntry(Screen& screen, const ListScreenTable<Screen, Record>& table, const Record& record,
                        const ListBox& duplicate) {
    if (table.uniqueValue != nullptr && table.findByUniqueValue != nullptr) {
        Record existing;
        if ((existing.*table.findByUniqueValue)(record.*table.uniqueValue) &&
            (record.keluid.isEmpty() || !existing.keluid.equalsIgnoreCase(record.keluid))) {
            ShowListBox(ScreenBoxOwner(screen), duplicate);
            return 1;
        }
    }
    return table.refuseEntry != nullptr && (screen.*table.refuseEntry)(record) ? 1 : 0;
}

template <class Screen, class Record>
void FollowListRemoval(Screen& screen, const ListScreenTable<Screen, Record>& table, const ListRow& row) {
    if (table.reloadList != nullptr) {
        (screen.*table.reloadList)();
    } else if (table.rowRemoved != nullptr) {
        (screen.*table.rowRemoved)(row);
    } else if (kelGrid* grid = ListGridOf(screen, table)) {
        grid->removeRow(row.index);
    }
}

template <class Screen, class Record>
void FollowListChange(Screen& screen, const ListScreenTable<Screen, Record>& table, ListAction action,
                      const ListRow& row, const Record& record) {
    if (table.reloadList != nullptr) {
        (screen.*table.reloadList)();
    } else if (action == ListAction::Add) {
        if (table.listsRecord != nullptr && !(screen.*table.listsRecord)(record)) return;
        if (table.rowAdded != nullptr) {
            (screen.*table.rowAdded)(record);
        } else if (kelGrid* grid = ListGridOf(screen, table)) {
            ShowListRow(screen, table, grid->storeAddRow(), record);
        }
    } else if (table.rowShown != nullptr) {
        (screen.*table.rowShown)(row, record);
    } else {
        ShowListRow(screen, table, row.index, record);
    }
}

template <class Table> struct RecordOfScreenTable {
    using type = void;
};
template <class S, class R> struct RecordOfScreenTable<RecordScreenTable<S, R>> {
    using type = R;
};

// Whether the screen saves the record through its record-screen table: the table is of that record
// (a screen with two lists has one for one of them), and the record has a Save.
template <class Screen, class Record> constexpr bool SavesThroughScreenTable() {
    if constexpr (requires { Screen::ScreenTable(); } && requires(Record& r, kelString& e) { r.Save(e); })
        return std::is_same_v<typename RecordOfScreenTable<std::remove_cvref_t<decltype(Screen::ScreenTable())>>::type,
                              Record>;
    return false;
}

// The save after the entry (SaveScreenRecord); nothing to do when the entry stored the record. A list
// whose record the screen cannot save has entries that store it.
template <class Screen, class Record>
int32_t SaveListRecord(Screen& screen, const ListScreenTable<Screen, Record>& table, Record& record) {
    if (table.entryStores) return 1;
    if constexpr (SavesThroughScreenTable<Screen, Record>())
        return SaveScreenRecord(screen, record);
    return 0;
}

// The entry, the checks, the save and the list's following of a new record or of the row's.
template <class Screen, class Record>
int32_t EnterOnList(Screen& screen, const ListScreenTable<Screen, Record>& table, ListAction action,
                    const ListRow& row, Record& record) {
    const ListBox& duplicate = action == ListAction::Add ? table.duplicate : table.otherDuplicate;
    for (;;) {
        const ListEntry entered = EnterListRecord(screen, table, record, row);
        if (entered == ListEntry::Dropped) return 0;
        if (entered == ListEntry::Removed) {
            FollowListRemoval(screen, table, row);
            return 1;
        }
        if (RefuseListEntry(screen, table, record, duplicate)) return 0;
        if (SaveListRecord(screen, table, record)) {
            FollowListChange(screen, table, action, row, record);
            return 1;
        }
        if (!table.reenterRefusedSave) return 0;
    }
}

// ---- The cycle: 1 when the list changed.

template <class Screen, class Record> int32_t AddOnList(Screen& screen, const ListScreenTable<Screen, Record>& table) {
    const ListRow none;
    if (table.mayChange != nullptr && !(screen.*table.mayChange)(ListAction::Add, none)) return 0;
    Record record;
    return EnterOnList(screen, table, ListAction::Add, none, record);
}

// The row's record (loadRecord, else found by the row's key); 0 after recordMissing when there is none.
template <class Screen, class Record>
int32_t LoadListRecord(Screen& screen, const ListScreenTable<Screen, Record>& table, const ListRow& row,
                       Record& record) {
    const int32_t loaded = table.loadRecord != nullptr ? (screen.*table.loadRecord)(row, record)
                                                       : !row.key.isEmpty() && record.FindByKeluid(row.key);
    if (!loaded) ShowListBox(ScreenBoxOwner(screen), table.recordMissing);
    return loaded ? 1 : 0;
}

// The edit of the row given (a pressed button of a list without selection).
template <class Screen, class Record>
int32_t EditListRow(Screen& screen, const ListScreenTable<Screen, Record>& table, const ListRow& row) {
    if (table.mayChange != nullptr && !(screen.*table.mayChange)(ListAction::Edit, row)) return 0;
    Record record;
    if (!LoadListRecord(screen, table, row, record)) return 0;
    return EnterOnList(screen, table, ListAction::Edit, row, record);
}

template <class Screen, class Record> int32_t EditOnList(Screen& screen, const ListScreenTable<Screen, Record>& table) {
    ListRow row;
    if (!SelectListRow(screen, table, table.editNothingSelected, row)) return 0;
    return EditListRow(screen, table, row);
}

// The removal of the row given (a list whose removal does not follow its selection).
template <class Screen, class Record>
int32_t DeleteListRow(Screen& screen, const ListScreenTable<Screen, Record>& table, const ListRow& row) {
    if (table.mayChange != nullptr && !(screen.*table.mayChange)(ListAction::Delete, row)) return 0;
    if (table.keyColumn != nullptr && row.key.isEmpty()) return 0;
    if (!RemoveOnScreen<Screen, Record>(screen, row.key)) return 0;
    FollowListRemoval(screen, table, row);
    return 1;
}

template <class Screen, class Record>
int32_t DeleteOnList(Screen& screen, const ListScreenTable<Screen, Record>& table) {
    ListRow row;
    if (!SelectListRow(screen, table, table.deleteNothingSelected, row)) return 0;
    return DeleteListRow(screen, table, row);
}

// The one list of a screen: its ListTable().
template <class Screen> int32_t AddOnList(Screen& screen) { return AddOnList(screen, screen.ListTable()); }
template <class Screen> int32_t EditOnList(Screen& screen) { return EditOnList(screen, screen.ListTable()); }
template <class Screen> int32_t DeleteOnList(Screen& screen) { return DeleteOnList(screen, screen.ListTable()); }

// ---- The windows.

// The entry dialog of one row: its record (the list fills it before doModal and reads it after an
// accepted OK) and the result. The screen gives LayOutEntry (size, title, controls on the pane),
// CheckEntry (its own checks after the required fields, 1 to accept; it may set members of the entered
// record) and, optionally, EntryShown (after the fields show the record).
template <class Screen, class Record> class ListEntryDialog : public kelDialog {
public:
    ListEntryDialog() { setOkOnEnter(1); }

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

// The window of the usual list: the table's grid over Add, Edit, Delete and Close (LayOutListWithButtons),
// a double click on a row edits it. Close, Escape and the close box: result 0, closed; the accept
// path (okPressed): result 1, closed. With an entry dialog (Entry), Add and Edit run it over the list;
// without one the table's enterRecord enters the record.
template <class Screen, class Record, class Entry = void>
class ListScreenDialog : public kelDialog, public kelMouseHandler {
public:
    using EntryDialog = Entry;

    void windowOpening(const WindowEvent&) override {
        const auto& table = self().ListTable();
        if (table.width > 0) setSize(table.width, table.height);
        if (table.windowTitle != nullptr) setTitle(table.windowTitle);
        setCentered(1);
        result = 0;
        PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"},
                                   {&addButton, u"Add", u"add.gif"},
                                   {&editButton, u"Edit", u"edit.gif"},
                                   {&deleteButton, u"Delete", u"delete.gif"}});
        kelGrid* grid = ListGridOf(self(), table);
        if (kelTablePanel* pane = getContentPane())
            LayOutListWithButtons(pane, grid, addButton, editButton, deleteButton, closeButton);
        if (grid != nullptr) grid->setMouseHandler(this);
    }
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override {
        const int64_t source = event.getSourceId();
        if (source == closeButton.getId())
            Cancel();
        else if (source == addButton.getId())
            AddOnList(self());
        else if (source == editButton.getId())
            EditOnList(self());
        else if (source == deleteButton.getId())
            DeleteOnList(self());
    }
    // The grid reports its double clicks.
    void mouseClicked(const MouseEvent& event) override {
        const kelGrid* grid = ListGridOf(self(), self().ListTable());
        if (grid != nullptr && event.getSourceId() == grid->getId()) EditOnList(self());
    }

    void Accept() {
        result = 1;
        close();
    }
    void Cancel() {
        result = 0;
        close();
    }

    // The grid defined and filled with the active rows of the record's table.
    int32_t LoadRows() {
        DefineListColumns(self(), self().ListTable());
        return LoadListRows(self(), self().ListTable());
    }

    // The removal of the record-screen table of lists whose rows are deactivated, never deleted.
    int32_t DeactivateRow(const kelString& key) { return Record::Deactivate(key); }

    kelButton addButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;
    int32_t result = 0;

private:
    Screen& self() { return static_cast<Screen&>(*this); }
};
