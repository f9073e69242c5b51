// The one row of the business's general settings: opening hours per weekday, the order of the parts
// of a displayed date, the telephone mask, the currency, the invoice note, printer margins, units, and
// whether the restaurant's reservation system and waiting list are shown. LoadActive creates the row
// with the defaults when the table has none.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class BusinessSettings {
public:
    kelString keluid;
    kelString NativeID;
    // Hours of the 24-hour clock and minutes, as text without leading zeros ("10", "0").
    kelString SundayStartHour;
    kelString SundayStartMinute;
    kelString SundayEndHour;
    kelString SundayEndMinute;
    kelString MondayStartHour;
    kelString MondayStartMinute;
    kelString MondayEndHour;
    kelString MondayEndMinute;
    kelString TuesdayStartHour;
    kelString TuesdayStartMinute;
    kelString TuesdayEndHour;
    kelString TuesdayEndMinute;
    kelString WednesdayStartHour;
    kelString WednesdayStartMinute;
    kelString WednesdayEndHour;
    kelString WednesdayEndMinute;
    kelString ThursdayStartHour;
    kelString ThursdayStartMinute;
    kelString ThursdayEndHour;
    kelString ThursdayEndMinute;
    kelString FridayStartHour;
    kelString FridayStartMinute;
    kelString FridayEndHour;
    kelString FridayEndMinute;
    kelString SaturdayStartHour;
    kelString SaturdayStartMinute;
    kelString SaturdayEndHour;
    kelString SaturdayEndMinute;
    kelString InvoiceNote;
    // "MONTH", "DAY" or "YEAR" each.
    kelString DateFormatPartOne;
    kelString DateFormatPartTwo;
    kelString DateFormatPartThree;
    // Each "#" stands for one digit.
    kelString TelephoneMask;
    kelString CurrencyName;
    kelString CurrencySymbol;
    kelString PrinterMarginLeft;
    kelString PrinterMarginTop;
    kelString PrinterMarginRight;
    kelString PrinterMarginBottom;
    kelString WeightUnit;
    kelString SizeUnit;
    kelString VolumeUnit;
    bool IsReservationSystemEnabled = false;
    bool IsWaitingListEnabled = false;

    BusinessSettings();
    static kelString TableName() { return kelString(u"BusinessSettings"); }
    static const RecordTable<BusinessSettings>& ColumnTable();

    int32_t Reset();
    // The row, then the repairs of what an older or hand-edited row may lack: empty units, date-format
    // parts and telephone mask get their defaults (in the object, not in the table).
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    // The settings row, stored with the defaults first when the table has none. 1 when loaded or
    // created; 0 (with the defaults in the object) when neither could be done.
    int32_t LoadActive();
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
