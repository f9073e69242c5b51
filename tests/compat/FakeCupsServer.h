// A small CUPS scheduler on 127.0.0.1 for the printing tests: it answers the IPP requests that the
// CUPS client library sends for listing destinations and printing (CUPS-Get-Printers,
// CUPS-Get-Default, Get-Printer-Attributes, Create-Job, Send-Document, Print-Job, Cancel-Job) and
// keeps every document it receives. Starting it points the client library at it; stopping it
// points the library back where it went before (nowhere under a PrintingGuard).
#pragma once

#include <cups/cups.h>
#include <poll.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackListener.h"
#include "support/PrintingGuard.h"

namespace corvanta::test {

// Runs its own worker thread, which handles one connection at a time, while the test thread reads
// the results through documents(). The path of a request is run, serve, answer: run accepts
// connections, serve handles the HTTP side and answer builds the IPP reply.
class FakeCupsServer {
public:
    struct Printer {
        std::string name;
        std::string media; // media-default keyword, empty for none
        bool isDefault = false;
    };
    // One print job as received. A job opened by Create-Job has an empty format and data until
    // Send-Document fills them.
    struct Document {
        std::string printer;
        std::string title;
        std::string format;
        std::string data;
        int jobId = 0;
    };

    // The old server name is copied into a string before cupsSetServer replaces it. The thread
    // starts in the body, when every member it uses has been built. The client library keeps its
    // server setting per thread, so this redirects the thread that creates the object.
    explicit FakeCupsServer(std::vector<Printer> printers) : printers(std::move(printers)), before(cupsServer()) {
        worker = std::thread([this] { run(); });
        cupsSetServer(("127.0.0.1:" + std::to_string(listener.port())).c_str());
    }

    // Gives the client library its old server back, then stops the worker. The join must come
    // before the members go away, since the worker still uses them, and a thread destroyed while
    // joinable ends the program.
    ~FakeCupsServer() {
        cupsSetServer(before.c_str());
        stopping = true;
        worker.join();
    }

    FakeCupsServer(const FakeCupsServer&) = delete;
    FakeCupsServer& operator=(const FakeCupsServer&) = delete;

    // Returns a copy made under the lock, so the caller can read it while the worker goes on
    // receiving.
    std::vector<Document> documents() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }
    // Makes every Create-Job and Print-Job fail, as a stopped queue does.
    void refuseJobs(bool refuse) { refusing = refuse; }

private:
    void run() {
        while (!stopping) {
            pollfd p{listener.fd(), POLLIN, 0};
            // Waits at most 50 ms at a time, so that a stop is noticed even when no client
            // connects.
            if (::poll(&p, 1, 50) <= 0) continue;
            http_t* http = httpAcceptConnection(listener.fd(), 1);
            if (!http) continue;
            // The client may send several requests over one connection. It is closed after 200 ms
            // of silence, or as soon as serve returns false; until then other clients wait.
            while (!stopping && httpWait(http, 200)) {
                if (!serve(http)) break;
            }
            httpClose(http);
        }
    }

    // Looks only at what follows the last slash, so a path ending in "/printers/Office" finds
    // "Office", in any letter case. The result points into printers, which does not change after
    // construction.
    const Printer* printerOfUri(const char* uri) const {
        if (!uri) return nullptr;
        std::string path(uri);
        const size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        for (const auto& p : printers)
            if (strcasecmp(p.name.c_str(), name.c_str()) == 0) return &p;
        return nullptr;
    }

    void addPrinter(ipp_t* response, const Printer& p) const {
        // The address leads back to this listener, so requests the client makes for the printer
        // itself arrive here too.
        const std::string uri = "ipp://127.0.0.1:" + std::to_string(listener.port()) + "/printers/" + p.name;
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, p.name.c_str());
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, uri.c_str());
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, "file:///dev/null");
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr,
                     ("Test " + p.name).c_str());
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-make-and-model", nullptr,
                     "Fake Printer");
        ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", CUPS_PRINTER_LOCAL);
        ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
        if (!p.media.empty())
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                         p.media.c_str());
    }

    // IPP_TAG_ZERO accepts an attribute of any type. A missing attribute, or one without a string
    // value, gives an empty string.
    static std::string text(ipp_t* request, const char* name) {
        ipp_attribute_t* a = ippFindAttribute(request, name, IPP_TAG_ZERO);
        const char* v = a ? ippGetString(a, 0, nullptr) : nullptr;
        return v ? v : "";
    }

    // Builds the reply, which the caller must delete. The status starts as OK and is replaced in
    // the branches that fail. The connection is passed in because the document of a print request
    // follows its attributes on the stream and is read here.
    ipp_t* answer(ipp_t* request, http_t* http) {
        ipp_t* response = ippNewResponse(request);
        ippSetStatusCode(response, IPP_STATUS_OK);
        // Points into the request, so it is valid only while the request exists; serve deletes
        // that after this call.
        const char* uri = nullptr;
        if (ipp_attribute_t* a = ippFindAttribute(request, "printer-uri", IPP_TAG_URI))
            uri = ippGetString(a, 0, nullptr);
        switch (ippGetOperation(request)) {
        case IPP_OP_CUPS_GET_PRINTERS:
            for (size_t i = 0; i < printers.size(); ++i) {
                // Separators go between printers and not before the first: three printers get two.
                if (i) ippAddSeparator(response);
                addPrinter(response, printers[i]);
            }
            break;
        case IPP_OP_CUPS_GET_DEFAULT: {
            // If several printers are marked as default, the last one wins; with none marked the
            // reply is "not found".
            const Printer* found = nullptr;
            for (const auto& p : printers)
                if (p.isDefault) found = &p;
            if (found)
                addPrinter(response, *found);
            else
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
            break;
        }
        case IPP_OP_GET_PRINTER_ATTRIBUTES:
            if (const Printer* p = printerOfUri(uri))
                addPrinter(response, *p);
            else
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
            break;
        case IPP_OP_CREATE_JOB:
        case IPP_OP_PRINT_JOB: {
            const Printer* p = printerOfUri(uri);
            // An unknown printer is reported as not found even while jobs are being refused.
            if (!p || refusing) {
                ippSetStatusCode(response,
                                 p ? IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS : IPP_STATUS_ERROR_NOT_FOUND);
                httpFlush(http);
                break;
            }
            // Held while the document is read, so documents() waits and does not see a Print-Job
            // half received.
            std::lock_guard<std::mutex> lock(mutex);
            Document d;
            d.printer = p->name;
            d.title = text(request, "job-name");
            d.jobId = nextJob++;
            // Print-Job carries its document in the same request. Create-Job only opens the job,
            // and the data follows with Send-Document under the id returned here.
            if (ippGetOperation(request) == IPP_OP_PRINT_JOB) {
                d.format = text(request, "document-format");
                d.data = readBody(http);
            }
            received.push_back(d);
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", d.jobId);
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PENDING);
            break;
        }
        case IPP_OP_SEND_DOCUMENT: {
            std::lock_guard<std::mutex> lock(mutex);
            ipp_attribute_t* a = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER);
            const int id = a ? ippGetInteger(a, 0) : 0;
            // Read before the job is looked up, so the document leaves the stream even when no job
            // matches. Data is appended: "ab" and then "cd" for one job gives "abcd".
            std::string data = readBody(http);
            for (auto& d : received) {
                if (d.jobId == id) {
                    d.format = text(request, "document-format");
                    d.data += data;
                }
            }
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", id);
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PENDING);
            break;
        }
        case IPP_OP_CANCEL_JOB: {
            std::lock_guard<std::mutex> lock(mutex);
            ipp_attribute_t* a = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER);
            const int id = a ? ippGetInteger(a, 0) : 0;
            // A cancelled job disappears from documents(), as if it had never been sent.
            std::erase_if(received, [id](const Document& d) { return d.jobId == id; });
            break;
        }
        default:
            ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
            break;
        }
        return response;
    }

    // Reads until the body ends or the connection fails, and returns what has arrived by then.
    static std::string readBody(http_t* http) {
        std::string data;
        char buffer[8192];
        ssize_t n;
        while ((n = httpRead2(http, buffer, sizeof buffer)) > 0)
            data.append(buffer, size_t(n));
        return data;
    }

    // One HTTP request; false when the connection should close.
    bool serve(http_t* http) {
        char resource[1024];
        http_state_t state;
        // A blank line before the request: the next line, once it has come.
        while ((state = httpReadRequest(http, resource, sizeof resource)) == HTTP_STATE_WAITING)
            httpWait(http, 1000);
        if (state == HTTP_STATE_ERROR || state == HTTP_STATE_UNKNOWN_METHOD ||
            state == HTTP_STATE_UNKNOWN_VERSION)
            return false;
        http_status_t status;
        // httpUpdate returns CONTINUE while header fields are still coming in; the loop needs no
        // body.
        while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
        }
        if (status != HTTP_STATUS_OK) return false;
        // A client that sent "Expect: 100-continue" holds its body back until it gets this reply,
        // so it must go out before ippRead.
        if (httpGetExpect(http) == HTTP_STATUS_CONTINUE && httpWriteResponse(http, HTTP_STATUS_CONTINUE))
            return false;
        // IPP requests come as POST. Anything else gets an empty 404, and the connection stays
        // open.
        if (state != HTTP_STATE_POST) {
            httpClearFields(http);
            httpSetLength(http, 0);
            httpWriteResponse(http, HTTP_STATUS_NOT_FOUND);
            return true;
        }
        ipp_t* request = ippNew();
        ipp_state_t ippState;
        // Stops at IPP_STATE_DATA, where the attributes are complete and any document is still
        // unread for answer to fetch.
        while ((ippState = ippRead(http, request)) != IPP_STATE_DATA) {
            if (ippState == IPP_STATE_ERROR) {
                ippDelete(request);
                return false;
            }
        }
        ipp_t* response = answer(request, http);
        ippDelete(request);
        // Drops a body that answer did not read to its end; left in the stream, it would be taken
        // for the next request.
        if (httpGetState(http) == HTTP_STATE_POST_RECV) httpFlush(http);
        httpClearFields(http);
        httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        // The length goes into the HTTP header, so the reply must be complete before the header is
        // written.
        httpSetLength(http, ippLength(response));
        bool ok = httpWriteResponse(http, HTTP_STATUS_OK) == 0;
        while (ok && (ippState = ippWrite(http, response)) != IPP_STATE_DATA) {
            if (ippState == IPP_STATE_ERROR) ok = false;
        }
        ippDelete(response);
        return ok;
    }

    // Read by the worker without the lock, which works only because it stays unchanged once the
    // thread runs.
    std::vector<Printer> printers;
    // The server the client library went to before this one started.
    std::string before;
    LoopbackListener listener;
    std::atomic<bool> stopping{false};
    std::atomic<bool> refusing{false};
    std::thread worker;
    // Guards received and nextJob.
    std::mutex mutex;
    std::vector<Document> received;
    int nextJob = 100;
};

} // namespace corvanta::test
