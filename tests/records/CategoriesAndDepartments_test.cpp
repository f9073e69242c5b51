// Categories and departments: required names, unique among the active rows (of one category type),
// the type that an empty one becomes, and button colours stored as "r,g,b".
#include "RecordDatabaseTest.h"
#include "records/Category.h"
#include "records/Department.h"

using recordtest::RecordDatabaseTest;

namespace {

// One fixture serves both record types, so it creates the Category and the Department table for
// each test.
class CategoryTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the
        // tables would be created on a database that was never set up.
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, Category::CreateTable(db));
        ASSERT_EQ(1, Department::CreateTable(db));
    }
    // Saves a new record on each call, so a clash is with rows saved earlier. The record is copied
    // to out after Save, with the key and type that Save put in it.
    int32_t saveCategory(const char16_t* name, const char16_t* type, kelString& error,
                         Category* out = nullptr) {
        Category category;
        category.Name = name;
        category.CategoryType = type;
        const int32_t result = category.Save(error);
        if (out) *out = category;
        return result;
    }
};

TEST_F(CategoryTest, NamesAreRequiredAndUniqueWithinATypeIgnoringCase) {
    kelString error;
    Category stock;
    ASSERT_EQ(1, saveCategory(u"Drinks", u"STOCK", error, &stock)) << error;
    Category retired;
    ASSERT_EQ(1, saveCategory(u"Snacks", u"STOCK", error, &retired)) << error;
    // The flag is set straight in the table, leaving Drinks as the one active row. The "snacks"
    // case below can then take the retired name.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Category SET isactive = 'N' WHERE Name = 'Snacks'")));

    // The rows run in order against one table. "DRINKS" with an empty type clashes because the
    // empty type counts as STOCK, while "Drinks" under MODIFIER is saved because the check stays
    // within one type.
    struct Case {
        const char16_t* name;
        const char16_t* type;
        int32_t result;
        const char* message;
    } cases[] = {
        {u"", u"STOCK", 0, "Category name is not set"},
        {u"drinks", u"STOCK", 0, "Another category with the same name already exists"},
        {u"DRINKS", u"", 0, "Another category with the same name already exists"},
        {u"Drinks", u"MODIFIER", 1, ""},
        {u"snacks", u"STOCK", 1, ""},
    };
    for (const Case& c : cases) {
        // Cleared so that a case which saves is compared with an empty text and not with the
        // refusal of the case before it.
        error = kelString();
        EXPECT_EQ(saveCategory(c.name, c.type, error), c.result)
            << kelString(c.name) << "/" << kelString(c.type);
        EXPECT_EQ(error.toUtf8(), c.message);
    }

    // A loaded category saved unchanged finds itself, not a rival.
    Category loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(stock.keluid));
    EXPECT_EQ(1, loaded.Save(error)) << error;
}

TEST_F(CategoryTest, AnEmptyTypeIsStoredAsStock) {
    kelString error;
    Category category;
    ASSERT_EQ(1, saveCategory(u"Toys", u"", error, &category)) << error;
    // Save puts the default into the record too, so memory and row agree without a reload.
    EXPECT_EQ(category.CategoryType.toUtf8(), "STOCK");
    EXPECT_EQ(stored(Category::TableName(), category.keluid, kelString(u"CategoryType")).toUtf8(), "STOCK");
    Category found;
    EXPECT_EQ(1, found.FindByNameAndCategoryType(kelString(u"TOYS"), kelString(u"stock")));
}

TEST_F(CategoryTest, ColoursAndSortOrderRoundTripAndBadColoursLoadBlack) {
    kelString error;
    Category category;
    category.Name = u"Wine";
    category.BackgroundColor = kelColor(255, 128, 0);
    category.ForegroundColor = kelColor(1, 2, 3);
    category.SortOrder = 12;
    ASSERT_EQ(1, category.Save(error)) << error;
    EXPECT_EQ(stored(Category::TableName(), category.keluid, kelString(u"BackgroundColor")).toUtf8(),
              "255,128,0");
    EXPECT_EQ(stored(Category::TableName(), category.keluid, kelString(u"SortOrder")).toUtf8(), "12");

    const struct {
        const char16_t* stored;
        const char* loaded;
    } colours[] = {{u"10,20,30", "10,20,30"},
                   {u"256,0,0", "0,0,0"},
                   {u"red", "0,0,0"},
                   {u"", "0,0,0"},
                   {u"1,2", "0,0,0"}};
    for (const auto& colour : colours) {
        // Inserting the row directly allows texts that are not colours, and five rows named Beer.
        // One bad part spoils the whole colour: "256,0,0" loads as 0,0,0 and is not clamped to
        // 255.
        const kelString key =
            insertRow(Category::TableName(),
                      {{u"Name", u"Beer"}, {u"BackgroundColor", colour.stored}, {u"SortOrder", u""}});
        Category loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(key));
        EXPECT_EQ(loaded.BackgroundColor.toString().toUtf8(), colour.loaded) << kelString(colour.stored);
        EXPECT_EQ(loaded.SortOrder, 0);
    }
}

TEST_F(CategoryTest, DepartmentNamesAreRequiredAndUniqueAmongActiveOnes) {
    kelString error;
    Department kitchen;
    kitchen.Name = u"Kitchen";
    kitchen.Location = u"Back";
    ASSERT_EQ(1, kitchen.Save(error)) << error;

    Department other;
    EXPECT_EQ(0, other.Save(error));
    EXPECT_EQ(error.toUtf8(), "Department name is not set");
    // The refused record stays usable: the same object gets a name here and is saved further down.
    other.Name = u"KITCHEN";
    EXPECT_EQ(0, other.Save(error));
    EXPECT_EQ(error.toUtf8(), "Another department with the same name already exists");
    EXPECT_EQ(1, kitchen.Save(error)) << error;

    // Removing Kitchen frees its name, so the waiting KITCHEN record can be saved. The lookup must
    // then skip the removed row and return the new key.
    ASSERT_EQ(1, Department::Remove(kitchen.keluid));
    EXPECT_EQ(1, other.Save(error)) << error;
    Department found;
    ASSERT_EQ(1, found.FindByName(kelString(u"kitchen")));
    EXPECT_EQ(found.keluid.toUtf8(), other.keluid.toUtf8());
}

} // namespace
