/*
 * Packs a row's flags, id and key into a fixed block of bytes and reads them back, one byte at a
 * time, so the layout does not depend on the machine's byte order.
 */
#include "gui/grids/CacheRowRecord.h"

namespace {

void putInt64(CacheRowRecord::Bytes& bytes, int offset, int64_t value) {
    // Shifting the unsigned form moves plain bits: -1 becomes eight bytes of 0xFF.
    const uint64_t bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

int64_t getInt64(const CacheRowRecord::Bytes& bytes, int offset) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int64_t>(bits);
}

constexpr int keyOffset = 24;

} // namespace

CacheRowRecord::Bytes CacheRowRecord::encode() const {
    // Starting from zeros supplies the terminator: a key of 49 units ends at byte 121, which
    // leaves 122 and 123 zero.
    Bytes bytes{};
    bytes[0] = dirty ? 1 : 0;
    bytes[1] = newRow ? 1 : 0;
    putInt64(bytes, 8, nativeId);
    putInt64(bytes, 16, -1);
    const int32_t length = key.length() < maxKeyLength ? key.length() : maxKeyLength;
    for (int32_t i = 0; i < length; ++i) {
        const char16_t unit = key.charAt(i);
        bytes[keyOffset + 2 * i] = static_cast<unsigned char>(unit & 0xFF);
        bytes[keyOffset + 2 * i + 1] = static_cast<unsigned char>(unit >> 8);
    }
    return bytes;
}

CacheRowRecord CacheRowRecord::decode(const Bytes& bytes) {
    CacheRowRecord record;
    record.dirty = bytes[0] != 0 ? 1 : 0;
    record.newRow = bytes[1] != 0 ? 1 : 0;
    record.nativeId = getInt64(bytes, 8);
    for (int32_t i = 0; i < maxKeyLength; ++i) {
        const char16_t unit =
            static_cast<char16_t>(bytes[keyOffset + 2 * i] | (bytes[keyOffset + 2 * i + 1] << 8));
        // A full-length key ends by the loop's bound instead.
        if (unit == 0) break;
        record.key.append(unit);
    }
    return record;
}
