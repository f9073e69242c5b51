// The file dialog on the real window layer over real folders: a file picked by a double click or
// OK, the refusal while nothing is chosen, folder mode, the right-button menu that creates a
// folder, and kelFile::browseForFile showing this dialog once it is installed.
#include "AskDialogSupport.h"

#include <filesystem>
#include <fstream>

#include "compat/win32/Shell.h"
#include "core/kelFile.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelFileDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTimeField.h"
#include "support/TempHome.h"

using namespace askdialogs;
namespace fs = std::filesystem;

namespace {

// Fixture for dialogs over an exports folder with one subfolder and two files. Tests queue user
// actions with then() before doModal, which blocks until the dialog closes; the queued steps run
// meanwhile, so the last one has to end the dialog.
class FileDialogs : public AskDialogs {
protected:
    void SetUp() override {
        AskDialogs::SetUp();
        root = home.root() / "exports";
        fs::create_directories(root / "Monthly");
        for (const char* name : {"orders.txt", "stock.csv"})
            std::ofstream(root / name) << "x";
        // A new dialog's browser opens at the last folder, so this puts the dialogs in exports
        // without a setFolder call. TearDown clears it because it outlives the test.
        kelFileBrowser::setLastFolder(kelString::fromUtf8(root.string()));
    }
    void TearDown() override {
        kelFileBrowser::setLastFolder(kelString());
        AskDialogs::TearDown();
    }
    // The entry of that name in the open dialog's browser.
    static const kelFileBrowserItem& entry(const char* name) {
        // Reads the listing of the dialog now open, so call this just from a step that runs while
        // a file dialog is up.
        for (const auto& e : open<kelFileDialog>()->getBrowser().getEntries()) {
            if (e.name.toUtf8() == name) return e;
        }
        // Static, so the returned reference stays valid. ADD_FAILURE records the failure without
        // leaving the function, so something must still be returned.
        static kelFileBrowserItem none;
        ADD_FAILURE() << "no entry " << name;
        return none;
    }
    static void clickEntry(const char* name, bool twice = false) {
        // A copy, not a reference: a double click on a folder replaces the entries while the click
        // is handled. The bounds serve directly as window coordinates.
        const kelRect r = entry(name).bounds;
        HWND window = openWindow()->getHandle();
        if (twice)
            hl::DoubleClick(window, r.x + 30, r.y + r.height / 2);
        else
            hl::Click(window, r.x + 30, r.y + r.height / 2);
    }
    static std::vector<std::string> chosen(const kelFileDialog& d) {
        std::vector<kelString> out;
        d.getSelection(out);
        std::vector<std::string> text;
        for (const kelString& s : out)
            text.push_back(s.toUtf8());
        return text;
    }

    corvanta::test::TempHome home;
    fs::path root;
};

} // namespace

TEST_F(FileDialogs, ADoubleClickedFileClosesTheDialogWithThatFile) {
    kelFileDialog dialog;
    then([&] {
        ASSERT_EQ(open<kelFileDialog>(), &dialog);
        EXPECT_EQ(str(dialog.getTitle()), u"Browse");
        EXPECT_EQ(dialog.getFileNameField().getParent(), static_cast<kelComponent*>(dialog.getContentPane()));
        // No step presses OK: the double click alone has to end doModal with result 1.
        clickEntry("stock.csv", true);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.getResult(), 1);
    EXPECT_EQ(chosen(dialog), std::vector<std::string>{(root / "stock.csv").string()});
}

TEST_F(FileDialogs, OkWantsAFileAndCancelAnswersNothing) {
    kelFileDialog dialog;
    // The parent entry is a folder, so Enter finds no file chosen. The dialog reports that and
    // stays open for the next steps, and the single recorded box shows that the later OK was
    // accepted.
    then([&] { press(VK_RETURN); }); // the cursor is on the parent entry
    then([&] { clickEntry("orders.txt"); });
    then([&] { click(dialog.getOkButton()); });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "No selected file(s): No file(s) selected.");
    EXPECT_EQ(dialog.getResult(), 1);
    EXPECT_EQ(chosen(dialog), std::vector<std::string>{(root / "orders.txt").string()});

    kelFileDialog cancelled;
    then([&] { clickEntry("orders.txt"); });
    // The result is 0 even though a file was selected when Cancel was clicked.
    then([&] { click(cancelled.getCancelButton()); });
    cancelled.doModal(frame.get());
    EXPECT_EQ(cancelled.getResult(), 0);
}

TEST_F(FileDialogs, ATypedNameOrPathOfAnExistingFileIsTheChoice) {
    // An empty chosen list means the typed text must be refused. A bare name is looked up in the
    // folder shown and a full path is taken as it is, while a missing file and a folder name are
    // both refused.
    struct Case {
        std::u16string typed;
        std::vector<std::string> chosen;
    } cases[] = {
        {u"orders.txt", {(root / "orders.txt").string()}},
        {std::u16string(kelString::fromUtf8((root / "stock.csv").string()).view()), {(root / "stock.csv").string()}},
        {u"missing.txt", {}},
        {u"Monthly", {}},
    };
    for (const Case& c : cases) {
        // Records pile up across dialogs, so they are cleared for boxes() to report this case
        // alone.
        compat::headless::ClearMessageBoxRecords();
        kelFileDialog dialog;
        then([&] { typeInto(dialog.getFileNameField(), c.typed); });
        then([&] { click(dialog.getOkButton()); });
        // After a refusal the dialog is still open and has to be closed here, or doModal would not
        // return. After an accepted name its window is already gone.
        then([&] {
            if (IsWindow(dialog.getHandle())) dialog.close();
        });
        dialog.doModal(frame.get());
        // An accepted name can end doModal before the closing step has run. That step refers to
        // this round's dialog, so it must not be left for the next round.
        steps.clear();
        EXPECT_EQ(chosen(dialog), c.chosen) << kelString(c.typed).toUtf8();
        EXPECT_EQ(boxes(), c.chosen.empty() ? "No selected file(s): No file(s) selected." : "")
            << kelString(c.typed).toUtf8();
    }
}

TEST_F(FileDialogs, FolderModeChoosesTheFolderShown) {
    kelFileDialog dialog;
    // Set before doModal, because the mode decides whether the file name row is put into the pane
    // at all.
    dialog.setFolderMode(1);
    dialog.setMultiSelect(0);
    then([&] {
        EXPECT_EQ(dialog.getFileNameField().getParent(),
                  static_cast<kelComponent*>(nullptr)); // no "File Name:" row
        clickEntry("Monthly", true);
    });
    // Entering Monthly made it the folder shown, so Enter accepts it without anything being
    // selected in the list.
    then([&] {
        EXPECT_EQ(dialog.getBrowser().getEntries().size(), 1u); // folders only: the parent entry
        press(VK_RETURN);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.getResult(), 1);
    EXPECT_EQ(chosen(dialog), std::vector<std::string>{(root / "Monthly").string()});

    // With no last folder the next dialog opens on the drive list. There is no current folder to
    // choose there, so Enter is refused with the message and Escape ends the dialog with 0.
    kelFileBrowser::setLastFolder(kelString());
    kelFileDialog atDrives;
    atDrives.setFolderMode(1);
    then([&] { press(VK_RETURN); });
    then([&] { press(VK_ESCAPE); });
    atDrives.doModal(frame.get());
    EXPECT_EQ(atDrives.getResult(), 0);
    EXPECT_EQ(boxes(), "No selected file(s): No file(s) selected.");
}

TEST_F(FileDialogs, TheRightButtonMenuCreatesAFolderWithTheNameAsked) {
    std::vector<std::vector<std::u16string>> menus;
    // Answers popup menus in place of a user: it records the item texts and picks New Folder.
    corvanta::test::ScriptedMenus scripted([&](const std::vector<std::u16string>& texts) {
        menus.push_back(texts);
        return kelFileBrowser::newFolderCommand;
    });
    kelFileDialog dialog;
    then([&] {
        const kelRect r = entry("Monthly").bounds;
        // The click lands on Monthly, yet the new folder is expected in exports: the menu works on
        // the folder shown, not on the entry under the pointer.
        hl::Click(openWindow()->getHandle(), r.x + 30, r.y + r.height / 2, hl::Button::Right);
    });
    // The name prompt is now open on top of the file dialog, which is still in its own doModal.
    then([&] {
        auto* ask = open<kelGetStringDialog>();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(str(ask->prompt), u"New Folder Name:");
        typeInto(ask->entryField, u"2025.Q1");
    });
    then([&] { press(VK_RETURN); });
    // The prompt has closed and the file dialog is on top again. Finding the entry shows that the
    // listing was refreshed, since clickEntry fails on an unknown name.
    then([&] {
        ASSERT_EQ(open<kelFileDialog>(), &dialog);
        clickEntry("2025.Q1", true);
    });
    // Cancel ends the dialog but does not undo the folder already created.
    then([&] { click(dialog.getCancelButton()); });
    dialog.doModal(frame.get());
    EXPECT_TRUE(fs::is_directory(root / "2025.Q1"));
    EXPECT_EQ(menus, std::vector<std::vector<std::u16string>>({{u"New Folder", u"-", u"Refresh"}}));
}

TEST_F(FileDialogs, BrowseForFileShowsTheInstalledDialog) {
    std::vector<kelString> out;
    EXPECT_EQ(kelFile::browseForFile(nullptr, out, 1), 0); // nothing installed: the answer is cancel
    // browseForFile reaches the dialog through this hook. Until it is set, the call returns 0
    // without showing anything, which is why the check above queues no step.
    compatHooks().openFileDialog = &kelFileDialog::runAsOpenFileDialog;
    then([&] { clickEntry("orders.txt", true); });
    EXPECT_EQ(kelFile::browseForFile(nullptr, out, 1), 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].toUtf8(), (root / "orders.txt").string());

    then([&] { press(VK_ESCAPE); });
    // The list still holds orders.txt from the call before, so a cancelled call has to empty it.
    EXPECT_EQ(kelFile::browseForFile(frame.get(), out, 1), 0);
    EXPECT_TRUE(out.empty());
}

// Runs on the base fixture because it needs no folders.
TEST_F(AskDialogs, TimeFieldMenuOffersPasteOnlyWhenEnabled) {
    std::vector<size_t> itemCounts;
    corvanta::test::ScriptedMenus scripted([&](const std::vector<std::u16string>& items) {
        itemCounts.push_back(items.size());
        // Two items mean that Paste is offered, so it is chosen; with a single item the answer is
        // Copy.
        return items.size() == 2 ? kelTimeField::pasteCommand : kelTimeField::copyCommand;
    });
    // The menu is a popup over the field's window: the shown frame's.
    kelContainer host;
    frame->setContentPane(&host);
    kelTimeField field;
    host.add(&field);
    field.setParent(&host);
    copyToClipboard(u"0915");
    field.rightMousePressed(MouseEvent());
    kelString time;
    field.getTime(time);
    EXPECT_EQ(str(time), u"0915");
    // A disabled field still offers Copy, so its menu shrinks from two items to one.
    field.setEnabled(0);
    field.rightMousePressed(MouseEvent());
    kelString copied;
    pasteFromClipboard(copied);
    EXPECT_EQ(str(copied), u"0915");
    EXPECT_EQ(itemCounts, std::vector<size_t>({2, 1}));
    // The pane is a local object and the frame outlives it, so it has to be detached before the
    // test returns.
    frame->setContentPane(nullptr);
}
