// "Refund Entry": the form of one refund's values, for the refunds list (add and edit), the return
// screens, the sale screen and the dashboards' customer refund. The opener sets the values it has,
// runs the dialog and reads the five values when accepted is 1; the dialog stores nothing.
//
// The customer row and the date row are shown only when the opener allows changing them; the
// dialog is then 250 pixels high, and 200 with neither.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/DatedEntryDialog.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelMaskedField.h"

#include "records/Refund.h"

class App_RefundEntryDialog : public DatedEntryDialog {
public:
    App_RefundEntryDialog(const kelString& customerKey, int32_t allowCustomerChange, int32_t allowDateChange);
    ~App_RefundEntryDialog() override = default;

    static const std::vector<EntryField<App_RefundEntryDialog, Refund>>& EntryFields();

    void windowOpening(const WindowEvent& event) override;
    // Checks the date, the customer, the method and the amount, in that order.
    void Accept() override;

    // The five values from a refund, and back into one: customer, date, method, note and amount.
    void ShowRefund(const Refund& refund);
    void TakeRefund(Refund& refund) const;

    int32_t allowCustomerChange = 0;
    int32_t allowDateChange = 0;
    kelString customerId;
    kelString selectedCustomerId;
    // "YYYYMMDD"; today unless the opener sets another.
    kelString refundDate;
    // The payment type of the refund method.
    kelString paymentType;
    kelString note;
    double refundAmount = 0;

    kelLabel customerLabel;
    kelLabel dateLabel;
    kelLabel methodLabel;
    kelLabel noteLabel;
    kelLabel amountLabel;
    kelTextField customerField;
    kelTextField noteField;
    kelMaskedField amountField;
    kelComboBox methodBox;
    kelButton selectCustomerButton;

private:
    void SelectDatePressed() override;
    void OtherEntryAction(const ActionEvent& event) override;
    void SelectCustomer();
    void LoadRefundMethods();
};

// "CustomerRefund" of the home panels: the refund entry for the customer ("" for none), with the
// customer and the date changeable, and a confirmed refund saved as a new Refund row without order
// ("Error saving this refund: " and the record's message over the owner when it is refused, then the
// entry again with what was typed, until it is saved or cancelled). 1 when a refund was saved.
int32_t IssueCustomerRefund(kelComponent* owner, const kelString& customerKey);
