// Label keys, the translation dictionary, and the language tables loaded from a real SQLite database
// registered as the application database.
#include "db/Translation.h"

#include "DbBackend.h"
#include "db/DatabaseHooks.h"
#include "support/HookGuard.h"

using dbtest::text;

// Characters outside the kept set become blanks, runs of blanks shrink to one, the ends are
// trimmed, and one closing colon is dropped.
TEST(MakeLabelKeyTest, KeepsTheKeyCharactersAndFoldsEverythingElse) {
    struct Case {
        const char16_t* label;
        const char16_t* key;
    };
    // "Total :" keeps its blank because the colon goes after the trimming, and "Ratio::" loses
    // only one colon. In "Save & Close" the ampersand turns into a blank and merges with its
    // neighbours.
    const Case cases[] = {
        {u"  Customer   Name:", u"Customer Name"},
        {u"Save & Close", u"Save Close"},
        {u"Total :", u"Total "},
        {u"Caf\u00e9", u"Caf"},
        {u"Qty.", u"Qty."},
        {u"a\tb\r\nc\"d'e^f", u"a b c d e f"},
        {u"!@#$%*(){}[]/\\<>?:;|_-+=.,~`", u"!@#$%*(){}[]/\\<>?:;|_-+=.,~`"},
        {u"Ratio::", u"Ratio:"},
        {u"", u""},
        {u"   ", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, makeLabelKey(kelString(c.label)).view()) << kelString(c.label);
}

// Lookup goes by the folded key, so "name:" finds "NAME".
TEST(kelLanguageDictionaryTest, TranslationsKeepTheColonAndIgnoreCase) {
    kelLanguageDictionary dictionary;
    dictionary.setTranslation(kelString(u"NAME"), kelString(u"Nombre"));
    dictionary.setTranslation(kelString(u"City"), kelString(u"Ciudad:"));
    dictionary.setTranslation(kelString(u"Empty"), kelString());
    struct Case {
        const char16_t* label;
        const char16_t* shown;
    };
    // A label's colon is added only if the text has none: "name:" gives "Nombre:", while "City:"
    // gives "Ciudad:" with a single colon. An empty translation counts as none and shows the
    // label.
    const Case cases[] = {
        {u"Name", u"Nombre"},   {u"name:", u"Nombre:"}, {u"City:", u"Ciudad:"}, {u"City", u"Ciudad:"},
        {u"Empty", u"Empty"},   {u"Empty:", u"Empty:"}, {u" Other ", u" Other "}, {u"   ", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, dictionary.translate(kelString(c.label)).view()) << kelString(c.label);

    // Keys and texts keep 99 characters.
    kelString longLabel, longText;
    longLabel.fill(u'L', 150);
    longText.fill(u't', 150);
    dictionary.setTranslation(longLabel, longText);
    // The label of 120 characters is cut to the same 99 as the stored key of 150, so both find the
    // entry.
    EXPECT_EQ(99, dictionary.translate(longLabel.left(120)).length());
    EXPECT_EQ(0, dictionary.translate(longLabel).compareTo(longText.left(99)));
}

class TranslationTest : public ::testing::Test {
protected:
    corvanta::test::TempHome home;
    kelDatabase db;

    void SetUp() override {
        // The language state is shared by the whole process, so it is cleared before and after
        // each test.
        resetLanguageState();
        ASSERT_EQ(1, db.CreateDatabase(text((home.root() / "app.db").string()), {}, {}, 0, {}, {}, 0));
        // The hook holds this fixture's address, so it must not outlive the test.
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
    }
    void TearDown() override { resetLanguageState(); }
    // Built before SetUp changes the hook, and destroyed before db because it is declared after
    // it.
    corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};

    // Writes the one settings row; rightToLeft goes in unchanged, so a test can try any spelling.
    void makeLanguageTables(const char16_t* language, const char16_t* rightToLeft) {
        ASSERT_EQ(1, db.CreateTable(kelString(u"language_settings")));
        for (const char16_t* column : {u"language_name", u"is_right_to_left", u"date_format"}) {
            ASSERT_EQ(1, db.AddColumn(kelString(u"language_settings"), kelString(column), kelString(u"varchar"), 80, 50));
        }
        ASSERT_EQ(1, db.CreateTable(kelString(u"language_dictionary")));
        for (const char16_t* column : {u"label", u"translation", u"english", u"spanish"}) {
            ASSERT_EQ(1, db.AddColumn(kelString(u"language_dictionary"), kelString(column), kelString(u"varchar"), 80, 200));
        }
        SqlStatement settings(kelString(u"INSERT INTO language_settings(keluid, language_name, is_right_to_left, "
                                        u"date_format) VALUES('s1', "));
        settings.appendText(kelString(language)).append(u", ").appendText(kelString(rightToLeft)).append(u", 'DD/MM/YYYY')");
        ASSERT_EQ(1, db.Execute(settings));
    }

    // The label doubles as the keluid, so a test adds each label once. It is given in key form,
    // without a closing colon or double blanks.
    void addTranslation(const char16_t* label, const char16_t* translation) {
        SqlStatement insert(kelString(u"INSERT INTO language_dictionary(keluid, label, translation) VALUES("));
        insert.appendText(kelString(label)).append(u", ").appendText(kelString(label)).append(u", ");
        insert.appendText(kelString(translation)).append(u")");
        ASSERT_EQ(1, db.Execute(insert)) << db.GetLastError();
    }
};

TEST_F(TranslationTest, LoadsTheLanguageAndItsDictionaryOnFirstUse) {
    makeLanguageTables(u"Spanish", u"n");
    addTranslation(u"Save", u"Guardar");
    addTranslation(u"Customer Name", u"Nombre del cliente");
    addTranslation(u"Untranslated", u"");
    // Nothing is loaded until the first translate, which the next line makes.
    EXPECT_EQ(0, isLanguageLoaded());
    EXPECT_EQ(u"Guardar", translate(kelString(u"  save  ")).view());
    EXPECT_EQ(1, isLanguageLoaded());
    EXPECT_EQ(u"Spanish", getLanguageName().view());
    EXPECT_EQ(u"DD/MM/YYYY", getLanguageDateFormat().view());
    EXPECT_EQ(u"Nombre del cliente:", translate(kelString(u"Customer  Name:")).view());
    EXPECT_EQ(u"Untranslated:", translate(kelString(u"Untranslated:")).view());
    // Unlike the dictionary's own translate, this one trims a label without a translation, but
    // returns a label of blanks unchanged.
    EXPECT_EQ(u"Other", translate(kelString(u" Other ")).view());
    EXPECT_EQ(u"   ", translate(kelString(u"   ")).view());
    EXPECT_EQ(u"", translate(kelString()).view());
    EXPECT_FALSE(isRightToLeft());

    // After start-up translate reads memory only: a new row shows after the next load.
    addTranslation(u"Close", u"Cerrar");
    EXPECT_EQ(u"Close", translate(kelString(u"Close")).view());
    EXPECT_EQ(1, loadLanguageDictionary());
    EXPECT_EQ(u"Cerrar", translate(kelString(u"Close")).view());
}

// isRightToLeft loads the settings itself on first use. A small y counts, but "Yes" does not: the
// whole value is compared, not its first letter.
TEST_F(TranslationTest, RightToLeftOnlyForY) {
    makeLanguageTables(u"Arabic", u"y");
    EXPECT_TRUE(isRightToLeft());
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE language_settings SET is_right_to_left = 'Yes'")));
    // Reads the changed row into memory again, replacing the value loaded above.
    ASSERT_EQ(1, loadLanguageSettings());
    EXPECT_FALSE(isRightToLeft());
}

// Missing tables count as loaded, with the defaults in force; a missing database does not.
TEST_F(TranslationTest, WithoutTablesOrDatabaseEverythingShowsInEnglish) {
    EXPECT_EQ(u"Save", translate(kelString(u"Save")).view());
    EXPECT_EQ(1, isLanguageLoaded()) << "the database was there; the tables were not";
    EXPECT_FALSE(isRightToLeft());
    EXPECT_EQ(u"MM/DD/YYYY", getLanguageDateFormat().view());

    // Without this reset the state would still count as loaded from the first half, and the last
    // check would fail.
    resetLanguageState();
    databaseHooks().applicationDatabase = nullptr;
    EXPECT_EQ(0, loadLanguageSettings());
    EXPECT_EQ(0, loadLanguageDictionary());
    EXPECT_EQ(u"Save", translate(kelString(u"Save")).view());
    EXPECT_EQ(0, isLanguageLoaded()) << "a later translate tries again";
}
