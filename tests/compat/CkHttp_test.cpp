// The HTTPS client against the test server on 127.0.0.1: the body and its content type arrive as sent,
// answers of any status below 400 come back, and every path that must not reach or trust a server
// (plain http, an untrusted certificate, a certificate for another host, a silent server, an error
// status) gives no response and a reason in the last error text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "compat/http/CkHttp.h"
#include "support/HttpsTestServer.h"
#include "support/TempHome.h"

using corvanta::test::HttpsTestServer;
using corvanta::test::TestCertificates;

namespace {

class CkHttpTest : public ::testing::Test {
protected:
    CkHttpTest() {
        caFile = (home.root() / "ca.pem").string();
        std::ofstream(caFile) << certificates.caPem();
    }

    HttpsTestServer::Options serverOptions(const TestCertificates& presented, bool silent = false) const {
        HttpsTestServer::Options o;
        o.certificates = &presented;
        o.silent = silent;
        return o;
    }

    static std::string urlOf(const HttpsTestServer& server) {
        return "https://" + server.hostAndPort() + "/gateway/transact.dll";
    }

    corvanta::test::TempHome home;
    TestCertificates certificates;
    std::string caFile;
};

} // namespace

TEST_F(CkHttpTest, PostsTheBodyAsAFormAndReturnsTheAnswer) {
    HttpsTestServer server(serverOptions(certificates));
    server.scriptReply("1|1|1|approved|");
    // The CA file comes from the environment, as the program's installations set it.
    setenv("CORVANTA_CA_FILE", caFile.c_str(), 1);
    CkHttp http;
    unsetenv("CORVANTA_CA_FILE");
    CkHttpRequest request;
    request.LoadBodyFromString("x_a=1&x_b=%26");

    auto response = http.PostUrlEncoded(urlOf(server).c_str(), request);
    ASSERT_NE(response, nullptr) << http.lastErrorText();
    EXPECT_EQ(response->get_StatusCode(), 200);
    CkString body;
    ASSERT_TRUE(response->get_BodyStr(body));
    EXPECT_STREQ(body.getString(), "1|1|1|approved|");

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/gateway/transact.dll");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].header("Host"), server.hostAndPort());
    EXPECT_EQ(requests[0].body, "x_a=1&x_b=%26");
}

TEST_F(CkHttpTest, AnswersThatAreNotTextGiveNoBodyText) {
    struct Case {
        std::string sent;
        bool text;
    } cases[] = {
        {"", true},
        {"Gr\xc3\xbc\xc3\x9f"
         "e",
         true},
        {"\xff\xfe broken", false},
        {std::string("a\0b", 3), false},
    };
    HttpsTestServer server(serverOptions(certificates));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        server.scriptReply(c.sent);
        CkHttp http;
        http.put_TlsCaFile(caFile.c_str());
        CkHttpRequest request;
        auto response = http.PostUrlEncoded(urlOf(server).c_str(), request);
        ASSERT_NE(response, nullptr) << http.lastErrorText();
        CkString body;
        EXPECT_EQ(response->get_BodyStr(body), c.text);
        EXPECT_EQ(body.getString(), c.text ? c.sent : std::string());
    }
}

TEST_F(CkHttpTest, ServersThatCannotBeTrustedOrDoNotAnswerGiveNoResponse) {
    TestCertificates untrusted("Untrusted Test CA");
    // Trusted, but made out for another host.
    TestCertificates otherHost("Other Host CA", "DNS:gateway.example");
    const std::string otherCaFile = (home.root() / "other-ca.pem").string();
    std::ofstream(otherCaFile) << otherHost.caPem();
    HttpsTestServer strange(serverOptions(untrusted));
    HttpsTestServer misnamed(serverOptions(otherHost));
    HttpsTestServer silent(serverOptions(certificates, true));
    HttpsTestServer failing(serverOptions(certificates));
    failing.scriptReply({500, "Server Error 1|2|3", "text/plain"});

    struct Case {
        const char* what;
        std::string url;
        std::string reason; // a part of the last error text
        std::string trusted;
    } cases[] = {
        {"plain http", "http://" + failing.hostAndPort() + "/gateway/transact.dll", "Only https://", caFile},
        {"untrusted certificate", urlOf(strange), "certificate problem", caFile},
        {"certificate of another host", urlOf(misnamed), "subject name", otherCaFile},
        {"silent server", urlOf(silent), "Timeout", caFile},
        {"error status", urlOf(failing), "500", caFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CkHttp http;
        http.put_TlsCaFile(c.trusted.c_str());
        http.put_ConnectTimeout(1);
        http.put_ExchangeTimeout(1);
        CkHttpRequest request;
        request.LoadBodyFromString("x_card_num=4111111111111111");
        EXPECT_EQ(http.PostUrlEncoded(c.url.c_str(), request), nullptr);
        const std::string error = http.lastErrorText();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find("4111111111111111"), std::string::npos) << error;
        EXPECT_EQ(error.find("/gateway/transact.dll"), std::string::npos) << error;
    }
    // The silent server had the request and kept it unanswered; the plain-http one never saw a byte.
    EXPECT_EQ(silent.requests().size(), 1u);
    EXPECT_EQ(failing.requests().size(), 1u);
}
