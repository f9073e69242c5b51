// The one day-entry pattern of the gas station's day sheets (fuel sales, store sales, daily income,
// price adjustments): a grid of one row per key of the day (an active tank, product or income type,
// and where a sheet says so a stored key no longer active), its entry cells typed as decimals, the
// computed cells of a row following every keystroke, and Save and Cancel. Each sheet derives from it
// and gives its table (DaySheet), its columns (its BuildContents, run by its constructor), its rows
// with the day's stored values (ShowStoredDay, which reads them through LoadDayRows), which of its rows
// are stored with which values (StoredRow), and its computed cells (RecomputeRow).
//
// Life: constructed for one day ("YYYYMMDD"; the contents and the day's stored values read at once)
// -> doModal: windowOpening lays it out, result 0; a sheet with nothing to enter (no product, no income
// type) says so and where it is made (NothingToEnterText) and closes -> editing -> one of:
//   - Save (the button, or the accept path): in one transaction the day's stored rows of the keys the
//     grid shows are deleted and each row with an entry above 0 is written (fractions kept as typed);
//     stored rows of keys the grid does not show survive. The day is written only over its rows as the
//     grid showed them (records/GasSheetRows.h). Saved: result 1, closed. A failure keeps the dialog
//     open with every entry and result 0: when nothing could be begun, the database's error text; when
//     another station saved the day meanwhile, changedElsewhereText and the offer to show the stored
//     day again (taken: ShowStoredDay, the entries typed lost); when a write or the commit failed (all
//     rolled back), the sheet's save error box.
//   - Cancel, Escape, the close box: result 0, closed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/gas_repair/GasSheetGrid.h"
#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialog.h"
#include "records/GasSheetRows.h"

class App_GasDayEntryDialog : public kelDialog, public kelDataChangeHandler {
public:
    ~App_GasDayEntryDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveDay(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;

    // 1 when the day's rows were stored and the dialog closed.
    int32_t SaveDay();
    void Cancel();

    const kelString& GetDay() const { return day; }
    int32_t GetResult() const { return result; }

    GasSheetGrid grid;
    kelButton saveButton;
    kelButton cancelButton;

protected:
    // What a day sheet is: its table and key column, its window, its save error box.
    struct DaySheet {
        const char16_t* table;
        const char16_t* keyColumn;
        int32_t width;
        int32_t height;
        const char16_t* saveErrorMessage;
        const char16_t* saveErrorTitle = u"Save Error";
    };
    struct DayColumn {
        const char16_t* name;
        kelString title;
        int32_t editable;
    };

    explicit App_GasDayEntryDialog(const kelString& day);

    virtual const DaySheet& Sheet() const = 0;
    // The grid's rows made anew with the day's stored values; what the sheet's BuildContents answers.
    virtual int32_t ShowStoredDay() = 0;
    // The values a row is stored with besides its key and the day; 0 when the row is not stored.
    virtual int32_t StoredRow(int32_t rowId, ColumnValueList& values) = 0;
    // Sets the computed cells of the row again.
    virtual void RecomputeRow(int32_t rowId) {}
    // The box shown as the window opens when the sheet has nothing to enter; empty when it has.
    virtual kelString NothingToEnterText() { return kelString(); }
    // The pattern's layout: the grid over the remaining space, Save and Cancel in the last row.
    virtual void LayOut(kelTablePanel& pane);

    // The window and grid title, the buttons, the dialog as the grid's change handler.
    void PrepareContents(const kelString& title);
    void AddColumns(std::initializer_list<DayColumn> columns);
    // The day's stored rows of the sheet's table, their version kept for the save; 0 when they cannot
    // be read (then the save finds any stored row changed).
    template <class Record> int32_t LoadDayRows(std::vector<Record>& rows) {
        const int32_t read = LoadSheetRows(DayRows(), rows);
        shownVersion = SheetVersionOf(rows);
        return read;
    }

    kelString day;
    int32_t result = 0;

private:
    GasSheetRows DayRows() const;

    // The day's rows as the grid shows them.
    SheetVersion shownVersion;
};
