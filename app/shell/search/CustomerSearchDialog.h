// The picker of customers, the most used of all: by name, telephone, e-mail or date of birth. Its
// optional buttons create a customer on the spot ("New Customer": a short or a long quick-add form,
// or the customer dialog) or take the walk-in customer.
#pragma once

#include <cstdint>

#include "app/shell/search/SearchDialog.h"

class CustomerSearchDialog : public SearchDialog, public SearchDialogCustomButtonListener {
public:
    CustomerSearchDialog(int32_t newCustomerFlag, int32_t walkInFlag, int32_t shortFormFlag,
                         int32_t longFormFlag);
    ~CustomerSearchDialog() override = default;

    void CustomButtonClicked(const kelString& key) override;

private:
    void AddWithForm(int32_t longForm);
    void AddWithCustomerDialog();

    int32_t newCustomerFlag = 0;
    int32_t walkInFlag = 0;
    int32_t shortFormFlag = 0;
    int32_t longFormFlag = 0;
};
