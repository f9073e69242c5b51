#include "app/gas_repair/GasSheetGrid.h"

#include <vector>

#include "core/kelFormat.h"
#include "gui/platform/kelDrawable.h"

void GasSheetGrid::addSheetColumn(const kelString& name, const kelString& title, int32_t editable) {
    addColumn(name, title, editable, 6, 100);
}

int32_t GasSheetGrid::addSheetRow(const kelString& key, const kelString& label) {
    return addRow(key, label, -1, kelDrawable::getComponentBackgroundColor(), kelDrawable::getComponentForegroundColor());
}

kelString GasSheetGrid::cellText(int32_t rowId, const kelString& column) {
    kelString key, label, value;
    getCell(rowId, column, key, label, value);
    return value;
}

double GasSheetGrid::cellNumber(int32_t rowId, const kelString& column) {
    return cellText(rowId, column).toDouble();
}

kelString GasSheetGrid::storedNumber(int32_t rowId, const kelString& column) {
    return formatQuantity(cellNumber(rowId, column));
}

bool GasSheetGrid::hasCell(int32_t rowId, const kelString& column) {
    kelString key, label, value;
    return getCell(rowId, column, key, label, value) != 0;
}

kelString GasSheetGrid::rowKey(int32_t rowId) const {
    const int32_t index = indexOfRow(rowId);
    return index < 0 ? kelString() : getRow(index).key;
}

double GasSheetGrid::columnSum(const kelString& column) {
    std::vector<int32_t> ids;
    getDataRows(ids);
    double sum = 0.0;
    for (int32_t id : ids) sum += cellNumber(id, column);
    return sum;
}
