// The parts of a combo product over a real SQLite database: the product itself refused as its own
// part, the list stored by Save and shown again when the dialog is opened again, and Cancel asking
// before it drops changes.
#include "app/inventory/product/ProductComboItemsDialog.h"

#include <gtest/gtest.h>

#include "ProductEditorTest.h"
#include "records/ProductComboItem.h"

using namespace producttest;

namespace {

// A category with one combo product and two ordinary products that can become its parts. As
// elsewhere in these tests, steps are queued first and run inside doModal.
class ComboItemsTest : public ProductEditorTest {
protected:
    // The base SetUp has to come first, because the category and the products are stored through
    // what it prepares.
    void SetUp() override {
        ProductEditorTest::SetUp();
        const kelString menus = addCategory(u"Menus");
        combo = addItem(u"MENU-1", menus, [](Product& p) { p.IsCombo = true; });
        burger = addItem(u"BURGER", menus);
        fries = addItem(u"FRIES", menus);
    }
    // A click on the button menu's entry: 0 "Add Item", 1 "Delete Item".
    static void pressEntry(ProductComboItemsDialog& d, int32_t entry) { clickIn(d.comboMenu.getItemBounds(entry)); }
    // Gives the stored parts as one text of "key x quantity" pairs without spaces, joined by
    // commas: a burger once and fries at 2.5 read as the burger's key, "x1,", the fries' key and
    // "x2.5".
    std::string stored() {
        SqlStatement query(u"SELECT group_concat(SubProductID || 'x' || Quantity, ',') FROM ProductComboItem "
                           u"WHERE ProductID = ");
        query.appendText(combo);
        return u8(scalar(query));
    }

    kelString combo, burger, fries;
};

} // namespace

// Opens the dialog twice on the same product. The first run tries the combo itself, then adds two
// parts and saves; the second has to show the same parts from the database.
TEST_F(ComboItemsTest, TheSavedPartsAreTheComboItemsWhenTheDialogOpensAgain) {
    ProductComboItemsDialog parts(combo, u"Lunch Menu");
    step([&] {
        EXPECT_EQ(u8(parts.comboGrid.getTitle()), "[Lunch Menu] Combo Items");
        pressEntry(parts, 0);
    });
    // The refused pick adds no row, so the burger picked next becomes row 0 and the fries row 1.
    step([&] { pick(combo); });
    step([&] { pressEntry(parts, 0); });
    step([&] { pick(burger); });
    step([&] { pressEntry(parts, 0); });
    step([&] { pick(fries); });
    step([&] {
        EXPECT_EQ(cells(parts.comboGrid, u"SubProductID"), (std::vector<std::string>{u8(burger), u8(fries)}));
        EXPECT_EQ(cells(parts.comboGrid, u"Quantity"), (std::vector<std::string>{"1", "1"}));
        // Changes the fries only, so the stored text shows that each quantity stays with its own
        // part.
        parts.comboGrid.setCellValue(1, u"Quantity", u"2.5");
        click(parts.saveButton);
    });
    parts.doModal(frame.get());
    EXPECT_EQ(boxes(), ": You cannot add the same product as a combo item of itself");
    EXPECT_EQ(parts.result, 1);
    EXPECT_EQ(stored(), u8(burger) + "x1," + u8(fries) + "x2.5");

    // The refusal from the first run is still recorded and would otherwise turn up in the check
    // for no messages below.
    hl::ClearMessageBoxRecords();
    ProductComboItemsDialog again(combo, u"Lunch Menu");
    step([&] {
        EXPECT_EQ(cells(again.comboGrid, u"SubProductID"), (std::vector<std::string>{u8(burger), u8(fries)}));
        // Loaded quantities show two decimals, while those of newly added rows above read plain
        // "1".
        EXPECT_EQ(cells(again.comboGrid, u"Quantity"), (std::vector<std::string>{"1.00", "2.50"}));
        // Nothing changed: Cancel closes without a question.
        click(again.cancelButton);
    });
    again.doModal(frame.get());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(again.result, 0);
}

// The delete takes the part out of the grid only. Answering No to the question about saving closes
// the dialog with 0 and leaves both parts stored.
TEST_F(ComboItemsTest, CancelAfterADeleteAsksAndNoKeepsTheStoredParts) {
    std::vector<ProductComboItem> list(2);
    list[0].SubProductID = burger;
    list[0].Quantity = 1;
    list[1].SubProductID = fries;
    list[1].Quantity = 1;
    kelString error;
    // The owning product is passed separately, which is why the list entries carry only the part
    // and its quantity.
    ASSERT_EQ(ProductComboItem::ReplaceForProduct(combo, list, error), 1) << u8(error);
    ProductComboItemsDialog parts(combo, u"Lunch Menu");
    step([&] {
        parts.comboGrid.setSelectedRow(0);
        // No answer is scripted for the deletion question, and the row is gone in the next step,
        // so an unscripted question counts as agreed to.
        pressEntry(parts, 1);
    });
    step([&] {
        EXPECT_EQ(cells(parts.comboGrid, u"SubProductID"), std::vector<std::string>{u8(fries)});
        // Scripted only now, after the deletion was confirmed, so that the No goes to the question
        // about saving.
        hl::ScriptMessageBoxAnswer(IDNO);
        click(parts.cancelButton);
    });
    parts.doModal(frame.get());
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected item from this combo? | "
                       "Confirm Saving: Save the changes before existing?");
    EXPECT_EQ(parts.result, 0);
    EXPECT_EQ(stored(), u8(burger) + "x1," + u8(fries) + "x1");
}
