// The print system's client library, opened on the first call of one of its functions (see
// compat/LazyLibrary.h). Without the library every call fails as libcups does: no destinations,
// no job, no paper size, an error status.
#include <cups/cups.h>
#include <cups/pwg.h>

#include "compat/LazyLibrary.h"

namespace {

constexpr const char* cups = "libcups.so.2";
// The constant lives as long as the program, so a caller of cupsLastErrorString may keep the
// pointer and never has to free it.
constexpr const char* unavailable = "the print system's client library cannot be opened";

} // namespace

// The list pointer is cleared before the lookup because the real function, which would fill it,
// may never run. A caller then gets 0 and a null list, a pair it can loop over and hand to
// cupsFreeDests.
int cupsGetDests(cups_dest_t** dests) {
    if (dests != nullptr) *dests = nullptr;
    CORVANTA_LAZY_CALL(cups, cupsGetDests, 0, dests);
}
int cupsGetDests2(http_t* http, cups_dest_t** dests) {
    if (dests != nullptr) *dests = nullptr;
    CORVANTA_LAZY_CALL(cups, cupsGetDests2, 0, http, dests);
}
// Nothing is left to free without the library: the calls above then hand out no destinations.
void cupsFreeDests(int count, cups_dest_t* dests) {
    CORVANTA_LAZY_VOID(cups, cupsFreeDests, count, dests);
}
// Null is also what libcups answers for an unknown printer, so callers need no separate case for a
// missing library.
cups_dest_t* cupsGetDest(const char* name, const char* instance, int count, cups_dest_t* dests) {
    CORVANTA_LAZY_CALL(cups, cupsGetDest, nullptr, name, instance, count, dests);
}
cups_dest_t* cupsGetNamedDest(http_t* http, const char* name, const char* instance) {
    CORVANTA_LAZY_CALL(cups, cupsGetNamedDest, nullptr, http, name, instance);
}
const char* cupsGetDefault(void) {
    CORVANTA_LAZY_CALL(cups, cupsGetDefault, nullptr);
}
const char* cupsGetDefault2(http_t* http) {
    CORVANTA_LAZY_CALL(cups, cupsGetDefault2, nullptr, http);
}

// The failure answer is the count that came in, not 0. Callers store the result as their new
// count, so with 2 options in the array they keep 2, and the count still matches the untouched
// array.
int cupsAddOption(const char* name, const char* value, int count, cups_option_t** options) {
    CORVANTA_LAZY_CALL(cups, cupsAddOption, count, name, value, count, options);
}
int cupsRemoveOption(const char* name, int count, cups_option_t** options) {
    CORVANTA_LAZY_CALL(cups, cupsRemoveOption, count, name, count, options);
}
int cupsParseOptions(const char* text, int count, cups_option_t** options) {
    CORVANTA_LAZY_CALL(cups, cupsParseOptions, count, text, count, options);
}
void cupsFreeOptions(int count, cups_option_t* options) {
    CORVANTA_LAZY_VOID(cups, cupsFreeOptions, count, options);
}
// Null reads as "option not set", so the caller falls back to its own default.
const char* cupsGetOption(const char* name, int count, cups_option_t* options) {
    CORVANTA_LAZY_CALL(cups, cupsGetOption, nullptr, name, count, options);
}

// Job numbers start at 1, so 0 means that no job was made and no document should follow.
int cupsCreateJob(http_t* http, const char* name, const char* title, int count, cups_option_t* options) {
    CORVANTA_LAZY_CALL(cups, cupsCreateJob, 0, http, name, title, count, options);
}
// The two HTTP steps of sending a document report success as HTTP_STATUS_CONTINUE, so
// HTTP_STATUS_ERROR stops the caller here or at the next write.
http_status_t cupsStartDocument(http_t* http, const char* name, int job, const char* document,
                                const char* format, int last) {
    CORVANTA_LAZY_CALL(cups, cupsStartDocument, HTTP_STATUS_ERROR, http, name, job, document, format, last);
}
http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length) {
    CORVANTA_LAZY_CALL(cups, cupsWriteRequestData, HTTP_STATUS_ERROR, http, buffer, length);
}
ipp_status_t cupsFinishDocument(http_t* http, const char* name) {
    CORVANTA_LAZY_CALL(cups, cupsFinishDocument, IPP_STATUS_ERROR_INTERNAL, http, name);
}
// Here 0 means failure. The variant below returns an IPP status, in which 0 is success, so its
// failure answer has to be an error status instead.
int cupsCancelJob(const char* name, int job) {
    CORVANTA_LAZY_CALL(cups, cupsCancelJob, 0, name, job);
}
ipp_status_t cupsCancelJob2(http_t* http, const char* name, int job, int purge) {
    CORVANTA_LAZY_CALL(cups, cupsCancelJob2, IPP_STATUS_ERROR_INTERNAL, http, name, job, purge);
}
int cupsPrintFile(const char* name, const char* file, const char* title, int count, cups_option_t* options) {
    CORVANTA_LAZY_CALL(cups, cupsPrintFile, 0, name, file, title, count, options);
}
int cupsPrintFile2(http_t* http, const char* name, const char* file, const char* title, int count,
                   cups_option_t* options) {
    CORVANTA_LAZY_CALL(cups, cupsPrintFile2, 0, http, name, file, title, count, options);
}
// The answer is -1, not 0, because 0 would say that the queue was read and holds no jobs.
int cupsGetJobs(cups_job_t** jobs, const char* name, int mine, int which) {
    if (jobs != nullptr) *jobs = nullptr;
    CORVANTA_LAZY_CALL(cups, cupsGetJobs, -1, jobs, name, mine, which);
}
int cupsGetJobs2(http_t* http, cups_job_t** jobs, const char* name, int mine, int which) {
    if (jobs != nullptr) *jobs = nullptr;
    CORVANTA_LAZY_CALL(cups, cupsGetJobs2, -1, http, jobs, name, mine, which);
}
void cupsFreeJobs(int count, cups_job_t* jobs) {
    CORVANTA_LAZY_VOID(cups, cupsFreeJobs, count, jobs);
}

// In the four paper lookups null means that no known size matches.
pwg_media_t* pwgMediaForLegacy(const char* name) {
    CORVANTA_LAZY_CALL(cups, pwgMediaForLegacy, nullptr, name);
}
pwg_media_t* pwgMediaForPPD(const char* name) {
    CORVANTA_LAZY_CALL(cups, pwgMediaForPPD, nullptr, name);
}
pwg_media_t* pwgMediaForPWG(const char* name) {
    CORVANTA_LAZY_CALL(cups, pwgMediaForPWG, nullptr, name);
}
pwg_media_t* pwgMediaForSize(int width, int length) {
    CORVANTA_LAZY_CALL(cups, pwgMediaForSize, nullptr, width, length);
}

// Fixed answers, as no request was ever sent whose status could be remembered.
ipp_status_t cupsLastError(void) {
    CORVANTA_LAZY_CALL(cups, cupsLastError, IPP_STATUS_ERROR_INTERNAL);
}
const char* cupsLastErrorString(void) {
    CORVANTA_LAZY_CALL(cups, cupsLastErrorString, unavailable);
}
// Answers a valid text even without the library, so callers may read it without a null test.
const char* cupsServer(void) {
    CORVANTA_LAZY_CALL(cups, cupsServer, "");
}
// Without the library the name is dropped, and a later cupsServer does not give it back.
void cupsSetServer(const char* server) {
    CORVANTA_LAZY_VOID(cups, cupsSetServer, server);
}
const char* cupsUser(void) {
    CORVANTA_LAZY_CALL(cups, cupsUser, "");
}
void cupsSetUser(const char* user) {
    CORVANTA_LAZY_VOID(cups, cupsSetUser, user);
}
