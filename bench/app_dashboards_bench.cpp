// Speed at a shop's scale: what the counter does, on databases shaped as a busy shop's after a year, each
// against the same answer by hand-prepared SQL over an index on the same connection, side by side in
// one run (the two take turns), reported as the ratio layer_per_raw. The shops: 0, 10,000 and 100,000
// orders of 5 lines and a payment beside a catalogue of 20,000 products and 50,000 customers, and a
// shop of 100,000 products and 200,000 customers. Every shop also holds the measured day's 100 orders,
// so that the day's totals add up the same day at every size, and a tenth of its orders' count each in
// refunds, paid-outs, cash tips, punches and returns over the year before, with the same rows of the
// measured month at every size.
//
// The shops are built once through the records layer (products and customers from rows it wrote,
// copied under new keys and names) and kept in the bench's own folder below the temporary folder
// between runs; each run works on a copy, opened as the program opens its database at start-up (its
// version check included). Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/App_Dashboard_Restaurant.h"
#include "app/restaurant_salon/App_KitchenMonitor.h"
#include "app/returns/App_Refunds.h"
#include "app/returns/paidouts/App_Expenses.h"
#include "app/sale/App_Sale.h"
#include "app/sale/SaleLayer.h"
#include "app/reports/TotalsQueries.h"
#include "app/shell/App_PunchCardDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/ProductLookups.h"
#include "app/shell/search/ProductSearchDialog.h"
#include "app/staff/PunchInOutList.h"
#include "app/staff/cash/App_CashTips.h"
#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "core/App_Software.h"
#include "core/kelUserRights.h"
#include "db/DatabaseHooks.h"
#include "db/ODBCConnection.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "db_bench.h"
#include "gui_controls_bench.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "records/Category.h"
#include "records/CashTip.h"
#include "records/Customer.h"
#include "records/CustomerHistory.h"
#include "records/Employee.h"
#include "records/Expense.h"
#include "records/OrderDetail.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/PunchInOutRecord.h"
#include "records/RecordOperations.h"
#include "records/Refund.h"
#include "records/Returns.h"
#include "records/SchemaBuild.h"

namespace {

// ---- The shops.

struct Shop {
    int history;    // orders before the measured day
    int products;
    int customers;
};
constexpr Shop shops[] = {{0, 20000, 50000}, {10000, 20000, 50000}, {100000, 20000, 50000}, {0, 100000, 200000}};
// The bench's way of building a shop; a new number builds the shops again.
constexpr int buildVersion = 3;
constexpr int dayOrders = 100;
constexpr int linesPerOrder = 5;
// The measured day, fixed so that the kept shops stay valid.
constexpr const char* measuredDay = "20250614";
constexpr const char* employeeKey = "EMPLOYEE-1";
// The dated lists show the measured month up to the measured day: the same rows at every size.
constexpr const char* measuredMonth = "20250601";
constexpr int monthRows = 40;
// The employees whose punches, tips and paid-outs the shop keeps, and the punch clock's own login.
constexpr int staff = 20;
constexpr const char16_t* clockUser = u"clock";
constexpr const char16_t* clockPassword = u"pw";

// The day n days before the measured one, as YYYYMMDD.
std::string dayBefore(int n) {
    struct tm day {};
    day.tm_year = 2025 - 1900;
    day.tm_mon = 5;
    day.tm_mday = 14 - n;
    day.tm_hour = 12;
    const time_t stamp = timegm(&day);
    struct tm out {};
    gmtime_r(&stamp, &out);
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", out.tm_year + 1900, out.tm_mon + 1, out.tm_mday);
    return text;
}

kelString k(const std::string& utf8) { return kelString::fromUtf8(utf8); }

const char* const lastNames[] = {
    "Smith",    "Johnson",  "Williams", "Brown",    "Jones",    "Garcia",   "Miller",   "Davis",    "Rodriguez",
    "Martinez", "Hernandez", "Lopez",   "Gonzalez", "Wilson",   "Anderson", "Thomas",   "Taylor",   "Moore",
    "Jackson",  "Martin",   "Lee",      "Perez",    "Thompson", "White",    "Harris",   "Sanchez",  "Clark",
    "Ramirez",  "Lewis",    "Robinson", "Walker",   "Young",    "Allen",    "King",     "Wright",   "Scott",
    "Torres",   "Nguyen",   "Hill",     "Flores",   "Green",    "Adams",    "Nelson",   "Baker",    "Hall",
    "Rivera",   "Campbell", "Mitchell", "Carter",   "Roberts",  "Gomez",    "Phillips", "Evans",    "Turner",
    "Diaz",     "Parker",   "Cruz",     "Edwards",  "Collins",  "Reyes",    "Stewart",  "Morris",   "Morales",
    "Murphy",   "Cook",     "Rogers",   "Gutierrez", "Ortiz",   "Morgan",   "Cooper",   "Peterson", "Bailey",
    "Reed",     "Kelly",    "Howard",   "Ramos",    "Kim",      "Cox",      "Ward",     "Richardson", "Watson",
    "Brooks",   "Chavez",   "Wood",     "James",    "Bennett",  "Gray",     "Mendoza",  "Ruiz",     "Hughes",
    "Price",    "Alvarez",  "Castillo", "Sanders",  "Patel",    "Myers",    "Long",     "Ross",     "Foster",
    "Jimenez"};
const char* const firstNames[] = {"James", "Mary",    "Robert", "Patricia", "John",   "Jennifer", "Michael",
                                  "Linda", "David",   "Susan",  "William",  "Karen",  "Richard",  "Nancy",
                                  "Joseph", "Lisa",   "Thomas", "Betty",    "Daniel", "Sandra",   "Paul",
                                  "Ashley", "Mark",   "Donna",  "Steven",   "Emily",  "Andrew",   "Carol"};
const char* const productWords[] = {"Ring", "Chain", "Watch", "Bracelet", "Pendant", "Earrings", "Brooch", "Charm",
                                    "Cufflinks", "Locket"};

std::string productSku(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "P%06d", i);
    return text;
}

// A key of the shape the layer gives (digits only), from a range the layer never reaches: 9, the
// kind of row (1 products, 2 customers, 3 employees, 4 the dated rows) and the row's number.
std::string copiedKey(char kind, int i) {
    char text[32];
    std::snprintf(text, sizeof text, "9%c%015d", kind == 'P' ? '1' : kind == 'C' ? '2' : kind == 'E' ? '3' : '4', i);
    return text;
}

// One statement on a raw connection: prepared, its values bound by position, stepped through.
class Raw {
public:
    Raw(sqlite3* db, const std::string& sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &handle, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw statement refused: %s\n  %s\n", sqlite3_errmsg(db), sql.c_str());
    }
    ~Raw() { sqlite3_finalize(handle); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    Raw& text(int index, const std::string& value) {
        sqlite3_bind_text(handle, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Raw& number(int index, double value) {
        sqlite3_bind_double(handle, index, value);
        return *this;
    }
    // Every row, each of its columns read as text, as a program would read them; the rows read.
    int rows() {
        int count = 0;
        while (handle && sqlite3_step(handle) == SQLITE_ROW) {
            ++count;
            for (int i = 0; i < sqlite3_column_count(handle); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(handle, i));
        }
        sqlite3_reset(handle);
        return count;
    }
    // The first column of the first row as text.
    std::string first() {
        std::string value;
        if (handle && sqlite3_step(handle) == SQLITE_ROW && sqlite3_column_text(handle, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(handle, 0));
        sqlite3_reset(handle);
        return value;
    }
    void run() { rows(); }

private:
    sqlite3* db;
    sqlite3_stmt* handle = nullptr;
};

void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        std::fprintf(stderr, "statement refused: %s\n  %s\n", message ? message : "?", sql.c_str());
    sqlite3_free(message);
}

std::vector<std::string> columnNames(sqlite3* db, const std::string& table) {
    std::vector<std::string> names;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, ("PRAGMA table_info(" + table + ")").c_str(), -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    return names;
}

// Copies the row with the key under new keys, with the named columns taking the bound values (one
// per copy, in the order of `changed`): "INSERT INTO t(...) SELECT ... FROM t WHERE keluid = ?".
class RowCopier {
public:
    RowCopier(sqlite3* db, const std::string& table, const std::vector<std::string>& changed) : changed(changed) {
        std::string into, from;
        for (const std::string& column : columnNames(db, table)) {
            if (column == "NativeID") continue;
            into += (into.empty() ? "" : ",") + column;
            int marker = 0;
            for (size_t i = 0; i < changed.size(); ++i)
                if (changed[i] == column) marker = int(i) + 2;
            from += (from.empty() ? "" : ",") + (marker ? "?" + std::to_string(marker) : column);
        }
        statement = std::make_unique<Raw>(db, "INSERT INTO " + table + "(" + into + ") SELECT " + from + " FROM " +
                                                  table + " WHERE keluid = ?1");
    }
    void copy(const std::string& templateKey, const std::vector<std::string>& values) {
        statement->text(1, templateKey);
        for (size_t i = 0; i < values.size(); ++i) statement->text(int(i) + 2, values[i]);
        statement->run();
    }

private:
    std::vector<std::string> changed;
    std::unique_ptr<Raw> statement;
};

// A stamp of the layer's form for a copied row: the day, and a time of day from the row's number.
std::string timeOfDay(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d%03d", (i / 3600) % 24, (i / 60) % 60, i % 60, i % 1000);
    return text;
}

std::filesystem::path keptFolder() {
    return std::filesystem::temp_directory_path() / "corvanta-scale-bench";
}

std::filesystem::path keptShop(const Shop& shop) {
    return keptFolder() / ("shop-v" + std::to_string(buildVersion) + "-" + std::to_string(shop.history) + "-" +
                           std::to_string(shop.products) + "-" + std::to_string(shop.customers) + ".db");
}

// The rows that the dated lists, the punch clock and the day's returns read, each table's copied from
// one that the records layer wrote: a tenth of the orders' count over the year before the measured
// month, and the month's own (monthRows a table, the same at every size; ten returns on the measured
// day). The punch clock's employee has a twentieth of the orders' count of punches, all punched out.
bool addDatedRows(sqlite3* raw, const Shop& shop) {
    kelString error;
    Employee clock;
    clock.FirstName = u"Clock";
    clock.LastName = u"Bench";
    clock.UserName = clockUser;
    clock.Password = clockPassword;
    Refund refund;
    refund.CustomerID = k(copiedKey('C', 1));
    refund.RefundDate = k(measuredDay);
    refund.PaymentType = u"Cash";
    refund.RefundAmount = 5;
    Expense paidOut;
    paidOut.PaidToName = u"Window cleaner";
    paidOut.PaymentDate = k(measuredDay);
    paidOut.PaymentType = u"Cash";
    paidOut.PaymentAmount = 20;
    CashTip tip;
    tip.ReportedByID = k(employeeKey);
    tip.TippedEmployeeID = k(copiedKey('E', 1));
    tip.ReportedDate = k(measuredDay);
    tip.Amount = 3;
    PunchInOutRecord punch;
    punch.PunchedInEmployeeID = k(copiedKey('E', 1));
    punch.PunchInDate = k(measuredDay);
    punch.PunchInTime = u"0800";
    punch.PunchOutDate = k(measuredDay);
    punch.PunchOutTime = u"1700";
    if (!clock.Save(error) || !refund.Save(error) || !paidOut.Save(error) || !tip.Save(error) || !punch.Save(error)) {
        std::fprintf(stderr, "dated rows: %s\n", error.toUtf8().c_str());
        return false;
    }
    const int history = shop.history / 10;
    // The day of the n-th of count rows of the history, and of the month.
    auto historyDay = [&](int n) { return dayBefore(14 + 1 + n * 350 / std::max(history, 1)); };
    auto monthDay = [](int n) { return dayBefore(n % 14); };
    exec(raw, "BEGIN");
    struct Copied {
        const char* table;
        std::string model;
        const char* date;
        const char* who;  // the column of the employee or customer
    };
    const Copied copies[] = {{"Refund", refund.keluid.toUtf8(), "RefundDate", "CustomerID"},
                             {"Expense", paidOut.keluid.toUtf8(), "PaymentDate", "PaidByID"},
                             {"CashTip", tip.keluid.toUtf8(), "ReportedDate", "TippedEmployeeID"},
                             {"PunchInOutRecord", punch.keluid.toUtf8(), "PunchInDate", "PunchedInEmployeeID"}};
    int serial = 0;
    for (const Copied& copy : copies) {
        std::vector<std::string> changed{"keluid", copy.date, copy.who, "lastupdatedate", "CreatedDate"};
        const bool punches = std::string(copy.table) == "PunchInOutRecord";
        if (punches) changed.push_back("PunchOutDate");
        RowCopier copier(raw, copy.table, changed);
        for (int n = 0; n < history + monthRows; ++n) {
            const std::string day = n < history ? historyDay(n) : monthDay(n - history);
            const int person = n % staff;
            std::string who = std::string(copy.who) == "CustomerID" ? copiedKey('C', 1 + n % shop.customers)
                                                                    : copiedKey('E', 1 + person);
            // The clock's employee: every twentieth punch of the history.
            if (punches && n < history && person == 0) who = clock.keluid.toUtf8();
            std::vector<std::string> values{copiedKey('D', ++serial), day, who, day, day};
            if (punches) values.push_back(day);
            copier.copy(copy.model, values);
        }
    }
    exec(raw, "COMMIT");
    // The returns of the history, taken back from a line of the measured day's first order; the
    // measured day's own are added where they are measured (addDayReturns).
    OrderDetail line;
    if (!line.FindByKeluid(k(Raw(raw, "SELECT keluid FROM OrderDetail ORDER BY NativeID LIMIT 1").first()))) return false;
    Returns taken = Returns::FromOrderLine(line, u"HISTORY-RETURNS", 1);
    if (!taken.Save(error)) {
        std::fprintf(stderr, "return: %s\n", error.toUtf8().c_str());
        return false;
    }
    exec(raw, "BEGIN");
    {
        RowCopier copier(raw, "Returns", {"keluid", "CreatedDate", "lastupdatedate"});
        // Ten of them on the measured day, at every size.
        for (int n = 0; n < history + 10; ++n) {
            const std::string day = n < history ? historyDay(n) : std::string(measuredDay);
            copier.copy(taken.keluid.toUtf8(), {copiedKey('D', ++serial), day, day});
        }
    }
    exec(raw, "UPDATE Returns SET CreatedDate = '20240101', lastupdatedate = '20240101' WHERE keluid = '" +
                  taken.keluid.toUtf8() + "'");
    exec(raw, "COMMIT");
    return true;
}

// Builds the shop into the file: the schema, an employee key, the payment method, the catalogue, the
// customers, the history of orders and the measured day's orders, and the dated rows.
bool buildShop(const Shop& shop, const std::filesystem::path& file) {
    kelDatabase database;
    database.SetConnectionType(connectionTypeSqlite);
    database.SetUnsharedBuild(1);
    if (!database.CreateDatabase(k(file.string()), {}, {}, 0, {}, {}, 0) || !BuildAndStampSchema(database)) return false;
    databaseHooks().applicationDatabase = [&database]() -> IDatabase* { return &database; };
    sqlite3* raw = static_cast<sqlite3*>(database.GetNativeHandle());
    kelString error;
    PaymentMethod cash;
    cash.Name = u"Cash";
    cash.PaymentType = u"Cash";
    cash.Save(error);

    std::fprintf(stderr, "building %s ...\n", file.filename().c_str());
    // The catalogue: one product written by the records layer, copied.
    Category jewellery;
    jewellery.Name = u"Jewellery";
    jewellery.Save(error);
    Product model;
    model.CategoryID = jewellery.keluid;
    model.Sku = k(productSku(0));
    model.Name = u"Ring 0";
    model.Price = 10;
    model.CurrentInventory = 1000000;
    if (!model.Save(error)) {
        std::fprintf(stderr, "product: %s\n", error.toUtf8().c_str());
        return false;
    }
    exec(raw, "BEGIN");
    {
        RowCopier copier(raw, "Product", {"keluid", "Sku", "Name", "Price", "lastupdatedate", "lastupdatetime"});
        for (int i = 1; i < shop.products; ++i) {
            copier.copy(model.keluid.toUtf8(),
                        {copiedKey('P', i), productSku(i),
                         std::string(productWords[i % 10]) + " " + std::to_string(i), std::to_string(5 + i % 200),
                         dayBefore(400 - i % 365), timeOfDay(i)});
        }
    }
    exec(raw, "COMMIT");
    // The customers, the same way.
    Customer person;
    person.FirstName = u"James";
    person.LastName = u"Smith";
    person.Name = u"James Smith";
    person.AddressLine1 = u"1 Main Street";
    person.Telephone = u"512-555-0000";
    if (!person.Save(error)) {
        std::fprintf(stderr, "customer: %s\n", error.toUtf8().c_str());
        return false;
    }
    exec(raw, "BEGIN");
    {
        RowCopier copier(raw, "Customer",
                         {"keluid", "FirstName", "LastName", "Name", "AddressLine1", "Telephone", "Email",
                          "lastupdatedate", "lastupdatetime"});
        for (int i = 1; i < shop.customers; ++i) {
            const std::string first = firstNames[(i * 7) % std::size(firstNames)];
            const std::string last = lastNames[i % std::size(lastNames)];
            char phone[24];
            std::snprintf(phone, sizeof phone, "512-%03d-%04d", 200 + (i / 10000) % 800, i % 10000);
            copier.copy(person.keluid.toUtf8(),
                        {copiedKey('C', i), first, last, first + " " + last,
                         std::to_string(1 + i % 9000) + " Oak Street", phone,
                         "c" + std::to_string(i) + "@example.com", dayBefore(400 - i % 365), timeOfDay(i)});
        }
    }
    exec(raw, "COMMIT");

    // The orders, each saved by the records layer as the sale screen saves it.
    auto saveOrder = [&](int n, const std::string& day) {
        OrderHeader order;
        order.OrderDate = k(day);
        const int buyer = int((n * 2654435761u) % unsigned(shop.customers));
        order.CustomerID = buyer == 0 ? person.keluid : k(copiedKey('C', buyer));
        order.EmployeeID = k(employeeKey);
        double total = 0;
        for (int i = 0; i < linesPerOrder; ++i) {
            const int item = int((n * 7919u + unsigned(i) * 104729u) % unsigned(shop.products));
            const double price = item == 0 ? 10 : 5 + item % 200;
            order.AddLine(item == 0 ? model.keluid : k(copiedKey('P', item)), k(productSku(item)), kelString(),
                          kelString(), k(std::string(productWords[item % 10]) + " " + std::to_string(item)), 1,
                          price, kelString(), 8, 0, 0, 0, kelString(), 0, 0, kelString());
            total += price * 1.08;
        }
        PaymentInfo payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = kelString(total, 2).toDouble();
        kelString failure;
        if (!order.Save({payment}, {}, 1, 1, failure)) std::fprintf(stderr, "order: %s\n", failure.toUtf8().c_str());
        return order.keluid.toUtf8();
    };
    for (int n = 0; n < shop.history; ++n) {
        saveOrder(n, dayBefore(365 - n * 365 / std::max(shop.history, 1)));
        if (n % 20000 == 19999) std::fprintf(stderr, "  %d orders\n", n + 1);
    }
    for (int n = 0; n < dayOrders; ++n) saveOrder(shop.history + n, measuredDay);
    // A payment is dated the day it was taken, every row the day it was written: as the orders'.
    exec(raw, "BEGIN");
    exec(raw, "UPDATE OrderPayment SET PaymentDate = (SELECT h.OrderDate FROM OrderHeader h WHERE h.keluid = "
              "OrderPayment.OrderID)");
    exec(raw, "UPDATE OrderPayment SET lastupdatedate = PaymentDate, CreatedDate = PaymentDate");
    exec(raw, "UPDATE OrderHeader SET lastupdatedate = OrderDate, CreatedDate = OrderDate");
    exec(raw, "UPDATE OrderDetail SET lastupdatedate = (SELECT h.OrderDate FROM OrderHeader h WHERE h.keluid = "
              "OrderDetail.OrderID)");
    exec(raw, "COMMIT");
    if (!addDatedRows(raw, shop)) return false;
    databaseHooks().applicationDatabase = nullptr;
    return database.Close() == 1;
}

using Clock = std::chrono::steady_clock;

// ---- The shops on a MariaDB server: each a copy of the SQLite shop's rows, into the schema the
// program builds there.

// A statement on the connection's own ODBC handle, through the layer's thin wrapper of the driver
// manager (whose headers clash with the window layer's names): prepared once, its texts bound as
// UTF-16 as the layer binds them, its rows read with every column as text, as a program would read
// them.
using SQLHDBC = ODBCConnection*;

class OdbcRaw {
public:
    OdbcRaw(SQLHDBC connection, const std::string& sql) : connection(connection) {
        handle = connection->Prepare(k(sql));
        if (!handle) std::fprintf(stderr, "raw statement refused on the server:\n  %s\n", sql.c_str());
    }
    ~OdbcRaw() {
        if (handle) connection->CloseStatement(handle);
    }
    OdbcRaw(const OdbcRaw&) = delete;
    OdbcRaw& operator=(const OdbcRaw&) = delete;
    OdbcRaw& text(int index, const std::string& value) {
        if (values.size() < size_t(index)) values.resize(size_t(index));
        values[size_t(index - 1)] = SqlParameter::fromText(k(value));
        return *this;
    }
    int rows() {
        int count = 0;
        if (!handle || !connection->ExecutePrepared(handle, values)) {
            std::fprintf(stderr, "raw statement failed on the server: %s\n", connection->GetLastError().toUtf8().c_str());
            return 0;
        }
        const int32_t columns = connection->GetColumnCount(handle);
        char16_t value[512];
        int64_t length = 0;
        while (connection->FetchNext(handle)) {
            ++count;
            for (int32_t i = 0; i < columns; ++i)
                connection->GetData(handle, i, value, int32_t(sizeof value), length, ODBCConnection::wideTextType);
        }
        connection->CloseCursor(handle);
        return count;
    }
    void run() { rows(); }
    // The first column of each row, as text.
    std::vector<std::string> firstColumn() {
        std::vector<std::string> out;
        if (!handle || !connection->ExecutePrepared(handle, values)) return out;
        kelString value;
        bool isNull = false;
        while (connection->FetchNext(handle))
            if (connection->GetText(handle, 0, value, isNull) && !isNull) out.push_back(value.toUtf8());
        connection->CloseCursor(handle);
        return out;
    }

private:
    SQLHDBC connection;
    ODBCConnection::Handle handle = nullptr;
    std::vector<SqlParameter> values;
};

SQLHDBC serverHandle(IDatabase& database) { return static_cast<ODBCConnection*>(database.GetNativeHandle()); }

bool serverExec(SQLHDBC connection, const std::string& sql, bool quiet = false) {
    const bool done = connection->Execute(k(sql));
    if (!done && !quiet)
        std::fprintf(stderr, "statement refused on the server: %s\n  %.300s\n", connection->GetLastError().toUtf8().c_str(),
                     sql.c_str());
    return done;
}

// The value as a literal of the server's: NULL, a number, or quoted text (an empty text in a number
// column is NULL there, which holds no text).
std::string serverLiteral(sqlite3_stmt* row, int column, bool numberColumn) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        return "NULL";
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    default:
        break;
    }
    const std::string value = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (numberColumn && value.empty()) return "NULL";
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') quoted += c;
        quoted += c;
    }
    return quoted + "'";
}

// Every row of the SQLite shop's tables into the server's database of the same schema, in statements of
// many rows, one transaction per table.
bool copyShopRows(const std::filesystem::path& shopFile, IDatabase& server) {
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(shopFile.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return false;
    const SQLHDBC connection = serverHandle(server);
    bool copied = true;
    for (const kelString& table : server.GetTableNames()) {
        std::vector<std::string> shared;
        std::vector<bool> numbers;
        const std::vector<std::string> own = columnNames(source, table.toUtf8());
        for (const RecordsetColumn& column : server.GetTableColumns(table)) {
            for (const std::string& name : own)
                if (kelString::fromUtf8(name).equalsIgnoreCase(column.name)) {
                    shared.push_back(name);
                    numbers.push_back(column.numeric == 1);
                }
        }
        if (shared.empty()) continue;
        std::string list;
        for (const std::string& name : shared) list += (list.empty() ? "" : ",") + name;
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(source, ("SELECT " + list + " FROM " + table.toUtf8()).c_str(), -1, &rows, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(rows);
            continue;
        }
        serverExec(connection, "DELETE FROM " + table.toUtf8());
        connection->BeginTransaction();
        const std::string head = "INSERT INTO " + table.toUtf8() + "(" + list + ") VALUES ";
        std::string statement;
        int pending = 0;
        while (copied && sqlite3_step(rows) == SQLITE_ROW) {
            statement += pending ? ",(" : head + "(";
            for (size_t i = 0; i < shared.size(); ++i)
                statement += (i ? "," : "") + serverLiteral(rows, int(i), numbers[i]);
            statement += ")";
            if (++pending == 500) {
                copied = serverExec(connection, statement);
                statement.clear();
                pending = 0;
            }
        }
        if (copied && pending) copied = serverExec(connection, statement);
        connection->CommitTransaction();
        sqlite3_finalize(rows);
    }
    sqlite3_close(source);
    return copied;
}

// ---- The program around the screens: the headless display, the layers, a data folder, a main frame.

class MainFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

class Counter {
public:
    static Counter& get() {
        static Counter counter;
        return counter;
    }

    // The shop's copy, opened as the application database (the previous one closed); its raw handle.
    sqlite3* open(int index) {
        if (index == openIndex) return raw();
        const Shop& shop = shops[index];
        std::error_code ignored;
        std::filesystem::create_directories(keptFolder(), ignored);
        const std::filesystem::path kept = keptShop(shop);
        if (!std::filesystem::exists(kept)) {
            const std::filesystem::path building = kept.string() + ".part" + std::to_string(getpid());
            std::filesystem::remove(building, ignored);
            if (!buildShop(shop, building)) {
                std::fprintf(stderr, "the shop could not be built\n");
                std::exit(1);
            }
            std::filesystem::rename(building, kept);
            databaseHooks().applicationDatabase = [] { return getApplication().getDatabase(); };
        }
        IDatabase* db = getApplication().getDatabase();
        db->Close();
        serverIndex = -1;
        db->SetConnectionType(connectionTypeSqlite);
        const std::string working = folder.file("shop.db");
        std::filesystem::remove(working, ignored);
        std::filesystem::copy_file(kept, working);
        db->Open(k(working), {}, {}, 0, {}, {}, 0);
        // As the main frame does when it opens at start-up.
        CheckDatabaseVersion(ProgramSchemaVersion());
        openIndex = index;
        readFacts();
        return raw();
    }
    sqlite3* raw() { return static_cast<sqlite3*>(getApplication().getDatabase()->GetNativeHandle()); }

    // The shop's copy on the MariaDB server, opened as the application database as the program opens
    // a shop's server at start-up (the SQLite one closed; the facts are its); its connection's ODBC
    // handle, null without a server. The copy is made at the first use of a server that lacks it
    // whole.
    SQLHDBC openOnServer(int index) {
        IDatabase* db = getApplication().getDatabase();
        if (index == serverIndex) return serverHandle(*db);
        const int port = dbbench::mariaDbServerPort(folder.path());
        if (port == 0) return nullptr;
        open(index);
        const Shop& shop = shops[index];
        const kelString name = k("bench_shop_v" + std::to_string(buildVersion) + "_" + std::to_string(shop.history) +
                                 "_" + std::to_string(shop.products) + "_" + std::to_string(shop.customers));
        db->Close();
        openIndex = -1;
        db->SetConnectionType(connectionTypeMariaDb);
        auto connect = [&] { return db->CreateDatabase(name, {}, u"127.0.0.1", port, u"root", {}, 0) == 1; };
        if (!connect()) return nullptr;
        // A copy cut short (its mark missing) is made again.
        if (!serverExec(serverHandle(*db), "SELECT 1 FROM bench_copied", true)) {
            serverExec(serverHandle(*db), "DROP DATABASE " + name.toUtf8());
            db->Close();
            std::fprintf(stderr, "copying %s to the server ...\n", keptShop(shop).filename().c_str());
            const auto start = Clock::now();
            if (!connect() || !BuildAndStampSchema(*db) || !copyShopRows(keptShop(shop), *db) ||
                !serverExec(serverHandle(*db), "CREATE TABLE bench_copied(done INT)")) {
                std::fprintf(stderr, "the shop could not be copied to the server\n");
                std::exit(1);
            }
            std::fprintf(stderr, "  copied in %.0f s\n", std::chrono::duration<double>(Clock::now() - start).count());
        }
        CheckDatabaseVersion(ProgramSchemaVersion());
        serverIndex = index;
        return serverHandle(*db);
    }

    // What the measured operations work on, read from the open shop.
    std::string storedOrder;      // one of the measured day's orders
    std::string storedCustomer;   // its customer
    std::vector<std::string> storedProducts;
    std::string someCustomer;     // a customer in the middle of the list
    std::string knownSku;         // a product's Sku in the middle of the catalogue
    std::vector<std::string> products;  // five products for new orders

    MainFrame& mainFrame() { return *frame; }

private:
    Counter() : folder("corvanta-scale-bench-run") {
        programbench::startHeadlessLayers(folder.path());
        installSaleLayer();
        GetSoftware()->SetOrderFulfillment(0);
        programbench::openApplication(folder.path(), u"VelRetail");
        kelApplication& app = getApplication();
        app.setOnScreenKeyboard(0);
        app.userKey = k(employeeKey);
        app.userName = u"Bench";
        databaseHooks().actingEmployee = [] { return kelString::fromUtf8(employeeKey); };
        frame = std::make_unique<MainFrame>();
        programbench::showAsMainWindow(*frame);
    }

    void readFacts() {
        sqlite3* db = raw();
        storedOrder = Raw(db, std::string("SELECT keluid FROM OrderHeader WHERE OrderDate = '") + measuredDay +
                                  "' ORDER BY NativeID LIMIT 1 OFFSET 50")
                          .first();
        storedCustomer = Raw(db, "SELECT CustomerID FROM OrderHeader WHERE keluid = '" + storedOrder + "'").first();
        storedProducts.clear();
        {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, ("SELECT ProductID FROM OrderDetail WHERE OrderID = '" + storedOrder + "'").c_str(),
                               -1, &s, nullptr);
            while (s && sqlite3_step(s) == SQLITE_ROW)
                storedProducts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            sqlite3_finalize(s);
        }
        const Shop& shop = shops[openIndex];
        someCustomer = copiedKey('C', shop.customers / 2);
        knownSku = productSku(shop.products / 2 + 1);
        products.clear();
        for (int i = 0; i < linesPerOrder; ++i) products.push_back(copiedKey('P', 1 + i * (shop.products / 7)));
    }

    dbbench::BenchFolder folder;
    std::unique_ptr<MainFrame> frame;
    int openIndex = -1;
    int serverIndex = -1;
};

// ---- Side by side.

double seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The statements a connection starts while the count lives.
struct StatementCount {
    explicit StatementCount(sqlite3* db) : db(db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementCount::seen, this); }
    ~StatementCount() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
    static int seen(unsigned, void* self, void*, void* text) {
        auto* count = static_cast<StatementCount*>(self);
        const std::string sql = text ? static_cast<const char*>(text) : "";
        ++count->all;
        if (sql.find("sqlite_master") != std::string::npos || sql.find("PRAGMA table_info") != std::string::npos ||
            sql.find("PRAGMA index") != std::string::npos)
            ++count->catalogue;
        return 0;
    }
    sqlite3* db;
    int all = 0;
    int catalogue = 0;
};

// The statements the work sends the server on the application database's connection, by the server's
// count of them (less the two that ask it).
int serverStatements(const std::function<void()>& work) {
    const SQLHDBC connection = serverHandle(*getApplication().getDatabase());
    auto asked = [&] {
        OdbcRaw questions(connection, "SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE "
                                      "VARIABLE_NAME = 'QUESTIONS'");
        const std::vector<std::string> value = questions.firstColumn();
        return value.empty() ? 0 : std::stoi(value[0]);
    };
    const int before = asked();
    work();
    return asked() - before - 1;
}

// Runs the two in turns (the raw one first every other round) and reports both and their ratio.
// The layer's figure at the first shop of the run is kept, so that the others report how far they
// are from it (layer_per_smallest: flat is near 1).
void sideBySide(benchmark::State& state, const char* family, const std::function<void()>& layer,
                const std::function<void()>& raw, int rounds = 1) {
    static std::map<std::string, double> smallest;
    double layerTotal = 0, rawTotal = 0;
    int turn = 0;
    // Once each before measuring: the engine's caches and the layer's kept statements warm.
    layer();
    raw();
    // Once more, its statements counted: all of them, and those that read the catalogue (on a server,
    // the statements it was sent, by its own count).
    if (getApplication().getDatabase()->GetConnectionType() == connectionTypeSqlite) {
        StatementCount count(Counter::get().raw());
        layer();
        state.counters["statements"] = double(count.all);
        state.counters["catalogue_reads"] = double(count.catalogue);
    } else {
        state.counters["statements"] = double(serverStatements(layer));
    }
    for (auto _ : state) {
        double l = 0, r = 0;
        for (int i = 0; i < rounds; ++i) {
            if (turn++ % 2) {
                r += seconds(raw);
                l += seconds(layer);
            } else {
                l += seconds(layer);
                r += seconds(raw);
            }
        }
        layerTotal += l;
        rawTotal += r;
        state.SetIterationTime(l);
    }
    const double runs = double(state.iterations()) * rounds;
    const double layerMs = layerTotal / runs * 1000.0;
    state.counters["layer_ms"] = layerMs;
    state.counters["raw_ms"] = rawTotal / runs * 1000.0;
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
    if (!smallest.count(family)) smallest[family] = layerMs;
    state.counters["layer_per_smallest"] = smallest[family] > 0 ? layerMs / smallest[family] : 0.0;
}

// ---- The order: saved again, read again, a new one saved.

// The stored order as the sale screen holds it before a settle or an edit: loaded, with its payment
// handed back unchanged.
void StoredOrderSavedAgain(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string key = counter.storedOrder;
    auto layer = [&] {
        OrderHeader order;
        order.FindByKeluid(k(key));
        std::vector<OrderPayment> stored;
        OrderPayment::LoadForOrder(order.keluid, stored);
        std::vector<PaymentInfo> payments;
        for (const OrderPayment& payment : stored) payments.push_back(payment);
        kelString error;
        if (!order.Save(payments, {}, 1, 1, error)) std::fprintf(stderr, "save: %s\n", error.toUtf8().c_str());
    };
    // The same reads and writes: the order and its lines, payments and refunds read by key, the
    // header and each line written back, stock and balance moves, the payment written again, the
    // options rewritten, in one transaction.
    auto raw = [&] {
        exec(db, "BEGIN IMMEDIATE");
        Raw(db, "SELECT * FROM OrderHeader WHERE keluid = ?1").text(1, key).run();
        Raw(db, "SELECT * FROM OrderDetail WHERE OrderID = ?1 ORDER BY NativeID").text(1, key).run();
        Raw(db, "SELECT * FROM OrderDetailOption WHERE OrderID = ?1").text(1, key).run();
        Raw(db, "SELECT * FROM OrderPayment WHERE OrderID = ?1").text(1, key).run();
        Raw(db, "SELECT * FROM OrderHeader WHERE keluid = ?1").text(1, key).run();
        Raw(db, "SELECT * FROM OrderDetail WHERE OrderID = ?1 ORDER BY NativeID").text(1, key).run();
        Raw(db, "SELECT keluid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost FROM Product WHERE "
                "keluid IN (SELECT ProductID FROM OrderDetail WHERE OrderID = ?1)")
            .text(1, key)
            .run();
        Raw(db, "UPDATE OrderHeader SET lastupdatetime = '120000000', OrderTotal = OrderTotal WHERE keluid = ?1")
            .text(1, key)
            .run();
        {
            Raw line(db, "UPDATE OrderDetail SET lastupdatetime = '120000000', OrderQuantity = OrderQuantity "
                         "WHERE keluid = ?1");
            Raw stock(db, "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) + 0 WHERE keluid = ?1");
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "SELECT keluid, ProductID FROM OrderDetail WHERE OrderID = ?1", -1, &s, nullptr);
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            while (s && sqlite3_step(s) == SQLITE_ROW) {
                line.text(1, reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).run();
                stock.text(1, reinterpret_cast<const char*>(sqlite3_column_text(s, 1))).run();
            }
            sqlite3_finalize(s);
        }
        Raw(db, "SELECT * FROM OrderPayment WHERE OrderID = ?1").text(1, key).run();
        Raw(db, "UPDATE Customer SET Balance = COALESCE(Balance, 0) + 0 WHERE keluid = ?1")
            .text(1, counter.storedCustomer)
            .run();
        Raw(db, "INSERT INTO OrderPayment(keluid, OrderID, CustomerID, EmployeeID, PaymentType, PaymentAmount, "
                "PaymentDate, isactive) SELECT keluid || 'r', OrderID, CustomerID, EmployeeID, PaymentType, "
                "PaymentAmount, PaymentDate, isactive FROM OrderPayment WHERE OrderID = ?1")
            .text(1, key)
            .run();
        Raw(db, "DELETE FROM OrderPayment WHERE OrderID = ?1 AND keluid LIKE '%r'").text(1, key).run();
        Raw(db, "SELECT * FROM Refund WHERE OrderID = ?1").text(1, key).run();
        Raw(db, "DELETE FROM Refund WHERE OrderID = ?1").text(1, key).run();
        Raw(db, "DELETE FROM OrderDetailOption WHERE OrderDetailID IN (SELECT keluid FROM OrderDetail WHERE "
                "OrderID = ?1)")
            .text(1, key)
            .run();
        exec(db, "COMMIT");
    };
    sideBySide(state, __func__, layer, raw);
}

// The order, its lines, products, payments, refunds and customer, read as the sale screen reads them.
void readOrderRaw(sqlite3* db, const Counter& counter) {
    const std::string& key = counter.storedOrder;
    Raw(db, "SELECT * FROM OrderHeader WHERE keluid = ?1").text(1, key).run();
    Raw(db, "SELECT * FROM OrderDetail WHERE OrderID = ?1 ORDER BY NativeID").text(1, key).run();
    Raw(db, "SELECT * FROM OrderDetailOption WHERE OrderID = ?1").text(1, key).run();
    Raw product(db, "SELECT * FROM Product WHERE keluid = ?1");
    for (const std::string& id : counter.storedProducts) product.text(1, id).run();
    Raw(db, "SELECT * FROM OrderPayment WHERE OrderID = ?1 ORDER BY NativeID").text(1, key).run();
    Raw(db, "SELECT * FROM Refund WHERE OrderID = ?1 ORDER BY NativeID").text(1, key).run();
    Raw(db, "SELECT * FROM Customer WHERE keluid = ?1").text(1, counter.storedCustomer).run();
}

// The sale screen in the main frame's content pane, as the home panel holds it; made once, and kept
// to the end (the frame, which goes at the exit, still lists it).
App_Sale& saleScreen(Counter& counter) {
    static App_Sale* sale = nullptr;
    if (!sale) {
        sale = new App_Sale();
        kelTablePanel* pane = counter.mainFrame().getContentPane();
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->addRow(kelTablePanel::stretch, -1);
        pane->add(sale, 0, 0, 1, 1);
        counter.mainFrame().repaint();
        compat::DispatchPendingMessages();
    }
    return *sale;
}

// The sale screen's reload after every save: the stored order shown again on the screen.
void SaleScreenReloadAfterSave(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    App_Sale& sale = saleScreen(counter);
    const kelString key = k(counter.storedOrder);
    sideBySide(
        state, __func__, [&] { sale.LoadOrderByNumber(key); }, [&] { readOrderRaw(db, counter); });
}

// The same reload with the painting of the main frame held throughout (it paints once, when the row
// ends): the screen's own work apart from the paint of what changed on it.
void SaleScreenReloadWithoutPaint(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    App_Sale& sale = saleScreen(counter);
    kelComponent* pane = counter.mainFrame().getContentPane();
    pane->holdPainting(1);
    const kelString key = k(counter.storedOrder);
    sideBySide(
        state, __func__, [&] { sale.LoadOrderByNumber(key); }, [&] { readOrderRaw(db, counter); });
    pane->holdPainting(0);
}

// The same reads through the records alone (no screen).
void OrderReadAgainByRecords(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const kelString key = k(counter.storedOrder);
    auto layer = [&] {
        OrderHeader order;
        order.FindByKeluid(key);
        for (const OrderDetail& line : order.lines) {
            Product product;
            product.FindByKeluid(line.ProductID);
        }
        std::vector<OrderPayment> payments;
        OrderPayment::LoadForOrder(key, payments);
        std::vector<Refund> refunds;
        Refund::LoadForOrder(key, refunds);
        Customer customer;
        customer.FindByKeluid(order.CustomerID);
    };
    sideBySide(state, __func__, layer, [&] { readOrderRaw(db, counter); });
}

// A new order of 5 lines and a payment, with its stock and balance moves (as records_bench).
void NewOrderSaved(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    static int serial = 0;
    auto layer = [&] {
        OrderHeader order;
        order.CustomerID = k(counter.someCustomer);
        order.OrderDate = k(measuredDay);
        for (int i = 0; i < linesPerOrder; ++i)
            order.AddLine(k(counter.products[i]), kelString(u"SKU") + kelString(i), kelString(), kelString(),
                          kelString(u"Item ") + kelString(i), 2, 1 + i, kelString(), 8, 0, 0, 0, kelString(), 0,
                          0, kelString());
        PaymentInfo payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = 32.4;
        kelString error;
        if (!order.Save({payment}, {}, 1, 1, error)) std::fprintf(stderr, "new order: %s\n", error.toUtf8().c_str());
    };
    const char* audit = "keluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,CreatedDate";
    const std::string auditValues = "?1,'20250614','120000000','20250614120000000','1','Y','20250614'";
    auto raw = [&] {
        Raw header(db, "INSERT INTO OrderHeader(" + std::string(audit) +
                           ",OrderDate,CustomerID,EmployeeID,OrderStatus,OrderType,OrderTotal,PaymentsTotal) VALUES(" +
                           auditValues + ",'20250614',?2,'EMPLOYEE-1','New','DineIn',32.4,32.4)");
        Raw line(db, "INSERT INTO OrderDetail(" + std::string(audit) +
                         ",CustomerID,EmployeeID,OrderID,ProductID,Sku,Name,OrderQuantity,ShippedQuantity,UnitPrice,"
                         "Tax1Rate,Tax1Amount,IsTaxExempt,VATIncluded) VALUES(" +
                         auditValues + ",?2,'EMPLOYEE-1',?3,?4,?5,?6,2,2,?7,8,?8,'N','N')");
        Raw paid(db, "INSERT INTO OrderPayment(" + std::string(audit) +
                         ",OrderID,CustomerID,EmployeeID,PaymentType,PaymentMethodName,PaymentDate,PaymentAmount) "
                         "VALUES(" +
                         auditValues + ",?2,?3,'EMPLOYEE-1','Cash','Cash','20250614',32.40)");
        Raw facts(db, "SELECT keluid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost FROM Product "
                      "WHERE keluid IN (?1,?2,?3,?4,?5)");
        Raw stock(db, "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) - 2 WHERE keluid = ?1");
        Raw balance(db, "UPDATE Customer SET Balance = COALESCE(Balance, 0) + ?1 WHERE keluid = ?2");
        exec(db, "BEGIN IMMEDIATE");
        const std::string order = "8" + std::to_string(1000000000 + ++serial);
        for (int i = 0; i < linesPerOrder; ++i) facts.text(i + 1, counter.products[i]);
        facts.run();
        header.text(1, order).text(2, counter.someCustomer).run();
        for (int i = 0; i < linesPerOrder; ++i) {
            line.text(1, order + std::to_string(i))
                .text(2, counter.someCustomer)
                .text(3, order)
                .text(4, counter.products[i])
                .text(5, "SKU" + std::to_string(i))
                .text(6, "Item " + std::to_string(i))
                .number(7, 1 + i)
                .number(8, 2 * (1 + i) * 0.08)
                .run();
            stock.text(1, counter.products[i]).run();
        }
        balance.number(1, 32.4).text(2, counter.someCustomer).run();
        paid.text(1, order + "9").text(2, order).text(3, counter.someCustomer).run();
        balance.number(1, -32.4).text(2, counter.someCustomer).run();
        exec(db, "COMMIT");
    };
    sideBySide(state, __func__, layer, raw);
}

// ---- Finds.

void CustomerFoundByKey(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string key = counter.someCustomer;
    sideBySide(
        state, __func__,
        [&] {
            Customer customer;
            customer.FindByKeluid(k(key));
        },
        [&] { Raw(db, "SELECT * FROM Customer WHERE keluid = ?1").text(1, key).run(); }, 20);
}

void OrderLinesByOrderID(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string key = counter.storedOrder;
    sideBySide(
        state, __func__,
        [&] {
            std::vector<OrderDetail> lines;
            LoadRecords(u"OrderID", k(key), lines);
        },
        [&] { Raw(db, "SELECT * FROM OrderDetail WHERE OrderID = ?1 ORDER BY NativeID").text(1, key).run(); }, 20);
}

// ---- The day's totals: sales, taxes, payments, refunds, payments by method.

// The first row's columns of a statement on the measured day (?1) as numbers (NULL is 0).
std::vector<double> dayNumbers(sqlite3* db, const std::string& sql) {
    std::vector<double> values;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "raw statement refused: %s\n  %s\n", sqlite3_errmsg(db), sql.c_str());
        return values;
    }
    sqlite3_bind_text(s, 1, measuredDay, -1, SQLITE_STATIC);
    if (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            values.push_back(sqlite3_column_double(s, i));
    sqlite3_finalize(s);
    return values;
}

// The measured day's returns, taken back through the records layer from lines of the day's orders
// (not the stored order's, nor its customer's) and priced each its own way: as sold, with a
// discount, tax exempt, VAT inside the price, with options, a part of a unit at a price in cents.
// Once on the shop's working copy.
void addDayReturns(sqlite3* db, const Counter& counter) {
    const std::string day = measuredDay;
    if (Raw(db, "SELECT count(*) FROM Returns WHERE ReturnsBatchID = 'DAY-RETURNS'").first() != "0") return;
    std::vector<std::string> lines;
    {
        sqlite3_stmt* s = nullptr;
        const std::string sql =
            "SELECT d.keluid FROM OrderDetail d INNER JOIN OrderHeader h ON d.OrderID = h.keluid "
            "WHERE h.OrderDate = ?1 AND h.keluid <> ?2 AND h.CustomerID <> ?3 ORDER BY d.NativeID "
            "LIMIT 6";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        sqlite3_bind_text(s, 1, measuredDay, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, counter.storedOrder.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, counter.storedCustomer.c_str(), -1, SQLITE_STATIC);
        while (s && sqlite3_step(s) == SQLITE_ROW)
            lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        OrderDetail line;
        if (!line.FindByKeluid(k(lines[i]))) continue;
        Returns item = Returns::FromOrderLine(line, u"DAY-RETURNS", 1);
        switch (i) {
        case 1:
            item.DiscountRate = 15;
            break;
        case 2:
            item.IsTaxExempt = true;
            break;
        case 3:
            item.VATIncluded = true;
            item.VATAmountPerUnit = 0.77;
            break;
        case 4:
            item.OptionsPricePerUnit = 2.5;
            item.Quantity = 2;
            break;
        case 5:
            item.Quantity = 0.5;
            item.UnitPrice = 12.35;
            item.Tax2Rate = 1.25;
            break;
        default:
            break;
        }
        kelString error;
        if (!item.Save(error)) std::fprintf(stderr, "return: %s\n", error.toUtf8().c_str());
    }
    exec(db, "UPDATE Returns SET CreatedDate = '" + day + "', lastupdatedate = '" + day +
                 "' WHERE ReturnsBatchID = 'DAY-RETURNS'");
}

void DayTotals(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    addDayReturns(db, counter);
    const kelString day = k(measuredDay);
    struct Figures {
        double sales = 0, returns = 0, discount = 0, tax = 0, cost = 0, commissions = 0, tax1 = 0, tax2 = 0,
               tax3 = 0, vat = 0, payments = 0, refunds = 0;
        std::map<std::string, double> byMethod;
    };
    auto layerFigures = [&] {
        Figures f;
        QuerySalesTotals(day, day, f.sales, f.returns, f.discount, f.tax, f.cost, f.commissions, {}, {}, {});
        QueryTaxTotals(day, day, f.tax1, f.tax2, f.tax3, f.vat);
        f.payments = QueryPaymentsTotal(day, day, {}, {});
        f.refunds = QueryRefundsTotal(day, day, {}, {});
        std::vector<kelProperty> methods;
        QueryPaymentsByMethod(methods, day, day, {}, {});
        for (const kelProperty& method : methods)
            f.byMethod[method.name.toUtf8()] = method.number;
        return f;
    };
    auto layer = [&] { benchmark::DoNotOptimize(layerFigures()); };
    // The same statements, as the totals write them.
    const std::string base =
        "(COALESCE(d.OrderQuantity, 0) * (COALESCE(d.UnitPrice, 0) + COALESCE(d.OptionsPricePerUnit, 0)))";
    auto priced = [&](const std::string& e) {
        return "(CASE WHEN " + base + " > 0 THEN " + e + " ELSE 0 END)";
    };
    const std::string sales = priced(base);
    const std::string discount = priced(base + " * COALESCE(d.DiscountRate, 0) / 100.0");
    const std::string tax =
        priced("(COALESCE(d.Tax1Amount, 0) + COALESCE(d.Tax2Amount, 0) + COALESCE(d.Tax3Amount, 0))");
    const std::string vat =
        "(CASE WHEN " + base +
        " > 0 AND UPPER(COALESCE(d.VATIncluded, '')) = 'Y' AND UPPER(COALESCE(d.IsTaxExempt, '')) "
        "<> 'Y' THEN COALESCE(d.OrderQuantity, 0) * COALESCE(d.VATAmountPerUnit, 0) ELSE 0 END)";
    const std::string cost = "(COALESCE(d.OrderQuantity, 0) * COALESCE(d.ProductCost, 0))";
    const std::string lines =
        " FROM OrderDetail d INNER JOIN OrderHeader h ON d.OrderID = h.keluid WHERE UPPER(h.OrderStatus) <> "
        "'VOIDED' "
        "AND COALESCE(d.isactive, '') <> 'N' AND COALESCE(h.isactive, '') <> 'N' AND h.OrderDate >= ?1 AND "
        "h.OrderDate <= ?1";
    const std::string salesTotals = "SELECT SUM(" + sales + ") AS SalesTotal, SUM(" + discount +
                                    ") AS DiscountTotal, SUM(" + tax + ") AS TaxTotal, SUM(" + sales + " - " +
                                    discount + " + " + tax + " - " + vat + ") AS LineTotal, SUM(" + cost +
                                    ") AS CostTotal, SUM(COALESCE(d.CommissionAmount, 0)) "
                                    "AS CommissionsTotal, SUM(" +
                                    vat + ") AS VATTotal" + lines;
    const std::string taxTotals = "SELECT SUM(" + priced("COALESCE(d.Tax1Amount, 0)") + ") AS Tax1, SUM(" +
                                  priced("COALESCE(d.Tax2Amount, 0)") + ") AS Tax2, SUM(" +
                                  priced("COALESCE(d.Tax3Amount, 0)") + ") AS Tax3, SUM(" + vat + ") AS VAT" +
                                  lines;
    // A return is valued as it was credited: its worth (options and price for its quantity, the
    // discount off, the taxes on top unless it is tax exempt or its VAT is inside the price) to the
    // cent, half away from zero; one worth nothing counts nothing.
    const std::string worth =
        "(COALESCE(r.OptionsPricePerUnit, 0) * COALESCE(r.Quantity, 0) + COALESCE(r.UnitPrice, 0) "
        "* COALESCE(r.Quantity, 0))";
    const std::string onTop =
        "(CASE WHEN UPPER(COALESCE(r.IsTaxExempt, '')) = 'Y' OR UPPER(COALESCE(r.VATIncluded, "
        "'')) = 'Y' THEN 0 ELSE " +
        worth + " * COALESCE(r.Tax1Rate, 0) / 100.0 + " + worth + " * COALESCE(r.Tax2Rate, 0) / 100.0 + " +
        worth + " * COALESCE(r.Tax3Rate, 0) / 100.0 END)";
    const std::string credited =
        "(" + worth + " + " + onTop + " - " + worth + " * COALESCE(r.DiscountRate, 0) / 100.0)";
    const std::string toTheCent = "(CASE WHEN " + credited + " >= 0 THEN CAST(" + credited +
                                  " * 100 + 0.5 AS INTEGER) "
                                  "ELSE CAST(" +
                                  credited + " * 100 - 0.5 AS INTEGER) END / 100.0)";
    const std::string returnsTotal =
        "SELECT SUM(CASE WHEN " + worth + " > 0 THEN " + toTheCent +
        " ELSE 0 END) AS Total "
        "FROM Returns r WHERE COALESCE(r.isactive, '') <> 'N' AND ((r.CreatedDate <> '' AND r.CreatedDate >= ?1 AND "
        "r.CreatedDate <= ?1) OR (COALESCE(r.CreatedDate, '') = '' AND r.lastupdatedate >= ?1 AND r.lastupdatedate <= "
        "?1))";
    const std::string paymentsTotal =
        "SELECT SUM(PaymentAmount) AS Total FROM OrderPayment WHERE COALESCE(isactive, '') "
        "<> 'N' AND PaymentDate >= ?1 AND PaymentDate <= ?1";
    const std::string refundsTotal =
        "SELECT SUM(RefundAmount) AS Total FROM Refund WHERE COALESCE(isactive, '') <> 'N' "
        "AND RefundDate >= ?1 AND RefundDate <= ?1";
    const std::string byMethod =
        "SELECT COALESCE(PaymentMethodName, '') AS MethodName, SUM(PaymentAmount) AS Total FROM "
        "OrderPayment WHERE COALESCE(isactive, '') <> 'N' AND PaymentDate >= ?1 AND PaymentDate "
        "<= ?1 GROUP BY COALESCE(PaymentMethodName, '')";
    auto raw = [&] {
        Raw(db, salesTotals).text(1, measuredDay).run();
        Raw(db, returnsTotal).text(1, measuredDay).run();
        Raw(db, taxTotals).text(1, measuredDay).run();
        Raw(db, paymentsTotal).text(1, measuredDay).run();
        Raw(db, refundsTotal).text(1, measuredDay).run();
        Raw(db, byMethod).text(1, measuredDay).run();
    };
    // Once a shop, before measuring: both sides give the same figures, to the cent.
    static std::map<int64_t, bool> agreeAt;
    if (!agreeAt.count(state.range(0))) {
        const Figures f = layerFigures();
        const std::vector<double> s = dayNumbers(db, salesTotals), t = dayNumbers(db, taxTotals),
                                  r = dayNumbers(db, returnsTotal), p = dayNumbers(db, paymentsTotal),
                                  x = dayNumbers(db, refundsTotal);
        std::map<std::string, double> methods;
        {
            sqlite3_stmt* m = nullptr;
            sqlite3_prepare_v2(db, byMethod.c_str(), -1, &m, nullptr);
            sqlite3_bind_text(m, 1, measuredDay, -1, SQLITE_STATIC);
            while (m && sqlite3_step(m) == SQLITE_ROW)
                methods[reinterpret_cast<const char*>(sqlite3_column_text(m, 0))] =
                    sqlite3_column_double(m, 1);
            sqlite3_finalize(m);
        }
        const struct {
            const char* what;
            double layer;
            double raw;
        } pairs[] = {
            {"sales", f.sales, s.size() > 0 ? s[0] : -1},
            {"discount", f.discount, s.size() > 1 ? s[1] : -1},
            {"tax", f.tax, s.size() > 2 ? s[2] : -1},
            {"cost", f.cost, s.size() > 4 ? s[4] : -1},
            {"commissions", f.commissions, s.size() > 5 ? s[5] : -1},
            {"returns", f.returns, r.empty() ? -1 : r[0]},
            {"tax 1", f.tax1, t.size() > 0 ? t[0] : -1},
            {"tax 2", f.tax2, t.size() > 1 ? t[1] : -1},
            {"tax 3", f.tax3, t.size() > 2 ? t[2] : -1},
            {"VAT", f.vat, t.size() > 3 ? t[3] : -1},
            {"payments", f.payments, p.empty() ? -1 : p[0]},
            {"refunds", f.refunds, x.empty() ? -1 : x[0]},
        };
        // Returns in the day, so that their valuation is compared too.
        bool agree = f.returns > 0 && f.byMethod.size() == methods.size();
        for (const auto& [name, total] : methods) {
            if (f.byMethod.count(name) && std::abs(f.byMethod.at(name) - total) < 0.005) continue;
            agree = false;
            std::fprintf(stderr, "the day's payments by %s differ\n", name.c_str());
        }
        for (const auto& pair : pairs) {
            if (std::abs(pair.layer - pair.raw) < 0.005) continue;
            agree = false;
            std::fprintf(stderr, "the day's %s: the layer %.4f, by hand %.4f\n", pair.what, pair.layer,
                         pair.raw);
        }
        agreeAt[state.range(0)] = agree;
    }
    if (!agreeAt[state.range(0)]) {
        state.SkipWithError("the layer and the statements by hand give other totals");
        return;
    }
    sideBySide(state, __func__, layer, raw);
}

// ---- Every Sku typed or scanned.

void SkuTypedAtTheCounter(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string sku = counter.knownSku;
    sideBySide(
        state, __func__,
        [&] {
            Product product;
            int32_t cancelled = 0;
            if (!FindProductBySkuOrName(nullptr, k(sku), kelString(), product, cancelled))
                std::fprintf(stderr, "no product %s\n", sku.c_str());
        },
        // The same answer: the products whose Sku holds the text, found by the substring index, two
        // at most (one is the product, two would ask which).
        [&] {
            Raw(db, "SELECT * FROM Product WHERE Sku LIKE ?1 ESCAPE '\\' AND NativeID IN (SELECT rowid FROM "
                    "Product_substrings WHERE Sku LIKE ?1) AND isactive IS NOT 'N' AND isactive IS NOT 'n' ORDER BY "
                    "lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 2")
                .text(1, "%" + sku + "%")
                .run();
        },
        5);
}

void ProductFoundBySku(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string sku = counter.knownSku;
    sideBySide(
        state, __func__,
        [&] {
            Product product;
            product.FindBySku(k(sku));
        },
        [&] {
            Raw(db, "SELECT * FROM Product WHERE Sku = ?1 COLLATE NOCASE AND isactive IS NOT 'N' AND isactive IS NOT 'n'")
                .text(1, sku)
                .run();
        },
        5);
}

// ---- Lists: the first screen of the dashboard's customer search and of the pickers.

// A list's first screen: its first page, the rows the database layer reads and shows from at once.
constexpr int screenRows = 50;
const char* const activeRows = "isactive IS NOT 'N' AND isactive IS NOT 'n'";

// What the first paint of a table reads: the rows it has found (its layout depends on them; it
// counts the rest a moment later) and the shown cells.
void readFirstScreen(kelTable& table, const std::vector<const char16_t*>& columns) {
    const int64_t count = table.getRowsFound();
    kelString value;
    for (int64_t row = 0; row < std::min<int64_t>(count, screenRows); ++row)
        for (const char16_t* column : columns) benchmark::DoNotOptimize(table.getCellValue(row, column, value));
}

// A grid's: the rows it has found (it counts the rest a moment later) and the shown cells.
void readFirstScreen(kelGrid& grid, const std::vector<const char16_t*>& columns) {
    const int64_t count = grid.storeRowsFound();
    kelString value;
    for (int64_t row = 0; row < std::min<int64_t>(count, screenRows); ++row)
        for (const char16_t* column : columns) benchmark::DoNotOptimize(grid.getCellValue(row, column, value));
}

// Typing "Smi" into the dashboard's last-name field lists the customers whose last name starts so.
// Each engine's rows keep a dashboard of their own, made once (as the home screen holds it), since
// its list stays open on the database it was read from.
void typeSmiInto(App_CustomerDashboard& dashboard) {
    dashboard.lastNameField.setText(u"Smi");
    ChangeEvent event;
    event.setSourceId(dashboard.lastNameField.getId());
    dashboard.dataChanged(event);
    readFirstScreen(dashboard.resultTable, {u"FirstName", u"LastName", u"Telephone"});
}

void DashboardCustomerSearch(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    auto raw = [&] {
        Raw(db, std::string("SELECT * FROM Customer WHERE LastName LIKE ?1 ESCAPE '\\' AND ") + activeRows +
                    " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT " +
                    std::to_string(screenRows))
            .text(1, "Smi%")
            .run();
    };
    static App_CustomerDashboard dashboard;
    sideBySide(state, __func__, [&] { typeSmiInto(dashboard); }, raw);
}

// The pickers, made once (as a screen makes its picker before it shows it): a search runs on them.
CustomerSearchDialog& customerPicker() {
    static CustomerSearchDialog picker(0, 0, 0, 0);
    return picker;
}

// The customer picker opened over every customer, by name.
void CustomerPickerOverAll(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    auto layer = [&] {
        CustomerSearchDialog& picker = customerPicker();
        picker.ClearSearch();
        picker.RunSearch();
        readFirstScreen(picker.GetGrid(), {u"FirstName", u"LastName", u"AddressLine1", u"Telephone"});
    };
    auto raw = [&] {
        Raw(db, std::string("SELECT * FROM Customer WHERE ") + activeRows + " ORDER BY Name, NativeID LIMIT " +
                    std::to_string(screenRows))
            .run();
    };
    sideBySide(state, __func__, layer, raw);
}

// The customer picker's "contains" on the last name, a rare part of names and a common one.
void CustomerPickerContains(benchmark::State& state, const char* family, const char16_t* part) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    auto layer = [&] {
        CustomerSearchDialog& picker = customerPicker();
        picker.ClearSearch();
        picker.AddSearchFilter(u"lastname", u"contains", part);
        picker.RunSearch();
        readFirstScreen(picker.GetGrid(), {u"FirstName", u"LastName", u"AddressLine1", u"Telephone"});
    };
    const std::string pattern = "%" + kelString(part).toUtf8() + "%";
    auto raw = [&] {
        Raw(db, std::string("SELECT * FROM Customer WHERE LastName LIKE ?1 ESCAPE '\\' AND ") + activeRows +
                    " ORDER BY Name, NativeID LIMIT " + std::to_string(screenRows))
            .text(1, pattern)
            .run();
    };
    sideBySide(state, family, layer, raw);
}
void CustomerPickerContainsRare(benchmark::State& state) { CustomerPickerContains(state, __func__, u"hnso"); }
void CustomerPickerContainsCommon(benchmark::State& state) { CustomerPickerContains(state, __func__, u"er"); }

ProductSearchDialog& productPicker() {
    static ProductSearchDialog picker;
    return picker;
}

// The product picker over the whole catalogue, by name.
void ProductPickerOverAll(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    ProductSearchDialog& picker = productPicker();
    auto layer = [&] {
        picker.ClearSearch();
        picker.RunSearch();
        readFirstScreen(picker.GetGrid(), {u"Sku", u"Name", u"Price"});
    };
    auto raw = [&] {
        Raw(db, std::string("SELECT * FROM Product WHERE ") + activeRows + " ORDER BY Name, NativeID LIMIT " +
                    std::to_string(screenRows))
            .run();
    };
    sideBySide(state, __func__, layer, raw);
}

// The product picker's "contains" on the name: against the walk of the Name index that stops at the
// screen's rows. "race" is a part of a tenth of the names, all near the start of that order (the
// bracelets); "ring" of a fifth, found past the middle of it (the earrings, then the rings); "12345"
// of a few.
void productsContaining(ProductSearchDialog& picker, const char16_t* part) {
    picker.ClearSearch();
    picker.AddSearchFilter(u"name", u"contains", part);
    picker.RunSearch();
    readFirstScreen(picker.GetGrid(), {u"Sku", u"Name", u"Price"});
}
const std::string nameWalk = std::string("SELECT * FROM Product WHERE Name LIKE ?1 ESCAPE '\\' AND ") + activeRows +
                             " ORDER BY Name, NativeID LIMIT " + std::to_string(screenRows);
void ProductPickerContains(benchmark::State& state, const char* family, const char16_t* part) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string pattern = "%" + kelString(part).toUtf8() + "%";
    sideBySide(state, family, [&] { productsContaining(productPicker(), part); },
               [&] { Raw(db, nameWalk).text(1, pattern).run(); });
}
void ProductPickerContainsCommonEarly(benchmark::State& state) { ProductPickerContains(state, __func__, u"race"); }
void ProductPickerContainsCommonLate(benchmark::State& state) { ProductPickerContains(state, __func__, u"ring"); }
void ProductPickerContainsRare(benchmark::State& state) { ProductPickerContains(state, __func__, u"12345"); }

// ---- The dated lists: the measured month up to the measured day, as each list shows it first.

void showMonth(DatedListPanel& panel, const std::vector<const char16_t*>& columns) {
    panel.SetRange(k(measuredMonth), k(measuredDay));
    panel.LoadList();
    readFirstScreen(panel.grid, columns);
}

// A list's family: its table, the date it is listed by and in which direction, the cells of its
// screen that the layer fills from the row (the names looked up aside).
struct DatedFamily {
    std::string table;
    std::string date;
    bool ascending;
    std::vector<const char16_t*> columns;

    std::string order() const { return " ORDER BY " + date + (ascending ? " ASC, NativeID ASC" : " DESC, NativeID DESC"); }
};
const DatedFamily refunds{"Refund", "RefundDate", true, {u"RefundAmount", u"RefundDate", u"PaymentType", u"Note"}};
const DatedFamily paidOuts{"Expense", "PaymentDate", false,
                           {u"PaidToName", u"PaymentAmount", u"PaymentType", u"PaymentDate", u"Description"}};
const DatedFamily laborRecords{"PunchInOutRecord", "PunchInDate", true,
                               {u"PunchInDate", u"PunchInTime", u"OutDate", u"OutTime", u"TotalMinutes"}};
const DatedFamily cashTips{"CashTip", "ReportedDate", true, {u"ReportedDate", u"Amount"}};

// Each list made once for each engine (as the screen keeps its list, open on the database it read).
template <class Panel> Panel& datedList(bool onServer) {
    static Panel local, server;
    return onServer ? server : local;
}

template <class Panel> void MonthListed(benchmark::State& state, const char* family, const DatedFamily& list) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string sql = "SELECT * FROM " + list.table + " WHERE " + list.date + " >= ?1 AND " + list.date +
                            " <= ?2 AND " + activeRows + list.order() + " LIMIT " + std::to_string(screenRows);
    sideBySide(state, family, [&] { showMonth(datedList<Panel>(false), list.columns); },
               [&] { Raw(db, sql).text(1, measuredMonth).text(2, measuredDay).run(); });
}
void RefundsOfTheMonth(benchmark::State& state) { MonthListed<App_Refunds>(state, __func__, refunds); }
void PaidOutsOfTheMonth(benchmark::State& state) { MonthListed<App_Expenses>(state, __func__, paidOuts); }
void LaborRecordsOfTheMonth(benchmark::State& state) { MonthListed<PunchInOutList>(state, __func__, laborRecords); }
void CashTipsOfTheMonth(benchmark::State& state) { MonthListed<App_CashTips>(state, __func__, cashTips); }

// ---- The punch clock: the clock's employee punches in and out again, through the clock as the
// dashboard opens it, among the punches of the year (none open).

// The clock's password, enciphered as this installation enciphers it (the kept shop was built by
// another run, whose key may differ).
void readyTheClock() {
    Employee clock;
    kelString error;
    if (!clock.FindByUserName(clockUser)) std::fprintf(stderr, "no clock employee\n");
    clock.Password = clockPassword;
    if (!clock.Save(error)) std::fprintf(stderr, "clock: %s\n", error.toUtf8().c_str());
}

void punchAtTheClock(int32_t in) {
    App_PunchCardDialog clock(in);
    clock.GetUserNameField().setText(clockUser);
    clock.GetPasswordField().setText(clockPassword);
    clock.Punch();
}
void punchInAndOut() {
    punchAtTheClock(1);
    punchAtTheClock(0);
}

// The same reads and writes by hand: the login's employee (to check the password, then to load it),
// the open punch by its index, and the punch written in, then out.
const std::string clockEmployee = std::string("SELECT * FROM Employee WHERE UserName = ?1 COLLATE NOCASE AND ") + activeRows;
const std::string openPunch = "SELECT keluid FROM PunchInOutRecord WHERE COALESCE(LENGTH(PunchOutTime), 0) < 4 AND "
                              "PunchedInEmployeeID = ?1 AND (isActive IS NULL OR UPPER(isActive) <> 'N') ORDER BY "
                              "NativeID DESC LIMIT 1";

void PunchClockInAndOut(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    const std::string employee = Raw(db, "SELECT keluid FROM Employee WHERE UserName = 'clock'").first();
    readyTheClock();
    static int serial = 0;
    auto raw = [&] {
        for (const bool in : {true, false}) {
            Raw(db, clockEmployee).text(1, "clock").run();
            Raw(db, clockEmployee).text(1, "clock").run();
            const std::string open = Raw(db, openPunch).text(1, employee).first();
            if (in) {
                Raw(db, "INSERT INTO PunchInOutRecord(keluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, "
                        "isactive, CreatedDate, PunchedInEmployeeID, PunchInDate, PunchInTime) VALUES(?1, '20250614', "
                        "'120000000', '20250614120000000', '1', 'Y', '20250614', ?2, '20250614', '1200')")
                    .text(1, "7" + std::to_string(1000000000 + ++serial))
                    .text(2, employee)
                    .run();
            } else {
                Raw(db, "SELECT * FROM PunchInOutRecord WHERE keluid = ?1").text(1, open).run();
                Raw(db, "UPDATE PunchInOutRecord SET lastupdatedate = '20250614', lastupdatetime = '120100000', "
                        "updatedatetime = '20250614120100000', PunchOutDate = '20250614', PunchOutTime = '1201' WHERE "
                        "keluid = ?1")
                    .text(1, open)
                    .run();
            }
        }
    };
    sideBySide(state, __func__, punchInAndOut, raw);
}

// ---- The returns of the day, as the daily summary's "Returns" lists them.

void readAll(const SqlStatement& query);

void listDayReturns() {
    SqlStatement query;
    QueryReturnLines(query, k(measuredDay), k(measuredDay));
    readAll(query);
}
// By hand: the returns taken that day (CreatedDate) and those written that day without a day of
// their own, each through its day's index.
const std::string dayReturns =
    "SELECT r.* FROM Returns r WHERE COALESCE(r.isactive, '') <> 'N' AND ((r.CreatedDate <> '' AND r.CreatedDate >= ?1 "
    "AND r.CreatedDate <= ?1) OR (COALESCE(r.CreatedDate, '') = '' AND r.lastupdatedate >= ?1 AND r.lastupdatedate <= "
    "?1)) ORDER BY r.NativeID";

void DayReturnsListed(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    addDayReturns(db, counter);
    sideBySide(state, __func__, listDayReturns, [&] { Raw(db, dayReturns).text(1, measuredDay).run(); });
}

// ---- The back office.

// One statement of the layer through a cursor, every row and column read as text.
void readAll(const SqlStatement& query) {
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) std::fprintf(stderr, "history: %s\n", cursor.GetLastError().toUtf8().c_str());
    while (cursor.FetchNext())
        for (int32_t i = 0; i < cursor.GetColumnCount(); ++i) benchmark::DoNotOptimize(cursor.GetValueAt(i));
}

// The customer history's sales of the stored order's customer: the sum form and the list.
void readCustomerHistory() {
    const kelString key = k(Counter::get().storedCustomer);
    readAll(CustomerSalesHistory(key, true, false));
    readAll(CustomerSalesHistory(key, false, true));
}

void CustomerHistorySales(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    // The same rows by hand, through the customer key's index of the lines.
    const std::string join = " FROM OrderDetail d INDEXED BY OrderDetail_CustomerID LEFT OUTER JOIN OrderHeader h ON "
                             "d.OrderID = h.keluid WHERE d.CustomerID = ?1 AND (h.OrderStatus IS NULL OR "
                             "UPPER(h.OrderStatus) <> 'VOIDED')";
    auto raw = [&] {
        Raw(db, "SELECT SUM(d.OrderQuantity * (d.UnitPrice + COALESCE(d.OptionsPricePerUnit, 0))), SUM(d.OrderQuantity "
                "* (d.UnitPrice + COALESCE(d.OptionsPricePerUnit, 0)) * d.DiscountRate / 100.0), SUM(d.Tax1Amount), "
                "SUM(d.Tax2Amount), SUM(d.Tax3Amount)" + join)
            .text(1, counter.storedCustomer)
            .run();
        Raw(db, "SELECT h.NativeID, d.*, h.*" + join + " ORDER BY d.updatedatetime DESC").text(1, counter.storedCustomer).run();
    };
    sideBySide(state, __func__, readCustomerHistory, raw, 5);
}

// The kitchen monitor's refresh in a shop whose kitchen has prepared every line before the measured
// day's (whose 500 lines wait).
void KitchenMonitorRefresh(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    exec(db, std::string("UPDATE OrderDetail SET FullfilledQuantity = OrderQuantity WHERE OrderID IN (SELECT keluid "
                         "FROM OrderHeader WHERE OrderDate <> '") + measuredDay + "') AND " + kelString(OrderDetail::waitingCondition).toUtf8());
    static App_KitchenMonitor* monitor = nullptr;
    if (!monitor) {
        monitor = new App_KitchenMonitor();
        monitor->StopRefreshTimer();
    }
    auto raw = [&] {
        Raw(db, "SELECT d.keluid, d.OrderID, d.Name, d.OrderQuantity, COALESCE(NULLIF(d.FullfilledQuantity,''),0), "
                "h.NativeID FROM OrderDetail d INDEXED BY OrderDetail_waiting JOIN OrderHeader h ON h.keluid = d.OrderID "
                "WHERE (d.FullfilledQuantity < d.OrderQuantity OR ((d.FullfilledQuantity IS NULL OR d.FullfilledQuantity "
                "= '') AND d.OrderQuantity > 0)) AND (d.isactive IS NULL OR UPPER(d.isactive) <> 'N') AND (h.isactive IS "
                "NULL OR UPPER(h.isactive) <> 'N') ORDER BY d.lastupdatetime ASC")
            .run();
        Raw options(db, "SELECT * FROM OrderDetailOption WHERE OrderID = ?1 AND isActive IS NOT 'N' AND isActive IS NOT 'n'");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT keluid FROM OrderHeader WHERE OrderDate = '") + measuredDay + "'").c_str(),
                           -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW)
            options.text(1, reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).run();
        sqlite3_finalize(s);
    };
    sideBySide(state, __func__, [&] { monitor->Refresh(); }, raw);
}

// The restaurant panel's floor and unsettled orders, as at its start and after each order: every
// order of the shops is unsettled ("New"), so the list holds its most.
void RestaurantUnsettledOrders(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    static App_Dashboard_Restaurant* panel = nullptr;
    if (!panel) panel = new App_Dashboard_Restaurant();
    auto raw = [&] {
        Raw(db, "SELECT * FROM FloorLayoutItem WHERE isActive IS NOT 'N' AND isActive IS NOT 'n'").run();
        Raw(db, "SELECT keluid, NativeID, OrderType, OrderStatus FROM OrderHeader WHERE OrderStatus = ?1 ORDER BY "
                "updatedatetime ASC LIMIT " + std::to_string(App_Dashboard_Restaurant::unsettledOrdersShown))
            .text(1, "New")
            .run();
    };
    sideBySide(state, __func__, [&] { panel->Refresh(); }, raw);
}

// A list of the day's payments with a customer look-up column, as the daily summary's views show
// them: the column set, the keys of the screen's rows shown.
void lookUpCustomerNames(const std::vector<std::string>& keys) {
    kelGridMemory grid;
    grid.addColumn(u"CustomerID", u"Customer", 2, 0, 0, kelGridColumn::typeLookup, kelString());
    grid.setLookupColumn(u"CustomerID", u"Customer", u"keluid", u"Name");
    for (const std::string& key : keys) benchmark::DoNotOptimize(grid.getColumn(0).lookupText(k(key)));
}

void LookupColumnOfADay(benchmark::State& state) {
    Counter& counter = Counter::get();
    sqlite3* db = counter.open(int(state.range(0)));
    std::vector<std::string> keys;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT CustomerID FROM OrderPayment WHERE PaymentDate = '") + measuredDay +
                                "' LIMIT 30").c_str(), -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    auto layer = [&] { lookUpCustomerNames(keys); };
    auto raw = [&] {
        Raw name(db, "SELECT * FROM Customer WHERE keluid = ?1 AND (isActive IS NULL OR UPPER(isActive) <> 'N')");
        for (const std::string& key : keys) name.text(1, key).run();
    };
    sideBySide(state, __func__, layer, raw);
}

// ---- The back office on a shop's MariaDB server: the same screens, each against the same answer by
// hand-prepared SQL over the same indexes on the same connection.

#define ON_THE_SERVER(db)                                                                                   \
    const SQLHDBC db = Counter::get().openOnServer(int(state.range(0)));                                    \
    if (db == nullptr) {                                                                                    \
        state.SkipWithError("no MariaDB server (set CORVANTA_TEST_MARIADB or build the test server program)"); \
        return;                                                                                             \
    }

void CustomerHistorySalesOnMariaDb(benchmark::State& state) {
    ON_THE_SERVER(db)
    Counter& counter = Counter::get();
    const std::string join = " FROM OrderDetail d FORCE INDEX (OrderDetail_CustomerID) LEFT OUTER JOIN OrderHeader h "
                             "ON d.OrderID = h.keluid WHERE d.CustomerID = ? AND (h.OrderStatus IS NULL OR "
                             "UPPER(h.OrderStatus) <> 'VOIDED')";
    OdbcRaw sums(db, "SELECT SUM(d.OrderQuantity * (d.UnitPrice + COALESCE(d.OptionsPricePerUnit, 0))), "
                     "SUM(d.OrderQuantity * (d.UnitPrice + COALESCE(d.OptionsPricePerUnit, 0)) * d.DiscountRate / "
                     "100.0), SUM(d.Tax1Amount), SUM(d.Tax2Amount), SUM(d.Tax3Amount)" + join);
    OdbcRaw list(db, "SELECT h.NativeID, d.*, h.*" + join + " ORDER BY d.updatedatetime DESC");
    auto raw = [&] {
        sums.text(1, counter.storedCustomer).run();
        list.text(1, counter.storedCustomer).run();
    };
    sideBySide(state, __func__, readCustomerHistory, raw, 5);
}

void KitchenMonitorRefreshOnMariaDb(benchmark::State& state) {
    ON_THE_SERVER(db)
    // As on SQLite: every line before the measured day's prepared (those still waiting found by the
    // index, so that a copy prepared before costs nothing).
    serverExec(db, std::string("UPDATE OrderDetail SET FullfilledQuantity = OrderQuantity WHERE waiting_partial = 1 "
                               "AND OrderID IN (SELECT keluid FROM OrderHeader WHERE OrderDate <> '") +
                       measuredDay + "')");
    static App_KitchenMonitor* monitor = nullptr;
    if (!monitor) {
        monitor = new App_KitchenMonitor();
        monitor->StopRefreshTimer();
    }
    OdbcRaw lines(db, "SELECT d.keluid, d.OrderID, d.Name, d.OrderQuantity, COALESCE(d.FullfilledQuantity, 0), "
                      "h.NativeID FROM OrderDetail d FORCE INDEX (OrderDetail_waiting) JOIN OrderHeader h ON h.keluid = "
                      "d.OrderID WHERE d.waiting_partial = 1 AND (d.isactive IS NULL OR UPPER(d.isactive) <> 'N') AND "
                      "(h.isactive IS NULL OR UPPER(h.isactive) <> 'N') ORDER BY d.lastupdatetime ASC");
    // The options of the waiting orders in one statement, as the monitor reads them.
    std::string orders;
    for (const std::string& order :
         OdbcRaw(db, std::string("SELECT keluid FROM OrderHeader WHERE OrderDate = '") + measuredDay + "'").firstColumn())
        orders += (orders.empty() ? "'" : ",'") + order + "'";
    OdbcRaw options(db, "SELECT OrderID, OrderDetailID, Description FROM OrderDetailOption WHERE OrderID IN (" + orders +
                            ") AND (isActive IS NULL OR isActive <> 'N')");
    auto raw = [&] {
        lines.run();
        options.run();
    };
    sideBySide(state, __func__, [&] { monitor->Refresh(); }, raw);
}

void RestaurantUnsettledOrdersOnMariaDb(benchmark::State& state) {
    ON_THE_SERVER(db)
    static App_Dashboard_Restaurant* panel = nullptr;
    if (!panel) panel = new App_Dashboard_Restaurant();
    OdbcRaw tables(db, "SELECT * FROM FloorLayoutItem WHERE isActive IS NULL OR isActive <> 'N'");
    OdbcRaw orders(db, "SELECT keluid, NativeID, OrderType, OrderStatus FROM OrderHeader WHERE OrderStatus = ? ORDER BY "
                       "updatedatetime ASC LIMIT " + std::to_string(App_Dashboard_Restaurant::unsettledOrdersShown));
    auto raw = [&] {
        tables.run();
        orders.text(1, "New").run();
    };
    sideBySide(state, __func__, [&] { panel->Refresh(); }, raw);
}

void LookupColumnOfADayOnMariaDb(benchmark::State& state) {
    ON_THE_SERVER(db)
    const std::vector<std::string> keys =
        OdbcRaw(db, std::string("SELECT CustomerID FROM OrderPayment WHERE PaymentDate = '") + measuredDay + "' LIMIT 30")
            .firstColumn();
    auto layer = [&] { lookUpCustomerNames(keys); };
    OdbcRaw name(db, "SELECT * FROM Customer WHERE keluid = ? AND (isActive IS NULL OR UPPER(isActive) <> 'N')");
    auto raw = [&] {
        for (const std::string& key : keys) name.text(1, key).run();
    };
    sideBySide(state, __func__, layer, raw);
}

// Typing "Smi" into the dashboard's last-name field, as on SQLite.
void DashboardCustomerSearchOnMariaDb(benchmark::State& state) {
    ON_THE_SERVER(db)
    OdbcRaw found(db, "SELECT * FROM Customer WHERE LastName LIKE ? AND (isactive IS NULL OR isactive <> 'N') ORDER BY "
                      "lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT " + std::to_string(screenRows));
    static App_CustomerDashboard dashboard;
    sideBySide(state, __func__, [&] { typeSmiInto(dashboard); }, [&] { found.text(1, "Smi%").run(); });
}

// The dated lists, the punch clock, the day's returns and the product picker's "contains", as on SQLite.
template <class Panel> void MonthListedOnServer(benchmark::State& state, const char* family, const DatedFamily& list) {
    ON_THE_SERVER(db)
    OdbcRaw found(db, "SELECT * FROM " + list.table + " WHERE " + list.date + " >= ? AND " + list.date +
                          " <= ? AND (isactive IS NULL OR isactive <> 'N')" + list.order() + " LIMIT " +
                          std::to_string(screenRows));
    sideBySide(state, family, [&] { showMonth(datedList<Panel>(true), list.columns); },
               [&] { found.text(1, measuredMonth).text(2, measuredDay).run(); });
}
void RefundsOfTheMonthOnMariaDb(benchmark::State& state) { MonthListedOnServer<App_Refunds>(state, __func__, refunds); }
void PaidOutsOfTheMonthOnMariaDb(benchmark::State& state) { MonthListedOnServer<App_Expenses>(state, __func__, paidOuts); }
void LaborRecordsOfTheMonthOnMariaDb(benchmark::State& state) {
    MonthListedOnServer<PunchInOutList>(state, __func__, laborRecords);
}
void CashTipsOfTheMonthOnMariaDb(benchmark::State& state) { MonthListedOnServer<App_CashTips>(state, __func__, cashTips); }

void PunchClockInAndOutOnMariaDb(benchmark::State& state) {
    ON_THE_SERVER(db)
    const std::vector<std::string> clock = OdbcRaw(db, "SELECT keluid FROM Employee WHERE UserName = 'clock'").firstColumn();
    const std::string employee = clock.empty() ? std::string() : clock[0];
    readyTheClock();
    OdbcRaw login(db, "SELECT * FROM Employee WHERE UserName = ? AND (isActive IS NULL OR isActive <> 'N')");
    OdbcRaw open(db, "SELECT keluid FROM PunchInOutRecord FORCE INDEX (PunchInOutRecord_open) WHERE open_partial = 1 AND "
                     "PunchedInEmployeeID = ? AND (isActive IS NULL OR UPPER(isActive) <> 'N') ORDER BY NativeID DESC "
                     "LIMIT 1");
    OdbcRaw punchIn(db, "INSERT INTO PunchInOutRecord(keluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, "
                        "isactive, CreatedDate, PunchedInEmployeeID, PunchInDate, PunchInTime) VALUES(?, '20250614', "
                        "'120000000', '20250614120000000', '1', 'Y', '20250614', ?, '20250614', '1200')");
    OdbcRaw row(db, "SELECT * FROM PunchInOutRecord WHERE keluid = ?");
    OdbcRaw punchOut(db, "UPDATE PunchInOutRecord SET lastupdatedate = '20250614', lastupdatetime = '120100000', "
                         "updatedatetime = '20250614120100000', PunchOutDate = '20250614', PunchOutTime = '1201' WHERE "
                         "keluid = ?");
    static int serial = 0;
    auto raw = [&] {
        for (const bool in : {true, false}) {
            login.text(1, "clock").run();
            login.text(1, "clock").run();
            const std::vector<std::string> found = open.text(1, employee).firstColumn();
            if (in) {
                punchIn.text(1, "7" + std::to_string(1000000000 + ++serial)).text(2, employee).run();
            } else if (!found.empty()) {
                row.text(1, found[0]).run();
                punchOut.text(1, found[0]).run();
            }
        }
    };
    sideBySide(state, __func__, punchInAndOut, raw);
}

void DayReturnsListedOnMariaDb(benchmark::State& state) {
    ON_THE_SERVER(db)
    OdbcRaw found(db, "SELECT r.* FROM Returns r WHERE COALESCE(r.isactive, '') <> 'N' AND ((r.CreatedDate <> '' AND "
                      "r.CreatedDate >= ? AND r.CreatedDate <= ?) OR (COALESCE(r.CreatedDate, '') = '' AND "
                      "r.lastupdatedate >= ? AND r.lastupdatedate <= ?)) ORDER BY r.NativeID");
    sideBySide(state, __func__, listDayReturns, [&] {
        found.text(1, measuredDay).text(2, measuredDay).text(3, measuredDay).text(4, measuredDay).run();
    });
}

// A server has no substring index: the part is looked for along the Name index on both sides.
void ProductPickerContainsOnMariaDb(benchmark::State& state, const char* family, const char16_t* part) {
    ON_THE_SERVER(db)
    static ProductSearchDialog picker;
    OdbcRaw walk(db, "SELECT * FROM Product WHERE Name LIKE ? AND (isactive IS NULL OR isactive <> 'N') ORDER BY Name, "
                     "NativeID LIMIT " + std::to_string(screenRows));
    const std::string pattern = "%" + kelString(part).toUtf8() + "%";
    sideBySide(state, family, [&] { productsContaining(picker, part); }, [&] { walk.text(1, pattern).run(); });
}
void ProductPickerContainsCommonEarlyOnMariaDb(benchmark::State& state) {
    ProductPickerContainsOnMariaDb(state, __func__, u"race");
}
void ProductPickerContainsCommonLateOnMariaDb(benchmark::State& state) {
    ProductPickerContainsOnMariaDb(state, __func__, u"ring");
}

#define AT_ORDER_SIZES Arg(0)->Arg(1)->Arg(2)
#define AT_CATALOGUE_SIZES Arg(0)->Arg(3)
#define MEASURED(name, sizes, repetitions)                                                                      \
    BENCHMARK(name)->sizes->UseManualTime()->Repetitions(repetitions)->ReportAggregatesOnly(true)->Unit(      \
        benchmark::kMillisecond)

MEASURED(StoredOrderSavedAgain, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(SaleScreenReloadAfterSave, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(SaleScreenReloadWithoutPaint, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(OrderReadAgainByRecords, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(NewOrderSaved, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(CustomerFoundByKey, AT_ORDER_SIZES, 5)->MinTime(0.2);
MEASURED(OrderLinesByOrderID, AT_ORDER_SIZES, 5)->MinTime(0.2);
MEASURED(DayTotals, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(SkuTypedAtTheCounter, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(ProductFoundBySku, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(DashboardCustomerSearch, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(CustomerPickerOverAll, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(CustomerPickerContainsRare, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(CustomerPickerContainsCommon, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(ProductPickerOverAll, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(CustomerHistorySales, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(KitchenMonitorRefresh, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(RestaurantUnsettledOrders, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(LookupColumnOfADay, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(CustomerHistorySalesOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(KitchenMonitorRefreshOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(RestaurantUnsettledOrdersOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(LookupColumnOfADayOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(DashboardCustomerSearchOnMariaDb, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(ProductPickerContainsCommonEarly, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(ProductPickerContainsCommonLate, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(ProductPickerContainsRare, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(RefundsOfTheMonth, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(PaidOutsOfTheMonth, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(LaborRecordsOfTheMonth, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(CashTipsOfTheMonth, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(PunchClockInAndOut, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(DayReturnsListed, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(RefundsOfTheMonthOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(PaidOutsOfTheMonthOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(LaborRecordsOfTheMonthOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(CashTipsOfTheMonthOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(PunchClockInAndOutOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(DayReturnsListedOnMariaDb, AT_ORDER_SIZES, 5)->MinTime(0.3);
MEASURED(ProductPickerContainsCommonEarlyOnMariaDb, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);
MEASURED(ProductPickerContainsCommonLateOnMariaDb, AT_CATALOGUE_SIZES, 5)->MinTime(0.3);

}  // namespace

BENCHMARK_MAIN();
