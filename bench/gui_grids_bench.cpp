// Speed of the database grid on a 100,000-row table of the application database (SQLite): moving the
// grid to row 99,950 against moving it to row 50, each on a freshly opened grid, where a move selects
// the row and reads the page of cells that painting shows (20 rows of 3 columns, one store read per
// cell). The ratio far_per_near is the figure to watch: paging by key lists keeps it near 1. And the
// pipe-delimited export of the whole table from an open grid (kelGrid::writePipedText, the file of
// "Export to Text") against the same file written by hand (one prepared query in the grid's
// order, the same escapes, the UTF-16LE text written beside the file, synced and renamed over it),
// side by side, as layer_per_raw. Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "db/IDatabase.h"
#include "db_bench.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelApplication.h"

namespace {

constexpr int tableRows = 100000;
constexpr int pageRows = 20;

// The application database with the table "Big", made once through raw statements.
IDatabase& applicationDatabase() {
    static dbbench::BenchFolder folder("corvanta-grid-bench");
    static IDatabase* db = [] {
        setenv("CORVANTA_HOME", folder.path().c_str(), 1);
        setenv("CORVANTA_DISPLAY", "headless", 1);
        const std::string ini = folder.file("VelJewelry.ini");
        std::ofstream(ini) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n";
        getApplication().createDatabase(kelString::fromUtf8(ini));
        IDatabase* database = getApplication().getDatabase();
        database->CreateDatabase(kelString::fromUtf8(folder.file("big.db")), {}, {}, 0, {}, {}, 0);
        dbbench::makeCustomerTable(*database, kelString(u"Big"));
        dbbench::fillCustomerTable(static_cast<sqlite3*>(database->GetNativeHandle()), "Big", tableRows);
        return database;
    }();
    return *db;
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

} // namespace

BENCHMARK_MAIN();
