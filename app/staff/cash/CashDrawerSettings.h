// How the till's cash drawer is connected, as "kelDrawer.dat" in the data folder holds it: one record
// of exactly 898 bytes, texts UTF-16LE and zero-terminated within their fields, flags one code unit
// "Y" or "N".
//
//   offset size field                 offset size field
//   0      2    printerConnected      802    60   reservedText (always written empty)
//   2      100  port                  862    2    openOnInvoicePaid
//   102    100  portType              864    2    showOpenDrawerButton
//   202    600  openCodes             866    32   reserved, not read
//
// Read back, printerConnected is true only for "Y"; the two later flags for anything but "N". The
// file is written whole or not at all (a kill leaves the old one), and a text longer than its field
// holds is refused, never cut.
#pragma once

#include <cstdint>

#include "core/kelString.h"

struct CashDrawerSettings {
    static constexpr uint32_t fileSize = 898;
    // The longest texts the fields hold (each field keeps room for its terminator).
    static constexpr int32_t maxPortLength = 49;
    static constexpr int32_t maxCodesLength = 299;
    static constexpr int32_t maxReservedLength = 29;

    int32_t printerConnected = 0;
    // "COM1" to "COM4", "USB1" to "USB4", or empty.
    kelString port;
    // "Serial Port" or "USB Port"; stored and shown, not used to open the drawer.
    kelString portType;
    // The opening codes as typed ("27,112,0,25,250").
    kelString openCodes;
    kelString reservedText;
    // Stored and shown again by the setup; nothing else reads them.
    int32_t openOnInvoicePaid = 0;
    int32_t showOpenDrawerButton = 0;
};

// The path of "kelDrawer.dat" in the data folder.
kelString CashDrawerSettingsPath();
// 1 when all 898 bytes of the file were read (out then holds them); 0 for a missing or short file, out
// left as it was.
int32_t LoadCashDrawerSettings(CashDrawerSettings& out);
// Writes the record over the file, created when missing; 0 when a text is too long for its field or the
// file could not be written whole (the old file is then kept).
int32_t WriteCashDrawerSettings(const CashDrawerSettings& settings);
