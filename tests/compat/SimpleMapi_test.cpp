#include <gtest/gtest.h>

#include <cstdlib>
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
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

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

    mailer.uninstall();
    EXPECT_EQ(LoadLibraryW(u"mapi32.dll"), nullptr);
    setenv("PATH", "", 1);
    EXPECT_EQ(LoadLibraryW(u"mapi32.dll"), nullptr);
}

TEST_F(SimpleMapiTest, MessageReachesTheMailProgramAsSeparateArguments) {
    const std::string attachment = (home.root() / "order 12; $(touch x).pdf").string();
    std::ofstream(attachment) << "pdf";
    HMODULE module = LoadLibraryW(u"mapi32.dll");
    ASSERT_NE(module, nullptr);
    auto logon = proc<LPMAPILOGON>(module, "MAPILogon");
    auto send = proc<LPMAPISENDMAIL>(module, "MAPISendMail");
    auto logoff = proc<LPMAPILOGOFF>(module, "MAPILogoff");
    LHANDLE session = 0;
    char profile[] = "Default";
    ASSERT_EQ(logon(0, profile, nullptr, MAPI_LOGON_UI | MAPI_NEW_SESSION, 0, &session), SUCCESS_SUCCESS);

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
    EXPECT_EQ(mailer.arguments(), (std::vector<std::string>{"--utf8", "--subject", subject, "--body", body, "--attach",
                                                     attachment, "--to", "client@example.com", "--cc",
                                                     "copy@example.com", "--bcc", "hidden@example.com"}));
    EXPECT_EQ(logoff(session, 0, 0, 0), SUCCESS_SUCCESS);
    EXPECT_EQ(logoff(session, 0, 0, 0), static_cast<ULONG>(MAPI_E_INVALID_SESSION));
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
    const ExitCase exits[] = {{"0", SUCCESS_SUCCESS},
                              {"2", MAPI_E_ATTACHMENT_NOT_FOUND},
                              {"5", MAPI_E_ATTACHMENT_OPEN_FAILURE},
                              {"3", MAPI_E_FAILURE},
                              {"4", MAPI_E_FAILURE}};
    for (const auto& e : exits) {
        mailer.exitWith(e.exitCode);
        EXPECT_EQ(send(0, 0, &message, MAPI_DIALOG, 0), e.result) << "exit " << e.exitCode;
    }
    mailer.exitWith("0");

    mailer.forgetRuns();
    char missing[] = "/no/such/file.pdf";
    MapiFileDesc file;
    file.lpszPathName = missing;
    message.nFileCount = 1;
    message.lpFiles = &file;
    EXPECT_EQ(send(0, 0, &message, MAPI_DIALOG, 0), static_cast<ULONG>(MAPI_E_ATTACHMENT_NOT_FOUND));
    message.nFileCount = 0;
    recipient.ulRecipClass = 7;
    EXPECT_EQ(send(0, 0, &message, MAPI_DIALOG, 0), static_cast<ULONG>(MAPI_E_BAD_RECIPTYPE));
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
    EXPECT_EQ(freeBuffer(resolved), SUCCESS_SUCCESS);
    EXPECT_EQ(freeBuffer(resolved), static_cast<ULONG>(MAPI_E_FAILURE)) << "freed twice";

    for (const char* text : {"John Smith", "a@b@c", "", "client@example.com\n"}) {
        std::string copy = text;
        resolved = reinterpret_cast<lpMapiRecipDesc>(1);
        EXPECT_EQ(resolve(0, 0, copy.data(), 0, 0, &resolved), static_cast<ULONG>(MAPI_E_UNKNOWN_RECIPIENT)) << text;
        EXPECT_EQ(resolved, nullptr);
    }
    FreeLibrary(module);
}
