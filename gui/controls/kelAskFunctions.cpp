/*
 * Asks the user for values, one function per kind of question. Each builds its dialog on the
 * stack, fills it from the caller's variables and runs it through runAskDialog. Unless that gives
 * 1 the function returns 0 before writing anything, so a cancelled question leaves the caller's
 * variables as they were. After an accepted one the entries are copied back into the same
 * variables.
 */
#include "gui/controls/kelAskFunctions.h"

#include "gui/controls/kelAskDialogRun.h"
#include "gui/controls/kelGetAmountOrPercentageDialog.h"
#include "gui/controls/kelGetMaskedInputDialog.h"
#include "gui/controls/kelGetNoteDialog.h"
#include "gui/controls/kelGetNumberDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelGetTimeDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

// The list's order is the link between values and rows: the first loop adds one row per value, and
// the second reads the rows back by the same count from 0. Each text serves as the starting entry
// and receives the answer.
int32_t askValues(kelComponent* parent, std::initializer_list<AskedValue> values, const kelString& title) {
    kelMultipleInputDialog dialog;
    for (const AskedValue& v : values) {
        dialog.addField(v.caption, v.text, 0, v.size);
        // The row just added is the last one, hence the count less 1. A value without number rules
        // keeps the plain field.
        if (v.number) dialog.getRow(dialog.getRowCount() - 1).field.setNumberEntry(*v.number);
    }
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    int32_t i = 0;
    for (const AskedValue& v : values)
        dialog.getValue(v.text, i++);
    return 1;
}

// The password flag is only read, although it is passed by reference; any value but 0 switches the
// entry field to password mode.
int32_t askString(kelComponent* parent, const kelString& prompt, kelString& text, int32_t& password,
                  const kelString& title, int32_t fieldSpan) {
    kelGetStringDialog dialog;
    if (password != 0) dialog.entryField.setPasswordMode();
    dialog.prompt = prompt;
    dialog.entryField.setText(text);
    dialog.fieldSpan = fieldSpan;
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    text = dialog.entryField.getText();
    return 1;
}

// This is the dialog of askString with its field limited to whole numbers; the count goes in and
// comes back as text, so the caller converts it.
int32_t askCount(kelComponent* parent, const kelString& prompt, kelString& count, const kelString& title) {
    kelGetStringDialog dialog;
    dialog.entryField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true});
    dialog.prompt = prompt;
    dialog.entryField.setText(count);
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    count = dialog.entryField.getText();
    return 1;
}

int32_t askNote(kelComponent* parent, const kelString& prompt, kelString& note, const kelString& title) {
    kelGetNoteDialog dialog;
    dialog.prompt = prompt;
    dialog.note = note;
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    note = dialog.note;
    return 1;
}

int32_t askTime(kelComponent* parent, const kelString& prompt, kelString& time, const kelString& title) {
    kelGetTimeDialog dialog;
    dialog.prompt = prompt;
    dialog.title = title;
    dialog.timeSelector.setTime(time);
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    time = dialog.timeSelector.getTime();
    return 1;
}

// The limits and decimals are handed to the dialog before the starting number is set; the accepted
// text is returned without another range check here.
int32_t askNumber(kelComponent* parent, double minimum, double maximum, int32_t decimals,
                  const kelString& prompt, kelString& number, const kelString& title) {
    kelGetNumberDialog dialog;
    dialog.setRange(minimum, maximum, decimals);
    dialog.prompt = prompt;
    dialog.entryField.setText(number);
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    number = dialog.entryField.getText();
    return 1;
}

// One number serves two meanings, told apart by the percentage flag: 15 with flag 1 is 15 percent,
// 15 with flag 0 is an amount. Unlike in the other questions, 0 does not prove a cancel: an
// accepted entry of 0.01 or less also returns 0, and amount and percentage have been written by
// then.
int32_t askAmountOrPercentage(kelComponent* parent, double minimum, double maximum, int32_t decimals,
                              const kelString& prompt, double& amount, int32_t& percentage,
                              const kelString& title) {
    kelGetAmountOrPercentageDialog dialog;
    dialog.setRange(minimum, maximum, decimals);
    dialog.prompt = prompt;
    // Only a percentage from 0 to 100 starts in the spinner; a larger or negative one starts in
    // the amount field, whatever the flag says.
    if (percentage != 0 && amount >= 0 && amount <= 100) {
        dialog.percentageSpinner.setValue(kelString(static_cast<int32_t>(amount)));
    } else {
        // An amount shows the decimals the field takes ("0.00", not "0.000000").
        dialog.amountField.setText(kelString(amount, decimals));
    }
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    const int32_t percent = dialog.percentageSpinner.getValue().toLong();
    // A percentage above 0 wins, and the amount field is then not read; the spinner has to stand
    // at 0 for an amount to count.
    if (percent > 0) {
        amount = percent;
        percentage = 1;
    } else {
        amount = dialog.amountField.getText().toDouble();
        percentage = 0;
    }
    return amount > 0.01 ? 1 : 0;
}

int32_t askMaskedInput(kelComponent* parent, const kelString& prompt, kelString& value, const kelString& mask,
                       const kelString& title) {
    kelGetMaskedInputDialog dialog;
    dialog.prompt = prompt;
    // With an empty mask the field keeps the setting the dialog gave it. The mask is set before
    // the text, so the field already has it when the value arrives.
    if (!mask.isEmpty()) dialog.entryField.setMask(mask);
    dialog.entryField.setText(value);
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    value = dialog.entryField.getText();
    return 1;
}

// The braces hold references to the caller's texts, through which askValues writes the answers:
// text1 belongs to row 0 and text2 to row 1. No number rules are given, so both rows are plain
// text.
int32_t askTwoValues(kelComponent* parent, const kelString& label1, kelString& text1, const kelString& label2,
                     kelString& text2, const kelString& title, int32_t size1, int32_t size2) {
    return askValues(parent, {{label1, text1, size1}, {label2, text2, size2}}, title);
}

int32_t askThreeValues(kelComponent* parent, const kelString& label1, kelString& text1,
                       const kelString& label2, kelString& text2, const kelString& label3, kelString& text3,
                       const kelString& title, int32_t size1, int32_t size2, int32_t size3) {
    return askValues(parent, {{label1, text1, size1}, {label2, text2, size2}, {label3, text3, size3}}, title);
}

// A label, its text and its size must stay together in one pair of braces; a mix-up would still
// compile, as the types are the same, and would put an answer into the wrong variable.
int32_t askFourValues(kelComponent* parent, const kelString& label1, kelString& text1,
                      const kelString& label2, kelString& text2, const kelString& label3, kelString& text3,
                      const kelString& label4, kelString& text4, const kelString& title, int32_t size1,
                      int32_t size2, int32_t size3, int32_t size4) {
    return askValues(
        parent,
        {{label1, text1, size1}, {label2, text2, size2}, {label3, text3, size3}, {label4, text4, size4}},
        title);
}
