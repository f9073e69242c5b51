// The card gateway at the wire, against the test HTTPS server: the exact form body of each request
// type, values that cannot add fields, the endpoint that the test flag picks, the reply read as a
// table, and exchanges that fail (an untrusted or silent server) with one error box and nothing of
// the request shown or logged.
#include "app/sale/payments/kelAuthorizeNet.h"

#include <functional>

#include "GatewayFixture.h"
#include "app/sale/payments/CardGatewaySettings.h"
#include "compat/win32/MessageBox.h"

using namespace gateway;

namespace {

// Checks the gateway client from both ends: what the test server received, and what the object and
// its output arguments hold after the call. The fixture signs in one client, and a test scripts
// the server's reply before making the call that is to receive it. A method's return value says
// whether a readable reply came back, not whether the payment was approved; that is read from the
// status. The settings file is rewritten in the middle of tests to move the client to other
// servers, which works because the client takes up the new settings at its next exchange. This
// head opens the request bodies, and its bar is sent unencoded.
constexpr const char* kHead =
    "x_version=3.1&x_delim_data=True&x_delim_char=|&x_login=merchant1&x_password=k3yK3y";

class AuthorizeNet : public GatewayTest {
protected:
    void SetUp() override {
        // The base comes first: it starts the server and writes the settings that point the client
        // at it.
        GatewayTest::SetUp();
        net.SetCredentials(k("merchant1"), k("k3yK3y"));
    }
    kelAuthorizeNet net;
};

} // namespace

TEST_F(AuthorizeNet, EachRequestPostsItsFieldsAsTheFormBodyInTheGatewaysOrder) {
    // Declared before the table because its lambdas capture them by reference and run later,
    // inside the loop.
    kelString code, id;
    struct Case {
        const char* what;
        std::function<int32_t()> send;
        std::string fields; // after the head
    } cases[] = {
        {"void", [&] { return net.VoidTransaction(k("123")); }, "&x_type=VOID&x_trans_id=123"},
        {"authorise and capture without names",
         [&] {
             // Amounts go out exactly as given, here with six decimals. Empty names are still sent
             // as empty fields, and the argument 98765 appears nowhere in the expected body.
             return net.AuthorizeAndCapture(code, id, k("12.500000"), k("4007000000027"), k("0130"),
                                            k("98765"), kelString(), kelString());
         },
         "&x_type=AUTH_CAPTURE&x_exp_date=0130&x_card_num=4007000000027&x_amount=12.500000&x_first_name=&x_"
         "last_name="},
        {"authorise only",
         [&] {
             return net.AuthorizeOnly(code, id, k("8.95"), k("4007000000027"), k("0130"), k("98765"),
                                      k("Ann"), k("Lee"));
         },
         "&x_type=AUTH_ONLY&x_exp_date=0130&x_card_num=4007000000027&x_amount=8.95&x_first_name=Ann&x_last_"
         "name=Lee"},
        {"prior authorisation capture", [&] { return net.PriorAuthCapture(code, id, k("10"), k("777")); },
         "&x_type=PRIOR_AUTH_CAPTURE&x_trans_id=777&x_amount=10"},
        {"credit", [&] { return net.Credit(k("3.00"), k("777"), k("1111")); },
         "&x_type=CREDIT&x_trans_id=777&x_card_num=1111&x_amount=3.00"},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->scriptReply(kApproved);
        EXPECT_EQ(c.send(), 1);
        // The server must hold exactly one more request after each call, so a request sent twice
        // would fail here.
        auto requests = server->requests(++sent);
        ASSERT_EQ(requests.size(), sent);
        const auto& r = requests.back();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/gateway/transact.dll") << "nothing travels in the URL";
        EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(r.header("Host"), liveHost());
        EXPECT_EQ(r.body, kHead + c.fields);
    }
    EXPECT_TRUE(hl::MessageBoxRecords().empty());
}

TEST_F(AuthorizeNet, EveryValueByteButLettersDigitsAndThePointIsPercentEncoded) {
    // A login that tries to smuggle in a field of its own: its & and = must arrive as %26 and %3D,
    // leaving one value.
    net.SetCredentials(k("m&x_test_request=TRUE"), k("a=b c"));
    kelString code, id;
    server->scriptReply(kApproved);
    ASSERT_EQ(net.AuthorizeAndCapture(code, id, k("12.50"), k("4111&x_amount=0.01"), k("01/30"), kelString(),
                                      k("Zo\xc3\xab"), k("O'Brien-Smith_~")),
              1);
    const std::string body = lastBody();
    EXPECT_NE(body.find("&x_card_num=4111%26x%5Famount%3D0.01&"), std::string::npos) << body;
    EXPECT_NE(body.find("&x_login=m%26x%5Ftest%5Frequest%3DTRUE&x_password=a%3Db%20c&"), std::string::npos)
        << body;
    EXPECT_NE(body.find("&x_exp_date=01%2F30&"), std::string::npos) << body;
    // Encoding works on the UTF-8 bytes, so the one letter ë becomes %C3%AB. Hyphen, underscore
    // and tilde are encoded too, and a space becomes %20 rather than a plus sign.
    EXPECT_NE(body.find("&x_first_name=Zo%C3%AB&x_last_name=O%27Brien%2DSmith%5F%7E"), std::string::npos)
        << body;

    // Read back as the gateway reads a form: the same fields, the typed values intact.
    auto fields = FormFields(body);
    std::vector<std::string> names;
    for (const auto& f : fields)
        names.push_back(f.first);
    EXPECT_EQ(names, (std::vector<std::string>{"x_version", "x_delim_data", "x_delim_char", "x_login",
                                               "x_password", "x_type", "x_exp_date", "x_card_num", "x_amount",
                                               "x_first_name", "x_last_name"}));
    // Index 7 is x_card_num in the list above and 8 is x_amount, so the amount typed into the card
    // number did not replace the real 12.50.
    EXPECT_EQ(fields[7].second, "4111&x_amount=0.01");
    EXPECT_EQ(fields[8].second, "12.50");
    EXPECT_EQ(fields[9].second, "Zo\xc3\xab");
}

TEST_F(AuthorizeNet, TheTestFlagSendsTheSameRequestToTheTestHost) {
    // Going from 1 back to 0 on the same client shows that the flag can be switched off again and
    // that the credentials survive the change.
    for (int32_t flag : {1, 0}) {
        SCOPED_TRACE(flag);
        net.SetTestMode(flag);
        server->scriptReply(kApproved);
        ASSERT_EQ(net.VoidTransaction(k("123")), 1);
        const auto r = server->requests(requestCount()).back();
        EXPECT_EQ(r.header("Host"), flag != 0 ? testHost() : liveHost());
        EXPECT_EQ(r.target, "/gateway/transact.dll");
        EXPECT_EQ(r.body, std::string(kHead) + "&x_type=VOID&x_trans_id=123");
    }
}

TEST_F(AuthorizeNet, TheShippedHostsAreTheGatewaysOwnAndSettingsReplaceThem) {
    // Replaces the fixture's file, leaving out the hosts and the exchange time-out. The unreadable
    // "soon" must fall back to the default of 15, just as a missing key does. The temporary stream
    // is closed at the end of the statement, so the text is on disk before it is read.
    std::ofstream(settingsPath(), std::ios::binary) << "[CardGateway]\r\nConnectTimeout=soon\r\n";
    CardGatewaySettings shipped = ReadCardGatewaySettings(k(settingsPath().c_str()));
    EXPECT_EQ(shipped.liveHost.toUtf8(), "secure2.authorize.net");
    EXPECT_EQ(shipped.testHost.toUtf8(), "test.authorize.net");
    EXPECT_EQ(shipped.connectTimeoutSeconds, 15);
    EXPECT_EQ(shipped.exchangeTimeoutSeconds, 60);

    // Nothing needs to listen on port 4242, because the settings are only read here. The connect
    // time-out of 2 is fixed in writeSettings.
    writeSettings(4242, 7);
    CardGatewaySettings set = ReadCardGatewaySettings(k(settingsPath().c_str()));
    EXPECT_EQ(set.liveHost.toUtf8(), "127.0.0.1:4242");
    EXPECT_EQ(set.testHost.toUtf8(), "localhost:4242");
    EXPECT_EQ(set.connectTimeoutSeconds, 2);
    EXPECT_EQ(set.exchangeTimeoutSeconds, 7);
}

// Counting from zero, field 0 gives the response code, 3 the reason, 4 the authorization and 6 the
// transaction id. In the approved reply these are 1, the approval text, ABC123 and 2149186775.
// Codes 1, 2 and 4 mean approved, declined and held; 3, an unknown code such as x, and an empty
// reply all count as an error. A reply that stops early, such as 1|1|1, is still approved, with
// the absent fields empty.
TEST_F(AuthorizeNet, TheReplyIsCutAtBarsAndItsFirstFieldDecidesTheStatus) {
    struct Case {
        std::string reply;
        int32_t result;
        int32_t status;
        const char* code;
        const char* reason;
        const char* authorization;
        const char* transaction;
    } cases[] = {
        {kApproved, 1, PaymentGatewayBase::statusApproved, "1", "This transaction has been approved.",
         "ABC123", "2149186775"},
        {kDeclined, 1, PaymentGatewayBase::statusDeclined, "2", "This transaction has been declined.",
         "000000", "0"},
        {"4|1|253|Held for review.|H1|P|555|", 1, PaymentGatewayBase::statusHeld, "4", "Held for review.",
         "H1", "555"},
        {"3|1|13|The merchant login ID or password is invalid.||P|0|", 1, PaymentGatewayBase::statusError,
         "3", "The merchant login ID or password is invalid.", "", "0"},
        {"x|1|1|Odd.|A|Y|9|", 1, PaymentGatewayBase::statusError, "x", "Odd.", "A", "9"},
        {"1|1|1", 1, PaymentGatewayBase::statusApproved, "1", "", "", ""},
        {"", 1, PaymentGatewayBase::statusError, "", "", "", ""},
        // An answer that is not text counts as none, and the client has no error to show for it.
        {"\xff\xfe|1|1|", 0, PaymentGatewayBase::statusError, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // An approval before each case shows that nothing of an earlier reply survives.
        server->scriptReply(kApproved);
        kelString code(u"before"), id(u"before");
        ASSERT_EQ(net.AuthorizeOnly(code, id, k("1.00"), k("4007000000027"), k("0130"), kelString(),
                                    kelString(), kelString()),
                  1);
        server->scriptReply(c.reply);
        // Reset to a marker so the checks below can tell outputs that were written, even with an
        // empty text, from outputs left alone. Only the unreadable reply, with result 0, leaves
        // them at "kept".
        code = kelString(u"kept");
        id = kelString(u"kept");
        EXPECT_EQ(net.AuthorizeOnly(code, id, k("1.00"), k("4007000000027"), k("0130"), kelString(),
                                    kelString(), kelString()),
                  c.result);
        EXPECT_EQ(net.GetStatus(), c.status);
        EXPECT_EQ(net.IsApproved(), c.status == PaymentGatewayBase::statusApproved ? 1 : 0);
        EXPECT_EQ(net.GetResponseCode().toUtf8(), c.code);
        EXPECT_EQ(net.GetResponseReasonText().toUtf8(), c.reason);
        EXPECT_EQ(code.toUtf8(), c.result == 1 ? c.authorization : "kept");
        EXPECT_EQ(id.toUtf8(), c.result == 1 ? c.transaction : "kept");
    }
    // Declines and gateway errors come back through the status and reason alone; the client puts
    // up no box for them.
    EXPECT_TRUE(hl::MessageBoxRecords().empty());
}

// A text with n bars gives n + 1 fields, so "a|b|" ends with an empty third one and "|" gives two
// empty ones. The exception is the empty text, which gives no fields at all.
TEST(SplitDelimited, EndsAFieldAtEveryBar) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {"", {}}, {"a|b|", {"a", "b", ""}}, {"a", {"a"}}, {"|", {"", ""}}, {"1||3", {"1", "", "3"}},
    };
    // Starts with an old entry and is reused for each case, which shows that the output is
    // replaced rather than added to.
    std::vector<kelString> out{k("stale")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SplitDelimited(k(c.text), out);
        std::vector<std::string> got;
        for (const auto& f : out)
            got.push_back(f.toUtf8());
        EXPECT_EQ(got, c.fields);
    }
}

TEST_F(AuthorizeNet, AFailedExchangeShowsTheClientsErrorOnceAndShowsNothingOfTheRequest) {
    // Must outlive the server that is given its address, so it is declared first. Its CA is not in
    // the file the client trusts, so the exchange with that server fails over the certificate.
    TestCertificates untrusted("Untrusted Gateway CA");
    HttpsTestServer strange(HttpsTestServer::Options{&untrusted, false});
    // Uses the trusted certificates, so the connection is accepted and the failure can come only
    // from the missing answer.
    HttpsTestServer silent(HttpsTestServer::Options{&certificates, true});
    struct Case {
        const char* what;
        int port;
        const char* reason;
    } cases[] = {
        {"untrusted certificate", strange.port(), "certificate"},
        {"silent server", silent.port(), "Timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A real approval on the normal server first, so there is an old result that the failed
        // exchange has to clear.
        server->scriptReply(kApproved);
        ASSERT_EQ(net.VoidTransaction(k("123")), 1);
        ASSERT_EQ(net.IsApproved(), 1);
        // Moves the same client to the failing server, with an exchange time-out of one second to
        // keep the wait short.
        writeSettings(c.port, 1);
        // Leaves only the boxes of the failing call to be counted below.
        hl::ClearMessageBoxRecords();

        kelString code(u"kept"), id(u"kept");
        EXPECT_EQ(net.AuthorizeAndCapture(code, id, k("12.500000"), k("4007000000027"), k("0130"),
                                          kelString(), k("Ann"), k("Lee")),
                  0);
        EXPECT_EQ(net.IsApproved(), 0) << "an earlier approval is not reported again";
        EXPECT_TRUE(net.GetResponseCode().isEmpty());
        EXPECT_EQ(code.toUtf8(), "kept");
        EXPECT_EQ(id.toUtf8(), "kept");

        ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
        const auto& box = hl::MessageBoxRecords()[0];
        EXPECT_EQ(box.title, u"");
        EXPECT_EQ(box.icon, MB_ICONERROR);
        EXPECT_EQ(box.owner, nullptr);
        const std::string text = kelString(box.text).toUtf8();
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        // The last entry, x_, is the prefix of the gateway's field names, so any piece of the form
        // body in the message would be found.
        for (const char* secret : {"4007000000027", "merchant1", "k3yK3y", "transact.dll", "x_"})
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
        // Back to the normal server, since the next case begins with an approval there.
        writeSettings(server->port());
    }
    // A single request also means that the client does not send the charge again after a time-out,
    // which could take the money twice.
    EXPECT_EQ(silent.requests().size(), 1u) << "the silent server had the request and never answered";
    const std::string log = readFile(getApplication().getLogFilePath().toUtf8());
    EXPECT_EQ(log.find("4007000000027"), std::string::npos);
}
