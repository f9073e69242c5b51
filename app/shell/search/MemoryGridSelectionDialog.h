// Lets the user pick one of the rows that the opener puts into an in-memory grid, with "Select" and
// "Cancel": the salon's booking screens pick a waiting-list request or a free time slot with it. The
// opener reads the chosen row's cells afterwards.
//
// Life: constructed (800 by 400) -> AddColumn ..., AddRow and SetValue ... (a title, another size)
// -> doModal: no row chosen, result 0 -> Select (button, Enter, double click) with a row: result 1,
// close | Cancel, Escape, close box: result 0 -> GetSelectedRow, GetValue.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"

class MemoryGridSelectionDialog : public kelDialog, public kelMouseHandler {
public:
    MemoryGridSelectionDialog();
    ~MemoryGridSelectionDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SelectRow(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    // A column added with keepAhead 0 stands after every column added with 1 (the key columns).
    void AddColumn(const kelString& field, const kelString& title, int32_t relativeWidth, int32_t type,
                   int32_t alignment, int32_t keepAhead);
    // The new empty row's index, -1 when none was added.
    int64_t AddRow();
    void SetValue(int64_t row, const kelString& field, const kelString& text);
    // Empty when the row or the column does not exist.
    kelString GetValue(int64_t row, const kelString& field);
    // 0 unless a row was selected; else the row and 1.
    int32_t GetSelectedRow(int64_t& row) const;
    void SelectRow();
    void Cancel();

    kelGridMemory& GetGrid() { return grid; }
    kelButton& GetSelectButton() { return selectButton; }
    kelButton& GetCancelButton() { return cancelButton; }

private:
    void InitGrid();

    kelGridMemory grid;
    kelButton selectButton;
    kelButton cancelButton;
    int64_t selectedRow = -1;
    int32_t result = 0;
};
