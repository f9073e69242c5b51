// Where the drawer's port names lead on this machine: section "CashDrawer" of the program's settings
// file maps each of the eight names the drawer setup offers to a device path (keys COM1 to COM4 and
// USB1 to USB4), and gives the serial line's BaudRate, DataBits, Parity (N, E or O) and StopBits. The
// shipped values below stand here only; a USB drawer on a printer-class port is pointed at
// /dev/usb/lp0 in the file.
#pragma once

#include "compat/win32/SerialPort.h"
#include "core/kelString.h"

struct CashDrawerPorts {
    static constexpr int32_t portCount = 8;
    static constexpr const char16_t* portNames[portCount] = {u"COM1", u"COM2", u"COM3", u"COM4",
                                                             u"USB1", u"USB2", u"USB3", u"USB4"};

    kelString devicePaths[portCount] = {kelString(u"/dev/ttyS0"),   kelString(u"/dev/ttyS1"),
                                        kelString(u"/dev/ttyS2"),   kelString(u"/dev/ttyS3"),
                                        kelString(u"/dev/ttyUSB0"), kelString(u"/dev/ttyUSB1"),
                                        kelString(u"/dev/ttyUSB2"), kelString(u"/dev/ttyUSB3")};
    compat::SerialLine line;

    // The device path of a port name (ignoring case); empty for any other name.
    kelString DevicePathOf(const kelString& portName) const;
};

// The values of the settings file; a missing or empty key, a line setting that is no whole number and a
// file that cannot be read keep the shipped value.
CashDrawerPorts ReadCashDrawerPorts(const kelString& settingsPath);
