// Printer device contexts and their jobs. A context draws on a Cairo PDF surface whose bytes are
// kept in memory until EndDoc, which writes them to the PDF printer's folder or streams them to
// CUPS as one job. A context prints one document; DeleteDC drops an unfinished one.
//
// States of a context's job:
//   Ready --StartDocW--> InDocument --StartPage--> InPage --EndPage--> InDocument
//   InDocument/InPage --EndDoc/AbortDoc--> Done (final: the surface is finished)
#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

#include "compat/win32/Gdi.h"
#include "compat/win32/PrintInternal.h"
#include "compat/win32/SurfaceDC.h"

namespace compat::print {
namespace {

// Done has no way back to Ready: printing a second document takes a new context.
enum class State { Ready, InDocument, InPage, Done };

// One printer context's document. Cairo keeps the address of this object as the closure for
// collect, so it must not be copied or moved; it lives behind a unique_ptr, whose own move leaves
// the address unchanged.
struct Job {
    Destination destination;
    cairo_surface_t* surface = nullptr;
    std::string pdf; // what Cairo has written so far
    State state = State::Ready;
    std::u16string document;
    int pages = 0;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() {
        if (!surface) return;
        // Finish while pdf is alive: a finishing surface still writes its trailer.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
};

// Jobs by context. The delete hook set in CreateDCW removes an entry, which runs ~Job and finishes
// the surface.
std::map<HDC, std::unique_ptr<Job>>& jobs() {
    static std::map<HDC, std::unique_ptr<Job>> all;
    return all;
}

constexpr size_t maxJobRecords = 256;

std::vector<PrintJobRecord>& records() {
    static std::vector<PrintJobRecord> all;
    return all;
}

int nextJobNumber = 1;

// Null for a context that is not a printer's, which is how the calls below reject it. The pointer
// holds until the context is deleted.
Job* jobOf(HDC dc) {
    auto it = jobs().find(dc);
    return it == jobs().end() ? nullptr : it->second.get();
}

// Cairo calls this whenever it has output, including during cairo_surface_finish, so pdf is
// complete only after that call.
cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Job*>(closure)->pdf.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Creates each missing level in turn: for "/a/b" it tries "/a", then "/a/b". The leading slash
// gives an empty prefix, which is skipped.
bool makeFolders(const std::string& path) {
    std::string prefix;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
        if (i < path.size()) prefix.push_back(path[i]);
    }
    // EEXIST is also reported for a plain file of that name, so the final check makes sure that
    // the path is a folder.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The document name as a file-name piece.
std::string fileStem(const std::u16string& document) {
    std::string stem;
    for (char c : ToUtf8(document.empty() ? std::u16string(u"Printout") : document))
        stem.push_back(c == '/' || c == '\\' || (c >= 0 && c < 0x20) ? '_' : c);
    if (stem.size() > 100) stem.resize(100);
    if (stem.front() == '.') stem.front() = '_';
    return stem;
}

// UTF-8 text, emptied once EndDoc has finished a document and filled again if delivery fails.
// AbortDoc leaves it alone.
std::string& lastFailure() {
    static std::string failure;
    return failure;
}

// Writes a new file in the PDF printer's folder, never over an existing file or through a link.
// `why` says what went wrong when it answers false.
bool writePdfFile(const Job& job, std::string& path, std::string& why) {
    const std::string folder = PdfPrinterFolder();
    if (!makeFolders(folder)) {
        why = "The folder " + folder + " cannot be used: " + std::strerror(errno);
        return false;
    }
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = folder + "/" + fileStem(job.document) + "-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        // Jobs of the same name within one second get "-2", "-3" and so on, up to "-999".
        path = n == 1 ? base + ".pdf" : base + "-" + std::to_string(n) + ".pdf";
        // O_EXCL makes the check for an existing file and its creation one step, so two writers
        // cannot both take a name.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            why = "The file " + path + " cannot be made: " + std::strerror(errno);
            return false;
        }
        size_t done = 0;
        while (done < job.pdf.size()) {
            // A write may take only part of the data, so the loop continues from done; an
            // interrupted call is simply repeated.
            const ssize_t n = ::write(fd, job.pdf.data() + done, job.pdf.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += size_t(n);
        }
        int error = done == job.pdf.size() ? 0 : errno;
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            why = "The file " + path + " cannot be written: " + std::strerror(error ? error : EIO);
            ::unlink(path.c_str());
        }
        return error == 0;
    }
    why = "The folder " + folder + " holds too many printouts of this name.";
    return false;
}

// One CUPS job with the PDF as its document. Answers the job id, 0 when CUPS refused it (with its
// reason in `why`).
int sendToCups(const Job& job, std::string& why) {
    const char* queue = job.destination.cupsName.c_str();
    const std::string title = ToUtf8(job.document.empty() ? std::u16string(u"Printout") : job.document);
    auto refused = [&why] {
        const char* text = cupsLastErrorString();
        why = std::string("The print system refused the job: ") + (text && *text ? text : "no reason given");
        return 0;
    };
    // Creates the job first and then streams the document into it, so a failure after this point
    // has to cancel the job again.
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title.c_str(), 0, nullptr);
    if (id <= 0) return refused();
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, queue, id, title.c_str(), CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
    for (size_t done = 0; ok && done < job.pdf.size();) {
        // Pieces of at most 64 KiB: a PDF of 150 KiB goes out as 64, 64 and 22.
        const size_t piece = std::min<size_t>(job.pdf.size() - done, 64 * 1024);
        ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.data() + done, piece) == HTTP_STATUS_CONTINUE;
        done += piece;
    }
    // Called even after a failed write, to close the request and collect the server's status.
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue);
    if (!ok || status > IPP_STATUS_OK_CONFLICTING) {
        // Reads the reason before cancelling, because cupsCancelJob2 replaces the last CUPS error.
        refused();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue, id, 0);
        return 0;
    }
    return id;
}

void record(const Job& job, bool aborted, bool delivered, const std::string& path, int cupsId,
            const std::string& failure = {}) {
    PrintJobRecord r;
    r.failure = failure;
    r.printer = job.destination.name;
    r.document = job.document;
    r.pages = job.pages;
    r.aborted = aborted;
    r.delivered = delivered;
    r.pdfPath = path;
    r.cupsJobId = cupsId;
    // A till prints all day: only the latest jobs are kept.
    std::vector<PrintJobRecord>& all = records();
    // Makes room before appending: with 256 records one is erased, and the push brings the count
    // back to 256.
    if (all.size() >= maxJobRecords) all.erase(all.begin(), all.begin() + (all.size() - maxJobRecords + 1));
    all.push_back(std::move(r));
}

} // namespace
} // namespace compat::print

using namespace compat::print;

// Builds the job before the context that refers to it. Until the job enters the map the unique_ptr
// owns it, so each early return also releases it.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devMode) {
    if (driver && !EqualsIgnoreCase(driver, u"WINSPOOL")) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto job = std::make_unique<Job>();
    if (!device || !FindDestination(device, job->destination)) {
        SetError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    // Cairo takes the page size in points while the context works at 600 dpi: a Letter width of
    // 612 points is 612 / 72 * 600 = 5100 device units.
    job->surface = cairo_pdf_surface_create_for_stream(collect, job.get(), job->destination.pageWidth,
                                                       job->destination.pageHeight);
    if (cairo_surface_status(job->surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(job->surface);
        // Set to null so that ~Job does not destroy the surface a second time.
        job->surface = nullptr;
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HDC dc = compat::CreateSurfaceDC(job->surface, printerDpi);
    if (!dc) return nullptr;
    compat::SetSurfaceDCDeleteHook(dc, [](HDC deleted) { jobs().erase(deleted); });
    compat::SetSurfaceDCPageSize(dc, job->destination.pageWidth, job->destination.pageHeight);
    jobs()[dc] = std::move(job);
    return dc;
}

// Works once per context. A null info or name is accepted and leaves the title empty, for which
// "Printout" is used on delivery. The number returned counts documents across contexts and is not
// the CUPS job id.
int StartDocW(HDC dc, const DOCINFOW* info) {
    Job* job = jobOf(dc);
    if (!job || job->state != State::Ready) {
        SetError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    job->document = info && info->lpszDocName ? std::u16string(info->lpszDocName) : std::u16string();
    job->state = State::InDocument;
    return nextJobNumber++;
}

// Changes only the state; the page is put into the PDF by EndPage.
int StartPage(HDC dc) {
    Job* job = jobOf(dc);
    if (!job || job->state != State::InDocument) return SP_ERROR;
    job->state = State::InPage;
    return 1;
}

// Emits what was drawn and leaves the surface ready for the next page. The state and the count
// advance even when Cairo reports an error, so EndDoc can still close the document.
int EndPage(HDC dc) {
    Job* job = jobOf(dc);
    if (!job || job->state != State::InPage) return SP_ERROR;
    cairo_surface_show_page(job->surface);
    job->state = State::InDocument;
    job->pages += 1;
    return cairo_surface_status(job->surface) == CAIRO_STATUS_SUCCESS ? 1 : SP_ERROR;
}

int EndDoc(HDC dc) {
    Job* job = jobOf(dc);
    if (!job || (job->state != State::InDocument && job->state != State::InPage)) return SP_ERROR;
    // The result can be ignored: a Cairo surface keeps its error status, which is checked after
    // finishing.
    if (job->state == State::InPage) EndPage(dc);
    // Must precede delivery, since finishing writes the last parts of the PDF into job->pdf.
    cairo_surface_finish(job->surface);
    // Set before delivery, so a failed document cannot be sent again from this context.
    job->state = State::Done;
    lastFailure().clear();
    if (cairo_surface_status(job->surface) != CAIRO_STATUS_SUCCESS) {
        lastFailure() = std::string("The printout could not be drawn: ") +
                        cairo_status_to_string(cairo_surface_status(job->surface));
        record(*job, false, false, {}, 0, lastFailure());
        return SP_ERROR;
    }
    if (job->pages == 0) {
        // Nothing was printed: no file and no job, as a spooler drops an empty document.
        record(*job, false, false, {}, 0);
        return 1;
    }
    std::string path;
    int cupsId = 0;
    const bool delivered = job->destination.isPdf ? writePdfFile(*job, path, lastFailure())
                                                  : (cupsId = sendToCups(*job, lastFailure())) > 0;
    // The path is recorded only on success, because writePdfFile also fills it with names it
    // failed to create.
    record(*job, false, delivered, delivered ? path : std::string(), cupsId, lastFailure());
    // The context may stay open long after printing, so the bytes are given back now rather than
    // in DeleteDC.
    job->pdf.clear();
    job->pdf.shrink_to_fit();
    if (!delivered) SetError(ERROR_PRINT_CANCELLED);
    return delivered ? 1 : SP_ERROR;
}

// Leaves a record marked as aborted, unlike DeleteDC on an open document, which drops it without
// one.
int AbortDoc(HDC dc) {
    Job* job = jobOf(dc);
    if (!job || (job->state != State::InDocument && job->state != State::InPage)) return SP_ERROR;
    cairo_surface_finish(job->surface);
    job->state = State::Done;
    // After the finish, which would otherwise append to the cleared text.
    job->pdf.clear();
    record(*job, true, false, {}, 0);
    return 1;
}

namespace compat {

// Refers to the live list: a later job may move or erase entries, so copy what must be kept.
const std::vector<PrintJobRecord>& PrintJobRecords() {
    return records();
}

std::u16string LastPrintFailure() {
    return FromUtf8(lastFailure());
}
// Leaves the text of LastPrintFailure as it is.
void ClearPrintJobRecords() {
    records().clear();
}

} // namespace compat
