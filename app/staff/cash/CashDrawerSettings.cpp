/*
 * Converts CashDrawerSettings to and from a fixed-size byte record that is read or written in one
 * call. Loading and saving walk the same table of text fields, so both directions share one set of
 * offsets; the flags go through offsets of their own. Code units are put together by hand, low
 * byte first, so the layout depends neither on the machine's byte order nor on struct padding.
 */
#include "app/staff/cash/CashDrawerSettings.h"

#include <array>
#include <cstring>

#include "core/kelFile.h"
#include "gui/platform/kelApplication.h"

namespace {

using Record = std::array<unsigned char, CashDrawerSettings::fileSize>;

struct TextField {
    kelString CashDrawerSettings::*member;
    uint32_t offset;
    uint32_t size;
};

// Offsets and sizes count bytes, so a 100-byte field has 50 code units. Changing a number here
// makes existing files read differently.
const TextField textFields[] = {
    {&CashDrawerSettings::port, 2, 100},
    {&CashDrawerSettings::portType, 102, 100},
    {&CashDrawerSettings::openCodes, 202, 600},
    {&CashDrawerSettings::reservedText, 802, 60},
};

constexpr uint32_t printerConnectedAt = 0;
constexpr uint32_t openOnInvoicePaidAt = 862;
constexpr uint32_t showOpenDrawerButtonAt = 864;

char16_t unitAt(const Record& record, uint32_t offset) {
    return static_cast<char16_t>(record[offset] | (record[offset + 1] << 8));
}

void putUnit(Record& record, uint32_t offset, char16_t unit) {
    record[offset] = static_cast<unsigned char>(unit & 0xFF);
    record[offset + 1] = static_cast<unsigned char>(unit >> 8);
}

// Up to the terminator, or the whole field when it has none.
kelString textAt(const Record& record, const TextField& field) {
    std::u16string text;
    for (uint32_t at = field.offset; at < field.offset + field.size; at += 2) {
        const char16_t unit = unitAt(record, at);
        if (unit == 0) break;
        text.push_back(unit);
    }
    return kelString(std::u16string_view(text));
}

char16_t flag(int32_t on) {
    return on ? u'Y' : u'N';
}

} // namespace

kelString CashDrawerSettingsPath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"kelDrawer.dat";
}

int32_t LoadCashDrawerSettings(CashDrawerSettings& out) {
    Record record{};
    if (!kelFile::readBytes(CashDrawerSettingsPath(), record.data(), CashDrawerSettings::fileSize)) return 0;
    out.printerConnected = unitAt(record, printerConnectedAt) == u'Y' ? 1 : 0;
    for (const TextField& field : textFields)
        out.*field.member = textAt(record, field);
    // A zeroed unit is not 'N', so it reads as 1 for these two flags but as 0 for
    // printerConnected.
    out.openOnInvoicePaid = unitAt(record, openOnInvoicePaidAt) != u'N' ? 1 : 0;
    out.showOpenDrawerButton = unitAt(record, showOpenDrawerButtonAt) != u'N' ? 1 : 0;
    return 1;
}

int32_t WriteCashDrawerSettings(const CashDrawerSettings& settings) {
    // The zero fill supplies each text's terminator and the unused tail, bytes 866 to 897.
    Record record{};
    for (const TextField& field : textFields) {
        // For port, 49 characters take 98 bytes and pass; 50 take 100 and are refused before
        // anything reaches the file.
        const kelString& text = settings.*field.member;
        // One unit of the field stays for the terminator.
        if (static_cast<uint32_t>(text.length()) * 2 >= field.size) return 0;
        for (int32_t i = 0; i < text.length(); ++i)
            putUnit(record, field.offset + 2 * static_cast<uint32_t>(i), text.charAt(i));
    }
    putUnit(record, printerConnectedAt, flag(settings.printerConnected));
    putUnit(record, openOnInvoicePaidAt, flag(settings.openOnInvoicePaid));
    putUnit(record, showOpenDrawerButtonAt, flag(settings.showOpenDrawerButton));
    return kelFile::writeBytes(CashDrawerSettingsPath(), record.data(), CashDrawerSettings::fileSize) ? 1 : 0;
}
