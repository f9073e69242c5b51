// Option sets with their groups renamed and removed as a whole, the list of set names, and the
// modifiers' required fields.
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordDatabaseTest.h"
#include "records/Modifier.h"
#include "records/ProductOption.h"

namespace recordtest {
namespace {

// Checks how option selections are stored, renamed and removed by group, and which fields a
// selection and a modifier need before Save accepts them. SetUp creates both tables once the base
// fixture is ready. The group tests fill ProductOption through selection(), which goes through
// insertRow and not through Save, then call the static ProductOption methods. Results are read
// back from the table by key with stored(), by group with groupRows() or as a total with
// rowCount(), so the checks see the stored rows and not objects in memory.
class ProductOptionTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        // A fatal assertion in the base SetUp leaves that function alone and control comes back
        // here, so without this test the tables would be created on a database that failed to
        // open.
        if (HasFatalFailure()) return;
        ProductOption::CreateTable(db);
        Modifier::CreateTable(db);
    }
    // A selection written as the option editor writes it; gives its key.
    kelString selection(const kelString& set, const kelString& group, const kelString& option, bool multi = false) {
        return insertRow(u"ProductOption", {{u"ProductOptionName", set},
                                            {u"GroupName", group},
                                            {u"OptionName", option},
                                            {u"IsMultiSelect", kelString(multi ? u"Y" : u"N")}});
    }
    int64_t groupRows(const kelString& set, const kelString& group) {
        return scalar(u"SELECT COUNT(*) FROM ProductOption WHERE ProductOptionName = ? AND GroupName = ?",
                      {SqlParameter::fromText(set), SqlParameter::fromText(group)})
            .toInt64();
    }
};

TEST_F(ProductOptionTest, ASelectionNeedsItsGroupAndNameButNoSet) {
    struct Case {
        const char16_t* group;
        const char16_t* option;
        const char* message;
    } cases[] = {
        {u"", u"", "Group Name is not set"},
        {u"Size", u"", "Option Name is not set"},
        {u"Size", u"Large", ""},
    };
    // The cases fill one more field each time, so each message shows which check comes first. The
    // third never sets ProductOptionName and is still stored.
    for (const Case& c : cases) {
        ProductOption option;
        option.GroupName = c.group;
        option.OptionName = c.option;
        option.OptionPrice = 1.5;
        kelString error;
        EXPECT_EQ(*c.message ? 0 : 1, option.Save(error));
        // On success the error text is left out of the comparison: an empty string is compared
        // with the empty message.
        EXPECT_EQ(*c.message ? error.toUtf8() : std::string(), c.message);
    }
    EXPECT_EQ(rowCount(u"ProductOption"), 1);
}

TEST_F(ProductOptionTest, RenameGroupRenamesEverySelectionOfTheGroupAndSetsItsFlag) {
    const kelString small = selection(u"Pizza", u"Size", u"Small", false);
    const kelString large = selection(u"Pizza", u"Size", u"Large", true);
    const kelString otherGroup = selection(u"Pizza", u"Crust", u"Thin");
    const kelString otherSet = selection(u"Coffee", u"Size", u"Tall");

    // The result 1 means success and is not a row count, since two rows change here. The last
    // argument becomes the flag of the whole group: small starts as N, large as Y, and both end as
    // Y.
    EXPECT_EQ(1, ProductOption::RenameGroup(u"Pizza", u"Size", u"Sizes", 1));
    for (const kelString& key : {small, large}) {
        EXPECT_EQ(stored(u"ProductOption", key, u"GroupName").toUtf8(), "Sizes");
        EXPECT_EQ(stored(u"ProductOption", key, u"IsMultiSelect").toUtf8(), "Y");
    }
    EXPECT_EQ(stored(u"ProductOption", otherGroup, u"GroupName").toUtf8(), "Crust");
    EXPECT_EQ(stored(u"ProductOption", otherSet, u"GroupName").toUtf8(), "Size");
    ProductOption found;
    // The row is stored as Pizza and Sizes, so this lookup also shows that both names are matched
    // without regard to case.
    ASSERT_EQ(1, found.FindByProductOptionNameAndGroupName(u"pizza", u"SIZES"));
    EXPECT_TRUE(found.IsMultiSelect);

    // With the same old and new name the call still writes the flag, which is how a group's flag
    // can be changed alone.
    EXPECT_EQ(1, ProductOption::RenameGroup(u"Pizza", u"Sizes", u"Sizes", 0));
    EXPECT_EQ(stored(u"ProductOption", large, u"IsMultiSelect").toUtf8(), "N");

    // A blank name changes nothing.
    for (const auto& [set, from, to] : {std::tuple{u"", u"Sizes", u"X"}, std::tuple{u"Pizza", u"  ", u"X"},
                                        std::tuple{u"Pizza", u"Sizes", u" "}}) {
        EXPECT_EQ(0, ProductOption::RenameGroup(set, from, to, 1));
    }
    EXPECT_EQ(groupRows(u"Pizza", u"Sizes"), 2);
}

TEST_F(ProductOptionTest, RemoveGroupDeletesTheGroupAsStored) {
    selection(u"Pizza", u"Size", u"Small");
    selection(u"Pizza", u"Size", u"Large");
    // The leading space makes this a group of its own, apart from Size.
    selection(u"Pizza", u" Size", u"Spaced");
    const kelString crust = selection(u"Pizza", u"Crust", u"Thin");

    // A name made up of spaces counts as blank and removes nothing, although a space in front of a
    // real name is significant below.
    EXPECT_EQ(0, ProductOption::RemoveGroup(u"Pizza", u"   "));
    EXPECT_EQ(0, ProductOption::RemoveGroup(u"", u"Size"));
    EXPECT_EQ(rowCount(u"ProductOption"), 4);

    // The name must reach the comparison untrimmed. If it were trimmed, this call would delete the
    // two Size rows and leave the spaced one.
    EXPECT_EQ(1, ProductOption::RemoveGroup(u"Pizza", u" Size"));
    EXPECT_EQ(groupRows(u"Pizza", u" Size"), 0);
    EXPECT_EQ(groupRows(u"Pizza", u"Size"), 2);
    EXPECT_EQ(1, ProductOption::RemoveGroup(u"Pizza", u"Size"));
    EXPECT_EQ(rowCount(u"ProductOption"), 1);
    ProductOption left;
    EXPECT_EQ(1, left.FindByKeluid(crust));
    // Remove takes the key of a single selection, unlike RemoveGroup, which goes by names.
    EXPECT_EQ(1, ProductOption::Remove(crust));
    EXPECT_EQ(rowCount(u"ProductOption"), 0);
}

TEST_F(ProductOptionTest, TheSetNamesAreListedOnceWithDeactivatedRowsAndWithoutEmptyNames) {
    EXPECT_TRUE(ProductOption::GetProductOptionNames().empty());
    selection(u"Pizza", u"Size", u"Small");
    selection(u"Pizza", u"Crust", u"Thin");
    selection(u"", u"Loose", u"Any");
    const kelString retired = selection(u"Retired", u"Size", u"Old");
    // Deactivating the row in place keeps it in the table, so its set name must still be listed.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE ProductOption SET isactive = 'N' WHERE keluid = '") + retired + u"'"));

    std::vector<std::string> names;
    for (const kelString& name : ProductOption::GetProductOptionNames()) names.push_back(name.toUtf8());
    // Sorting leaves the order of the list open, while a repeated Pizza would still make the
    // comparison fail.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Pizza", "Retired"}));
}

TEST_F(ProductOptionTest, AModifierNeedsNameAndCategoryAndNamesMayRepeat) {
    kelString error;
    Modifier modifier;
    modifier.CategoryID = u"CAT-M";
    EXPECT_EQ(0, modifier.Save(error));
    EXPECT_EQ(error.toUtf8(), "Modifier Name is not set");
    // Reset also clears the category set above, which is why the next Save, now with a name, stops
    // at the category.
    modifier.Reset();
    modifier.Name = u"Extra cheese";
    EXPECT_EQ(0, modifier.Save(error));
    EXPECT_EQ(error.toUtf8(), "Category ID is not set");

    for (int i = 0; i < 2; ++i) {
        Modifier cheese;
        cheese.CategoryID = u"CAT-M";
        cheese.Name = u"Extra cheese";
        cheese.Price = 0.75;
        EXPECT_EQ(1, cheese.Save(error)) << error;
    }
    EXPECT_EQ(rowCount(u"Modifier"), 2);
}

}  // namespace
}  // namespace recordtest
