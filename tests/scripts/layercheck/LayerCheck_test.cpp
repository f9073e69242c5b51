// The layer check on small project trees: what the table allows passes, and an upward or sideways
// include, an include cycle, a fixture or support header used out of its layer, a misnamed benchmark,
// a folder outside the table and a malformed table are each reported with file and line; a subfolder
// of an area (app/sale/payments) is judged as the area; a line of the table that names a folder its
// folder's files never include is reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "scripts/layercheck/LayerCheck.h"

namespace fs = std::filesystem;

namespace {

// The string opens with a line break, so the check also has to take a blank line and a trailing
// comment. Each folder stands below the ones it builds on, and reach passes down the chain:
// records names gui/platform alone, yet may use compat, core and db as well, because gui/platform
// builds on db, db on core and core on compat.
const char* const table = R"(
compat:
core: compat
db: core
gui/platform: db
gui/controls: gui/platform
records: gui/platform   # beside the controls
app/shell: gui/controls records
app/sale: app/shell
app/returns: app/sale
app/inventory: app/sale
tests/support: core
)";

// A project tree in a temporary folder, gone with the object.
class Tree {
public:
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string of its own.
    // Each object gets a folder with a new name, and no tree sees files of another.
    Tree() {
        std::string pattern = (fs::temp_directory_path() / "layercheck-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    ~Tree() { fs::remove_all(root); }
    // Takes a path relative to the root and makes the folders above it; folders that already exist
    // are left as they are. The stream is a temporary that closes at the end of the statement, so
    // the text is on disk before a check reads it.
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    // Judges the tree by the table at the top and answers the findings as text, in the order
    // checkTree gives them. A table that does not parse fails the running test here, so a bad
    // table is not mistaken for a finding about the tree.
    std::vector<std::string> check() const {
        std::vector<std::string> errors;
        const layercheck::LayerTable t = layercheck::readLayerTable(table, errors);
        EXPECT_TRUE(errors.empty());
        std::vector<std::string> out;
        for (const auto& f : layercheck::checkTree(root, t)) out.push_back(f.text());
        return out;
    }
    // Open to the tests because one of them checks the tree against a table of its own instead of
    // calling check().
    fs::path root;
};

std::string includes(std::initializer_list<const char*> names) {
    std::string text = "// a source\n";
    for (const char* n : names) text += std::string("#include \"") + n + "\"\n";
    return text;
}

} // namespace

TEST(LayerCheck, ReportsEachIncludeTheTableDoesNotAllow) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::vector<std::string> expected; // the findings, in order; empty: the tree passes
    };
    const Case cases[] = {
        {"downward includes, through the table and beside the file",
         {{"compat/win32/Window.h", ""},
          {"core/kelString.h", includes({"compat/win32/Window.h"})},
          {"db/IDatabase.h", includes({"core/kelString.h", "compat/win32/Window.h"})},
          {"db/IDatabase.cpp", includes({"IDatabase.h"})},
          {"app/returns/Refund.cpp", includes({"app/sale/Sale.h", "app/shell/Frame.h", "records/Rental.h", "db/IDatabase.h"})},
          {"app/sale/Sale.h", ""},
          {"app/shell/Frame.h", ""},
          {"records/Rental.h", includes({"gui/platform/kelComponent.h"})},
          {"gui/platform/kelComponent.h", ""}},
         {}},
        {"an upward include",
         {{"core/kelString.h", includes({"gui/controls/kelButton.h"})}, {"gui/controls/kelButton.h", ""}},
         {"core/kelString.h:2: includes \"gui/controls/kelButton.h\" (gui/controls), which core may not use (it may "
          "use compat)"}},
        {"the records never reach the controls",
         {{"records/Rental.cpp", includes({"gui/platform/kelComponent.h", "gui/controls/kelButton.h"})},
          {"gui/platform/kelComponent.h", ""},
          {"gui/controls/kelButton.h", ""}},
         {"records/Rental.cpp:3: includes \"gui/controls/kelButton.h\" (gui/controls), which records may not use "
          "(it may use compat, core, db, gui/platform)"}},
        {"areas of one level stand beside each other",
         {{"app/returns/Refund.cpp", includes({"app/inventory/Product.h"})}, {"app/inventory/Product.h", ""}},
         {"app/returns/Refund.cpp:2: includes \"app/inventory/Product.h\" (app/inventory), which app/returns may not "
          "use (it may use app/sale, app/shell, compat, core, db, gui/controls, gui/platform, records)"}},
        {"a subfolder belongs to its area's layer and reaches what the area reaches",
         {{"app/sale/payments/Gateway.h", ""},
          {"app/sale/payments/Gateway.cpp", includes({"Gateway.h", "app/sale/ticket/Ticket.h", "app/shell/Frame.h"})},
          {"app/sale/ticket/Ticket.h", ""},
          {"app/shell/Frame.h", ""},
          {"tests/app/sale/payments/Gateway_test.cpp", includes({"app/sale/payments/Gateway.h", "app/shell/Frame.h"})}},
         {}},
        {"a subfolder is refused where its area is",
         {{"app/sale/payments/Gateway.h", ""}, {"app/shell/Picker.cpp", includes({"app/sale/payments/Gateway.h"})}},
         {"app/shell/Picker.cpp:2: includes \"app/sale/payments/Gateway.h\" (app/sale), which app/shell may not use "
          "(it may use compat, core, db, gui/controls, gui/platform, records)"}},
        {"an include that is no file of the project",
         {{"db/Recordset.cpp", includes({"db/Gone.h"})}},
         {"db/Recordset.cpp:2: includes \"db/Gone.h\", which is no file of the project"}},
        {"a folder outside the table",
         {{"gui/charts/Chart.cpp", includes({"core/kelString.h"})}, {"core/kelString.h", ""}},
         {"gui/charts/Chart.cpp:0: folder gui/charts is not in the layer table"}},
    };
    // A new tree for each case keeps the files of one case from satisfying or breaking the
    // includes of the next. The whole list is compared, so an extra finding fails a case just as a
    // lost one does, and the case's description is printed with the failure.
    for (const Case& c : cases) {
        Tree tree;
        for (const auto& [path, text] : c.files) tree.write(path, text);
        EXPECT_EQ(tree.check(), c.expected) << c.what;
    }
}

// A file under tests/ is judged by the folder it mirrors, and a benchmark by the folder in its
// name. A support header is judged by who includes it: ScreenTest.h reaches the window layer,
// which is accepted from tests/gui/controls and reported from tests/core.
TEST(LayerCheck, TestsAndBenchmarksFollowTheirFolder) {
    Tree tree;
    tree.write("core/kelString.h", "");
    tree.write("db/IDatabase.h", "");
    tree.write("gui/platform/kelComponent.h", "");
    tree.write("tests/support/TempHome.h", "");
    tree.write("tests/support/TempHome.cpp", includes({"TempHome.h", "core/kelString.h"}));
    // A screen fixture: allowed in the tests that may use the window layer, and only there.
    tree.write("tests/support/ScreenTest.h", includes({"TempHome.h", "gui/platform/kelComponent.h"}));
    // A fixture that lives in the tests of one layer. It is included below as
    // "gui/platform/WindowTestSupport.h", without the leading tests/, and the finding names its
    // folder as tests/gui/platform.
    tree.write("tests/gui/platform/WindowTestSupport.h", includes({"gui/platform/kelComponent.h"}));
    // Expected to give no finding: gui/controls builds on gui/platform, so its tests may use that
    // layer's fixture and the screen fixture.
    tree.write("tests/gui/controls/kelButton_test.cpp",
               includes({"gui/platform/WindowTestSupport.h", "support/ScreenTest.h", "core/kelString.h"}));
    tree.write("tests/core/kelString_test.cpp",
               includes({"support/TempHome.h", "support/ScreenTest.h", "gui/platform/WindowTestSupport.h"}));
    // db/data has no line in the table; the file is judged as part of db, which may use core, and
    // gives no finding.
    tree.write("tests/db/data/Helper.h", includes({"core/kelString.h"}));
    tree.write("bench/db_bench.cpp", includes({"db/IDatabase.h", "gui/platform/kelComponent.h"}));
    tree.write("bench/speed_bench.cpp", "");
    EXPECT_EQ(tree.check(), (std::vector<std::string>{
                                "bench/db_bench.cpp:3: includes \"gui/platform/kelComponent.h\" (gui/platform), which "
                                "bench may not use (it may use compat, core, db)",
                                "bench/speed_bench.cpp:0: a benchmark is named after the folder it measures "
                                "(<folder>_bench.cpp, '/' as '_')",
                                "tests/support/ScreenTest.h:3: includes \"gui/platform/kelComponent.h\" "
                                "(gui/platform), which tests/core may not use (it may use compat, core, tests/compat, "
                                "tests/support); included from tests/core/kelString_test.cpp",
                                "tests/core/kelString_test.cpp:4: includes \"gui/platform/WindowTestSupport.h\" "
                                "(tests/gui/platform), which tests/core may not use (it may use compat, core, "
                                "tests/compat, tests/support)",
                            }));
}

// The table lets db use core, so the include in DatabaseHooks.h is no finding by itself. The one
// in kelFile.h is reported twice over: as an upward include, and as a step of the cycle.
TEST(LayerCheck, AnIncludeCycleBetweenFoldersNamesEachStep) {
    Tree tree;
    tree.write("core/kelFile.h", includes({"db/DatabaseHooks.h"}));
    tree.write("db/DatabaseHooks.h", includes({"core/kelFile.h"}));
    const std::vector<std::string> found = tree.check();
    // Stops the test on another count, since the lines below index both entries.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "core/kelFile.h:2: includes \"db/DatabaseHooks.h\" (db), which core may not use (it may use "
                        "compat)");
    EXPECT_EQ(found[1], "include cycle between folders: core -> db -> core\n"
                        "  core/kelFile.h:2: includes \"db/DatabaseHooks.h\" (db)\n"
                        "  db/DatabaseHooks.h:2: includes \"core/kelFile.h\" (core)");
}

TEST(LayerCheck, AMalformedTableIsRefused) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"core\n", "line 1: \"core\" is no \"folder: folders it builds on\""},
        {"core:\ncore: compat\n", "line 2: core is listed twice"},
        {"core: db\ndb: core\n", "line 1: core builds on db, which is not listed above it"},
        {": core\n", "line 1: a line without its folder"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        layercheck::readLayerTable(c.text, errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.error);
    }
}

// The table's own lines are judged here: app/gas_repair names app/sale, but its files include only
// the shell and core. The use of core needs no mention on that line, because it is reached through
// app/shell.
TEST(LayerCheck, ALineThatNamesAFolderItsFilesNeverIncludeIsReported) {
    const char* const areas = R"(
core:
app/shell: core
app/sale: app/shell
app/reports: app/sale
app/gas_repair: app/sale app/shell
tests/support: core
)";
    Tree tree;
    tree.write("core/kelString.h", "");
    tree.write("app/shell/Frame.h", includes({"core/kelString.h"}));
    // A subfolder's include counts for its area.
    tree.write("app/sale/payments/Payment.cpp", includes({"app/shell/Frame.h"}));
    // Includes a file from a subfolder of app/sale, which is enough to justify the name app/sale
    // on the line of app/reports.
    tree.write("app/reports/Report.cpp", includes({"app/sale/payments/Payment.cpp"}));
    // The repairs use the shell alone; that their test reaches the sale area does not count.
    tree.write("app/gas_repair/Receipt.cpp", includes({"app/shell/Frame.h", "core/kelString.h"}));
    // The include is allowed, since app/gas_repair may use app/sale, yet it must not hide the
    // finding about the line.
    tree.write("tests/app/gas_repair/Receipt_test.cpp", includes({"app/sale/payments/Payment.cpp"}));
    tree.write("tests/support/Wait.cpp", includes({"core/kelString.h"}));
    std::vector<std::string> errors;
    const layercheck::LayerTable t = layercheck::readLayerTable(areas, errors);
    ASSERT_TRUE(errors.empty());
    std::vector<std::string> found;
    // Uses the check that also judges the table; the last expectation runs the plain one on the
    // same tree and finds nothing.
    for (const auto& f : layercheck::checkTreeAndTable(tree.root, t)) found.push_back(f.text());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "the layer table's line of app/gas_repair names app/sale, which no file of app/gas_repair "
                         "includes"}));
    // The include check alone does not judge the table.
    EXPECT_TRUE(layercheck::checkTree(tree.root, t).empty());
}
