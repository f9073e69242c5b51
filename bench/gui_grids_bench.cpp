// Speed of the database grid on a 100,000-row table of the application database (SQLite): moving the
// grid to row 99,950 against moving it to row 50, each on a freshly opened grid, where a move selects
// the row and reads the page of cells that painting shows (20 rows of 3 columns, one store read per
// cell). The ratio far_per_near is the figure to watch: paging by key lists keeps it near 1. And the
// pipe-delimited export of the whole table from an open grid (kelGrid::writePipedText, the file of
// "Export to Text") against the same file written by hand (one prepared query in the grid's
// order, the same escapes, the UTF-16LE text written beside the file, synced and renamed over it),
// side by side, as layer_per_raw. And the workbook export of a month's sales as the filtered report's
// "Export to Excel" makes it (kelGrid::exportToExcel on the open grid of the order lines that start
// with the month's date: the folder chosen in its dialog, its one question answered, its workbooks of
// 5000 rows each written), at 0, 10,000 and 100,000 orders of 5 lines over a year, against the same
// SQL replayed raw on the same connection (sql_ms, layer_per_sql) and against that SQL with the same
// workbooks written straight through the workbook kit (raw_ms, layer_per_raw); write_ms is the
// grid's own writing of those workbooks without the dialog and the boxes (kelGrid::writeWorkbooks),
// write_per_sql its ratio to the SQL; questions counts the boxes asking to open the files. Figures
// only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compat/win32/Display.h"
#include "core/kelExcel.h"
#include "db/IDatabase.h"
#include "db_bench.h"
#include "gui/controls/kelFileBrowser.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelApplication.h"
#include "gui_controls_bench.h"

namespace {

constexpr int tableRows = 100000;
constexpr int pageRows = 20;

// The program around the grids: the headless window layer, the application database with the table
// "Big" (made once through raw statements), and a frame that a grid of an export stands in.
class MainFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

dbbench::BenchFolder& benchFolder() {
    static dbbench::BenchFolder folder("corvanta-grid-bench");
    return folder;
}

IDatabase& applicationDatabase() {
    static IDatabase* db = [] {
        programbench::startHeadlessLayers(benchFolder().path());
        programbench::openApplication(benchFolder().path(), u"VelJewelry");
        IDatabase* database = getApplication().getDatabase();
        database->CreateDatabase(kelString::fromUtf8(benchFolder().file("big.db")), {}, {}, 0, {}, {}, 0);
        dbbench::makeCustomerTable(*database, kelString(u"Big"));
        dbbench::fillCustomerTable(static_cast<sqlite3*>(database->GetNativeHandle()), "Big", tableRows);
        return database;
    }();
    return *db;
}

kelFrame& mainFrame() {
    static std::unique_ptr<MainFrame> frame = [] {
        applicationDatabase();
        auto made = std::make_unique<MainFrame>();
        programbench::showAsMainWindow(*made);
        return made;
    }();
    return *frame;
}

void openGrid(kelGridDatabase& grid) {
    applicationDatabase();
    for (const char16_t* column : {u"Name", u"City", u"Balance"}) {
        grid.addColumn(kelString(column), kelString(column), 1, 0, 0, 1, kelString());
    }
    grid.open(kelString(u"Big"), kelString(u"Name"), 1);
}

// Selects the row and reads the page that shows it, as painting does.
double moveSeconds(kelGridDatabase& grid, int64_t row) {
    const auto start = std::chrono::steady_clock::now();
    grid.setSelectedRow(row);
    const int64_t top = row - pageRows + 1 < 0 ? 0 : row - pageRows + 1;
    kelString value;
    for (int64_t r = top; r < top + pageRows; ++r) {
        for (const char16_t* column : {u"Name", u"City", u"Balance"}) {
            benchmark::DoNotOptimize(grid.getCellValue(r, kelString(column), value));
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void MoveDatabaseGridFarAgainstNear(benchmark::State& state) {
    double nearTotal = 0, farTotal = 0;
    for (auto _ : state) {
        kelGridDatabase nearGrid, farGrid;
        openGrid(nearGrid);
        openGrid(farGrid);
        const double nearTime = moveSeconds(nearGrid, 50);
        const double farTime = moveSeconds(farGrid, 99950);
        nearTotal += nearTime;
        farTotal += farTime;
        state.SetIterationTime(nearTime + farTime);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["near_ms"] = nearTotal / rounds * 1000.0;
    state.counters["far_ms"] = farTotal / rounds * 1000.0;
    state.counters["far_per_near"] = nearTotal > 0 ? farTotal / nearTotal : 0.0;
}
BENCHMARK(MoveDatabaseGridFarAgainstNear)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// ---- The pipe-delimited export of the whole table.

// The same file by hand: the rows read by one prepared query in the grid's order, each field escaped
// as the export escapes it, the UTF-16LE text written in pieces beside the file, synced and renamed
// over it.
void writeByHand(sqlite3* db, const std::string& path) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT Name, City, Balance FROM Big WHERE isActive IS NOT 'N' AND isActive IS NOT 'n' "
                           "ORDER BY Name",
                       -1, &rows, nullptr);
    std::string bytes;
    auto unit = [&bytes](char16_t c) {
        bytes.push_back(char(c & 0xFF));
        bytes.push_back(char(c >> 8));
    };
    auto field = [&](int column) {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(rows, column));
        const int count = sqlite3_column_bytes16(rows, column) / 2;
        for (int i = 0; i < count; ++i) {
            const char16_t c = text[i];
            if (c == u'\\' || c == u'|' || c == u'\r' || c == u'\n') {
                unit(u'\\');
                unit(c == u'\\' ? u'\\' : c == u'|' ? u'p' : c == u'\r' ? u'r' : u'n');
            } else {
                unit(c);
            }
        }
    };
    const std::string temporary = path + ".byhand";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    for (const char16_t* title : {u"Name", u"City", u"Balance"}) {
        if (bytes.size()) unit(u'|');
        for (const char16_t* c = title; *c; ++c) unit(*c);
    }
    unit(u'\r');
    unit(u'\n');
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int c = 0; c < 3; ++c) {
            if (c) unit(u'|');
            field(c);
        }
        unit(u'\r');
        unit(u'\n');
        if (bytes.size() >= 256 * 1024) {
            benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
            bytes.clear();
        }
    }
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), path.c_str());
    sqlite3_finalize(rows);
}

void PipeExportAgainstWritingByHand(benchmark::State& state) {
    IDatabase& db = applicationDatabase();
    static dbbench::BenchFolder out("corvanta-export-bench");
    const std::string exported = out.file("TableData_Piped.txt"), byHand = out.file("ByHand.txt");
    double layerTotal = 0, rawTotal = 0;
    int turn = 0;
    for (auto _ : state) {
        // The grid the user has open, as the filtered reports show it; its export is measured.
        kelGridDatabase grid;
        openGrid(grid);
        auto layer = [&] {
            int32_t created = 0;
            kelString error;
            if (!grid.writePipedText(kelString::fromUtf8(exported), created, error))
                std::fprintf(stderr, "export failed: %s\n", error.toUtf8().c_str());
        };
        auto raw = [&] { writeByHand(static_cast<sqlite3*>(db.GetNativeHandle()), byHand); };
        auto seconds = [](const std::function<void()>& work) {
            const auto start = std::chrono::steady_clock::now();
            work();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        double l = 0, r = 0;
        if (turn++ % 2) {
            r = seconds(raw);
            l = seconds(layer);
        } else {
            l = seconds(layer);
            r = seconds(raw);
        }
        layerTotal += l;
        rawTotal += r;
        state.SetIterationTime(l);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["layer_ms"] = layerTotal / rounds * 1000.0;
    state.counters["raw_ms"] = rawTotal / rounds * 1000.0;
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
    state.counters["same_file"] = std::filesystem::file_size(exported) == std::filesystem::file_size(byHand) ? 1 : 0;
}
BENCHMARK(PipeExportAgainstWritingByHand)
    ->UseManualTime()
    ->Iterations(4)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// ---- The workbook export of a month's sales.

constexpr int ordersOfShops[] = {0, 10000, 100000};
constexpr int linesPerOrder = 5;
constexpr const char* exportedMonth = "202505";

// The order lines of a shop of that many orders over the year to 14 June 2025, in a table of their
// own shaped as the program's order lines (its columns and indexes, every column filled as a sale
// fills it), made once through raw statements. The filtered report's "Sales" lists five of them.
kelString orderLines(int orders) {
    const kelString table = kelString(u"Lines") + kelString(orders);
    static std::vector<int> made;
    if (std::find(made.begin(), made.end(), orders) != made.end()) return table;
    made.push_back(orders);
    struct Column {
        const char16_t* name;
        bool number;
        int length;
    };
    const Column columns[] = {
        {u"CustomerID", false, 40}, {u"EmployeeID", false, 40}, {u"OrderID", false, 40},
        {u"ProductID", false, 40}, {u"Sku", false, 40}, {u"SerialNumber", false, 30},
        {u"CategoryID", false, 40}, {u"Name", false, 60}, {u"OrderQuantity", true, 0},
        {u"ShippedQuantity", true, 0}, {u"ReturnedQuantity", true, 0}, {u"FullfilledQuantity", true, 0},
        {u"OrderQuantityPrintedToKitchen", true, 0}, {u"UnitPrice", true, 0}, {u"OptionsPricePerUnit", true, 0},
        {u"VATAmountPerUnit", true, 0}, {u"Tax1Amount", true, 0}, {u"Tax1Rate", true, 0},
        {u"Tax2Amount", true, 0}, {u"Tax2Rate", true, 0}, {u"Tax3Amount", true, 0},
        {u"Tax3Rate", true, 0}, {u"DiscountRate", true, 0}, {u"SeatOrCheckNo", false, 10},
        {u"IsTaxExempt", false, 1}, {u"VATIncluded", false, 1}, {u"ProductCost", true, 0},
        {u"CommissionAmount", true, 0}, {u"RentalStartDateTime", false, 20}};
    IDatabase& db = applicationDatabase();
    db.CreateTable(table);
    std::string names, markers;
    for (const Column& column : columns) {
        if (column.number) db.AddColumn(table, column.name, u"decimal");
        else db.AddColumn(table, column.name, u"varchar", 80, column.length);
        names += "," + kelString(column.name).toUtf8();
        markers += ",?";
    }
    for (const char16_t* indexed : {u"OrderID", u"ProductID", u"Sku", u"SerialNumber", u"Name", u"CustomerID"})
        db.CreateIndex(table, indexed, 0);
    sqlite3* raw = static_cast<sqlite3*>(db.GetNativeHandle());
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw,
                       ("INSERT INTO " + table.toUtf8() + "(keluid,lastupdatedate,lastupdatetime,isactive" + names +
                        ") VALUES(?,?,?,'Y'" + markers + ")")
                           .c_str(),
                       -1, &insert, nullptr);
    for (int n = 0; n < orders; ++n) {
        // The order's day: the year before the measured day, evenly.
        struct tm day {};
        day.tm_year = 2025 - 1900;
        day.tm_mon = 5;
        day.tm_mday = 14 - (365 - n * 365 / orders);
        day.tm_hour = 12;
        const time_t stamp = timegm(&day);
        struct tm out {};
        gmtime_r(&stamp, &out);
        char date[16], time[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", out.tm_year + 1900, out.tm_mon + 1, out.tm_mday);
        std::snprintf(time, sizeof time, "%02d%02d%02d000", 9 + n % 10, n % 60, (n * 7) % 60);
        const std::string order = "93" + std::to_string(100000000000000 + n);
        const std::string customer = "92" + std::to_string(100000000000000 + (n * 2654435761u) % 50000u);
        for (int line = 0; line < linesPerOrder; ++line) {
            const int item = int((n * 7919u + unsigned(line) * 104729u) % 20000u);
            const double price = 5 + item % 200, quantity = 1 + line % 3;
            char sku[16];
            std::snprintf(sku, sizeof sku, "P%06d", item);
            const std::string values[] = {
                "94" + std::to_string(100000000000000 + n * linesPerOrder + line), date, time, customer,
                "EMPLOYEE-1", order, "91" + std::to_string(100000000000000 + item), sku, "", "1",
                std::string(item % 2 ? "Ring " : "Chain ") + std::to_string(item), std::to_string(quantity), "0", "0",
                "0", "0", std::to_string(price), "0", "0", std::to_string(price * quantity * 0.08), "8", "0", "0",
                "0", "0", "0", "", "N", "N", std::to_string(price / 2), "0", ""};
            for (size_t v = 0; v < std::size(values); ++v)
                sqlite3_bind_text(insert, int(v + 1), values[v].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    return table;
}

// The report's grid of the order lines of the month, open as "Show Report" leaves it.
void openMonth(kelGridDatabase& grid, const kelString& table) {
    grid.addColumn(u"LastUpdateDate", u"Date", 100, 4, 0, kelGridColumn::typeDate, kelString());
    grid.addColumn(u"ProductID", u"Product ID", 100, 0, 0, kelGridColumn::typeText, kelString());
    grid.addColumn(u"Name", u"Name", 200, 0, 0, kelGridColumn::typeText, kelString());
    grid.addColumn(u"OrderQuantity", u"Quantity", 100, 4, 0, kelGridColumn::typeText, kelString());
    grid.addColumn(u"UnitPrice", u"Unit Price", 100, 2, 0, kelGridColumn::typeAmount, kelString());
    grid.addFilter(u"LastUpdateDate", u"startsWith", kelString::fromUtf8(exportedMonth), 0, 0);
    grid.open(table, kelString(), 1);
}

// "Export to Excel" on the grid as the user meets it: the folder dialog shows the folder chosen last
// and takes Enter, the question is answered No, the completion box closed. The boxes that asked to open
// a file are counted.
int exportThroughTheButton(kelGridDatabase& grid, const std::string& folder) {
    kelFileBrowser::setLastFolder(kelString::fromUtf8(folder));
    bool chosen = false;
    compat::headless::SetIdleHandler([&] {
        if (!chosen) compat::headless::PressKey(VK_RETURN);
        else PostMessageW(nullptr, WM_NULL, 0, 0);
        chosen = true;
    });
    compat::headless::ClearMessageBoxRecords();
    compat::headless::ScriptMessageBoxAnswer(IDNO);
    grid.exportToExcel();
    compat::headless::SetIdleHandler(nullptr);
    int questions = 0;
    for (const auto& box : compat::headless::MessageBoxRecords())
        questions += std::u16string_view(box.text).starts_with(u"Would you like") ? 1 : 0;
    return questions;
}

// The statement that read the most while it was traced, with its values written in.
class SlowestStatement {
public:
    explicit SlowestStatement(sqlite3* db) : db(db) { sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &seen, this); }
    ~SlowestStatement() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
    std::string sql;

private:
    static int seen(unsigned, void* self, void* statement, void* nanoseconds) {
        auto* slowest = static_cast<SlowestStatement*>(self);
        const auto spent = *static_cast<sqlite3_int64*>(nanoseconds);
        if (spent <= slowest->longest) return 0;
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (expanded) slowest->sql = expanded;
        sqlite3_free(expanded);
        slowest->longest = spent;
        return 0;
    }
    sqlite3* db;
    sqlite3_int64 longest = 0;
};

// The SQL replayed: every row stepped through, each column read as text as a program reads it; each
// row handed to take when there is one.
void replay(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& take = {}) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
        if (take) {
            take(rows);
            continue;
        }
        for (int c = 0; c < sqlite3_column_count(rows); ++c) benchmark::DoNotOptimize(sqlite3_column_text16(rows, c));
    }
    sqlite3_finalize(rows);
}

// The same workbooks straight through the kit: the SQL's rows, 5000 to a workbook under a title row,
// each text cell as text, each saved under the export's names.
void workbooksByHand(sqlite3* db, const std::string& sql, const std::string& folder) {
    const char16_t* titles[] = {u"Date", u"Product ID", u"Name", u"Quantity", u"Unit Price"};
    const char* columns[] = {"LastUpdateDate", "ProductID", "Name", "OrderQuantity", "UnitPrice"};
    std::unique_ptr<kelExcel> book;
    kelString sheet;
    int row = 0, number = 0;
    std::vector<int> at;
    auto save = [&] {
        book->saveAs(kelString::fromUtf8(folder + "/byhand_" + std::to_string(++number) + ".xls"));
        book.reset();
    };
    replay(db, sql, [&](sqlite3_stmt* rows) {
        if (at.empty())
            for (const char* column : columns)
                for (int c = 0; c < sqlite3_column_count(rows); ++c)
                    if (std::string(sqlite3_column_name(rows, c)) == column) at.push_back(c);
        if (!book) {
            book = std::make_unique<kelExcel>();
            book->newWorkbook();
            sheet = book->getSheetName(0);
            book->reserveCells(sheet, (kelGrid::rowsPerWorkbook + 1) * 5);
            for (int c = 0; c < 5; ++c) book->setCellText(sheet, 0, c, titles[c]);
            row = 0;
        }
        ++row;
        for (int c = 0; c < 5 && c < int(at.size()); ++c) {
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(rows, at[size_t(c)]));
            const int units = sqlite3_column_bytes16(rows, at[size_t(c)]) / 2;
            if (text && units > 0) book->setCellText(sheet, row, c, kelString(text, units));
        }
        if (row == kelGrid::rowsPerWorkbook) save();
    });
    if (book) save();
}

void MonthOfSalesToWorkbooksAgainstItsSql(benchmark::State& state) {
    const int orders = ordersOfShops[state.range(0)];
    const kelString table = orderLines(orders);
    kelFrame& frame = mainFrame();
    sqlite3* db = static_cast<sqlite3*>(applicationDatabase().GetNativeHandle());
    static dbbench::BenchFolder out("corvanta-workbook-bench");
    // The report's grid, in the frame for good; each shop opens it afresh.
    static kelGridDatabase grid;
    if (grid.getParent() == nullptr) {
        kelContainer* pane = frame.getContentContainer();
        pane->add(&grid);
        grid.setParent(pane);
        grid.setBounds(10, 10, 900, 600);
    }
    grid.closeTable();
    grid.reset();
    openMonth(grid, table);
    // Once before measuring, its statements traced: the one that read the month is its SQL.
    std::string sql;
    int questions = 0;
    {
        SlowestStatement slowest(db);
        questions = exportThroughTheButton(grid, out.path().string());
        sql = slowest.sql;
        if (std::getenv("BENCH_SHOW_SQL")) std::fprintf(stderr, "%s\n", sql.c_str());
    }
    double layerTotal = 0, sqlTotal = 0, rawTotal = 0, writeTotal = 0;
    const kelString folder = kelString::fromUtf8(out.path().string() + "/");
    int turn = 0;
    auto seconds = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        double l = 0, q = 0, r = 0, w = 0;
        // The export through its button, and its writing alone (the same read and workbooks without
        // the folder dialog and the boxes).
        auto layer = [&] {
            l = seconds([&] { exportThroughTheButton(grid, out.path().string()); });
            kelString failed;
            w = seconds([&] { grid.writeWorkbooks(folder, failed); });
        };
        auto bare = [&] {
            q = seconds([&] { replay(db, sql); });
            r = seconds([&] { workbooksByHand(db, sql, out.path().string()); });
        };
        if (turn++ % 2) {
            bare();
            layer();
        } else {
            layer();
            bare();
        }
        layerTotal += l;
        sqlTotal += q;
        rawTotal += r;
        writeTotal += w;
        state.SetIterationTime(l);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["orders"] = orders;
    state.counters["rows"] = double(grid.storeRowCount());
    state.counters["questions"] = questions;
    state.counters["layer_ms"] = layerTotal / rounds * 1000.0;
    state.counters["sql_ms"] = sqlTotal / rounds * 1000.0;
    state.counters["raw_ms"] = rawTotal / rounds * 1000.0;
    state.counters["write_ms"] = writeTotal / rounds * 1000.0;
    state.counters["write_per_sql"] = sqlTotal > 0 ? writeTotal / sqlTotal : 0.0;
    state.counters["layer_per_sql"] = sqlTotal > 0 ? layerTotal / sqlTotal : 0.0;
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
}
BENCHMARK(MonthOfSalesToWorkbooksAgainstItsSql)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
