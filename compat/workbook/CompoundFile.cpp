/*
 * Wraps one byte stream in a version 3 compound file and returns the whole file as a string. The
 * sizes of all parts are settled first, because the header and the FAT refer to sectors that are
 * appended later. The parts then go out in the order their numbers assume: header, stream,
 * directory, FAT, DIFAT. Moving one means changing the start numbers too.
 */
#include "compat/workbook/CompoundFile.h"

#include <algorithm>
#include <vector>

#include "compat/workbook/LittleEndian.h"

namespace compat::workbook {
namespace {

constexpr uint32_t kSectorSize = 512;
constexpr uint32_t kMiniStreamCutoff = 4096;
constexpr uint32_t kFatEntriesPerSector = kSectorSize / 4;
constexpr uint32_t kHeaderDifatEntries = 109;
constexpr uint32_t kDifatEntriesPerSector = kFatEntriesPerSector - 1;  // the last entry links the next
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

// Rounds up: 4096 bytes take 8 sectors, 4097 take 9.
uint32_t SectorsFor(uint64_t bytes) { return static_cast<uint32_t>((bytes + kSectorSize - 1) / kSectorSize); }

void PadToSector(std::string& out) {
    if (out.size() % kSectorSize) out.append(kSectorSize - out.size() % kSectorSize, '\0');
}

// Appends exactly 128 bytes. The name may have at most 31 characters, since its 64-byte field also
// holds a terminator; beyond 32 the padding count would wrap around. "Root Entry" gives 20 bytes,
// 44 zeros and a stored length of 22.
void PutDirectoryEntry(std::string& out, std::u16string_view name, uint8_t type, uint32_t child,
                       uint32_t startSector, uint32_t size) {
    size_t begin = out.size();
    for (char16_t c : name) Put16(out, c);
    out.append(64 - name.size() * 2, '\0');
    Put16(out, name.empty() ? 0 : static_cast<uint32_t>((name.size() + 1) * 2));
    Put8(out, type);
    Put8(out, type == 0 ? 0 : 1);  // black: a tree of one node per level is trivially balanced
    Put32(out, kNoStream);         // left sibling
    Put32(out, kNoStream);         // right sibling
    Put32(out, child);
    out.append(16 + 4 + 8 + 8, '\0');  // class id, state bits, creation and modification times
    Put32(out, type == 0 ? 0 : startSector);
    Put64(out, size);
    out.resize(begin + 128, '\0');
}

} // namespace

// Sector numbers leave out the header, so sector n starts at byte (n + 1) * 512.
std::string BuildCompoundFile(std::u16string_view streamName, std::string_view stream) {
    // A stream shorter than the cutoff is padded to it, so that it lives in the FAT, not the mini stream.
    const size_t dataSize = std::max<size_t>(stream.size(), kMiniStreamCutoff);

    const uint32_t streamSectors = SectorsFor(dataSize);
    const uint32_t directorySectors = 1;
    uint32_t fatSectors = 0;
    uint32_t difatSectors = 0;
    // FAT and DIFAT sectors need FAT entries themselves, so the counts are repeated until they
    // hold still. With 127 stream sectors and the directory, 128 entries fit one FAT sector;
    // counting that one makes 129, which needs two, and 130 still fits in two.
    for (;;) {
        uint32_t total = streamSectors + directorySectors + fatSectors + difatSectors;
        uint32_t neededFat = (total + kFatEntriesPerSector - 1) / kFatEntriesPerSector;
        uint32_t neededDifat = neededFat > kHeaderDifatEntries
                                   ? (neededFat - kHeaderDifatEntries + kDifatEntriesPerSector - 1) / kDifatEntriesPerSector
                                   : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors) break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }
    const uint32_t directoryStart = streamSectors;
    const uint32_t fatStart = directoryStart + directorySectors;
    const uint32_t difatStart = fatStart + fatSectors;

    // Entries past the last sector in use stay marked free.
    std::vector<uint32_t> fat(static_cast<size_t>(fatSectors) * kFatEntriesPerSector, kFreeSector);
    for (uint32_t i = 0; i < streamSectors; ++i) fat[i] = i + 1 < streamSectors ? i + 1 : kEndOfChain;
    fat[directoryStart] = kEndOfChain;
    for (uint32_t i = 0; i < fatSectors; ++i) fat[fatStart + i] = kFatSector;
    for (uint32_t i = 0; i < difatSectors; ++i) fat[difatStart + i] = kDifatSector;

    std::string out;
    out.reserve((1 + streamSectors + directorySectors + fatSectors + difatSectors) * kSectorSize);
    out += "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    out.append(16, '\0');  // class id
    Put16(out, 0x003E);    // minor version
    Put16(out, 0x0003);    // major version 3: 512-byte sectors
    Put16(out, 0xFFFE);    // little-endian
    Put16(out, 9);         // sector size 2^9
    Put16(out, 6);         // mini sector size 2^6
    out.append(6, '\0');
    Put32(out, 0);  // directory sectors: always 0 in version 3
    Put32(out, fatSectors);
    Put32(out, directoryStart);
    Put32(out, 0);  // transaction signature
    Put32(out, kMiniStreamCutoff);
    Put32(out, kEndOfChain);  // no mini FAT
    Put32(out, 0);
    Put32(out, difatSectors ? difatStart : kEndOfChain);
    Put32(out, difatSectors);
    for (uint32_t i = 0; i < kHeaderDifatEntries; ++i) Put32(out, i < fatSectors ? fatStart + i : kFreeSector);

    // The stream comes right after the header, which makes it sector 0, the start its directory
    // entry gives.
    out += stream;
    out.append(dataSize - stream.size(), '\0');
    PadToSector(out);

    // Four entries of 128 bytes fill the single directory sector. Child 1 is the index of the
    // stream's entry, so that one must come second.
    PutDirectoryEntry(out, u"Root Entry", 5, 1, kEndOfChain, 0);
    // The size recorded is the padded one: a 1000-byte stream reads back as 4096 bytes, zeros at
    // the end.
    PutDirectoryEntry(out, streamName.substr(0, 31), 2, kNoStream, 0, static_cast<uint32_t>(dataSize));
    PutDirectoryEntry(out, u"", 0, kNoStream, 0, 0);
    PutDirectoryEntry(out, u"", 0, kNoStream, 0, 0);

    for (uint32_t entry : fat) Put32(out, entry);

    for (uint32_t d = 0; d < difatSectors; ++d) {
        for (uint32_t i = 0; i < kDifatEntriesPerSector; ++i) {
            // The header lists FAT sectors 0 to 108, so the first DIFAT sector goes on at 109 and
            // the second at 236.
            uint32_t index = kHeaderDifatEntries + d * kDifatEntriesPerSector + i;
            Put32(out, index < fatSectors ? fatStart + index : kFreeSector);
        }
        Put32(out, d + 1 < difatSectors ? difatStart + d + 1 : kEndOfChain);
    }
    return out;
}

} // namespace compat::workbook
