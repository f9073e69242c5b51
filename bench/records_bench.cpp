// Speed of the order save: a durable save of a new order (header, 5 lines, 1 payment, with the stock
// and customer-balance bookkeeping, one transaction) through OrderHeader::Save against the same rows
// and the same bookkeeping statements written by hand-prepared statements in one transaction, on the
// same connection (so with the layer's journal and sync settings), reported as a ratio: on the
// embedded engine, and on a MariaDB server through its ODBC driver (the server of a test run named by
// CORVANTA_TEST_MARIADB, else one that the test server program starts for the run). Figures only;
// nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

// Two benchmarks share one pattern: a round builds a fresh SalesDatabase, has layerSeconds save a
// batch of orders through the record classes, then has a raw counterpart write the same batch by
// prepared statements on the same connection. Only the two batches are timed; set-up and clean-up
// stay outside, because each round reports its own time to the benchmark library. SalesDatabase
// installs the database hooks that the records work through, so one instance at a time may be
// alive. The order's contents are spelled out separately in layerSeconds, rawSeconds and
// rawOdbcSeconds and must be changed together.
extern char** environ;

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "db/DatabaseHooks.h"
#include "db/ODBCConnection.h"
#include "db/kelDatabase.h"
#include "db_bench.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/Refund.h"

namespace {

// The folder is made on first use and lives until the program exits, so the SQLite files and the
// test server's data share one place.
dbbench::BenchFolder& folder() {
    static dbbench::BenchFolder benchFolder("corvanta-bench");
    return benchFolder;
}

// Both sides write this many orders per round, and the benchmarks divide by it to get the time of
// one order.
constexpr int ordersPerRound = 100;
// Other values depend on this count: the payment of 32.4 and the five markers in the product query
// of rawOdbcSeconds. Six lines would make the total 2 × 21 × 1.08 = 45.36 and need a sixth marker.
constexpr int linesPerOrder = 5;

// A database with the tables a sale writes, five products and a customer, as the application's.
struct SalesDatabase {
    kelDatabase db;
    std::vector<std::string> products;
    // The keys of the products and of the customer are kept as UTF-8, the form in which the raw
    // statements bind them.
    std::string customer;

    // Delegates to the constructor below with a step that creates an SQLite file. The lambda may
    // hold the file name by reference because it runs before this constructor returns.
    explicit SalesDatabase(const std::string& file)
        : SalesDatabase([&](kelDatabase& database) {
              database.CreateDatabase(kelString::fromUtf8(file), {}, {}, 0, {}, {}, 0);
          }) {}
    // The given step must leave the database open, as the tables and rows are written to it at
    // once.
    explicit SalesDatabase(const std::function<void(kelDatabase&)>& create) {
        create(db);
        // The saves below are given no database, so the hooks must be set before them. The lambda
        // holds this object's address: the object must stay where it is while the hook stands, and
        // a second instance would replace the hook of the first.
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        databaseHooks().actingEmployee = [] { return kelString(u"EMPLOYEE-1"); };
        db.BeginTransaction();
        // The loop variable hides the constructor's parameter of the same name; inside the loop it
        // is a table's creating function.
        for (auto create : {&Product::CreateTable, &ProductPart::CreateTable, &Customer::CreateTable,
                            &OrderHeader::CreateTable, &OrderPayment::CreateTable, &Refund::CreateTable,
                            &PaymentMethod::CreateTable}) {
            create(db);
        }
        // Gives SKU0 to SKU4 at prices 1 to 5. Both sides repeat these texts and prices in their
        // order lines, so a change here has to be made there too.
        for (int i = 0; i < linesPerOrder; ++i) {
            Product product;
            product.Sku = kelString(u"SKU") + kelString(i);
            product.Name = kelString(u"Item ") + kelString(i);
            product.Price = 1 + i;
            // A product is saved only with its category.
            product.CategoryID = u"CATEGORY-1";
            // Large enough not to run out: the raw side takes 2 × 100 = 200 of each product in a
            // round, and the layer's orders ask for as many.
            product.CurrentInventory = 1000000;
            kelString error;
            if (!product.Save(error)) fprintf(stderr, "product not saved: %s\n", error.toUtf8().c_str());
            products.push_back(product.keluid.toUtf8());
        }
        Customer buyer;
        buyer.FirstName = u"Ann";
        buyer.LastName = u"Lee";
        kelString error;
        buyer.Save(error);
        customer = buyer.keluid.toUtf8();
        // The orders pay by the type Cash, and the method query of rawOdbcSeconds looks this row
        // up by that type.
        PaymentMethod cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        cash.Save(error);
        db.CommitTransaction();
    }
    // The hooks are emptied before the member db is destroyed, so that they never lead to a
    // database that is gone.
    ~SalesDatabase() {
        databaseHooks().applicationDatabase = nullptr;
        databaseHooks().actingEmployee = nullptr;
    }
};

// The time covers building the order and converting its texts as well as the save. A failed save
// is reported on stderr and the loop goes on, so its time still counts; look at stderr before
// trusting a figure.
double layerSeconds(SalesDatabase& sales) {
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < ordersPerRound; ++n) {
        OrderHeader order;
        order.CustomerID = kelString::fromUtf8(sales.customer);
        for (int i = 0; i < linesPerOrder; ++i) {
            // Two pieces at price 1 + i with a tax rate of 8, the same quantity, price and rate as
            // in the raw INSERT into OrderDetail.
            order.AddLine(kelString::fromUtf8(sales.products[i]), kelString(u"SKU") + kelString(i), kelString(),
                          kelString(), kelString(u"Item ") + kelString(i), 2, 1 + i, kelString(), 8, 0, 0, 0,
                          kelString(), 0, 0, kelString());
        }
        PaymentInfo payment;
        payment.PaymentType = u"Cash";
        // The whole order is paid: 2 × (1 + 2 + 3 + 4 + 5) = 30, plus 8 percent tax of 2.4, makes
        // 32.4.
        payment.PaymentAmount = 32.4;
        kelString error;
        if (!order.Save({payment}, {}, 1, 1, error)) fprintf(stderr, "order save failed: %s\n", error.toUtf8().c_str());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// Owns one prepared SQLite statement. It must be destroyed before the connection closes, which
// holds here because the statements are locals of rawSeconds.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    // Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite take its own copy, so a
    // temporary string may be passed. Returning the object lets a row's values be chained up to
    // run.
    Statement& text(int index, const std::string& value) {
        sqlite3_bind_text(handle, index, value.c_str(), -1, SQLITE_TRANSIENT);
        return *this;
    }
    Statement& number(int index, double value) {
        sqlite3_bind_double(handle, index, value);
        return *this;
    }
    // One step carries an INSERT or UPDATE through, as neither returns rows. The reset makes the
    // statement ready for the next order; it keeps the bound values until they are bound anew.
    void run() {
        sqlite3_step(handle);
        sqlite3_reset(handle);
    }
};

// The same orders: the header, the lines, the payment, each product's stock and the customer's balance
// (charged the total, credited the payment), keys and stamps made by hand.
double rawSeconds(SalesDatabase& sales) {
    // The cast is right only for a database on the embedded engine; on the ODBC connection the
    // same call is cast to another type in rawOdbcSeconds.
    sqlite3* db = static_cast<sqlite3*>(sales.db.GetNativeHandle());
    const char* audit = "keluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,CreatedDate";
    // Seven values for the seven audit columns. The key is the only marker and comes first, so
    // index 1 is the row's key in each INSERT, and a statement's own values start at 2.
    const std::string auditValues = "?,'20240101','120000000','20240101120000000','1','Y','20240101'";
    // The statements are prepared before the clock starts, so the raw time holds only binding,
    // running and the transactions.
    Statement header(db, ("INSERT INTO OrderHeader(" + std::string(audit) +
                          ",OrderDate,CustomerID,EmployeeID,OrderStatus,OrderType,OrderTotal,PaymentsTotal) VALUES(" +
                          auditValues + ",'20240101',?,'EMPLOYEE-1','New','DineIn',?,?)")
                             .c_str());
    Statement line(db, ("INSERT INTO OrderDetail(" + std::string(audit) +
                        ",CustomerID,EmployeeID,OrderID,ProductID,Sku,Name,OrderQuantity,ShippedQuantity,UnitPrice,"
                        "Tax1Rate,Tax1Amount,IsTaxExempt,VATIncluded) VALUES(" +
                        auditValues + ",?,'EMPLOYEE-1',?,?,?,?,2,2,?,8,?,'N','N')")
                           .c_str());
    Statement paid(db, ("INSERT INTO OrderPayment(" + std::string(audit) +
                        ",OrderID,CustomerID,EmployeeID,PaymentType,PaymentMethodName,PaymentDate,PaymentAmount) "
                        "VALUES(" +
                        auditValues + ",?,?,'EMPLOYEE-1','Cash','Cash','20240101',32.40)")
                           .c_str());
    // COALESCE counts a missing stock as 0; without it NULL - 2 would stay NULL.
    Statement stock(db, "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) - 2 WHERE keluid = ?");
    Statement balance(db, "UPDATE Customer SET Balance = COALESCE(Balance, 0) + ? WHERE keluid = ?");
    // Counts on across rounds, so that no two raw orders share a key. Lines and payment derive
    // theirs from it: raw-order-1, raw-order-1-0, raw-order-1-payment.
    static int serial = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < ordersPerRound; ++n) {
        sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        const std::string order = "raw-order-" + std::to_string(++serial);
        header.text(1, order).text(2, sales.customer).number(3, 32.4).number(4, 32.4).run();
        for (int i = 0; i < linesPerOrder; ++i) {
            line.text(1, order + "-" + std::to_string(i))
                .text(2, sales.customer)
                .text(3, order)
                .text(4, sales.products[i])
                .text(5, "SKU" + std::to_string(i))
                .text(6, "Item " + std::to_string(i))
                .number(7, 1 + i)
                .number(8, 2 * (1 + i) * 0.08)
                .run();
            stock.text(1, sales.products[i]).run();
        }
        balance.number(1, 32.4).text(2, sales.customer).run();
        paid.text(1, order + "-payment").text(2, order).text(3, sales.customer).run();
        // Takes back what was charged above, so the balance ends where it began. The two updates
        // stay separate because the work is what is measured, not the result.
        balance.number(1, -32.4).text(2, sales.customer).run();
        // The commit lies inside the timed loop, since making the order durable is part of the
        // cost being compared.
        sqlite3_exec(db, "COMMIT TRANSACTION", nullptr, nullptr, nullptr);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void OrderSaveAgainstRawSqlite(benchmark::State& state) {
    // Static, because the function is entered again for each repetition: 2 rounds in 3 repetitions
    // use orders0.db to orders5.db, and none meets the rows of an earlier one.
    static int round = 0;
    double layerTotal = 0, rawTotal = 0;
    for (auto _ : state) {
        SalesDatabase sales(folder().file("orders" + std::to_string(round++) + ".db"));
        // The two take turns, so that neither always meets a warmer file.
        const double layer = layerSeconds(sales);
        const double raw = rawSeconds(sales);
        layerTotal += layer;
        rawTotal += raw;
        // Creating and filling the database is left out of the reported time.
        state.SetIterationTime(layer + raw);
    }
    // Orders written by each side in this repetition: 2 rounds × 100 = 200. A total of 0.5 seconds
    // would thus be 2.5 ms per order.
    const double saves = static_cast<double>(state.iterations()) * ordersPerRound;
    state.counters["layer_ms_per_order"] = layerTotal / saves * 1000.0;
    state.counters["raw_ms_per_order"] = rawTotal / saves * 1000.0;
    // Above 1 the layer is slower than the raw statements; a raw total of 0 gives 0 instead of a
    // division by zero.
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
}
BENCHMARK(OrderSaveAgainstRawSqlite)->UseManualTime()->Iterations(2)->Repetitions(3)->Unit(benchmark::kMillisecond);

// ---- On a MariaDB server.

// The port of the server: the test run's, else one started now for the rest of the program (stopped
// at its exit); 0 when there is none.
int serverPort() { return dbbench::mariaDbServerPort(folder().path()); }

// A prepared statement on the connection's own ODBC handle, its values bound as the layer binds them
// (texts as UTF-16, numbers as doubles).
class OdbcStatement {
public:
    OdbcStatement(SQLHDBC connection, const std::string& sql) {
        SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle);
        // Widens char by char, which is right for ASCII, all that these statements contain.
        const std::u16string text(sql.begin(), sql.end());
        SQLPrepareW(handle, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text.c_str())), SQL_NTS);
    }
    ~OdbcStatement() { SQLFreeHandle(SQL_HANDLE_STMT, handle); }
    // Parameter indexes run from 1 to 16, the size of the slot array; the largest used here is 8.
    OdbcStatement& text(int index, const std::string& value) {
        Value& slot = values[static_cast<size_t>(index - 1)];
        slot.text.assign(value.begin(), value.end());
        // ODBC wants the length in bytes, not characters: SKU0 has 4 characters and gives 8.
        slot.length = static_cast<SQLLEN>(slot.text.size() * sizeof(char16_t));
        // ODBC keeps the addresses and reads the value only at SQLExecute, hence the slot that
        // outlives this call. Assigning a new text may move its buffer, so the parameter is bound
        // again each time. The 1 added to the column size keeps it above zero for an empty text.
        SQLBindParameter(handle, static_cast<SQLUSMALLINT>(index), SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                         slot.text.size() + 1, 0, slot.text.data(), slot.length, &slot.length);
        return *this;
    }
    OdbcStatement& number(int index, double value) {
        Value& slot = values[static_cast<size_t>(index - 1)];
        slot.number = value;
        slot.length = 0;
        // The null pointer for the length means that the value is not NULL; a double has a fixed
        // size and needs no length.
        SQLBindParameter(handle, static_cast<SQLUSMALLINT>(index), SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                         &slot.number, 0, nullptr);
        return *this;
    }
    void run() {
        if (!SQL_SUCCEEDED(SQLExecute(handle))) fprintf(stderr, "raw statement failed\n");
        // Closes a cursor if there is one but keeps the prepared statement and its bindings, so it
        // can be executed again.
        SQLFreeStmt(handle, SQL_CLOSE);
    }
    // Runs a query and reads its rows, the first value of each as text.
    void read() {
        SQLWCHAR value[64];
        SQLLEN length = 0;
        if (SQL_SUCCEEDED(SQLExecute(handle)))
            while (SQL_SUCCEEDED(SQLFetch(handle))) SQLGetData(handle, 1, SQL_C_WCHAR, value, sizeof value, &length);
        SQLFreeStmt(handle, SQL_CLOSE);
    }
    // Runs a query and reads its first value as a number.
    long long scalar() {
        SQLBIGINT value = 0;
        SQLLEN length = 0;
        if (SQL_SUCCEEDED(SQLExecute(handle)) && SQL_SUCCEEDED(SQLFetch(handle)))
            SQLGetData(handle, 1, SQL_C_SBIGINT, &value, 0, &length);
        SQLFreeStmt(handle, SQL_CLOSE);
        return value;
    }

private:
    struct Value {
        std::u16string text;
        double number = 0;
        SQLLEN length = 0;
    };
    SQLHSTMT handle = nullptr;
    // The driver holds addresses into these slots, so a statement must not be copied or moved once
    // values are bound.
    Value values[16];
};

// The same orders as rawSeconds writes on SQLite, on the server, with what a save must read there too:
// the numbers of the order, its lines and its payment that it gives back, the products' costs and
// commission rates that the lines carry, and the name of the payment's method.
double rawOdbcSeconds(SalesDatabase& sales) {
    // Needs a database created with the MariaDB connection type; for an SQLite one the native
    // handle is another type.
    auto* odbc = static_cast<ODBCConnection*>(sales.db.GetNativeHandle());
    SQLHDBC connection = odbc->GetConnectionHandle();
    const std::string audit = "keluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,CreatedDate";
    const std::string auditValues = "?,'20240101','120000000','20240101120000000','1','Y','20240101'";
    OdbcStatement header(connection, "INSERT INTO OrderHeader(" + audit +
                                         ",OrderDate,CustomerID,EmployeeID,OrderStatus,OrderType,OrderTotal,"
                                         "PaymentsTotal) VALUES(" +
                                         auditValues + ",'20240101',?,'EMPLOYEE-1','New','DineIn',?,?)");
    // The server keeps this number per connection, so it is read on the inserting connection,
    // straight after each INSERT into the header, line and payment tables.
    OdbcStatement number(connection, "SELECT LAST_INSERT_ID()");
    OdbcStatement line(connection, "INSERT INTO OrderDetail(" + audit +
                                       ",CustomerID,EmployeeID,OrderID,ProductID,Sku,Name,OrderQuantity,"
                                       "ShippedQuantity,UnitPrice,Tax1Rate,Tax1Amount,IsTaxExempt,VATIncluded) VALUES(" +
                                       auditValues + ",?,'EMPLOYEE-1',?,?,?,?,2,2,?,8,?,'N','N')");
    OdbcStatement paid(connection, "INSERT INTO OrderPayment(" + audit +
                                       ",OrderID,CustomerID,EmployeeID,PaymentType,PaymentMethodName,PaymentDate,"
                                       "PaymentAmount) VALUES(" +
                                       auditValues + ",?,?,'EMPLOYEE-1','Cash','Cash','20240101',32.40)");
    OdbcStatement stock(connection,
                        "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) - 2 WHERE keluid = ?");
    OdbcStatement balance(connection, "UPDATE Customer SET Balance = COALESCE(Balance, 0) + ? WHERE keluid = ?");
    // One query fetches all five products of an order, with one marker per line; the count of
    // markers must equal linesPerOrder.
    OdbcStatement products(connection, "SELECT keluid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost "
                                       "FROM Product WHERE (isactive IS NULL OR isactive <> 'N') AND keluid IN "
                                       "(?,?,?,?,?)");
    OdbcStatement method(connection, "SELECT Name FROM PaymentMethod WHERE PaymentType = ? AND (isactive IS NULL OR "
                                     "isactive <> 'N')");
    static int serial = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < ordersPerRound; ++n) {
        // With autocommit off the next statement opens a transaction, which takes the place of
        // BEGIN. ODBC passes this integer setting in the pointer argument, hence the cast.
        SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
        const std::string order = "raw-order-" + std::to_string(++serial);
        header.text(1, order).text(2, sales.customer).number(3, 32.4).number(4, 32.4).run();
        // Keeps the compiler from treating the number as unused.
        benchmark::DoNotOptimize(number.scalar());
        for (int i = 0; i < linesPerOrder; ++i) products.text(1 + i, sales.products[i]);
        products.read();
        for (int i = 0; i < linesPerOrder; ++i) {
            line.text(1, order + "-" + std::to_string(i))
                .text(2, sales.customer)
                .text(3, order)
                .text(4, sales.products[i])
                .text(5, "SKU" + std::to_string(i))
                .text(6, "Item " + std::to_string(i))
                .number(7, 1 + i)
                .number(8, 2 * (1 + i) * 0.08)
                .run();
            benchmark::DoNotOptimize(number.scalar());
            stock.text(1, sales.products[i]).run();
        }
        balance.number(1, 32.4).text(2, sales.customer).run();
        method.text(1, "Cash").read();
        paid.text(1, order + "-payment").text(2, order).text(3, sales.customer).run();
        benchmark::DoNotOptimize(number.scalar());
        balance.number(1, -32.4).text(2, sales.customer).run();
        SQLEndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT);
        // Gives the connection back in autocommit mode, as the layer goes on using it, first for
        // DROP DATABASE.
        SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void OrderSaveAgainstRawOdbcOnMariaDb(benchmark::State& state) {
    const int port = serverPort();
    // Without a server the benchmark is reported as skipped with an error, and the other one still
    // runs.
    if (port == 0) {
        state.SkipWithError("no MariaDB server (set CORVANTA_TEST_MARIADB or build the test server program)");
        return;
    }
    static int round = 0;
    double layerTotal = 0, rawTotal = 0;
    for (auto _ : state) {
        // The process number keeps apart runs that share a server, and the counter the rounds of
        // one run: bench_4711_0, then bench_4711_1. Letters, digits and underscores only, so DROP
        // DATABASE can take the name unquoted.
        const kelString name = kelString::fromUtf8("bench_" + std::to_string(getpid()) + "_" + std::to_string(round++));
        SalesDatabase sales([&](kelDatabase& database) {
            database.SetConnectionType(connectionTypeMariaDb);
            database.CreateDatabase(name, {}, kelString(u"127.0.0.1"), port, kelString(u"root"), {}, 0);
        });
        const double layer = layerSeconds(sales);
        const double raw = rawOdbcSeconds(sales);
        layerTotal += layer;
        rawTotal += raw;
        state.SetIterationTime(layer + raw);
        // Rounds would otherwise pile up on a server that outlives the run. It has to happen while
        // sales is alive, as it uses its connection, and it comes after the timed part.
        sales.db.Execute(kelString(u"DROP DATABASE ") + name);
    }
    const double saves = static_cast<double>(state.iterations()) * ordersPerRound;
    state.counters["layer_ms_per_order"] = layerTotal / saves * 1000.0;
    state.counters["raw_ms_per_order"] = rawTotal / saves * 1000.0;
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
}
BENCHMARK(OrderSaveAgainstRawOdbcOnMariaDb)->UseManualTime()->Iterations(2)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
