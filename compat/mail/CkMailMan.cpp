/*
 * Sends one CkEmail over SMTP with libcurl and writes a log of the attempt to lastError. SendEmail
 * checks the message and the settings, builds the whole text in memory and then runs one blocking
 * transfer. During it, ReadMessage supplies the text, CollectReplies records what the server says,
 * and CheckEncryption uses that record to decide whether the mail may go ahead. These callbacks
 * work on objects local to SendEmail, which must therefore outlive the transfer.
 */
#include "compat/mail/CkMailMan.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <random>

#include "compat/CurlHandles.h"

using compat::AppendToList;
using compat::CurlHandle;
using compat::EnsureCurlInitialised;
using compat::SlistHandle;

namespace {

// Bounds the whole send, however slowly a server keeps trickling.
constexpr long kTotalTimeoutSeconds = 600;
// When a seventh reply arrives the oldest is dropped, so the log shows how the conversation ended.
constexpr size_t kServerLinesKept = 6;

// clear() alone only resets the length and leaves the characters in memory. explicit_bzero is used
// because the compiler may not drop it, as it could a memset on memory that is not read again.
void Wipe(std::string& secret) {
    if (!secret.empty()) explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

// Host names, IPv4 and bracketed or bare IPv6 literals; nothing that could change the meaning of the URL.
bool IsPlainHost(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == ':' ||
               c == '[' || c == ']';
    });
}

// The generator is seeded once per process, and the counter changes the result on each call.
// SendEmail hands the number to BuildMessage.
uint64_t UniqueNumber() {
    static std::mt19937_64 generator{std::random_device{}()};
    static uint64_t counter = 0;
    return generator() ^ ++counter;
}

// Reading position in a message that is borrowed, not copied. The position never exceeds the size,
// so the subtraction in ReadMessage cannot wrap.
struct Upload {
    const std::string* data = nullptr;
    size_t position = 0;
};

// Hands curl the next piece, at most size * count bytes: a text of 100 bytes read through a
// 64-byte buffer goes out as 64, then 36, then 0. The 0 tells curl that the upload is complete.
size_t ReadMessage(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    size_t left = upload->data->size() - upload->position;
    size_t n = std::min(left, size * count);
    std::memcpy(buffer, upload->data->data() + upload->position, n);
    upload->position += n;
    return n;
}

// Keeps the last replies of the server for the log, and whether its greeting offered STARTTLS. Only what
// the server sent is looked at: the client's own lines carry the login.
struct ServerReplies {
    std::deque<std::string> lines;
    bool offersStartTls = false;
};

bool IsStartTlsOffer(const std::string& line) {
    // "250-STARTTLS" is exactly 12 characters long, so this test also covers the fixed positions
    // read below. A hyphen marks a reply with more lines to follow, a space the last one.
    if (line.size() < 12 || line.compare(0, 3, "250") != 0 || (line[3] != '-' && line[3] != ' ')) return false;
    std::string keyword = line.substr(4, 8);
    for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The keyword must end here or be followed by a space, so "250-STARTTLSX" does not count as an
    // offer.
    return keyword == "STARTTLS" && (line.size() == 12 || line[12] == ' ');
}

// curl also passes its own notes and the outgoing data here; the type test drops them. The result
// is 0 in each case, as curl requires of a debug callback.
int CollectReplies(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type != CURLINFO_HEADER_IN) return 0;
    auto* replies = static_cast<ServerReplies*>(user);
    // The data has no terminating zero, so its length is passed along. The cut at 200 bytes bounds
    // the log and leaves ample room for the STARTTLS keyword.
    std::string line(data, std::min<size_t>(size, 200));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (IsStartTlsOffer(line)) replies->offersStartTls = true;
    replies->lines.push_back(line);
    if (replies->lines.size() > kServerLinesKept) replies->lines.pop_front();
    return 0;
}

// Whether the connection runs over TLS, asked of libcurl itself.
bool IsEncrypted(CURL* curl) {
    curl_tlssessioninfo* session = nullptr;
    return curl_easy_getinfo(curl, CURLINFO_TLS_SSL_PTR, &session) == CURLE_OK && session &&
           session->backend != CURLSSLBACKEND_NONE && session->internals;
}

// Runs after the greeting, the STARTTLS and the login, before the first command of the mail itself.
// CURLUSESSL_TRY goes on unencrypted when a server that offered STARTTLS then refuses it; such a
// server gets nothing (a failed handshake or an untrusted certificate already ends the transfer).
struct Envelope {
    // Both pointers are borrowed from SendEmail, and the two flags carry the callback's findings
    // back to it for the log.
    CURL* curl = nullptr;
    const ServerReplies* replies = nullptr;
    bool encrypted = false;
    bool refusedStartTls = false;
};

int CheckEncryption(void* user, char*, char*, int, int) {
    auto* envelope = static_cast<Envelope*>(user);
    envelope->encrypted = IsEncrypted(envelope->curl);
    // An unencrypted connection is stopped only if STARTTLS was on offer. Without an offer the
    // mail goes on, and SendEmail notes in the log that it went unencrypted.
    if (!envelope->encrypted && envelope->replies->offersStartTls) {
        envelope->refusedStartTls = true;
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
}

} // namespace

CkMailMan::CkMailMan() {
    if (const char* ca = std::getenv("CORVANTA_CA_FILE")) tlsCaFile = ca;
}

CkMailMan::~CkMailMan() { Wipe(smtpPassword); }

void CkMailMan::put_SmtpPassword(const char* password) {
    // The old password is wiped before the assignment, which might otherwise free its memory with
    // the characters still in it.
    Wipe(smtpPassword);
    smtpPassword = password ? password : "";
}

// Zero and negative values select the default. Passed on to curl, a 0 would mean curl's own, much
// longer limit.
void CkMailMan::put_ConnectTimeout(int seconds) { connectTimeout = seconds >= 1 ? seconds : 30; }

void CkMailMan::put_ReadTimeout(int seconds) { readTimeout = seconds >= 1 ? seconds : 60; }

// Returns true only when curl reports the whole transfer as successful. The checks come before any
// network use, so a refused message never reaches the server. The call blocks until the transfer
// ends or a time limit stops it.
bool CkMailMan::SendEmail(CkEmail& email) {
    lastError = "SendEmail:\n";
    auto refuse = [this](const char* reason) {
        lastError += std::string("  ") + reason + "\n";
        return false;
    };

    compat::mime::Address from = compat::mime::ParseAddress(email.from);
    if (compat::mime::HasLineBreak(email.from)) return refuse("The sender address contains a line break.");
    if (compat::mime::HasLineBreak(email.subject)) return refuse("The subject contains a line break.");
    if (from.address.empty()) return refuse("No sender address (From).");
    if (email.to.empty() && email.cc.empty() && email.bcc.empty()) return refuse("No recipients.");
    // The same rule as in CkEmail, applied again just before the addresses go into SMTP commands,
    // where a line break would start a new command.
    for (const auto* list : {&email.to, &email.cc, &email.bcc})
        for (const auto& r : *list)
            if (compat::mime::HasLineBreak(r.address) || compat::mime::HasLineBreak(r.name))
                return refuse("A recipient contains a line break.");
    if (smtpHost.empty()) return refuse("No SMTP server (SmtpHost).");
    if (!IsPlainHost(smtpHost)) return refuse("The SMTP server name is not a host name.");
    if (smtpPort < 0 || smtpPort > 65535) return refuse("The SMTP port is out of range.");

    // Either field alone is enough to ask for a login, and with it for encryption.
    const bool login = !smtpUsername.empty() || !smtpPassword.empty();
    // Port 0 stands for the usual one: 465 when TLS starts with the connection, 25 otherwise.
    const int port = smtpPort != 0 ? smtpPort : (smtpSsl ? 465 : 25);
    std::string host = smtpHost;
    if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
    const std::string url = std::string(smtpSsl ? "smtps://" : "smtp://") + host + ":" + std::to_string(port);

    compat::mime::Message message;
    message.from = from;
    message.to = email.to;
    message.cc = email.cc;
    // The bcc list is deliberately not copied into the message, since its headers are seen by the
    // recipients. Those addresses go only into the envelope list below.
    message.subject = email.subject;
    message.body = email.body;
    message.attachments = email.attachments;
    const std::string wire = compat::mime::BuildMessage(message, std::time(nullptr), UniqueNumber());

    lastError += "  SMTP_Connect:\n";
    lastError += "    smtpHost: " + smtpHost + "\n";
    lastError += "    smtpPort: " + std::to_string(port) + "\n";
    lastError += std::string("    security: ") +
                 (smtpSsl ? "implicit TLS"
                  : login ? "STARTTLS required before the login"
                          : "STARTTLS whenever the server offers it") +
                 "\n";
    if (!smtpUsername.empty()) lastError += "    smtpUsername: " + smtpUsername + "\n";

    EnsureCurlInitialised();
    CurlHandle curl(curl_easy_init());
    if (!curl) return refuse("Could not start the SMTP client.");
    SlistHandle recipients;
    // The server delivers to this list, not to the headers, so the bcc addresses must be in it.
    // curl keeps only the pointer, and the list has to live until the transfer ends.
    for (const auto* list : {&email.to, &email.cc, &email.bcc})
        for (const auto& r : *list)
            if (!AppendToList(recipients, "<" + r.address + ">")) return refuse("Out of memory.");

    Upload upload{&wire, 0};
    ServerReplies replies;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    // Together with the next option this ends a stalled transfer: one that stays below 1 byte per
    // second for readTimeout seconds.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(readTimeout));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!tlsCaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, tlsCaFile.c_str());
    // Without a login the mail still reaches a server that offers no STARTTLS, as it always did; one
    // that offers it is used encrypted, with its certificate verified, or not at all.
    if (!smtpSsl) curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(login ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (login) {
        // With a login and no implicit TLS, CURLUSESSL_ALL above makes curl give up before it
        // sends these if the connection cannot be encrypted.
        curl_easy_setopt(c, CURLOPT_USERNAME, smtpUsername.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, smtpPassword.c_str());
    }
    const std::string mailFrom = "<" + from.address + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    // Announces the exact length of the message to curl, the same number of bytes that ReadMessage
    // will deliver.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(wire.size()));
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, CollectReplies);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &replies);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);  // feeds CollectReplies; nothing is printed
    Envelope envelope{c, &replies};
    curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, CheckEncryption);
    curl_easy_setopt(c, CURLOPT_PREREQDATA, &envelope);

    const CURLcode result = curl_easy_perform(c);
    // curl holds its own copy of the password; the empty one replaces it as soon as the transfer
    // is over.
    if (login) curl_easy_setopt(c, CURLOPT_PASSWORD, "");

    if (result == CURLE_OK) {
        // Set by CheckEncryption during the transfer, so it describes the connection that was
        // really used.
        if (!envelope.encrypted) lastError += "  The server offers no STARTTLS: the message went unencrypted.\n";
        lastError += "  Success.\n";
        return true;
    }
    const std::string reason = curl_easy_strerror(result);
    lastError += "  Failed: " + reason + "\n";
    if (errorBuffer[0] != '\0' && reason != errorBuffer) lastError += std::string("  ") + errorBuffer + "\n";
    if (result == CURLE_USE_SSL_FAILED)
        lastError += "  A login is sent only over an encrypted connection; this server offers no STARTTLS.\n";
    if (envelope.refusedStartTls)
        lastError += "  The server offers STARTTLS but did not start it; nothing is sent to it unencrypted.\n";
    if (!replies.lines.empty()) {
        lastError += "  Last replies of the server:\n";
        for (const auto& line : replies.lines) {
            // A server may echo the login in its reply, as plain text or in the Base64 form used
            // by SMTP logins. Both forms are looked for, because the log can be shown or stored.
            // The test for an empty password is needed because an empty string is found in any
            // line.
            bool repeatsSecret = !smtpPassword.empty() &&
                                 (line.find(smtpPassword) != std::string::npos ||
                                  line.find(compat::mime::EncodeBase64(smtpPassword, false)) != std::string::npos);
            lastError += "    " + (repeatsSecret ? std::string("(a reply that repeats the password is left out)") : line) +
                         "\n";
        }
    }
    return false;
}
