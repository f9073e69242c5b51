/*
 * Keeps the business's settings in a stored row and fills in defaults where values are missing.
 * Defaults come in two ways: Reset puts those of the column table into the object, and Load
 * replaces blanks found in some columns of a stored row. LoadActive joins the two: it resets,
 * looks for a row that is not deactivated, and then either loads that row or saves the defaults as
 * a new one. Neither Reset nor the repairs write to the database.
 */
#include "records/BusinessSettings.h"

#include "records/RecordOperations.h"

namespace {

// An empty (or all-blank) setting takes its default.
void repairEmpty(kelString& value, const char16_t* fallback) {
    // Trimming works on the member itself, so a filled value changes too: " LB " becomes "LB".
    value.trim();
    if (value.isEmpty()) value = fallback;
}

} // namespace

const RecordTable<BusinessSettings>& BusinessSettings::ColumnTable() {
    using enum ColumnType;
    using B = BusinessSettings;
    // Where a column has a fifth entry, that is its default, for instance opening at 10:00 and
    // closing at 18:00 on every day of the week. The defaults of the units, the date-format parts
    // and the telephone mask are written out again in Load; change both places together, or a new
    // row and a repaired one will differ.
    static const RecordTable<BusinessSettings> table{
        {
            {u"SundayStartHour", &B::SundayStartHour, Varchar, 3, u"10"},
            {u"SundayStartMinute", &B::SundayStartMinute, Varchar, 3, u"0"},
            {u"SundayEndHour", &B::SundayEndHour, Varchar, 3, u"18"},
            {u"SundayEndMinute", &B::SundayEndMinute, Varchar, 3, u"0"},
            {u"MondayStartHour", &B::MondayStartHour, Varchar, 3, u"10"},
            {u"MondayStartMinute", &B::MondayStartMinute, Varchar, 3, u"0"},
            {u"MondayEndHour", &B::MondayEndHour, Varchar, 3, u"18"},
            {u"MondayEndMinute", &B::MondayEndMinute, Varchar, 3, u"0"},
            {u"TuesdayStartHour", &B::TuesdayStartHour, Varchar, 3, u"10"},
            {u"TuesdayStartMinute", &B::TuesdayStartMinute, Varchar, 3, u"0"},
            {u"TuesdayEndHour", &B::TuesdayEndHour, Varchar, 3, u"18"},
            {u"TuesdayEndMinute", &B::TuesdayEndMinute, Varchar, 3, u"0"},
            {u"WednesdayStartHour", &B::WednesdayStartHour, Varchar, 3, u"10"},
            {u"WednesdayStartMinute", &B::WednesdayStartMinute, Varchar, 3, u"0"},
            {u"WednesdayEndHour", &B::WednesdayEndHour, Varchar, 3, u"18"},
            {u"WednesdayEndMinute", &B::WednesdayEndMinute, Varchar, 3, u"0"},
            {u"ThursdayStartHour", &B::ThursdayStartHour, Varchar, 3, u"10"},
            {u"ThursdayStartMinute", &B::ThursdayStartMinute, Varchar, 3, u"0"},
            {u"ThursdayEndHour", &B::ThursdayEndHour, Varchar, 3, u"18"},
            {u"ThursdayEndMinute", &B::ThursdayEndMinute, Varchar, 3, u"0"},
            {u"FridayStartHour", &B::FridayStartHour, Varchar, 3, u"10"},
            {u"FridayStartMinute", &B::FridayStartMinute, Varchar, 3, u"0"},
            {u"FridayEndHour", &B::FridayEndHour, Varchar, 3, u"18"},
            {u"FridayEndMinute", &B::FridayEndMinute, Varchar, 3, u"0"},
            {u"SaturdayStartHour", &B::SaturdayStartHour, Varchar, 3, u"10"},
            {u"SaturdayStartMinute", &B::SaturdayStartMinute, Varchar, 3, u"0"},
            {u"SaturdayEndHour", &B::SaturdayEndHour, Varchar, 3, u"18"},
            {u"SaturdayEndMinute", &B::SaturdayEndMinute, Varchar, 3, u"0"},
            {u"InvoiceNote", &B::InvoiceNote, Varchar, 1024},
            {u"DateFormatPartOne", &B::DateFormatPartOne, Varchar, 10, u"MONTH"},
            {u"DateFormatPartTwo", &B::DateFormatPartTwo, Varchar, 10, u"DAY"},
            {u"DateFormatPartThree", &B::DateFormatPartThree, Varchar, 10, u"YEAR"},
            {u"TelephoneMask", &B::TelephoneMask, Varchar, 30, u"(###) ###-####"},
            {u"CurrencyName", &B::CurrencyName, Varchar, 40, u"Dollar"},
            {u"CurrencySymbol", &B::CurrencySymbol, Varchar, 10, u"$"},
            {u"PrinterMarginLeft", &B::PrinterMarginLeft, Varchar, 5, u"5"},
            {u"PrinterMarginTop", &B::PrinterMarginTop, Varchar, 5, u"5"},
            {u"PrinterMarginRight", &B::PrinterMarginRight, Varchar, 5, u"5"},
            {u"PrinterMarginBottom", &B::PrinterMarginBottom, Varchar, 5, u"5"},
            {u"WeightUnit", &B::WeightUnit, Varchar, 30, u"LB"},
            {u"SizeUnit", &B::SizeUnit, Varchar, 30, u"Inch"},
            {u"VolumeUnit", &B::VolumeUnit, Varchar, 30, u"Gallon"},
            {u"IsReservationSystemEnabled", &B::IsReservationSystemEnabled, Varchar, 1},
            {u"IsWaitingListEnabled", &B::IsWaitingListEnabled, Varchar, 1},
        },
        {}};
    return table;
}

BusinessSettings::BusinessSettings() {
    Reset();
}

int32_t BusinessSettings::Reset() {
    return ResetRecord(*this);
}

int32_t BusinessSettings::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    repairEmpty(WeightUnit, u"LB");
    repairEmpty(SizeUnit, u"Inch");
    repairEmpty(VolumeUnit, u"Gallon");
    // The three parts are repaired together, so that a date never shows a part twice for want of one.
    kelString one = DateFormatPartOne, two = DateFormatPartTwo, three = DateFormatPartThree;
    // The copies are trimmed here, not the members. With "DAY", "" and "YEAR", filling only the
    // gap would give DAY, DAY, YEAR; instead all three go back to MONTH, DAY, YEAR.
    if (one.trim().isEmpty() || two.trim().isEmpty() || three.trim().isEmpty()) {
        DateFormatPartOne = u"MONTH";
        DateFormatPartTwo = u"DAY";
        DateFormatPartThree = u"YEAR";
    }
    repairEmpty(TelephoneMask, u"(###) ###-####");
    return 1;
}

int32_t BusinessSettings::Save(kelString& error) {
    return SaveRecord(*this, error);
}

int32_t BusinessSettings::LoadActive() {
    // Both early returns below leave the object as it is here, so the caller gets the defaults
    // even if it held another row before.
    Reset();
    RecordRecordset recordset;
    if (!recordset.AddFilter(kelString(u"isactive"), kelString(u"<>"), kelString(u"N"))) return 0;
    // A failed query ends here and is not taken for an empty table, which could store a second row
    // of defaults.
    if (!recordset.Open(TableName())) return 0;
    // If several rows match, the first one is used.
    if (recordset.MoveFirst()) return Load(recordset.Id());
    // A new database: the defaults become the row that every reader loads from now on.
    kelString ignored;
    // The object still holds the defaults from Reset. Save's result is passed on, so 0 means that
    // the row could not be stored; the error text goes no further, since LoadActive has no
    // parameter for it.
    return Save(ignored);
}

int32_t BusinessSettings::CreateTable(IDatabase& database) {
    return CreateRecordTable<BusinessSettings>(database);
}
