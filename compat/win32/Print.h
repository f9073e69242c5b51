// The spooler and print-dialog calls that Corvanta's printers make, over CUPS and Cairo. The printers
// are the CUPS destinations and one built-in printer, "PDF", which keeps every job as a PDF file in a
// folder. A printer device context draws on a Cairo PDF surface at 600 dpi, one PDF page per
// StartPage/EndPage; EndDoc hands the finished document to CUPS (or writes the file, for "PDF").
// The page is the destination's default media, else US Letter (5100 x 6600 device units); it can be
// drawn to its edges, so the physical offsets are 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "compat/win32/Win32Types.h"

#define PRINTER_ENUM_DEFAULT 0x00000001u
#define PRINTER_ENUM_LOCAL 0x00000002u
#define PRINTER_ENUM_CONNECTIONS 0x00000004u
#define PRINTER_ENUM_NAME 0x00000008u
#define PRINTER_ENUM_NETWORK 0x00000040u

#define PRINTER_ENUM_ICON8 0x00800000u

#define PD_NOSELECTION 0x00000004u
#define PD_COLLATE 0x00000010u
#define PD_RETURNDC 0x00000100u
#define PD_RETURNDEFAULT 0x00000400u
#define PD_HIDEPRINTTOFILE 0x00100000u

#define SP_ERROR (-1)

#ifndef ERROR_INSUFFICIENT_BUFFER
#define ERROR_INSUFFICIENT_BUFFER 122u
#endif
#ifndef ERROR_INVALID_NAME
#define ERROR_INVALID_NAME 123u
#endif
#ifndef ERROR_INVALID_PRINTER_NAME
#define ERROR_INVALID_PRINTER_NAME 1801u
#endif
#ifndef ERROR_PRINT_CANCELLED
#define ERROR_PRINT_CANCELLED 63u  // set by EndDoc when a job did not reach its printer
#endif
#ifndef ERROR_CANCELLED
#define ERROR_CANCELLED 1223u
#endif

struct PRINTER_INFO_1W {
    DWORD Flags = 0;
    LPWSTR pDescription = nullptr;
    LPWSTR pName = nullptr;
    LPWSTR pComment = nullptr;
};

struct PRINTER_INFO_2W {
    LPWSTR pServerName = nullptr;
    LPWSTR pPrinterName = nullptr;
    LPWSTR pShareName = nullptr;
    LPWSTR pPortName = nullptr;
    LPWSTR pDriverName = nullptr;
    LPWSTR pComment = nullptr;
    LPWSTR pLocation = nullptr;
    void* pDevMode = nullptr;
    LPWSTR pSepFile = nullptr;
    LPWSTR pPrintProcessor = nullptr;
    LPWSTR pDatatype = nullptr;
    LPWSTR pParameters = nullptr;
    void* pSecurityDescriptor = nullptr;
    DWORD Attributes = 0;
    DWORD Priority = 0;
    DWORD DefaultPriority = 0;
    DWORD StartTime = 0;
    DWORD UntilTime = 0;
    DWORD Status = 0;
    DWORD cJobs = 0;
    DWORD AveragePPM = 0;
};

struct DOCINFOW {
    int cbSize = sizeof(DOCINFOW);
    LPCWSTR lpszDocName = nullptr;
    LPCWSTR lpszOutput = nullptr; // not supported: a job always goes to its printer
    LPCWSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};

struct PRINTDLGW {
    DWORD lStructSize = sizeof(PRINTDLGW);
    HWND hwndOwner = nullptr;
    HANDLE hDevMode = nullptr;  // never filled
    HANDLE hDevNames = nullptr; // never filled
    HDC hDC = nullptr;          // out, with PD_RETURNDC
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 0;
    HINSTANCE hInstance = nullptr;
    LPARAM lCustData = 0;
};

// Levels 1 and 2. The server name must be null or empty (this machine). Every flag that includes
// local printers or connections lists all of them; the buffer receives the structures first and
// their texts after them. FALSE with ERROR_INSUFFICIENT_BUFFER and *needed set when it is too small.
BOOL EnumPrintersW(DWORD flags, LPWSTR name, DWORD level, BYTE* buffer, DWORD bufferSize, DWORD* needed,
                   DWORD* returned);

// A printer context for the printer named by device (driver null or "WINSPOOL", port and mode not
// read); null when there is no such printer. DeleteDC releases it and drops an unfinished job.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devMode);

// A positive job number, or SP_ERROR (a context that is not a printer's, or that printed already).
int StartDocW(HDC dc, const DOCINFOW* info);
int StartPage(HDC dc);
// Closes the page; a positive value, or SP_ERROR outside a started page.
int EndPage(HDC dc);
// Ends an open page, finishes the PDF and hands it over; a document without pages prints nothing.
// SP_ERROR when CUPS refused the job or the file could not be written: compat::LastPrintFailure
// then says why.
int EndDoc(HDC dc);
// Drops the job; nothing reaches the printer.
int AbortDoc(HDC dc);

// TRUE when the user chose a printer (with PD_RETURNDC its context is in hDC), FALSE on cancel
// (CommDlgExtendedError then gives 0) or failure.
BOOL PrintDlgW(PRINTDLGW* dialog);
DWORD CommDlgExtendedError();

namespace compat {

// The folder of the "PDF" printer (UTF-8). Empty restores the default: the data folder's
// "Printouts" (data root, "/Corvanta/Printouts"). The folder is made, private to the user, when a
// job is written.
void SetPdfPrinterFolder(const std::string& folder);
std::string PdfPrinterFolder();

// The names offered by the print dialog and by EnumPrintersW, in that order: "PDF" first, then the
// CUPS destinations (a destination that is itself called "PDF" is hidden behind the built-in one).
std::vector<std::u16string> PrinterNames();
// The CUPS default destination when there is one, else "PDF".
std::u16string DefaultPrinterName();

// What happened to each finished or abandoned job (the latest 256), for tests and the log.
struct PrintJobRecord {
    std::u16string printer;
    std::u16string document;
    int pages = 0;
    bool aborted = false;
    bool delivered = false; // written (PDF printer) or accepted by CUPS
    std::string pdfPath;    // the file written by the "PDF" printer
    int cupsJobId = 0;      // the job number CUPS gave
    std::string failure;    // why it was not delivered
};
const std::vector<PrintJobRecord>& PrintJobRecords();
// Why the last EndDoc could not deliver its job, as a sentence for the user; empty after a success.
std::u16string LastPrintFailure();
void ClearPrintJobRecords();

// The print dialog is a window of this layer: the printers in a list (the default one selected),
// OK and Cancel; Enter or a double click takes the selected printer, Escape or the close box cancels.
// Under the headless display (and when no display can start) each dialog takes the next scripted
// answer: the printer chosen, empty for cancel. The function sees the dialog's record. Without a
// script the dialog is answered with OK on the printer it selects first, as a user pressing Enter.
struct PrintDialogRecord {
    HWND owner = nullptr;
    HWND dialog = nullptr; // valid while the dialog is open
    DWORD flags = 0;
    std::vector<std::u16string> printers;
    std::u16string selected;    // the printer selected when the dialog opened
    std::vector<RECT> rowRects; // client rectangles of the visible list rows, from the first printer
    RECT okButton;
    RECT cancelButton;
    bool ownerDisabled = false;
    bool scripted = false;
    std::u16string chosen; // the answer: empty when cancelled
};
using PrintDialogAnswer = std::function<std::u16string(const PrintDialogRecord&)>;
void ScriptPrintDialogAnswer(const std::u16string& printer);
void ScriptPrintDialogCancel();
void ScriptPrintDialogAnswer(PrintDialogAnswer answer);
// The next dialog stays open for injected input (headless clicks and keys).
void ScriptPrintDialogByInput();
// Every dialog shown since the last clear, in order.
const std::vector<PrintDialogRecord>& PrintDialogRecords();
void ClearPrintDialogScript();

} // namespace compat
