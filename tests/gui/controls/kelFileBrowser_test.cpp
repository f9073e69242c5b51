// The file browser on real folders: the drive list and folder listings, walking up and down, the
// selection in its three modes, paging by columns, and creating a folder.
#include "ControlHost.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gui/controls/kelFileBrowser.h"
#include "support/TempHome.h"

using namespace controlhost;
namespace fs = std::filesystem;

namespace {

// Fixture with a small tree under a temporary home: shop holds the folders Sales (with 2025
// inside) and archive, plus three files. HOME points at that home while a test runs, which makes
// the home part of the drive list the tests expect.
struct FileBrowser : ControlTest {
    FileBrowser() {
        // The last folder is static state shared by all browsers. It is cleared here and again in
        // the destructor; otherwise a test's first browser would open where an earlier test had
        // stopped.
        kelFileBrowser::setLastFolder(kelString());
        // Copied into a string before setenv runs, because the pointer from getenv may not survive
        // a change of the variable.
        if (const char* old = std::getenv("HOME")) savedHome = old;
        setenv("HOME", home.root().c_str(), 1);
        root = home.root() / "shop";
        fs::create_directories(root / "Sales" / "2025");
        fs::create_directories(root / "archive");
        for (const char* name : {"b.txt", "A.csv", "c.dat"})
            std::ofstream(root / name) << "x";
    }
    ~FileBrowser() override {
        kelFileBrowser::setLastFolder(kelString());
        setenv("HOME", savedHome.c_str(), 1);
    }
    static kelString path(const fs::path& p) { return kelString::fromUtf8(p.string()); }
    // Entry names in list order, joined by spaces, with a slash added to folders so that one
    // string checks order and kind together.
    static std::string names(const kelFileBrowser& b) {
        std::string out;
        for (const auto& e : b.getEntries())
            out += (out.empty() ? "" : " ") + e.name.toUtf8() + (e.folder ? "/" : "");
        return out;
    }
    // File names of the selected paths without their folders, so expectations don't depend on
    // where the temporary home lies.
    static std::string selection(const kelFileBrowser& b) {
        std::vector<kelString> out;
        b.getSelection(out);
        std::string text;
        for (const kelString& s : out)
            text += (text.empty() ? "" : " ") + fs::path(s.toUtf8()).filename().string();
        return text;
    }
    // Members are destroyed in reverse order, so the host goes before the temporary home.
    corvanta::test::TempHome home;
    std::string savedHome;
    fs::path root;
    Host host{900, 600};
};

} // namespace

TEST_F(FileBrowser, FirstBrowserShowsTheDrivesAndLaterOnesOpenWhereTheLastListingWas) {
    kelFileBrowser first;
    EXPECT_TRUE(first.getCurrentFolder().isEmpty());
    // names() adds its slash to entries that already end in one: the drive "/" reads "//", and the
    // home folder ends in two.
    EXPECT_EQ(names(first), "// " + home.root().string() + "//");
    first.setFolder(path(root));
    // The parent entry comes first, then folders, then files. Case is ignored in sorting: by
    // character code Sales would come before archive.
    EXPECT_EQ(names(first), "[Parent Directory]/ archive/ Sales/ A.csv b.txt c.dat");
    kelFileBrowser second;
    EXPECT_EQ(second.getCurrentFolder().compareTo(path(root)), 0);
    second.setFolderMode(1);
    second.setFolder(path(root / "Sales"));
    EXPECT_EQ(names(second), "[Parent Directory]/ 2025/");
    // The browser still moves to the missing folder and keeps the parent entry, which leaves a way
    // back.
    second.setFolder(path(root / "missing"));
    EXPECT_EQ(names(second), "[Parent Directory]/"); // a folder that cannot be listed
}

TEST_F(FileBrowser, GoingUpWalksToTheRootAndThenToTheDrives) {
    kelFileBrowser browser;
    // The trailing slash must not count as a level: one step up from "Sales/2025/" is Sales, not
    // 2025 again.
    browser.setFolder(path(root / "Sales" / "2025") + u"/");
    browser.goToParentFolder();
    EXPECT_EQ(browser.getCurrentFolder().compareTo(path(root / "Sales")), 0);
    browser.setFolder(u"/tmp");
    browser.goToParentFolder();
    EXPECT_EQ(browser.getCurrentFolder().compareTo(u"/"), 0);
    // Above "/" comes the drive list, whose folder is the empty string; a further step up stays
    // there.
    browser.goToParentFolder();
    EXPECT_TRUE(browser.getCurrentFolder().isEmpty());
    browser.goToParentFolder();
    EXPECT_TRUE(browser.getCurrentFolder().isEmpty());
}

TEST_F(FileBrowser, ClicksSelectFilesAndDoubleClicksEnterFoldersOrPickTheFile) {
    kelFileBrowser& browser = *new kelFileBrowser;
    host.addTransientComponent(&browser);
    browser.setFolder(path(root));
    host.place(browser, 0, 0, 800, 400);
    // Indexes used below: 0 parent entry, 1 archive, 2 Sales, 3 A.csv, 4 b.txt, 5 c.dat.
    const auto& e = browser.getEntries();
    browser.mousePressed(pressAt(e[3].bounds)); // A.csv
    EXPECT_EQ(selection(browser), "A.csv");
    browser.mousePressed(pressAt(e[1].bounds)); // a folder: no file chosen
    EXPECT_EQ(selection(browser), "");

    // The second argument is the click count. The two single clicks before raised no action, so
    // exactly one is expected, carrying the full path of the file.
    browser.mousePressed(pressAt(e[5].bounds, 2)); // c.dat
    ASSERT_EQ(host.actions.size(), 1u);
    EXPECT_EQ(host.actions[0].getSourceId(), browser.getId());
    EXPECT_EQ(host.actions[0].commandText.compareTo(path(root / "c.dat")), 0);

    browser.mousePressed(pressAt(e[2].bounds, 2)); // Sales
    EXPECT_EQ(browser.getCurrentFolder().compareTo(path(root / "Sales")), 0);
    // The entries are fetched again because entering Sales has replaced the listing.
    browser.mousePressed(pressAt(browser.getEntries()[0].bounds, 2)); // the parent entry
    EXPECT_EQ(browser.getCurrentFolder().compareTo(path(root)), 0);
    browser.mousePressed(pressAt(browser.getPreviousDirectoryButton()));
    EXPECT_EQ(browser.getCurrentFolder().compareTo(path(home.root())), 0);
}

TEST_F(FileBrowser, MultiSelectTogglesAndSpansFilesOnlyAndFolderModeChoosesTheFolder) {
    kelFileBrowser& browser = *new kelFileBrowser;
    host.addTransientComponent(&browser);
    browser.setMultiSelect(1);
    browser.setFolder(path(root));
    host.place(browser, 0, 0, 800, 400);
    const auto& e = browser.getEntries();
    browser.mousePressed(pressAt(e[5].bounds));
    // The range runs from the last plain click, entry 5, back to entry 1. It covers archive and
    // Sales too, but just entries 3 to 5 are files.
    MouseEvent shift = pressAt(e[1].bounds);
    shift.shiftDown = 1;
    browser.mousePressed(shift); // from c.dat back to archive: the folders stay unselected
    EXPECT_EQ(selection(browser), "A.csv b.txt c.dat");
    // Ctrl toggles one entry and leaves the others alone, so b.txt drops out; the plain click
    // after it replaces the whole selection.
    MouseEvent ctrl = pressAt(e[4].bounds);
    ctrl.ctrlDown = 1;
    browser.mousePressed(ctrl);
    EXPECT_EQ(selection(browser), "A.csv c.dat");
    browser.mousePressed(pressAt(e[3].bounds));
    EXPECT_EQ(selection(browser), "A.csv");

    // In folder mode the selection is the current folder itself, whatever files were clicked
    // before. The drive list has no current folder, so nothing is selected there.
    browser.setFolderMode(1);
    EXPECT_EQ(selection(browser), "shop");
    browser.setFolder(kelString());
    EXPECT_EQ(selection(browser), "");
}

TEST_F(FileBrowser, ColumnsAreAtLeast150WideAndTheKeysPageByAColumn) {
    // Sixty files make 66 entries with the parent, two folders and three files, enough to overflow
    // two columns.
    for (int i = 0; i < 60; ++i)
        std::ofstream(root / ("f" + std::to_string(100 + i))) << "x";
    kelFileBrowser& browser = *new kelFileBrowser;
    host.addTransientComponent(&browser);
    browser.setFolder(path(root));
    // The list is 400 - 4 - 6 - 6 = 384 wide. A third is 128, below the minimum of 150, so columns
    // become 150 wide and 384 / 150 leaves room for two.
    host.place(browser, 0, 0, 400, 300); // a third of the list would be 128 pixels
    EXPECT_EQ(browser.getColumnWidth(), 150);
    EXPECT_EQ(browser.getColumnCount(), 2);
    const int32_t rows = browser.getRowsPerColumn();
    ASSERT_GT(rows, 1);
    EXPECT_EQ(browser.getLastShown(), 2 * rows - 1);
    // An arrow of width 0 is not available: there is nothing before the first page.
    EXPECT_EQ(browser.getPageBackArrow().width, 0);
    ASSERT_GT(browser.getPageForwardArrow().width, 0);

    // Paging moves by one column, not by the two on show, so the first entry shown becomes rows.
    browser.rightKeyPressed(key());
    EXPECT_EQ(browser.getFirstShown(), rows);
    browser.mousePressed(pressAt(browser.getPageBackArrow()));
    EXPECT_EQ(browser.getFirstShown(), 0);
    browser.leftKeyPressed(key());
    EXPECT_EQ(browser.getFirstShown(), 0);
    // The cursor starts at 0, and 2 * rows steps take it one past the last entry shown, 2 * rows -
    // 1. The list then shifts by just one column to bring it into view.
    for (int i = 0; i < 2 * rows; ++i)
        browser.downKeyPressed(key());
    EXPECT_EQ(browser.getCursor(), 2 * rows);
    EXPECT_EQ(browser.getFirstShown(), rows);

    browser.setBounds(0, 0, 100, 300);
    browser.repaint();
    // The list is now 84 wide, less than the minimum, so the single column shrinks to fit it.
    EXPECT_EQ(browser.getColumnWidth(), 100 - 4 - 6 - 6);
    EXPECT_EQ(browser.getColumnCount(), 1);
}

TEST_F(FileBrowser, NewFolderIsMadeInTheCurrentFolderOnly) {
    kelFileBrowser browser;
    EXPECT_EQ(browser.createFolder(u"Nowhere"), 0); // the drive list
    browser.setFolder(path(root / "Sales"));
    EXPECT_EQ(browser.createFolder(u"Q1.2025"), 1);
    EXPECT_TRUE(fs::is_directory(root / "Sales" / "Q1.2025"));
    // The new folder appears without another setFolder, so createFolder has refreshed the listing.
    EXPECT_EQ(names(browser), "[Parent Directory]/ 2025/ Q1.2025/");
    for (const char16_t* refused : {u"", u"a/b", u"..", u"."}) {
        EXPECT_EQ(browser.createFolder(refused), 0) << kelString(refused);
    }
    // "a/b" is refused as a whole; not even its first part may be created.
    EXPECT_FALSE(fs::exists(root / "Sales" / "a"));
}
