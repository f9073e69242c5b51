/*
 * Lays the values of a settings file over the defaults a new CashDrawerPorts starts with, each key
 * judged on its own, so that one unusable value leaves only its own default standing.
 */
#include "app/staff/cash/CashDrawerPorts.h"

#include "core/kelIniFile.h"

namespace {

constexpr const char16_t* section = u"CashDrawer";

// A value of digits only, at most six of them.
bool readWhole(const kelIniFile& file, const char16_t* key, int32_t& out) {
    kelString value = file.getValue(section, key);
    value.trim();
    // Six digits at most keep the number well inside int32_t: "115200" passes, while "-1" fails
    // the digit test and leaves out untouched.
    if (value.isEmpty() || value.length() > 6) return false;
    for (int32_t i = 0; i < value.length(); ++i)
        if (!value.isDigitAt(i)) return false;
    out = value.toLong();
    return true;
}

} // namespace

kelString CashDrawerPorts::DevicePathOf(const kelString& portName) const {
    kelString name = portName;
    name.trim();
    // The two arrays run in parallel: "usb1" matches portNames[4] and gives devicePaths[4].
    for (int32_t i = 0; i < portCount; ++i)
        if (name.equalsIgnoreCase(portNames[i])) return devicePaths[i];
    return kelString();
}

CashDrawerPorts ReadCashDrawerPorts(const kelString& settingsPath) {
    CashDrawerPorts ports;
    kelIniFile file;
    if (settingsPath.isEmpty() || !file.load(settingsPath)) return ports;
    for (int32_t i = 0; i < CashDrawerPorts::portCount; ++i) {
        kelString path = file.getValue(section, CashDrawerPorts::portNames[i]);
        if (!path.trim().isEmpty()) ports.devicePaths[i] = path;
    }
    readWhole(file, u"BaudRate", ports.line.baudRate);
    readWhole(file, u"DataBits", ports.line.dataBits);
    readWhole(file, u"StopBits", ports.line.stopBits);
    kelString parity = file.getValue(section, u"Parity");
    // Only a single character counts: "e" is stored as 'E', "even" is ignored.
    if (parity.trim().length() == 1) ports.line.parity = static_cast<char>(parity.toUpper().charAt(0) & 0x7F);
    return ports;
}
