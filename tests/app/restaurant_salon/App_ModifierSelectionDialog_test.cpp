// The modifier selection over real modifier categories and modifiers, run modally over the main frame
// and worked with clicks and keys: each press of a modifier adds a row, the custom modifier adds one of
// its own, a price typed into a row is the price handed back, another category keeps the rows, and OK
// without rows keeps the dialog open.
#include "app/restaurant_salon/App_ModifierSelectionDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/restaurant_salon/ModifierTest.h"

using namespace modifiertest;

namespace {

class ModifierSelection : public ModifierTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        sauces = addCategory(u"Sauces");
        toppings = addCategory(u"Toppings");
        addModifier(sauces, u"Extra Sauce", 0.75);
        addModifier(toppings, u"Bacon", 1.5);
        addModifier(toppings, u"Onions", 0.25);
    }
    static App_ModifierSelectionDialog* dialog() { return open<App_ModifierSelectionDialog>(); }
    // The layer lists rows without an order column latest first: Toppings, then Sauces; in
    // Toppings, Onions, then Bacon.
    static void clickMenu(int32_t index) { clickItem(dialog()->categoryMenu, index); }
    static void clickButton(int32_t index) { ModifierTest::clickButton(dialog()->availableModifiers, index); }
    static std::vector<std::string> pairs(const std::vector<kelProperty>& chosen) {
        std::vector<std::string> out;
        for (const kelProperty& p : chosen)
            out.push_back(u8(p.name) + "=" + u8(p.value));
        return out;
    }
    kelString sauces, toppings;
};

TEST_F(ModifierSelection, EachPressAddsARowAndAnotherCategoryKeepsTheRows) {
    App_ModifierSelectionDialog selection;
    int32_t toppingButtons = 0, sauceButtons = 0;
    then([&] { clickMenu(0); });
    then([&] {
        toppingButtons = dialog()->availableModifiers.getItemCount();
        // Bacon three times: three rows.
        clickButton(1);
    });
    then([&] { clickButton(1); });
    then([&] { clickButton(1); });
    then([&] { clickMenu(1); });
    then([&] {
        sauceButtons = dialog()->availableModifiers.getItemCount();
        clickButton(0);
    });
    then([&] { click(dialog()->okButton); });
    selection.doModal(frame.get());
    EXPECT_EQ(toppingButtons, 2);
    EXPECT_EQ(sauceButtons, 1);
    EXPECT_EQ(selection.result, 1);
    // The price as the database gives it back.
    EXPECT_EQ(pairs(selection.chosenModifiers),
              (std::vector<std::string>{"Bacon=1.5", "Bacon=1.5", "Bacon=1.5", "Extra Sauce=0.75"}));
    EXPECT_EQ(boxes(), "");
}

TEST_F(ModifierSelection, CustomModifiersAndTypedPricesAreHandedBackAsTyped) {
    App_ModifierSelectionDialog selection;
    std::string missing;
    then([&] {
        // No name: refused.
        typeInto(dialog()->customPrice, u"2");
        click(dialog()->addCustomButton);
    });
    then([&] {
        missing = boxes();
        typeInto(dialog()->customName, u"  No Salt  ");
        typeInto(dialog()->customPrice, u"");
        click(dialog()->addCustomButton);
    });
    then([&] {
        typeInto(dialog()->customName, u"Side Salad");
        typeInto(dialog()->customPrice, u" 3.5 ");
        click(dialog()->addCustomButton);
    });
    then([&] {
        // A price typed over the second row's cell.
        kelGrid& grid = dialog()->selectedModifiers;
        const kelRect cell = grid.getCellRect(1, grid.findColumn(u"price"));
        ASSERT_GT(cell.width, 0);
        clickAt(cell.x + cell.width / 2, cell.y + cell.height / 2);
    });
    then([&] {
        hl::TypeText(u"4.25");
        click(dialog()->okButton);
    });
    selection.doModal(frame.get());
    EXPECT_EQ(missing, "Missing entry: You did not enter a custom modifier name");
    ASSERT_EQ(selection.result, 1);
    EXPECT_EQ(pairs(selection.chosenModifiers), (std::vector<std::string>{"No Salt=", "Side Salad=4.25"}));
}

TEST_F(ModifierSelection, OkWithoutRowsStaysOpenAndCancelGivesZero) {
    App_ModifierSelectionDialog selection;
    bool stillOpen = false;
    then([&] {
        // A modifier pressed before any category is chosen adds nothing.
        click(dialog()->okButton);
    });
    then([&] {
        stillOpen = dialog() != nullptr;
        click(dialog()->cancelButton);
    });
    selection.doModal(frame.get());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes(), "No selection made: You did not select any modifiers");
    EXPECT_EQ(selection.result, 0);
    EXPECT_TRUE(selection.chosenModifiers.empty());
}

} // namespace
