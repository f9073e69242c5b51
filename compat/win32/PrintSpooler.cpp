// The printer list: the built-in PDF printer and the CUPS destinations, and EnumPrintersW over them.
#include <cups/cups.h>
#include <cups/pwg.h>

#include <cstring>
#include <new>

#include "compat/Utf8.h"
#include "compat/win32/PrintInternal.h"
#include "compat/win32/Shell.h"

namespace compat::print {

// Builds the printer list from one built-in PDF entry plus whatever CUPS reports, and serves it
// both as plain names and in the Win32 EnumPrintersW layout. CUPS destinations are converted to
// Destination records first, and the listing, lookup and default-name functions all work on those
// records. Nothing is cached between calls: each listing asks CUPS again and reads the PDF folder
// setting afresh. EnumPrintersW sizes its answer first and writes only when the caller's buffer
// holds all of it.
std::string ToUtf8(std::u16string_view text) {
    return compat::Utf16ToUtf8(text);
}

std::u16string FromUtf8(std::string_view text) {
    return compat::Utf8ToUtf16(text);
}

// Folds only A to Z, by adding 32, so "PDF" equals "pdf" while accented letters must match
// exactly.
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
        if (x != y) return false;
    }
    return true;
}

void SetError(DWORD code) {
    ::SetLastError(code);
}

namespace {

Destination pdfPrinter() {
    Destination pdf;
    pdf.name = pdfPrinterName;
    pdf.isPdf = true;
    pdf.info = "Writes each job as a PDF file";
    pdf.location = compat::PdfPrinterFolder();
    pdf.model = "Corvanta PDF";
    return pdf;
}

const char* option(const cups_dest_t& dest, const char* name) {
    return cupsGetOption(name, dest.num_options, dest.options);
}

Destination fromCups(const cups_dest_t& dest) {
    Destination d;
    d.cupsName = dest.name;
    d.instance = dest.instance ? dest.instance : "";
    // An instance becomes part of the visible name: queue "Office" with instance "Draft" is listed
    // as "Office/Draft". FindDestination splits at the same slash, so the two must change
    // together.
    d.name = FromUtf8(d.instance.empty() ? d.cupsName : d.cupsName + "/" + d.instance);
    d.isDefault = dest.is_default != 0;
    if (const char* v = option(dest, "printer-info")) d.info = v;
    if (const char* v = option(dest, "printer-location")) d.location = v;
    if (const char* v = option(dest, "printer-make-and-model")) d.model = v;
    if (const char* media = option(dest, "media")) {
        // The media option may be spelled as a PWG, legacy or PPD name, so each lookup is tried in
        // turn. If none knows it, the page size keeps the value Destination starts with.
        pwg_media_t* size = pwgMediaForPWG(media);
        if (!size) size = pwgMediaForLegacy(media);
        if (!size) size = pwgMediaForPPD(media);
        if (size && size->width > 0 && size->length > 0) {
            // PWG sizes are in hundredths of a millimetre, 2540 to the inch, and become points: A4
            // width 21000 * 72 / 2540 is about 595.3.
            d.pageWidth = size->width * 72.0 / 2540.0;
            d.pageHeight = size->length * 72.0 / 2540.0;
        }
    }
    return d;
}

bool isPdfName(std::u16string_view name) {
    return EqualsIgnoreCase(name, pdfPrinterName);
}

} // namespace

// The PDF entry is always first, which EnumPrintersW relies on for its fallback, and the list is
// never empty even when CUPS reports nothing.
std::vector<Destination> ListDestinations() {
    std::vector<Destination> list{pdfPrinter()};
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        Destination d = fromCups(dests[i]);
        // A CUPS queue bearing the PDF printer's name is dropped, as FindDestination would resolve
        // that name to the built-in one.
        if (!isPdfName(d.name)) list.push_back(std::move(d));
    }
    cupsFreeDests(count, dests);
    return list;
}

bool FindDestination(std::u16string_view name, Destination& out) {
    if (name.empty()) return false;
    if (isPdfName(name)) {
        out = pdfPrinter();
        return true;
    }
    std::string queue = ToUtf8(name);
    std::string instance;
    // Splits at the first slash: "Office/Draft" asks for queue "Office", instance "Draft". Without
    // a slash the instance goes to CUPS as null.
    if (const size_t slash = queue.find('/'); slash != std::string::npos) {
        instance = queue.substr(slash + 1);
        queue.resize(slash);
    }
    // A name such as "/Draft" leaves no queue and fails here, before CUPS is asked.
    if (queue.empty()) return false;
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!dest) return false;
    out = fromCups(*dest);
    cupsFreeDests(1, dest);
    return true;
}

} // namespace compat::print

using namespace compat::print;

namespace compat {

namespace {
std::string& pdfFolderSetting() {
    static std::string folder;
    return folder;
}
} // namespace

void SetPdfPrinterFolder(const std::string& folder) {
    pdfFolderSetting() = folder;
}

// An empty setting means the default folder, so setting an empty string brings the default back.
std::string PdfPrinterFolder() {
    if (!pdfFolderSetting().empty()) return pdfFolderSetting();
    return DataRoot() + "/Corvanta/Printouts";
}

std::vector<std::u16string> PrinterNames() {
    std::vector<std::u16string> names;
    for (auto& d : ListDestinations())
        names.push_back(std::move(d.name));
    return names;
}

std::u16string DefaultPrinterName() {
    for (auto& d : ListDestinations())
        if (d.isDefault) return d.name;
    return pdfPrinterName;
}

} // namespace compat

namespace {

// Lays the structures out at the start of the buffer and their texts after them.
class InfoWriter {
public:
    InfoWriter(BYTE* buffer, size_t structBytes, size_t size)
        : buffer(buffer), size(size), textAt(structBytes) {}
    // Copies the text with its terminator and returns its place in the caller's buffer, so the
    // pointer lives only as long as that buffer. The position advances even when the text doesn't
    // fit and isn't copied.
    LPWSTR text(const std::u16string& s) {
        const size_t bytes = (s.size() + 1) * sizeof(char16_t);
        LPWSTR at = reinterpret_cast<LPWSTR>(buffer + textAt);
        if (buffer && textAt + bytes <= size) {
            std::memcpy(at, s.c_str(), bytes);
        }
        textAt += bytes;
        return buffer ? at : nullptr;
    }
    size_t used() const { return textAt; }

private:
    BYTE* buffer;
    size_t size;
    size_t textAt;
};

// Counts the bytes EnumPrintersW will write for one entry, so it must match the text() calls
// there. The name counts twice because it is written twice: at level 1, "Lab" with an empty
// comment needs 8 + 8 + 2 = 18 bytes.
size_t infoTexts(const Destination& d, DWORD level) {
    auto units = [](const std::u16string& s) { return (s.size() + 1) * sizeof(char16_t); };
    const std::u16string info = FromUtf8(d.info), location = FromUtf8(d.location), model = FromUtf8(d.model);
    const std::u16string port = d.isPdf ? u"FILE:" : u"CUPS:";
    if (level == 1) return units(d.name) * 2 + units(info);
    return units(d.name) * 2 + units(port) + units(model) + units(info) + units(location) + units(u"RAW");
}

} // namespace

BOOL EnumPrintersW(DWORD flags, LPWSTR name, DWORD level, BYTE* buffer, DWORD bufferSize, DWORD* needed,
                   DWORD* returned) {
    if (!needed || !returned || (level != 1 && level != 2)) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *needed = 0;
    *returned = 0;
    // Only the local list is served; a non-empty name is refused, with both counts already zero.
    if (name && name[0]) {
        SetError(ERROR_INVALID_NAME);
        return FALSE;
    }
    std::vector<Destination> list;
    if (flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK | PRINTER_ENUM_DEFAULT))
        list = ListDestinations();
    // Asking for the default without local or connected printers narrows the list to one kind of
    // entry; combined with either, the full list stays.
    if (flags & PRINTER_ENUM_DEFAULT && !(flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS))) {
        std::vector<Destination> only;
        for (auto& d : list)
            if (d.isDefault) only.push_back(d);
        // With no default marked, the PDF printer at the front stands in, as in
        // DefaultPrinterName.
        if (only.empty() && !list.empty()) only.push_back(list.front());
        list.swap(only);
    }

    const size_t structSize = level == 1 ? sizeof(PRINTER_INFO_1W) : sizeof(PRINTER_INFO_2W);
    size_t total = structSize * list.size();
    for (const auto& d : list)
        total += infoTexts(d, level);
    *needed = DWORD(total);
    // The needed size is already stored, so a caller can pass a null buffer first, allocate that
    // many bytes and call again.
    if (!buffer || bufferSize < total) {
        SetError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }

    InfoWriter writer(buffer, structSize * list.size(), bufferSize);
    for (size_t i = 0; i < list.size(); ++i) {
        const Destination& d = list[i];
        const std::u16string info = FromUtf8(d.info);
        if (level == 1) {
            // Structures sit side by side from the buffer's start, with all texts after the last
            // one. The buffer must be aligned for them.
            auto* entry = new (buffer + i * structSize) PRINTER_INFO_1W;
            entry->Flags = PRINTER_ENUM_ICON8;
            entry->pDescription = writer.text(d.name);
            entry->pName = writer.text(d.name);
            entry->pComment = writer.text(info);
        } else {
            auto* entry = new (buffer + i * structSize) PRINTER_INFO_2W;
            entry->pPrinterName = writer.text(d.name);
            entry->pShareName = writer.text(d.name);
            entry->pPortName = writer.text(d.isPdf ? u"FILE:" : u"CUPS:");
            entry->pDriverName = writer.text(FromUtf8(d.model));
            entry->pComment = writer.text(info);
            entry->pLocation = writer.text(FromUtf8(d.location));
            entry->pDatatype = writer.text(u"RAW");
            entry->Attributes = d.isDefault ? 0x00000004u /* PRINTER_ATTRIBUTE_DEFAULT */ : 0u;
        }
    }
    *returned = DWORD(list.size());
    return TRUE;
}
