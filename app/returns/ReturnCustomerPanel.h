// The customer block of both return screens: the customer's name, two address lines and telephone in
// four read-only fields, one under the other, each with its hint while empty.
#pragma once

#include "core/kelString.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"

class ReturnCustomerPanel : public kelTablePanel {
public:
    // An empty title leaves the panel without a frame.
    explicit ReturnCustomerPanel(const kelString& title = kelString());
    ~ReturnCustomerPanel() override = default;

    // Nothing for an empty key; "Walk-in Customer" alone for the walk-in key; the customer's fields
    // when the key finds one, else the four fields emptied, so that no other customer stays shown.
    void ShowCustomer(const kelString& customerKey);
    void Clear();

    kelTextField customerNameField;
    kelTextField addressLine1Field;
    kelTextField addressLine2Field;
    kelTextField telephoneField;
};
