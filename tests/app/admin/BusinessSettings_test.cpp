// The business settings dialog over the real settings table: the row made with the defaults when there
// is none, hours typed as "9:30" stored as numbers and shown padded, every refusal with its box and the
// entries kept, the units that an empty field leaves alone, the edition switches, and "Save" that says
// so and stays open while "Save and Close" closes.
#include "AdminTest.h"

#include "app/admin/setup/BusinessSettingsDialog.h"
#include "core/App_Software.h"

using namespace admintest;

namespace {

// Keeps two views apart: cell() reads what the open grid holds, settingsColumn() what the database
// holds, so a test can tell a typed entry from a saved one.
class BusinessSettingsTest : public AdminTest {
protected:
    // The edition test sets the edition on the object GetSoftware() returns, not on a dialog, so
    // it is put back after each test, even one ended early by a failed assertion.
    void TearDown() override {
        GetSoftware()->SelectJewelryEdition();
        AdminTest::TearDown();
    }
    static std::string cell(BusinessSettingsDialog& d, int64_t row, const char16_t* column) {
        kelString value;
        d.hoursGrid.getCellValue(row, column, value);
        return u8(value);
    }
    kelString settingsColumn(const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM BusinessSettings WHERE isactive = 'Y'");
    }
};

} // namespace

// The steps are only queued here and run in this order inside runModal(), so everything they refer
// to has to live until it returns. One dialog goes through seven refused saves, then one that
// succeeds, and a second dialog reads the result back.
TEST_F(BusinessSettingsTest, HoursAreStoredAsNumbersAndEveryRefusalSaysWhyAndKeepsTheEntries) {
    ASSERT_EQ(count(u"BusinessSettings"), 0);
    BusinessSettingsDialog dialog;
    step([&] {
        EXPECT_EQ(count(u"BusinessSettings"), 1) << "the defaults stored as the row";
        EXPECT_EQ(dialog.hoursGrid.storeRowCount(), 7);
        for (int64_t row = 0; row < 7; ++row) {
            EXPECT_EQ(cell(dialog, row, u"StartTime"), "10:00");
            EXPECT_EQ(cell(dialog, row, u"EndTime"), "18:00");
        }
        EXPECT_EQ(cell(dialog, 1, u"DayName"), "Monday");
        EXPECT_EQ(u8(dialog.datePartOne.getSelectedText()), "Month");
        EXPECT_EQ(u8(dialog.leftMargin.getValue()), "5");
        // Sunday's valid 9:30 waits in the grid through all the refusals. The stored hour stays 10
        // until a save succeeds, so a 9 there would betray a partial write.
        dialog.hoursGrid.setCellValue(0, u"StartTime", u"9:30");
        dialog.hoursGrid.setCellValue(1, u"StartTime", u"24:00");
        click(dialog.saveButton);
    });
    // The fields of the other tabs are filled as their tab would show them; the hours tab is in front.
    struct Refusal {
        std::function<void()> change;
        const char* box;
    };
    // The order matters: each change mends the fault before it and brings in the next one.
    // Monday's 24:00 becomes 12:60, then 17:00 with an end of 09:00, and so on, so that each save
    // stops at the new fault.
    const Refusal refusals[] = {
        {[&] { dialog.hoursGrid.setCellValue(1, u"StartTime", u"12:60"); },
         "Invalid Start time: Invalid start time for Monday - minutes must be between 0 and 59"},
        {[&] {
             dialog.hoursGrid.setCellValue(1, u"StartTime", u"17:00");
             dialog.hoursGrid.setCellValue(1, u"EndTime", u"09:00");
         },
         "Invalid End time: End Time cannot be earlier than the Start Time"},
        {[&] {
             dialog.hoursGrid.setCellValue(1, u"EndTime", u"17:00"); // equal to the start passes
             // With Monday passing, the check gets on to Tuesday, where minutes that are no number
             // get the same message as minutes out of range.
             dialog.hoursGrid.setCellValue(2, u"EndTime", u"18:7x");
         },
         "Invalid End time: Invalid end time for Tuesday - minutes must be between 0 and 59"},
        {[&] {
             dialog.hoursGrid.setCellValue(2, u"EndTime", u"");  // an empty time is 00:00 ...
             dialog.hoursGrid.setCellValue(2, u"StartTime", u""); // ... and so is its start
             dialog.telephoneMaskField.setText(u"999");
         },
         "Invalid telephone mask: The telephone mask you have entered does not contain any '#' characters"},
        {[&] {
             dialog.telephoneMaskField.setText(u"+## ####");
             dialog.datePartTwo.selectValue(u"MONTH");
         },
         ": The date format you have selected is invalid, each component of the date must be unique"},
        {[&] { dialog.datePartTwo.selectIndex(-1); }, "Part 2: Invalid Date Format"},
    };
    step([&] {
        EXPECT_EQ(boxes(), "Invalid Start time: Invalid start time for Monday - hour must be between 0 and 23");
    });
    // Each refusal is a reference into the array above, which is still there when the steps run.
    for (const Refusal& refusal : refusals) {
        step([&] {
            hl::ClearMessageBoxRecords();
            refusal.change();
            click(dialog.saveButton);
        });
        step([&] {
            // Position 0 means that the recorded text begins with this box, which is why the step
            // before clears the records.
            EXPECT_EQ(boxes().find(refusal.box), 0u) << boxes();
            EXPECT_EQ(u8(settingsColumn(u"SundayStartHour")), "10") << "nothing written";
        });
    }
    step([&] {
        hl::ClearMessageBoxRecords();
        dialog.datePartTwo.selectValue(u"DAY");
        dialog.sizeUnitField.setText(u"");
        dialog.currencyNameField.setText(u"");
        dialog.weightUnitField.setText(u"KG");
        dialog.topMargin.setValue(u"12");
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": Saved Successfully!");
        EXPECT_EQ(cell(dialog, 0, u"StartTime"), "9:30") << "the entries stay as typed";
        // Cancel here only closes the dialog with result 0; the row saved a step earlier stays
        // written.
        click(dialog.cancelButton);
    });
    runModal(dialog);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(u8(settingsColumn(u"SundayStartHour")), "9");
    EXPECT_EQ(u8(settingsColumn(u"SundayStartMinute")), "30");
    EXPECT_EQ(u8(settingsColumn(u"TuesdayStartHour")), "0");
    EXPECT_EQ(u8(settingsColumn(u"TuesdayEndMinute")), "0");
    EXPECT_EQ(u8(settingsColumn(u"TelephoneMask")), "+## ####");
    EXPECT_EQ(u8(settingsColumn(u"SizeUnit")), "Inch") << "an emptied unit keeps the stored one";
    EXPECT_EQ(u8(settingsColumn(u"WeightUnit")), "KG");
    EXPECT_EQ(u8(settingsColumn(u"CurrencyName")), "") << "an emptied currency name is stored empty";
    EXPECT_EQ(u8(settingsColumn(u"PrinterMarginTop")), "12");

    BusinessSettingsDialog again;
    step([&] {
        // The stored 9 and 30 come back padded as 09:30, and Tuesday's two zeros as 00:00.
        EXPECT_EQ(cell(again, 0, u"StartTime"), "09:30");
        EXPECT_EQ(cell(again, 2, u"EndTime"), "00:00");
        click(again.saveAndCloseButton);
    });
    runModal(again);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(again.GetResult(), 1);
}

TEST_F(BusinessSettingsTest, EachEditionShowsOnlyItsOwnSwitchAndTheOtherIsWrittenBackAsStored) {
    BusinessSettings stored;
    stored.LoadActive();
    // Switched on before the first dialog, because VelRetail and VelRestaurant do not show this
    // box and would lose the setting if they saved a default in its place.
    stored.IsWaitingListEnabled = true;
    kelString error;
    ASSERT_EQ(stored.Save(error), 1) << u8(error);
    struct Case {
        const char16_t* edition;
        bool reservationShown, waitingListShown;
    } cases[] = {{u"VelRetail", false, false}, {u"VelRestaurant", true, false}, {u"VelSalon", false, true}};
    for (const Case& c : cases) {
        GetSoftware()->SetEdition(c.edition);
        BusinessSettingsDialog dialog;
        step([&] {
            EXPECT_EQ(dialog.reservationSystemBox.getParent() != nullptr, c.reservationShown) << u8(kelString(c.edition));
            EXPECT_EQ(dialog.waitingListBox.getParent() != nullptr, c.waitingListShown) << u8(kelString(c.edition));
            // Ticked under VelRestaurant alone; VelSalon then saves with this box hidden and has
            // to keep it on.
            if (c.reservationShown) dialog.reservationSystemBox.setChecked(1);
            click(dialog.saveAndCloseButton);
        });
        // Runs inside the loop because the step refers to this round's dialog, which ends with the
        // round.
        runModal(dialog);
    }
    BusinessSettings after;
    after.LoadActive();
    EXPECT_TRUE(after.IsWaitingListEnabled);
    EXPECT_TRUE(after.IsReservationSystemEnabled);
}
