// The label menu and its translations dialog against a real SQLite database: the tables made on a
// new installation, "Change Text" writing the dictionary row and the in-memory translation,
// "Reset To Default Text", Cancel, and a failed save reported to the user.
#include "gui/controls/kelLabelTextMenu.h"

#include <sqlite3.h>

#include <functional>

#include "ControlsTestSupport.h"
#include "compat/win32/MessageBox.h"
#include "db/DatabaseHooks.h"
#include "db/Translation.h"
#include "db/kelDatabase.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelLanguageLabelValuesDialog.h"
#include "gui/platform/kelGraphics.h"
#include "support/TempHome.h"

using namespace controlstest;

namespace {

// What the user does in the dialog while it runs.
std::function<void(kelLanguageLabelValuesDialog&)> dialogScript;
// Counts the times a dialog was run, so a test can show that a menu choice never opened one.
int dialogRuns = 0;

// Takes the place of the modal loop. run() plays the script and returns at once, so what the user
// would do happens inside the call that opened the dialog, and a test can check the outcome on its
// next line.
class ScriptedDialogPlatform : public IDialogPlatform {
public:
    int32_t run(kelDialog* dialog, kelComponent*, const kelString& title) override {
        ++dialogRuns;
        shownTitle = title;
        // Sent before the script, so the dialog has handled its opening by the time the script
        // reads or fills its fields.
        dialog->windowOpening(WindowEvent());
        // A dialog of another type, or one run while no script is set, gets no answer at all and
        // returns as if left alone.
        if (auto* labels = dynamic_cast<kelLanguageLabelValuesDialog*>(dialog);
            labels != nullptr && dialogScript)
            dialogScript(*labels);
        // The result is 1 after OK, Cancel and no answer alike, so the outcome can only be told
        // from the state of the dialog itself.
        return 1;
    }
    int32_t close(kelDialog* dialog) override { return dialog->windowClosing(WindowEvent()); }
    kelDrawable* getGraphics(kelDialog*) override { return nullptr; }
    void flushArea(int32_t, int32_t, int32_t, int32_t) override {}
    // Static because the platform object is created through the hook and handed over as a
    // unique_ptr, so no test holds the instance. SetUp does not clear it: read it only after a run
    // in the same test.
    static kelString shownTitle;
};
kelString ScriptedDialogPlatform::shownTitle;

std::unique_ptr<IDialogPlatform> makeScripted() {
    return std::make_unique<ScriptedDialogPlatform>();
}

} // namespace

// Member order matters, as destruction runs backwards: the check box goes before the screen, and
// the database before the temporary directory that holds its file. The hook guard comes first and
// so outlives them all.
struct LabelMenuTest : ControlsTest {
    corvanta::test::HookGuard<DatabaseHooks, PlatformHooks> hooks{databaseHooks(), platformHooks()};
    corvanta::test::TempHome home;
    kelDatabase db;
    Screen screen;
    kelCheckBox box;

    void SetUp() override {
        ControlsTest::SetUp();
        resetLanguageState();
        ASSERT_EQ(1, db.CreateDatabase(kelString::fromUtf8((home.root() / "app.db").string()), {}, {}, 0, {}, {}, 0));
        // The lambda hands out the address of the fixture's own database, so it must not be called
        // once the fixture is gone.
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        platformHooks().dialogPlatform = &makeScripted;
        // The script and the counter are globals of this file; without the reset a test would
        // start with those of the test before it.
        dialogScript = nullptr;
        dialogRuns = 0;
        compat::headless::ClearMessageBoxRecords();
        screen.put(box, 200, 30);
    }
    void TearDown() override {
        // Scripts may capture locals of the test body by reference, and those have ended by now,
        // so the script must not be left callable.
        dialogScript = nullptr;
        resetLanguageState();
        ControlsTest::TearDown();
    }

    // A column of the dictionary row of a key; "<none>" when there is no row.
    std::u16string stored(const char16_t* key, const char16_t* column) {
        // Reads the row through a new recordset instead of the in-memory dictionary, so a match
        // proves that the text reached the database.
        int32_t id = 0;
        db.RecordsetNew(id);
        db.RecordsetAddFilterColumn(id, kelString(u"label"), kelString(u"="), kelString(key));
        std::u16string out = u"<none>";
        // The short circuit keeps MoveFirst off a recordset that did not open. When no row matches
        // the key, the marker stays in place.
        if (db.RecordsetOpen(id, kelString(u"language_dictionary"), kelString(), 1) &&
            db.RecordsetMoveFirst(id)) {
            kelString value;
            db.RecordsetGetValue(id, kelString(column), value);
            out = str(value);
        }
        db.RecordsetClose(id);
        return out;
    }
    int32_t rightClick(const char16_t* label, int32_t answer) {
        // Replaces any answer left from an earlier click, for instance one whose menu never
        // appeared. An answer of 0 stands for closing the menu without a choice.
        menuAnswers = {answer};
        return showLabelTextMenu(&box, kelPoint(50, 60), kelString(label), 1);
    }
    void setLanguage(const char16_t* name) {
        // The table must already hold its row, because an UPDATE of an empty table changes nothing
        // and still succeeds. The ensureTranslationTables call or an earlier menu choice has to
        // come first.
        SqlStatement update(kelString(u"UPDATE language_settings SET language_name = "));
        update.appendText(kelString(name));
        ASSERT_EQ(1, db.Execute(update));
        // Changing the row is not enough; the settings are loaded again so that the language in
        // memory follows it. A failed ASSERT here leaves only this helper, and the test goes on.
        ASSERT_EQ(1, loadLanguageSettings());
    }
};

TEST_F(LabelMenuTest, ANewInstallationGetsItsTablesWithEnglishAsTheLanguage) {
    // Both tables, their columns and the first row are one commit (one write to the disk), and a
    // second start writes nothing.
    int commits = 0;
    // SQLite calls the hook at each commit. The comma expression counts and then returns 0,
    // because any other value would turn the commit into a rollback.
    sqlite3_commit_hook(static_cast<sqlite3*>(db.GetNativeHandle()),
                        [](void* count) { return ++*static_cast<int*>(count), 0; }, &commits);
    EXPECT_EQ(1, ensureTranslationTables(db));
    EXPECT_EQ(1, commits);
    EXPECT_EQ(1, ensureTranslationTables(db));
    EXPECT_EQ(1, commits);
    // The hook points at a local counter while the connection lives on in the fixture, so it is
    // removed before the counter goes out of scope.
    sqlite3_commit_hook(static_cast<sqlite3*>(db.GetNativeHandle()), nullptr, nullptr);
    ASSERT_EQ(1, loadLanguageSettings());
    EXPECT_EQ(str(getLanguageName()), u"English");
    EXPECT_FALSE(isRightToLeft());
    std::vector<std::u16string> columns;
    for (const RecordsetColumn& c : db.GetTableColumns(kelString(u"language_dictionary")))
        columns.emplace_back(c.name.view());
    for (const char16_t* wanted : {u"keluid", u"isactive", u"label", u"translation", u"english", u"other"})
        EXPECT_NE(std::find(columns.begin(), columns.end(), wanted), columns.end()) << kelString(wanted);
}

TEST_F(LabelMenuTest, ChangeTextWritesTheRowAndTheTranslationOfTheCurrentLanguage) {
    int32_t shownFields = 0;
    dialogScript = [&](kelLanguageLabelValuesDialog& dialog) {
        EXPECT_EQ(str(dialog.getLabelField().getText()), u"Customer Name");
        EXPECT_EQ(dialog.getLabelField().isEnabled(), 0);
        // Counts the language fields that already hold text. A key without a row must give 0,
        // which is checked after the dialog has returned.
        for (int32_t i = 0; i < kelLanguageLabelValuesDialog::languageCount; ++i)
            shownFields += dialog.getLanguageField(i).getText().isEmpty() ? 0 : 1;
        // Index 1 is the spanish column and index 2, used further down, the french one, as the
        // stored values confirm.
        dialog.getLanguageField(1).setText(u"Nombre del cliente");
        ActionEvent ok;
        // This pass presses OK by an event carrying the button's id, which also covers the
        // dialog's dispatch by source; the later passes call okPressed directly.
        ok.setSourceId(dialog.getOkButton().getId());
        dialog.actionPerformed(ok);
    };
    // The database has no translation tables yet: the menu makes them.
    EXPECT_EQ(1, rightClick(u"  Customer  Name:", changeTextCommand));
    EXPECT_EQ(shownMenus.back(), (std::vector<std::u16string>{u"Change Text", u"Reset To Default Text"}));
    EXPECT_EQ(str(ScriptedDialogPlatform::shownTitle), u"Label Translations");
    EXPECT_EQ(shownFields, 0);
    // Nobody typed an English text; the empty field is saved as the key itself, and with English
    // as the language that becomes the translation as well.
    EXPECT_EQ(stored(u"Customer Name", u"english"), u"Customer Name");
    EXPECT_EQ(stored(u"Customer Name", u"spanish"), u"Nombre del cliente");
    EXPECT_EQ(stored(u"Customer Name", u"translation"), u"Customer Name");

    // With Spanish (any case) as the language the Spanish text becomes the translation, in memory too.
    setLanguage(u"SPANISH");
    dialogScript = [&](kelLanguageLabelValuesDialog& dialog) {
        EXPECT_EQ(str(dialog.getLanguageField(1).getText()), u"Nombre del cliente");
        dialog.getLanguageField(2).setText(u"Nom du client");
        dialog.okPressed();
    };
    EXPECT_EQ(1, rightClick(u"Customer Name", changeTextCommand));
    EXPECT_EQ(stored(u"Customer Name", u"translation"), u"Nombre del cliente");
    EXPECT_EQ(stored(u"Customer Name", u"french"), u"Nom du client");
    // The lookup ignores the colon and puts it back: "Customer Name:" finds the key "Customer
    // Name" and returns "Nombre del cliente:".
    EXPECT_EQ(str(translate(kelString(u"Customer Name:"))), u"Nombre del cliente:");

    // A language that is none of the eleven writes an empty translation: the label shows as it is.
    setLanguage(u"Klingon");
    dialogScript = [](kelLanguageLabelValuesDialog& dialog) { dialog.okPressed(); };
    EXPECT_EQ(1, rightClick(u"Customer Name", changeTextCommand));
    EXPECT_EQ(stored(u"Customer Name", u"translation"), u"");
    // The script typed nothing, so this text survived because the dialog had filled its fields
    // from the row before saving them back.
    EXPECT_EQ(stored(u"Customer Name", u"spanish"), u"Nombre del cliente");
    EXPECT_EQ(str(translate(kelString(u"Customer Name"))), u"Customer Name");
}

TEST_F(LabelMenuTest, ResetToDefaultTextStoresTheKeyAsTheTranslation) {
    ASSERT_EQ(1, ensureTranslationTables(db));
    EXPECT_EQ(1, rightClick(u"Fuel Category:", resetTextCommand));
    EXPECT_EQ(stored(u"Fuel Category", u"translation"), u"Fuel Category");
    // A reset writes only the translation. The english column stays empty, unlike after OK in the
    // dialog, which fills it with the key.
    EXPECT_EQ(stored(u"Fuel Category", u"english"), u"");
    EXPECT_EQ(dialogRuns, 0);
    // The row already holds the key, so a different text is planted in memory only; the next check
    // then proves that a reset replaces the in-memory entry too.
    getLanguageDictionary().setTranslation(kelString(u"Fuel Category"), kelString(u"Old"));
    EXPECT_EQ(1, rightClick(u"Fuel Category", resetTextCommand));
    EXPECT_EQ(str(translate(kelString(u"Fuel Category"))), u"Fuel Category");
}

TEST_F(LabelMenuTest, NothingIsWrittenWithoutAChoiceOrAfterCancel) {
    ASSERT_EQ(1, ensureTranslationTables(db));
    // An empty label has no key to store under, so the menu is not even shown and the prepared
    // answer is not asked for.
    EXPECT_EQ(0, rightClick(u"", changeTextCommand));
    EXPECT_TRUE(shownMenus.empty());
    EXPECT_EQ(0, rightClick(u"Total", 0));
    dialogScript = [](kelLanguageLabelValuesDialog& dialog) {
        dialog.getLanguageField(0).setText(u"Sum");
        dialog.cancelPressed();
    };
    EXPECT_EQ(0, rightClick(u"Total", changeTextCommand));
    // The close box leaves the flag 0 as well.
    dialogScript = [](kelLanguageLabelValuesDialog& dialog) { dialog.closeRequested(); };
    EXPECT_EQ(0, rightClick(u"Total", changeTextCommand));
    EXPECT_EQ(stored(u"Total", u"english"), u"<none>");
    EXPECT_TRUE(compat::headless::MessageBoxRecords().empty());
}

TEST_F(LabelMenuTest, AFailedSaveIsReportedToTheUser) {
    ASSERT_EQ(1, ensureTranslationTables(db));
    // The trigger refuses inserts only, so the tables can still be read and just the saving of a
    // label without a row fails. Its text must turn up in the message to the user.
    ASSERT_EQ(1, db.Execute(kelString(u"CREATE TRIGGER refuse BEFORE INSERT ON language_dictionary "
                                      u"BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")));
    dialogScript = [](kelLanguageLabelValuesDialog& dialog) { dialog.okPressed(); };
    EXPECT_EQ(0, rightClick(u"Discount", changeTextCommand));
    ASSERT_EQ(compat::headless::MessageBoxRecords().size(), 1u);
    // This name hides the fixture's check box for the rest of the test; rightClick still uses the
    // member.
    const auto& box = compat::headless::MessageBoxRecords()[0];
    EXPECT_EQ(box.title, u"Label Translations");
    EXPECT_NE(box.text.find(u"could not be saved"), std::u16string::npos);
    EXPECT_NE(box.text.find(u"the disk is full"), std::u16string::npos);

    EXPECT_EQ(0, rightClick(u"Discount", resetTextCommand));
    // The records add up over the whole test, so each further failure raises the count by one.
    EXPECT_EQ(compat::headless::MessageBoxRecords().size(), 2u);

    // Without a database there is nothing to save into: said so too.
    databaseHooks().applicationDatabase = nullptr;
    EXPECT_EQ(0, rightClick(u"Discount", changeTextCommand));
    ASSERT_EQ(compat::headless::MessageBoxRecords().size(), 3u);
    EXPECT_NE(compat::headless::MessageBoxRecords()[2].text.find(u"no database"), std::u16string::npos);
}

TEST_F(LabelMenuTest, TheDialogTranslatesItsTitleAndButtons) {
    loadLanguageSettings();
    // The entries are planted before the dialog is built, because the button texts are checked
    // without running it. Cancel gets no entry and therefore shows its key.
    getLanguageDictionary().setTranslation(kelString(u"OK"), kelString(u"Aceptar"));
    getLanguageDictionary().setTranslation(kelString(u"Label Translations"), kelString(u"Traducciones"));
    kelLanguageLabelValuesDialog dialog;
    EXPECT_EQ(str(dialog.getOkButton().getText()), u"Aceptar");
    EXPECT_EQ(str(dialog.getCancelButton().getText()), u"Cancel");
    EXPECT_EQ(dialog.getWidth(), 550);
    EXPECT_EQ(dialog.getHeight(), 450);
    dialog.doModal(&screen);
    EXPECT_EQ(str(ScriptedDialogPlatform::shownTitle), u"Traducciones");
    // No script is set, so run() returned 1 without an answer; that alone must not count as
    // accepting.
    EXPECT_EQ(dialog.isAccepted(), 0);
    dialog.getLabelField().setText(u"Key");
    kelString key;
    EXPECT_EQ(str(dialog.getLabelText(key)), u"Key");
}

TEST_F(LabelMenuTest, ACheckBoxCaptionOpensTheMenu) {
    ASSERT_EQ(1, ensureTranslationTables(db));
    box.setText(u"Taxable");
    menuAnswers = {resetTextCommand};
    // Goes through the control's own mouse handler instead of calling showLabelTextMenu, which
    // shows that the caption is what the control passes on as the label.
    box.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(stored(u"Taxable", u"translation"), u"Taxable");
}

TEST_F(LabelMenuTest, FrameTitlesOfTablePanelsUseTheMenuOnceAnyLabelExists) {
    ASSERT_EQ(1, ensureTranslationTables(db));
    kelLabel label;
    kelTablePanel panel;
    // The menu is a popup over the panel's window.
    screen.getContentContainer()->add(&panel);
    panel.setParent(screen.getContentContainer());
    panel.setBorderTitle(u"SELECTED CUSTOMER");
    kelGraphics g;
    // The panel is painted before its title rectangle is asked for, and the click is aimed at the
    // middle of that rectangle, so the test depends on no font width.
    panel.paint(&g, kelRect(0, 0, 300, 200));
    const kelRect title = panel.getTitleRect();
    menuAnswers = {resetTextCommand};
    panel.rightMousePressed(mouseAt(title.x + title.width / 2, title.y + title.height / 2));
    ASSERT_EQ(shownMenus.size(), 1u);
    EXPECT_EQ(stored(u"SELECTED CUSTOMER", u"translation"), u"SELECTED CUSTOMER");
}
