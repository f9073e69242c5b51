// Record layout (little-endian; the whole record is zeroed first, so every text is zero-padded):
//   0    1024  printer name, UTF-16LE, zero-terminated (511 characters at most)
//   1024 4     is receipt printer, "Y" or "N" in UTF-16LE, zero-terminated
//   1028 4     is active, the same
//   1032 4     third flag, the same
//   1036 4     role, 32-bit signed
//   1040 60    port, UTF-16LE (29 characters at most)
//   1100 100   font name, UTF-16LE (49 characters at most)
//   1200 8     font size, IEEE 754 double
//   1208 50    margins "left|top|right|bottom" as whole numbers, UTF-16LE (24 characters at most)
//   1258 462   reserved text, written empty
// Texts longer than their field are cut so that the terminating zero still fits.
#include "gui/platform/kelPrinterRecordManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "compat/win32/MessageBox.h"
#include "compat/win32/Print.h"
#include "core/kelAtomicFile.h"
#include "core/kelFile.h"
#include "gui/platform/kelApplication.h"

namespace {

constexpr int nameAt = 0, nameBytes = 1024;
constexpr int receiptAt = 1024, activeAt = 1028, thirdAt = 1032, flagBytes = 4;
constexpr int roleAt = 1036;
constexpr int portAt = 1040, portBytes = 60;
constexpr int fontAt = 1100, fontBytes = 100;
constexpr int sizeAt = 1200;
constexpr int marginsAt = 1208, marginsBytes = 50;

using Record = unsigned char[kelPrinterRecordManager::recordSize];

void putText(Record& record, int at, int bytes, const kelString& text) {
    const int units = std::min(text.length(), bytes / 2 - 1);
    for (int i = 0; i < units; ++i) {
        const char16_t c = text.charAt(i);
        record[at + 2 * i] = static_cast<unsigned char>(c & 0xFF);
        record[at + 2 * i + 1] = static_cast<unsigned char>(c >> 8);
    }
}

kelString getText(const Record& record, int at, int bytes) {
    kelString text;
    for (int i = 0; i + 1 < bytes; i += 2) {
        const char16_t c = char16_t(record[at + i] | (record[at + i + 1] << 8));
        if (c == 0) break;
        text.append(c);
    }
    return text;
}

void putFlag(Record& record, int at, int32_t value) {
    putText(record, at, flagBytes, kelString(value ? u"Y" : u"N"));
}

int32_t getFlag(const Record& record, int at) {
    return record[at] == 'Y' && record[at + 1] == 0 ? 1 : 0;
}

void putInt(Record& record, int at, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        record[at + i] = static_cast<unsigned char>(bits >> (8 * i));
}

int32_t getInt(const Record& record, int at) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | record[at + i];
    return static_cast<int32_t>(bits);
}

void putDouble(Record& record, int at, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        record[at + i] = static_cast<unsigned char>(bits >> (8 * i));
}

double getDouble(const Record& record, int at) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | record[at + i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A margin cut toward zero to a whole number; values beyond 32 bits (or not numbers) cannot be
// meant and are stored as 0, which reads back as the default.
int32_t wholeMargin(double margin) {
    if (!(std::fabs(margin) < 2147483647.0)) return 0;
    return static_cast<int32_t>(margin);
}

void putCount(unsigned char (&bytes)[4], int32_t count) {
    const uint32_t bits = static_cast<uint32_t>(count);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

void fillRecord(Record& record, const PrinterSettings& s) {
    std::memset(record, 0, sizeof(Record));
    putText(record, nameAt, nameBytes, s.printerName);
    putFlag(record, receiptAt, s.isReceiptPrinter);
    putFlag(record, activeAt, s.isActive);
    putFlag(record, thirdAt, s.thirdFlag);
    putInt(record, roleAt, s.role);
    putText(record, portAt, portBytes, s.port);
    putText(record, fontAt, fontBytes, s.fontName);
    putDouble(record, sizeAt, s.fontSize);
    kelString margins;
    margins.append(kelString(wholeMargin(s.leftMargin))).append(u'|');
    margins.append(kelString(wholeMargin(s.topMargin))).append(u'|');
    margins.append(kelString(wholeMargin(s.rightMargin))).append(u'|');
    margins.append(kelString(wholeMargin(s.bottomMargin)));
    putText(record, marginsAt, marginsBytes, margins);
}

PrinterSettings readRecord(const Record& record) {
    PrinterSettings s;
    s.printerName = getText(record, nameAt, nameBytes);
    s.isReceiptPrinter = getFlag(record, receiptAt);
    s.isActive = getFlag(record, activeAt);
    s.thirdFlag = getFlag(record, thirdAt);
    s.role = getInt(record, roleAt);
    s.port = getText(record, portAt, portBytes);
    s.fontName = getText(record, fontAt, fontBytes);
    s.fontName.trim();
    if (s.fontName.isEmpty()) s.fontName = PrinterSettings().fontName;
    const double size = getDouble(record, sizeAt);
    s.fontSize = size >= 8.0 && size <= 48.0 ? size : PrinterSettings().fontSize;

    std::vector<kelString> parts;
    getText(record, marginsAt, marginsBytes).tokenize(parts, kelString(u"|"));
    double* margins[] = {&s.leftMargin, &s.topMargin, &s.rightMargin, &s.bottomMargin};
    for (size_t i = 0; i < 4; ++i) {
        *margins[i] = 5.0;
        if (i < parts.size() && !parts[i].isEmpty()) {
            const int32_t value = parts[i].toInt();
            if (value > 0) *margins[i] = value;
        }
    }
    return s;
}

// The error box of the message-box layer, owned by no window.
void showSaveError(const char16_t* message) {
    MessageBoxW(nullptr, message, u"kelPrinter.savePrinters", MB_OK | MB_ICONERROR);
}

} // namespace

kelPrinterRecordManager::kelPrinterRecordManager()
    : filePath(getApplication().getDataFolder().isEmpty() ? defaultFilePath()
                                                          : getApplication().getPrinterFilePath()) {}

kelPrinterRecordManager::~kelPrinterRecordManager() = default;

kelString kelPrinterRecordManager::defaultFilePath() {
    kelString path;
    kelFile::getProgramFilesDrive(path);
    return path.append(u"Corvanta/kelPrinters.dat");
}

int kelPrinterRecordManager::savePrinters(const std::vector<PrinterSettings>& list) {
    if (filePath.isEmpty()) return 0;
    if (list.empty()) return 1;
    if (list.size() > size_t(std::numeric_limits<int32_t>::max() / recordSize)) return 0;
    // Bytes beyond the new records stay as they were; only the count bounds what is read back.
    std::string tail;
    {
        kelFile old;
        const int64_t size = kelFile::exists(filePath) && old.open(filePath, 0) ? old.getSize() : -1;
        const int64_t keptFrom = 4 + int64_t(list.size()) * recordSize;
        if (size > keptFrom && old.seek(keptFrom)) {
            tail.resize(size_t(size - keptFrom));
            if (!old.read(tail.data(), uint32_t(tail.size()))) tail.clear();
        }
    }
    // The new file is written beside the old one and renamed over it only when it is complete: a kill
    // or a full disk in the middle leaves the old printers, never a file cut short.
    kelAtomicFile file(filePath);
    if (!file.isOpen()) {
        showSaveError(u"Error opening printer file");
        return 0;
    }
    unsigned char count[4];
    putCount(count, static_cast<int32_t>(list.size()));
    if (!file.write(count, sizeof count)) {
        showSaveError(u"File write error - 1");
        return 0;
    }
    for (const PrinterSettings& settings : list) {
        Record record;
        fillRecord(record, settings);
        if (!file.write(record, sizeof record)) {
            showSaveError(u"File write error - 2");
            return 0;
        }
    }
    if (!file.write(tail.data(), tail.size()) || !file.commit()) {
        showSaveError(u"File write error - 2");
        return 0;
    }
    return 1;
}

int kelPrinterRecordManager::loadPrinters(std::vector<PrinterSettings>& list) {
    list.clear();
    if (filePath.isEmpty()) return 0;
    kelFile file;
    if (!file.openExclusive(filePath, 0)) return 0;
    unsigned char bytes[4] = {};
    if (!file.seek(0) || !file.read(bytes, sizeof bytes)) {
        file.close();
        return 0;
    }
    const int32_t count = static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                                               uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
    int result = 1;
    int64_t position = 4;
    for (int32_t i = 0; i < count; ++i) {
        Record record;
        if (!file.seek(position) || !file.read(record, sizeof record)) {
            // Every later read would fail at this same position: stop here.
            result = 0;
            break;
        }
        list.push_back(readRecord(record));
        position += recordSize;
    }
    file.close();
    return result;
}

int kelPrinterRecordManager::getInstalledPrinters(std::vector<kelString>& names) {
    names.clear();
    const auto enumerate = [&names](DWORD flags, LPWSTR server, DWORD level) {
        DWORD needed = 0, returned = 0;
        EnumPrintersW(flags, server, level, nullptr, 0, &needed, &returned);
        if (needed == 0) return;
        std::vector<BYTE> buffer(size_t(needed) + 4, 0);
        if (!EnumPrintersW(flags, server, level, buffer.data(), needed, &needed, &returned)) return;
        for (DWORD i = 0; i < returned; ++i) {
            const kelString name(level == 1 ? reinterpret_cast<const PRINTER_INFO_1W*>(buffer.data())[i].pName
                                            : reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())[i].pPrinterName);
            // Both enumerations see the local printers; a chooser must offer each printer once.
            bool listed = false;
            for (const kelString& known : names) listed = listed || known.equalsIgnoreCase(name);
            if (!listed) names.push_back(name);
        }
    };
    enumerate(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK, nullptr, 1);
    char16_t noServer[] = u"";
    enumerate(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, noServer, 2);
    return 1;
}
