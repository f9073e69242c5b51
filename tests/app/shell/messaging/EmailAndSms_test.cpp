// The e-mail profile file and its settings dialog, the send dialog against the SMTP test server on
// 127.0.0.1 (STARTTLS and a login, the test certificates), and text messages through the carriers'
// gateways: their addresses, their sends and the carrier setup dialog.
#include "app/shell/MasterDataTest.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/shell/messaging/App_SMSCarrierSetupDialog.h"
#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/messaging/EmailSettingsDialog.h"
#include "app/shell/messaging/SendEmailDialog.h"
#include "app/shell/messaging/SmsSending.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "compat/CompatHooks.h"
#include "gui/controls/kelFileBrowser.h"
#include "gui/controls/kelFileDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "support/MailReader.h"
#include "support/SmtpTestServer.h"
#include "support/TestCertificates.h"

using namespace masterdata;
using corvanta::test::SmtpTestServer;

namespace {

// Fixture shared by the e-mail and text message tests. One set of test certificates serves both
// sides: its CA goes into a file named by CORVANTA_CA_FILE, and the servers made by server()
// present the certificates themselves. The profile file in dataFolder is the link to the sending
// code, so a test decides what a send meets by writing, changing or removing that file.
class EmailAndSms : public MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        caFile = (home.root() / "ca.pem").string();
        std::ofstream(caFile) << certificates.caPem();
        // The last argument overwrites a value already in the environment, so a setting on the
        // developer's machine cannot replace the test CA.
        setenv("CORVANTA_CA_FILE", caFile.c_str(), 1);
    }
    void release() override {
        // The variable belongs to the whole process. Left in place, it would point later tests of
        // the same run at this test's CA file.
        unsetenv("CORVANTA_CA_FILE");
        MasterDataTest::release();
    }
    std::string profilePath() const { return (dataFolder / "emailsetup.dat").string(); }
    // A profile that was never written gives an empty vector, because the stream does not open and
    // the iterators meet at once. Tests therefore assert the size before they index into the
    // bytes.
    std::vector<unsigned char> profileBytes() const {
        std::ifstream in(profilePath(), std::ios::binary);
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
    }
    std::unique_ptr<SmtpTestServer> server() {
        SmtpTestServer::Options options;
        options.tls = SmtpTestServer::Tls::StartTls;
        // The server gets a pointer to the fixture's member, so it must not outlive the fixture.
        // The tests keep it in a local unique_ptr, which goes first.
        options.certificates = &certificates;
        options.user = "shop@example.com";
        options.password = "pa55word";
        return std::make_unique<SmtpTestServer>(options);
    }
    // The profile of the shop's account at the test server.
    void writeProfile(const SmtpTestServer& smtp, const char16_t* password = u"pa55word") {
        // The port is read from the running server, so server() has to be called before the
        // profile is written. The default password is the one server() accepts; passing another
        // makes the login fail.
        EmailProfile profile;
        profile.fromAddress = u"shop@example.com";
        profile.host = u"127.0.0.1";
        profile.port = kelString(smtp.port());
        profile.accountAddress = u"shop@example.com";
        profile.password = password;
        profile.useMapi = u"N";
        // The flag stays N although the server is set to STARTTLS; the send test still expects the
        // login to arrive over TLS with this profile.
        profile.useSsl = u"N";
        // A fatal assertion in a helper leaves only the helper. The calling test goes on and would
        // then fail at its send.
        ASSERT_EQ(WriteEmailSettings(profile), 1);
    }
    // Saves a customer and returns its key for the calls that take one. The check is EXPECT
    // because the ASSERT macros return without a value and do not compile in a function that
    // returns one.
    kelString customer(const char16_t* smsNumber, const kelString& carrier, const char16_t* email = u"") {
        Customer c;
        c.FirstName = u"Val";
        c.LastName = u"Kent";
        c.SMSNumber = smsNumber;
        c.SMSCarrierID = carrier;
        c.Email = email;
        kelString error;
        EXPECT_EQ(c.Save(error), 1) << u8(error);
        return c.keluid;
    }
    kelString carrier(const char16_t* name, const char16_t* prefix, const char16_t* domain) {
        SMSCarrier c;
        c.CarrierName = name;
        c.Prefix = prefix;
        c.EmailDomain = domain;
        kelString error;
        EXPECT_EQ(c.Save(error), 1) << u8(error);
        return c.keluid;
    }

    corvanta::test::TestCertificates certificates;
    std::string caFile;
};

// Fills the settings dialog's fields.
void fillSettings(EmailSettingsDialog& d, const std::u16string& password,
                  const std::u16string& confirmation) {
    // The spaces around the host are deliberate: the tests expect them back from the file, while
    // the password is expected to be trimmed.
    askdialogs::AskDialogs::typeInto(d.hostField, u" smtp.example.com ");
    askdialogs::AskDialogs::typeInto(d.portField, u"587");
    askdialogs::AskDialogs::typeInto(d.accountField, u"shop@example.com");
    askdialogs::AskDialogs::typeInto(d.passwordField, password);
    askdialogs::AskDialogs::typeInto(d.confirmField, confirmation);
    askdialogs::AskDialogs::typeInto(d.fromField, u"shop@example.com");
}

} // namespace

TEST_F(EmailAndSms, TheProfileFileIsOneRecordOf2764BytesWithThePasswordEnciphered) {
    EmailSettingsDialog dialog;
    // Steps are queued before doModal, which holds the test until the dialog closes, and they run
    // in order while it is open. They capture by reference, so the dialog and whatever else they
    // use must live until doModal returns.
    step([&] {
        EXPECT_EQ(u8(dialog.portField.getText()), "25") << "no profile yet";
        EXPECT_EQ(dialog.passwordField.isPasswordMode(), 1);
        EXPECT_EQ(dialog.confirmField.isPasswordMode(), 1);
        // The two passwords differ only in their outer spaces. They count as equal and are stored
        // as s3cret, so trimming comes before the comparison.
        fillSettings(dialog, u"  s3cret", u"s3cret ");
        click(dialog.sslBox);
        click(dialog.okButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.GetResult(), 1);
    const std::vector<unsigned char> bytes = profileBytes();
    ASSERT_EQ(bytes.size(), 2764u);
    // The record ends with two flags of two bytes, the letter followed by a zero: the MAPI flag at
    // 2760 and the SSL flag at 2762, which brings the size to 2764. The click on the SSL box is
    // what makes the second one Y.
    EXPECT_EQ(bytes[2760], 'N');
    EXPECT_EQ(bytes[2761], 0);
    EXPECT_EQ(bytes[2762], 'Y');
    EXPECT_EQ(bytes[2763], 0);
    EXPECT_EQ(bytes[512], ' ') << "the host is stored as typed";
    std::string passwordSlot;
    // The password slot runs for 512 bytes, from 1736 up to 2248, in units of two bytes. Taking
    // the first byte of each unit would spell out s3cret if the password were stored as plain
    // UTF-16 text.
    for (size_t i = 1736; i < 2248 && bytes[i] != 0; i += 2)
        passwordSlot += static_cast<char>(bytes[i]);
    EXPECT_FALSE(passwordSlot.empty());
    EXPECT_EQ(passwordSlot.find("s3cret"), std::string::npos) << "never in clear text";
    EmailProfile loaded;
    ASSERT_EQ(LoadEmailSettings(loaded), 1);
    EXPECT_EQ(u8(loaded.password), "s3cret") << "trimmed";
    EXPECT_EQ(u8(loaded.host), " smtp.example.com ");
    EXPECT_EQ(u8(loaded.useMapi), "N");
    EXPECT_EQ(u8(loaded.mapiProfile), "");

    // A file one byte short is not taken.
    std::vector<unsigned char> shorter(bytes.begin(), bytes.end() - 1);
    // The temporary stream truncates the old file and closes at the end of the statement, so the
    // load on the next line sees exactly 2763 bytes.
    std::ofstream(profilePath(), std::ios::binary).write(reinterpret_cast<const char*>(shorter.data()), 2763);
    EXPECT_EQ(LoadEmailSettings(loaded), 0);
}

TEST_F(EmailAndSms, ThePasswordFieldsStartEmptyKeepTheStoredPasswordAndMustAgree) {
    EmailSettingsDialog first;
    step([&] {
        fillSettings(first, u"", u"");
        click(first.okButton);
    });
    first.doModal(frame.get());
    std::vector<unsigned char> bytes = profileBytes();
    ASSERT_EQ(bytes.size(), 2764u);
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 1736, bytes.begin() + 2248, [](unsigned char b) { return b == 0; }));

    EmailProfile profile;
    ASSERT_EQ(LoadEmailSettings(profile), 1);
    // A known password is put into the file directly, past the dialog, so the last step can show
    // that saving with empty password fields leaves it alone.
    profile.password = u"old one";
    ASSERT_EQ(WriteEmailSettings(profile), 1);
    const std::vector<unsigned char> before = profileBytes();

    // The limit counts bytes, not characters: this is 100 characters, but each takes two bytes in
    // UTF-8, so 200 bytes stand against the 176 allowed.
    const std::u16string tooLong(100, u'\u00e9');
    EmailSettingsDialog dialog;
    step([&] {
        EXPECT_EQ(u8(dialog.passwordField.getText()), "") << "the stored password is not shown";
        EXPECT_EQ(u8(dialog.hostField.getText()), " smtp.example.com ");
        // The entries differ only in case, which must count as a mismatch.
        typeInto(dialog.passwordField, u"abc");
        typeInto(dialog.confirmField, u"ABC");
        click(dialog.okButton);
    });
    step([&] {
        typeInto(dialog.passwordField, tooLong);
        typeInto(dialog.confirmField, tooLong);
        click(dialog.okButton);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog);
        EXPECT_EQ(profileBytes(), before) << "nothing was written";
        typeInto(dialog.passwordField, u"");
        typeInto(dialog.confirmField, u"");
        typeInto(dialog.accountField, u"owner@example.com");
        click(dialog.okButton);
    });
    dialog.doModal(frame.get());
    // Each refused OK shows two boxes, first the reason and then the general save error. Two
    // refusals make four boxes, and the third OK, which succeeds, adds none.
    EXPECT_EQ(boxes(),
              "Password mismatch: Confirmed password and password do not match. | Database Error: Error "
              "saving the settings. | Password too long: The password is too long | Database Error: Error "
              "saving the settings.");
    ASSERT_EQ(LoadEmailSettings(profile), 1);
    EXPECT_EQ(u8(profile.password), "old one") << "empty fields keep it";
    EXPECT_EQ(u8(profile.accountAddress), "owner@example.com");
    // 176 bytes of UTF-8 are the most the slot takes.
    EXPECT_EQ(PasswordFitsEmailProfile(kelString(std::u16string(176, u'a'))), 1);
    EXPECT_EQ(PasswordFitsEmailProfile(kelString(std::u16string(177, u'a'))), 0);
}

TEST_F(EmailAndSms, SendEmailSendsOnlyAfterItsChecksWithTheLastFileAttached) {
    auto smtp = server();
    writeProfile(*smtp);
    std::filesystem::create_directories(home.root() / "files");
    std::ofstream(home.root() / "files" / "first.txt") << "first file";
    std::ofstream(home.root() / "files" / "second.txt") << "second file";
    kelFileBrowser::setLastFolder(kelString::fromUtf8((home.root() / "files").string()));
    // Routes the open-file request to the application's own file dialog, a window the steps can
    // find and click. It starts in the folder set just before, where the two files are.
    compatHooks().openFileDialog = &kelFileDialog::runAsOpenFileDialog;
    // Finds the entry by name and double-clicks inside its bounds. A name that is not listed
    // clicks nothing, and the file dialog stays open.
    auto chooseFile = [](const char* name) {
        for (const auto& e : open<kelFileDialog>()->getBrowser().getEntries()) {
            if (e.name.toUtf8() == name)
                hl::DoubleClick(openWindow()->getHandle(), e.bounds.x + 30, e.bounds.y + e.bounds.height / 2);
        }
    };

    SendEmailDialog dialog;
    // Two addresses in one field, so the first attempt has to stop at the address check.
    dialog.presetAddress = u"client@example.com, boss@example.com";
    step([&] {
        EXPECT_EQ(dialog.attachmentField.isEnabled(), 0);
        click(dialog.subjectField);
        press(VK_RETURN); // Enter sends, after the checks
    });
    step([&] {
        typeInto(dialog.addressField, u" client@example.com ");
        typeInto(dialog.subjectField, u"Your repair");
        click(dialog.messageArea);
        // Spaces and a line break still count as no message. Enter adds a break here instead of
        // sending, which is why the message complaint appears only once in the boxes although
        // Enter and Send are both used.
        hl::TypeText(u"  ");
        press(VK_RETURN);
        click(dialog.sendButton);
    });
    step([&] {
        click(dialog.messageArea);
        hl::PressKey(VK_BACK);
        hl::PressKey(VK_BACK);
        hl::TypeText(u"Ready for pickup.");
        press(VK_RETURN); // a line break in the message
        hl::TypeText(u"Thanks");
        click(dialog.attachButton);
    });
    // The choice is a step of its own because the file dialog opens from the click before it and
    // has to be up when the entry is looked for.
    step([&] { chooseFile("first.txt"); });
    step([&] { click(dialog.attachButton); });
    step([&] { chooseFile("second.txt"); });
    step([&] {
        EXPECT_EQ(dialog.attachmentField.getText().toUtf8(), (home.root() / "files" / "second.txt").string());
        click(dialog.subjectField);
        press(VK_RETURN);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(),
              ": Please enter one email address, without \",\", \";\", \"<\" or \">\" | : Please enter a "
              "message | Email sent...: Email sent to client@example.com");
    EXPECT_EQ(dialog.GetResult(), 1);
    const auto sessions = smtp->sessions();
    // A single session shows that the two refused attempts never reached the server.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"client@example.com"});
    EXPECT_TRUE(sessions[0].authOverTls);
    const corvanta::test::ReadMail mail = corvanta::test::ParseMail(sessions[0].data);
    EXPECT_EQ(mail.subject, "Your repair");
    EXPECT_NE(mail.text.data.find("Ready for pickup.\r\nThanks"), std::string::npos) << mail.text.data;
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "second.txt");
    EXPECT_EQ(mail.attachments[0].data, "second file");
}

TEST_F(EmailAndSms, AFailedSendKeepsTheDialogOpenAndAMissingProfileSendsNothing) {
    auto smtp = server();
    // The server expects another password, so the first send fails at the login and not at one of
    // the dialog's own checks.
    writeProfile(*smtp, u"wrong");
    Customer noEmail;
    noEmail.FirstName = u"No";
    noEmail.LastName = u"Mail";
    noEmail.Email = u"";
    kelString error;
    ASSERT_EQ(noEmail.Save(error), 1);

    SendEmailDialog dialog;
    dialog.presetAddress = u"client@example.com";
    step([&] {
        typeInto(dialog.subjectField, u"Hello");
        click(dialog.messageArea);
        hl::TypeText(u"Body");
        click(dialog.sendButton);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog);
        EXPECT_EQ(u8(dialog.subjectField.getText()), "Hello");
        // With the profile gone, the second click on Send has no account to use. It must neither
        // close the dialog nor show a box, hence the single record expected at the end.
        std::filesystem::remove(profilePath());
        click(dialog.sendButton);
    });
    // A customer without an e-mail address empties the field.
    step([&] { click(dialog.customerButton); });
    // The last argument is the number of clicks: a double click on the first row picks that
    // customer.
    step([&] { clickCell(open<CustomerSearchDialog>()->GetGrid(), 0, 0, 2); });
    step([&] {
        EXPECT_EQ(u8(dialog.addressField.getText()), "");
        click(dialog.cancelButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.GetResult(), 0);
    const auto& records = hl::MessageBoxRecords();
    ASSERT_EQ(records.size(), 1u) << "the missing profile shows nothing";
    EXPECT_EQ(kelString(records[0].title).toUtf8(), "Error sending email");
    EXPECT_FALSE(records[0].text.empty());
}

TEST_F(EmailAndSms, AnSmsGoesToTheCarriersGatewayAddress) {
    const kelString gateway = carrier(u"Example Mobile", u"", u"sms.example.net");
    const kelString prefixed = carrier(u"Prefix Tel", u"1", u"txt.example.org");
    // Inserted by SQL, past SMSCarrier::Save, so that a carrier without a domain exists under a
    // key the table below can name.
    ASSERT_EQ(
        db().Execute(u"INSERT INTO SMSCarrier (keluid, isactive, CarrierName, Prefix, EmailDomain) VALUES "
                     u"('c-nodomain', 'Y', 'Nowhere', '', '')"),
        1);
    // In each case either the address or the error is empty. The customers are saved while the
    // array is being initialised, so the carriers have to exist before it.
    struct Case {
        const char* what;
        kelString key;
        const char* address;
        const char* error;
    } cases[] = {
        {"no prefix", customer(u"5551234567", gateway), "5551234567@sms.example.net", ""},
        {"a prefix", customer(u"5551234567", prefixed), "15551234567@txt.example.org", ""},
        {"no number", customer(u"", gateway), "@sms.example.net", ""},
        {"no carrier", customer(u"5551234567", kelString()), "",
         "There is no carrier setup for the selected customer"},
        {"a deleted carrier", customer(u"5551234567", u"c-gone"), "",
         "Error loading the record of the SMS carrier with ID = c-gone"},
        {"no domain", customer(u"5551234567", u"c-nodomain"), "",
         "The domain name for the SMS Carrier [Nowhere] is not specified in the setup"},
        {"no customer", u"nobody", "", "Error retrieving the record of the customer with id = nobody"},
    };
    for (const Case& c : cases) {
        kelString error;
        EXPECT_EQ(u8(BuildSmsAddress(c.key, error)), c.address) << c.what;
        EXPECT_EQ(u8(error), c.error) << c.what;
    }

    auto smtp = server();
    const kelString ok = customer(u"5551234567", gateway);
    kelString error;
    // No profile has been written in this test yet, so a customer whose address is complete still
    // cannot be sent to.
    EXPECT_EQ(SendSmsToCustomer(ok, u"Your ring is ready", error), 0);
    EXPECT_EQ(u8(error), "Error retrieving the email profile");
    writeProfile(*smtp);
    EXPECT_EQ(SendSmsToCustomer(customer(u"", gateway), u"Hi", error), 0);
    EXPECT_EQ(u8(error), "The selected customer has no SMS number");
    EXPECT_EQ(boxes(), "") << "setup problems come back as text";

    // Emptied so that the later check for the refused send's error cannot pass on the text left by
    // the missing number.
    error = kelString();
    EXPECT_EQ(SendSmsToCustomer(ok, u"Your ring is ready", error), 1);
    EXPECT_EQ(boxes(), "Message Delivered: Message Sent");
    const auto sessions = smtp->sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"5551234567@sms.example.net"});
    EXPECT_NE(corvanta::test::ParseMail(sessions[0].data).text.data.find("Your ring is ready"),
              std::string::npos);

    // A refused send answers 0 with the sender's error, in a box only when asked.
    writeProfile(*smtp, u"wrong");
    // The delivery box is still on record. Without this the check that the quiet send shows no box
    // would fail.
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(SendSmsToCustomer(ok, u"Again", error, 0), 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(SendSmsToCustomer(ok, u"Again", error), 0);
    ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(kelString(hl::MessageBoxRecords()[0].title).toUtf8(), "Error sending the sms message");
}

TEST_F(EmailAndSms, CarriersAreAddedEditedAndDeletedThroughTheSetupDialog) {
    carrier(u"Zeta Wireless", u"", u"zeta.example");
    kelComboBox list;
    // Saved after Zeta Wireless, so the list can show Alpha Cell first only by sorting on the
    // name, not by keeping the order of saving.
    const kelString alpha = carrier(u"Alpha Cell", u"", u"alpha.example");
    FillSmsCarrierList(list);
    ASSERT_EQ(list.getItemCount(), 2);
    kelString text, value;
    list.getItem(0, text, value);
    EXPECT_EQ(u8(text), "Alpha Cell") << "alphabetical";
    EXPECT_EQ(u8(value), u8(alpha));

    App_SMSCarrierSetupDialog dialog;
    // The rows are there before doModal, so the constructor has already loaded the grid.
    EXPECT_EQ(dialog.grid.storeRowCount(), 2);
    // Looks up the prompt anew on each call, since every add or edit opens another one and a kept
    // pointer would go stale.
    auto prompt = [] { return open<kelMultipleInputDialog>(); };
    // The grid stands on its first row once painted (the latest carrier, Alpha Cell).
    step([&] { click(dialog.editButton); });
    step([&] {
        auto* p = prompt();
        ASSERT_NE(p, nullptr);
        // The title reads New Carrier even though the prompt was opened by the edit button.
        EXPECT_EQ(u8(p->getTitle()), "New Carrier");
        click(p->getCancelButton());
    });
    step([&] { click(dialog.addButton); });
    step([&] {
        // Row 0 of the prompt is the name, row 1 the prefix and row 2 the domain. A name of spaces
        // only is refused, and the prompt is gone afterwards, so the next step starts again from
        // the add button.
        typeInto(prompt()->getRow(0).field, u"   ");
        typeInto(prompt()->getRow(2).field, u"blank.example");
        click(prompt()->getOkButton());
    });
    step([&] { click(dialog.addButton); });
    step([&] {
        typeInto(prompt()->getRow(0).field, u"  New Tel ");
        typeInto(prompt()->getRow(1).field, u"+1");
        typeInto(prompt()->getRow(2).field, u" new.example ");
        click(prompt()->getOkButton());
    });
    step([&] {
        EXPECT_EQ(column(dialog.grid, u"CarrierName").back(), "New Tel");
        // The new carrier is the third row, index 2, and a double click opens it for editing just
        // as the edit button does.
        clickCell(dialog.grid, 2, 0, 2);
    });
    step([&] {
        EXPECT_EQ(u8(prompt()->getRow(1).field.getText()), "+1");
        // An edit without a domain is refused as a whole: the final query still finds new.example.
        typeInto(prompt()->getRow(2).field, u"");
        click(prompt()->getOkButton());
    });
    step([&] {
        // The answer is scripted before the click because the confirmation is asked while the
        // click on the delete button is being handled.
        hl::ScriptMessageBoxAnswer(IDYES);
        clickCell(dialog.grid, 0, 0);
        click(dialog.deleteButton);
    });
    step([&] { click(dialog.closeButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(
        boxes(),
        ": Carrier name is not set | : Invalid domain name | Confirm Deletion: Are you sure you wish to "
        "delete the selected record?");
    // Ordering by NativeID gives the order of insertion, so Zeta Wireless comes before New Tel.
    // The name and domain of New Tel were typed with outer spaces and are stored without them, and
    // Alpha Cell, the grid's first row, is gone.
    EXPECT_EQ(u8(scalar(u"SELECT group_concat(CarrierName || '|' || Prefix || '|' || EmailDomain, ',') FROM "
                        u"(SELECT * FROM SMSCarrier ORDER BY NativeID)")),
              "Zeta Wireless||zeta.example,New Tel|+1|new.example");
    EXPECT_EQ(dialog.grid.storeRowCount(), 2);
}
