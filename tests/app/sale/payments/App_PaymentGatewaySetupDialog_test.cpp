// The gateway setup on the real window layer: the stored account shown with its key hidden, saves that
// update the one row (an empty key field keeps the stored key), the connection test against the test
// HTTPS server (the endpoint the box selects, the amount as typed, an approval voided at once, a
// cancelled card sending nothing) and the sign-up page handed to the desktop's opener.
#include "PaymentScreenTest.h"

#include "app/sale/payments/App_CreditCardInfoDialog.h"
#include "app/sale/payments/App_PaymentGatewaySetupDialog.h"
#include "support/FakeMailProgram.h"
#include "support/Wait.h"

using namespace paymenttest;

namespace {

// Drives the setup dialog with queued steps while runSetup blocks on it, then compares three
// places: the PaymentGateway table, the recorded message boxes and the requests the test server
// received. Some tests store an account first through the record class, others start with an empty
// table. The steps reach the fields through the account panel inside the open dialog, while Save
// and Cancel belong to the dialog itself. The card dialog of a connection test opens on top and
// has to be closed before the setup can be used again.
class GatewaySetup : public PaymentScreenTest {
protected:
    static App_PaymentGatewaySetupDialog* setup() { return open<App_PaymentGatewaySetupDialog>(); }
    // Refers into the open dialog, so it may be called only from a step that runs while the setup
    // is open, and the reference must not outlive that step.
    static App_AuthorizeDotNetSetupPanel& panel() { return setup()->accountPanel; }

    int64_t accountRows() { return scalar(SqlStatement(u"SELECT COUNT(*) FROM PaymentGateway")).toInt64(); }
    kelString storedColumn(const char16_t* column) {
        // Reads the column as it lies in the table, past the record class, which is how the test
        // sees the enciphered value. There is no WHERE, so it tells something definite only while
        // the table has a single row.
        return scalar(SqlStatement(kelString(u"SELECT ") + column + u" FROM PaymentGateway"));
    }
    static void storeAccount(const char16_t* login, const char16_t* key, bool test) {
        PaymentGateway account;
        account.Code = u"Authorize.Net";
        account.AccessTokenId = login;
        account.AccessPassword = key;
        account.IsTestAccount = test;
        kelString error;
        ASSERT_EQ(account.Save(error), 1) << u8(error);
    }
    // Runs the setup dialog with the steps queued before.
    static int32_t runSetup(kelComponent* parent) {
        // A new dialog for each run, so what it shows on a second opening comes from the database
        // and not from fields left over.
        App_PaymentGatewaySetupDialog dialog;
        dialog.doModal(parent);
        return dialog.result;
    }
};

} // namespace

TEST_F(GatewaySetup, TheStoredAccountIsShownWithItsKeyHiddenAndSavingTwiceKeepsOneRow) {
    then([&] {
        App_AuthorizeDotNetSetupPanel& p = panel();
        EXPECT_EQ(u8(p.loginIdField.getText()), "");
        EXPECT_EQ(p.testAccountBox.isChecked(), 0);
        EXPECT_EQ(p.transactionKeyField.isPasswordMode(), 1);
        // Both fields are empty but only the login id is asked for: the checks stop at the first
        // missing one. The dialog stays open for the next step.
        click(setup()->saveButton);
    });
    then([&] {
        EXPECT_EQ(boxes(), ": You must enter your login id");
        typeInto(panel().loginIdField, u"merchant1");
        click(setup()->saveButton);
    });
    then([&] {
        // The boxes are not cleared between the steps, so the first message is still in front of
        // the second.
        EXPECT_EQ(boxes(), ": You must enter your login id | : You must enter your tran id");
        typeInto(panel().transactionKeyField, u"k3y&K3y=");
        click(panel().testAccountBox);
        press(VK_RETURN); // Enter saves
    });
    EXPECT_EQ(runSetup(frame.get()), 1);
    ASSERT_EQ(accountRows(), 1);
    EXPECT_EQ(u8(storedColumn(u"IsDefault")), "Y");
    EXPECT_EQ(u8(storedColumn(u"IsTestAccount")), "Y");
    EXPECT_EQ(u8(storedColumn(u"Code")), "Authorize.Net");
    kelString login(u"merchant1");
    // Comparing this way works because EncryptField gives the same result each time for the same
    // text.
    EXPECT_EQ(u8(storedColumn(u"AccessTokenId")), u8(EncryptField(login))) << "stored enciphered";

    // Opened again: the login id and flag come back, the key field starts empty and keeps the key.
    then([&] {
        App_AuthorizeDotNetSetupPanel& p = panel();
        EXPECT_EQ(u8(p.loginIdField.getText()), "merchant1");
        EXPECT_EQ(u8(p.transactionKeyField.getText()), "") << "the secret is not put back on the screen";
        EXPECT_EQ(p.testAccountBox.isChecked(), 1);
        // The key field is left alone on purpose: the save must change the login id and the flag
        // and still keep the key read back below.
        typeInto(p.loginIdField, u"merchant2");
        click(p.testAccountBox);
        click(setup()->saveButton);
    });
    EXPECT_EQ(runSetup(frame.get()), 1);
    EXPECT_EQ(accountRows(), 1) << "updated in place";
    PaymentGateway account;
    ASSERT_EQ(account.LoadActive(), 1);
    EXPECT_EQ(u8(account.AccessTokenId), "merchant2");
    EXPECT_EQ(u8(account.AccessPassword), "k3y&K3y=");
    EXPECT_FALSE(account.IsTestAccount);
    EXPECT_TRUE(account.IsDefault);

    // Cancel stores nothing.
    then([&] {
        typeInto(panel().loginIdField, u"somebody");
        click(setup()->cancelButton);
    });
    EXPECT_EQ(runSetup(frame.get()), 0);
    // Loaded again into the same record, so a row changed by the cancelled run would show here.
    account.LoadActive();
    EXPECT_EQ(u8(account.AccessTokenId), "merchant2");
}

TEST_F(GatewaySetup, TheConnectionTestGoesWhereTheBoxSaysAndVoidsItsApprovalAtOnce) {
    storeAccount(u"merchant1", u"storedKey", false);
    // Two replies, used in the order scripted: the first approves the test charge, the second
    // answers the void that follows without any further click.
    server->scriptReply(kApproved);
    server->scriptReply("1|1|1|This transaction has been approved.|ABC123|P|2149186775|");
    then([&] {
        click(panel().testAccountBox); // a test against the test endpoint, though the account is live
        click(panel().testButton);
    });
    then([&] {
        auto* card = open<App_CreditCardInfoDialog>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(u8(card->amountField.getText()), "8.95");
        EXPECT_EQ(u8(card->cardNumberField.getText()), "4007000000027");
        EXPECT_EQ(u8(card->expirationField.getText()), "0130");
        // Typed only to show that it is not passed on: the request is checked below to have no
        // x_zip field.
        typeInto(card->zipCodeField, u"12345");
        click(card->okButton);
    });
    then([&] { click(setup()->cancelButton); });
    EXPECT_EQ(runSetup(frame.get()), 0);

    const auto sent = server->requests(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].header("Host"), "localhost:" + std::to_string(server->port()));
    std::map<std::string, std::string> test, reversal;
    for (const auto& [name, value] : gateway::FormFields(sent[0].body)) test[name] = value;
    for (const auto& [name, value] : gateway::FormFields(sent[1].body)) reversal[name] = value;
    EXPECT_EQ(test["x_type"], "AUTH_ONLY") << "a test takes no money";
    EXPECT_EQ(test["x_amount"], "8.95");
    EXPECT_EQ(test["x_password"], "storedKey") << "an empty key field tests the stored key";
    EXPECT_EQ(test.count("x_zip"), 0u);
    EXPECT_EQ(reversal["x_type"], "VOID");
    // The transaction number from the first reply, so the void is aimed at the very authorization
    // just made.
    EXPECT_EQ(reversal["x_trans_id"], "2149186775");
    EXPECT_EQ(boxes(), "Approval Status: Response: This transaction has been approved.\nAuthorization Code: "
                       "ABC123\nTransaction ID: 2149186775\nAmount: 8.95\n\nThe test authorization has been voided.");
    EXPECT_EQ(accountRows(), 1);
    PaymentGateway account;
    account.LoadActive();
    // The box was ticked in the dialog, but the run ended with Cancel, so the stored account is
    // still a live one.
    EXPECT_FALSE(account.IsTestAccount) << "a test stores nothing";
}

TEST_F(GatewaySetup, ADeclinedTestIsReportedAsTypedAndACancelledCardSendsNothing) {
    server->scriptReply(kDeclined);
    then([&] {
        // No account is stored here, so without a typed key there is none to fall back on and the
        // test asks for it before any card dialog opens.
        typeInto(panel().loginIdField, u"merchant1");
        click(panel().testButton);
    });
    then([&] {
        EXPECT_EQ(boxes(), ": Please enter your tran id first!");
        typeInto(panel().transactionKeyField, u"typedKey");
        click(panel().testButton);
    });
    then([&] { click(open<App_CreditCardInfoDialog>()->cancelButton); });
    then([&] {
        // Checked before the next press, while the scripted decline is still unused; it then
        // answers the first request that is really sent.
        EXPECT_EQ(requestCount(), 0u) << "a cancelled card dialog sends nothing";
        click(panel().testButton);
    });
    then([&] {
        auto* card = open<App_CreditCardInfoDialog>();
        // Replaces the proposed 8.95. The amount goes out as "10", without the two decimals the
        // payment dialog adds.
        typeInto(card->amountField, u"10");
        press(VK_RETURN);
    });
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(runSetup(frame.get()), 0);
    ASSERT_EQ(requestCount(), 1u) << "a declined test needs no void";
    EXPECT_EQ(lastRequest()["x_amount"], "10");
    EXPECT_EQ(lastRequest()["x_password"], "typedKey");
    // The test box was never ticked, so the request goes to the live endpoint.
    EXPECT_EQ(server->requests(1)[0].header("Host"), "127.0.0.1:" + std::to_string(server->port()));
    EXPECT_NE(boxes().find("Approval Status: Response: This transaction has been declined."), std::string::npos)
        << boxes();
    // The login id and key were typed and used for the test but never saved.
    EXPECT_EQ(accountRows(), 0);
}

TEST_F(GatewaySetup, SignUpHandsTheSettingsPageToTheOpenerAsOneArgument) {
    // Has to be in place before the button is pressed, since it takes the part of the desktop's
    // xdg-open.
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    then([&] { click(panel().signUpButton); });
    then([&] { click(setup()->cancelButton); });
    runSetup(frame.get());
    // The opener runs as a process of its own and may finish after the dialog has closed, so its
    // arguments are read only once it has run or ten seconds have passed.
    corvanta::test::waitFor([&] { return opener.ran(); }, std::chrono::seconds(10));
    EXPECT_EQ(opener.arguments(), std::vector<std::string>{"https://www.authorize.net/sign-up/"});
}
