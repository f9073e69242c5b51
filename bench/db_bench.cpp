// Speed of the database layer on the embedded engine: (a) 10,000 row inserts through
// IDatabase::InsertRow in one transaction against the same rows through raw prepared SQLite
// statements, reported as the ratio layer_per_raw; (b) opening a recordset on a 100,000-row table and
// moving to rows 0, 50, 50,000 and 99,950, with the page at row 99,950 against the page at row 50 as
// the ratio far_per_near. Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "db/kelDatabase.h"
#include "db_bench.h"

namespace {

dbbench::BenchFolder& folder() {
    static dbbench::BenchFolder benchFolder("corvanta-bench");
    return benchFolder;
}

constexpr int insertRows = 10000;

double layerInsertSeconds(kelDatabase& db, const kelString& table) {
    int32_t id = 0;
    db.RecordsetNew(id);
    db.RecordsetOpenForAppend(id, table);
    const auto start = std::chrono::steady_clock::now();
    db.BeginTransaction();
    for (int i = 0; i < insertRows; ++i) {
        ColumnValueList pairs{{kelString(u"Name"), kelString(u"Customer ") + kelString(i)},
                              {kelString(u"City"), kelString(u"Austin")},
                              {kelString(u"Balance"), kelString(i * 0.25, 2)}};
        int64_t unused = 0;
        kelString key, nativeId;
        db.InsertRow(id, table, pairs, unused, key, nativeId);
    }
    db.CommitTransaction();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    db.RecordsetClose(id);
    return elapsed.count();
}

// The same rows and columns, keys and audit texts made up front, through one prepared statement.
double rawInsertSeconds(sqlite3* handle, const std::string& table) {
    const std::string sql = "INSERT INTO " + table +
                            "(keluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,createddate,"
                            "Name,City,Balance) VALUES(?,?,?,?,?,?,?,?,?,?)";
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(handle, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    for (int i = 0; i < insertRows; ++i) {
        const std::string key = "20240101120000000" + std::to_string(i + 1);
        const std::string name = "Customer " + std::to_string(i);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, "20240101", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 3, "120000000", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 4, "20240101120000000", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 5, "1", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 6, "Y", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 7, "20240101", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 8, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 9, "Austin", -1, SQLITE_STATIC);
        sqlite3_bind_double(statement, 10, i * 0.25);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(handle, "COMMIT TRANSACTION", nullptr, nullptr, nullptr);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void InsertRowAgainstRawSqlite(benchmark::State& state) {
    // A fresh file for every round of every repetition: a file of an earlier round would already hold
    // the raw rows' keys, and their inserts would fail at once instead of writing.
    static int round = 0;
    double layerTotal = 0, rawTotal = 0;
    for (auto _ : state) {
        const std::string file = folder().file("insert" + std::to_string(round++) + ".db");
        kelDatabase db;
        db.CreateDatabase(kelString::fromUtf8(file), {}, {}, 0, {}, {}, 0);
        dbbench::makeCustomerTable(db, kelString(u"LayerRows"));
        dbbench::makeCustomerTable(db, kelString(u"RawRows"));
        const double layer = layerInsertSeconds(db, kelString(u"LayerRows"));
        const double raw = rawInsertSeconds(static_cast<sqlite3*>(db.GetNativeHandle()), "RawRows");
        layerTotal += layer;
        rawTotal += raw;
        state.SetIterationTime(layer + raw);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["layer_ms"] = layerTotal / rounds * 1000.0;
    state.counters["raw_ms"] = rawTotal / rounds * 1000.0;
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
}
BENCHMARK(InsertRowAgainstRawSqlite)->UseManualTime()->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);

constexpr int tableRows = 100000;

// One database with a 100,000-row table, made once through raw statements.
kelDatabase& bigDatabase() {
    static kelDatabase* db = [] {
        auto* database = new kelDatabase;
        database->CreateDatabase(kelString::fromUtf8(folder().file("big.db")), {}, {}, 0, {}, {}, 0);
        dbbench::makeCustomerTable(*database, kelString(u"Big"));
        dbbench::fillCustomerTable(static_cast<sqlite3*>(database->GetNativeHandle()), "Big", tableRows);
        return database;
    }();
    return *db;
}

void OpenRecordset(benchmark::State& state) {
    kelDatabase& db = bigDatabase();
    for (auto _ : state) {
        int32_t id = 0;
        db.RecordsetNew(id);
        benchmark::DoNotOptimize(db.RecordsetOpen(id, kelString(u"Big"), kelString(), 1));
        state.PauseTiming();
        db.RecordsetClose(id);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenRecordset)->Iterations(10)->Unit(benchmark::kMillisecond);

void MoveToRow(benchmark::State& state) {
    kelDatabase& db = bigDatabase();
    const int64_t row = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        int32_t id = 0;
        db.RecordsetNew(id);
        db.RecordsetOpen(id, kelString(u"Big"), kelString(), 1);
        state.ResumeTiming();
        kelString name;
        db.RecordsetMoveTo(id, row);
        benchmark::DoNotOptimize(db.RecordsetGetValue(id, kelString(u"Name"), name));
        state.PauseTiming();
        db.RecordsetClose(id);
        state.ResumeTiming();
    }
}
BENCHMARK(MoveToRow)->Arg(0)->Arg(50)->Arg(50000)->Arg(99950)->Iterations(10)->Unit(benchmark::kMillisecond);

// The time to make one row available that is not in the page cache.
double pageSeconds(kelDatabase& db, int32_t id, int64_t row) {
    kelString name;
    const auto start = std::chrono::steady_clock::now();
    db.RecordsetMoveTo(id, row);
    benchmark::DoNotOptimize(db.RecordsetGetValue(id, kelString(u"Name"), name));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The page at row 99,950 of 100,000 against the page at row 50, the first one the open does not
// cache: paging should cost the same wherever the page lies.
void FarPageAgainstNearPage(benchmark::State& state) {
    kelDatabase& db = bigDatabase();
    double nearTotal = 0, farTotal = 0;
    for (auto _ : state) {
        int32_t near = 0, far = 0;
        db.RecordsetNew(near);
        db.RecordsetOpen(near, kelString(u"Big"), kelString(), 1);
        db.RecordsetNew(far);
        db.RecordsetOpen(far, kelString(u"Big"), kelString(), 1);
        const double nearSeconds = pageSeconds(db, near, 50);
        const double farSeconds = pageSeconds(db, far, 99950);
        db.RecordsetClose(near);
        db.RecordsetClose(far);
        nearTotal += nearSeconds;
        farTotal += farSeconds;
        state.SetIterationTime(nearSeconds + farSeconds);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["row50_ms"] = nearTotal / rounds * 1000.0;
    state.counters["row99950_ms"] = farTotal / rounds * 1000.0;
    state.counters["far_per_near"] = nearTotal > 0 ? farTotal / nearTotal : 0.0;
}
BENCHMARK(FarPageAgainstNearPage)->UseManualTime()->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
