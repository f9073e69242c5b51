// The product option setup over a real SQLite table of options, run modally over the main frame: a set
// chosen in the combo box shows its groups and selections, selections are added and groups renamed
// through the small input dialog and written at once, and the prices typed into the table are
// written when the dialog is left, whichever way, when they differ from the stored price by a cent.
#include "app/inventory/options/ProductOptionSetupDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/inventory/InventoryScreenTest.h"
#include "app/inventory/options/TextFieldCheckBoxDialog.h"
#include "records/ProductOption.h"

using namespace inventorytest;

namespace {

// The helpers that touch the dialog work on the one open at that moment, so they belong inside a
// step. An ASSERT in a helper ends only that helper; the step that called it goes on.
class OptionSetup : public InventoryScreenTest {
protected:
    // The name doubles as the description, and the flags stay at the record's defaults, which the
    // tests read back as 'N' for IsMultiSelect.
    static kelString addOption(const char16_t* set, const char16_t* group, const char16_t* name, double price) {
        ProductOption option;
        option.ProductOptionName = set;
        option.GroupName = group;
        option.OptionName = name;
        option.OptionDescription = name;
        option.OptionPrice = price;
        kelString error;
        EXPECT_EQ(option.Save(error), 1) << u8(error);
        return option.keluid;
    }
    // A stamp no save writes, so that a row still holding it was not written since.
    static void markUnwritten() { ASSERT_EQ(GetDatabase()->Execute(kelString(u"UPDATE ProductOption SET lastupdatetime = 'unwritten'")), 1); }
    // Compared with "unwritten" this tells whether a row was saved at all, which the price alone
    // cannot: saving 2.50 over 2.50 would leave the same price.
    static std::string stampOf(const kelString& key) {
        SqlStatement query(u"SELECT lastupdatetime FROM ProductOption WHERE keluid = ");
        query.appendText(key);
        return u8(scalar(query));
    }
    static double priceOf(const kelString& key) {
        SqlStatement query(u"SELECT OptionPrice FROM ProductOption WHERE keluid = ");
        query.appendText(key);
        return scalar(query).toDouble();
    }
    static ProductOptionSetupDialog* setup() { return open<ProductOptionSetupDialog>(); }
    // The line of the selection with the name, -1 when none.
    static int32_t lineOf(ProductOptionSetupDialog& d, const char16_t* reference) {
        // Headings are skipped, so a group with the same name as a selection is not taken for it.
        // Case is ignored and the first match wins.
        for (int32_t i = 0; i < d.optionsTable.getLineCount(); ++i)
            if (!d.optionsTable.getLineRecord(i).isHeading && d.optionsTable.getLineRecord(i).reference.equalsIgnoreCase(reference))
                return i;
        return -1;
    }
    // Chooses the set in the combo box as the user's pick does.
    static void chooseSet(const char16_t* set) {
        ASSERT_NE(setup(), nullptr);
        setup()->optionNameCombo.selectText(set);
    }
    // Goes through the mouse and the keyboard as a user would: a click in the middle of the price
    // box, Delete, then the new text. The price stays in the table; nothing here leaves the
    // dialog, which is when it is written.
    static void typePrice(const char16_t* reference, const std::u16string& price) {
        ProductOptionSetupDialog* d = setup();
        ASSERT_NE(d, nullptr);
        const int32_t line = lineOf(*d, reference);
        // Without this check a missing selection would use -1 as a line number.
        ASSERT_GE(line, 0) << "the selection is shown";
        const kelRect box = d->optionsTable.getLineRecord(line).priceBox;
        clickAt(box.x + box.width / 2, box.y + box.height / 2);
        press(VK_DELETE);
        hl::TypeText(price);
    }
};

// Three rows cover the three outcomes: Small is retyped with an equal price, Large gets one cent
// more, and Huge is not touched. Only Large may be written, and this holds for each way of
// leaving, although Close gives 1 and the other two give 0.
TEST_F(OptionSetup, APriceIsWrittenOnlyWhenItDiffersByACentAndOnEveryWayOut) {
    const kelString same = addOption(u"Pizza", u"Size", u"Small", 2.50);
    const kelString cent = addOption(u"Pizza", u"Size", u"Large", 2.50);
    const kelString untouched = addOption(u"Pizza", u"Size", u"Huge", 4);
    // Each way pairs the action that leaves the dialog with the result it must give, and the name
    // labels a failure. The close box is reached with a posted message, which returns at once and
    // is handled after the step has ended.
    struct Way {
        const char* name;
        std::function<void(ProductOptionSetupDialog&)> leave;
        int32_t result;
    } ways[] = {
        {"Close", [](ProductOptionSetupDialog& d) { click(d.closeButton); }, 1},
        {"Escape", [](ProductOptionSetupDialog&) { press(VK_ESCAPE); }, 0},
        {"the close box", [](ProductOptionSetupDialog& d) { PostMessageW(d.getHandle(), WM_CLOSE, 0, 0); }, 0},
    };
    // Rises by a cent each round, because the round before has already stored its price: 2.51 is
    // typed over 2.50, then 2.52 over 2.51, then 2.53 over 2.52. A fixed price would differ only
    // in the first round.
    double typed = 2.51;
    for (const Way& way : ways) {
        // Has to be repeated in each round, since the previous one put a real stamp on Large.
        markUnwritten();
        // Two decimals hide the small error that adding 0.01 in binary can leave. The text is
        // declared outside the steps because they hold it by reference until doModal returns.
        const std::u16string large = str(kelString(typed, 2));
        ProductOptionSetupDialog dialog;
        step([] { chooseSet(u"Pizza"); });
        step([&] {
            // Typed without its last zero, so a comparison of texts would see a change where the
            // number has none.
            typePrice(u"Small", u"2.5");
            typePrice(u"Large", large);
        });
        step([&] { way.leave(*setup()); });
        dialog.doModal(frame.get());
        EXPECT_EQ(dialog.result, way.result) << way.name;
        EXPECT_EQ(stampOf(same), "unwritten") << way.name << ": 2.5 is the stored 2.50";
        EXPECT_EQ(stampOf(untouched), "unwritten") << way.name;
        EXPECT_NE(stampOf(cent), "unwritten") << way.name << ": one cent more is written";
        // EXPECT_DOUBLE_EQ allows a few units in the last place, which covers the difference
        // between the summed value and the price parsed from its text.
        EXPECT_DOUBLE_EQ(priceOf(cent), typed) << way.name;
        typed += 0.01;
    }
}

// Covers the list of sets, the lines of the chosen set and a selection added to it. The new
// selection goes into the group that is current after loading, which the expected lines show to be
// Crust.
TEST_F(OptionSetup, ASetShowsItsGroupsAndASelectionAddedIsWrittenAtOnceAtNoPrice) {
    addOption(u"Pizza", u"Size", u"Small", 1);
    addOption(u"Pizza", u"Crust", u"Thin", 0.5);
    addOption(u"Pasta", u"Sauce", u"Pesto", 2);
    ProductOptionSetupDialog dialog;
    std::vector<std::string> sets, shown;
    std::string title, tableTitle;
    step([&] {
        title = u8(setup()->getTitle());
        // Each set is listed once however many rows it has: Pizza has two. The names come sorted,
        // as Pasta stands first though it was written last.
        for (int32_t i = 0; i < setup()->optionNameCombo.getItemCount(); ++i) {
            kelString text, value;
            setup()->optionNameCombo.getItem(i, text, value);
            sets.push_back(u8(text));
        }
        // The set is chosen before the button is clicked, because the new selection is added to
        // the chosen set. The input it opens is answered in the next step.
        chooseSet(u"Pizza");
        click(setup()->addSelectionButton);
    });
    // The current group is the last one added: Crust.
    step([] {
        auto* input = open<TextFieldCheckBoxDialog>();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(u8(input->captionLabel.getText()), "Selection Name");
        typeInto(input->textField, u"Stuffed");
        // The tick makes the new selection a default one: it appears as "[x]" in the table and as
        // IsDefaultSelection 'Y' in the row.
        click(input->checkBox);
        press(VK_RETURN);
    });
    // Read while the dialog is still open, so the new line has to be in the table without choosing
    // the set again.
    step([&] {
        tableTitle = u8(setup()->optionsTable.getTitle());
        for (int32_t i = 0; i < setup()->optionsTable.getLineCount(); ++i) {
            const auto& line = setup()->optionsTable.getLineRecord(i);
            shown.push_back(line.isHeading ? "#" + u8(line.groupName)
                                           : u8(line.reference) + " " + u8(line.price) + (line.checked ? " [x]" : ""));
        }
        click(setup()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(title, "Product Option Setup");
    EXPECT_EQ(sets, (std::vector<std::string>{"Pasta", "Pizza"}));
    EXPECT_EQ(tableTitle, "Pizza selections");
    // Groups and selections stand in the order written, Size before Crust, and the added selection
    // comes last in its group.
    EXPECT_EQ(shown, (std::vector<std::string>{"#Size", "Small 1.00", "#Crust", "Thin 0.50", "Stuffed 0.00 [x]"}));
    EXPECT_EQ(boxes(), "");
    ProductOption stuffed;
    ASSERT_EQ(stuffed.FindByProductOptionNameAndGroupName(u"Pizza", u"Crust"), 1);
    // The description was never typed; the row takes it over from the name.
    EXPECT_EQ(count(u"ProductOption WHERE OptionName = 'Stuffed' AND GroupName = 'Crust' AND IsDefaultSelection = 'Y' "
                    u"AND OptionDescription = 'Stuffed'"),
              1);
}

// Size and SIZE are equal when case is ignored, so the check for taken names must leave out the
// group being renamed. Two rows in Size show that a rename reaches every row of the group, and
// Crust shows that it stops there.
TEST_F(OptionSetup, AGroupRenamedToItsOwnNameInOtherCaseKeepsTheNewSpellingAndTheNewFlag) {
    addOption(u"Pizza", u"Size", u"Small", 1);
    addOption(u"Pizza", u"Size", u"Large", 2);
    addOption(u"Pizza", u"Crust", u"Thin", 0.5);
    ProductOptionSetupDialog dialog;
    std::string heading;
    step([] { chooseSet(u"Pizza"); });
    step([] {
        const kelRect edit = setup()->optionsTable.getLineRecord(0).editButton;
        ASSERT_GT(edit.width, 1) << "the heading shows Edit Group";
        clickAt(edit.x + edit.width / 2, edit.y + edit.height / 2);
    });
    step([] {
        auto* input = open<TextFieldCheckBoxDialog>();
        ASSERT_NE(input, nullptr);
        // The input opens with the present name filled in.
        EXPECT_EQ(u8(input->textField.getText()), "Size");
        typeInto(input->textField, u"SIZE");
        // Turns the group's flag from 'N' to 'Y' together with the new name, so one confirmation
        // has to write both.
        click(input->checkBox);
        press(VK_RETURN);
    });
    step([&] {
        // Read before closing, to show that the table takes the new spelling at once.
        heading = u8(setup()->optionsTable.getLineRecord(0).groupName);
        click(setup()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "") << "its own name is no other group's";
    EXPECT_EQ(heading, "SIZE");
    EXPECT_EQ(count(u"ProductOption WHERE GroupName = 'SIZE' AND IsMultiSelect = 'Y'"), 2);
    // Crust keeps its own flag, so the update is limited to the renamed group.
    EXPECT_EQ(count(u"ProductOption WHERE GroupName = 'Crust' AND IsMultiSelect = 'N'"), 1);
}

// The two refusals come one after the other in a single rename: the empty name first, with the
// input staying open for the second try.
TEST_F(OptionSetup, ANameTakenByAnotherGroupAndAnEmptyInputAreRefused) {
    addOption(u"Pizza", u"Size", u"Small", 1);
    addOption(u"Pizza", u"Crust", u"Thin", 0.5);
    ProductOptionSetupDialog dialog;
    step([] { chooseSet(u"Pizza"); });
    step([] {
        const kelRect edit = setup()->optionsTable.getLineRecord(0).editButton;
        clickAt(edit.x + edit.width / 2, edit.y + edit.height / 2);
    });
    step([] {
        auto* input = open<TextFieldCheckBoxDialog>();
        ASSERT_NE(input, nullptr);
        typeInto(input->textField, u"");
        press(VK_RETURN);
    });
    step([] {
        auto* input = open<TextFieldCheckBoxDialog>();
        ASSERT_NE(input, nullptr) << "an empty name keeps the input open";
        // Typed in lower case against the stored "Crust", so the comparison with other groups has
        // to ignore case.
        typeInto(input->textField, u"crust");
        press(VK_RETURN);
    });
    step([] { click(setup()->closeButton); });
    dialog.doModal(frame.get());
    // The messages stand in the order they came up, joined by " | ". The second quotes the name as
    // typed, not as stored.
    EXPECT_EQ(boxes(), ": Please enter a value for : \"Option Group Name\" | : This group name (crust) already exists "
                       "under the selected option");
    // Neither attempt changed the row: the group is still called Size.
    EXPECT_EQ(count(u"ProductOption WHERE GroupName = 'Size'"), 1);
}

} // namespace
