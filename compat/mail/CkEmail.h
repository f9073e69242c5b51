// CkEmail of the outside component library: one e-mail message being put together (sender, recipients,
// subject, text body, attached files) until CkMailMan::SendEmail sends it. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "compat/mail/CkString.h"
#include "compat/mail/MimeWriter.h"

class CkMailMan;

class CkEmail {
public:
    CkEmail() = default;

    void put_Body(const char* utf8) { body = utf8 ? utf8 : ""; }
    void put_Subject(const char* utf8) { subject = utf8 ? utf8 : ""; }
    // "addr" or "Name <addr>".
    void put_From(const char* utf8) { from = utf8 ? utf8 : ""; }

    // False, with the reason in the last error, for an empty address or a line break in either text.
    bool AddTo(const char* friendlyName, const char* emailAddress);
    bool AddCC(const char* friendlyName, const char* emailAddress);
    bool AddBcc(const char* friendlyName, const char* emailAddress);

    // Reads the whole file now; its content type (by extension) comes back in contentType. Only a
    // regular file is taken: a FIFO, device or folder fails at once.
    bool AddFileAttachment(const char* path, CkString& contentType);

    // Never null; valid until the next call on this object.
    const char* lastErrorText() const { return lastError.c_str(); }

private:
    friend class CkMailMan;
    bool addRecipient(std::vector<compat::mime::Address>& list, const char* operation, const char* name,
                      const char* address);

    std::string body;
    std::string subject;
    std::string from;
    std::vector<compat::mime::Address> to;
    std::vector<compat::mime::Address> cc;
    std::vector<compat::mime::Address> bcc;
    std::vector<compat::mime::Attachment> attachments;
    std::string lastError;
};
