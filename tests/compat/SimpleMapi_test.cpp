/*
 * Uses the mail functions as a Windows program would: it loads the library by name, looks up the
 * entry points and calls them through typed pointers. A fake mail program in the temporary home
 * takes the place of the desktop's, and the tests compare the arguments and the decoded mailto:
 * message it received with the MapiMessage that was sent. Its exit code and the log of its runs
 * carry over from one send to the next within a test, so loops and later checks reset them first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compat/mapi/SimpleMapi.h"
#include "support/FakeMailProgram.h"
#include "support/TempHome.h"

namespace {

class SimpleMapiTest : public ::testing::Test {
protected:
    template <typename Function>
    Function proc(HMODULE module, const char* name) {
        // The cast goes through void (*)() because compilers accept that type as a neutral step
        // between unrelated function types, where a direct cast can raise a warning. Nothing
        // checks that Function fits the name, nor that the lookup succeeded; that is up to the
        // caller.
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

    // Must stay ahead of mailer, whose initializer calls home.root(); members are built in the
    // order of declaration.
    corvanta::test::TempHome home;
    corvanta::test::FakeMailProgram mailer{home.root()};
};

} // namespace

TEST_F(SimpleMapiTest, LibraryLoadsOnlyAsMapi32AndOnlyWithAMailProgram) {
    EXPECT_EQ(LoadLibraryW(u"kernel32.dll"), nullptr);
    HMODULE module = LoadLibraryW(u"MAPI32.DLL");
    ASSERT_NE(module, nullptr);
    for (const char* name : {"MAPISendMail", "MAPILogon", "MAPILogoff", "MAPIResolveName", "MAPIFreeBuffer"})
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(module, "MAPIReadMail"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));

    // The library loaded a moment ago, so this shows that the mail program is looked for again on
    // each load.
    mailer.uninstall();
    EXPECT_EQ(LoadLibraryW(u"mapi32.dll"), nullptr);
    setenv("PATH", "", 1);
    EXPECT_EQ(LoadLibraryW(u"mapi32.dll"), nullptr);
}

TEST_F(SimpleMapiTest, MessageReachesTheMailProgramAsOneMailtoAddress) {
    // Blanks, a semicolon and a command substitution are all legal in a file name, and would split
    // or run if the path passed through a shell unquoted.
    const std::string attachment = (home.root() / "order 12; $(touch x).pdf").string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // send, and canonical() below needs it to exist.
    std::ofstream(attachment) << "pdf";
    HMODULE module = LoadLibraryW(u"mapi32.dll");
    ASSERT_NE(module, nullptr);
    auto logon = proc<LPMAPILOGON>(module, "MAPILogon");
    auto send = proc<LPMAPISENDMAIL>(module, "MAPISendMail");
    auto logoff = proc<LPMAPILOGOFF>(module, "MAPILogoff");
    LHANDLE session = 0;
    char profile[] = "Default";
    ASSERT_EQ(logon(0, profile, nullptr, MAPI_LOGON_UI | MAPI_NEW_SESSION, 0, &session), SUCCESS_SUCCESS);

    // These texts are char arrays because the MAPI structures take pointers to writable
    // characters.
    char subject[] = "Order \"12\" `id` $(rm -rf ~)";
    char body[] = "Line one\nLine two\n-- \nShop";
    char path[512];
    std::snprintf(path, sizeof path, "%s", attachment.c_str());
    char fileName[] = "order.pdf";
    char to[] = "client@example.com";
    char ccName[] = "copy@example.com";
    char bcc[] = "SMTP:hidden@example.com";
    MapiRecipDesc recipients[3];
    recipients[0].ulRecipClass = MAPI_TO;
    recipients[0].lpszName = to;
    recipients[0].lpszAddress = to;
    recipients[1].ulRecipClass = MAPI_CC;
    recipients[1].lpszName = ccName;  // no address: the name stands for it
    recipients[2].ulRecipClass = MAPI_BCC;
    recipients[2].lpszAddress = bcc;
    MapiFileDesc file;
    // In Simple MAPI a position with all bits set means that the attachment has no set place in
    // the text.
    file.nPosition = static_cast<ULONG>(-1);
    file.lpszPathName = path;
    file.lpszFileName = fileName;
    MapiMessage message;
    message.lpszSubject = subject;
    message.lpszNoteText = body;
    message.nRecipCount = 3;
    message.lpRecips = recipients;
    message.nFileCount = 1;
    message.lpFiles = &file;

    ASSERT_EQ(send(session, 0, &message, MAPI_DIALOG, 0), SUCCESS_SUCCESS);
    const std::vector<std::string> arguments = mailer.arguments();
    // Just the option and one address: recipients, subject, body and attachment all travel inside
    // the single mailto: argument.
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], "--utf8");
    // rfind with position 0 can match only at the start, so this tests a prefix. It also fixes the
    // order: the To address, then cc, bcc and subject.
    EXPECT_EQ(arguments[1].rfind("mailto:client@example.com?cc=copy@example.com&bcc=hidden@example.com&subject=", 0), 0u)
        << arguments[1];
    const corvanta::test::MailtoMessage sent = mailer.message();
    EXPECT_EQ(sent.to, std::vector<std::string>{"client@example.com"});
    EXPECT_EQ(sent.cc, std::vector<std::string>{"copy@example.com"});
    EXPECT_EQ(sent.bcc, std::vector<std::string>{"hidden@example.com"});
    EXPECT_EQ(sent.subject, subject);
    EXPECT_EQ(sent.body, "Line one\r\nLine two\r\n-- \r\nShop") << "line breaks as a mailto: address has them";
    // The path decides what is attached, not the separate file name. The expected side is made
    // canonical because the attachment is sent with its links resolved.
    EXPECT_EQ(sent.attach, std::vector<std::string>{std::filesystem::canonical(attachment).string()});
    EXPECT_EQ(logoff(session, 0, 0, 0), SUCCESS_SUCCESS);
    // The first logoff retires the handle, so using it again is an error.
    EXPECT_EQ(logoff(session, 0, 0, 0), static_cast<ULONG>(MAPI_E_INVALID_SESSION));
    FreeLibrary(module);
}

TEST_F(SimpleMapiTest, SubjectAndBodyReachTheDesktopUnchangedThroughTheRealXdgEmail) {
    // xdg-email's own encoding echoes every value through the shell, where "C:\neu" gains a line break
    // and everything after "\c" is lost.
    mailer.useRealXdgEmail();
    HMODULE module = LoadLibraryW(u"mapi32.dll");
    ASSERT_NE(module, nullptr);
    auto send = proc<LPMAPISENDMAIL>(module, "MAPISendMail");
    // The body has a separate expected form because its line breaks change from LF to CR LF; the
    // subject must arrive exactly as given.
    struct Case {
        std::string subject, body, bodySent;
    };
    // The rows cover backslash sequences, shell syntax, text that looks like options of echo, and
    // UTF-8. In the last one the literal is split before the "e", which would otherwise be read as
    // another digit of the hex escape.
    const Case cases[] = {
        {"C:\\neu \\c lost?", "Path C:\\neu\\tabelle\\c.xls\nend \\0101 \\\\ \\x41",
         "Path C:\\neu\\tabelle\\c.xls\r\nend \\0101 \\\\ \\x41"},
        {"$(touch pwned) `id` $HOME", "\"double\" 'single' $(echo hi) & ? = + % #",
         "\"double\" 'single' $(echo hi) & ? = + % #"},
        {"-n", "-e -n\n\tindented\n\n", "-e -n\r\n\tindented\r\n\r\n"},
        {"Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac", "\xc3\xa4\xc3\xb6\xc3\xbc", "\xc3\xa4\xc3\xb6\xc3\xbc"},
    };
    for (const Case& c : cases) {
        std::string subject = c.subject, body = c.body;
        char to[] = "client@example.com";
        MapiRecipDesc recipient;
        recipient.ulRecipClass = MAPI_TO;
        recipient.lpszAddress = to;
        MapiMessage message;
        message.lpszSubject = subject.data();
        message.lpszNoteText = body.data();
        message.nRecipCount = 1;
        message.lpRecips = &recipient;
        // Clears the earlier run, so that message() can only return what this turn sent.
        mailer.forgetRuns();
        // Session 0 is accepted, so a program may send without logging on first.
        ASSERT_EQ(send(0, 0, &message, MAPI_DIALOG, 0), SUCCESS_SUCCESS) << c.subject;
        const corvanta::test::MailtoMessage sent = mailer.message();
        EXPECT_EQ(sent.to, std::vector<std::string>{"client@example.com"});
        EXPECT_EQ(sent.subject, c.subject);
        EXPECT_EQ(sent.body, c.bodySent);
    }
    EXPECT_FALSE(std::filesystem::exists(home.root() / "pwned"));
    FreeLibrary(module);
}

TEST_F(SimpleMapiTest, ResultsOfTheMailProgramAndOfBadMessagesBecomeMapiResults) {
    HMODULE module = LoadLibraryW(u"mapi32.dll");
    ASSERT_NE(module, nullptr);
    auto send = proc<LPMAPISENDMAIL>(module, "MAPISendMail");
    char to[] = "client@example.com";
    MapiRecipDesc recipient;
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszAddress = to;
    MapiMessage message;
    message.nRecipCount = 1;
    message.lpRecips = &recipient;

    struct ExitCase {
        const char* exitCode;
        ULONG result;
    };
    // Codes 2 and 5 have attachment errors of their own, while 3 and 4 both end as the general
    // failure.
    const ExitCase exits[] = {{"0", SUCCESS_SUCCESS},
                              {"2", MAPI_E_ATTACHMENT_NOT_FOUND},
                              {"5", MAPI_E_ATTACHMENT_OPEN_FAILURE},
                              {"3", MAPI_E_FAILURE},
                              {"4", MAPI_E_FAILURE}};
    for (const auto& e : exits) {
        mailer.exitWith(e.exitCode);
        EXPECT_EQ(send(0, 0, &message, MAPI_DIALOG, 0), e.result) << "exit " << e.exitCode;
    }
    // With the program set to succeed again, the errors below can only come from checks made
    // before it is started.
    mailer.exitWith("0");

    mailer.forgetRuns();
    char missing[] = "/no/such/file.pdf";
    MapiFileDesc file;
    file.lpszPathName = missing;
    message.nFileCount = 1;
    message.lpFiles = &file;
    EXPECT_EQ(send(0, 0, &message, MAPI_DIALOG, 0), static_cast<ULONG>(MAPI_E_ATTACHMENT_NOT_FOUND));
    // The missing attachment is taken out first, so that the next error is due to the recipient
    // class alone.
    message.nFileCount = 0;
    recipient.ulRecipClass = 7;
    EXPECT_EQ(send(0, 0, &message, MAPI_DIALOG, 0), static_cast<ULONG>(MAPI_E_BAD_RECIPTYPE));
    // The recipient class is still the bad one here, so this result also shows that the session is
    // checked before the recipients.
    EXPECT_EQ(send(12345, 0, &message, MAPI_DIALOG, 0), static_cast<ULONG>(MAPI_E_INVALID_SESSION));
    EXPECT_FALSE(mailer.ran()) << "bad messages never reach the mail program";
    FreeLibrary(module);
}

TEST_F(SimpleMapiTest, OnlyPlainAddressesResolve) {
    HMODULE module = LoadLibraryW(u"mapi32.dll");
    ASSERT_NE(module, nullptr);
    auto resolve = proc<LPMAPIRESOLVENAME>(module, "MAPIResolveName");
    auto freeBuffer = proc<LPMAPIFREEBUFFER>(module, "MAPIFreeBuffer");
    char address[] = "client@example.com";
    lpMapiRecipDesc resolved = nullptr;
    ASSERT_EQ(resolve(0, 0, address, 0, 0, &resolved), SUCCESS_SUCCESS);
    ASSERT_NE(resolved, nullptr);
    EXPECT_STREQ(resolved->lpszName, "client@example.com");
    EXPECT_STREQ(resolved->lpszAddress, "client@example.com");
    EXPECT_EQ(resolved->ulRecipClass, static_cast<ULONG>(MAPI_TO));
    // The resolved recipient belongs to the caller until it is handed back here.
    EXPECT_EQ(freeBuffer(resolved), SUCCESS_SUCCESS);
    // The pointer is stale by now, so the library has to recognise the buffers it gave out by
    // address, without reading the memory behind them.
    EXPECT_EQ(freeBuffer(resolved), static_cast<ULONG>(MAPI_E_FAILURE)) << "freed twice";

    for (const char* text : {"John Smith", "a@b@c", "", "client@example.com\n"}) {
        std::string copy = text;
        // Starts as a non-null marker that is never dereferenced, so the null check proves that a
        // failed lookup clears the result.
        resolved = reinterpret_cast<lpMapiRecipDesc>(1);
        EXPECT_EQ(resolve(0, 0, copy.data(), 0, 0, &resolved), static_cast<ULONG>(MAPI_E_UNKNOWN_RECIPIENT)) << text;
        EXPECT_EQ(resolved, nullptr);
    }
    FreeLibrary(module);
}
