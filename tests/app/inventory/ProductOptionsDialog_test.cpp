// The product option selection over a real SQLite table of options, run modally over the main frame
// as the sale screen runs it: the set's groups with their flags and default ticks as the rows are read
// (the database layer lists rows without an order column latest first: the row written last is read
// first), OK handing back the ticked selections with their stored prices, and Cancel and the close
// box giving 0.
#include "app/inventory/ProductOptionsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sale/SaleDatabaseTest.h"
#include "records/ProductOption.h"

using namespace saletest;

namespace {

class OptionSelectionTest : public SaleDatabaseTest {
protected:
    // Rows in the order written; each gives its keluid.
    static kelString addOption(const char16_t* set, const char16_t* group, const char16_t* name, double price,
                               bool multi, bool preset) {
        ProductOption option;
        option.ProductOptionName = set;
        option.GroupName = group;
        option.OptionName = name;
        option.OptionDescription = kelString(name) + u" (description)";
        option.OptionPrice = price;
        option.IsMultiSelect = multi;
        option.IsDefaultSelection = preset;
        kelString error;
        EXPECT_EQ(option.Save(error), 1) << u8(error);
        return option.keluid;
    }
    // The table's lines as "#Group" for a heading and "name[x]" or "name[ ]" for a selection, with
    // "*" after a multi-choice line.
    static std::vector<std::string> lines(const ProductOptionsDialog& dialog) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < dialog.optionsTable.getLineCount(); ++i) {
            const kelMultiOptionsTableLine& line = dialog.optionsTable.getLineRecord(i);
            if (line.isHeading) {
                out.push_back("#" + u8(line.groupName));
                continue;
            }
            out.push_back(u8(line.reference) + (line.checked ? "[x]" : "[ ]") + (line.multiSelect ? "*" : ""));
        }
        return out;
    }
    int32_t run(ProductOptionsDialog& dialog, std::vector<std::string>& shown,
                const std::function<void(ProductOptionsDialog&)>& act) {
        then([&, act] {
            auto* d = open<ProductOptionsDialog>();
            ASSERT_NE(d, nullptr);
            shown = lines(*d);
            act(*d);
        });
        dialog.doModal(frame.get());
        return dialog.result;
    }
};

TEST_F(OptionSelectionTest, GroupsTakeTheirFirstRowsFlagAndASingleChoiceKeepsTheLastDefaultRead) {
    // Written in this order, so read in the reverse one.
    addOption(u"Pizza", u"Size", u"Large", 3, true, true);
    addOption(u"Pizza", u"Size", u"Small", 0, false, true);
    addOption(u"Pizza", u"Extras", u"Olives", 0.5, false, false);
    addOption(u"Pizza", u"extras", u"Cheese", 1, true, true);
    addOption(u"Pasta", u"Sauce", u"Pesto", 2, false, true);
    ProductOptionsDialog dialog(u"Pizza");
    std::vector<std::string> shown;
    std::string title;
    ASSERT_EQ(run(dialog, shown, [&](ProductOptionsDialog& d) {
                  title = u8(d.getTitle());
                  click(d.getOkButton());
              }),
              1);
    EXPECT_EQ(title, "Product Option Selection");
    // "extras" is read first, so the group is multi-choice and keeps that spelling; "Small" is
    // read first in Size, making it single-choice, and "Large" read after it keeps the tick.
    EXPECT_EQ(shown, (std::vector<std::string>{"#extras", "Cheese[x]*", "Olives[ ]*", "#Size", "Small[ ]",
                                               "Large[x]"}));
    const std::vector<OptionSelection> chosen = dialog.GetSelectedOptions();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(u8(chosen[0].GroupName), "extras");
    EXPECT_EQ(u8(chosen[0].OptionName), "Cheese");
    EXPECT_EQ(chosen[0].IsChecked, 1);
    EXPECT_EQ(chosen[0].IsMultiSelect, 1);
    EXPECT_DOUBLE_EQ(chosen[0].Price, 1.0);
    EXPECT_EQ(u8(chosen[1].OptionName), "Large");
    EXPECT_EQ(chosen[1].IsMultiSelect, 0);
    EXPECT_DOUBLE_EQ(chosen[1].Price, 3.0);
    EXPECT_TRUE(chosen[1].Note.isEmpty());
}

TEST_F(OptionSelectionTest, EachEntryCarriesItsRowsKeyAndTheStoredPriceRoundedToTwoDecimals) {
    const kelString key = addOption(u"Coffee", u"Milk", u"Oat", 0.555, true, true);
    ProductOptionsDialog dialog(u"Coffee");
    std::vector<std::string> shown;
    ASSERT_EQ(run(dialog, shown, [](ProductOptionsDialog& d) { press(VK_RETURN); }), 1);
    const std::vector<OptionSelection> chosen = dialog.GetSelectedOptions();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(u8(chosen[0].OptionKey), u8(key));
    EXPECT_DOUBLE_EQ(chosen[0].Price, 0.56);
}

TEST_F(OptionSelectionTest, ASetWithoutActiveRowsGivesAnEmptyListWithResultOne) {
    addOption(u"Tea", u"Sugar", u"Cane", 0.25, true, true);
    ASSERT_EQ(db->Execute(kelString(u"UPDATE ProductOption SET isactive = 'N'")), 1);
    for (const char16_t* set : {u"Tea", u"", u"No such set"}) {
        ProductOptionsDialog dialog(set);
        std::vector<std::string> shown;
        ASSERT_EQ(run(dialog, shown, [](ProductOptionsDialog& d) { click(d.getOkButton()); }), 1);
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(dialog.GetSelectedOptions().empty());
    }
}

TEST_F(OptionSelectionTest, CancelEscapeAndTheCloseBoxGiveZero) {
    addOption(u"Tea", u"Sugar", u"Cane", 0.25, true, true);
    const std::function<void(ProductOptionsDialog&)> ways[] = {
        [](ProductOptionsDialog& d) { click(d.getCancelButton()); },
        [](ProductOptionsDialog&) { press(VK_ESCAPE); },
        [](ProductOptionsDialog& d) { hl::CloseBox(d.getHandle()); },
    };
    for (const auto& way : ways) {
        ProductOptionsDialog dialog(u"Tea");
        std::vector<std::string> shown;
        EXPECT_EQ(run(dialog, shown, way), 0);
        EXPECT_TRUE(dialog.GetSelectedOptions().empty());
    }
}

} // namespace
