// Speed of the database grid on a 100,000-row table of the application database (SQLite): moving the
// grid to row 99,950 against moving it to row 50, each on a freshly opened grid, where a move selects
// the row and reads the page of cells that painting shows (20 rows of 3 columns, one store read per
// cell). The ratio far_per_near is the figure to watch: paging by key lists keeps it near 1.
// Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

} // namespace

BENCHMARK_MAIN();
