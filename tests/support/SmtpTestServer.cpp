#include "support/SmtpTestServer.h"

#include "support/MailReader.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace corvanta::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLifetime = std::chrono::seconds(60);
constexpr int kLineWaitMs = 5000;
constexpr size_t kMaxLine = 4096;
constexpr size_t kMaxData = 16 * 1024 * 1024;

std::string Upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Between(const std::string& line, char open, char close) {
    size_t a = line.find(open);
    size_t b = line.find(close, a == std::string::npos ? 0 : a);
    return a == std::string::npos || b == std::string::npos ? std::string() : line.substr(a + 1, b - a - 1);
}

// One client connection, plain or TLS, with every wait bounded.
class Connection {
public:
    Connection(int fd, SSL_CTX* context) : fd(fd), context(context) {}
    ~Connection() {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
    }
    bool startTls() {
        pending.clear();  // nothing sent before the handshake may count after it
        ssl = SSL_new(context);
        if (!ssl) return false;
        SSL_set_fd(ssl, fd);
        return SSL_accept(ssl) == 1;
    }
    bool tls() const { return ssl != nullptr; }
    bool send(const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            int n = ssl ? SSL_write(ssl, text.data() + done, static_cast<int>(text.size() - done))
                        : static_cast<int>(::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL));
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // A line without its CR LF; false on timeout, close or an overlong line.
    bool readLine(std::string& line) {
        for (;;) {
            size_t end = pending.find("\r\n");
            if (end != std::string::npos) {
                line = pending.substr(0, end);
                pending.erase(0, end + 2);
                return true;
            }
            if (pending.size() > kMaxLine + kMaxData) return false;
            if (!(ssl && SSL_pending(ssl) > 0)) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, kLineWaitMs) <= 0) return false;
            }
            char buffer[4096];
            int n = ssl ? SSL_read(ssl, buffer, sizeof buffer) : static_cast<int>(::recv(fd, buffer, sizeof buffer, 0));
            if (n <= 0) return false;
            pending.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    int fd;
    SSL_CTX* context;
    SSL* ssl = nullptr;
    std::string pending;
};

} // namespace

SmtpTestServer::SmtpTestServer(Options opts) : options(std::move(opts)) {
    if (listener.fd() < 0) throw std::runtime_error("smtp test server: " + listener.failure());
    worker = std::thread([this] { run(); });
}

SmtpTestServer::~SmtpTestServer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    worker.join();
}

std::vector<SmtpTestServer::Session> SmtpTestServer::sessions(size_t count) {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return finished.size() >= count; });
    return finished;
}

void SmtpTestServer::run() {
    const auto end = Clock::now() + kLifetime;
    while (Clock::now() < end) {
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
        }
        const int fd = listener.accept(100);
        if (fd < 0) continue;
        serve(fd);
        ::close(fd);
    }
}

void SmtpTestServer::serve(int fd) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(nullptr, SSL_CTX_free);
    if (options.tls != Tls::None && options.certificates) {
        context.reset(SSL_CTX_new(TLS_server_method()));
        SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
        SSL_CTX_use_certificate(context.get(), options.certificates->serverCertificate());
        SSL_CTX_use_PrivateKey(context.get(), options.certificates->serverKey());
    }
    Session session;
    {
        Connection c(fd, context.get());
        auto finish = [&] { session.tlsActive = c.tls(); };
        bool ok = options.tls != Tls::Implicit || (context && c.startTls());
        ok = ok && c.send("220 127.0.0.1 ESMTP test server\r\n");
        std::string line;
        while (ok && c.readLine(line)) {
            std::string verb = Upper(line.substr(0, line.find(' ')));
            std::string argument = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
            session.verbs.push_back(verb);
            if (verb == "EHLO") {
                std::string reply = "250-127.0.0.1\r\n";
                if (options.tls == Tls::StartTls && !c.tls()) reply += "250-STARTTLS\r\n";
                if (!options.user.empty()) reply += "250-AUTH PLAIN LOGIN\r\n";
                ok = c.send(reply + "250 8BITMIME\r\n");
            } else if (verb == "HELO" || verb == "NOOP" || verb == "RSET") {
                ok = c.send("250 OK\r\n");
            } else if (verb == "STARTTLS" && options.refuseStartTls) {
                ok = c.send("454 4.7.0 TLS not available due to temporary reason\r\n");
            } else if (verb == "STARTTLS" && options.tls == Tls::StartTls && !c.tls()) {
                ok = c.send("220 2.0.0 Ready to start TLS\r\n") && c.startTls();
            } else if (verb == "AUTH" && !options.user.empty() && !session.authAccepted) {
                if (!session.authAttempted) session.authOverTls = c.tls();
                session.authAttempted = true;
                std::string mechanism = Upper(argument.substr(0, argument.find(' ')));
                std::string initial = argument.find(' ') == std::string::npos ? "" : argument.substr(argument.find(' ') + 1);
                std::string user, password;
                if (mechanism == "PLAIN") {
                    if (initial.empty()) ok = c.send("334 \r\n") && c.readLine(initial);
                    std::string decoded = DecodeBase64(initial);
                    size_t first = decoded.find('\0');
                    size_t second = first == std::string::npos ? first : decoded.find('\0', first + 1);
                    if (second != std::string::npos) {
                        user = decoded.substr(first + 1, second - first - 1);
                        password = decoded.substr(second + 1);
                    }
                } else if (mechanism == "LOGIN") {
                    if (initial.empty()) ok = c.send("334 VXNlcm5hbWU6\r\n") && c.readLine(initial);
                    std::string answer;
                    ok = ok && c.send("334 UGFzc3dvcmQ6\r\n") && c.readLine(answer);
                    user = DecodeBase64(initial);
                    password = DecodeBase64(answer);
                }
                session.authUser = user;
                session.authPassword = password;
                session.authAccepted = user == options.user && password == options.password;
                ok = ok && c.send(session.authAccepted ? "235 2.7.0 Authentication successful\r\n"
                                                       : "535 5.7.8 Authentication credentials invalid\r\n");
            } else if (verb == "MAIL") {
                if (!options.user.empty() && !session.authAccepted) {
                    ok = c.send("530 5.7.0 Authentication required\r\n");
                } else {
                    session.mailFrom = Between(argument, '<', '>');
                    ok = c.send("250 2.1.0 OK\r\n");
                }
            } else if (verb == "RCPT") {
                session.rcptTo.push_back(Between(argument, '<', '>'));
                ok = c.send("250 2.1.5 OK\r\n");
            } else if (verb == "DATA") {
                ok = c.send("354 End data with <CR><LF>.<CR><LF>\r\n");
                std::string data;
                while (ok && (ok = c.readLine(line)) && line != ".") {
                    if (!line.empty() && line[0] == '.') line.erase(0, 1);
                    data += line + "\r\n";
                    if (data.size() > kMaxData) ok = false;
                }
                session.data = data;
                ok = ok && c.send("250 2.0.0 OK: queued\r\n");
            } else if (verb == "QUIT") {
                c.send("221 2.0.0 Bye\r\n");
                break;
            } else {
                ok = c.send("502 5.5.2 Command not recognized\r\n");
            }
        }
        finish();
    }
    std::lock_guard lock(mutex);
    finished.push_back(std::move(session));
    changed.notify_all();
}

} // namespace corvanta::test
