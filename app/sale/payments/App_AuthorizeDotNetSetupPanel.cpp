#include "app/sale/payments/App_AuthorizeDotNetSetupPanel.h"

#include "app/sale/payments/App_CreditCardInfoDialog.h"
#include "app/sale/payments/CardGatewaySettings.h"
#include "app/sale/payments/kelAuthorizeNet.h"
#include "compat/win32/Shell.h"
#include "compat/win32/Window.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelWindow.h"

App_AuthorizeDotNetSetupPanel::App_AuthorizeDotNetSetupPanel() {
    headingLabel.setText(u"Authorize.Net Account Settings");
    loginIdLabel.setText(ScreenTable().fields[0].caption);
    transactionKeyLabel.setText(u"TRAN ID");
    transactionKeyField.setPasswordMode();
    testAccountBox.setText(ScreenTable().fields[1].caption);
    testButton.setText(u"Test Connection");
    signUpLabel.setText(u"Do not have a gateway account yet?");
    signUpButton.setText(u"Sign up");
    testButton.setActionHandler(this);
    signUpButton.setActionHandler(this);
    LoadAccount();
    BuildLayout();
}

const RecordScreenTable<App_AuthorizeDotNetSetupPanel, PaymentGateway>&
App_AuthorizeDotNetSetupPanel::ScreenTable() {
    using P = App_AuthorizeDotNetSetupPanel;
    using G = PaymentGateway;
    // The transaction key is kept apart: it is never shown, and an empty field keeps the stored one.
    static const RecordScreenTable<P, G> table{
        .fields = {{u"LOGIN ID", &P::loginIdField, &G::AccessTokenId, FieldKind::Text, true,
                    FieldAccess::Editable, {u"You must enter your login id"}},
                   {u"This is a Test Acount", &P::testAccountBox, &G::IsTestAccount, FieldKind::Flag}},
        .record = &P::stored,
    };
    return table;
}

void App_AuthorizeDotNetSetupPanel::BuildLayout() {
    const kelString face = kelApplication::getDefaultFontName();
    const int32_t size = kelApplication::getDefaultFontSize();
    headingLabel.setFont(face, size + 1, 1, 0);
    headingLabel.setUnderline(1);
    headingLabel.setAlignment(kelAlignment::centre);
    signUpLabel.setAlignment(kelAlignment::centre);
    for (kelLabel* label : {&loginIdLabel, &transactionKeyLabel}) {
        label->setFont(face, size, 1, 0);
        label->setAlignment(kelAlignment::centre);
    }
    for (int32_t w : {stretch, 200, stretch})
        addColumn(w, -1);
    for (int32_t h : {stretch, 30, 10, 25, 25, 25, 25, 15, 25, 30, 40, 25, 30, stretch})
        addRow(h, -1);
    add(&headingLabel, 0, 1, 3, 1);
    add(&loginIdLabel, 1, 3, 1, 1);
    add(&loginIdField, 1, 4, 1, 1);
    add(&transactionKeyLabel, 1, 5, 1, 1);
    add(&transactionKeyField, 1, 6, 1, 1);
    add(&testAccountBox, 1, 8, 1, 1);
    add(&testButton, 1, 9, 1, 1);
    add(&signUpLabel, 0, 11, 3, 1);
    add(&signUpButton, 1, 12, 1, 1);
}

int32_t App_AuthorizeDotNetSetupPanel::LoadAccount() {
    loginIdField.setText(kelString());
    transactionKeyField.setText(kelString());
    storedShown = stored.LoadActive();
    if (storedShown == 0) return 0;
    ShowRecordFields(*this, stored);
    return 1;
}

kelString App_AuthorizeDotNetSetupPanel::transactionKey() const {
    const kelString typed = transactionKeyField.getText();
    return typed.isEmpty() && storedShown != 0 ? stored.AccessPassword : typed;
}

int32_t App_AuthorizeDotNetSetupPanel::SaveAccount() {
    // The stored account is updated in place, so that there is never a second one.
    PaymentGateway account;
    account.LoadActive();
    ReadRecordFields(*this, account);
    if (!CheckRequiredFields(*this, account)) return 0;
    const kelString key = transactionKey();
    if (key.isEmpty()) {
        showError(u"You must enter your tran id", kelString());
        return 0;
    }
    account.Code = AuthorizeNetGatewayCode();
    account.AccessPassword = key;
    account.IsDefault = true;
    if (!SaveScreenRecord(*this, account)) return 0;
    stored = account;
    storedShown = 1;
    return 1;
}

void App_AuthorizeDotNetSetupPanel::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == testButton.getId())
        TestConnection();
    else if (event.getSourceId() == signUpButton.getId())
        SignUp();
}

void App_AuthorizeDotNetSetupPanel::TestConnection() {
    if (loginIdField.getText().isEmpty()) {
        showWarning(u"Please enter your login id first!", kelString());
        return;
    }
    const kelString key = transactionKey();
    if (key.isEmpty()) {
        showWarning(u"Please enter your tran id first!", kelString());
        return;
    }
    App_CreditCardInfoDialog card;
    card.amountField.setText(u"8.95");
    card.cardNumberField.setText(testCardNumber);
    card.expirationField.setText(u"0130");
    card.doModal(this);
    if (card.result != 1) return;

    // A gateway of the test's own: the application's facade keeps its account and state.
    kelAuthorizeNet gateway;
    gateway.SetTestMode(testAccountBox.isChecked());
    gateway.SetCredentials(loginIdField.getText(), key);
    kelString authorizationCode, transactionId;
    const kelString amount = card.amountField.getText();
    if (!gateway.AuthorizeOnly(authorizationCode, transactionId, amount, card.cardNumberField.getText(),
                               card.expirationField.getText(), card.zipCodeField.getText(), kelString(),
                               kelString())) {
        return; // the transport's own box has been shown
    }
    const int32_t approved = gateway.IsApproved();
    kelString report = kelString(u"Response: ") + gateway.GetResponseReasonText() + u"\nAuthorization Code: " +
                       authorizationCode + u"\nTransaction ID: " + transactionId + u"\nAmount: " + amount;
    if (approved != 0) {
        if (gateway.VoidTransaction(transactionId) && gateway.IsApproved())
            report.append(u"\n\nThe test authorization has been voided.");
        else
            report.append(kelString(u"\n\nThe test authorization could not be voided; please void transaction ") +
                          transactionId + u" at the gateway.");
    }
    showInformation(report, u"Approval Status");
}

void App_AuthorizeDotNetSetupPanel::SignUp() {
    const kelString page = ReadCardGatewaySettings(getApplication().getSettingsFilePath()).signUpPage;
    kelWindow* window = getWindow();
    ShellExecuteW(window ? window->getHandle() : nullptr, u"open", page.getBuffer(), nullptr, nullptr,
                  SW_SHOWMAXIMIZED);
}
