// Radio buttons mirror their text box in a right-to-left language, which the translation layer
// reads from the application database's language settings.
#include <gtest/gtest.h>

#include "MemorySurface.h"
#include "db/DatabaseConstants.h"
#include "db/DatabaseHooks.h"
#include "db/Translation.h"
#include "db/kelDatabase.h"
#include "support/HookGuard.h"
#include "support/TempHome.h"

namespace {

// Fills a fresh SQLite database with one Arabic language row marked right-to-left, then draws a
// radio button on a memory surface and judges the layout by where ink lies. The database hook is
// set before the language state is reset, so the next question about direction is answered from
// this row.
class RightToLeft : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetConnectionType(connectionTypeSqlite);
        ASSERT_EQ(db.CreateDatabase(kelString::fromUtf8((home.root() / "lang.db").string()), {}, {}, 0, {}, {}, 0), 1);
        ASSERT_EQ(db.CreateTable(u"language_settings"), 1) << db.GetLastError();
        // The insert below also names keluid and isactive, which this loop does not add, so
        // CreateTable has to supply them.
        for (const char16_t* column : {u"language_name", u"is_right_to_left", u"date_format"})
            ASSERT_EQ(db.AddColumn(u"language_settings", column, u"varchar", 80, 50), 1) << db.GetLastError();
        ASSERT_EQ(db.Execute(u"INSERT INTO language_settings (keluid, language_name, is_right_to_left, "
                             u"date_format, isactive) VALUES ('1', 'Arabic', 'Y', 'DD/MM/YYYY', 'Y')"),
                  1)
            << db.GetLastError();
        databaseHooks().applicationDatabase = [this] { return &db; };
        resetLanguageState();
    }
    void TearDown() override {
        resetLanguageState();
        db.Close();
    }
    // Members are destroyed in reverse order, so db, whose address the hook hands out, outlives
    // the guard, and its directory outlives db.
    corvanta::test::TempHome home;
    kelDatabase db;
    corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
};

} // namespace

TEST_F(RightToLeft, RadioTextStandsLeftOfTheMark) {
    ASSERT_TRUE(isRightToLeft());
    MemorySurface s(220, 30);
    s->setFont(u"Arial", 10, 0, 0, 0);
    const int side = std::min(s->getLineHeight(), 20);
    const kelRect area(0, 5, 200, 20);
    EXPECT_EQ(s->drawRadioButton(area, u"Cash", 1, 1, 0, 0, 0, 0, 0), 1);
    // The right edge is inclusive: 0 + 200 - 1 = 199, so a side of 16 gives 183.
    const int markX = area.getRight() - side;
    EXPECT_GT(s.inkIn(kelRect(markX, 0, side, 30)).width, side / 2);
    const kelRect text = s.inkIn(kelRect(0, 0, markX, 30));
    ASSERT_GT(text.width, 0);
    EXPECT_LE(text.getRight(), markX - 4); // the box ends 4 pixels before the mark
    EXPECT_GT(text.x, 100);
}
