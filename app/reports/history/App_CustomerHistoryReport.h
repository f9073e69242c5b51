// "Customer History": the modal dialog around the customer history panel, with the customer chosen
// on it. The administration's reports menu opens it without a customer (the user picks one with
// "Customer"); the salon home panel opens it for its selected customer. Callers construct it on their
// stack with a customer key (or ""), run doModal over their window and read nothing back.
//
// Life: constructed (with a key: that customer's history and name shown) -> doModal -> "Customer": the
// customer picker; a customer chosen replaces the whole history -> Close, Escape or the close box:
// result 0 | okPressed: result 1; the dialog closes.
#pragma once

#include <cstdint>

#include "app/reports/history/App_CustomerHistoryPanel.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class App_CustomerHistoryReport : public kelDialog {
public:
    explicit App_CustomerHistoryReport(const kelString& customerKey = kelString());
    ~App_CustomerHistoryReport() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;

    // The customer picker, then the chosen customer's history; nothing changes when none is chosen.
    void PickCustomer();
    // Shows the customer's history and display text.
    void ShowCustomer(const kelString& key, const kelString& displayText);

    int32_t GetResult() const { return result; }
    const kelString& GetCustomerKey() const { return customerKey; }
    App_CustomerHistoryPanel& GetPanel() { return panel; }
    kelTextField& GetCustomerField() { return customerField; }
    kelButton& GetCustomerButton() { return customerButton; }
    kelButton& GetCloseButton() { return closeButton; }

private:
    void InitControls();

    kelString customerKey;
    kelLabel customerCaption;
    kelTextField customerField;
    App_CustomerHistoryPanel panel;
    kelButton customerButton;
    kelButton closeButton;
    int32_t result = 0;
};
