// The fixture of the product editor and its sub-dialogs: the sale screen's fixture (the headless window
// layer with a main frame, a real SQLite file with the whole schema, the administrator logged in, the
// retail edition unless a test picks another), with the rows the screens start from written by the
// record classes, and the answers a user gives to the pickers and the small questions they open.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/sale/SaleDatabaseTest.h"
#include "app/shell/search/SearchDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "records/Category.h"
#include "records/Product.h"

namespace producttest {

using saletest::scalar;
using saletest::u8;
namespace hl = compat::headless;

class ProductEditorTest : public saletest::SaleDatabaseTest {
protected:
    void release() override {
        GetSoftware()->SelectJewelryEdition();
        SaleDatabaseTest::release();
    }

    static kelString addCategory(const char16_t* name, int32_t sortOrder = 0, const char16_t* type = u"STOCK") {
        Category category;
        category.Name = name;
        category.CategoryType = type;
        category.SortOrder = sortOrder;
        kelString error;
        EXPECT_EQ(category.Save(error), 1) << u8(error);
        return category.keluid;
    }
    // A stored product of the category; gives its keluid.
    static kelString addItem(const char16_t* sku, const kelString& categoryKey,
                             const std::function<void(Product&)>& more = nullptr) {
        return addProduct(sku, (kelString(u"Item ") + sku).getBuffer(), 10, 0, [&](Product& p) {
            p.CategoryID = categoryKey;
            p.ProductCost = 4;
            if (more) more(p);
        });
    }
    static kelString column(const char16_t* table, const kelString& key, const char16_t* name) {
        SqlStatement query(kelString(u"SELECT ") + name + u" FROM " + table + u" WHERE keluid = ");
        query.appendText(key);
        return scalar(query);
    }
    static int64_t rows(const char16_t* tableAndCondition) { return saletest::count(tableAndCondition); }
    static double stockOf(const kelString& productKey) {
        return column(u"Product", productKey, u"CurrentInventory").toDouble();
    }
    // The cells of a grid's column, top to bottom (the fixture's own column() reads a stored row).
    static std::vector<std::string> cells(kelGrid& grid, const char16_t* name) { return saletest::column(grid, name); }

    // A click in the middle of a rectangle of the open window (a menu entry, a list's own button).
    static void clickIn(const kelRect& r) { clickAt(r.x + r.width / 2, r.y + r.height / 2); }
    // The open picker takes the row with the key (or, with an empty key, is cancelled).
    static void pick(const kelString& key) {
        auto* picker = open<SearchDialog>();
        ASSERT_NE(picker, nullptr) << "no picker is open";
        if (key.isEmpty()) {
            picker->Cancel();
            return;
        }
        kelGrid& grid = picker->GetGrid();
        for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
            kelString value;
            grid.getCellValue(row, u"keluid", value);
            if (value.compareTo(key) != 0) continue;
            grid.setSelectedRow(row);
            picker->SelectRow();
            return;
        }
        ADD_FAILURE() << u8(key) << " is not listed";
        picker->Cancel();
    }
    // The open one-line question takes the answer and OK.
    static void answer(const std::u16string& text) {
        auto* question = open<kelGetStringDialog>();
        ASSERT_NE(question, nullptr) << "no question is open";
        question->entryField.setText(kelString(text));
        question->okPressed();
    }
    // The open question of several texts takes the answers (in its order) and OK.
    static void answerAll(const std::vector<std::u16string>& texts) {
        auto* question = open<kelMultipleInputDialog>();
        ASSERT_NE(question, nullptr) << "no question of several values is open";
        int32_t i = 0;
        for (const std::u16string& text : texts) question->getRow(i++).field.setText(kelString(text));
        question->okPressed();
    }
    // A picture file in the images folder.
    void putImage(const std::string& name) {
        std::ofstream(dataFolder / "images" / name, std::ios::binary) << "GIF89a";
    }
};

} // namespace producttest
