// The controls layer installed over the headless window layer, as start-up does: a text field's
// right click opens a real popup whose choice acts, a touched field opens the on-screen keyboard,
// the tab bar renames a tab through the string dialog, and a separator's label menu writes the
// translation through the real translations dialog; the mail program path shows its errors.
#include "gui/controls/kelControlsLayer.h"

#include "compat/win32/MessageBox.h"
#include "core/kelEmail.h"
#include "core/kelUtilities.h"
#include "db/DatabaseHooks.h"
#include "db/Translation.h"
#include "db/kelDatabase.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelKeyboardDialog.h"
#include "gui/controls/kelLanguageLabelValuesDialog.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/ChromeWindow.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelSeparator.h"
#include "gui/platform/kelTabBar.h"
#include "support/TempHome.h"

using namespace chrome;

namespace {

class ControlsLayer : public ChromeWindow {
protected:
    void SetUp() override {
        ChromeWindow::SetUp();
        installControlsLayer();
    }
    void TearDown() override { ChromeWindow::TearDown(); }
    template <typename D> static D* open() { return dynamic_cast<D*>(windowObjectOf(GetActiveWindow())); }

    // Members, so that they outlive the frame whose pane lists them.
    kelTextField field;
    kelTabBar bar;
    kelSeparator separator;
};

} // namespace

TEST_F(ControlsLayer, ATextFieldsRightClickOpensARealMenuWhosePasteActs) {
    place(field, 20, 20, 200, 24);
    ASSERT_TRUE(copyToClipboard(kelString(u"Paste me")));
    std::vector<std::u16string> offered;
    then([&] {
        offered = menuTexts();
        chooseItem(1);
    });
    click(60, 30, hl::Button::Right);
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"Copy", u"Paste"}));
    EXPECT_EQ(str(field.getText()), u"Paste me");

    // A dismissed menu changes nothing.
    then([] { dismissMenu(); });
    click(60, 30, hl::Button::Right);
    EXPECT_EQ(str(field.getText()), u"Paste me");
}

TEST_F(ControlsLayer, MenuItemsAreTranslatedOnceOnTheirWayToTheScreen) {
    place(field, 20, 20, 200, 24);
    // A translation that is itself the key of another one shows whether the text was translated twice.
    getLanguageDictionary().setTranslation(kelString(u"Copy"), kelString(u"Kopieren"));
    getLanguageDictionary().setTranslation(kelString(u"Kopieren"), kelString(u"twice"));
    std::vector<std::u16string> offered;
    then([&] {
        offered = menuTexts();
        dismissMenu();
    });
    click(60, 30, hl::Button::Right);
    resetLanguageState();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), u"Kopieren");
}

TEST_F(ControlsLayer, ATouchedFieldOpensTheOnScreenKeyboard) {
    getApplication().setOnScreenKeyboard(1);
    field.setText(u"Ann");
    place(field, 20, 20, 200, 24);
    const kelRect key = field.getKeyboardRect();
    ASSERT_GT(key.width, 1);
    std::u16string shown = u"<no keyboard>";
    then([&] {
        if (auto* keyboard = open<kelKeyboardDialog>()) shown = str(keyboard->getTextField().getText());
        hl::PressKey(VK_ESCAPE);
    });
    click(key.x + key.width / 2, key.y + key.height / 2);
    EXPECT_EQ(shown, u"Ann");
    EXPECT_EQ(str(field.getText()), u"Ann");
}

TEST_F(ControlsLayer, RenameTabAsksForTheNameInTheStringDialog) {
    bar.addTab(u"General", 100, 0, u"");
    bar.addTab(u"Taxes", 101, 0, u"");
    place(bar, 0, 0, 600, 35);
    std::u16string title;
    then([] { chooseItem(0); }); // "Rename Tab"
    then([&] {
        auto* dialog = open<kelGetStringDialog>();
        ASSERT_NE(dialog, nullptr);
        title = str(dialog->getTitle());
        hl::TypeText(u"Sales Tax");
        hl::PressKey(VK_RETURN);
    });
    const kelRect r = bar.getTabs().at(1).tabRect;
    click(r.x + 10, r.y + 10, hl::Button::Right);
    EXPECT_EQ(title, u"Renaming Tab");
    EXPECT_EQ(str(bar.getTabs().at(1).label), u"Sales Tax");
    EXPECT_EQ(str(bar.getTabs().at(1).name), u"Taxes");
}

TEST_F(ControlsLayer, ASeparatorsLabelMenuChangesTheTranslation) {
    corvanta::test::TempHome home;
    kelDatabase db;
    ASSERT_EQ(1, db.CreateDatabase(kelString::fromUtf8((home.root() / "app.db").string()), {}, {}, 0, {}, {}, 0));
    databaseHooks().applicationDatabase = [&db]() -> IDatabase* { return &db; };
    resetLanguageState();

    separator.setText(u"Register Totals");
    place(separator, 0, 100, 500, 20);
    std::vector<std::u16string> offered;
    then([&] {
        offered = menuTexts();
        chooseItem(0); // "Change Text"
    });
    then([] {
        auto* dialog = open<kelLanguageLabelValuesDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->getLanguageField(0).setText(u"Till Totals");
        dialog->okPressed();
    });
    click(250, 110, hl::Button::Right);
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"Change Text", u"Reset To Default Text"}));
    EXPECT_EQ(str(translate(kelString(u"Register Totals"))), u"Till Totals");

    databaseHooks().applicationDatabase = nullptr;
    resetLanguageState();
}

TEST_F(ControlsLayer, AMailProgramFailureIsShownInTheErrorBox) {
    hl::ClearMessageBoxRecords();
    kelEmail email;
    email.setSettings(1, 0, u"shop@example.com", u"", u"", u"", u"", u"");
    EXPECT_EQ(email.send(u"client@example.com", u"Hi", u"Body"), 0);
    const auto& boxes = hl::MessageBoxRecords();
    // Which step fails depends on the desktop's mail set-up; the failure reaches the user either way.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(std::u16string(boxes[0].text).empty());
}
