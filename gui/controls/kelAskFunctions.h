// The ask functions: one free function per question a screen puts to the user. Each builds its
// standard dialog on the stack, runs it modally over the given component (the main window when it
// is null), and answers 1 when the user accepted; only then are the in/out values written, so a
// cancelled question leaves the caller's values as they were.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/controls/kelNumberEntry.h"

class kelComponent;

// ---- Single values.
// The password flag is only read: non-zero shows every character as '*'. The field spans 1 to 5 of
// the six columns, any other span all of them.
int32_t askString(kelComponent* parent, const kelString& prompt, kelString& text, int32_t& password,
                  const kelString& title, int32_t fieldSpan = -1);
// A count of whole things asked as askString asks a text: the field takes digits alone, up to the bound
// of a count (kelNumberEntry::largestCount), and tells each key it refuses just below itself; the
// caller checks the count against its own range.
int32_t askCount(kelComponent* parent, const kelString& prompt, kelString& count, const kelString& title);
int32_t askNote(kelComponent* parent, const kelString& prompt, kelString& note, const kelString& title);
// The time as 24-hour "HHMM".
int32_t askTime(kelComponent* parent, const kelString& prompt, kelString& time, const kelString& title);
// A range whose maximum is below its minimum is ignored (any value is then accepted).
int32_t askNumber(kelComponent* parent, double minimum, double maximum, int32_t decimals,
                  const kelString& prompt, kelString& number, const kelString& title);
// Either an amount or a whole-number percentage from 0 to 100. After an accepted run the amount is
// the percentage with the flag 1, or the amount with the flag 0; the answer is 1 only when that
// amount is above 0.01. Cancel answers 0 and changes nothing.
int32_t askAmountOrPercentage(kelComponent* parent, double minimum, double maximum, int32_t decimals,
                              const kelString& prompt, double& amount, int32_t& percentage,
                              const kelString& title);
// The mask is used when it is not empty; the value comes back in stored form.
int32_t askMaskedInput(kelComponent* parent, const kelString& prompt, kelString& value, const kelString& mask,
                       const kelString& title);

// ---- Two to four optional texts at once.
// One value of such a question: its caption, its text (in and out), the width of its field, and for a
// field that holds a number its rules (a count of whole things, an amount), which the field types by
// and OK checks.
struct AskedValue {
    const kelString& caption;
    kelString& text;
    int32_t size = -1;
    std::optional<kelNumberEntry::Rules> number = std::nullopt;
};
int32_t askValues(kelComponent* parent, std::initializer_list<AskedValue> values, const kelString& title);
int32_t askTwoValues(kelComponent* parent, const kelString& label1, kelString& text1, const kelString& label2,
                     kelString& text2, const kelString& title, int32_t size1, int32_t size2);
int32_t askThreeValues(kelComponent* parent, const kelString& label1, kelString& text1,
                       const kelString& label2, kelString& text2, const kelString& label3, kelString& text3,
                       const kelString& title, int32_t size1, int32_t size2, int32_t size3);
int32_t askFourValues(kelComponent* parent, const kelString& label1, kelString& text1,
                      const kelString& label2, kelString& text2, const kelString& label3, kelString& text3,
                      const kelString& label4, kelString& text4, const kelString& title, int32_t size1,
                      int32_t size2, int32_t size3, int32_t size4);

// ---- Choosers.
// Date "YYYYMMDD" with year, month (1 to 12) and day; the calendar opens at today.
int32_t askDate(kelComponent* parent, kelString& date, int32_t& day, int32_t& month, int32_t& year,
                const kelString& title);
// Month "YYYYMM" with month (1 to 12) and year; the picker opens at the current month.
int32_t askMonth(kelComponent* parent, kelString& monthText, int32_t& month, int32_t& year,
                 const kelString& title);
int32_t askDateRange(kelComponent* parent, kelString& startDate, kelString& endDate, const kelString& title);
// A number from minimum to maximum (at most 100) picked from a grid of buttons; the title is also the
// noun of the "Please select a ..." message.
int32_t askPickNumber(kelComponent* parent, int32_t minimum, int32_t maximum, int32_t& number,
                      const kelString& title);
// One of the drives of the machine (kelFile::listDrives).
int32_t askDrive(kelComponent* parent, kelString& drive, const kelString& title);
// These two run over the parent as given and set no title; the colour given is not shown.
int32_t askColor(kelComponent* parent, kelColor& colour);
int32_t askFont(kelComponent* parent, kelString& fontName, double& size, int32_t& bold, int32_t& italic,
                int32_t& underlined);
