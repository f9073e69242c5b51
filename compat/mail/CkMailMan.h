// CkMailMan of the outside component library: sends a CkEmail to an SMTP server over libcurl.
// Safe forms that the original component left to its settings:
// - when a user name or password is set the connection is always encrypted: implicit TLS with SmtpSsl
//   (port 465 by default), otherwise STARTTLS is required before any login, and a server that does not
//   offer it gets nothing;
// - without a login STARTTLS is used whenever the server offers it, and such a server gets nothing
//   unencrypted (an untrusted certificate or a refused STARTTLS fails the send); only a server that
//   offers no STARTTLS at all gets the message in the clear, and the log says so;
// - certificates are verified (TLS 1.2 or later) against the system's store, or against the file given
//   by put_TlsCaFile, whose default is $CORVANTA_CA_FILE;
// - connecting and each wait for the server are bounded, and so is the whole send;
// - the password never reaches the last error text.
#pragma once

#include <string>

#include "compat/mail/CkEmail.h"

class CkMailMan {
public:
    CkMailMan();
    ~CkMailMan();
    CkMailMan(const CkMailMan&) = delete;
    CkMailMan& operator=(const CkMailMan&) = delete;

    void put_SmtpSsl(bool on) { smtpSsl = on; }
    // 0 means the default port: 465 with SmtpSsl, else 25.
    void put_SmtpPort(int port) { smtpPort = port; }
    void put_SmtpHost(const char* host) { smtpHost = host ? host : ""; }
    void put_SmtpUsername(const char* user) { smtpUsername = user ? user : ""; }
    void put_SmtpPassword(const char* password);
    // Seconds; values below 1 keep the default (30 to connect, 60 for each wait for the server).
    void put_ConnectTimeout(int seconds);
    void put_ReadTimeout(int seconds);
    // A PEM file of the certificates to trust in place of the system's store; empty for the store.
    void put_TlsCaFile(const char* path) { tlsCaFile = path ? path : ""; }

    // True when the server accepted the message for every recipient.
    bool SendEmail(CkEmail& email);

    // The log of the last SendEmail. Everything from connecting onwards stands under "SMTP_Connect:".
    // Never null; valid until the next call on this object.
    const char* lastErrorText() const { return lastError.c_str(); }

private:
    bool smtpSsl = false;
    int smtpPort = 25;
    std::string smtpHost;
    std::string smtpUsername;
    std::string smtpPassword;
    int connectTimeout = 30;
    int readTimeout = 60;
    std::string tlsCaFile;
    std::string lastError;
};
