/*
 * The constructor checks its parts and starts a worker thread; run() polls for connections and
 * hands each one to serve(), which does the TLS handshake, reads one request, records it and
 * answers it. The test's thread talks to the worker through received, script, defaultReply and
 * stopping, all guarded by mutex, while changed wakes a test waiting in requests(). A connection
 * carries a single request and is then closed, or is kept in heldConnections when the server is
 * silent. A handshake or request that fails is dropped without a record or a reply, and the worker
 * goes on to the next connection.
 */
#include "support/HttpsTestServer.h"

#include <openssl/ssl.h>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace corvanta::test {
namespace {

// Bounds a single socket read or write, not the whole request: a client that keeps sending small
// pieces can take longer.
constexpr int kWaitSeconds = 5;
// Tested before each read, so the data may pass it by up to one read buffer (4096 bytes).
constexpr size_t kMaxHead = 64 * 1024;
constexpr size_t kMaxBody = 16 * 1024 * 1024;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Trimmed(std::string_view text) {
    size_t a = text.find_first_not_of(" \t");
    size_t b = text.find_last_not_of(" \t");
    return a == std::string_view::npos ? std::string() : std::string(text.substr(a, b - a + 1));
}

const char* ReasonOf(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};

// Reads and writes over TLS; every wait is bounded by the socket's own time-outs.
class TlsStream {
public:
    // SSL_new may give null. Only accept() tests for that, so the other methods may be called only
    // after accept() has returned true.
    TlsStream(int fd, SSL_CTX* context) : ssl(SSL_new(context)) {
        if (ssl) SSL_set_fd(ssl.get(), fd);
    }
    bool accept() { return ssl && SSL_accept(ssl.get()) == 1; }
    bool send(const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            int n = SSL_write(ssl.get(), text.data() + done, static_cast<int>(text.size() - done));
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // Appends at most 4096 bytes; what is left of a larger TLS record stays in the SSL object for
    // the next call. False means that the peer closed, the read failed or the time-out ran out.
    bool readMore(std::string& into) {
        char buffer[4096];
        int n = SSL_read(ssl.get(), buffer, sizeof buffer);
        if (n <= 0) return false;
        into.append(buffer, static_cast<size_t>(n));
        return true;
    }
    void close() { SSL_shutdown(ssl.get()); }

private:
    std::unique_ptr<SSL, SslDeleter> ssl;
};

// Parses the head of a request; false when it is not HTTP.
bool ParseHead(const std::string& head, HttpsTestServer::Request& request) {
    // The head comes without its closing blank line, so the last header has no line break and ends
    // at head.size(). For "POST /pay HTTP/1.1" the spaces are at 4 and 9, which gives the method
    // "POST" and the four characters "/pay" from 5 on. A first line with fewer than two spaces is
    // refused; a header line without a colon is skipped.
    size_t lineEnd = head.find("\r\n");
    std::string_view first(head.data(), lineEnd == std::string::npos ? head.size() : lineEnd);
    size_t a = first.find(' ');
    size_t b = a == std::string_view::npos ? a : first.find(' ', a + 1);
    if (b == std::string_view::npos) return false;
    request.method = std::string(first.substr(0, a));
    request.target = std::string(first.substr(a + 1, b - a - 1));
    size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
        size_t end = head.find("\r\n", at);
        if (end == std::string::npos) end = head.size();
        std::string_view line(head.data() + at, end - at);
        size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            request.headers.emplace_back(std::string(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
        at = end + 2;
    }
    return true;
}

} // namespace

std::string HttpsTestServer::Request::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualIgnoringCase(key, name)) return value;
    return {};
}

// Both checks come before the thread starts: a constructor that throws runs no destructor, so
// nobody would join a thread started earlier.
HttpsTestServer::HttpsTestServer(Options opts) : options(opts) {
    if (!options.certificates) throw std::runtime_error("https test server: no certificates");
    if (listener.fd() < 0) throw std::runtime_error("https test server: " + listener.failure());
    worker = std::thread([this] { run(); });
}

// An idle worker sees the flag within about 100 ms, the wait of its accept(); a busy one first
// finishes its connection. serve() fills heldConnections without the lock, so the list may be read
// here only after the join.
HttpsTestServer::~HttpsTestServer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    worker.join();
    for (int fd : heldConnections)
        ::close(fd);
}

std::string HttpsTestServer::hostAndPort() const {
    return "127.0.0.1:" + std::to_string(listener.port());
}

void HttpsTestServer::scriptReply(Reply reply) {
    std::lock_guard lock(mutex);
    script.push_back(std::move(reply));
}

// Takes no lock of its own: the overload it calls locks the mutex, which cannot be locked twice by
// one thread.
void HttpsTestServer::scriptReply(std::string body) {
    Reply reply;
    reply.body = std::move(body);
    scriptReply(std::move(reply));
}

void HttpsTestServer::setDefaultReply(Reply reply) {
    std::lock_guard lock(mutex);
    defaultReply = std::move(reply);
}

// When the wait runs out, the result is shorter than count, so a caller must check the size before
// indexing. It is a copy, which later requests do not change.
std::vector<HttpsTestServer::Request> HttpsTestServer::requests(size_t count) {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return received.size() >= count; });
    return received;
}

void HttpsTestServer::run() {
    // A client may hang up while an answer is still being written (curl does on an error status);
    // that write must fail, not end the test program with SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // The mask belongs to the calling thread, so it is set here on the worker and leaves the
    // test's own threads as they were.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
        }
        const int fd = listener.accept(100);
        if (fd < 0) continue;
        timeval wait{kWaitSeconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        serve(fd);
    }
}

// Owns fd from here on: it is closed at the end or moved to heldConnections. SSL_free leaves a
// descriptor given by SSL_set_fd open, and the stream is gone by then, as its block has ended.
void HttpsTestServer::serve(int fd) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    bool keepOpen = false;
    if (context) {
        SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
        SSL_CTX_use_certificate(context.get(), options.certificates->serverCertificate());
        SSL_CTX_use_PrivateKey(context.get(), options.certificates->serverKey());
        TlsStream stream(fd, context.get());
        std::string data;
        size_t headEnd = std::string::npos;
        bool ok = stream.accept();
        // The search comes before the size test, so a head completed by the last read still
        // counts. One that passes the limit without its blank line leaves headEnd at npos and is
        // dropped below.
        while (ok && (headEnd = data.find("\r\n\r\n")) == std::string::npos && data.size() <= kMaxHead)
            ok = stream.readMore(data);
        Request request;
        ok = ok && headEnd != std::string::npos && ParseHead(data.substr(0, headEnd), request);
        if (ok) {
            // A client that sent this header may hold its body back until it gets the interim
            // answer; without it the body loop could wait in vain.
            if (EqualIgnoringCase(request.header("Expect"), "100-continue"))
                ok = stream.send("HTTP/1.1 100 Continue\r\n\r\n");
            // A missing Content-Length reads as 0, and the body is then recorded empty.
            const size_t wanted = std::min<size_t>(
                std::strtoull(request.header("Content-Length").c_str(), nullptr, 10), kMaxBody);
            // The reads for the head may already have brought part of the body, or more than all
            // of it: with a Content-Length of 5 and 8 bytes here, no further read is made and the
            // first 5 are kept.
            std::string body = data.substr(headEnd + 4);
            while (ok && body.size() < wanted)
                ok = stream.readMore(body);
            request.body = body.substr(0, wanted);
        }
        if (ok) {
            Reply reply;
            {
                // Recording and taking the reply under one lock keeps them paired: the third
                // request in received gets the third scripted reply. A silent server uses up a
                // reply too, though it sends none.
                std::lock_guard lock(mutex);
                received.push_back(request);
                if (!script.empty()) {
                    reply = std::move(script.front());
                    script.pop_front();
                } else {
                    reply = defaultReply;
                }
            }
            changed.notify_all();
            if (options.silent) {
                keepOpen = true;
            } else {
                stream.send("HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonOf(reply.status) +
                            "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
                            std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
                stream.close();
            }
        }
    }
    if (keepOpen) {
        heldConnections.push_back(fd);
    } else {
        ::close(fd);
    }
}

} // namespace corvanta::test
