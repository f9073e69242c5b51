// Little-endian appends for the binary formats of the workbook kit (compound file and BIFF8 records).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace compat::workbook {

inline void Put8(std::string& out, uint32_t v) { out += static_cast<char>(v & 0xFF); }
inline void Put16(std::string& out, uint32_t v) {
    Put8(out, v);
    Put8(out, v >> 8);
}
inline void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
inline void Put64(std::string& out, uint64_t v) {
    Put32(out, static_cast<uint32_t>(v));
    Put32(out, static_cast<uint32_t>(v >> 32));
}
inline void PutDouble(std::string& out, double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Put64(out, bits);
}
inline void Patch32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace compat::workbook
