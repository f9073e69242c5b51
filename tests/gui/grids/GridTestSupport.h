// What the grid tests share: an application database on a real SQLite file (made through the
// application object, as start-up makes it) with tables filled by plain statements, the headless
// display for the grids' message boxes, and a recorder of the events a grid fires.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GridCacheHome.h"
#include "compat/win32/Display.h"
#include "core/kelString.h"
#include "db/IDatabase.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelMouseHandler.h"
#include "gui/platform/kelSelectionHandler.h"
#include "support/HeadlessDisplay.h"
#include "support/TempHome.h"

namespace gridtest {

inline kelString k(const char16_t* text) { return kelString(text); }
inline std::string u8(const kelString& text) { return text.toUtf8(); }

// The application database for one test: a fresh SQLite file, dropped again at the end.
class AppDatabase {
public:
    explicit AppDatabase(const std::filesystem::path& folder) {
        const auto ini = folder / "VelJewelry.ini";
        std::ofstream(ini) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n";
        getApplication().createDatabase(kelString::fromUtf8(ini.string()));
        db = getApplication().getDatabase();
        const std::string file = (folder / "grid.db").string();
        // Opening never creates a database; the test's fresh file is made as the first start makes it.
        EXPECT_EQ(db->CreateDatabase(kelString::fromUtf8(file), {}, {}, 0, {}, {}, 0), 1);
    }
    ~AppDatabase() {
        db->Close();
        getApplication().createDatabase(kelString());
    }
    // A table with the standard columns and varchar(60) columns of these names.
    void table(const char16_t* name, std::initializer_list<const char16_t*> columns) {
        ASSERT_EQ(db->CreateTable(kelString(name)), 1);
        for (const char16_t* column : columns) {
            ASSERT_EQ(db->AddColumn(kelString(name), kelString(column), kelString(u"varchar"), 80, 60), 1);
        }
    }
    // One active row; the values go to the columns in order, after the key.
    void row(const char16_t* tableName, const std::vector<std::pair<std::u16string, std::u16string>>& values,
             const std::u16string& key = {}) {
        SqlStatement insert(kelString(u"INSERT INTO ") + kelString(tableName) + u"(keluid, isactive");
        for (const auto& [column, value] : values) insert.append(u",").append(kelString(column));
        insert.append(u") VALUES(");
        insert.appendText(key.empty() ? kelString(u"k") + kelString(++rows) : kelString(key));
        insert.append(u",").appendText(kelString(u"Y"));
        for (const auto& [column, value] : values) insert.append(u",").appendText(kelString(value));
        insert.append(u")");
        ASSERT_EQ(db->Execute(insert), 1) << u8(db->GetLastError());
    }
    int64_t count(const char16_t* tableName) {
        int32_t id = 0;
        db->RecordsetNew(id);
        int64_t n = -1;
        if (db->RecordsetOpen(id, kelString(tableName), kelString(), 1)) db->RecordsetGetRowCount(id, n);
        db->RecordsetClose(id);
        return n;
    }

    IDatabase* db = nullptr;
    int rows = 0;
};

// Message boxes of the headless display, answered with their default button.
struct HeadlessBoxes {
    corvanta::test::HeadlessDisplay display;
    // "title: text" of each box so far, joined by " | ".
    static std::string shown() {
        std::string out;
        for (const auto& r : compat::headless::MessageBoxRecords()) {
            out += (out.empty() ? "" : " | ") + kelString(r.title).toUtf8() + ": " + kelString(r.text).toUtf8();
        }
        return out;
    }
};

// Records what a grid fires at its screen.
struct EventLog : kelSelectionHandler, kelDataChangeHandler, kelMouseHandler, kelActionHandler {
    void selectionChanged(const SelectionEvent& e) override { selections.push_back(e); }
    void dataChanged(const ChangeEvent& e) override { changes.push_back(e); }
    void mouseClicked(const MouseEvent& e) override { clicks.push_back(e); }
    void actionPerformed(const ActionEvent& e) override { actions.push_back(e); }
    template <typename G> void listenTo(G& grid) {
        grid.setSelectionHandler(this);
        grid.setDataChangeHandler(this);
        grid.setMouseHandler(this);
        grid.setActionHandler(this);
    }
    void clear() {
        selections.clear();
        changes.clear();
        clicks.clear();
        actions.clear();
    }
    std::vector<SelectionEvent> selections;
    std::vector<ChangeEvent> changes;
    std::vector<MouseEvent> clicks;
    std::vector<ActionEvent> actions;
};

} // namespace gridtest
