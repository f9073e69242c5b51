// The login hands the stored gateway account to the application's card-gateway facade: after it, a
// void reaches the test host of the account's test flag with the account's own credentials, which the
// database keeps only enciphered. Without a stored account the facade keeps what it had.
#include "FrameShop.h"
#include "app/frame/App_Startup.h"
#include "app/frame/TavrinMainFrame.h"
#include "app/sale/SaleLayer.h"
#include "app/sale/payments/GatewayFixture.h"
#include "core/CoreHooks.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "gui/platform/PlatformHooks.h"
#include "records/AdminLogin.h"
#include "records/PaymentGateway.h"
#include "records/RecordHooks.h"
#include "records/SchemaDatabase.h"
#include "support/HookGuard.h"

using namespace gateway;

namespace {

class LoginGatewayTest : public GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        kelApplication::installWindowLayer();
        installSaleLayer();
        database.SetConnectionType(connectionTypeSqlite);
        ASSERT_TRUE(recordtest::writeSchemaDatabase(home.root() / "shop.db"));
        ASSERT_EQ(1, database.Open(k((home.root() / "shop.db").string().c_str()), {}, {}, 0, {}, {}, 0));
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &database; };
        ASSERT_EQ(1, AdminLogin::SetDefaultPassword(k("QWOLT")));
        frametest::setUpShop();
    }
    void TearDown() override {
        getApplication().userKey = kelString();
        GatewayTest::TearDown();
    }
    void login() {
        TavrinMainFrame frame;
        frame.GetLoginPanel().GetUserNameField().setText(k("QWOLT"));
        frame.GetLoginPanel().GetPasswordField().setText(k("QWOLT"));
        frame.DoLogin();
        ASSERT_EQ(1, frame.IsLoggedIn());
    }

    corvanta::test::HookGuard<CoreHooks, DatabaseHooks, PlatformHooks, RecordHooks> hooks{coreHooks(), databaseHooks(),
                                                                                      platformHooks(), recordHooks()};
    kelDatabase database;
};

TEST_F(LoginGatewayTest, TheStoredAccountReachesTheFacadeAtLogin) {
    PaymentGateway account;
    account.Code = k("Authorize.Net");
    account.AccessTokenId = k("merchant1");
    account.AccessPassword = k("k3yK3y");
    account.IsDefault = true;
    account.IsTestAccount = true;
    kelString error;
    ASSERT_EQ(1, account.Save(error)) << error;

    IPaymentGatewayHelper& facade = getApplication().getPaymentGatewayHelper();
    // Before the login there is no gateway: a card payment cannot be voided.
    EXPECT_EQ(0, facade.CancelTransaction(k("ABC123"), k("123"), k("AUTH_CAPTURE")));
    hl::ClearMessageBoxRecords();
    login();
    kelString name;
    facade.GetGatewayName(name);
    EXPECT_EQ("Authorize.Net", name.toUtf8());
    server->scriptReply(kApproved);
    EXPECT_EQ(1, facade.CancelTransaction(k("ABC123"), k("123"), k("AUTH_CAPTURE")));
    auto requests = server->requests(1);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(testHost(), requests[0].header("Host"));
    EXPECT_EQ("x_version=3.1&x_delim_data=True&x_delim_char=|&x_login=merchant1&x_password=k3yK3y&x_type=VOID"
              "&x_trans_id=123",
              requests[0].body);
    EXPECT_TRUE(hl::MessageBoxRecords().empty());

    // A later login without any stored account leaves the facade as it is.
    ASSERT_EQ(1, database.Execute(k("DELETE FROM PaymentGateway")));
    login();
    facade.GetGatewayName(name);
    EXPECT_EQ("Authorize.Net", name.toUtf8());
}

} // namespace
