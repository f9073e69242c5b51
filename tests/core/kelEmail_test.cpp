/*
 * Checks kelEmail on its two routes, chosen by the first argument of setSettings: direct SMTP with
 * 0 and the desktop mail program with 1. The SMTP tests start a server on the loopback address,
 * send through it and then read back what its session recorded. The mail program tests install a
 * fake program and compare the message it was handed. Error boxes are caught by a hook that
 * appends to a list shared by the tests, which the fixture empties before each one. SMTP failures
 * are expected in getLastError, mail program failures in those boxes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreHooks.h"
#include "core/kelEmail.h"
#include "support/FakeMailProgram.h"
#include "support/HookGuard.h"
#include "support/LoopbackListener.h"
#include "support/MailReader.h"
#include "support/SmtpTestServer.h"
#include "support/TempHome.h"

using corvanta::test::ParseMail;
using corvanta::test::SmtpTestServer;

namespace {

// Ends with a line feed because any server dialogue follows on the next line. Without a dialogue
// the error must equal this text exactly, so the final line feed is part of the comparison.
const kelString kSendFailed(
    u"Error sending email, please check your email configuration information to make sure they are correct:\n");

struct ShownBox {
    kelString message;
    kelString title;
};
// Outlives the single test because the hook function has no fixture object to write to. Boxes add
// up within a test, so the second failure is found at index 1.
std::vector<ShownBox> shownBoxes;
void RecordBox(const kelString& message, const kelString& title) { shownBoxes.push_back({message, title}); }

// Members are built before the constructor body runs: home exists when the certificate file is
// written, and hooks is set up before showMailError is replaced. The order of the members
// therefore matters.
class kelEmailTest : public ::testing::Test {
protected:
    kelEmailTest() {
        const std::string caFile = (home.root() / "ca.pem").string();
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // its path goes into the environment.
        std::ofstream(caFile) << certificates.caPem();
        setenv("CORVANTA_CA_FILE", caFile.c_str(), 1);
        shownBoxes.clear();
        coreHooks().showMailError = RecordBox;
    }
    // The environment belongs to the whole process. Left set, the variable would still name this
    // test's certificate file when later tests run.
    ~kelEmailTest() override { unsetenv("CORVANTA_CA_FILE"); }

    // The options only borrow the certificates by address. This works because servers are locals
    // of the test body and are gone before the fixture's members are destroyed. With the default
    // empty user the tests send without a login.
    SmtpTestServer::Options serverOptions(SmtpTestServer::Tls tls, const char* user = "", const char* password = "") {
        SmtpTestServer::Options o;
        o.tls = tls;
        o.certificates = &certificates;
        o.user = user;
        o.password = password;
        return o;
    }

    // Writes the bytes unchanged, so a test can compare an attachment byte for byte, line ends
    // included, and returns the full path that addAttachment takes.
    kelString file(const char* name, const std::string& content) {
        const std::string path = (home.root() / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return kelString::fromUtf8(path);
    }

    corvanta::test::TempHome home;
    corvanta::test::HookGuard<CoreHooks> hooks{coreHooks()};
    corvanta::test::TestCertificates certificates;
};

kelString Port(const SmtpTestServer& server) { return kelString(server.port()); }

} // namespace

TEST_F(kelEmailTest, SmtpSendsSenderRecipientSubjectBodyAndOnlyTheFirstAttachment) {
    SmtpTestServer server(serverOptions(SmtpTestServer::Tls::StartTls));
    const kelString first = file("price list.csv", "sku;price\r\nA1;2.50\r\n");
    const kelString second = file("second.txt", "never sent");

    kelEmail email;
    email.setSettings(0, 0, u"shop@example.com", u"127.0.0.1", Port(server), u"", u"", u"");
    EXPECT_EQ(email.addAttachment(u"  " + first + u" "), 1) << "the path is trimmed before use";
    // The second attachment is accepted with 1 as well. That it is dropped shows only in the
    // received mail, where exactly one attachment is counted.
    EXPECT_EQ(email.addAttachment(second), 1);
    ASSERT_EQ(email.send(u"client@example.com", u"Your prices \u20ac", u"Hello,\nattached.\n"), 1) << email.getLastError();
    EXPECT_TRUE(email.getLastError().isEmpty());

    // at(0) throws if the server saw no session, which fails the test cleanly where an index would
    // read past the end.
    auto s = server.sessions().at(0);
    EXPECT_EQ(s.mailFrom, "shop@example.com");
    EXPECT_EQ(s.rcptTo, std::vector<std::string>{"client@example.com"});
    EXPECT_FALSE(s.authAttempted);
    auto mail = ParseMail(s.data);
    EXPECT_EQ(mail.subject, "Your prices \xe2\x82\xac");
    EXPECT_EQ(mail.header("To"), "client@example.com");
    // The body was given with bare line feeds. Mail uses CR LF, so "Hello,\nattached.\n" must
    // arrive with both line ends converted.
    EXPECT_EQ(mail.text.data, "Hello,\r\nattached.\r\n");
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "price list.csv");
    EXPECT_EQ(mail.attachments[0].contentType, "text/csv");
    EXPECT_EQ(mail.attachments[0].data, "sku;price\r\nA1;2.50\r\n");
}

TEST_F(kelEmailTest, LoginGoesOverStartTlsOrImplicitTls) {
    struct Case {
        SmtpTestServer::Tls tls;
        int ssl;
    };
    // The second setting must fit the server: 0 starts in plain text and upgrades with STARTTLS, 1
    // speaks TLS from the first byte. Each case gets its own server, so at(0) is its own session.
    for (const Case& c : {Case{SmtpTestServer::Tls::StartTls, 0}, Case{SmtpTestServer::Tls::Implicit, 1}}) {
        SmtpTestServer server(serverOptions(c.tls, "shop@example.com", "pa55word"));
        kelEmail email;
        email.setSettings(0, c.ssl, u"shop@example.com", u"127.0.0.1", Port(server), u"shop@example.com", u"pa55word",
                          u"");
        ASSERT_EQ(email.send(u"client@example.com", u"Hi", u"Body"), 1) << email.getLastError();
        auto s = server.sessions().at(0);
        // Accepted alone would not be enough: the password must also have travelled after
        // encryption began, whichever way that was reached.
        EXPECT_TRUE(s.authOverTls);
        EXPECT_TRUE(s.authAccepted);
        EXPECT_FALSE(s.data.empty());
    }
}

TEST_F(kelEmailTest, FailuresLeaveTheFixedTextAndTheServerDialogueWithoutThePassword) {
    SmtpTestServer refusing(serverOptions(SmtpTestServer::Tls::StartTls, "shop@example.com", "right"));
    SmtpTestServer noStartTls(serverOptions(SmtpTestServer::Tls::None, "shop@example.com", "pa55word"));
    // Each row breaks one thing. The two servers live outside the loop since the rows keep
    // pointers to them and take their ports.
    struct Case {
        const char* name;
        kelString host;
        kelString port;
        kelString password;
        SmtpTestServer* server;  // null: nobody listens
        bool dialogue;           // a text from "SMTP_Connect" on follows the fixed line
    };
    const Case cases[] = {
        {"refused login", u"127.0.0.1", Port(refusing), u"wrong-pa55", &refusing, true},
        {"login but no STARTTLS", u"127.0.0.1", Port(noStartTls), u"pa55word", &noStartTls, true},
        {"unreachable", u"127.0.0.1", kelString(corvanta::test::LoopbackListener::freePort()), u"pa55word", nullptr, true},
        {"no host", u"", u"25", u"pa55word", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kelEmail email;
        email.setSettings(0, 0, u"shop@example.com", c.host, c.port, u"shop@example.com", c.password, u"");
        EXPECT_EQ(email.send(u"client@example.com", u"Hi", u"Body"), 0);
        const kelString error = email.getLastError();
        if (c.dialogue) {
            // A prefix is compared because the rest of the dialogue depends on the server's or
            // system's answer.
            EXPECT_TRUE(error.startsWith(kSendFailed + u"SMTP_Connect", true)) << error;
        } else {
            // With an empty host no connection is tried, so nothing may follow the fixed text.
            EXPECT_EQ(error.compareTo(kSendFailed), 0) << error;
        }
        // The error text is meant to be shown to the user, so the password must not appear in it,
        // whether the login was refused or not even begun.
        EXPECT_FALSE(error.contains(c.password, true)) << error;
        if (c.server) {
            auto s = c.server->sessions().at(0);
            EXPECT_TRUE(s.data.empty());
            // Only this server is checked for a missing login attempt: the refusing one has to see
            // an attempt in order to refuse it. Without STARTTLS the client must give up before
            // sending the password in plain text.
            if (c.server == &noStartTls) {
                EXPECT_FALSE(s.authAttempted);
            }
        }
    }
    EXPECT_TRUE(shownBoxes.empty()) << "SMTP failures are left to the caller";
}

TEST_F(kelEmailTest, NothingIsSentForABadAttachmentOrALineBreakInAHeaderText) {
    // One server serves all the cases below. It needs neither TLS nor a login, so a message that
    // got past the checks would meet no obstacle there.
    SmtpTestServer server(serverOptions(SmtpTestServer::Tls::None));
    kelEmail missing;
    missing.setSettings(0, 0, u"shop@example.com", u"127.0.0.1", Port(server), u"", u"", u"");
    missing.addAttachment(kelString::fromUtf8((home.root() / "missing.pdf").string()));
    EXPECT_EQ(missing.send(u"client@example.com", u"Hi", u"Body"), 0);
    EXPECT_EQ(missing.getLastError().compareTo(u"Failed to add the attachment to the email:\n"), 0)
        << missing.getLastError();
    // Only regular files are attached: a FIFO would block the program, a folder is no file.
    ASSERT_EQ(::mkfifo((home.root() / "pipe.pdf").c_str(), 0600), 0);
    // Joining the empty name to the root gives the folder itself, which is the second thing that
    // must be refused.
    for (const char* name : {"pipe.pdf", ""}) {
        kelEmail other;
        other.setSettings(0, 0, u"shop@example.com", u"127.0.0.1", Port(server), u"", u"", u"");
        other.addAttachment(kelString::fromUtf8((home.root() / name).string()));
        EXPECT_EQ(other.send(u"client@example.com", u"Hi", u"Body"), 0) << name;
        EXPECT_EQ(other.getLastError().compareTo(u"Failed to add the attachment to the email:\n"), 0) << name;
    }

    // Each row puts a line break into one header value: recipient, sender, subject. Passed on
    // unchanged, the text after the break would become a header of its own, such as an extra Bcc
    // recipient.
    struct Case {
        kelString from;
        kelString to;
        kelString subject;
    };
    const Case cases[] = {
        {u"shop@example.com", u"client@example.com\r\nBcc: victim@example.com", u"Hi"},
        {u"shop@example.com\nBcc: victim@example.com", u"client@example.com", u"Hi"},
        {u"shop@example.com", u"client@example.com", u"Hi\r\nContent-Type: text/html"},
    };
    for (const auto& c : cases) {
        kelEmail email;
        email.setSettings(0, 0, c.from, u"127.0.0.1", Port(server), u"", u"", u"");
        EXPECT_EQ(email.send(c.to, c.subject, u"Body"), 0);
        EXPECT_TRUE(email.getLastError().contains(u"line break", true)) << email.getLastError();
    }
    // Checked once at the end for all six sends, three with bad attachments and three with line
    // breaks: the refusal has to come before a connection is made.
    EXPECT_TRUE(server.sessions(0).empty());
}

TEST_F(kelEmailTest, MapiHandsTheMessageToTheMailProgramWithTheFirstAttachment) {
    corvanta::test::FakeMailProgram mailer(home.root());
    const kelString first = file("order.pdf", "pdf");
    const kelString second = file("other.pdf", "pdf");
    struct Case {
        kelString to;
        const char* passedAs;  // an unresolvable recipient goes out as its own text
    };
    for (const Case& c : {Case{u"client@example.com", "client@example.com"}, Case{u"Front Desk", "Front Desk"}}) {
        kelEmail email;
        // Host, port and login stay empty because this route does not use them. The last setting
        // is the profile name, which reappears in the title of an error box.
        email.setSettings(1, 0, u"shop@example.com", u"", u"", u"", u"", u"Outlook");
        email.addAttachment(first);
        email.addAttachment(second);
        ASSERT_EQ(email.send(c.to, u"Order 12", u"Line 1\nLine 2"), 1);
        const corvanta::test::MailtoMessage sent = mailer.message();
        EXPECT_EQ(sent.to, std::vector<std::string>{c.passedAs});
        EXPECT_EQ(sent.subject, "Order 12");
        EXPECT_EQ(sent.body, "Line 1\r\nLine 2");
        // The expected path is resolved first, since the temporary root may itself lie behind a
        // symbolic link and the mail program receives the resolved form.
        EXPECT_EQ(sent.attach, std::vector<std::string>{std::filesystem::canonical(first.toUtf8()).string()});
        EXPECT_TRUE(email.getLastError().isEmpty());
    }
    EXPECT_TRUE(shownBoxes.empty());

    kelEmail email;
    // Called directly, with an empty recipient list and without setSettings. It must return 0
    // quietly, unlike the failures that raise a box.
    EXPECT_EQ(email.sendWithMapi({}, u"Hi", u"Body"), 0) << "no recipient";
    EXPECT_TRUE(shownBoxes.empty());
}

TEST_F(kelEmailTest, MapiErrorsAreShownInBoxes) {
    corvanta::test::FakeMailProgram mailer(home.root());
    kelEmail email;
    email.setSettings(1, 0, u"", u"", u"", u"", u"", u"Outlook");
    mailer.exitWith("5");  // the mail program cannot read an attachment
    EXPECT_EQ(email.send(u"client@example.com", u"Hi", u"Body"), 0);
    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0].message.compareTo(u"The specified attachment could not be opened."), 0);
    EXPECT_EQ(shownBoxes[0].title.compareTo(u"Profile Used: Outlook"), 0);

    // From here on no mail program can be found at all, a different failure from one that starts
    // and exits with an error code, and it has its own message and title.
    mailer.uninstall();
    EXPECT_EQ(email.send(u"client@example.com", u"Hi", u"Body"), 0);
    // The size is asserted before the element is read, so a missing box ends the test instead of
    // reading past the end.
    ASSERT_EQ(shownBoxes.size(), 2u);
    EXPECT_EQ(shownBoxes[1].message.compareTo(u"Unable to load MAPI dll"), 0);
    EXPECT_EQ(shownBoxes[1].title.compareTo(u"MAPI Library"), 0);
    EXPECT_TRUE(email.getLastError().isEmpty()) << "the MAPI path leaves the last error alone";

    coreHooks().showMailError = nullptr;
    EXPECT_EQ(email.send(u"client@example.com", u"Hi", u"Body"), 0) << "without a box the failure is still 0";
}
