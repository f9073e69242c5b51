/*
 * Finishes a print job and turns a failure into a log line followed by an error box; the caller
 * keeps the device context.
 */
#include "gui/platform/deliverPrintJob.h"

#include "compat/win32/Print.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMessageBox.h"

int deliverPrintJob(HDC printerDC) {
    if (EndDoc(printerDC) > 0) return 1;
    const auto& jobs = compat::PrintJobRecords();
    // The newest job record is taken as this job's, so no other job may start before it is read.
    const kelString printer(jobs.empty() ? u"" : jobs.back().printer.c_str());
    kelString reason(compat::LastPrintFailure().c_str());
    if (reason.isEmpty()) reason = kelString(u"The print job could not be finished.");
    getApplication().writeLog(kelString(u"Printer ") + printer + u": " + reason);
    showErrorMessage(nullptr, kelString(u"The printout could not be delivered to the printer \"") + printer + u"\".\n" + reason,
                     kelString(u"Printing Failed"));
    return 0;
}
