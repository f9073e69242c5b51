// Speed of the data import's commit: 10,000 products of a file saved through the import
// (ImportCommit::SaveRows: each row filled and saved by Product::Save, its sku and category checked,
// in batches of 250 rows that share a commit) against the same rows written by a prepared INSERT loop
// on the same connection (each row's sku looked up through the same index, then inserted with every
// column the layer writes, in transactions of the same number of rows), side by side in one run and
// reported as layer_per_raw (wall time) and layer_cpu_per_raw (the process's CPU time, which leaves
// out the waits for the disk's syncs on a machine that others share). The shops: an empty catalogue,
// and one of 100,000 products. Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/admin/import/ImportRecordFill.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "db_bench.h"
#include "records/Category.h"
#include "records/Product.h"
#include "records/SchemaBuild.h"

namespace {

constexpr int importedRows = 10000;
constexpr int catalogues[] = {0, 100000};

// Wall time and the process's CPU time of the work: the wall time is what the user waits for; the CPU
// time leaves out what the disk's syncs keep waiting on a machine that others share.
struct Spent {
    double wall = 0, cpu = 0;
};

double cpuSeconds() {
    struct timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

Spent measure(const std::function<void()>& work) {
    const double cpu = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), cpuSeconds() - cpu};
}

dbbench::BenchFolder& folder() {
    static dbbench::BenchFolder benchFolder("corvanta-import-bench");
    return benchFolder;
}

void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        std::fprintf(stderr, "statement refused: %s\n  %s\n", message ? message : "?", sql.c_str());
    sqlite3_free(message);
}

// A shop's database with the program's schema, one category and the catalogue: a product written by
// the records layer and copied under new keys and skus.
struct Shop {
    kelDatabase db;
    std::string category;

    Shop(const std::string& file, int products) {
        db.SetConnectionType(connectionTypeSqlite);
        db.CreateDatabase(kelString::fromUtf8(file), {}, {}, 0, {}, {}, 0);
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        databaseHooks().actingEmployee = [] { return kelString(u"EMPLOYEE-1"); };
        BuildAllTables(db);
        Category rings;
        rings.Name = u"Rings";
        kelString error;
        rings.Save(error);
        category = rings.keluid.toUtf8();
        if (products == 0) return;
        Product model;
        model.Sku = u"C0";
        model.Name = u"Catalogue ring 0";
        model.CategoryID = rings.keluid;
        model.Save(error);
        sqlite3* raw = handle();
        exec(raw, "BEGIN");
        exec(raw, "CREATE TEMP TABLE n(i INTEGER PRIMARY KEY)");
        exec(raw, "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " +
                      std::to_string(products - 1) + ") INSERT INTO n SELECT i FROM c");
        std::string columns, values;
        sqlite3_stmt* info = nullptr;
        sqlite3_prepare_v2(raw, "PRAGMA table_info(Product)", -1, &info, nullptr);
        while (sqlite3_step(info) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
            if (name == "NativeID") continue;
            columns += (columns.empty() ? "" : ",") + name;
            const std::string value = name == "keluid" ? "'91' || printf('%015d', n.i)"
                                      : name == "Sku"  ? "'C' || n.i"
                                      : name == "Name" ? "'Catalogue ring ' || n.i"
                                                       : "p." + name;
            values += (values.empty() ? "" : ",") + value;
        }
        sqlite3_finalize(info);
        exec(raw, "INSERT INTO Product(" + columns + ") SELECT " + values + " FROM Product p, n WHERE p.Sku = 'C0'");
        exec(raw, "DROP TABLE n");
        exec(raw, "COMMIT");
    }
    ~Shop() {
        databaseHooks().applicationDatabase = nullptr;
        databaseHooks().actingEmployee = nullptr;
    }
    sqlite3* handle() { return static_cast<sqlite3*>(db.GetNativeHandle()); }
};

// The import's five columns of a products file: PRODUCT ID, SKU, PRODUCT NAME, CATEGORY, QUANTITY.
const std::vector<ImportTargetColumn>& productColumns() {
    static const std::vector<ImportTargetColumn> columns = [] {
        std::vector<ImportTargetColumn> made;
        for (const char16_t* caption : {u"PRODUCT ID", u"SKU", u"PRODUCT NAME", u"CATEGORY", u"QUANTITY"})
            for (const ImportColumnSpec& spec : FindImportType(u"PRODUCTS")->columns)
                if (kelString(spec.caption).equalsIgnoreCase(caption)) made.emplace_back(spec);
        return made;
    }();
    return columns;
}

// Row n of the file, as the preview holds it.
std::vector<ImportedCell> fileRow(const std::string& prefix, int n) {
    const std::vector<ImportTargetColumn>& columns = productColumns();
    const std::string number = std::to_string(n);
    const std::string values[] = {prefix + "P" + number, prefix + "SKU-" + number, "Imported ring " + number,
                                  "Rings", std::to_string(n % 50)};
    std::vector<ImportedCell> cells;
    for (size_t i = 0; i < columns.size(); ++i) cells.push_back({&columns[i], kelString::fromUtf8(values[i])});
    return cells;
}

void layerImport(const std::string& prefix) {
    std::vector<kelString> reasons;
    ImportCommit(u"PRODUCTS").SaveRows(
        importedRows, [&](int64_t row) { return fileRow(prefix, int(row)); }, reasons);
    for (const kelString& reason : reasons)
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "row not imported: %s\n", reason.toUtf8().c_str());
            break;
        }
}

class Raw {
public:
    Raw(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &handle, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw statement refused: %s\n  %s\n", sqlite3_errmsg(db), sql.c_str());
    }
    ~Raw() { sqlite3_finalize(handle); }
    Raw& text(int index, const std::string& value) {
        sqlite3_bind_text(handle, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Raw& number(int index, double value) {
        sqlite3_bind_double(handle, index, value);
        return *this;
    }
    // Steps through; whether a row came.
    bool run() {
        const bool row = sqlite3_step(handle) == SQLITE_ROW;
        sqlite3_reset(handle);
        return row;
    }

private:
    sqlite3_stmt* handle = nullptr;
};

// The same rows by hand: the file's texts made, the sku looked up as the layer's find does (ignoring
// letter case, active rows), the row inserted with every column of the table as the layer stores them
// (the record's defaults, numbers as reals, the audit stamps), in transactions of the import's batch
// size.
void rawImport(Shop& shop, const std::string& prefix) {
    sqlite3* db = shop.handle();
    Raw sku(db, "SELECT keluid FROM Product WHERE Sku = ?1 COLLATE NOCASE AND (isactive IS NULL OR isactive <> 'N') "
                "ORDER BY updatedatetime DESC LIMIT 1");
    Raw insert(db, "INSERT INTO Product(keluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
                   "CreatedDate,Sku,IsSerialized,ImportedProductID,CategoryID,DepartmentID,IsServiceProduct,"
                   "IsRentalProduct,IsCombo,CommissionRate,IsTaxExempt,VATIncluded,VATAmount,ProductCost,Price,"
                   "WholesalePrice,ReturnPrice,InitialInventory,CurrentInventory,MinimumInventory,MaximumInventory,"
                   "ReorderLevel,Name,ManufacturerSku,Size,Color,Make,Weight,Style,ReleaseDate,BackgroundColor,"
                   "ForegroundColor,ProductOption,Picture,IsConsignment,SortOrder,RentalDurationLength,"
                   "RentalDurationPeriod) VALUES(?1,'20250614','120000000','20250614120000000','1','Y','20250614',"
                   "?2,'N',?3,?4,'','N','N','N',0.0,'N','N',0.0,0.0,0.0,0.0,0.0,?5,?5,0.0,0.0,0.0,?6,'','','','','','',"
                   "'','0,0,0','0,0,0','','','N',0.0,0.0,'')");
    static long long serial = 0;
    for (int n = 0; n < importedRows; ++n) {
        if (n % ImportCommit::batchRows == 0) exec(db, "BEGIN IMMEDIATE");
        const std::string number = std::to_string(n);
        const std::string id = prefix + "P" + number, code = prefix + "SKU-" + number,
                          name = "Imported ring " + number;
        const double quantity = n % 50;
        if (!sku.text(1, code).run())
            insert.text(1, "8" + std::to_string(100000000000000000LL + ++serial))
                .text(2, code)
                .text(3, id)
                .text(4, shop.category)
                .number(5, quantity)
                .text(6, name)
                .run();
        if (n % ImportCommit::batchRows == ImportCommit::batchRows - 1 || n == importedRows - 1)
            exec(db, "COMMIT");
    }
}

void ImportOfProductsAgainstPreparedInserts(benchmark::State& state) {
    const int products = catalogues[state.range(0)];
    static int round = 0;
    Shop shop(folder().file("shop" + std::to_string(round++) + ".db"), products);
    Spent layerTotal, rawTotal;
    int turn = 0;
    for (auto _ : state) {
        // New skus each time; the two take turns at going first.
        const std::string layerPrefix = "L" + std::to_string(turn) + "-", rawPrefix = "R" + std::to_string(turn) + "-";
        Spent layer, raw;
        if (turn++ % 2) {
            raw = measure([&] { rawImport(shop, rawPrefix); });
            layer = measure([&] { layerImport(layerPrefix); });
        } else {
            layer = measure([&] { layerImport(layerPrefix); });
            raw = measure([&] { rawImport(shop, rawPrefix); });
        }
        layerTotal.wall += layer.wall;
        layerTotal.cpu += layer.cpu;
        rawTotal.wall += raw.wall;
        rawTotal.cpu += raw.cpu;
        state.SetIterationTime(layer.wall);
    }
    const double runs = double(state.iterations());
    state.counters["catalogue"] = products;
    state.counters["layer_ms"] = layerTotal.wall / runs * 1000.0;
    state.counters["raw_ms"] = rawTotal.wall / runs * 1000.0;
    state.counters["layer_rows_per_s"] = layerTotal.wall > 0 ? runs * importedRows / layerTotal.wall : 0.0;
    state.counters["raw_rows_per_s"] = rawTotal.wall > 0 ? runs * importedRows / rawTotal.wall : 0.0;
    state.counters["layer_per_raw"] = rawTotal.wall > 0 ? layerTotal.wall / rawTotal.wall : 0.0;
    state.counters["layer_cpu_per_raw"] = rawTotal.cpu > 0 ? layerTotal.cpu / rawTotal.cpu : 0.0;
}
BENCHMARK(ImportOfProductsAgainstPreparedInserts)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
