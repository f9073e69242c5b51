// What the database layer does when the engine ends the caller's transaction of its own accord after a
// failed statement: a full disk on SQLite (max_page_count on the layer's own connection, the embedded
// engine and the SQLite ODBC driver), and a deadlock that the MariaDB server of the run breaks by
// failing this station. What the caller runs after the failure must never be kept on its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "DbBackend.h"
#include "support/MariaDbTestServer.h"
#include "support/Wait.h"

using dbtest::text;

namespace {

// The engine picks the way a transaction is ended. Sqlite and Odbc both work on a file in the
// test's home and run out of pages, MariaDb works on a server and loses a deadlock.
enum class Engine { Sqlite, Odbc, MariaDb };

// gtest appends this to the test name, so each parameter needs its own. A further enum value would
// fall through to "MariaDb" and clash with that one.
std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : info.param == Engine::Odbc ? "Odbc" : "MariaDb";
}

class TransactionEndTest : public ::testing::TestWithParam<Engine> {
protected:
    corvanta::test::TempHome home;
    // Declared after home and so destroyed before it: the connection ends while the object that
    // owns the folder still exists.
    kelDatabase db;
    // Empty on the file engines. The helpers and tests take a non-empty name as the sign of a
    // MariaDB run, so it is set only once a server is there.
    std::string serverDatabase;
    int serverPort = 0;

    void SetUp() override {
        if (GetParam() == Engine::MariaDb) {
            std::string problem;
            serverPort = corvanta::test::MariaDbTestServer::shared(problem);
            if (serverPort == 0) FAIL() << "no MariaDB server for the test: " << problem;
            static int counter = 0;
            // The process id keeps test processes on one server apart, the counter the tests
            // within a process: transactionend_4711_1, then transactionend_4711_2.
            serverDatabase = "transactionend_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
            db.SetConnectionType(connectionTypeMariaDb);
            ASSERT_EQ(1, db.CreateDatabase(text(serverDatabase), {}, kelString(u"127.0.0.1"), serverPort,
                                           kelString(u"root"), {}, 0))
                << db.GetLastError();
        } else {
            ASSERT_EQ(1, openOnFile(db, true)) << db.GetLastError();
        }
        ASSERT_EQ(1, db.CreateTable(kelString(u"Item"))) << db.GetLastError();
        ASSERT_EQ(1, db.AddColumn(kelString(u"Item"), kelString(u"Name"), kelString(u"varchar"), 80, 20));
        // Note takes the 400 characters that fillTheDisk writes into each row.
        ASSERT_EQ(1, db.AddColumn(kelString(u"Item"), kelString(u"Note"), kelString(u"varchar"), 80, 500));
        // The rows a deadlock is made of, NativeID 1 to 6.
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(insert(db, "row" + std::to_string(i)));
    }
    void TearDown() override {
        if (!serverDatabase.empty() && db.IsOpen()) db.Execute(text("DROP DATABASE " + serverDatabase));
    }

    // Both file engines use the same end.db. With create false the file must have been made by an
    // earlier call.
    int32_t openOnFile(kelDatabase& database, bool create) {
        const kelString path = text((home.root() / "end.db").string());
        if (GetParam() == Engine::Sqlite) {
            database.SetConnectionType(connectionTypeSqlite);
            return create ? database.CreateDatabase(path, {}, {}, 0, {}, {}, 0)
                          : database.OpenConnectionString(path);
        }
        (void)dbtest::OdbcConfiguration::instance();
        // Over ODBC the connection type does not tell which SQL the engine speaks, so the dialect
        // is set as well, before the connection opens.
        database.SetConnectionType(connectionTypeOdbc);
        database.SetDialect(dialectSqlite);
        return create ? database.CreateDatabase(path, kelString(u"SQLite3"), {}, 0, {}, {}, 0)
                      : database.Open(path, kelString(u"SQLite3"), {}, 0, {}, {}, 0);
    }
    int32_t openAgain(kelDatabase& other) {
        if (serverDatabase.empty()) return openOnFile(other, false);
        other.SetConnectionType(connectionTypeMariaDb);
        return other.Open(text(serverDatabase), {}, kelString(u"127.0.0.1"), serverPort, kelString(u"root"),
                          {}, 0);
    }

    // Returns false instead of asserting, because the tests also expect refusals; the reason stays
    // in the connection's GetLastError. The keluid is new on each call, so a row is not turned
    // away for a repeated key, even when its name repeats.
    static bool insert(kelDatabase& database, const std::string& name, const std::string& note = "") {
        static int counter = 0;
        SqlStatement statement(u"INSERT INTO Item(keluid, isactive, Name, Note) VALUES(");
        statement.appendText(text("key-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
            .append(u", 'Y', ")
            .appendText(text(name))
            .append(u", ")
            .appendText(text(note))
            .append(u")");
        return database.Execute(statement) == 1;
    }
    // Counts through db itself, so during a refusal it could not tell a missing row from a refused
    // query. The tests call it after the commit.
    int64_t stored(const std::string& name) {
        return corvanta::test::count(db, kelString(u"Item WHERE Name = ?"),
                                     {SqlParameter::fromText(text(name))});
    }

    // Has the engine end the open transaction with a failed statement of this connection; its reason.
    kelString endTransactionByEngine() {
        if (serverDatabase.empty()) return fillTheDisk();
        return loseADeadlock();
    }
    // No page may be added any more: the rows go in until one needs a page, which SQLite answers by
    // rolling back the whole transaction.
    kelString fillTheDisk() {
        // Pins the limit to the present size: at 12 pages, max_page_count becomes 12. Rows still
        // fit into the free room of existing pages, hence the loop.
        const kelString pages = corvanta::test::scalar(db, kelString(u"PRAGMA page_count"));
        EXPECT_EQ(1, db.Execute(kelString(u"PRAGMA max_page_count = ") + pages));
        const std::string note(400, 'x');
        for (int i = 0; i < 1000; ++i) {
            // The error is read at once, before another statement on db can replace it.
            if (!insert(db, "filler", note)) return db.GetLastError();
        }
        ADD_FAILURE() << "the disk never filled";
        return kelString();
    }
    // The limit belongs to the connection and outlives the rollback. Lifting it is itself a
    // statement on db, so it has to wait until a commit or rollback has ended the refusal.
    void makeSpace() { ASSERT_EQ(1, db.Execute(kelString(u"PRAGMA max_page_count = 1000000"))); }
    // This station holds row 1 and asks for row 2, which another station holds while it waits for
    // row 1; that one has changed more rows, so the server fails this one.
    kelString loseADeadlock() {
        // Needs the caller's open transaction: outside one the update would commit at once and
        // release row 1, and no deadlock could form.
        EXPECT_EQ(1, db.Execute(kelString(u"UPDATE Item SET Note = 'mine' WHERE NativeID = 1")));
        kelDatabase other;
        EXPECT_EQ(1, openAgain(other)) << other.GetLastError();
        EXPECT_EQ(1, other.BeginTransaction());
        EXPECT_EQ(1, other.Execute(kelString(u"UPDATE Item SET Note = 'theirs' WHERE NativeID >= 2")));
        int32_t otherWaited = 0;
        // This update blocks until the server breaks the deadlock, so it needs a thread of its
        // own. otherWaited is read only after the join, which makes the thread's write visible.
        std::thread waiting([&] {
            otherWaited = other.Execute(kelString(u"UPDATE Item SET Note = 'theirs' WHERE NativeID = 1"));
        });
        kelDatabase watcher;
        EXPECT_EQ(1, openAgain(watcher));
        // The other station must be waiting before this one asks for row 2, so that this station's
        // request closes the circle. A timeout is only recorded: leaving here would destroy a
        // thread not yet joined, which terminates the program.
        EXPECT_TRUE(corvanta::test::waitFor(
            [&] {
                return corvanta::test::count(watcher, kelString(u"information_schema.innodb_trx WHERE "
                                                                u"trx_state = 'LOCK WAIT'")) > 0;
            },
            std::chrono::seconds(20)))
            << "the other station never waited";
        // Closes the circle. The server rolls this station back, which frees row 1, lets the other
        // update finish and so lets the join return.
        const int32_t mine = db.Execute(kelString(u"UPDATE Item SET Note = 'mine' WHERE NativeID = 2"));
        const kelString reason = db.GetLastError();
        waiting.join();
        EXPECT_EQ(0, mine) << "the server was to fail this station";
        EXPECT_EQ(1, otherWaited) << other.GetLastError();
        EXPECT_EQ(1, other.CommitTransaction()) << other.GetLastError();
        return reason;
    }
};

TEST_P(TransactionEndTest, AfterTheEngineEndedTheTransactionEveryStatementIsRefusedWithItsReason) {
    int32_t appended = 0;
    // Opened before the transaction, so that the record path is tested for the refusal as well as
    // Execute.
    ASSERT_EQ(1, db.RecordsetNew(appended));
    ASSERT_EQ(1, db.RecordsetOpenForAppend(appended, kelString(u"Item")));
    ASSERT_EQ(1, db.BeginTransaction());
    ASSERT_TRUE(insert(db, "before"));
    const kelString reason = endTransactionByEngine();
    ASSERT_FALSE(reason.isEmpty());
    if (serverDatabase.empty())
        EXPECT_TRUE(reason.contains(kelString(u"full"), false)) << reason;
    else
        EXPECT_TRUE(reason.contains(kelString(u"deadlock"), false)) << reason;

    // The transaction is already gone for the engine, yet the refusal lasts until the caller
    // commits or rolls back.
    EXPECT_EQ(0, db.InTransaction());
    EXPECT_FALSE(insert(db, "after"));
    EXPECT_EQ(reason.toUtf8(), db.GetLastError().toUtf8());
    kelString key, nativeId;
    // Adding a record and setting its value still succeed; the refusal comes with RecordsetUpdate,
    // which has to write the row.
    ASSERT_EQ(1, db.RecordsetAddNew(appended));
    ASSERT_EQ(1, db.RecordsetSetValue(appended, kelString(u"Name"), kelString(u"after")));
    EXPECT_EQ(0, db.RecordsetUpdate(appended, key, nativeId));
    EXPECT_EQ(reason.toUtf8(), db.GetLastError().toUtf8());
    EXPECT_EQ(0, db.RecordsetClose(appended)) << "and the close does not try it again";
    // A new transaction is no way out of the refusal, or the caller's remaining statements would
    // be kept without the first ones.
    EXPECT_EQ(0, db.BeginTransaction());
    EXPECT_EQ(reason.toUtf8(), db.GetLastError().toUtf8());

    // The commit reports failure and still ends the refusal: the counts below run on the same
    // connection.
    EXPECT_EQ(0, db.CommitTransaction()) << "nothing of the transaction is kept";
    EXPECT_EQ(reason.toUtf8(), db.GetLastError().toUtf8());
    EXPECT_EQ(0, stored("before"));
    EXPECT_EQ(0, stored("after")) << "no row of the transaction was written on its own";
    EXPECT_EQ(0, stored("filler"));

    // The commit ended the transaction for the caller: the connection serves the next one.
    if (serverDatabase.empty()) makeSpace();
    ASSERT_EQ(1, db.BeginTransaction()) << db.GetLastError();
    ASSERT_TRUE(insert(db, "next")) << db.GetLastError();
    ASSERT_EQ(1, db.CommitTransaction()) << db.GetLastError();
    EXPECT_EQ(1, stored("next"));
}

// Unlike the commit, the rollback returns 1, since the caller gets what was asked for. The reason
// stays readable until later statements run.
TEST_P(TransactionEndTest, TheRollbackEndsTheRefusalAndKeepsTheReason) {
    ASSERT_EQ(1, db.BeginTransaction());
    ASSERT_TRUE(insert(db, "before"));
    const kelString reason = endTransactionByEngine();
    EXPECT_EQ(1, db.RollbackTransaction()) << "the engine has rolled back already";
    EXPECT_EQ(reason.toUtf8(), db.GetLastError().toUtf8());
    if (serverDatabase.empty()) makeSpace();
    ASSERT_TRUE(insert(db, "alone")) << "outside a transaction, statements run again";
    ASSERT_EQ(1, db.BeginTransaction()) << db.GetLastError();
    ASSERT_TRUE(insert(db, "before")) << db.GetLastError();
    ASSERT_EQ(1, db.CommitTransaction()) << db.GetLastError();
    // Name has no unique index here, so a surviving first row would make this count 2.
    EXPECT_EQ(1, stored("before")) << "once, from the second try";
    EXPECT_EQ(1, stored("alone"));
}

// The counterpart: a duplicate name fails one statement but leaves the transaction open, so the
// layer must not treat every error as the end of it.
TEST_P(TransactionEndTest, AStatementThatFailsWhileTheTransactionStandsRefusesNothingMore) {
    // The 1 makes the index unique, which the seeded names row1 to row6 allow; the second "row1"
    // below then fails.
    ASSERT_EQ(1, db.CreateIndex(kelString(u"Item"), kelString(u"Name"), 1));
    ASSERT_EQ(1, db.BeginTransaction());
    ASSERT_TRUE(insert(db, "before"));
    EXPECT_FALSE(insert(db, "row1")) << "the name is taken";
    EXPECT_EQ(1, db.InTransaction());
    ASSERT_TRUE(insert(db, "after")) << db.GetLastError();
    ASSERT_EQ(1, db.CommitTransaction()) << db.GetLastError();
    EXPECT_EQ(1, stored("before"));
    EXPECT_EQ(1, stored("after"));
}

INSTANTIATE_TEST_SUITE_P(Engines, TransactionEndTest,
                         ::testing::Values(Engine::Sqlite, Engine::Odbc, Engine::MariaDb), engineName);

} // namespace
