#include "core/kelEmail.h"

#include <string>

#include "compat/mail/CkMailMan.h"
#include "compat/mapi/SimpleMapi.h"
#include "core/CoreHooks.h"
#include "core/kelFile.h"

namespace {

const char16_t* const kSendFailed =
    u"Error sending email, please check your email configuration information to make sure they are correct:\n";
const char16_t* const kAttachmentFailed = u"Failed to add the attachment to the email:\n";
const char16_t* const kLineBreak = u"Error sending email: the recipient, sender or subject contains a line break.";

void ShowError(const kelString& message, const kelString& title) {
    if (coreHooks().showMailError) coreHooks().showMailError(message, title);
}

bool HasLineBreak(const kelString& text) { return text.indexOf(u"\r", 0, true) >= 0 || text.indexOf(u"\n", 0, true) >= 0; }

// The part of a component's log from its first "SMTP_Connect" (any case) to the end; "" without one.
kelString FromSmtpConnect(const char* log) {
    kelString text = kelString::fromUtf8(log ? log : "");
    int at = text.indexOf(u"SMTP_Connect", 0, false);
    return at < 0 ? kelString() : text.substring(at, -1);
}

int SmtpSend(kelString& error, int ssl, const kelString& from, const kelString& host, const kelString& port,
             const kelString& user, const kelString& password, const kelString& to, const kelString& copyTo,
             const kelString& blindCopyTo, const kelString& subject, const kelString& body,
             const kelString& attachmentPath) {
    // Header texts go on the wire as they are; a line break in one would start a header of its own.
    if (HasLineBreak(to) || HasLineBreak(from) || HasLineBreak(subject) || HasLineBreak(copyTo) ||
        HasLineBreak(blindCopyTo)) {
        error = kLineBreak;
        return 0;
    }
    CkMailMan mailman;
    CkEmail email;
    email.put_Body(body.toUtf8().c_str());
    email.put_Subject(subject.toUtf8().c_str());
    email.put_From(from.toUtf8().c_str());
    const std::string address = to.toUtf8();
    email.AddTo(address.c_str(), address.c_str());
    if (!copyTo.isEmpty()) email.AddCC(copyTo.toUtf8().c_str(), copyTo.toUtf8().c_str());
    if (!blindCopyTo.isEmpty()) email.AddBcc(blindCopyTo.toUtf8().c_str(), blindCopyTo.toUtf8().c_str());

    kelString path = attachmentPath;
    path.trim();
    if (!path.isEmpty()) {
        CkString contentType;
        if (!email.AddFileAttachment(path.toUtf8().c_str(), contentType)) {
            error = kelString(kAttachmentFailed) + FromSmtpConnect(email.lastErrorText());
            return 0;
        }
    }

    mailman.put_SmtpSsl(ssl != 0);
    mailman.put_SmtpPort(port.toInt());
    mailman.put_SmtpHost(host.toUtf8().c_str());
    mailman.put_SmtpUsername(user.toUtf8().c_str());
    std::string secret = password.toUtf8();
    mailman.put_SmtpPassword(secret.c_str());
    secret.assign(secret.size(), '\0');

    if (mailman.SendEmail(email)) return 1;
    error = kelString(kSendFailed) + FromSmtpConnect(mailman.lastErrorText());
    return 0;
}

kelString LogonMessage(ULONG result) {
    switch (result) {
    case 1: return u"The user canceled the logon dialog box. No session handle was returned.";
    case 2:
        return u"One or more unspecified errors occurred during logon. No session handle was returned.\n. Make sure "
               u"you have properly setup a mail profile under the Control Panel/Mail";
    case 3:
        return u"There was no default logon, and the user failed to log on successfully when the logon dialog box "
               u"was displayed. No session handle was returned.";
    case 5: return u"There was insufficient memory to proceed. No session handle was returned.";
    case 8: return u"The user had too many sessions open simultaneously. No session handle was returned";
    default: return u"Unknown error code.. Make sure you have properly setup a mail profile under the Control Panel/Mail";
    }
}

kelString SendResultMessage(ULONG result) {
    switch (result) {
    case 1: return u"The user canceled one of the dialog boxes.";
    case 2:
        return u"One or more unspecified errors occurred. Make sure you have properly setup a mail profile under the "
               u"Control Panel/Mail";
    case 3:
        return u"There was no default logon, and the user failed to log on successfully when the logon dialog box "
               u"was displayed.";
    case 5: return u"There was insufficient memory to proceed.";
    case 9: return u"There were too many file attachments.";
    case 10: return u"There were too many recipients.";
    case 11: return u"The specified attachment was not found.";
    case 12: return u"The specified attachment could not be opened.";
    case 14: return u"A recipient did not appear in the address list.";
    case 15: return u"The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC.";
    case 18: return u"The text in the message was too large.";
    case 21:
        return u"A recipient matched more than one of the recipient descriptor structures and MAPI_DIALOG was not set.";
    case 25: return u"One or more recipients were invalid or did not resolve to any address.";
    default: return kelString(static_cast<unsigned long>(result));
    }
}

// The loaded library, unloaded on every way out.
struct MapiLibrary {
    HMODULE module = LoadLibraryW(u"mapi32.dll");
    ~MapiLibrary() {
        if (module) FreeLibrary(module);
    }
    template <typename Function>
    Function find(const char* name) const {
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }
};

} // namespace

kelEmail::kelEmail() = default;

kelEmail::~kelEmail() = default;

void kelEmail::setSettings(int useMapi, int useSsl, const kelString& fromAddress, const kelString& smtpHost,
                           const kelString& smtpPort, const kelString& smtpUser, const kelString& smtpPassword,
                           const kelString& profile) {
    smtpFlag = useMapi == 0 ? 1 : 0;
    sslFlag = useSsl;
    from = fromAddress;
    host = smtpHost;
    port = smtpPort;
    user = smtpUser;
    password = smtpPassword;
    mapiProfile = profile;
}

int kelEmail::addAttachment(const kelString& path) {
    attachments.push_back(path);
    return 1;
}

int kelEmail::send(const kelString& to, const kelString& subject, const kelString& body) {
    if (smtpFlag == 0) return sendWithMapi({to}, subject, body);
    const kelString attachment = attachments.empty() ? kelString() : attachments.front();
    kelString error;
    if (SmtpSend(error, sslFlag, from, host, port, user, password, to, kelString(), kelString(), subject, body,
                 attachment))
        return 1;
    lastError = error;
    return 0;
}

int kelEmail::sendWithMapi(const std::vector<kelString>& recipients, const kelString& subject, const kelString& body) {
    if (recipients.empty()) return 0;
    MapiLibrary library;
    if (!library.module) {
        ShowError(u"Unable to load MAPI dll", u"MAPI Library");
        return 0;
    }
    const auto sendMail = library.find<LPMAPISENDMAIL>("MAPISendMail");
    const auto logon = library.find<LPMAPILOGON>("MAPILogon");
    const auto logoff = library.find<LPMAPILOGOFF>("MAPILogoff");
    const auto resolveName = library.find<LPMAPIRESOLVENAME>("MAPIResolveName");
    const auto freeBuffer = library.find<LPMAPIFREEBUFFER>("MAPIFreeBuffer");
    const std::pair<bool, const char16_t*> lookups[] = {{sendMail != nullptr, u"MAPISendMail"},
                                                        {logon != nullptr, u"MAPILogon"},
                                                        {logoff != nullptr, u"MAPILogoff"},
                                                        {resolveName != nullptr, u"MAPIResolveName"},
                                                        {freeBuffer != nullptr, u"MAPIFreeBuffer"}};
    for (const auto& [found, name] : lookups) {
        if (!found) {
            ShowError(u"Unable to retrieve MAPI functions", name);
            return 0;
        }
    }

    const kelString title = kelString(u"Profile Used: ") + mapiProfile;
    std::string profile = mapiProfile.toUtf8();
    LHANDLE session = 0;
    ULONG result = logon(0, profile.data(), nullptr, MAPI_LOGON_UI | MAPI_NEW_SESSION, 0, &session);
    if (result != SUCCESS_SUCCESS) {
        ShowError(LogonMessage(result), title);
        return 0;
    }

    std::string subjectText = subject.toUtf8();
    std::string bodyText = body.toUtf8();
    std::string recipientText = recipients.front().toUtf8();
    std::string attachmentPath = attachments.empty() ? std::string() : attachments.front().toUtf8();
    std::string attachmentName = attachments.empty() ? std::string() : kelFile::getFileName(attachments.front()).toUtf8();

    MapiFileDesc file;
    file.nPosition = static_cast<ULONG>(-1);
    file.lpszPathName = attachmentPath.data();
    file.lpszFileName = attachmentName.data();
    MapiRecipDesc recipient;
    MapiMessage message;
    message.lpszSubject = subjectText.data();
    message.lpszNoteText = bodyText.data();
    message.nRecipCount = 1;
    message.lpRecips = &recipient;
    message.nFileCount = attachments.empty() ? 0 : 1;
    message.lpFiles = attachments.empty() ? nullptr : &file;

    lpMapiRecipDesc resolved = nullptr;
    if (resolveName(session, 0, recipientText.data(), 0, 0, &resolved) == SUCCESS_SUCCESS && resolved) {
        recipient.lpszName = resolved->lpszName;
        recipient.lpszAddress = resolved->lpszAddress;
        recipient.ulEIDSize = resolved->ulEIDSize;
        recipient.lpEntryID = resolved->lpEntryID;
    } else {
        resolved = nullptr;
        recipient.lpszName = recipientText.data();
        recipient.lpszAddress = recipientText.data();
    }
    recipient.ulRecipClass = MAPI_TO;

    result = sendMail(session, 0, &message, MAPI_DIALOG, 0);
    if (result != SUCCESS_SUCCESS) ShowError(SendResultMessage(result), title);

    logoff(session, 0, 0, 0);
    if (resolved) freeBuffer(resolved);
    return result == SUCCESS_SUCCESS ? 1 : 0;
}
