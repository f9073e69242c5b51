// The marketing campaigns over real customers and the SMTP test server on 127.0.0.1 (STARTTLS and a
// login): who is listed and how the name filters narrow the list, one e-mail per customer with one
// valid address with the company's name as subject, the summary box of each campaign, a stopped server
// counted as failures, a missing profile said before anything is sent, and text messages through the
// carriers' gateways without a box per message.
#include "AdminTest.h"

#include <fstream>

#include "app/admin/marketing/App_MarketingDialog.h"
#include "app/shell/CompanyProfile.h"
#include "app/shell/messaging/EmailProfile.h"
#include "gui/controls/kelGetNoteDialog.h"
#include "support/MailReader.h"
#include "support/SmtpTestServer.h"
#include "support/TestCertificates.h"

using namespace admintest;
using corvanta::test::SmtpTestServer;

namespace {

// Five customers are set up so that each falls out of a campaign for a different reason, or not at
// all. The expected counts in the summaries follow from them, so a change to one customer changes
// the numbers in several tests.
class MarketingTest : public AdminTest {
protected:
    void prepare() override {
        AdminTest::prepare();
        caFile = (home.root() / "ca.pem").string();
        // The stream is a temporary, so it is closed at the end of this statement and the
        // certificate is completely on disk before the variable names the file.
        std::ofstream(caFile) << certificates.caPem();
        setenv("CORVANTA_CA_FILE", caFile.c_str(), 1);
        CompanyProfile profile;
        SetDefaultCompanyProfile(profile);
        SetCompanyProfileText(profile.companyName, u"GOLDEN HOUR JEWELERS");
        ASSERT_EQ(SaveCompanyProfile(&db(), profile), 1);
        // The carrier has to be saved before the customers, because customer() writes its key into
        // every customer with a text number.
        SMSCarrier carrier;
        carrier.CarrierName = u"Example Mobile";
        carrier.EmailDomain = u"sms.example.net";
        kelString error;
        ASSERT_EQ(carrier.Save(error), 1) << u8(error);
        carrierKey = carrier.keluid;
        // Ann can be reached both ways. Bob has neither address nor number. Cid's address has no
        // @, so he is skipped by e-mail but still gets text messages.
        ann = customer(u"Ann", u"Able", u"ann@example.com", u"5550001", true);
        bob = customer(u"Bob", u"Baker", u"", u"", true);
        cid = customer(u"Cid", u"Cole", u"cid.example.com", u"5550003", true);
        // Dee has a valid address and number and is left out only because she is not included in
        // marketing.
        customer(u"Dee", u"Dabble", u"dee@example.com", u"5550004", false);
        const kelString gone = customer(u"Eve", u"Able", u"eve@example.com", u"5550005", true);
        // Eve is saved like the others and then made inactive directly in the table. Her last name
        // matches the filter " aBL " just as Ann's does, so only the inactive mark keeps her out
        // of that result.
        ASSERT_EQ(db().Execute(kelString(u"UPDATE Customer SET isactive = 'N' WHERE keluid = ?"),
                               {SqlParameter::fromText(gone)}),
                  1);
    }
    void release() override {
        // The variable belongs to the whole process and would otherwise still name this test's
        // file when the next test runs.
        unsetenv("CORVANTA_CA_FILE");
        AdminTest::release();
    }
    kelString customer(const char16_t* first, const char16_t* last, const char16_t* email, const char16_t* sms,
                       bool marketing) {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        c.Email = email;
        c.SMSNumber = sms;
        // An empty number also means no carrier, which is Bob's case.
        c.SMSCarrierID = *sms ? carrierKey : kelString();
        c.IncludeInMarketing = marketing;
        kelString error;
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_EQ(c.Save(error), 1) << u8(error);
        return c.keluid;
    }
    std::unique_ptr<SmtpTestServer> server() {
        SmtpTestServer::Options options;
        options.tls = SmtpTestServer::Tls::StartTls;
        // The server gets a pointer to the fixture's certificates, which outlive it because each
        // test holds its server in a local variable.
        options.certificates = &certificates;
        options.user = "shop@example.com";
        options.password = "pa55word";
        return std::make_unique<SmtpTestServer>(options);
    }
    // The account and password must match those given in server(), or the login fails. useSsl
    // stays N because the connection starts in plain text and changes to TLS through STARTTLS.
    static void writeProfile(int port) {
        EmailProfile profile;
        profile.fromAddress = u"shop@example.com";
        profile.host = u"127.0.0.1";
        profile.port = kelString(port);
        profile.accountAddress = u"shop@example.com";
        profile.password = u"pa55word";
        profile.useMapi = u"N";
        profile.useSsl = u"N";
        ASSERT_EQ(WriteEmailSettings(profile), 1);
    }
    // Confirms the open note question with what it holds.
    static void confirmNote() {
        auto* note = open<kelGetNoteDialog>();
        // The assertion leaves the function when no question is open, so the null pointer is never
        // used.
        ASSERT_NE(note, nullptr) << "no note question is open";
        note->okPressed();
    }

    corvanta::test::TestCertificates certificates;
    std::string caFile;
    kelString carrierKey, ann, bob, cid;
};

} // namespace

TEST_F(MarketingTest, TheListHoldsTheCustomersInMarketingNarrowedByTheNameFilters) {
    App_MarketingDialog dialog;
    step([&] {
        EXPECT_EQ(u8(dialog.getTitle()), "Email/SMS Marketing Campaign");
        EXPECT_EQ(sorted(column(dialog.customerGrid, u"FirstName")), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
        typeInto(dialog.firstNameField, u"   ");
        typeInto(dialog.lastNameField, u" aBL ");
        click(dialog.filterButton);
    });
    step([&] {
        EXPECT_EQ(column(dialog.customerGrid, u"FirstName"), (std::vector<std::string>{"Ann"}))
            << "blanks add no filter; a part of a name in any case finds it";
        typeInto(dialog.lastNameField, u"%");
        click(dialog.filterButton);
    });
    step([&] {
        EXPECT_EQ(dialog.customerGrid.storeRowCount(), 0) << "a % is a character, not a pattern";
        // With an empty list the campaign stops at its box, so no note question has to be answered
        // here.
        click(dialog.emailButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": There are no customers to email");
        click(dialog.closeButton);
    });
    runModal(dialog);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(dialog.GetResult(), 1);
}

TEST_F(MarketingTest, EmailsGoToTheCustomersWithOneAddressAndTheSummaryCountsTheRest) {
    auto smtp = server();
    App_MarketingDialog dialog;
    // Without a profile the campaign says so and sends nothing.
    step([&] { click(dialog.emailButton); });
    // The message is asked for before the profile is looked up, so even the campaign without a
    // profile needs its question confirmed.
    step([&] { confirmNote(); });
    step([&] {
        EXPECT_EQ(boxes(), ": Error retrieving the email profile");
        hl::ClearMessageBoxRecords();
        writeProfile(smtp->port());
        click(dialog.emailButton);
    });
    step([&] { confirmNote(); }); // the message as the question offers it
    step([&] {
        // One sent is Ann; the two skipped are Bob without an address and Cid with one that is not
        // valid.
        EXPECT_EQ(boxes(), "Email Marketing: Emails sent: 1\nSkipped (no valid e-mail address): 2\nFailed: 0");
        hl::ClearMessageBoxRecords();
        // A server that is gone: every send fails, and the campaign still ends with its summary.
        int closedPort = 0;
        {
            // The server lives only inside this block. Its destructor stops it, which leaves a
            // port number that was just in use and no longer has this server behind it.
            auto stopped = server();
            closedPort = stopped->port();
        }
        writeProfile(closedPort);
        click(dialog.emailButton);
    });
    step([&] { confirmNote(); });
    // Skipped customers are counted as before, and only Ann's message moves from sent to failed.
    step([&] { EXPECT_EQ(boxes(), "Email Marketing: Emails sent: 0\nSkipped (no valid e-mail address): 2\nFailed: 1"); });
    runModal(dialog);
    const auto sessions = smtp->sessions(1);
    // Three campaigns ran, but only the second reached this server, so there is exactly one
    // session.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"ann@example.com"});
    const auto mail = corvanta::test::ParseMail(sessions[0].data);
    EXPECT_EQ(mail.subject, "GOLDEN HOUR JEWELERS");
    EXPECT_NE(mail.text.data.find("Type the email message here..."), std::string::npos) << mail.text.data;
}

TEST_F(MarketingTest, TextMessagesGoThroughTheGatewaysWithOneSummaryAndNoBoxPerMessage) {
    auto smtp = server();
    writeProfile(smtp->port());
    App_MarketingDialog dialog;
    step([&] { click(dialog.smsButton); });
    step([&] { answerString(u""); }); // an empty text sends nothing
    step([&] {
        // An empty answer ends the campaign without even a summary box.
        EXPECT_EQ(boxes(), "");
        click(dialog.smsButton);
    });
    step([&] { answerString(u"New rings in store"); });
    step([&] {
        // Ann and Cid are sent to and Bob is skipped. Cid counts here because his unusable e-mail
        // address plays no part in text messages.
        EXPECT_EQ(boxes(), "SMS Marketing: Text messages sent: 2\nSkipped (no SMS number or carrier): 1\nFailed: 0");
    });
    runModal(dialog);
    auto sessions = smtp->sessions(2);
    ASSERT_EQ(sessions.size(), 2u);
    std::vector<std::string> to;
    for (const auto& session : sessions) {
        to.insert(to.end(), session.rcptTo.begin(), session.rcptTo.end());
        EXPECT_NE(corvanta::test::ParseMail(session.data).text.data.find("New rings in store"), std::string::npos);
    }
    // The order of sending is not part of the expectation, so the recipients are sorted before
    // they are compared. Each address is the number, an @ and the carrier's domain.
    std::sort(to.begin(), to.end());
    EXPECT_EQ(to, (std::vector<std::string>{"5550001@sms.example.net", "5550003@sms.example.net"}));
}
