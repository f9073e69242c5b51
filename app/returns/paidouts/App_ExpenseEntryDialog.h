// "Expense Entry": the form of one paid-out (money paid out of the business for an expense): the
// payment date, the payee (a supplier from the list, or a name typed), the invoice, the description,
// the payment type, a reference and the amount. The opener sets the nine values it has, runs the
// dialog and reads them when accepted is 1; the dialog stores nothing. There is no default date, and
// the paid-out is stamped as paid by the user who confirms it.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/DatedEntryDialog.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelListHandler.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/platform/kelSelectionHandler.h"
#include "records/Expense.h"

class App_ExpenseEntryDialog : public DatedEntryDialog, public kelSelectionHandler, public kelListHandler {
public:
    App_ExpenseEntryDialog();
    ~App_ExpenseEntryDialog() override = default;

    static const std::vector<EntryField<App_ExpenseEntryDialog, Expense>>& EntryFields();

    void windowOpening(const WindowEvent& event) override;
    // Checks the date, the payee's name, the payment type and an amount above one cent, in that order.
    void Accept() override;
    // A supplier chosen in "Paid To" gives its name to the payee's name, which stays editable.
    void selectionChanged(const SelectionEvent& event) override;
    // The list button of "Paid To": the supplier setup, then the list again with its chosen supplier.
    void editListRequested(kelComboBox* comboBox) override;
    // Every active supplier, by name ignoring case, into "Paid To".
    void LoadSuppliers();

    // The nine values from a paid-out, and back into one.
    void ShowExpense(const Expense& expense);
    void TakeExpense(Expense& expense) const;

    kelString paidToId;
    kelString paidToName;
    kelString invoiceNo;
    kelString paidById;
    kelString paymentType;
    // "YYYYMMDD"; empty until one is chosen.
    kelString paymentDate;
    kelString paymentNumber;
    kelString description;
    double paymentAmount = 0;

    kelLabel dateLabel;
    kelLabel paidToLabel;
    kelLabel paidToNameLabel;
    kelLabel invoiceLabel;
    kelLabel descriptionLabel;
    kelLabel paymentTypeLabel;
    kelLabel referenceLabel;
    kelLabel amountLabel;
    kelComboBox paidToBox;
    kelTextField paidToNameField;
    kelTextField invoiceField;
    kelTextField descriptionField;
    kelComboBox paymentTypeBox;
    kelTextField referenceField;
    kelMaskedField amountField;

private:
    void SelectDatePressed() override { ChooseDate(paymentDate); }
    void LoadPaymentTypes();
};

// "Add Expense" of the paid-outs list and the restaurant's "Expenses": the entry dialog over the parent
// and, when confirmed, a new paid-out saved. 1 when saved (its payment date in paymentDate); 0 with the
// save's message in error when it was refused, 0 with an empty error when the dialog was cancelled.
int32_t AddExpense(kelComponent* parent, kelString& paymentDate, kelString& error);
