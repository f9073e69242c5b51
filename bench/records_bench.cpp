// Speed of the order save on the embedded engine: a durable save of a new order (header, 5 lines, 1
// payment, with the stock and customer-balance bookkeeping, one transaction) through OrderHeader::Save
// against the same rows and the same bookkeeping statements written by hand-prepared SQLite statements
// in one transaction, on the same connection (so with the layer's journal and sync settings), reported
// as a ratio. Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "db/DatabaseHooks.h"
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

dbbench::BenchFolder& folder() {
    static dbbench::BenchFolder benchFolder("corvanta-bench");
    return benchFolder;
}

constexpr int ordersPerRound = 100;
constexpr int linesPerOrder = 5;

// A database with the tables a sale writes, five products and a customer, as the application's.
struct SalesDatabase {
    kelDatabase db;
    std::vector<std::string> products;
    std::string customer;

    explicit SalesDatabase(const std::string& file) {
        db.CreateDatabase(kelString::fromUtf8(file), {}, {}, 0, {}, {}, 0);
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        databaseHooks().actingEmployee = [] { return kelString(u"EMPLOYEE-1"); };
        db.BeginTransaction();
        for (auto create : {&Product::CreateTable, &ProductPart::CreateTable, &Customer::CreateTable,
                            &OrderHeader::CreateTable, &OrderPayment::CreateTable, &Refund::CreateTable,
                            &PaymentMethod::CreateTable}) {
            create(db);
        }
        for (int i = 0; i < linesPerOrder; ++i) {
            Product product;
            product.Sku = kelString(u"SKU") + kelString(i);
            product.Name = kelString(u"Item ") + kelString(i);
            product.Price = 1 + i;
            product.CurrentInventory = 1000000;
            kelString error;
            product.Save(error);
            products.push_back(product.keluid.toUtf8());
        }
        Customer buyer;
        buyer.FirstName = u"Ann";
        buyer.LastName = u"Lee";
        kelString error;
        buyer.Save(error);
        customer = buyer.keluid.toUtf8();
        PaymentMethod cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        cash.Save(error);
        db.CommitTransaction();
    }
    ~SalesDatabase() {
        databaseHooks().applicationDatabase = nullptr;
        databaseHooks().actingEmployee = nullptr;
    }
};

double layerSeconds(SalesDatabase& sales) {
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < ordersPerRound; ++n) {
        OrderHeader order;
        order.CustomerID = kelString::fromUtf8(sales.customer);
        for (int i = 0; i < linesPerOrder; ++i) {
            order.AddLine(kelString::fromUtf8(sales.products[i]), kelString(u"SKU") + kelString(i), kelString(),
                          kelString(), kelString(u"Item ") + kelString(i), 2, 1 + i, kelString(), 8, 0, 0, 0,
                          kelString(), 0, 0, kelString());
        }
        PaymentInfo payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = 32.4;
        kelString error;
        if (!order.Save({payment}, {}, 1, 1, error)) fprintf(stderr, "order save failed: %s\n", error.toUtf8().c_str());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement& text(int index, const std::string& value) {
        sqlite3_bind_text(handle, index, value.c_str(), -1, SQLITE_TRANSIENT);
        return *this;
    }
    Statement& number(int index, double value) {
        sqlite3_bind_double(handle, index, value);
        return *this;
    }
    void run() {
        sqlite3_step(handle);
        sqlite3_reset(handle);
    }
};

// The same orders: the header, the lines, the payment, each product's stock and the customer's balance
// (charged the total, credited the payment), keys and stamps made by hand.
double rawSeconds(SalesDatabase& sales) {
    sqlite3* db = static_cast<sqlite3*>(sales.db.GetNativeHandle());
    const char* audit = "keluid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,CreatedDate";
    const std::string auditValues = "?,'20240101','120000000','20240101120000000','1','Y','20240101'";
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
    Statement stock(db, "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) - 2 WHERE keluid = ?");
    Statement balance(db, "UPDATE Customer SET Balance = COALESCE(Balance, 0) + ? WHERE keluid = ?");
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
        balance.number(1, -32.4).text(2, sales.customer).run();
        sqlite3_exec(db, "COMMIT TRANSACTION", nullptr, nullptr, nullptr);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void OrderSaveAgainstRawSqlite(benchmark::State& state) {
    static int round = 0;
    double layerTotal = 0, rawTotal = 0;
    for (auto _ : state) {
        SalesDatabase sales(folder().file("orders" + std::to_string(round++) + ".db"));
        // The two take turns, so that neither always meets a warmer file.
        const double layer = layerSeconds(sales);
        const double raw = rawSeconds(sales);
        layerTotal += layer;
        rawTotal += raw;
        state.SetIterationTime(layer + raw);
    }
    const double saves = static_cast<double>(state.iterations()) * ordersPerRound;
    state.counters["layer_ms_per_order"] = layerTotal / saves * 1000.0;
    state.counters["raw_ms_per_order"] = rawTotal / saves * 1000.0;
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
}
BENCHMARK(OrderSaveAgainstRawSqlite)->UseManualTime()->Iterations(2)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
