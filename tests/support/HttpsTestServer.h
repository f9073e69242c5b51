// A small HTTPS server for tests on 127.0.0.1, standing in for a web service such as the card gateway.
// It presents the server certificate of a TestCertificates set, records each request (method, target,
// headers and body) and answers it with the next scripted reply, or the default reply once the script
// is used up. A silent server takes the request and never answers, so that clients run into their
// time-outs. It serves one connection at a time on a thread of its own, until it is destroyed.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/LoopbackListener.h"
#include "support/TestCertificates.h"

namespace corvanta::test {

class HttpsTestServer {
public:
    struct Options {
        const TestCertificates* certificates = nullptr; // required
        bool silent = false;
    };

    struct Request {
        std::string method;
        std::string target;                                       // the path with its query, as sent
        std::vector<std::pair<std::string, std::string>> headers; // in order, names as sent
        std::string body;
        // The first value of the header, its name compared ignoring case; empty when there is none.
        std::string header(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body; // sent byte for byte
        std::string contentType = "text/plain";
    };

    explicit HttpsTestServer(Options options);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int port() const { return listener.port(); }
    // The host part of a URL that reaches this server: "127.0.0.1:<port>".
    std::string hostAndPort() const;

    // Replies in the order given, one per request.
    void scriptReply(Reply reply);
    void scriptReply(std::string body);
    // The answer once the script is used up; at first status 200 with an empty body.
    void setDefaultReply(Reply reply);

    // The requests received so far, after waiting (a few seconds at most) until there are count.
    // A request is recorded before it is answered, so a client that has its answer finds it here.
    std::vector<Request> requests(size_t count = 1);

private:
    void run();
    void serve(int fd);

    Options options;
    LoopbackListener listener;
    bool stopping = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> received;
    std::deque<Reply> script;
    Reply defaultReply;
    std::vector<int> heldConnections; // silent mode: open until the server goes
    std::thread worker;
};

} // namespace corvanta::test
