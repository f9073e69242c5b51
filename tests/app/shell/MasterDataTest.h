// The fixture of the pickers' and setup dialogs' tests: the headless window layer with a main frame
// (dialogs run modally over it, steps act on them as a user would: askdialogs::DialogInput), today
// stopped at 2025-01-15, a data folder of the test's own, and the application database on a real
// SQLite file with the tables of the records these screens use. Rows are written by the record
// classes or by plain statements. The application's state goes back with the test (ScreenTest).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/kelDatabase.h"
#include "gui/controls/AskDialogSupport.h"
#include "gui/grids/GridTestSupport.h"
#include "gui/controls/kelFileBrowser.h"
#include "gui/grids/kelGrid.h"
#include "gui/platform/kelApplication.h"
#include "records/BusinessSettings.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/Department.h"
#include "records/GenericType.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/SMSCarrier.h"
#include "records/Supplier.h"
#include "records/TaxRate.h"
#include "support/GridCells.h"
#include "support/SettingGuard.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

namespace masterdata {

namespace hl = compat::headless;
using gridtest::k;
using gridtest::u8;
using corvanta::test::clickCell;
using corvanta::test::column;
using corvanta::test::count;
using corvanta::test::scalar;

class MasterDataTest : public corvanta::test::FramedScreenTest, public askdialogs::DialogInput {
protected:
    void prepare() override {
        dataFolder = home.root() / "data";
        std::filesystem::create_directories(dataFolder / "images");
        getApplication().init(kelString::fromUtf8(dataFolder.string()),
                              kelString::fromUtf8((dataFolder / "images").string()),
                              kelString::fromUtf8((dataFolder / "VelJewelry.ini").string()));
        database = std::make_unique<gridtest::AppDatabase>(home.root());
        IDatabase& db = *database->db;
        Customer::CreateTable(db);
        Supplier::CreateTable(db);
        TaxRate::CreateTable(db);
        Category::CreateTable(db);
        Department::CreateTable(db);
        GenericType::CreateTable(db);
        Product::CreateTable(db);
        ProductPart::CreateTable(db);
        SMSCarrier::CreateTable(db);
        BusinessSettings::CreateTable(db);
        getApplication().userKey = u"EMPLOYEE-1";
        getApplication().setOnScreenKeyboard(0);
    }
    void release() override { database.reset(); }

    // A step whenever a loop is idle (ScreenTest::then) that leaves the loop something to do, so that
    // a step that only looks is followed by the next one.
    void step(std::function<void()> work) {
        then([work = std::move(work)] {
            work();
            PostMessageW(nullptr, WM_NULL, 0, 0);
        });
    }

    IDatabase& db() { return *database->db; }
    // One active row of a table by a plain statement; the key given or one made up.
    void row(const char16_t* table, const std::vector<std::pair<std::u16string, std::u16string>>& values,
             const std::u16string& key = {}) {
        database->row(table, values, key);
    }
    static std::vector<std::string> sorted(std::vector<std::string> values) {
        std::sort(values.begin(), values.end());
        return values;
    }
    // A double click on the row whose column holds the value (the way a picker's row is chosen).
    static void chooseRow(kelGrid& grid, const char16_t* columnName, const kelString& value) {
        const std::vector<std::string> values = column(grid, columnName);
        const auto at = std::find(values.begin(), values.end(), u8(value));
        ASSERT_NE(at, values.end()) << u8(value) << " is not listed";
        clickCell(grid, at - values.begin(), 0, 2);
    }
    // Closes the open window through its close box.
    static void closeBox() { PostMessageW(openWindow()->getHandle(), WM_CLOSE, 0, 0); }

    controltest::StoppedClock clock{2025, 1, 15};
    controltest::TablePanelPanes panes;
    // The file dialogs remember the last folder they showed.
    corvanta::test::SettingGuard<kelString> lastFolder{&kelFileBrowser::getLastFolder,
                                                       &kelFileBrowser::setLastFolder};
    corvanta::test::TempHome home;
    std::filesystem::path dataFolder;
    std::unique_ptr<gridtest::AppDatabase> database;
};

} // namespace masterdata
