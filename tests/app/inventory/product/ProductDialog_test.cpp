// The product editor over a real SQLite database, run modally over the main frame as the frame's
// command 1 runs it: the checks of a save and what it writes, the form as it shows a stored product
// (counts, money, a category the list no longer has, the type of a rental product in every edition),
// the SKU after the first save, the stock after Recalculate and after stock received from it, and the
// category menu with its rename, delete and rearrangement and the restaurant's item grid.
#include "app/inventory/product/ProductDialog.h"

#include <gtest/gtest.h>

#include "ProductEditorTest.h"
#include "app/inventory/product/ProductImages.h"
#include "app/inventory/product/ProductInventoryDialog.h"
#include "app/inventory/product/ProductInventoryItemDialog.h"
#include "gui/grids/kelRearrangerDialog.h"
#include "core/kelFile.h"
#include "gui/platform/kelDrawable.h"
#include "records/InventoryAdjustment.h"
#include "records/Supplier.h"

using namespace producttest;

namespace {

// Runs the product editor modally and steers it with steps queued beforehand, then compares the
// message boxes, the form and the stored rows. A click that opens a picker, a question or a
// sub-dialog is the last action of its step, and the next step answers it; the click's own work
// finishes only after that. The lambdas hold the editor and other locals by reference, so these
// must live until doModal returns. Tests that begin with a stored product load it into the
// editor's record first and call ShowProduct from a step. The last test needs no window and checks
// the picture file names alone.
class ProductDialogTest : public ProductEditorTest {
protected:
    // Types the four required fields of a new product and chooses the category.
    static void fillNew(ProductDialog& d, const std::u16string& sku, const kelString& categoryKey,
                        const std::u16string& cost = u"4.00") {
        // The name is built from the SKU given here and is not touched by a later rename, so a
        // test can still find the row by "Opal ring OPAL-1" when its SKU has become OPAL-3.
        typeInto(d.skuField, sku);
        typeInto(d.nameField, u"Opal ring " + sku);
        typeInto(d.priceField, u"25");
        typeInto(d.costField, cost);
        d.categoryList.selectValue(categoryKey);
    }
};

} // namespace

TEST_F(ProductDialogTest, SaveAsksAboutTheCostAndTheCommissionAndWritesOnlyWhatPassed) {
    const kelString rings = addCategory(u"Rings");
    const std::string high = "Confirm Commission Rate: The Commission Rate seems to be fairly high, are you sure you "
                             "want the commission rate that your employees receive to be at ";
    // Yes has the opposite effect here from the commission question: it means the user wants to
    // enter the cost, so the save stops, and No lets it go on.
    const std::string noCost = "Warning: You did not specify the product cost, by not setting its value, the profit "
                               "report will not be able to calculate the profit correctly, would you like to enter "
                               "the product cost now?";
    struct Case {
        std::u16string cost;
        std::u16string commission;
        // The replies to the questions in the order they appear; a box that merely informs needs
        // none, which is why a refused 100.01 has an empty list.
        std::vector<int> answers;
        // The expected boxes as "title: text" joined by " | "; a box without a title therefore
        // starts with ": ".
        std::string boxes;
        bool saved;
    } cases[] = {
        {u"4.00", u"100.00", {IDYES}, high + "100.00 Percent? | : Successfully Saved!", true},
        {u"4.00", u"100.01", {}, ": The Commission Rate cannot exceed 100%", false},
        {u"4.00", u"70.00", {}, ": Successfully Saved!", true},
        {u"4.00", u"70.01", {IDNO}, high + "70.01 Percent?", false},
        {u"0.00", u"", {IDYES}, noCost, false},
        {u"0.00", u"", {IDNO}, noCost + " | : Successfully Saved!", true},
        {u"0.01", u"", {}, ": Successfully Saved!", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(kelString(c.cost)) + " / " + u8(kelString(c.commission)));
        // Boxes are recorded across editors, so without this each case would also see those of the
        // cases before it.
        hl::ClearMessageBoxRecords();
        // A SKU of its own for each case, R-1 to R-7, keeps the rows saved earlier from clashing
        // with this one or being counted for it.
        const std::u16string sku = u"R-" + std::u16string(kelString(++n).view());
        ProductDialog editor;
        step([&] {
            fillNew(editor, sku, rings, c.cost);
            typeInto(editor.commissionField, c.commission);
            // The answers have to be waiting before the click, since the questions come up while
            // the save is still running inside it.
            for (int answer : c.answers) hl::ScriptMessageBoxAnswer(answer);
            click(editor.saveButton);
        });
        step([&] { click(editor.closeButton); });
        editor.doModal(frame.get());
        EXPECT_EQ(boxes(), c.boxes);
        SqlStatement stored(u"SELECT COUNT(*) FROM Product WHERE Sku = ");
        stored.appendText(kelString(sku));
        EXPECT_EQ(scalar(stored).toInt64(), c.saved ? 1 : 0);
        // Closing with the close button gives 0 even after a successful save; "save and close" is
        // what gives 1.
        EXPECT_EQ(editor.result, 0);
    }
}

TEST_F(ProductDialogTest, ANewProductIsInsertedOnceAndItsSkuThenChangesOnlyByRenaming) {
    const kelString rings = addCategory(u"Rings");
    ProductDialog editor;
    step([&] {
        EXPECT_EQ(u8(editor.getTitle()), "Product Setup");
        // Stock and renaming both need a stored row, so neither is offered before the first save.
        EXPECT_EQ(editor.productInventoryButton.isEnabled(), 0);
        EXPECT_EQ(editor.renameSkuButton.isEnabled(), 0);
        // The POS colours start on the theme's.
        EXPECT_EQ(u8(editor.backgroundChooser.getColor().toString()),
                  u8(kelDrawable::getMenuButtonColor().toString()));
        fillNew(editor, u"OPAL-1", rings);
        click(editor.saveButton);
    });
    step([&] {
        // Stored: the stock can be entered at once, and the SKU changes only through "Rename Sku".
        EXPECT_EQ(editor.skuField.isEnabled(), 0);
        EXPECT_EQ(editor.renameSkuButton.isEnabled(), 1);
        EXPECT_EQ(editor.productInventoryButton.isEnabled(), 1);
        // The second save goes through the same editor and must update the row just inserted; a
        // second insert would show up in the row count at the end.
        typeInto(editor.priceField, u"30");
        click(editor.saveButton);
    });
    step([&] { click(editor.renameSkuButton); });
    step([] { answer(u"  OPAL-2 "); });
    step([&] {
        // The blanks around the typed "  OPAL-2 " are cut off before the SKU is taken.
        EXPECT_EQ(u8(editor.skuField.getText()), "OPAL-2");
        click(editor.renameSkuButton);
    });
    step([] { answer(u"OPAL-3"); });
    step([&] { click(editor.saveAndCloseButton); });
    editor.doModal(frame.get());
    // Two boxes for the two plain saves: the renames and the final save-and-close report nothing.
    EXPECT_EQ(boxes(), ": Successfully Saved! | : Successfully Saved!");
    EXPECT_EQ(editor.result, 1);
    // Exactly one row carries the name, after three saves and two renames.
    EXPECT_EQ(rows(u"Product WHERE Name = 'Opal ring OPAL-1'"), 1);
    const kelString key = editor.product.keluid;
    EXPECT_EQ(u8(column(u"Product", key, u"Sku")), "OPAL-3");
    EXPECT_DOUBLE_EQ(column(u"Product", key, u"Price").toDouble(), 30);
    EXPECT_EQ(u8(column(u"Product", key, u"CategoryID")), u8(rings));
    EXPECT_EQ(u8(column(u"Product", key, u"IsServiceProduct")), "N");
    EXPECT_EQ(u8(column(u"Product", key, u"BackgroundColor")), u8(kelDrawable::getMenuButtonColor().toString()));
}

TEST_F(ProductDialogTest, TheFormShowsCountsWholeMoneyWithTwoDecimalsAndNoCategoryItDoesNotList) {
    const kelString rings = addCategory(u"Rings");
    const kelString listed = addItem(u"LISTED", rings);
    // Neither the category nor the option set exists in the lists, and both stock figures have
    // fractions, so each value is one that the form cannot show as stored.
    const kelString unlisted = addItem(u"GONE", u"NO-SUCH-CATEGORY", [](Product& p) {
        p.CurrentInventory = 12.9;
        p.MinimumInventory = 3.7;
        p.Price = 5;
        p.ProductOption = u"No such set";
    });
    ProductDialog editor;
    step([&] { click(editor.editButton); });
    // A listed product is shown first so that its category is selected when the second one
    // arrives; only then could a stale selection be seen.
    step([&] { pick(listed); });
    step([&] {
        EXPECT_EQ(u8(editor.categoryList.getSelectedValue()), u8(rings));
        click(editor.editButton);
    });
    step([&] { pick(unlisted); });
    step([&] {
        // Counts are cut, not rounded: 12.9 shows as 12 and 3.7 as 3.
        EXPECT_EQ(u8(editor.currentInventoryField.getText()), "12");
        EXPECT_EQ(editor.currentInventoryField.isEnabled(), 0);
        EXPECT_EQ(u8(editor.minimumField.getText()), "3");
        EXPECT_EQ(u8(editor.priceField.getText()), "5.00");
        // The category of the product shown before is not left standing.
        EXPECT_EQ(editor.categoryList.getSelectedIndex(), -1);
        EXPECT_EQ(editor.optionList.getSelectedIndex(), -1);
        click(editor.saveButton);
    });
    step([&] { click(editor.closeButton); });
    editor.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Successfully Saved!");
    // With nothing selected in a list, the save keeps the stored text instead of blanking it.
    EXPECT_EQ(u8(column(u"Product", unlisted, u"CategoryID")), "NO-SUCH-CATEGORY");
    EXPECT_EQ(u8(column(u"Product", unlisted, u"ProductOption")), "No such set");
    // The minimum is read back from its field, so 3.7 becomes the 3 that was shown, whereas the
    // current stock, whose field is disabled, keeps its 12.9.
    EXPECT_DOUBLE_EQ(column(u"Product", unlisted, u"MinimumInventory").toDouble(), 3);
    EXPECT_DOUBLE_EQ(stockOf(unlisted), 12.9) << "a save leaves the stock alone";
}

TEST_F(ProductDialogTest, ARentalProductShowsTheTypeRentalInEveryEditionAndKeepsItsFlag) {
    const kelString rings = addCategory(u"Rings");
    // One row serves all the editions. The first pass already stores IsServiceProduct as Y, so the
    // later passes also show that the rental flag wins over the service flag when the type is
    // chosen for display.
    const kelString rental = addItem(u"RENT-1", rings, [](Product& p) {
        p.IsRentalProduct = true;
        p.RentalDurationPeriod = u"MONTHS";
    });
    for (const char16_t* edition : {u"VelRetail", u"VelRestaurant", u"VelSalon", u"VelGasStation", u"VelJewelry",
                                    u"VelCellular", u"VelRental", u"VelWholesale"}) {
        SCOPED_TRACE(u8(kelString(edition)));
        // The edition is global state and is set before the editor is built; the fixture's release
        // puts it back for the tests that follow.
        GetSoftware()->SetEdition(edition);
        hl::ClearMessageBoxRecords();
        ProductDialog editor;
        editor.product.FindByKeluid(rental);
        step([&] {
            editor.ShowProduct();
            EXPECT_EQ(u8(editor.productTypeList.getSelectedText()), "Rental");
            EXPECT_EQ(u8(editor.priceLabel.getText()), "Rental Fee:");
            EXPECT_EQ(editor.wholesalePriceField.getVisibleFlag(), 0);
            // The rental edition offers no months.
            EXPECT_EQ(editor.rentalPeriodList.getSelectedIndex(), GetSoftware()->IsRental() ? -1 : 2);
            // Changing the type relabels the form and hides the stock field at once, before
            // anything is saved.
            editor.productTypeList.selectText(u"Service");
            EXPECT_EQ(u8(editor.nameLabel.getText()), "Service Name");
            EXPECT_EQ(editor.currentInventoryField.getVisibleFlag(), 0);
            editor.SaveProduct(0);
        });
        step([&] { editor.CloseDialog(); });
        editor.doModal(frame.get());
        // Where the rental box is not laid out, the flag stays; the service flag follows the type.
        EXPECT_EQ(u8(column(u"Product", rental, u"IsRentalProduct")), "Y");
        EXPECT_EQ(u8(column(u"Product", rental, u"IsServiceProduct")), "Y");
        // This holds in the rental edition too, where the list had no entry for months and nothing
        // was selected: the save leaves the stored period alone.
        EXPECT_EQ(u8(column(u"Product", rental, u"RentalDurationPeriod")), "MONTHS");
    }
}

TEST_F(ProductDialogTest, RecalculateShowsTheRebuiltStockWhichALaterSaveKeeps) {
    const kelString rings = addCategory(u"Rings");
    // The 7 is written straight into the record with no booking behind it, so a rebuild from the
    // bookings cannot arrive at it.
    const kelString ring = addItem(u"RING-9", rings, [](Product& p) { p.CurrentInventory = 7; });
    ProductDialog editor;
    editor.product.FindByKeluid(ring);
    step([&] {
        editor.ShowProduct();
        // Stock booked behind the editor's back.
        InventoryAdjustment adjustment;
        adjustment.ProductID = ring;
        adjustment.AdjustmentQuantity = 4;
        kelString error;
        ASSERT_EQ(adjustment.Save(error), 1) << u8(error);
        click(editor.recalculateButton);
    });
    step([&] {
        // Only the adjustment of 4 counts: the result is neither the old 7 nor 7 + 4 = 11.
        EXPECT_EQ(u8(editor.currentInventoryField.getText()), "4");
        click(editor.saveButton);
    });
    step([&] {
        // New drops the product from the form, so the second Recalculate has nothing to work on
        // and answers with a box.
        click(editor.newButton);
        click(editor.recalculateButton);
    });
    step([&] { click(editor.closeButton); });
    editor.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Successfully Saved! | Nothing selected: No product is currently selected");
    // The save after Recalculate did not bring back the 7 that the editor had loaded.
    EXPECT_DOUBLE_EQ(stockOf(ring), 4);
}

TEST_F(ProductDialogTest, StockReceivedFromTheEditorShowsAsTheStoredCountWhenItsDialogCloses) {
    const kelString rings = addCategory(u"Rings");
    const kelString ring = addItem(u"RING-7", rings, [](Product& p) { p.CurrentInventory = 7; });
    // The stock entry names a supplier, so one has to be stored before its combo can offer it.
    Supplier supplier;
    supplier.Name = u"Gem Traders";
    kelString error;
    ASSERT_EQ(supplier.Save(error), 1) << u8(error);
    ProductDialog editor;
    editor.product.FindByKeluid(ring);
    step([&] {
        editor.ShowProduct();
        EXPECT_EQ(u8(editor.currentInventoryField.getText()), "7");
        click(editor.productInventoryButton);
    });
    step([&] {
        auto* stock = open<ProductInventoryDialog>();
        ASSERT_NE(stock, nullptr);
        click(stock->addItemButton);
    });
    step([&] {
        auto* entry = open<ProductInventoryItemDialog>();
        ASSERT_NE(entry, nullptr);
        entry->supplierCombo.selectValue(supplier.keluid);
        entry->quantityField.setText(u"5");
        entry->okPressed();
    });
    // Two dialogs lie over the editor by now. Accepting the entry closed the inner one; closing
    // this one lets the editor's click on the stock button finish and refresh the count.
    step([&] { click(open<ProductInventoryDialog>()->closeButton); });
    step([&] {
        EXPECT_EQ(u8(editor.currentInventoryField.getText()), "12") << "shown without Recalculate";
        click(editor.saveButton);
    });
    step([&] { click(editor.closeButton); });
    editor.doModal(frame.get());
    // 7 + 5 = 12 survives the save, so the editor does not write back the count it showed at
    // first.
    EXPECT_DOUBLE_EQ(stockOf(ring), 12);
}

TEST_F(ProductDialogTest, CategoriesRenameAndTheMenuWithoutStockCategories) {
    // A category of another type than STOCK must stay out of both the menu and the list, so the
    // editor starts as if there were none.
    addCategory(u"Sauces", 0, u"MODIFIER");
    {
        ProductDialog editor;
        step([&] {
            EXPECT_EQ(editor.categoryMenu.getItemCount(), 0);
            EXPECT_EQ(editor.categoryList.getItemCount(), 0);
            click(editor.renameCategoryButton);
        });
        step([&] { click(editor.closeButton); });
        editor.doModal(frame.get());
        EXPECT_EQ(boxes(), "No category is currently selected.: Please select the category you wish to rename.");
    }
    // Drops the box of the first editor, so that the check at the end sees only the renames.
    hl::ClearMessageBoxRecords();
    const kelString rings = addCategory(u"Rings", 1);
    addCategory(u"Chains", 2);
    ProductDialog editor;
    step([&] {
        ASSERT_EQ(editor.categoryMenu.getItemCount(), 2);
        // selectItem marks the entry and ChooseCategory then makes it the current category, the
        // one that rename and delete act on.
        editor.categoryMenu.selectItem(rings);
        editor.ChooseCategory();
        EXPECT_EQ(u8(editor.currentCategoryId), u8(rings));
        click(editor.renameCategoryButton);
    });
    // Differs from the stored "Chains" only in letter case and is still refused as a duplicate.
    step([] { answer(u"chains"); });
    step([&] { click(editor.renameCategoryButton); });
    step([] { answer(u"RINGS"); }); // its own name in other letter case: nothing to do
    // No new selection is needed: the category stays current after a refused rename and after one
    // that changed nothing.
    step([&] { click(editor.renameCategoryButton); });
    step([] { answer(u"Bands"); });
    step([&] {
        kelString text, value;
        editor.categoryList.getItem(0, text, value);
        EXPECT_EQ(u8(text), "Bands");
        click(editor.closeButton);
    });
    editor.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Another category with the same name already exists");
    EXPECT_EQ(u8(column(u"Category", rings, u"Name")), "Bands");
}

TEST_F(ProductDialogTest, DeletingACategoryMovesItsProductsAndRemovesItTogetherOrNotAtAll) {
    const kelString rings = addCategory(u"Rings", 1);
    const kelString chains = addCategory(u"Chains", 2);
    // With a product in the category, the delete has two writes to make: moving the product and
    // removing the category. The trigger makes the second one fail.
    const kelString ring = addItem(u"RING-1", rings);
    // First the removal fails: the products stay where they were.
    ASSERT_EQ(db->Execute(kelString(u"CREATE TRIGGER keep BEFORE DELETE ON Category BEGIN "
                                    u"SELECT RAISE(ABORT, 'kept'); END")),
              1);
    ProductDialog editor;
    editor.product.FindByKeluid(ring);
    // Used for both attempts, and it chooses the category anew each time. The click opens the
    // picker for the new category, so it has to come last in its step.
    auto deleteRings = [&] {
        editor.categoryMenu.selectItem(rings);
        editor.ChooseCategory();
        hl::ScriptMessageBoxAnswer(IDOK);  // the products must go to another category
        click(editor.deleteCategoryButton);
    };
    step([&] {
        editor.ShowProduct();
        deleteRings();
    });
    step([&] { pick(chains); });
    step([&] {
        EXPECT_EQ(u8(column(u"Product", ring, u"CategoryID")), u8(rings)) << "the move is rolled back";
        EXPECT_EQ(rows(u"Category"), 2);
        // The trigger must go before the second attempt, which then runs the same path to its end.
        ASSERT_EQ(db->Execute(kelString(u"DROP TRIGGER keep")), 1);
        deleteRings();
    });
    step([&] { pick(chains); });
    step([&] {
        EXPECT_EQ(editor.categoryMenu.getItemCount(), 1);
        EXPECT_TRUE(editor.currentCategoryId.isEmpty());
        // The form's product is where the delete moved it.
        EXPECT_EQ(u8(editor.categoryList.getSelectedValue()), u8(chains));
        // A save from the form after the delete must not put the product back into the removed
        // category.
        click(editor.saveButton);
    });
    step([&] { click(editor.closeButton); });
    editor.doModal(frame.get());
    EXPECT_EQ(rows(u"Category"), 1);
    EXPECT_EQ(u8(column(u"Product", ring, u"CategoryID")), u8(chains));
    // Looks for the question inside the recorded text instead of comparing the whole, which covers
    // both the failed and the successful attempt.
    EXPECT_NE(boxes().find("Confirm Deletion: Are you sure you want to permanently delete this category?"),
              std::string::npos)
        << boxes();
}

TEST_F(ProductDialogTest, TheRestaurantsItemGridShowsTheCategoryAndIsFilledAgainAfterARearrangement) {
    GetSoftware()->SetEdition(u"VelRestaurant");
    const kelString pizza = addCategory(u"Pizza", 1);
    addCategory(u"Drinks", 2);
    // The file and the records differ on purpose: P1 names it in lower case, P2 names a file that
    // is not there, and P3 reaches the existing file by a path that leaves the folder.
    putImage("Margherita.GIF");
    const kelString margherita = addItem(u"P1", pizza, [](Product& p) { p.Picture = u"margherita.gif"; });
    addItem(u"P2", pizza, [](Product& p) { p.Picture = u"missing.gif"; });
    addItem(u"P3", pizza, [](Product& p) { p.Picture = u"../images/Margherita.GIF"; });
    ProductDialog editor;
    step([&] {
        EXPECT_EQ(u8(editor.getTitle()), "Item Setup");
        EXPECT_EQ(u8(editor.nameLabel.getText()), "Item Name:");
        EXPECT_EQ(u8(editor.cardPanel.getCurrentCardName()), "CategoryItems");
        // No category is chosen yet, so this only brings up the box that is checked at the end.
        click(editor.rearrangeItemsButton);
    });
    step([&] {
        editor.categoryMenu.selectItem(pizza);
        editor.ChooseCategory();
        ASSERT_EQ(editor.itemGrid.getItemCount(), 3);
        std::vector<std::string> images;
        for (const char16_t* sku : {u"P1", u"P2", u"P3"}) {
            kelString caption, image;
            kelColor background, text;
            Product item;
            item.FindBySku(sku);
            editor.itemGrid.getItem(item.keluid, caption, image, background, text);
            images.push_back(u8(kelFile::getFileName(image)));
        }
        // Found in any letter case; missing or outside the folder: no picture.
        EXPECT_EQ(images, (std::vector<std::string>{"Margherita.GIF", "", ""}));
        click(editor.rearrangeCategoriesButton);
    });
    // Accepted without moving anything; the grid is emptied all the same.
    step([] { open<kelRearrangerDialog>()->okPressed(); });
    step([&] {
        EXPECT_EQ(editor.itemGrid.getItemCount(), 0);
        // The category stays current although its grid is empty, so choosing it again must reload
        // the items and not be skipped as no change.
        EXPECT_EQ(u8(editor.currentCategoryId), u8(pizza));
        // The same category again fills the grid.
        editor.categoryMenu.selectItem(pizza);
        editor.ChooseCategory();
        EXPECT_EQ(editor.itemGrid.getItemCount(), 3);
        // Stands in for a press on the item's button: the event carries the grid's id as its
        // source and the product's key as its command, and the editor opens that item's detail
        // card.
        ActionEvent press;
        press.setSourceId(editor.itemGrid.getId());
        press.commandText = margherita;
        editor.actionPerformed(press);
        EXPECT_EQ(u8(editor.cardPanel.getCurrentCardName()), "ItemDetail");
        EXPECT_EQ(u8(editor.skuField.getText()), "P1");
    });
    step([&] {
        // The colour captions beside their choosers stand whole ("utton Background:" was all of them).
        for (kelLabel* caption : {&editor.backgroundLabel, &editor.foregroundLabel}) {
            EXPECT_GT(caption->getWidth(), 0);
            EXPECT_EQ(u8(caption->getWholeTextAt(0, 0)), "") << u8(caption->getText()) << " " << caption->getWidth();
        }
        // Cancel leaves the item and returns to the grid card; it does not close the editor.
        click(editor.cancelItemButton);
    });
    step([&] {
        EXPECT_EQ(u8(editor.cardPanel.getCurrentCardName()), "CategoryItems");
        click(editor.closeButton);
    });
    editor.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Please select a category first");
}

TEST(ProductImages, NamesMadeFromDataStayInTheImagesFolder) {
    // The refused names hold a slash or a backslash or are empty; blanks and "&" are accepted, as
    // category names may contain them.
    struct Case {
        const char16_t* name;
        bool safe;
    } cases[] = {{u"cat_Rings.gif", true},   {u"cat_Gold & Silver.gif", true}, {u"cat_../x.gif", false},
                 {u"cat_a/b.gif", false},    {u"cat_a\\b.gif", false},          {u"", false},
                 {u"product_12.gif", true}};
    for (const Case& c : cases)
        EXPECT_EQ(ProductImages::IsSafeName(c.name), c.safe) << u8(kelString(c.name));
    // The length of 3 is passed because the array has no terminator and a zero in the middle,
    // where a plain C string would end after "a".
    const char16_t withNul[] = {u'a', u'\0', u'b'};
    EXPECT_FALSE(ProductImages::IsSafeName(kelString(withNul, 3)));
}
