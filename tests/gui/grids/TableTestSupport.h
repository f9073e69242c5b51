// What the table tests share: a table on the main frame of the headless window layer (so that the
// file dialog, the date dialog, message boxes and the printer run as in the program), the application
// database on a real SQLite file with a customer table of any size made by one statement, popup menus
// answered from a script, and recorders of what the table fires.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "GridTestSupport.h"
#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Print.h"
#include "gui/controls/AskDialogSupport.h"
#include "gui/controls/TablePanelPanes.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelFileBrowser.h"
#include "gui/grids/kelTable.h"
#include "gui/platform/WindowLayerSupport.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelWindow.h"
#include "support/SettingGuard.h"
#include "support/TempHome.h"

namespace tabletest {

namespace hl = compat::headless;
using gridtest::k;
using gridtest::u8;

struct ButtonClick {
    int64_t row = -1;
    std::string column;
};

class ButtonRecorder : public kelTableListener {
public:
    void buttonColumnClicked(kelTable* table, int64_t row, const kelString& column) override {
        clicks.push_back({row, column.toUtf8()});
    }
    std::vector<ButtonClick> clicks;
};

// The customer search of the "Main" card: a "Select" button, the names, the telephone with the phone
// mask, the city, a balance, and the key as an invisible column.
inline void addCustomerColumns(kelTable& table, int32_t balanceTotal = 0) {
    table.setPaintEnabled(0);
    table.setTitle(k(u"SEARCH RESULTS"));
    table.addColumn(k(u"Select"), k(u"Select"), 8, 4, 0, 17, kelString());
    table.addColumn(k(u"FirstName"), k(u"First Name"), 20, 0, 0, 1, kelString());
    table.addColumn(k(u"LastName"), k(u"Last Name"), 20, 0, 0, 1, kelString());
    table.addColumn(k(u"Telephone"), k(u"Telephone"), 16, 0, 0, 16, kelString());
    table.addColumn(k(u"keluid"), k(u"Key"), 10, 0, 0, 1, kelString(), 9, 2, {255, 255, 255}, {0, 0, 0}, 0);
    table.addColumn(k(u"City"), k(u"City"), 16, 0, 0, 1, kelString());
    table.addColumn(k(u"Balance"), k(u"Balance"), 12, 2, 0, 6, kelString(), 9, 2, {255, 255, 255}, {0, 0, 0},
                    1, 0, 0, 1, balanceTotal);
    table.setPaintEnabled(1);
}

// A main frame that routes input to its components as the program's frames do (the window layer's
// recording frame keeps the input for itself).
class TableFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

// Row i (1 to n) of the customer table: keluid "c" and i, FirstName "F" and i in five digits, LastName
// "L" and (i x 7919) mod n in five digits (every number once, in another order than i, so that a sort
// moves every row), Telephone "555" and i in seven digits, City one of four by i mod 4, Balance i
// cents.
inline void makeCustomers(gridtest::AppDatabase& data, int n) {
    data.table(u"Customer", {u"FirstName", u"LastName", u"Telephone", u"City", u"Balance"});
    const std::string count = std::to_string(n);
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + count +
        ") INSERT INTO Customer(keluid, isactive, FirstName, LastName, Telephone, City, Balance) "
        "SELECT 'c' || i, 'Y', printf('F%05d', i), printf('L%05d', (i * 7919) % " +
        count +
        "), printf('555%07d', i), CASE i % 4 WHEN 0 THEN 'Austin' WHEN 1 THEN 'Boston' WHEN 2 THEN 'Chicago' "
        "ELSE 'Denver' END, printf('%.2f', i / 100.0) FROM n";
    ASSERT_EQ(data.db->Execute(kelString::fromUtf8(sql)), 1) << u8(data.db->GetLastError());
}

class TableScreen : public winlayer::WindowLayer {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hl::ClearMessageBoxRecords();
        controltest::stopClock(2025, 1, 15);
        frame = std::make_unique<TableFrame>();
        // A plain container: the table keeps the bounds the test gives it.
        frame->setContentPane(&pane);
        attach(*frame);
        ShowWindow(window(), SW_SHOW);
        compat::DispatchPendingMessages();
        compat::SetPdfPrinterFolder((home.root() / "pdf").string());
        data = std::make_unique<gridtest::AppDatabase>(home.root());
        hl::ClearMenuRecords();
        hl::SetStandingMenuAnswer([this](const hl::MenuRecord& menu) {
            std::vector<std::string> texts;
            for (const auto& item : menu.items)
                texts.push_back(item.separator ? "-" : kelString(item.text).toUtf8());
            menus.push_back(texts);
            menuPoints.push_back({menu.at.x, menu.at.y});
            if (menuAnswers.empty()) return 0;
            const int32_t answer = menuAnswers.front();
            menuAnswers.erase(menuAnswers.begin());
            return static_cast<int>(answer);
        });
        MoveWindow(window(), 0, 0, 1100, 760, FALSE);
        compat::DispatchPendingMessages();
        RECT client{};
        GetClientRect(window(), &client);
        pane.setBounds(0, 0, client.right, client.bottom);
        pane.add(&table);
        table.setParent(&pane);
        table.setBounds(10, 10, 760, 420);
        events.listenTo(table);
        table.setListener(&buttons);
        kelDrawable* g = table.getGraphics(&table);
        ASSERT_NE(g, nullptr);
        g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
        line = g->getLineHeight();
        g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 1, 0, 0);
        boldLine = g->getLineHeight();
    }
    void TearDown() override {
        hl::SetStandingMenuAnswer(nullptr);
        frame.reset();
        clearClockOverride();
        ScreenTest::TearDown();
    }

    // Keys for a modal dialog the test runs into; the boxes shown so far as "title: text" lines.
    static void press(int virtualKey) { hl::PressKey(virtualKey); }
    static std::string boxes() { return askdialogs::AskDialogs::boxes(); }

    // The customer table with n rows, made in one statement.
    void customers(int n) { makeCustomers(*data, n); }
    std::string cell(int64_t row, const char16_t* column) {
        kelString value;
        table.getCellValue(row, kelString(column), value);
        return value.toUtf8();
    }
    HWND window() const { return frame->getHandle(); }
    kelColor pixel(int x, int y) const {
        const COLORREF c = compat::GetWindowPixel(window(), x, y);
        return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    static bool same(const kelColor& a, const kelColor& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    // Input through the window, as the user gives it, handled at once.
    static void pump() { compat::DispatchPendingMessages(); }
    // Serves the window's messages until the table has counted the rows that its first paint left for
    // a moment later (its timer), as the program's loop does before the user can act; at most 5 s.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        auto counted = [&] {
            int64_t found = 0;
            int32_t complete = 1;
            return !table.isFromApplicationDatabase() ||
                   !data->db->RecordsetGetRowsFound(table.getRecordsetHandle(), found, complete) || complete;
        };
        while (!counted() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            pump();
        }
    }
    // Each click comes a second after the last one, so that two clicks are never one double click.
    void click(int x, int y, hl::Button button = hl::Button::Left) {
        hl::AdvanceInputTime(1000);
        hl::Click(window(), x, y, button);
        pump();
    }
    void click(const kelRect& r) { click(r.x + r.width / 2, r.y + r.height / 2); }
    void doubleClick(const kelRect& r) {
        hl::AdvanceInputTime(1000);
        hl::DoubleClick(window(), r.x + r.width / 2, r.y + r.height / 2);
        pump();
        hl::AdvanceInputTime(1000);
    }
    void moveTo(int x, int y) {
        hl::MouseMove(window(), x, y);
        pump();
    }
    static void buttonDown() {
        hl::MouseDown();
        pump();
    }
    static void buttonUp() {
        hl::MouseUp();
        pump();
    }
    static void key(int virtualKey, std::initializer_list<int> modifiers = {}) {
        hl::PressKey(virtualKey, modifiers);
        pump();
    }
    static void type(const std::u16string& text) {
        hl::TypeText(text);
        pump();
    }
    kelRect cellRect(int64_t row, const char16_t* column) const {
        return table.getCellRect(row, table.findColumn(kelString(column)));
    }
    // The text of a whole PDF printout.
    static std::string printed(size_t job = 0) {
        if (compat::PrintJobRecords().size() <= job) return {};
        return corvanta::test::pdfText(compat::PrintJobRecords()[job].pdfPath);
    }

    corvanta::test::PrintingGuard printing;
    // The file dialogs remember the last folder they showed.
    corvanta::test::SettingGuard<kelString> lastFolder{&kelFileBrowser::getLastFolder,
                                                       &kelFileBrowser::setLastFolder};
    corvanta::test::TempHome home;
    // Dialogs (the folder and date dialogs) get table panels as their content panes.
    controltest::TablePanelPanes panes;
    kelContainer pane;
    std::unique_ptr<TableFrame> frame;
    std::unique_ptr<gridtest::AppDatabase> data;
    kelTable table;
    gridtest::EventLog events;
    ButtonRecorder buttons;
    std::vector<int32_t> menuAnswers;
    std::vector<std::vector<std::string>> menus;
    std::vector<std::pair<int32_t, int32_t>> menuPoints;
    int32_t line = 22;
    int32_t boldLine = 22;
};

} // namespace tabletest
