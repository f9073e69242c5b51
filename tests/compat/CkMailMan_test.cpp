/*
 * Sends mail through CkMailMan and CkEmail to a local SmtpTestServer, then compares what the
 * server recorded with what the test put in. The fixture supplies the account, a certificate
 * authority and the file by which the client can verify the server. A test starts the server
 * before it sets up the client, because the client needs its port; it then fills a CkEmail, calls
 * SendEmail and reads the server's sessions. ParseMail turns the recorded bytes back into headers,
 * text and attachments. Sends that must fail are judged by how far the client got and by the text
 * of its log.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "compat/mail/CkMailMan.h"
#include "support/LoopbackListener.h"
#include "support/MailReader.h"
#include "support/SmtpTestServer.h"
#include "support/TempHome.h"

using corvanta::test::ParseMail;
using corvanta::test::SmtpTestServer;
using corvanta::test::TestCertificates;

namespace {

constexpr const char* kUser = "owner@shop.example";
// Tests search the client's log for this text, so it must stay a string that no ordinary log line
// would contain.
constexpr const char* kPassword = "s3cret-Pa55";

class CkMailManTest : public ::testing::Test {
protected:
    // Writes the authority's certificate to a file, since the client takes a path and not PEM
    // text. The unnamed stream closes at the end of its statement, so the file is complete before
    // a client reads it.
    CkMailManTest() {
        caFile = (home.root() / "ca.pem").string();
        std::ofstream(caFile) << certificates.caPem();
    }

    // Builds options for a server that presents the fixture's certificates. With login false, user
    // and password keep the defaults of Options.
    SmtpTestServer::Options serverOptions(SmtpTestServer::Tls tls, bool login = true) const {
        SmtpTestServer::Options o;
        o.tls = tls;
        // Only the address is handed over: the fixture's certificates must outlive the server,
        // which they do because servers are locals of the test bodies.
        o.certificates = &certificates;
        if (login) {
            o.user = kUser;
            o.password = kPassword;
        }
        return o;
    }

    // Points the client at the local server with the fixture's account and CA file. Only the
    // password can be varied, for the test of a refused login; a test without a login sets its
    // client up by hand instead.
    void configure(CkMailMan& mailman, int port, bool ssl, const char* password = kPassword) const {
        mailman.put_SmtpHost("127.0.0.1");
        mailman.put_SmtpPort(port);
        mailman.put_SmtpSsl(ssl);
        mailman.put_SmtpUsername(kUser);
        mailman.put_SmtpPassword(password);
        mailman.put_TlsCaFile(caFile.c_str());
        mailman.put_ReadTimeout(10);
    }

    // Fills in the smallest message the tests send. It returns void because ASSERT_TRUE needs
    // that, and a failure there leaves only this function, not the calling test.
    static void simpleMessage(CkEmail& email) {
        email.put_From("owner@shop.example");
        email.put_Subject("Hello");
        email.put_Body("Body");
        ASSERT_TRUE(email.AddTo("client@example.com", "client@example.com"));
    }

    // The constructor body uses home and certificates to fill caFile, which holds a path below
    // home.
    corvanta::test::TempHome home;
    TestCertificates certificates;
    std::string caFile;
};

} // namespace

TEST_F(CkMailManTest, DeliversTheWholeMessageAfterStartTlsAndLogin) {
    // The literal is split after the umlaut because a hex escape takes in every hex digit that
    // follows, and the "f" of the name is one.
    const std::string attachmentPath = (home.root() / "Pr\xc3\xbc" "fbericht.pdf").string();
    // The explicit length carries the string past its embedded zero byte, where a plain C string
    // would end after 10 bytes. 29 counts the 28 bytes written out plus the literal's closing
    // zero, so it has to follow any edit of the text. The lone dot and the mixed line ends would
    // show damage if the attachment were treated as text.
    const std::string attachmentBytes("%PDF-1.4\r\n\0\x01\xff binary\n.\r\n.end", 29);
    std::ofstream(attachmentPath, std::ios::binary) << attachmentBytes;

    SmtpTestServer server(serverOptions(SmtpTestServer::Tls::StartTls));
    CkMailMan mailman;
    configure(mailman, server.port(), false);
    CkEmail email;
    email.put_From("Shop \"Owner\" <owner@shop.example>");
    const std::string subject = "Rechnung f\xc3\xbcr M\xc3\xa4rz \xe2\x9c\x93, mit einem recht langen Betreff \xc3\xa0 la carte";
    email.put_Subject(subject.c_str());
    // Three things that transport may alter: a bare line feed, a line that starts with a dot,
    // which SMTP doubles on the wire, and a lone carriage return at the end. The comparison below
    // expects both odd line ends as CRLF and the dot exactly once.
    email.put_Body("Dear client,\n.a line that starts with a dot\r\nGr\xc3\xbc\xc3\x9f" "e\r");
    ASSERT_TRUE(email.AddTo("client@example.com", "client@example.com"));
    ASSERT_TRUE(email.AddCC("Copy", "copy@example.com"));
    ASSERT_TRUE(email.AddBcc("hidden@example.com", "hidden@example.com"));
    CkString contentType;
    ASSERT_TRUE(email.AddFileAttachment(attachmentPath.c_str(), contentType)) << email.lastErrorText();
    EXPECT_STREQ(contentType.getString(), "application/pdf");

    ASSERT_TRUE(mailman.SendEmail(email)) << mailman.lastErrorText();

    auto sessions = server.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    const auto& s = sessions[0];
    EXPECT_TRUE(s.authOverTls);
    EXPECT_TRUE(s.authAccepted);
    EXPECT_EQ(s.authPassword, kPassword);
    EXPECT_EQ(s.mailFrom, "owner@shop.example");
    // The envelope lists To, Cc and Bcc recipients in that order, the blind copy included.
    EXPECT_EQ(s.rcptTo, (std::vector<std::string>{"client@example.com", "copy@example.com", "hidden@example.com"}));

    auto mail = ParseMail(s.data);
    EXPECT_EQ(mail.subject, subject);
    // Quotes inside the display name force the whole name into quotes, with the inner ones escaped
    // by backslashes.
    EXPECT_EQ(corvanta::test::DecodeHeaderWords(mail.header("From")), "\"Shop \\\"Owner\\\"\" <owner@shop.example>");
    // The name given to AddTo equals the address, so the header shows the bare address; the Cc
    // entry below has a real name and keeps it.
    EXPECT_EQ(mail.header("To"), "client@example.com");
    EXPECT_EQ(mail.header("Cc"), "Copy <copy@example.com>");
    EXPECT_EQ(mail.header("Bcc"), "") << "blind copies appear in the envelope only";
    EXPECT_NE(mail.header("Date"), "");
    EXPECT_NE(mail.header("Message-ID"), "");
    EXPECT_EQ(mail.text.contentType, "text/plain");
    EXPECT_EQ(mail.text.charset, "utf-8");
    EXPECT_EQ(mail.text.data, "Dear client,\r\n.a line that starts with a dot\r\nGr\xc3\xbc\xc3\x9f" "e\r\n");
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "Pr\xc3\xbc" "fbericht.pdf");
    EXPECT_EQ(mail.attachments[0].contentType, "application/pdf");
    EXPECT_EQ(mail.attachments[0].data, attachmentBytes);
    // The size counts a line without its CRLF, which is how the mail format states its limit of
    // 998.
    for (const auto& line : mail.headerLines) EXPECT_LE(line.size(), 998u) << line;
}

TEST_F(CkMailManTest, SslFlagMeansTlsFromTheFirstByte) {
    SmtpTestServer server(serverOptions(SmtpTestServer::Tls::Implicit));
    CkMailMan mailman;
    // The flag has to match the server's mode: with Implicit the server expects a TLS handshake at
    // once, and a client that waited for a plain greeting would get none.
    configure(mailman, server.port(), true);
    CkEmail email;
    simpleMessage(email);
    ASSERT_TRUE(mailman.SendEmail(email)) << mailman.lastErrorText();
    // at(0) throws if no session was recorded, so a client that never connected fails the test
    // instead of reading past the end of the list.
    auto s = server.sessions().at(0);
    EXPECT_TRUE(s.tlsActive);
    EXPECT_TRUE(s.authOverTls);
    EXPECT_EQ(ParseMail(s.data).text.data, "Body");
}

TEST_F(CkMailManTest, LoginIsNeverSentOverAPlainConnection) {
    // The server offers AUTH but no STARTTLS: the client must stop before the login.
    SmtpTestServer server(serverOptions(SmtpTestServer::Tls::None));
    CkMailMan mailman;
    configure(mailman, server.port(), false);
    CkEmail email;
    simpleMessage(email);
    EXPECT_FALSE(mailman.SendEmail(email));
    // The session exists because the client did connect. Its empty sender and data show that it
    // stopped before the envelope, not merely before the login.
    auto s = server.sessions().at(0);
    EXPECT_FALSE(s.authAttempted);
    EXPECT_TRUE(s.mailFrom.empty());
    EXPECT_TRUE(s.data.empty());
    const std::string log = mailman.lastErrorText();
    EXPECT_NE(log.find("SMTP_Connect"), std::string::npos) << log;
    EXPECT_NE(log.find("STARTTLS"), std::string::npos) << log;
    // The log is not printed on failure here, as it would then show the password.
    EXPECT_EQ(log.find(kPassword), std::string::npos);
}

TEST_F(CkMailManTest, WithoutALoginAServerThatOffersStartTlsGetsTheMailEncryptedOrNothing) {
    // This authority did not issue the server's certificate, so a client that is given its file
    // has no ground to accept the server.
    TestCertificates otherAuthority("Some Other CA");
    const std::string otherCa = (home.root() / "other-ca.pem").string();
    std::ofstream(otherCa) << otherAuthority.caPem();
    // One server behaviour together with the CA file the client uses and the outcome expected from
    // the pair.
    struct Case {
        const char* name;
        SmtpTestServer::Tls tls;
        // The server announces STARTTLS but turns the command down. The client must not fall back
        // to plain text then, although it may do so when nothing was announced.
        bool refuseStartTls;
        std::string caFile;
        bool delivered;
        bool encrypted;      // the delivered message came over TLS
        const char* logged;  // a part of the log that says what happened
    };
    const Case cases[] = {
        {"STARTTLS, trusted", SmtpTestServer::Tls::StartTls, false, caFile, true, true, "Success."},
        {"STARTTLS, untrusted certificate", SmtpTestServer::Tls::StartTls, false, otherCa, false, false,
         "certificate"},
        {"STARTTLS offered, then refused", SmtpTestServer::Tls::StartTls, true, caFile, false, false,
         "did not start it"},
        // A server that offers no encryption at all still gets the mail, as it always did.
        {"no STARTTLS", SmtpTestServer::Tls::None, false, caFile, true, false, "went unencrypted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refusal is set after serverOptions and before the server is built, because the options
        // are passed to its constructor.
        SmtpTestServer::Options options = serverOptions(c.tls, false);
        options.refuseStartTls = c.refuseStartTls;
        SmtpTestServer server(options);
        CkMailMan mailman;
        // Set up by hand and not through configure, which would add a user name and password and
        // so turn this into a test of the login.
        mailman.put_SmtpHost("127.0.0.1");
        mailman.put_SmtpPort(server.port());
        mailman.put_TlsCaFile(c.caFile.c_str());
        mailman.put_ReadTimeout(10);
        CkEmail email;
        simpleMessage(email);
        EXPECT_EQ(mailman.SendEmail(email), c.delivered) << mailman.lastErrorText();
        const std::string log = mailman.lastErrorText();
        // The log is checked after successful sends too: the trusted case looks for "Success.",
        // and the one without encryption must say that the mail went unencrypted.
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        const auto s = server.sessions().at(0);
        EXPECT_FALSE(s.authAttempted);
        if (c.delivered) {
            EXPECT_EQ(s.tlsActive, c.encrypted) << "the server saw the message arrive encrypted or not";
            EXPECT_EQ(ParseMail(s.data).text.data, "Body");
        } else {
            // An empty sender proves that the client gave up before MAIL FROM, so not even the
            // addresses crossed the connection in the clear.
            EXPECT_TRUE(s.mailFrom.empty()) << "not even the envelope";
            EXPECT_TRUE(s.data.empty());
        }
    }
}

// Unlike the cases without a login, the client has a password to lose here, so each case also
// checks that no login was attempted. Both ways into TLS are covered, by STARTTLS and from the
// first byte.
TEST_F(CkMailManTest, ServersWhoseCertificateIsNotTrustedGetNothing) {
    TestCertificates otherAuthority("Some Other CA");
    const std::string otherCa = (home.root() / "other-ca.pem").string();
    std::ofstream(otherCa) << otherAuthority.caPem();
    struct Case {
        const char* name;
        SmtpTestServer::Tls tls;
        bool ssl;
        std::string caFile;  // empty: the system's store
    };
    const Case cases[] = {
        {"STARTTLS, other CA", SmtpTestServer::Tls::StartTls, false, otherCa},
        {"STARTTLS, system store", SmtpTestServer::Tls::StartTls, false, ""},
        {"implicit TLS, other CA", SmtpTestServer::Tls::Implicit, true, otherCa},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServer server(serverOptions(c.tls));
        CkMailMan mailman;
        configure(mailman, server.port(), c.ssl);
        // Must come after configure, which sets the fixture's own CA file. In the reverse order
        // the right file would be back in place and the mail would be delivered.
        mailman.put_TlsCaFile(c.caFile.c_str());
        CkEmail email;
        simpleMessage(email);
        EXPECT_FALSE(mailman.SendEmail(email));
        EXPECT_NE(std::string(mailman.lastErrorText()).find("certificate"), std::string::npos);
        auto s = server.sessions().at(0);
        EXPECT_FALSE(s.authAttempted);
        EXPECT_TRUE(s.data.empty());
    }
}

TEST_F(CkMailManTest, RefusedLoginAndUnreachableServerFailWithoutThePassword) {
    SmtpTestServer server(serverOptions(SmtpTestServer::Tls::StartTls));
    CkMailMan mailman;
    // Only the password is wrong; the certificate is accepted, so the session gets as far as the
    // login.
    configure(mailman, server.port(), false, "wrong-password");
    CkEmail email;
    simpleMessage(email);
    EXPECT_FALSE(mailman.SendEmail(email));
    auto s = server.sessions().at(0);
    EXPECT_TRUE(s.authAttempted);
    EXPECT_FALSE(s.authAccepted);
    EXPECT_TRUE(s.data.empty());
    std::string log = mailman.lastErrorText();
    EXPECT_NE(log.find("SMTP_Connect"), std::string::npos) << log;
    // 535 is the SMTP reply code for rejected credentials, so the server's own answer has to reach
    // the log.
    EXPECT_NE(log.find("535"), std::string::npos) << log;
    EXPECT_EQ(log.find("wrong-password"), std::string::npos) << log;

    // A port on which nobody listens.
    const int nobody = corvanta::test::LoopbackListener::freePort();
    // Port 0 would mean that no free port was found, and the rest of the test would prove nothing.
    ASSERT_NE(nobody, 0);
    CkMailMan unreachable;
    // This client gets the default password, which is why the last check searches for kPassword
    // and not for the wrong one.
    configure(unreachable, nobody, false);
    EXPECT_FALSE(unreachable.SendEmail(email));
    log = unreachable.lastErrorText();
    EXPECT_NE(log.find("SMTP_Connect"), std::string::npos) << log;
    EXPECT_EQ(log.find(kPassword), std::string::npos) << log;
}

// From and subject setters return nothing, so a line break in them is reported only by SendEmail.
// AddTo and AddCC return a result and refuse at once.
TEST_F(CkMailManTest, LineBreaksInHeaderTextsAreRefusedBeforeConnecting) {
    SmtpTestServer server(serverOptions(SmtpTestServer::Tls::StartTls));
    struct Case {
        const char* from;
        const char* subject;
        const char* to;
    };
    // Covers CRLF within a subject, a bare line feed in the sender, and a line feed at the very
    // end of a subject with nothing after it.
    const Case cases[] = {
        {"owner@shop.example", "Hi\r\nBcc: victim@example.com", "client@example.com"},
        {"owner@shop.example\nBcc: victim@example.com", "Hi", "client@example.com"},
        {"owner@shop.example", "Hi\n", "client@example.com"},
    };
    for (const auto& c : cases) {
        CkMailMan mailman;
        configure(mailman, server.port(), false);
        CkEmail email;
        email.put_From(c.from);
        email.put_Subject(c.subject);
        ASSERT_TRUE(email.AddTo(c.to, c.to));
        EXPECT_FALSE(mailman.SendEmail(email)) << c.subject;
        EXPECT_NE(std::string(mailman.lastErrorText()).find("line break"), std::string::npos);
    }
    CkEmail email;
    // Here the name is harmless and the address holds the break; the next call has it the other
    // way round.
    EXPECT_FALSE(email.AddTo("client", "client@example.com\r\nRCPT TO:<victim@example.com>"));
    EXPECT_FALSE(email.AddCC("Name\nX-Injected: 1", "copy@example.com"));
    EXPECT_NE(std::string(email.lastErrorText()).find("line break"), std::string::npos);
    EXPECT_TRUE(server.sessions(0).empty()) << "nothing may reach the server";
}

TEST_F(CkMailManTest, EveryHeaderLineFitsItsLimitAndReadsBackAsWritten) {
    // Lines that hold an encoded word keep within 76 characters, all others within 78 (far below the
    // format's hard limit of 998).
    const std::string umlautName = "Schmuckgesch\xc3\xa4" "ft M\xc3\xbcller & S\xc3\xb6hne am Marktplatz der sch\xc3\xb6nen Altstadt";
    std::string emojis;
    // 60 characters of four bytes each make 240 bytes, too long for one encoded word. A split
    // inside a character would spoil the text that is read back.
    for (int i = 0; i < 60; ++i) emojis += "\xf0\x9f\x98\x80";
    struct Case {
        std::string subject, fromName, toName;
        bool plainSubject;  // stays readable ASCII, folded at its spaces
    };
    // The first subject has no space to fold at, so it must be encoded although it is plain ASCII.
    // The last one has 95 characters and spaces, so folding is enough. The two 90-character words
    // in its sender name are each longer than a line, so folding at the space between them does
    // not help.
    const Case cases[] = {
        {std::string(2000, 'x'), "Shop", "", false},
        {"Rechnung f\xc3\xbcr M\xc3\xa4rz \xe2\x9c\x93, mit einem recht langen Betreff \xc3\xa0 la carte und noch mehr",
         umlautName, umlautName, false},
        {emojis, "", std::string(300, 'n'), false},
        {"Your order 12345 is ready for pickup at the counter of our shop in the old town, open until six",
         std::string(90, 'a') + " " + std::string(90, 'b'), "Client", true},
    };
    for (const Case& c : cases) {
        SmtpTestServer server(serverOptions(SmtpTestServer::Tls::StartTls));
        CkMailMan mailman;
        configure(mailman, server.port(), false);
        CkEmail email;
        // The joined string is a temporary that lives until the end of this statement, so its
        // pointer holds for the call but must not be kept in a variable.
        email.put_From(c.fromName.empty() ? "owner@shop.example" : (c.fromName + " <owner@shop.example>").c_str());
        email.put_Subject(c.subject.c_str());
        email.put_Body("Body");
        ASSERT_TRUE(email.AddTo(c.toName.empty() ? "client@example.com" : c.toName.c_str(), "client@example.com"));
        ASSERT_TRUE(mailman.SendEmail(email)) << mailman.lastErrorText();
        const auto sessions = server.sessions();
        ASSERT_EQ(sessions.size(), 1u);
        const std::string& raw = sessions[0].data;
        const std::string header = raw.substr(0, raw.find("\r\n\r\n"));
        // Walks the raw header, so that each folded piece is measured as the line it is on the
        // wire. The cut before the blank line leaves the last line without a CRLF: for "A: 1\r\nB:
        // 2", start goes from 0 to 6, then end becomes 10 and start 12, which ends the loop.
        for (size_t start = 0; start < header.size();) {
            size_t end = header.find("\r\n", start);
            if (end == std::string::npos) end = header.size();
            const std::string line = header.substr(start, end - start);
            EXPECT_LE(line.size(), line.find("=?") != std::string::npos ? 76u : 78u) << line;
            start = end + 2;
        }
        auto mail = ParseMail(raw);
        EXPECT_EQ(mail.subject, c.subject);
        // Compares two truth values: the raw subject has no encoded word exactly when the case
        // expects readable text.
        EXPECT_EQ(mail.header("Subject").find("=?") == std::string::npos, c.plainSubject) << mail.header("Subject");
        if (!c.fromName.empty()) {
            EXPECT_EQ(corvanta::test::DecodeHeaderWords(mail.header("From")), c.fromName + " <owner@shop.example>");
        }
        if (!c.toName.empty()) {
            EXPECT_EQ(corvanta::test::DecodeHeaderWords(mail.header("To")), c.toName + " <client@example.com>");
        }
    }
}
