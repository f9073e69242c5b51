// What the print files of the stand-in layer share: the printers as they are found, and text
// conversion for CUPS, which speaks UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compat/win32/Print.h"

namespace compat::print {

inline constexpr char16_t pdfPrinterName[] = u"PDF";
// US Letter in points, the page of the "PDF" printer and of a destination without default media.
inline constexpr double letterWidth = 612.0;
inline constexpr double letterHeight = 792.0;
inline constexpr int printerDpi = 600;

struct Destination {
    std::u16string name;  // as listed: "queue" or "queue/instance"
    std::string cupsName; // empty for the PDF printer
    std::string instance;
    bool isPdf = false;
    bool isDefault = false;
    std::string info;
    std::string location;
    std::string model;
    double pageWidth = letterWidth; // points
    double pageHeight = letterHeight;
};

// The PDF printer first, then the CUPS destinations.
std::vector<Destination> ListDestinations();
// The printer of that name (ignoring case); false when there is none.
bool FindDestination(std::u16string_view name, Destination& out);

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);

// Set by the files that report errors to the caller (thread last-error of the platform).
void SetError(DWORD code);

} // namespace compat::print
