// The account panel of the gateway setup: the merchant's login id and transaction key at the card
// gateway and the test-account flag, a connection test with a card of the administrator's choosing,
// and the gateway's sign-up page. It stores the account as the one PaymentGateway row; the running
// gateway facade is not touched (the next login hands it the stored account).
//
// The transaction key is a secret: its field hides what is typed and starts empty, and an empty field
// keeps the stored key, both when saving and when testing. The login id and the test flag are the
// fields of a record-screen table (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelActionHandler.h"
#include "records/PaymentGateway.h"

class App_AuthorizeDotNetSetupPanel : public kelTablePanel, public kelActionHandler {
public:
    // The gateway's published test card number, preset in the connection test.
    static constexpr const char16_t* testCardNumber = u"4007000000027";

    App_AuthorizeDotNetSetupPanel();
    ~App_AuthorizeDotNetSetupPanel() override = default;

    static const RecordScreenTable<App_AuthorizeDotNetSetupPanel, PaymentGateway>& ScreenTable();

    void actionPerformed(const ActionEvent& event) override;

    // 1 when a stored account was shown.
    int32_t LoadAccount();
    // 1 when the account was stored.
    int32_t SaveAccount();
    void BuildLayout();
    // A test authorisation of a card typed in the card dialog, on a gateway of its own; an approved
    // one is voided at once, so that no test leaves money held on a card.
    void TestConnection();
    void SignUp();

    kelLabel headingLabel;
    kelLabel loginIdLabel;
    kelTextField loginIdField;
    kelLabel transactionKeyLabel;
    kelTextField transactionKeyField;
    kelCheckBox testAccountBox;
    kelButton testButton;
    kelLabel signUpLabel;
    kelButton signUpButton;

private:
    // The key typed, else the stored one.
    kelString transactionKey() const;

    // The account on show, as stored (its key in plain text, as the record holds it).
    PaymentGateway stored;
    int32_t storedShown = 0;
};
