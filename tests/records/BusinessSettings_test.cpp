// The business settings row: created with the defaults by the first LoadActive, repaired on load where
// an older or hand-edited row lacks a unit, a date-format part or the telephone mask.
#include "RecordDatabaseTest.h"
#include "records/BusinessSettings.h"

using recordtest::RecordDatabaseTest;

namespace {

class BusinessSettingsTest : public RecordDatabaseTest {
protected:
    const kelString table = BusinessSettings::TableName();

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, BusinessSettings::CreateTable(db));
    }
};

TEST_F(BusinessSettingsTest, TheFirstLoadActiveStoresTheDefaultsOnce) {
    BusinessSettings settings;
    ASSERT_EQ(1, settings.LoadActive());
    EXPECT_EQ(rowCount(table), 1);
    EXPECT_FALSE(settings.keluid.isEmpty());
    EXPECT_FALSE(settings.NativeID.isEmpty());
    const struct {
        const char16_t* column;
        const char* value;
    } stored[] = {
        {u"SundayStartHour", "10"},
        {u"SundayEndHour", "18"},
        {u"SaturdayEndMinute", "0"},
        {u"DateFormatPartOne", "MONTH"},
        {u"DateFormatPartTwo", "DAY"},
        {u"DateFormatPartThree", "YEAR"},
        {u"TelephoneMask", "(###) ###-####"},
        {u"CurrencyName", "Dollar"},
        {u"CurrencySymbol", "$"},
        {u"PrinterMarginBottom", "5"},
        {u"WeightUnit", "LB"},
        {u"SizeUnit", "Inch"},
        {u"VolumeUnit", "Gallon"},
        {u"IsReservationSystemEnabled", "N"},
        {u"IsWaitingListEnabled", "N"},
        {u"InvoiceNote", ""},
    };
    for (const auto& s : stored) {
        EXPECT_EQ(this->stored(table, settings.keluid, kelString(s.column)).toUtf8(), s.value)
            << kelString(s.column);
    }

    BusinessSettings again;
    ASSERT_EQ(1, again.LoadActive());
    EXPECT_EQ(again.keluid.toUtf8(), settings.keluid.toUtf8());
    EXPECT_EQ(rowCount(table), 1);
}

TEST_F(BusinessSettingsTest, LoadRepairsMissingUnitsDateFormatAndMask) {
    struct Case {
        const char* name;
        ColumnValueList row;
        const char* weight;
        const char* size;
        const char* volume;
        const char* dateParts; // one, two, three joined by "/"
        const char* mask;
    } cases[] = {
        {"empty units and mask",
         {{u"WeightUnit", u""}, {u"SizeUnit", u"  "}, {u"TelephoneMask", u""}},
         "LB",
         "Inch",
         "Gallon",
         "MONTH/DAY/YEAR",
         "(###) ###-####"},
        {"units and mask as stored",
         {{u"WeightUnit", u"KG"},
          {u"SizeUnit", u"cm"},
          {u"VolumeUnit", u"Litre"},
          {u"TelephoneMask", u"####-####"}},
         "KG",
         "cm",
         "Litre",
         "MONTH/DAY/YEAR",
         "####-####"},
        {"one date part missing resets all three",
         {{u"DateFormatPartOne", u"YEAR"}, {u"DateFormatPartTwo", u""}, {u"DateFormatPartThree", u"DAY"}},
         "LB",
         "Inch",
         "Gallon",
         "MONTH/DAY/YEAR",
         "(###) ###-####"},
        {"three parts stay, even with one twice",
         {{u"DateFormatPartOne", u"DAY"}, {u"DateFormatPartTwo", u"DAY"}, {u"DateFormatPartThree", u"YEAR"}},
         "LB",
         "Inch",
         "Gallon",
         "DAY/DAY/YEAR",
         "(###) ###-####"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(1, db.Execute(kelString(u"DELETE FROM BusinessSettings")));
        insertRow(table, c.row);
        BusinessSettings settings;
        ASSERT_EQ(1, settings.LoadActive());
        EXPECT_EQ(settings.WeightUnit.toUtf8(), c.weight);
        EXPECT_EQ(settings.SizeUnit.toUtf8(), c.size);
        EXPECT_EQ(settings.VolumeUnit.toUtf8(), c.volume);
        EXPECT_EQ((settings.DateFormatPartOne + u"/" + settings.DateFormatPartTwo + u"/" +
                   settings.DateFormatPartThree)
                      .toUtf8(),
                  c.dateParts);
        EXPECT_EQ(settings.TelephoneMask.toUtf8(), c.mask);
        // Opening hours are not repaired.
        EXPECT_TRUE(settings.MondayStartHour.isEmpty());
        EXPECT_EQ(rowCount(table), 1);
    }
}

TEST_F(BusinessSettingsTest, FlagsAreTrueOnlyForY) {
    struct Case {
        const char16_t* stored;
        bool expected;
    } cases[] = {{u"Y", true}, {u"y", true}, {u"N", false}, {u"1", false}, {u"Yes", false}, {u"", false}};
    for (const Case& c : cases) {
        ASSERT_EQ(1, db.Execute(kelString(u"DELETE FROM BusinessSettings")));
        insertRow(table, {{u"IsWaitingListEnabled", c.stored}, {u"IsReservationSystemEnabled", c.stored}});
        BusinessSettings settings;
        ASSERT_EQ(1, settings.LoadActive());
        EXPECT_EQ(settings.IsWaitingListEnabled, c.expected) << kelString(c.stored);
        EXPECT_EQ(settings.IsReservationSystemEnabled, c.expected) << kelString(c.stored);
    }

    BusinessSettings settings;
    ASSERT_EQ(1, settings.LoadActive());
    settings.IsWaitingListEnabled = true;
    settings.IsReservationSystemEnabled = true;
    kelString error;
    ASSERT_EQ(1, settings.Save(error)) << error;
    EXPECT_EQ(stored(table, settings.keluid, kelString(u"IsWaitingListEnabled")).toUtf8(), "Y");
    EXPECT_EQ(stored(table, settings.keluid, kelString(u"IsReservationSystemEnabled")).toUtf8(), "Y");
}

TEST_F(BusinessSettingsTest, WithoutATableNothingIsStoredAndTheDefaultsStay) {
    ASSERT_EQ(1, db.Execute(kelString(u"DROP TABLE BusinessSettings")));
    BusinessSettings settings;
    settings.CurrencyName = u"Euro";
    EXPECT_EQ(0, settings.LoadActive());
    EXPECT_EQ(settings.CurrencyName.toUtf8(), "Dollar");
    EXPECT_TRUE(settings.keluid.isEmpty());
}

} // namespace
