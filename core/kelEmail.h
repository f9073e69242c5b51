// kelEmail: sends one plain e-mail to one recipient with at most one attached file, straight to an SMTP
// server (the default) or through the desktop's mail program over Simple MAPI. Made for one sending
// action; it holds no connection. SMTP failures are left in the last error for the caller to show;
// the Simple MAPI path shows its errors itself.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

class kelEmail {
public:
    // The Simple MAPI path shows its error boxes through core/CoreHooks.h (showMailError).
    kelEmail();
    virtual ~kelEmail();

    // useMapi non-zero sends through Simple MAPI; useSsl non-zero asks for TLS from the first byte.
    void setSettings(int useMapi, int useSsl, const kelString& from, const kelString& host, const kelString& port,
                     const kelString& user, const kelString& password, const kelString& mapiProfile);
    // Only the first attachment is sent. Always 1.
    int addAttachment(const kelString& path);
    // 1 when the message was handed over.
    int send(const kelString& to, const kelString& subject, const kelString& body);
    int sendWithMapi(const std::vector<kelString>& recipients, const kelString& subject, const kelString& body);
    // Empty before any failure.
    kelString getLastError() const { return lastError; }

private:
    kelString lastError;
    int32_t smtpFlag = 1;
    int32_t sslFlag = 0;
    kelString mapiProfile;
    kelString from;
    kelString host;
    kelString port{u"25"};
    kelString user;
    kelString password;  // only ever in memory
    std::vector<kelString> attachments;
};
