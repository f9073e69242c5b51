// The refunds of a date range, optionally of one customer, as a dated list (DatedListPanel) over
// table Refund: add, edit and delete through the refund entry dialog. Saving a refund moves its
// customer's balance (Refund::Save); deleting one takes its amount back off that balance, in the
// same transaction as the delete.
#pragma once

#include "app/shell/DatedListPanel.h"

class App_Refunds : public DatedListPanel {
public:
    App_Refunds();
    ~App_Refunds() override = default;

    void LoadRefunds() { LoadList(); }
    void EditSelectedRefund() { EditSelected(); }

    // Empty when the list shows every customer.
    kelString customerFilterId;

    kelLabel customerFilterLabel;
    kelTextField customerFilterField;
    kelButton selectCustomerButton;
    kelButton clearCustomerButton;

private:
    void CreateControls();
    void BuildLayout();
    void AddFamilyFilters() override;
    void AddRecord() override;
    void EditRecord(const kelString& key) override;
    int32_t RemoveRecord(const kelString& key) override;
    // Refunds move customers' balances: only those who may issue them.
    int32_t MayChangeRecords() override;
    void OtherAction(const ActionEvent& event) override;
};
