// The fixture of the catalogue area's back-office screens: the sale area's database fixture (a frame,
// today stopped at 2025-01-15, the whole schema on SQLite, the administrator logged in) with the steps
// these screens take: a button-menu item clicked, a picker closed on a choice as a user's pick closes
// it, the ask dialogs answered by typing, a grid cell typed into, and the suppliers, products and
// stock the tests start from.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/sale/SaleDatabaseTest.h"
#include "app/shell/search/SearchDialog.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelGetNumberDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "gui/grids/kelGrid.h"
#include "records/Supplier.h"

namespace inventorytest {

using namespace saletest;

class InventoryScreenTest : public SaleDatabaseTest {
protected:
    // A click in the middle of the menu's item (separators count) as last painted.
    static void clickItem(kelButtonMenu& menu, int32_t index) {
        const kelRect r = menu.getItemBounds(index);
        ASSERT_GT(r.width, 0) << "item " << index << " was not painted";
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The open picker of that class ends with the row chosen.
    template <typename Picker> void pick(const kelString& key, const kelString& display = kelString()) {
        step([key, display] {
            Picker* picker = open<Picker>();
            ASSERT_NE(picker, nullptr) << "the picker is open";
            picker->CloseWithSelection(1, key, display);
        });
    }
    template <typename Picker> void cancelPicker() {
        step([] {
            Picker* picker = open<Picker>();
            ASSERT_NE(picker, nullptr) << "the picker is open";
            click(picker->GetCancelButton());
        });
    }
    // The open multiple-input question takes the texts, one per field, and Enter.
    void answerValues(std::initializer_list<std::u16string> texts) {
        std::vector<std::u16string> values(texts);
        step([values] {
            auto* d = open<kelMultipleInputDialog>();
            ASSERT_NE(d, nullptr) << "the values are asked";
            ASSERT_EQ(d->getRowCount(), static_cast<int32_t>(values.size()));
            for (size_t i = 0; i < values.size(); ++i)
                typeInto(d->getRow(static_cast<int32_t>(i)).field, values[i]);
            press(VK_RETURN);
        });
    }
    void answerString(const std::u16string& text) {
        step([text] {
            auto* d = open<kelGetStringDialog>();
            ASSERT_NE(d, nullptr) << "a text is asked";
            typeInto(d->entryField, text);
            press(VK_RETURN);
        });
    }
    void answerNumber(const std::u16string& text) {
        step([text] {
            auto* d = open<kelGetNumberDialog>();
            ASSERT_NE(d, nullptr) << "a number is asked";
            typeInto(d->entryField, text);
            press(VK_RETURN);
        });
    }
    // Clicks the cell (of a painted row) and types over what it holds.
    static void typeIntoCell(kelGrid& grid, int64_t row, const char16_t* column, const std::u16string& text) {
        const kelRect cell = grid.getCellRect(row, grid.findColumn(column));
        ASSERT_GT(cell.width, 0) << "the cell was not painted";
        clickAt(cell.x + cell.width / 2, cell.y + cell.height / 2);
        hl::TypeText(text);
    }
    static std::string cell(kelGrid& grid, int64_t row, const char16_t* column) {
        kelString value;
        grid.getCellValue(row, column, value);
        return u8(value);
    }

    static kelString addSupplier(const char16_t* name, const char16_t* email = u"") {
        Supplier supplier;
        supplier.Name = name;
        supplier.ContactEmail = email;
        kelString error;
        EXPECT_EQ(supplier.Save(error), 1) << u8(error);
        return supplier.keluid;
    }
    static int64_t stockOf(const kelString& productKey) {
        SqlStatement query(u"SELECT CurrentInventory FROM Product WHERE keluid = ");
        query.appendText(productKey);
        return static_cast<int64_t>(scalar(query).toDouble());
    }
};

} // namespace inventorytest
