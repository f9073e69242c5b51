// The card-gateway facade that the application hands out: choosing the gateway, the boxes without
// one, charging with authorise-and-capture, deleting payments through CancelTransaction (only an
// approved void lets a card payment go; payments that never went to the gateway pass at once), the
// status words, and the sale layer's installation behind the application object.
#include "app/sale/kelPaymentGatewayHelper.h"

#include "GatewayFixture.h"
#include "app/sale/GatewayTransactionTypes.h"
#include "app/sale/SaleLayer.h"
#include "compat/win32/MessageBox.h"
#include "gui/platform/PlatformHooks.h"
#include "records/RecordHooks.h"
#include "support/HookGuard.h"

using namespace gateway;

namespace {

// Drives the payment helper from both ends: what it returns and which boxes it raises, and which
// request bodies reach the scripted server. A test either leaves the helper as built, with no
// gateway chosen, or calls useAccount first. Replies are scripted before the call that will
// receive them, and requests are then read back by their running count. Each test has its own
// helper, so the gateway, test flag, credentials and last reply do not pass from one test to the
// next.
class Facade : public GatewayTest {
protected:
    // The gateway comes first because choosing one starts with empty credentials, so any set
    // earlier would be lost. With no gateway chosen, the other two calls would only raise the box.
    void useAccount(int32_t testFlag = 0) {
        helper.SetPaymentGateway(k("Authorize.Net"));
        helper.SetTestMode(testFlag);
        helper.SetCredentials(k("merchant1"), k("k3yK3y"));
    }
    // Gives the titles in the order shown, so that comparing the whole list catches a missing box
    // as well as an extra one.
    std::vector<std::u16string> boxTitles() const {
        std::vector<std::u16string> titles;
        for (const auto& r : hl::MessageBoxRecords())
            titles.push_back(r.title);
        return titles;
    }
    kelPaymentGatewayHelper helper;
};

const std::u16string kNotSet = u"Payment Gateway not currently set";

} // namespace

// PRIOR_AUTH_CAPTURE contains AUTH_CAPTURE yet has no word, which shows that the whole type is
// compared and not a part of it.
TEST_F(Facade, TransactionTypesGiveTheirStatusWordsIgnoringCase) {
    struct Case {
        const char* type;
        const char* word;
    } cases[] = {
        {"AUTH_ONLY", "Authorized"},
        {"auth_only", "Authorized"},
        {"AUTH_CAPTURE", "Captured"},
        {"CAPTURE_ONLY", "Captured"},
        {"VOID", "Voided"},
        {"Credit", "Refunded"},
        {"", ""},
        {"PRIOR_AUTH_CAPTURE", ""},
        {"Cash", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransactionStatusText(k(c.type)).toUtf8(), c.word) << c.type;
    // Here the letter case counts, unlike in the lookup above: the request bodies expected below
    // carry AUTH_CAPTURE and VOID in just this spelling.
    EXPECT_EQ(TransactionTypeAuthOnly().toUtf8(), "AUTH_ONLY");
    EXPECT_EQ(TransactionTypeAuthCapture().toUtf8(), "AUTH_CAPTURE");
    EXPECT_EQ(TransactionTypeCaptureOnly().toUtf8(), "CAPTURE_ONLY");
    EXPECT_EQ(TransactionTypeVoid().toUtf8(), "VOID");
    EXPECT_EQ(TransactionTypeCredit().toUtf8(), "CREDIT");
}

// The same rows run twice, first without a gateway and then with one. A row's type decides whether
// a void is needed, and its reply decides whether that void succeeds.
TEST_F(Facade, CancelTransactionLetsAPaymentGoOnlyWhenItNeverReachedTheGatewayOrItsVoidWasApproved) {
    struct Case {
        const char* type;
        const char* reply; // null: no request may be sent
        // Holds for the second pass only; the first pass works out its expected answer from
        // whether reply is null.
        int32_t result;
    } cases[] = {
        {"VOID", nullptr, 1},
        {"CREDIT", nullptr, 1},
        {"", nullptr, 1},
        {"refunded", nullptr, 1},
        {"AUTH_ONLY", kApproved, 1},
        {"auth_capture", kApproved, 1},
        {"AUTH_ONLY", kDeclined, 0},
        {"CAPTURE_ONLY", "4|1|253|Held for review.|||555|", 0},
        {"AUTH_ONLY", "3|1|13|The merchant login ID or password is invalid.||P|0|", 0},
        {"AUTH_ONLY", "", 0},
    };
    // Without a gateway account: cash and checks can still be deleted, card payments cannot.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("no gateway, ") + c.type);
        hl::ClearMessageBoxRecords();
        // A row with a reply needs a void, which cannot be sent here, so even AUTH_ONLY with
        // kApproved, whose result is 1, must give 0 and one box.
        EXPECT_EQ(helper.CancelTransaction(k("ABC123"), k("123"), k(c.type)), c.reply ? 0 : 1);
        EXPECT_EQ(boxTitles(),
                  c.reply ? std::vector<std::u16string>{kNotSet} : std::vector<std::u16string>{});
    }
    EXPECT_EQ(requestCount(), 0u);

    useAccount();
    hl::ClearMessageBoxRecords();
    // Running total of requests over all rows, since the server keeps the earlier ones. The first
    // four rows leave it at 0, the fifth makes it 1, and it ends at 6.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " answered " + (c.reply ? c.reply : "(nothing sent)"));
        if (c.reply) server->scriptReply(c.reply);
        EXPECT_EQ(helper.CancelTransaction(k("ABC123"), k("123"), k(c.type)), c.result);
        if (c.reply) ++sent;
        auto requests = server->requests(sent);
        // Stops here on a wrong count, because back() below must not be called on an empty list.
        ASSERT_EQ(requests.size(), sent);
        if (c.reply) {
            // The body is the same for every voided row: x_type is VOID whatever the payment's own
            // type was, and only the transaction id 123 identifies it. The first argument, ABC123,
            // is not sent.
            EXPECT_EQ(requests.back().body,
                      "x_version=3.1&x_delim_data=True&x_delim_char=|&x_login=merchant1&x_password=k3yK3y"
                      "&x_type=VOID&x_trans_id=123");
        }
    }
    // A declined, held or failed void is told by the return value alone, without a box from the
    // helper.
    EXPECT_TRUE(hl::MessageBoxRecords().empty());
}

TEST_F(Facade, AuthorizeChargesTheCardAndTheReplyComesBackThroughTheFacade) {
    useAccount();
    server->scriptReply(kApproved);
    kelString code, id;
    // The result 1 means that an answer came back, not that the card was charged; the declined
    // call further down returns 1 too. Callers must ask IsApproved as well.
    ASSERT_EQ(helper.Authorize(code, id, k("12.500000"), k("4007000000027"), k("0130"), k("98765"),
                               kelString(), kelString()),
              1);
    // The amount goes out as the text passed in, 12.500000, without rounding. Empty names are
    // still sent as empty fields, and 98765 does not appear in the body.
    EXPECT_EQ(lastBody(),
              "x_version=3.1&x_delim_data=True&x_delim_char=|&x_login=merchant1&x_password=k3yK3y&x_type="
              "AUTH_CAPTURE"
              "&x_exp_date=0130&x_card_num=4007000000027&x_amount=12.500000&x_first_name=&x_last_name=");
    EXPECT_EQ(code.toUtf8(), "ABC123");
    EXPECT_EQ(id.toUtf8(), "2149186775");
    // The helper keeps the last reply, and these getters read from it until the next call replaces
    // it.
    EXPECT_EQ(helper.IsApproved(), 1);
    kelString text;
    helper.GetResponseCode(text);
    EXPECT_EQ(text.toUtf8(), "1");
    helper.GetResponseReasonText(text);
    EXPECT_EQ(text.toUtf8(), "This transaction has been approved.");
    helper.GetGatewayName(text);
    EXPECT_EQ(text.toUtf8(), "Authorize.Net");

    server->scriptReply(kDeclined);
    ASSERT_EQ(helper.Authorize(code, id, k("1.00"), k("4222222222222"), k("0130"), kelString(), kelString(),
                               kelString()),
              1);
    EXPECT_EQ(helper.IsApproved(), 0);
    helper.GetResponseReasonText(text);
    EXPECT_EQ(text.toUtf8(), "This transaction has been declined.");
    EXPECT_TRUE(hl::MessageBoxRecords().empty());
}

TEST_F(Facade, OnlyAKnownCodeChoosesAGatewayAndEachChoiceStartsAFreshOne) {
    // Test flag 1 makes the kept gateway tell apart from a fresh one, which would talk to the live
    // host.
    useAccount(1);
    helper.SetPaymentGateway(k("Other"));
    ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(hl::MessageBoxRecords()[0].title, u"Invalid Payment Gateway Code");
    EXPECT_EQ(hl::MessageBoxRecords()[0].text, u"Gateway Code: Other");

    // The gateway chosen before stays, with its test flag and credentials.
    server->scriptReply(kApproved);
    // The void serves as a probe: its Host header and login fields show the state of the gateway
    // in use.
    ASSERT_EQ(helper.CancelTransaction(kelString(), k("1"), k("AUTH_ONLY")), 1);
    auto r = server->requests(1).back();
    EXPECT_EQ(r.header("Host"), testHost());
    EXPECT_NE(r.body.find("&x_login=merchant1&x_password=k3yK3y&"), std::string::npos);

    // Chosen again, in any letter case: live host and empty credentials until they are set again.
    helper.SetPaymentGateway(k("authorize.net"));
    server->scriptReply(kApproved);
    ASSERT_EQ(helper.CancelTransaction(kelString(), k("2"), k("AUTH_ONLY")), 1);
    r = server->requests(2).back();
    EXPECT_EQ(r.header("Host"), liveHost());
    EXPECT_NE(r.body.find("&x_login=&x_password=&"), std::string::npos);
    // Still the one box from the refused code; choosing the known code again raises none.
    EXPECT_EQ(hl::MessageBoxRecords().size(), 1u);
}

TEST_F(Facade, WithoutAGatewayEveryOperationSaysSoAndAnswersNothing) {
    // The starting texts show two different rules: the getters must empty their argument, while a
    // refused Authorize must leave code and id untouched.
    kelString text(u"stale"), code(u"kept"), id(u"kept");
    helper.SetTestMode(1);
    helper.SetCredentials(k("merchant1"), k("k3yK3y"));
    helper.GetGatewayName(text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(helper.Authorize(code, id, k("1.00"), k("4007000000027"), k("0130"), kelString(), kelString(),
                               kelString()),
              0);
    EXPECT_EQ(helper.IsApproved(), 0);
    // Filled again before each getter, as the previous one emptied it and a getter that did
    // nothing would pass.
    text = kelString(u"stale");
    helper.GetResponseCode(text);
    EXPECT_TRUE(text.isEmpty());
    text = kelString(u"stale");
    helper.GetResponseReasonText(text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(code.toUtf8(), "kept");
    // Seven calls, one box each: SetTestMode, SetCredentials, GetGatewayName, Authorize,
    // IsApproved, GetResponseCode and GetResponseReasonText.
    EXPECT_EQ(boxTitles(), std::vector<std::u16string>(7, kNotSet));
    EXPECT_EQ(hl::MessageBoxRecords()[0].text, u"Please call SetPaymentGateway in order to do that.");
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(Facade, TheSaleLayerPutsThisFacadeBehindTheApplicationObject) {
    {
        // Puts both hook tables back when the block ends, so that the installation does not leak
        // into later tests.
        corvanta::test::HookGuard hooks{platformHooks(), recordHooks()};
        installSaleLayer();
        kelApplication app;
        EXPECT_NE(dynamic_cast<kelPaymentGatewayHelper*>(&app.getPaymentGatewayHelper()), nullptr);
    }
    // Made after the hooks are restored, so the cast must give null; this also proves that the
    // helper above came from installSaleLayer.
    kelApplication app;
    EXPECT_EQ(dynamic_cast<kelPaymentGatewayHelper*>(&app.getPaymentGatewayHelper()), nullptr);
}
