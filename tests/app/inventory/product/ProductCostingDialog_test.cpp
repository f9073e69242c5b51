// The cost lines of a product over a real SQLite database: the quantity a line needs, a description
// unique to the product, and a line shown as stored when the dialog opens again.
#include "app/inventory/product/ProductCostingDialog.h"

#include <gtest/gtest.h>

#include "ProductEditorTest.h"

using namespace producttest;

namespace {

class CostLinesTest : public ProductEditorTest {
protected:
    void SetUp() override {
        ProductEditorTest::SetUp();
        pizza = addItem(u"PIZZA", addCategory(u"Pizza"));
    }

    kelString pizza;
};

} // namespace

TEST_F(CostLinesTest, ALineNeedsAQuantityAboveACentAndADescriptionOfItsOwn) {
    ProductCostingDialog lines(pizza);
    auto add = [&](std::initializer_list<std::u16string> given) {
        step([&] { click(lines.addItemButton); });
        step([texts = std::vector<std::u16string>(given)] { answerAll(texts); });
    };
    add({u"Flour", u"0.01", u"1"});
    add({u"Flour", u"", u"1"});
    add({u"Flour", u"0.02", u"1"});
    add({u"Cheese", u"2.75", u"3.5"});
    add({u"Cheese", u"1", u"1"});
    add({u"", u"1", u"1"});  // no description: nothing, and no box
    step([&] {
        EXPECT_EQ(u8(lines.costingGrid.getTitle()), "Product Ingredients");
        EXPECT_EQ(cells(lines.costingGrid, u"Description"), (std::vector<std::string>{"Flour", "Cheese"}));
        EXPECT_EQ(cells(lines.costingGrid, u"Quantity"), (std::vector<std::string>{"0.02", "2.75"}));
        click(lines.closeButton);
    });
    lines.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Error adding item: Quantity is not set | : Error adding item: Quantity is not set | : Error "
                       "adding item: This description already exists for this product");
    EXPECT_EQ(rows(u"ProductCosting"), 2);
}

TEST_F(CostLinesTest, ALineReopensAsStoredAndAnEditKeepsItsQuantity) {
    ProductCostingDialog lines(pizza);
    step([&] { click(lines.addItemButton); });
    step([] { answerAll({u"Cheese", u"2.75", u"3.5"}); });
    step([&] { click(lines.closeButton); });
    lines.doModal(frame.get());
    // The stored line as "description|quantity|cost", the numbers to the cent.
    const auto stored = [] {
        auto value = [](const char16_t* column) {
            return scalar(SqlStatement(kelString(u"SELECT ") + column + u" FROM ProductCosting"));
        };
        return u8(value(u"Description")) + "|" + u8(kelString(value(u"Quantity").toDouble(), 2)) + "|" +
               u8(kelString(value(u"Cost").toDouble(), 2));
    };
    EXPECT_EQ(stored(), "Cheese|2.75|3.50");

    // The dialog opened again shows the line as stored; the edit asks with the line's own values, and a
    // new cost alone leaves the quantity as it was, on the screen and in the table.
    ProductCostingDialog again(pizza);
    step([&] {
        EXPECT_EQ(cells(again.costingGrid, u"Description"), std::vector<std::string>{"Cheese"});
        EXPECT_EQ(cells(again.costingGrid, u"Quantity"), std::vector<std::string>{"2.75"});
        EXPECT_EQ(cells(again.costingGrid, u"Cost"), std::vector<std::string>{"3.50"});
        again.costingGrid.setSelectedRow(0);
        click(again.editItemButton);
    });
    step([] {
        auto* question = open<kelMultipleInputDialog>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(u8(question->getRow(0).field.getText()), "Cheese");
        EXPECT_EQ(u8(question->getRow(1).field.getText()), "2.75");
        EXPECT_EQ(u8(question->getRow(2).field.getText()), "3.50");
        question->getRow(2).field.setText(kelString(u"4"));
        question->okPressed();
    });
    step([&] {
        EXPECT_EQ(cells(again.costingGrid, u"Description"), std::vector<std::string>{"Cheese"});
        EXPECT_EQ(cells(again.costingGrid, u"Quantity"), std::vector<std::string>{"2.75"});
        EXPECT_EQ(cells(again.costingGrid, u"Cost"), std::vector<std::string>{"4.00"});
        EXPECT_EQ(stored(), "Cheese|2.75|4.00");
        EXPECT_EQ(rows(u"ProductCosting"), 1) << "the edit changes the line, it adds none";
        again.costingGrid.setSelectedRow(0);
        click(again.deleteItemButton);
    });
    step([&] {
        EXPECT_EQ(again.costingGrid.storeRowCount(), 0);
        click(again.closeButton);
    });
    again.doModal(frame.get());
    EXPECT_EQ(boxes(), "Confirm deletion: Are you sure you want to delete the selected item?");
    EXPECT_EQ(rows(u"ProductCosting"), 0);
}
