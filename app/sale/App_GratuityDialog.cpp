/*
 * Holds an amount and a whole percentage side by side and lets effectivePercent decide which
 * percentage counts, both for the check in Accept and for the result in getTip. A preset made
 * before the window opens only remembers the employee; fillEmployees selects that key once the
 * list has its rows. The spinner shows whole percentages, so the exact preset is kept beside it.
 */
#include "app/sale/App_GratuityDialog.h"

#include <cmath>

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "records/Employee.h"
#include "records/RecordRecordset.h"

App_GratuityDialog::App_GratuityDialog() {
    setOkOnEnter(1);
}

void App_GratuityDialog::setRange(double minimumAmount, double maximumAmount, int32_t decimalCount) {
    if (maximumAmount < minimumAmount) return;
    minimum = minimumAmount;
    maximum = maximumAmount;
    decimals = decimalCount;
    amountField.setDecimalPlaces(decimalCount);
    // A range past the bound of the field's kind is typed whole.
    amountField.setNumberMaximum(kelNumberEntry::boundForRange(minimumAmount, maximumAmount, decimalCount));
}

void App_GratuityDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(350, 250, 20, 10, 20, 10);
    for (int32_t w : {100, kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 25, 25, 15, 25})
        pane->addRow(h, -1);
    amountCaption.setText(u"Tip Amount");
    amountCaption.setAlignment(kelAlignment::left);
    orLabel.setText(u"Or");
    orLabel.setAlignment(kelAlignment::centre);
    percentCaption.setText(u"Tip Percent:");
    percentCaption.setAlignment(kelAlignment::left);
    employeeCaption.setText(u"Paid to Employee:");
    employeeCaption.setAlignment(kelAlignment::left);
    // Applies the default of 2 decimals when setRange was not called before opening.
    amountField.setDecimalPlaces(decimals);
    percentSpinner.setRange(0, 100, 1);
    pane->add(&amountCaption, 0, 0, 1, 1, -1);
    pane->add(&amountField, 0, 1, 1, 1, -1);
    pane->add(&orLabel, 1, 1, 1, 1, -1);
    pane->add(&percentCaption, 2, 0, 2, 1, -1);
    pane->add(&percentSpinner, 2, 1, 1, 1, -1);
    pane->add(&employeeCaption, 0, 3, 4, 1, -1);
    pane->add(&employeeList, 0, 4, 4, 1, -1);
    pane->add(&okButton, 2, 6, 1, 1, -1);
    pane->add(&cancelButton, 3, 6, 1, 1, -1);
    fillEmployees();
    kelComponent::setFocus(&amountField);
}

void App_GratuityDialog::fillEmployees() {
    employeeList.removeAllItems();
    RecordRecordset employees;
    // If the table does not open, the list stays empty and the dialog can still be used for the
    // tip itself.
    if (employees.Open(Employee::TableName())) {
        for (int32_t row = employees.MoveFirst(); row; row = employees.MoveNext()) {
            kelString key, first, last;
            employees.GetValue(kelString(u"keluid"), key);
            employees.GetValue(kelString(u"FirstName"), first);
            employees.GetValue(kelString(u"LastName"), last);
            employeeList.addItem(first + u" " + last, key, 1);
        }
    }
    // Reopening on a tip keeps whom it is paid to.
    if (!presetEmployee.isEmpty()) employeeList.selectValue(presetEmployee);
}

double App_GratuityDialog::effectivePercent() {
    const double spinner = percentSpinner.getValue().toDouble();
    // With a preset of 12.5 the spinner shows 12 and 12.5 is returned; at 15 it returns 15, and
    // back at 12 it returns 12.5 again. Once an amount above 0.01 is typed the spinner's own value
    // counts, so a preset of 0.5, shown as 0, gives way to the amount.
    if (hasPresetPercent && spinner == std::trunc(presetPercent) && !(amountField.getText().toDouble() > 0.01))
        return presetPercent;
    return spinner;
}

void App_GratuityDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    const double amount = amountField.getText().toDouble();
    const double percent = effectivePercent();
    if (amount > 0.01 && percent >= 0.01) {
        showWarning(u"Please enter an amount or a ratio, but not both.", u"Too many entries.");
        return;
    }
    // Both bounds are themselves accepted. A refusal returns before accept(), so the entries stay
    // for correction.
    if (amount < minimum || amount > maximum) {
        showWarning(u"Amount is outside of the allowed range.", u"Please enter a new amount.");
        return;
    }
    accept();
}

void App_GratuityDialog::Cancel() {
    accepted = 0;
    close();
}

void App_GratuityDialog::presetTip(double value, int32_t isPercent, const kelString& employeeKey) {
    presetEmployee = employeeKey;
    // Cleared first, so that a percentage from an earlier preset cannot come back after a later
    // preset with an amount.
    hasPresetPercent = 0;
    presetPercent = 0;
    if (isPercent && value >= 0 && value <= 100) {
        hasPresetPercent = 1;
        presetPercent = value;
        percentSpinner.setValue(kelString(static_cast<long long>(std::trunc(value))));
        amountField.setText(kelString());
    } else {
        percentSpinner.setValue(kelString(u"0"));
        // The text is formatted with the current decimals, so setRange has to be called before
        // presetTip for its decimal count to apply here.
        amountField.setText(kelString(value, decimals));
    }
}

void App_GratuityDialog::getTip(double& value, int32_t& isPercent, kelString& employeeKey) {
    const double percent = effectivePercent();
    // The percentage is asked first and the amount is read only when it is not above 0; with both
    // entries left at nothing the result is an amount of 0.
    if (percent > 0) {
        value = percent;
        isPercent = 1;
    } else {
        value = amountField.getText().toDouble();
        isPercent = 0;
    }
    employeeKey = employeeList.getSelectedValue();
}
