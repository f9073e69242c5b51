// Speed of the data import, side by side with the raw work that gives the same answer, in one run (the
// two take turns), reported as layer_per_raw (wall time) and layer_cpu_per_raw (the process's CPU time,
// which leaves out the waits for the disk's syncs on a machine that others share):
// - the commit alone: 10,000 products of a file saved through the import (ImportCommit::SaveRows: each
//   row filled and saved by Product::Save, its sku and category checked, in batches of 250 rows that
//   share a commit) against the same rows written by a prepared INSERT loop on the same connection
//   (each row's sku looked up through the same index, then inserted with every column the layer
//   writes, in transactions of the same number of rows);
// - the import as a user meets it, through the "Data Import" dialog on the headless display: the text
//   file chosen, the five columns mapped, "Preview" (the file read into the preview grid) and "Import
//   Now" (the rows saved, the summary shown), against reading the same file line by line, splitting
//   each line at its "|" and inserting its row as above; on SQLite and on a MariaDB server (through the
//   layer's ODBC connection, the raw side with statements prepared on that connection);
// - a file of 5,000 products that all name a category the shop does not have, through the dialog
//   (previewed, refused, summed up), against reading the file and looking up each row's category;
// - the stop of a large import, against the preview of its file: 20,000 products stopped once 5,250 are
//   saved and 100,000 stopped once 34,750 are, the time from the stop until the dialog is back (the
//   saved rows gone from the preview, the summary shown) side by side with the time the preview took
//   to read the file, as stop_per_preview.
// The shops: an empty catalogue, and one of 100,000 products; the orders of a shop play no part in an
// import (a product's sku and category are found through their indexes). Figures only; nothing here
// passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/admin/import/DataImportDialog.h"
#include "app/admin/import/ImportRecordFill.h"
#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "db/DatabaseHooks.h"
#include "db/ODBCConnection.h"
#include "db/kelDatabase.h"
#include "db_bench.h"
#include "gui_controls_bench.h"
#include "records/Category.h"
#include "records/Product.h"
#include "records/RecordOperations.h"
#include "records/SchemaBuild.h"

namespace {

constexpr int importedRows = 10000;
constexpr int refusedRows = 5000;
constexpr int catalogues[] = {0, 100000};

// Wall time and the process's CPU time of the work: the wall time is what the user waits for; the CPU
// time leaves out what the disk's syncs keep waiting on a machine that others share.
struct Spent {
    double wall = 0, cpu = 0;
    Spent& operator+=(const Spent& other) {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

double cpuSeconds() {
    struct timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A moment of the work, from which what it spent since is told.
struct Mark {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = cpuSeconds();
    Spent since() const {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - wall;
        return {elapsed.count(), cpuSeconds() - cpu};
    }
};

Spent measure(const std::function<void()>& work) {
    const Mark start;
    work();
    return start.since();
}

// The counters of a work against another over the runs: each one's milliseconds per run (<name>_ms) and
// the ratios of their wall and CPU times (<work>_per_<other>, <work>_cpu_per_<other>).
void sideBySide(benchmark::State& state, const std::string& work, const Spent& workTotal, const std::string& other,
                const Spent& otherTotal) {
    const double runs = double(state.iterations());
    state.counters[work + "_ms"] = workTotal.wall / runs * 1000.0;
    state.counters[other + "_ms"] = otherTotal.wall / runs * 1000.0;
    state.counters[work + "_per_" + other] = otherTotal.wall > 0 ? workTotal.wall / otherTotal.wall : 0.0;
    state.counters[work + "_cpu_per_" + other] = otherTotal.cpu > 0 ? workTotal.cpu / otherTotal.cpu : 0.0;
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

// ---- The program around the dialog: the headless display, the window and controls layers, a data
// folder and a main frame over which the dialog opens modally.

class MainFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

kelFrame& mainFrame() {
    static std::unique_ptr<MainFrame> frame = [] {
        programbench::startHeadlessLayers(folder().path());
        programbench::openApplication(folder().path(), u"VelRetail");
        getApplication().setOnScreenKeyboard(0);
        auto made = std::make_unique<MainFrame>();
        programbench::showAsMainWindow(*made);
        return made;
    }();
    return *frame;
}

// ---- The shops.

// A shop's database with the program's schema, the category "Rings" and the catalogue: a product
// written by the records layer and copied under new keys and skus. On SQLite a file of the bench's
// folder; on MariaDB a database of the server, dropped when the shop goes. It is the application
// database while it lives.
struct Shop {
    kelDatabase db;
    std::string category;
    std::string serverDatabase;

    Shop(const std::string& name, int products, bool onServer = false) {
        if (onServer) {
            const int port = dbbench::mariaDbServerPort(folder().path());
            serverDatabase = "bench_import_" + name;
            db.SetConnectionType(connectionTypeMariaDb);
            if (port == 0 ||
                !db.CreateDatabase(kelString::fromUtf8(serverDatabase), {}, u"127.0.0.1", port, u"root", {}, 0)) {
                serverDatabase.clear();
                return;
            }
            db.Execute(kelString::fromUtf8("DROP DATABASE " + serverDatabase));
            db.Close();
            db.CreateDatabase(kelString::fromUtf8(serverDatabase), {}, u"127.0.0.1", port, u"root", {}, 0);
        } else {
            db.SetConnectionType(connectionTypeSqlite);
            db.CreateDatabase(kelString::fromUtf8(folder().file(name + ".db")), {}, {}, 0, {}, {}, 0);
        }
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
        // The copies in one statement: the model's row under new keys, skus and names, numbered by a
        // recursive count on SQLite and by the server's sequence table on MariaDB.
        std::string columns, values;
        for (const RecordsetColumn& column : db.GetTableColumns(u"Product")) {
            const std::string name = column.name.toUtf8();
            if (name == "NativeID") continue;
            columns += (columns.empty() ? "" : ",") + name;
            const std::string value = name == "keluid" ? (onServer ? "CONCAT('91', LPAD(n.i, 15, '0'))"
                                                                   : "'91' || printf('%015d', n.i)")
                                      : name == "Sku"  ? (onServer ? "CONCAT('C', n.i)" : "'C' || n.i")
                                      : name == "Name" ? (onServer ? "CONCAT('Catalogue ring ', n.i)"
                                                                   : "'Catalogue ring ' || n.i")
                                                       : "p." + name;
            values += (values.empty() ? "" : ",") + value;
        }
        const std::string last = std::to_string(products - 1);
        const std::string numbers =
            onServer ? "(SELECT seq AS i FROM seq_1_to_" + last + ") n"
                     : "(WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " + last +
                           ") SELECT i FROM c) n";
        const std::string copy =
            "INSERT INTO Product(" + columns + ") SELECT " + values + " FROM Product p, " + numbers + " WHERE p.Sku = 'C0'";
        if (!onServer) {
            exec(handle(), "BEGIN");
            exec(handle(), copy);
            exec(handle(), "COMMIT");
        } else if (!db.Execute(kelString::fromUtf8(copy))) {
            std::fprintf(stderr, "catalogue refused: %s\n", db.GetLastError().toUtf8().c_str());
        }
    }
    ~Shop() {
        if (!serverDatabase.empty()) db.Execute(kelString::fromUtf8("DROP DATABASE " + serverDatabase));
        databaseHooks().applicationDatabase = nullptr;
        databaseHooks().actingEmployee = nullptr;
    }
    bool ready() { return db.IsOpen() == 1; }
    sqlite3* handle() { return static_cast<sqlite3*>(db.GetNativeHandle()); }
    ODBCConnection* server() { return static_cast<ODBCConnection*>(db.GetNativeHandle()); }
};

// The statements that the work sends the database on the shop's connection: on SQLite those it
// starts, on the server the server's own count of them (less the one that asks it).
int64_t statementsDuring(Shop& shop, const std::function<void()>& work) {
    if (shop.serverDatabase.empty()) {
        int64_t count = 0;
        sqlite3_trace_v2(
            shop.handle(), SQLITE_TRACE_STMT, [](unsigned, void* c, void*, void*) { return ++*static_cast<int64_t*>(c), 0; },
            &count);
        work();
        sqlite3_trace_v2(shop.handle(), 0, nullptr, nullptr);
        return count;
    }
    auto asked = [&] {
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, SqlStatement(u"SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                                   u"WHERE VARIABLE_NAME = 'QUESTIONS'")) ||
            !cursor.FetchNext())
            return int64_t(0);
        return cursor.GetValueAt(0).toInt64();
    };
    const int64_t before = asked();
    work();
    return asked() - before - 1;
}

// ---- The rows of a file.

// The import's five columns of a products file: PRODUCT ID, SKU, PRODUCT NAME, CATEGORY, QUANTITY.
const char16_t* const productCaptions[] = {u"PRODUCT ID", u"SKU", u"PRODUCT NAME", u"CATEGORY", u"QUANTITY"};

const std::vector<ImportTargetColumn>& productColumns() {
    static const std::vector<ImportTargetColumn> columns = [] {
        std::vector<ImportTargetColumn> made;
        for (const char16_t* caption : productCaptions)
            for (const ImportColumnSpec& spec : FindImportType(u"PRODUCTS")->columns)
                if (kelString(spec.caption).equalsIgnoreCase(caption)) made.emplace_back(spec);
        return made;
    }();
    return columns;
}

// Row n of a file: its imported id, sku, name, category and quantity.
std::vector<std::string> rowValues(const std::string& prefix, int n, const std::string& category = "Rings") {
    const std::string number = std::to_string(n);
    return {prefix + "P" + number, prefix + "SKU-" + number, "Imported ring " + number, category,
            std::to_string(n % 50)};
}

// The row as the preview holds it.
std::vector<ImportedCell> fileRow(const std::string& prefix, int n) {
    const std::vector<ImportTargetColumn>& columns = productColumns();
    const std::vector<std::string> values = rowValues(prefix, n);
    std::vector<ImportedCell> cells;
    for (size_t i = 0; i < columns.size(); ++i) cells.push_back({&columns[i], kelString::fromUtf8(values[i])});
    return cells;
}

// The products file of `rows` rows, as a shop's old program writes it.
std::string writeFile(const std::string& name, const std::string& prefix, int rows,
                      const std::string& category = "Rings") {
    const std::string path = folder().file(name);
    std::ofstream out(path, std::ios::binary);
    for (int n = 0; n < rows; ++n) {
        const std::vector<std::string> values = rowValues(prefix, n, category);
        out << values[0] << '|' << values[1] << '|' << values[2] << '|' << values[3] << '|' << values[4] << "\r\n";
    }
    return path;
}

// The file's lines split at "|", as a raw program reads them.
template <class Take> void readFile(const std::string& path, Take take) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::vector<std::string> fields;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        fields.clear();
        size_t start = 0;
        for (size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
            fields.push_back(line.substr(start, bar - start));
            start = bar + 1;
        }
        fields.push_back(line.substr(start));
        take(fields);
    }
}

// ---- The raw side.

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

// The same on the server, through the connection's own ODBC statements, each prepared once.
class OdbcRaw {
public:
    OdbcRaw(ODBCConnection* connection, const std::string& sql) : connection(connection) {
        handle = connection->Prepare(kelString::fromUtf8(sql));
        if (!handle) std::fprintf(stderr, "raw statement refused on the server:\n  %s\n", sql.c_str());
    }
    ~OdbcRaw() {
        if (handle) connection->CloseStatement(handle);
    }
    OdbcRaw& text(int index, const std::string& value) {
        if (values.size() < size_t(index)) values.resize(size_t(index));
        values[size_t(index - 1)] = SqlParameter::fromText(kelString::fromUtf8(value));
        return *this;
    }
    OdbcRaw& number(int index, double value) {
        if (values.size() < size_t(index)) values.resize(size_t(index));
        values[size_t(index - 1)] = SqlParameter::fromNumberText(kelString(value, 2));
        return *this;
    }
    // Runs it; whether a row came.
    bool run() {
        if (!handle || !connection->ExecutePrepared(handle, values)) {
            std::fprintf(stderr, "raw statement failed on the server: %s\n", connection->GetLastError().toUtf8().c_str());
            return false;
        }
        const bool row = connection->GetColumnCount(handle) > 0 && connection->FetchNext(handle);
        connection->CloseCursor(handle);
        return row;
    }

private:
    ODBCConnection* connection;
    ODBCConnection::Handle handle = nullptr;
    std::vector<SqlParameter> values;
};

const char* const skuLookup = "SELECT keluid FROM Product WHERE Sku = ?%s AND (isactive IS NULL OR isactive <> 'N') "
                              "ORDER BY updatedatetime DESC LIMIT 1";
const char* const productInsert =
    "INSERT INTO Product(keluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,CreatedDate,Sku,"
    "IsSerialized,ImportedProductID,CategoryID,DepartmentID,IsServiceProduct,IsRentalProduct,IsCombo,CommissionRate,"
    "IsTaxExempt,VATIncluded,VATAmount,ProductCost,Price,WholesalePrice,ReturnPrice,InitialInventory,"
    "CurrentInventory,MinimumInventory,MaximumInventory,ReorderLevel,Name,ManufacturerSku,Size,Color,Make,Weight,"
    "Style,ReleaseDate,BackgroundColor,ForegroundColor,ProductOption,Picture,IsConsignment,SortOrder,"
    "RentalDurationLength,RentalDurationPeriod) VALUES(?,'20250614','120000000','20250614120000000','1','Y',"
    "'20250614',?,'N',?,?,'','N','N','N',0.0,'N','N',0.0,0.0,0.0,0.0,0.0,?,?,0.0,0.0,0.0,?,'','','','','','','',"
    "'0,0,0','0,0,0','','','N',0.0,0.0,'')";

std::string newRawKey() {
    static long long serial = 0;
    return "8" + std::to_string(100000000000000000LL + ++serial);
}

// Rows of the values by hand: the sku looked up as the layer's find does (ignoring letter case, active
// rows), the row inserted with every column of the table as the layer stores them (the record's
// defaults, numbers as reals, the audit stamps), in transactions of the import's batch size.
class RawInserts {
public:
    explicit RawInserts(Shop& shop) : shop(shop) {
        char lookup[512];
        if (shop.serverDatabase.empty()) {
            std::snprintf(lookup, sizeof lookup, skuLookup, " COLLATE NOCASE");
            sku = std::make_unique<Raw>(shop.handle(), lookup);
            insert = std::make_unique<Raw>(shop.handle(), productInsert);
        } else {
            std::snprintf(lookup, sizeof lookup, skuLookup, "");
            serverSku = std::make_unique<OdbcRaw>(shop.server(), lookup);
            serverInsert = std::make_unique<OdbcRaw>(shop.server(), productInsert);
        }
    }
    void row(int n, const std::vector<std::string>& values) {
        if (n % ImportCommit::batchRows == 0) begin();
        const double quantity = std::atof(values[4].c_str());
        // The same look-up and insert on either engine's statements.
        auto importRow = [&](auto& lookup, auto& add) {
            if (lookup.text(1, values[1]).run()) return;
            add.text(1, newRawKey())
                .text(2, values[1])
                .text(3, values[0])
                .text(4, shop.category)
                .number(5, quantity)
                .number(6, quantity)
                .text(7, values[2])
                .run();
        };
        if (sku) importRow(*sku, *insert);
        else importRow(*serverSku, *serverInsert);
        if (n % ImportCommit::batchRows == ImportCommit::batchRows - 1) commit();
    }
    void finish() {
        if (open) commit();
    }

private:
    void begin() {
        if (sku) exec(shop.handle(), "BEGIN IMMEDIATE");
        else shop.server()->BeginTransaction();
        open = true;
    }
    void commit() {
        if (sku) exec(shop.handle(), "COMMIT");
        else shop.server()->CommitTransaction();
        open = false;
    }

    Shop& shop;
    std::unique_ptr<Raw> sku, insert;
    std::unique_ptr<OdbcRaw> serverSku, serverInsert;
    bool open = false;
};

void rawImport(Shop& shop, const std::string& prefix) {
    RawInserts inserts(shop);
    for (int n = 0; n < importedRows; ++n) inserts.row(n, rowValues(prefix, n));
    inserts.finish();
}

// The file read and its rows inserted by hand.
void rawFileImport(Shop& shop, const std::string& path) {
    RawInserts inserts(shop);
    int n = 0;
    readFile(path, [&](const std::vector<std::string>& fields) { inserts.row(n++, fields); });
    inserts.finish();
}

// The file read and each row's category looked up by key or by name, as the import looks for it.
void rawFileRefusal(Shop& shop, const std::string& path) {
    Raw category(shop.handle(), "SELECT keluid FROM Category WHERE (keluid = ?1 OR Name = ?1 COLLATE NOCASE) AND "
                                "CategoryType = 'STOCK' LIMIT 1");
    int refused = 0;
    readFile(path, [&](const std::vector<std::string>& fields) { refused += category.text(1, fields[3]).run() ? 0 : 1; });
    benchmark::DoNotOptimize(refused);
}

// ---- The layer's side.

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

// What the dialog took: from the file's choice to the end of the preview, the commit with its summary,
// and of the commit, what came after the user's stop.
struct DialogSpent {
    Spent preview, commit, stop;
};

// The dialog as the user works it, who stops the import (as Cancel does) once it has saved stopAt rows
// (0: never).
class StoppedDialog : public DataImportDialog {
public:
    explicit StoppedDialog(int stopAt) : stopAt(stopAt) {}
    // When the stop was asked for, once it was.
    Mark stoppedAt;
    bool stopped = false;

protected:
    int32_t WorkGoesOn(const kelString& progress, bool paintPreview) override {
        const int32_t goesOn = DataImportDialog::WorkGoesOn(progress, paintPreview);
        const kelString head(u"Importing: ");
        if (stopAt <= 0 || !progress.startsWith(head, false) ||
            progress.right(progress.length() - head.length()).toLong() < stopAt)
            return goesOn;
        stopped = true;
        stoppedAt = Mark();
        return 0;
    }

private:
    int stopAt;
};

// The file imported through the dialog as a user does it: "PRODUCTS" chosen, the file chosen with
// "Select Text File", the five columns mapped 1 to 5, "Preview" (its question answered Yes) and
// "Import Now" (its question answered Yes, stopped once stopAt rows are saved, the summary box closed);
// then the dialog closed. rows: what the summary is to say was imported.
DialogSpent dialogImport(const std::string& path, int rows = importedRows, int stopAt = 0) {
    kelFrame& frame = mainFrame();
    DialogSpent spent;
    StoppedDialog dialog(stopAt);
    compatHooks().openFileDialog = [&path](OPENFILENAMEW* request) -> BOOL {
        const kelString chosen = kelString::fromUtf8(path);
        const std::u16string text(chosen.view());
        if (text.size() + 1 > request->nMaxFile) return FALSE;
        std::copy(text.begin(), text.end(), request->lpstrFile);
        request->lpstrFile[text.size()] = 0;
        return TRUE;
    };
    bool done = false;
    compat::headless::SetIdleHandler([&] {
        if (done) {
            PostMessageW(nullptr, WM_NULL, 0, 0);
            return;
        }
        done = true;
        spent.preview = measure([&] {
            dialog.typeList.selectValue(u"PRODUCTS");
            dialog.SelectTextFile();
            for (int64_t row = 0; row < dialog.mappingGrid.storeRowCount(); ++row) {
                kelString caption;
                dialog.mappingGrid.getCellValue(row, u"TargetColumnName", caption);
                for (size_t i = 0; i < std::size(productCaptions); ++i)
                    if (caption.equalsIgnoreCase(productCaptions[i]))
                        dialog.mappingGrid.setCellValue(row, u"SourceColumnNo", kelString(int32_t(i + 1)));
            }
            compat::headless::ScriptMessageBoxAnswer(IDYES);
            dialog.PreviewData();
        });
        spent.commit = measure([&] {
            compat::headless::ScriptMessageBoxAnswer(IDYES);
            dialog.CommitData();
            if (dialog.stopped) spent.stop = dialog.stoppedAt.since();
        });
        if (IsWindow(dialog.getHandle())) dialog.close();
    });
    dialog.doModal(&frame);
    compat::headless::SetIdleHandler(nullptr);
    compatHooks().openFileDialog = nullptr;
    // The summary, the last box shown, says what became of the rows.
    const auto& boxes = compat::headless::MessageBoxRecords();
    const std::string summary = boxes.empty() ? std::string() : kelString(boxes.back().text).toUtf8();
    if (summary.rfind(std::to_string(rows) + " rows were imported.", 0) != 0 &&
        summary.rfind("0 rows were imported, " + std::to_string(refusedRows) + " rows were skipped", 0) != 0)
        std::fprintf(stderr, "the import ended with: %s\n", summary.substr(0, 200).c_str());
    compat::headless::ClearMessageBoxRecords();
    return spent;
}

// ---- The rows.

void ImportOfProductsAgainstPreparedInserts(benchmark::State& state) {
    const int products = catalogues[state.range(0)];
    static int round = 0;
    Shop shop("commit" + std::to_string(round++), products);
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
        layerTotal += layer;
        rawTotal += raw;
        state.SetIterationTime(layer.wall);
    }
    const double runs = double(state.iterations());
    state.counters["catalogue"] = products;
    sideBySide(state, "layer", layerTotal, "raw", rawTotal);
    state.counters["layer_rows_per_s"] = layerTotal.wall > 0 ? runs * importedRows / layerTotal.wall : 0.0;
    state.counters["raw_rows_per_s"] = rawTotal.wall > 0 ? runs * importedRows / rawTotal.wall : 0.0;
}
BENCHMARK(ImportOfProductsAgainstPreparedInserts)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// The dialog's import of the turn's file against the raw work, the two taking turns at going first,
// reported as counters; rows: what the summary is to say was imported. prepareRaw makes what the raw
// work reads before either is measured.
void dialogAgainstRaw(benchmark::State& state, const std::function<std::string(int turn)>& fileOf, int rows,
                      const std::function<void(int turn)>& prepareRaw, const std::function<void()>& raw) {
    Spent layerTotal, rawTotal, previewTotal, commitTotal;
    int turn = 0;
    for (auto _ : state) {
        const std::string file = fileOf(turn);
        prepareRaw(turn);
        DialogSpent dialog;
        Spent bare;
        if (turn % 2) {
            bare = measure(raw);
            dialog = dialogImport(file, rows);
        } else {
            dialog = dialogImport(file, rows);
            bare = measure(raw);
        }
        ++turn;
        Spent layer = dialog.preview;
        layer += dialog.commit;
        layerTotal += layer;
        previewTotal += dialog.preview;
        commitTotal += dialog.commit;
        rawTotal += bare;
        state.SetIterationTime(layer.wall);
    }
    const double runs = double(state.iterations());
    state.counters["preview_ms"] = previewTotal.wall / runs * 1000.0;
    state.counters["commit_ms"] = commitTotal.wall / runs * 1000.0;
    sideBySide(state, "layer", layerTotal, "raw", rawTotal);
}

// The dialog's read, preview and commit of a file of 10,000 new products against the file read and its
// rows inserted by hand; range(1) 1 on the MariaDB server.
void ImportThroughTheDialogAgainstReadingAndInserting(benchmark::State& state) {
    const int products = catalogues[state.range(0)];
    const bool onServer = state.range(1) == 1;
    mainFrame();
    static int round = 0;
    Shop shop("dialog" + std::to_string(round++), products, onServer);
    if (!shop.ready()) {
        state.SkipWithError("no MariaDB server (set CORVANTA_TEST_MARIADB or build the test server program)");
        return;
    }
    // Once before measuring, a file of 1,000 rows, its statements counted.
    const std::string counted = writeFile("counted.txt", "C-", 1000);
    const int64_t statements = statementsDuring(shop, [&] { dialogImport(counted, 1000); });
    // New skus each turn, in the dialog's file and in the raw one.
    std::string rawFile;
    dialogAgainstRaw(
        state, [](int turn) { return writeFile("layer.txt", "L" + std::to_string(turn) + "-", importedRows); },
        importedRows, [&](int turn) { rawFile = writeFile("raw.txt", "R" + std::to_string(turn) + "-", importedRows); },
        [&] { rawFileImport(shop, rawFile); });
    state.counters["catalogue"] = products;
    state.counters["statements_per_row"] = double(statements) / 1000.0;
}
BENCHMARK(ImportThroughTheDialogAgainstReadingAndInserting)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"catalogue", "server"})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// A file of 5,000 products whose category the shop does not have: previewed, every row refused and
// named in the summary, against the file read and each row's category looked up by hand.
void RefusedFileThroughTheDialogAgainstReadingAndLookingUp(benchmark::State& state) {
    mainFrame();
    Shop shop("refused", 0);
    const std::string file = writeFile("refused.txt", "X-", refusedRows, "Bowls");
    dialogAgainstRaw(
        state, [&](int) { return file; }, 0, [](int) {}, [&] { rawFileRefusal(shop, file); });
}
BENCHMARK(RefusedFileThroughTheDialogAgainstReadingAndLookingUp)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// A file of new products previewed, then imported and stopped part-way: the time from the stop until the
// dialog is back, against the time the preview took to read the file into the grid, in the same run.
// range(0): 0 for 20,000 rows stopped at 5,250 saved, 1 for 100,000 rows stopped at 34,750.
void StopOfALargeImportAgainstItsPreview(benchmark::State& state) {
    constexpr int sizes[][2] = {{20000, 5250}, {100000, 34750}};
    const int rows = sizes[state.range(0)][0], stopAt = sizes[state.range(0)][1];
    mainFrame();
    static int round = 0;
    Shop shop("stop" + std::to_string(round++), 0);
    Spent previewTotal, stopTotal;
    int turn = 0;
    for (auto _ : state) {
        // New skus each turn.
        const std::string file = writeFile("stop.txt", "S" + std::to_string(state.range(0)) + "-" +
                                                           std::to_string(turn++) + "-", rows);
        const DialogSpent dialog = dialogImport(file, stopAt, stopAt);
        previewTotal += dialog.preview;
        stopTotal += dialog.stop;
        state.SetIterationTime(dialog.stop.wall);
    }
    state.counters["rows"] = rows;
    state.counters["stopped_at"] = stopAt;
    sideBySide(state, "stop", stopTotal, "preview", previewTotal);
}
BENCHMARK(StopOfALargeImportAgainstItsPreview)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
