// "Email/SMS Marketing Campaign": the customers who take part in marketing (IncludeInMarketing not
// "N", active), narrowed by parts of their first, last and company names, and two campaigns over every
// listed customer: one typed e-mail to each customer with one valid address (the company's name as
// subject), or one typed text message to each customer's carrier gateway. Each campaign ends with one
// box that counts what was sent, skipped (no address, or no SMS number or carrier) and failed; nothing
// about a campaign is stored. A missing e-mail profile says so before anything is sent.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"

class kelComponent;

class App_MarketingDialog : public kelDialog {
public:
    App_MarketingDialog() = default;
    ~App_MarketingDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    void ApplyFilter();
    void SendEmails();
    void SendSms();
    int32_t GetResult() const { return result; }

    kelLabel firstNameLabel;
    kelLabel lastNameLabel;
    kelLabel customerNameLabel;
    kelTextField firstNameField;
    kelTextField lastNameField;
    kelTextField customerNameField;
    kelButton emailButton;
    kelButton smsButton;
    kelButton filterButton;
    kelButton closeButton;
    kelGridDatabase customerGrid;

private:
    int32_t result = 0;
};

void RunMarketingDialog(kelComponent* owner = nullptr);
