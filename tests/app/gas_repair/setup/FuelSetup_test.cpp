// The fuel types, tanks and pumps setup lists over their real tables: the categories offered, blend
// shares read as decimals, duplicates of active rows refused while a deleted name may come back, a
// tank list that cannot be used without fuel types, an initial inventory kept with its fraction, and
// a pump number stored without its surrounding spaces.
#include "app/gas_repair/GasStationTest.h"

#include <algorithm>

#include "app/gas_repair/setup/FuelPumpDialog.h"
#include "app/gas_repair/setup/FuelPumpsDialog.h"
#include "app/gas_repair/setup/FuelTankDialog.h"
#include "app/gas_repair/setup/FuelTanksDialog.h"
#include "app/gas_repair/setup/FuelTypeDialog.h"
#include "app/gas_repair/setup/FuelTypesDialog.h"
#include "compat/win32/MessageBox.h"

using namespace gastest;

namespace {

// Drives the setup lists for fuel types, tanks and pumps together with the entry dialog each
// opens, and checks the messages and the stored rows. One step clicks a button of the list, and a
// later one finds the entry with open, fills it and calls okPressed; the two cannot share a step,
// as the entry has to be open first. A refused entry stays open and can be filled again, while an
// accepted one returns to the list. Message records last until cleared, so tests clear them before
// comparing the next ones.
class FuelSetupTest : public GasStationTest {
protected:
    static std::vector<std::string> items(const kelComboBox& list) {
        std::vector<std::string> out;
        // getItem hands back text and value together; the value is dropped. The order is the
        // list's own, so a caller that does not care about it sorts the result.
        for (int32_t i = 0; i < list.getItemCount(); ++i) {
            kelString text, value;
            list.getItem(i, text, value);
            out.push_back(u8(text));
        }
        return out;
    }
    // Selects the list's row whose first column holds the value.
    template <class List> static void chooseRowSelected(List& dialog, const char16_t* value) {
        // Taking the column's name from the list's own table lets one helper serve fuel types, by
        // name, and tanks, by number.
        const std::vector<std::string> shown = column(dialog.list, List::ListTable().columns.front().name);
        const auto at = std::find(shown.begin(), shown.end(), u8(kelString(value)));
        ASSERT_NE(at, shown.end()) << u8(kelString(value)) << " is not listed";
        // The place in the column read above is the row number: with Premium and Regular shown,
        // Regular is row 1.
        dialog.list.setSelectedRow(at - shown.begin());
    }
    // Fills the open fuel type entry and presses OK.
    static void enterFuelType(const kelString& name, const char16_t* grade1 = nullptr, const char16_t* share1 = u"",
                              const char16_t* grade2 = nullptr, const char16_t* share2 = u"") {
        auto* entry = open<FuelTypeDialog>();
        ASSERT_NE(entry, nullptr) << "no fuel type entry is open";
        entry->nameField.setText(name);
        entry->categoryList.selectValue(u"UNLEADED");
        // A null first grade means an unblended type. Null grades leave the grade lists as they
        // are, but the shares are written in either case, so empty defaults clear what the entry
        // held before.
        entry->blendedBox.setChecked(grade1 != nullptr);
        if (grade1 != nullptr) entry->grade1List.selectText(grade1);
        if (grade2 != nullptr) entry->grade2List.selectText(grade2);
        entry->grade1PercentField.setText(share1);
        entry->grade2PercentField.setText(share2);
        entry->okPressed();
    }
};

} // namespace

TEST_F(FuelSetupTest, FuelTypesOfferTheCategoriesCheckBlendSharesAndRefuseActiveDuplicates) {
    fuelType(u"Regular");
    fuelType(u"Premium");
    FuelTypesDialog dialog;
    // Listed by name, although Regular was stored first.
    EXPECT_EQ(column(dialog.list, u"Name"), (std::vector<std::string>{"Premium", "Regular"}));
    step([&] { click(dialog.addButton); });
    step([&] {
        auto* entry = open<FuelTypeDialog>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(items(entry->categoryList), (std::vector<std::string>{"DIESEL", "NATURAL GAS", "OTHER", "UNLEADED"}));
        EXPECT_EQ(sorted(items(entry->grade1List)), (std::vector<std::string>{"Premium", "Regular"}));
        // 60.50 + 39 = 99.5, half a percent short. Shares read as whole numbers would make 99 and
        // be refused as well, so the accepted 60.50 + 39.50 below is the other half of this check.
        enterFuelType(u"Plus", u"Regular", u"60.50", u"Premium", u"39");
    });
    step([&] {
        EXPECT_EQ(boxes(), ": The total percentage of the blend must be 100") << "99.5 is not 100";
        hl::ClearMessageBoxRecords();
        // The add button is not clicked again: the refused entry is still open and takes the
        // corrected shares, 60.5 + 39.5 = 100.
        enterFuelType(u"Plus", u"Regular", u"60.50", u"Premium", u"39.50");
    });
    step([&] {
        EXPECT_EQ(boxes(), "");
        click(dialog.addButton);
    });
    step([&] { enterFuelType(u"Mid", u"Regular", u"60", u"Premium", u"40"); });
    step([&] {
        EXPECT_EQ(boxes(), "");
        click(dialog.addButton);
    });
    // Unblended, so no share can be at fault and the name alone is refused.
    step([&] { enterFuelType(u"Regular"); });
    step([&] {
        EXPECT_EQ(boxes(), "Duplicate fuel type: This fuel type already exists");
        hl::ClearMessageBoxRecords();
    });
    runModal(dialog);
    EXPECT_EQ(values(u"FuelType", u"Name"), (std::vector<std::string>{"Mid", "Plus", "Premium", "Regular"}));
    EXPECT_EQ(values(u"FuelType", u"Blend1Percent", u"Name = 'Plus'"), std::vector<std::string>{"60.5"});
    EXPECT_EQ(values(u"FuelType", u"Blend2Percent", u"Name = 'Plus'"), std::vector<std::string>{"39.5"});
    EXPECT_EQ(values(u"FuelType", u"Code", u"Name = 'Plus'"), std::vector<std::string>{"Plus"}) << "Code follows Name";

    // A deleted grade's name may be used again; renaming onto an active one is refused.
    FuelTypesDialog again;
    // The answer is scripted ahead of the click, because deleting asks for confirmation while the
    // step is still running.
    hl::ScriptMessageBoxAnswer(IDYES);
    step([&] {
        chooseRowSelected(again, u"Mid");
        click(again.deleteButton);
    });
    step([&] { click(again.addButton); });
    step([&] { enterFuelType(u"Mid"); });
    step([&] {
        // Searches for the one word instead of expecting no boxes, since the delete question is on
        // record as well.
        EXPECT_EQ(boxes().find("Duplicate"), std::string::npos) << boxes();
        hl::ClearMessageBoxRecords();
        chooseRowSelected(again, u"Premium");
        click(again.editButton);
    });
    // The same helper fills an entry opened for editing. Here it renames Premium to Regular, which
    // is refused with a message other than the one for adding.
    step([&] { enterFuelType(u"Regular"); });
    step([&] { EXPECT_EQ(boxes(), "Duplicate fuel name: Another fuel type with the same name already exists"); });
    runModal(again);
    EXPECT_EQ(values(u"FuelType", u"Name"), (std::vector<std::string>{"Mid", "Plus", "Premium", "Regular"}));
    // Both rows named Mid are counted, the deleted one and its successor, while the list of names
    // above shows Mid once.
    EXPECT_EQ(count(u"FuelType WHERE Name = 'Mid'"), 2) << "the deleted row stays, deactivated";
}

TEST_F(FuelSetupTest, TanksNeedAFuelTypeAndKeepTheirInitialInventoryWithItsFraction) {
    {
        // This block ends the first dialog before a fuel type is stored, so the second one starts
        // with the type present.
        FuelTanksDialog dialog;
        step([&] { click(dialog.addButton); });
        step([&] {
            EXPECT_EQ(boxes(), ": You have not setup the fuel types yet, please do so before attempting to setup the "
                               "fuel tanks\n\nA fuel grade is set up under System Administration, \"Fuel Type "
                               "Setup\".");
            EXPECT_EQ(open<FuelTankDialog>(), nullptr) << "the entry closed";
        });
        runModal(dialog);
        EXPECT_EQ(count(u"FuelTank"), 0);
        hl::ClearMessageBoxRecords();
    }
    const kelString premium = fuelType(u"Premium");
    FuelTanksDialog dialog;
    step([&] { click(dialog.addButton); });
    step([&] {
        auto* entry = open<FuelTankDialog>();
        ASSERT_NE(entry, nullptr);
        entry->tankNoField.setText(u"2");
        entry->fuelTypeList.selectValue(premium);
        entry->initialInventoryField.setText(u"1500.75");
        entry->okPressed();
    });
    step([&] {
        EXPECT_EQ(boxes(), "");
        chooseRowSelected(dialog, u"2");
        click(dialog.editButton);
    });
    step([&] {
        auto* entry = open<FuelTankDialog>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(u8(entry->initialInventoryField.getText()), "1500.75");
        // Changes the description alone, so the inventory goes from table to field and back; a
        // field that dropped the fraction would store 1500 here.
        entry->descriptionField.setText(u"North");
        entry->okPressed();
    });
    runModal(dialog);
    EXPECT_EQ(values(u"FuelTank", u"InitialInventory"), std::vector<std::string>{"1500.75"});
    EXPECT_EQ(values(u"FuelTank", u"Description"), std::vector<std::string>{"North"});
}

TEST_F(FuelSetupTest, APumpNumberIsStoredWithoutItsSpacesAndIsOneNumberWithThem) {
    FuelPumpsDialog dialog;
    // Has to be called inside a step, once the click on the add button has opened the entry.
    auto enter = [](const char16_t* number) {
        auto* entry = open<FuelPumpDialog>();
        ASSERT_NE(entry, nullptr);
        entry->pumpNoField.setText(number);
        entry->okPressed();
    };
    step([&] { click(dialog.addButton); });
    step([&] { enter(u"  7 "); });
    step([&] { click(dialog.addButton); });
    // The first entry was typed with spaces and stored as 7, so the plain 7 meets the same number
    // and is refused, leaving one row.
    step([&] { enter(u"7"); });
    step([&] { EXPECT_EQ(boxes(), "Duplicate fuel pump: This fuel pump already exists"); });
    runModal(dialog);
    EXPECT_EQ(values(u"FuelPump", u"PumpNo"), std::vector<std::string>{"7"});
}
