// One 128-byte record of a cache recordset's row file: record i describes row i of the query's result
// (its key and whether it still has to be written to the table). Little-endian on disk:
//   0      dirty flag (1: a value changed and is not yet written)
//   1      new-row flag (1: the row has no key yet)
//   2..3   0
//   4..7   not read (written as 0)
//   8..15  NativeID, always -1 (cache tables have none)
//   16..23 -1, not read
//   24..123 the key: at most 49 UTF-16 units and a terminating 0
//   124..127 not read (written as 0)
#pragma once

#include <array>
#include <cstdint>

#include "core/kelString.h"

class CacheRowRecord {
public:
    static constexpr int32_t size = 128;
    static constexpr int32_t maxKeyLength = 49;
    using Bytes = std::array<unsigned char, size>;

    int32_t dirty = 0;
    int32_t newRow = 0;
    int64_t nativeId = -1;
    kelString key;

    // A longer key is cut to its first 49 units.
    Bytes encode() const;
    static CacheRowRecord decode(const Bytes& bytes);
};
