// The fixture of the gas station's screens: the pickers' fixture (a main frame on the headless display,
// today stopped at 2025-01-15, a real SQLite application database) with the gas station's tables, the
// gas-station edition, and what a user does to its entry grids (a click on a cell, then typing). Rows
// the screens only read are written by the record classes or by plain statements.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gas_repair/GasSheetGrid.h"
#include "app/shell/MasterDataTest.h"
#include "core/App_Software.h"
#include "records/CurrencyType.h"
#include "records/DailyIncome.h"
#include "records/Expense.h"
#include "records/FuelPump.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/PriceAdjustment.h"

namespace gastest {

using masterdata::clickCell;
using masterdata::column;
using masterdata::count;
using masterdata::scalar;
using masterdata::u8;
namespace hl = compat::headless;

class GasStationTest : public masterdata::MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        IDatabase& database = db();
        ASSERT_EQ(database.BeginTransaction(), 1);
        for (auto create : {&FuelType::CreateTable, &FuelTank::CreateTable, &FuelPump::CreateTable, &FuelSale::CreateTable,
                            &FuelPurchase::CreateTable, &GasStationStoreSale::CreateTable,
                            &GasStationStorePurchase::CreateTable, &DailyIncome::CreateTable, &CurrencyType::CreateTable,
                            &PriceAdjustment::CreateTable, &Expense::CreateTable})
            create(database);
        ASSERT_EQ(database.CommitTransaction(), 1);
        GetSoftware()->SetEdition(u"VelGasStation");
    }
    void release() override {
        GetSoftware()->SelectJewelryEdition();
        MasterDataTest::release();
    }

    // Runs the dialog over the main frame with the steps given so far and a last one that closes it
    // when it is still open (stillOpen tells whether it was).
    void runModal(kelDialog& dialog) {
        stillOpen = false;
        step([this, &dialog] {
            stillOpen = dialog.getHandle() != nullptr && IsWindow(dialog.getHandle());
            if (stillOpen) dialog.dismiss();
        });
        dialog.doModal(frame.get());
        steps.clear();
    }
    bool stillOpen = false;

    // A click on the cell of the grid as last painted, then the text typed over it.
    static void typeCell(GasSheetGrid& grid, int32_t rowId, const char16_t* column, const std::u16string& text) {
        int32_t columnIndex = -1;
        for (int32_t c = 0; c < grid.getColumnCount(); ++c)
            if (grid.getColumn(c).name.equalsIgnoreCase(column)) columnIndex = c;
        ASSERT_GE(columnIndex, 0) << "no column " << u8(kelString(column));
        const int32_t index = grid.indexOfRow(rowId);
        ASSERT_GE(index, 0);
        const kelRect& c = grid.getColumn(columnIndex).bounds;
        const kelRect& r = grid.getRow(index).bounds;
        ASSERT_GT(r.height, 0) << "row " << index << " was not painted";
        clickAt(c.x + c.width / 2, r.y + r.height / 2);
        hl::TypeText(text);
    }
    static std::string cell(GasSheetGrid& grid, int32_t rowId, const char16_t* column) {
        return u8(grid.cellText(rowId, column));
    }
    // The grid's row of the key.
    static int32_t rowOf(GasSheetGrid& grid, const kelString& key) {
        int32_t row = -1;
        EXPECT_EQ(grid.findRowByKey(key, row), 1) << "no row for " << u8(key);
        return row;
    }
    // The grid's row labels, in display order.
    static std::vector<std::string> labels(GasSheetGrid& grid) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < grid.getRowCount(); ++i) out.push_back(u8(grid.getRow(i).label));
        return out;
    }

    kelString fuelType(const char16_t* name, const char16_t* category = u"UNLEADED") {
        FuelType type;
        type.Name = name;
        type.Code = name;
        type.FuelCategory = category;
        kelString error;
        EXPECT_EQ(type.Save(error), 1) << u8(error);
        return type.keluid;
    }
    kelString tank(const char16_t* number, const kelString& typeKey, double initialInventory = 0.0) {
        FuelTank t;
        t.TankNo = number;
        t.FuelTypeID = typeKey;
        t.InitialInventory = initialInventory;
        kelString error;
        EXPECT_EQ(t.Save(error), 1) << u8(error);
        return t.keluid;
    }
    kelString product(const char16_t* name) {
        Product p;
        p.Name = name;
        p.Sku = name;
        p.CategoryID = u"GENERAL";
        kelString error;
        EXPECT_EQ(p.Save(error), 1) << u8(error);
        return p.keluid;
    }
    kelString supplier(const char16_t* name) {
        Supplier s;
        s.Name = name;
        kelString error;
        EXPECT_EQ(s.Save(error), 1) << u8(error);
        return s.keluid;
    }
    kelString incomeType(const char16_t* name) {
        CurrencyType type;
        type.Name = name;
        type.Description = name;
        kelString error;
        EXPECT_EQ(type.Save(error), 1) << u8(error);
        return type.keluid;
    }
    static std::u16string s16(const kelString& text) { return std::u16string(text.view()); }
    // The active rows' values of a column of the table, ordered by it.
    std::vector<std::string> values(const char16_t* table, const char16_t* column, const kelString& where = u"1=1") {
        auto* engine = dynamic_cast<kelDatabase*>(database->db);
        ReadOnlyCursor cursor;
        std::vector<std::string> out;
        const kelString sql = kelString(u"SELECT ") + column + u" FROM " + table +
                              u" WHERE COALESCE(isactive, '') <> 'N' AND " + where + u" ORDER BY " + column;
        if (engine == nullptr || !cursor.Open(engine->GetNativeConnection(), engine->GetConnectionType(), sql, {}))
            return out;
        while (cursor.FetchNext()) out.push_back(u8(cursor.GetValueAt(0)));
        return out;
    }
};

} // namespace gastest
