// A small SMTP server for tests on 127.0.0.1: plain, with STARTTLS, or with TLS from the first byte,
// optionally with a login (AUTH PLAIN and LOGIN). It records what each client session did. It runs on
// a thread of its own, waits at most a few seconds for any client line, and stops by itself after
// a minute at the latest (and when it is destroyed).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackListener.h"
#include "support/TestCertificates.h"

namespace corvanta::test {

class SmtpTestServer {
public:
    enum class Tls { None, StartTls, Implicit };

    struct Options {
        Tls tls = Tls::None;
        const TestCertificates* certificates = nullptr;  // needed unless tls is None
        // With a user the server advertises AUTH (over plain connections too, to see that the client
        // refuses) and accepts only this login; MAIL needs a login then.
        std::string user;
        std::string password;
        // With Tls::StartTls: STARTTLS is offered, but the command is answered 454 (TLS not available).
        bool refuseStartTls = false;
    };

    struct Session {
        std::vector<std::string> verbs;  // each command's verb in upper case, in order
        bool tlsActive = false;          // at the end of the session
        bool authAttempted = false;
        bool authOverTls = false;  // the first AUTH came over TLS
        bool authAccepted = false;
        std::string authUser;
        std::string authPassword;
        std::string mailFrom;             // the address inside MAIL FROM:<...>
        std::vector<std::string> rcptTo;  // the addresses inside RCPT TO:<...>
        std::string data;                 // the message as received, dot-unstuffed; empty when none
    };

    explicit SmtpTestServer(Options options);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int port() const { return listener.port(); }

    // The sessions finished so far, after waiting (a few seconds at most) until there are count.
    std::vector<Session> sessions(size_t count = 1);

private:
    void run();
    void serve(int fd);

    Options options;
    LoopbackListener listener;
    bool stopping = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Session> finished;
    std::thread worker;
};

} // namespace corvanta::test
