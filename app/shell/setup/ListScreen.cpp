#include "app/shell/setup/ListScreen.h"

void ShowListBox(kelComponent& owner, const ListBox& box) {
    if (box.text == nullptr) return;
    if (box.warning)
        owner.showWarning(box.text, box.title);
    else
        owner.showError(box.text, box.title);
}

int32_t SelectGridRow(kelComponent& owner, kelGrid& grid, const char16_t* keyColumn, const ListBox& none,
                      ListRow& row) {
    row.index = grid.getSelectedRow();
    if (row.index < 0) {
        ShowListBox(owner, none);
        return 0;
    }
    row.key = kelString();
    if (keyColumn != nullptr) grid.getCellValue(row.index, keyColumn, row.key);
    return 1;
}
