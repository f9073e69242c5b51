// One till of a shop whose stations share a database, for the tests of several stations acting at once.
//
//   StationProgram sqlite <file> | mariadb <database> <port>   orders <seconds> <seed> <customer> <product>...
//   StationProgram sqlite <file> | mariadb <database> <port>   lines
//
// orders: for the given seconds it saves orders on the given customer, each with a line of every given
// product (one to three units) and one payment a little short of the total, as a till does. It waits
// only a tenth of a second for another station's lock, so that some saves meet one: a save that says
// that the database is in use is tried again with the same order; any other failure ends the station.
// Standard output, one line each:
//   saved <order key> <order number> <total> <paid> <units of each product, in the given order>
//   retried <number of saves that met a lock and were tried again>
//   failed <the save's error text>     (the last line, exit status 1)
//
// On a server the station's session runs in the isolation level that the test forces, if it does
// (support/ServerIsolation.h).
//
// lines: the station says "ready" once it is connected, then runs each line of its standard input as
// one operation of StationOperations.h as soon as the line comes (the test sends the same line to two
// stations at once) and answers "done", or "refused <the reason>"; a line it does not know ends it
// with "unknown <line>" and exit status 1. It ends, with status 0, when its input ends.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "records/OrderHeader.h"
#include "support/ServerIsolation.h"
#include "../StationOperations.h"

namespace {

// The employee the station acts for: a shift line names its own.
kelString actingEmployee(u"EMPLOYEE-1");

int usage() {
    std::fprintf(stderr, "usage: StationProgram sqlite FILE | mariadb DATABASE PORT  orders SECONDS SEED CUSTOMER "
                         "PRODUCT... | lines\n");
    return 2;
}

int runLines() {
    std::printf("ready\n");
    std::string line;
    for (int c; (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        const station::Answer answer = station::run(line, actingEmployee);
        if (!answer.known) {
            std::printf("unknown %s\n", line.c_str());
            return 1;
        }
        if (answer.done)
            std::printf("done\n");
        else
            std::printf("refused %s\n", answer.reason.c_str());
        line.clear();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kelDatabase db;
    size_t next = 0;
    if (args.size() >= 2 && args[0] == "sqlite") {
        db.SetConnectionType(connectionTypeSqlite);
        if (!db.OpenConnectionString(kelString::fromUtf8(args[1]))) {
            std::printf("failed %s\n", db.GetLastError().toUtf8().c_str());
            return 1;
        }
        next = 2;
    } else if (args.size() >= 3 && args[0] == "mariadb") {
        db.SetConnectionType(connectionTypeMariaDb);
        if (!db.Open(kelString::fromUtf8(args[1]), {}, kelString(u"127.0.0.1"), std::atoi(args[2].c_str()),
                     kelString(u"root"), {}, 0)) {
            std::printf("failed %s\n", db.GetLastError().toUtf8().c_str());
            return 1;
        }
        const std::string isolation = corvanta::test::forceIsolation(db);
        if (!isolation.empty()) {
            std::printf("failed %s\n", isolation.c_str());
            return 1;
        }
        next = 3;
    } else {
        return usage();
    }
    databaseHooks().applicationDatabase = [&db]() -> IDatabase* { return &db; };
    databaseHooks().actingEmployee = [] { return actingEmployee; };
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (args.size() == next + 1 && args[next] == "lines") {
        const int status = runLines();
        databaseHooks().applicationDatabase = nullptr;
        databaseHooks().actingEmployee = nullptr;
        return status;
    }
    if (args.size() < next + 5 || args[next] != "orders") return usage();
    ++next;
    const double seconds = std::atof(args[next].c_str());
    std::mt19937 random(static_cast<uint32_t>(std::atoi(args[next + 1].c_str())));
    const kelString customer = kelString::fromUtf8(args[next + 2]);
    std::vector<kelString> products;
    for (size_t i = next + 3; i < args.size(); ++i) products.push_back(kelString::fromUtf8(args[i]));

    db.SetBusyTimeout(100);

    const kelString busy(kelDatabase::busyText);
    int retried = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        OrderHeader order;
        order.CustomerID = customer;
        order.OrderType = u"Pickup";
        std::vector<int> units;
        for (size_t i = 0; i < products.size(); ++i) {
            units.push_back(1 + static_cast<int>(random() % 3));
            // Prices a double holds exactly, so that every total is a whole number of cents.
            const double price = 1.25 * static_cast<double>(i + 1);
            order.AddLine(products[i], kelString(u"SKU") + kelString(static_cast<long>(i)), kelString(), kelString(),
                          kelString(u"Item"), units.back(), price, kelString(), 0, 0, 0, 0, kelString(), 0, 0,
                          kelString());
        }
        double subtotal = 0, taxes = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
        order.ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total);
        PaymentInfo payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = total - 0.25 * static_cast<double>(random() % 4);
        kelString error;
        while (!order.Save({payment}, {}, 1, 1, error)) {
            if (!error.startsWith(busy, true) || std::chrono::steady_clock::now() > end + std::chrono::seconds(30)) {
                std::printf("retried %d\nfailed %s\n", retried, error.toUtf8().c_str());
                return 1;
            }
            ++retried;
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + random() % 20));
        }
        std::string line = "saved " + order.keluid.toUtf8() + " " + order.NativeID.toUtf8() + " " +
                           kelString(order.OrderTotal, 2).toUtf8() + " " + kelString(payment.PaymentAmount, 2).toUtf8();
        for (int count : units) line += " " + std::to_string(count);
        std::printf("%s\n", line.c_str());
        // The next customer steps up: a moment in which the other station gets its turn.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + random() % 10));
    }
    std::printf("retried %d\n", retried);
    databaseHooks().applicationDatabase = nullptr;
    databaseHooks().actingEmployee = nullptr;
    return 0;
}
