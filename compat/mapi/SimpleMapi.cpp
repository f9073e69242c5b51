#include "compat/mapi/SimpleMapi.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "compat/win32/Shell.h"

extern char** environ;

namespace {

// One argument of a program may hold at most this many bytes on Linux (MAX_ARG_STRLEN).
constexpr size_t kLongestArgument = 128 * 1024 - 1;

struct MapiLibrary {
    int loadCount = 0;
    std::string mailer;  // absolute path of xdg-email, found when the library is loaded
    LHANDLE nextSession = 1;
    std::set<LHANDLE> sessions;
    std::set<void*> buffers;  // what MAPIResolveName handed out and MAPIFreeBuffer has not taken back
};

MapiLibrary& Library() {
    static MapiLibrary library;
    return library;
}

HMODULE LibraryHandle() { return reinterpret_cast<HMODULE>(&Library()); }

bool EqualsIgnoreCaseAscii(LPCWSTR text, const char* ascii) {
    if (!text) return false;
    for (; *ascii; ++text, ++ascii) {
        char16_t c = *text;
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<unsigned char>(*ascii)) return false;
    }
    return *text == 0;
}

bool HasControl(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// The plain address of a recipient: its address, else its name, without the "SMTP:" address type.
std::string RecipientAddress(const MapiRecipDesc& r) {
    std::string a = r.lpszAddress && *r.lpszAddress ? r.lpszAddress : (r.lpszName ? r.lpszName : "");
    if (a.size() > 5 && strncasecmp(a.c_str(), "SMTP:", 5) == 0) a.erase(0, 5);
    return a;
}

// A value as a mailto: address carries it (RFC 6068): every byte but letters, digits, "-._~", "@"
// and "/" as %XX, and each line break as %0D%0A.
std::string MailtoEncoded(std::string_view value) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '\r' || c == '\n') {
            out += "%0D%0A";
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   (c != 0 && std::strchr("-._~@/", c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

ULONG ResultOfMailer(int status) {
    if (!WIFEXITED(status)) return MAPI_E_FAILURE;
    switch (WEXITSTATUS(status)) {
    case 0: return SUCCESS_SUCCESS;
    case 2: return MAPI_E_ATTACHMENT_NOT_FOUND;  // xdg-email: a file does not exist
    case 5: return MAPI_E_ATTACHMENT_OPEN_FAILURE;  // xdg-email: no permission to read a file
    default: return MAPI_E_FAILURE;  // syntax, no mail program, the action failed
    }
}

// Starts the mail program without a shell and waits until it has taken the message.
ULONG RunMailer(const std::string& mailer, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int started = posix_spawn(&child, mailer.c_str(), nullptr, nullptr, argv.data(), environ);
    if (started == E2BIG) return MAPI_E_TEXT_TOO_LARGE;
    if (started != 0) return MAPI_E_FAILURE;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return MAPI_E_FAILURE;
    }
    return ResultOfMailer(status);
}

ULONG MapiLogon(ULONG_PTR, LPSTR, LPSTR, FLAGS, ULONG, LPLHANDLE session) {
    if (!session) return MAPI_E_FAILURE;
    auto& library = Library();
    if (library.sessions.size() >= 64) return MAPI_E_TOO_MANY_SESSIONS;
    *session = library.nextSession++;
    library.sessions.insert(*session);
    return SUCCESS_SUCCESS;
}

ULONG MapiLogoff(LHANDLE session, ULONG_PTR, FLAGS, ULONG) {
    return Library().sessions.erase(session) == 1 ? SUCCESS_SUCCESS : MAPI_E_INVALID_SESSION;
}

// The desktop has no address book to look in: a text that is plainly one e-mail address resolves to
// itself, anything else is unknown.
ULONG MapiResolveName(LHANDLE, ULONG_PTR, LPSTR name, FLAGS, ULONG, lpMapiRecipDesc* recipient) {
    if (!recipient) return MAPI_E_FAILURE;
    *recipient = nullptr;
    std::string text = name ? name : "";
    size_t at = text.find('@');
    bool address = at != std::string::npos && at > 0 && at + 1 < text.size() && text.find('@', at + 1) == std::string::npos &&
                   text.find(' ') == std::string::npos && !HasControl(text);
    if (!address) return MAPI_E_UNKNOWN_RECIPIENT;
    // One block for the descriptor and its two texts, so that one MAPIFreeBuffer releases it all.
    size_t size = sizeof(MapiRecipDesc) + 2 * (text.size() + 1);
    void* block = std::calloc(1, size);
    if (!block) return MAPI_E_INSUFFICIENT_MEMORY;
    auto* desc = static_cast<MapiRecipDesc*>(block);
    char* texts = static_cast<char*>(block) + sizeof(MapiRecipDesc);
    std::memcpy(texts, text.c_str(), text.size() + 1);
    std::memcpy(texts + text.size() + 1, text.c_str(), text.size() + 1);
    desc->ulRecipClass = MAPI_TO;
    desc->lpszName = texts;
    desc->lpszAddress = texts + text.size() + 1;
    Library().buffers.insert(block);
    *recipient = desc;
    return SUCCESS_SUCCESS;
}

ULONG MapiFreeBuffer(LPVOID buffer) {
    if (!buffer) return SUCCESS_SUCCESS;
    if (Library().buffers.erase(buffer) != 1) return MAPI_E_FAILURE;
    std::free(buffer);
    return SUCCESS_SUCCESS;
}

ULONG MapiSendMail(LHANDLE session, ULONG_PTR, lpMapiMessage message, FLAGS, ULONG) {
    auto& library = Library();
    if (!message) return MAPI_E_FAILURE;
    if (session != 0 && library.sessions.count(session) == 0) return MAPI_E_INVALID_SESSION;
    if (message->nRecipCount > 0 && !message->lpRecips) return MAPI_E_FAILURE;
    if (message->nFileCount > 0 && !message->lpFiles) return MAPI_E_FAILURE;

    // The whole message goes over as one mailto: address that we encode ourselves: xdg-email's own
    // encoding passes each value through the shell's echo, which reads backslashes as escapes.
    std::string to, query;
    auto addField = [&query](const char* name, const std::string& value) {
        query += (query.empty() ? "?" : "&") + std::string(name) + "=" + MailtoEncoded(value);
    };
    for (ULONG i = 0; i < message->nRecipCount; ++i) {
        const MapiRecipDesc& r = message->lpRecips[i];
        const char* field = r.ulRecipClass == MAPI_TO    ? "to"
                            : r.ulRecipClass == MAPI_CC  ? "cc"
                            : r.ulRecipClass == MAPI_BCC ? "bcc"
                                                         : nullptr;
        if (!field) return MAPI_E_BAD_RECIPTYPE;
        std::string address = RecipientAddress(r);
        if (address.empty() || HasControl(address)) return MAPI_E_INVALID_RECIPS;
        if (r.ulRecipClass == MAPI_TO) to += (to.empty() ? "" : ",") + MailtoEncoded(address);
        else addField(field, address);
    }
    if (message->lpszSubject && *message->lpszSubject) addField("subject", message->lpszSubject);
    if (message->lpszNoteText && *message->lpszNoteText) addField("body", message->lpszNoteText);
    for (ULONG i = 0; i < message->nFileCount; ++i) {
        const char* path = message->lpFiles[i].lpszPathName;
        struct stat st {};
        if (!path || !*path || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return MAPI_E_ATTACHMENT_NOT_FOUND;
        if (::access(path, R_OK) != 0) return MAPI_E_ATTACHMENT_OPEN_FAILURE;
        char* full = ::realpath(path, nullptr);
        if (!full) return MAPI_E_ATTACHMENT_NOT_FOUND;
        addField("attach", full);
        std::free(full);
    }
    std::string mailto = "mailto:" + to + query;
    if (mailto.size() > kLongestArgument) return MAPI_E_TEXT_TOO_LARGE;
    return RunMailer(library.mailer, {library.mailer, "--utf8", std::move(mailto)});
}

// Through void (*)(), the one function type that every function pointer may be cast to and from.
template <typename Function>
FARPROC AsProc(Function* function) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

} // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
    if (!EqualsIgnoreCaseAscii(fileName, "mapi32.dll")) {
        SetLastError(ENOENT);
        return nullptr;
    }
    std::string mailer = compat::FindProgramOnPath("xdg-email");
    if (mailer.empty()) {
        SetLastError(ENOENT);
        return nullptr;
    }
    auto& library = Library();
    library.mailer = mailer;
    ++library.loadCount;
    return LibraryHandle();
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (module != LibraryHandle() || Library().loadCount == 0 || !procName) {
        SetLastError(EINVAL);
        return nullptr;
    }
    struct Entry {
        const char* name;
        FARPROC function;
    };
    static const Entry entries[] = {
        {"MAPISendMail", AsProc(&MapiSendMail)},
        {"MAPILogon", AsProc(&MapiLogon)},
        {"MAPILogoff", AsProc(&MapiLogoff)},
        {"MAPIResolveName", AsProc(&MapiResolveName)},
        {"MAPIFreeBuffer", AsProc(&MapiFreeBuffer)},
    };
    for (const auto& e : entries)
        if (std::strcmp(e.name, procName) == 0) return e.function;
    SetLastError(ENOENT);
    return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    auto& library = Library();
    if (module != LibraryHandle() || library.loadCount == 0) {
        SetLastError(EINVAL);
        return FALSE;
    }
    --library.loadCount;
    return TRUE;
}
