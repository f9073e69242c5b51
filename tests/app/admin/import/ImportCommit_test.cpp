// The import's commit of many rows, on SQLite and on the MariaDB server: the rows share one commit per
// batch while a refused row is taken back alone and reported; a kill keeps whole batches of whole rows;
// and on a full disk every row reported saved is there and every row there was reported saved.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/admin/import/ImportRecordFill.h"
#include "records/Category.h"
#include "records/RecordDatabaseTest.h"
#include "records/SchemaBuild.h"
#include "support/ChildProcess.h"

namespace {

using recordtest::text;

class ImportCommitTest : public recordtest::RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_EQ(1, BuildAllTables(db));
        Category category;
        category.Name = u"Rings";
        kelString error;
        ASSERT_EQ(1, category.Save(error)) << error;
        for (const char16_t* caption : {u"PRODUCT ID", u"SKU", u"PRODUCT NAME", u"CATEGORY", u"QUANTITY"})
            for (const ImportColumnSpec& spec : FindImportType(u"PRODUCTS")->columns)
                if (kelString(spec.caption).equalsIgnoreCase(caption)) columns.emplace_back(spec);
        ASSERT_EQ(columns.size(), 5u);
    }

    // Product row n of a file: its imported id, sku, name, category and quantity, or what the case
    // puts in their place.
    std::vector<ImportedCell> productRow(int64_t n, const char16_t* category = u"rings") {
        const kelString number(static_cast<long long>(n));
        const kelString values[] = {kelString(u"P") + number, kelString(u"SKU-") + number,
                                    kelString(u"Ring number ") + number, kelString(category),
                                    kelString(static_cast<long long>(n % 7))};
        std::vector<ImportedCell> cells;
        for (size_t i = 0; i < columns.size(); ++i) cells.push_back({&columns[i], values[i]});
        return cells;
    }

    // Transactions that wrote products while the work ran: on SQLite those its commit hook saw; on the
    // server the connection's commits, and every product must have been written inside one of them
    // (a statement in autocommit, which the server commits on its own, counts as one more each).
    int64_t commitsDuring(const std::function<void()>& work) {
        if (!onMariaDb()) {
            int64_t commits = 0;
            sqlite3* handle = static_cast<sqlite3*>(db.GetNativeHandle());
            sqlite3_commit_hook(
                handle, [](void* count) { return ++*static_cast<int64_t*>(count), 0; }, &commits);
            work();
            sqlite3_commit_hook(handle, nullptr, nullptr);
            return commits;
        }
        EXPECT_EQ(1, db.Execute(u"CREATE TABLE ProductWrites (InTransaction INT)")) << db.GetLastError();
        EXPECT_EQ(1, db.Execute(u"CREATE TRIGGER note_product_write AFTER INSERT ON Product FOR EACH ROW "
                                u"INSERT INTO ProductWrites VALUES (@@in_transaction)"))
            << db.GetLastError();
        const int64_t before = serverCommits();
        work();
        return serverCommits() - before +
               scalar(u"SELECT COUNT(*) FROM ProductWrites WHERE InTransaction = 0").toInt64();
    }
    int64_t serverCommits() {
        return scalar(u"SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME = "
                      u"'COM_COMMIT'")
            .toInt64();
    }

    std::vector<ImportTargetColumn> columns;
};

} // namespace

TEST_F(ImportCommitTest, RowsShareOneCommitPerBatchAndARefusedRowIsTakenBackAlone) {
    // Row 3 names no category, row 120 repeats the sku of row 7, the database refuses row 400 itself;
    // the batches go on past each of them.
    ASSERT_EQ(1, refuseWhen(u"refuse_row_400", u"BEFORE INSERT", u"Product", kelString(u"NEW.Sku = 'SKU-400'"),
                            u"the shelf is full"))
        << db.GetLastError();
    const int64_t rows = 3 * ImportCommit::batchRows + 10;
    std::vector<kelString> reasons;
    const int64_t commits = commitsDuring([&] {
        ImportCommit commit(u"PRODUCTS");
        commit.SaveRows(
            rows,
            [&](int64_t row) {
                if (row == 3) return productRow(row, u"bowls");
                return productRow(row == 120 ? 7 : row);
            },
            reasons);
    });
    // One commit per batch, where each row was its own before.
    EXPECT_EQ(commits, rows / ImportCommit::batchRows + 1);
    ASSERT_EQ(reasons.size(), static_cast<size_t>(rows));
    std::vector<std::string> refused;
    for (int64_t row = 0; row < rows; ++row)
        if (!reasons[row].isEmpty()) refused.push_back(std::to_string(row) + ": " + reasons[row].toUtf8());
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[0], "3: No category has the key or the name bowls");
    EXPECT_EQ(refused[1], "120: This sku is already assigned to another product");
    EXPECT_NE(refused[2].find("400: "), std::string::npos);
    EXPECT_NE(refused[2].find("the shelf is full"), std::string::npos) << refused[2];
    EXPECT_EQ(rowCount(u"Product"), rows - 3);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Product WHERE Sku IN ('SKU-3', 'SKU-400')").toUtf8(), "0");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Product WHERE Sku = 'SKU-7'").toUtf8(), "1");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Product WHERE CurrentInventory <> InitialInventory").toUtf8(), "0");
    EXPECT_EQ(db.InTransaction(), 0) << "the commit leaves no transaction open";
}

TEST_F(ImportCommitTest, AStopBetweenBatchesKeepsTheBatchesDoneAndTriesNoMore) {
    const int64_t rows = ImportCommit::batchRows + 5;
    std::vector<int64_t> told;
    std::vector<kelString> reasons;
    const int64_t tried = ImportCommit(u"PRODUCTS").SaveRows(
        rows, [&](int64_t row) { return productRow(row); }, reasons, [&](int64_t done) {
            told.push_back(done);
            return 0;
        });
    EXPECT_EQ(tried, ImportCommit::batchRows);
    EXPECT_EQ(told, std::vector<int64_t>{ImportCommit::batchRows});
    EXPECT_EQ(rowCount(u"Product"), ImportCommit::batchRows);
    EXPECT_EQ(reasons[ImportCommit::batchRows - 1].toUtf8(), "");
    EXPECT_EQ(reasons[ImportCommit::batchRows].toUtf8(), "The import was stopped before this row");
    EXPECT_EQ(reasons.back().toUtf8(), "The import was stopped before this row");
    EXPECT_EQ(db.InTransaction(), 0);
}

namespace {

class ImportCommitKillTest : public ImportCommitTest {
protected:
    void SetUp() override {
        if (onMariaDb()) GTEST_SKIP() << "the kills are made on SQLite";
        ImportCommitTest::SetUp();
        file = (home.root() / "records.db").string();
    }
    // A connection of the child's own: SQLite connections do not cross a fork.
    void openInChild(std::unique_ptr<kelDatabase>& own) {
        own = std::make_unique<kelDatabase>();
        own->SetConnectionType(connectionTypeSqlite);
        if (!own->OpenConnectionString(text(file))) ::_exit(2);
        databaseHooks().applicationDatabase = [&own]() -> IDatabase* { return own.get(); };
    }
    std::string file;
};

} // namespace

TEST_F(ImportCommitKillTest, AKilledImportKeepsWholeBatchesOfWholeRows) {
    db.Close();
    const uint32_t seed = std::random_device()();
    std::mt19937 random(seed);
    // Each child imports files of 1,000 products, each file's skus new, and reports every row it
    // begins; it is killed once it has begun a random number of rows, inside a row or between two.
    const int64_t fileRows = 4 * ImportCommit::batchRows;
    int64_t stored = 0;
    for (uint32_t round = 0; round < 6; ++round) {
        const int64_t begun = std::uniform_int_distribution<int64_t>(1, 5 * ImportCommit::batchRows / 2)(random);
        int report[2];
        ASSERT_EQ(0, ::pipe(report));
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(report[0]);
            std::unique_ptr<kelDatabase> own;
            openInChild(own);
            for (int64_t n = 0;; ++n) {
                std::vector<kelString> reasons;
                const int64_t first = (round * 1000 + n) * fileRows;
                ImportCommit(u"PRODUCTS").SaveRows(
                    fileRows,
                    [&](int64_t row) {
                        if (::write(report[1], "r", 1) != 1) ::_exit(3);
                        return productRow(first + row);
                    },
                    reasons);
            }
        }
        ::close(report[1]);
        ASSERT_GT(child, 0);
        char buffer[256];
        for (int64_t seen = 0; seen < begun;) {
            const ssize_t n = ::read(report[0], buffer, static_cast<size_t>(std::min<int64_t>(256, begun - seen)));
            if (n <= 0) break;
            seen += n;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(report[0]);
        SCOPED_TRACE("killed after " + std::to_string(begun) + " rows begun (seed " + std::to_string(seed) + ")");
        ASSERT_EQ(1, db.OpenConnectionString(text(file))) << db.GetLastError();
        EXPECT_EQ(scalar(u"PRAGMA integrity_check").toUtf8(), "ok");
        const int64_t now = rowCount(u"Product");
        // The batches committed before the kill stay, nothing of the one under way (the child may have
        // ended the batch of the last row begun before the kill reached it).
        const int64_t finished = (begun - 1) / ImportCommit::batchRows * ImportCommit::batchRows;
        EXPECT_EQ((now - stored) % ImportCommit::batchRows, 0) << now - stored << " rows kept";
        EXPECT_GE(now - stored, finished);
        EXPECT_LE(now - stored, finished + ImportCommit::batchRows);
        stored = now;
        // Every row kept is its source row whole.
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Product WHERE ImportedProductID <> 'P' || SUBSTR(Sku, 5) OR "
                         u"Name <> 'Ring number ' || SUBSTR(Sku, 5) OR CategoryID IS NULL OR CategoryID = '' OR "
                         u"CAST(InitialInventory AS INTEGER) <> CAST(SUBSTR(Sku, 5) AS INTEGER) % 7 OR "
                         u"CurrentInventory <> InitialInventory")
                      .toUtf8(),
                  "0");
        db.Close();
    }
}

TEST_F(ImportCommitKillTest, OnAFullDiskEveryRowReportedSavedIsThereAndNoOther) {
    db.Close();
    // The database file may not grow past what a few batches take: a later batch fails part-way.
    const int64_t rows = 6 * ImportCommit::batchRows;
    const int result = corvanta::test::runWithFileSizeLimit(
        static_cast<uint64_t>(std::filesystem::file_size(file)) + 400 * 1024, [&] {
            std::unique_ptr<kelDatabase> own;
            openInChild(own);
            std::vector<kelString> reasons;
            ImportCommit(u"PRODUCTS").SaveRows(rows, [&](int64_t row) { return productRow(row); }, reasons);
            // What the child said of each row, for the parent to hold against the table.
            std::string said;
            for (const kelString& reason : reasons) said += reason.isEmpty() ? 'S' : 'R';
            std::ofstream(file + ".said") << said;
            return 0;
        });
    ASSERT_EQ(result, 0);
    std::string said;
    std::ifstream(file + ".said") >> said;
    ASSERT_EQ(said.size(), static_cast<size_t>(rows));
    ASSERT_EQ(1, db.OpenConnectionString(text(file))) << db.GetLastError();
    EXPECT_EQ(scalar(u"PRAGMA integrity_check").toUtf8(), "ok");
    int64_t reportedSaved = 0, mismatched = 0;
    for (int64_t row = 0; row < rows; ++row) {
        const bool there = scalar(u"SELECT COUNT(*) FROM Product WHERE Sku = ?",
                                  {SqlParameter::fromText(kelString(u"SKU-") + kelString(static_cast<long long>(row)))})
                               .toUtf8() == "1";
        reportedSaved += said[row] == 'S' ? 1 : 0;
        mismatched += there != (said[row] == 'S') ? 1 : 0;
    }
    EXPECT_EQ(mismatched, 0);
    EXPECT_GT(reportedSaved, 0) << "the first batches fit";
    EXPECT_LT(reportedSaved, rows) << "the disk filled before the end";
}

TEST_F(ImportCommitTest, OnADatabaseThatCannotGrowEveryRowReportedSavedIsThereAndNoOther) {
    if (onMariaDb()) GTEST_SKIP() << "the page limit is SQLite's";
    // The program's own connection may grow the file by so many pages, and the disk is full at a row
    // of the batch, early or late; the rows after it meet a full disk from their start. Where the
    // engine ends the transaction itself, a row that a layer below writes again outside it commits
    // alone; it is reported as what it is.
    const int64_t rows = ImportCommit::batchRows;
    for (const int64_t pages : {3, 8, 28}) {
        SCOPED_TRACE(std::to_string(pages) + " pages to grow by");
        const int64_t first = pages * 1000;
        ASSERT_EQ(1, db.Execute(kelString(u"PRAGMA max_page_count = ") +
                                kelString(static_cast<long long>(scalar(u"PRAGMA page_count").toInt64() + pages))))
            << db.GetLastError();
        std::vector<kelString> reasons;
        ImportCommit(u"PRODUCTS").SaveRows(rows, [&](int64_t row) { return productRow(first + row); }, reasons);
        ASSERT_EQ(1, db.Execute(u"PRAGMA max_page_count = 1073741823")) << db.GetLastError();
        EXPECT_EQ(db.InTransaction(), 0);
        std::string misreported;
        int64_t saved = 0;
        for (int64_t row = 0; row < rows; ++row) {
            const kelString sku = kelString(u"SKU-") + kelString(static_cast<long long>(first + row));
            const bool there = scalar(u"SELECT COUNT(*) FROM Product WHERE Sku = ?", {SqlParameter::fromText(sku)})
                                   .toUtf8() == "1";
            saved += reasons[row].isEmpty() ? 1 : 0;
            if (there != reasons[row].isEmpty())
                misreported += "\n" + sku.toUtf8() + (there ? " is there, reported " + reasons[row].toUtf8() : " is not");
        }
        EXPECT_EQ(misreported, "");
        EXPECT_LT(saved, rows) << "the disk filled before the end";
    }
}
