/*
 * Reads the header, then the sector tables, then the directory, and copies one named stream out of
 * the chain its entry starts. findStream() depends on the sector size, count and tables that
 * open() sets, so it runs only after open() succeeds. Large streams come straight from file
 * sectors; small ones are cut from the mini stream, which is itself first read as an ordinary
 * chain. A failing step puts its sentence in the caller's error string and returns false up the
 * calls.
 */
#include "compat/workbook/CompoundFileReader.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace compat::workbook {
namespace {

constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kNoStream = 0xFFFFFFFF;
constexpr size_t kHeaderSize = 512;
constexpr size_t kHeaderDifatEntries = 109;
constexpr size_t kDirectoryEntrySize = 128;
constexpr uint8_t kStreamEntry = 2;
constexpr uint8_t kRootEntry = 5;

const char* const kNotCompound = "The file is not an Excel 97-2003 workbook.";
const char* const kDamaged = "The workbook file is damaged: ";

// Needs at + 1 inside the view, as nothing is checked here. The casts to unsigned char stop bytes
// from 0x80 up being sign-extended: D0 CF gives 0xCFD0.
uint16_t Get16(std::string_view d, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1]) << 8);
}
uint32_t Get32(std::string_view d, size_t at) { return Get16(d, at) | static_cast<uint32_t>(Get16(d, at + 2)) << 16; }

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Holds a view of the file bytes and a reference to the error string, so both must outlive the
// object.
class CompoundFile {
public:
    CompoundFile(std::string_view file, std::string& error) : file(file), error(error) {}

    bool open() {
        if (file.size() < kHeaderSize || std::memcmp(file.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0)
            return fail(kNotCompound);
        const uint16_t sectorShift = Get16(file, 30);
        // Shift 9 means 512-byte sectors, 12 means 4096. The mini shift must be 6, since
        // readMiniChain works with a fixed 64 bytes (1 << 6).
        if (Get16(file, 28) != 0xFFFE || (sectorShift != 9 && sectorShift != 12) || Get16(file, 32) != 6)
            return damaged("its header is not valid.");
        sectorSize = size_t{1} << sectorShift;
        if (file.size() < sectorSize) return damaged("it ends inside its header.");
        // Sector n starts after the header sector; a last sector cut short reads as zeros.
        sectorCount = (file.size() - sectorSize + sectorSize - 1) / sectorSize;
        miniCutoff = Get32(file, 56);
        return readFat() && readMiniFat();
    }

    // The stream's bytes by its directory entry; false on a damaged chain.
    bool findStream(std::u16string_view name, std::string& stream) {
        std::string directory;
        if (!readChain(fat, Get32(file, 48), sectorSize, static_cast<uint64_t>(-1), directory, "its directory"))
            return false;
        std::string_view root;
        // Entries are scanned in storage order, not through tree links, so the first stream with a
        // matching name wins.
        for (size_t at = 0; at + kDirectoryEntrySize <= directory.size(); at += kDirectoryEntrySize) {
            std::string_view entry(directory.data() + at, kDirectoryEntrySize);
            if (at == 0) {
                if (static_cast<uint8_t>(entry[66]) != kRootEntry) return damaged("its directory has no root.");
                root = entry;
                continue;
            }
            if (static_cast<uint8_t>(entry[66]) != kStreamEntry || !nameIs(entry, name)) continue;
            const uint64_t size = entrySize(entry);
            // The size decides what the start number counts: file sectors from the cutoff up,
            // 64-byte mini sectors below it.
            if (size >= miniCutoff) return readChain(fat, Get32(entry, 116), sectorSize, size, stream, "a stream");
            std::string miniStream;
            if (!readChain(fat, Get32(root, 116), sectorSize, entrySize(root), miniStream, "its mini stream"))
                return false;
            return readMiniChain(miniStream, Get32(entry, 116), size, stream);
        }
        return fail(kNotCompound);
    }

private:
    bool fail(const char* text) {
        error = text;
        return false;
    }
    bool damaged(const std::string& what) {
        error = kDamaged + what;
        return false;
    }

    // The + 1 skips the header: with 512-byte sectors, sector 0 starts at 512 and sector 2 at
    // 1536. Needs n < sectorCount, which puts the start inside the file; past its end substr would
    // throw.
    std::string_view sector(uint32_t n) const {
        const size_t at = (static_cast<size_t>(n) + 1) * sectorSize;
        return file.substr(at, sectorSize);  // shorter at the file's end; readers pad it
    }
    void appendSector(std::string& out, uint32_t n) const {
        std::string_view s = sector(n);
        out.append(s);
        out.append(sectorSize - s.size(), '\0');
    }

    bool readFat() {
        const uint32_t fatSectors = Get32(file, 44);
        if (fatSectors > sectorCount) return damaged("its sector table is larger than the file.");
        std::vector<uint32_t> fatList;
        for (size_t i = 0; i < kHeaderDifatEntries && fatList.size() < fatSectors; ++i)
            fatList.push_back(Get32(file, 76 + 4 * i));
        // The rest of the list runs through DIFAT sectors, the last word of each naming the next one.
        uint32_t next = Get32(file, 68);
        std::vector<bool> seen(sectorCount, false);
        // A 512-byte sector holds 128 words: 127 table sector numbers, then the link at byte 508.
        const size_t perSector = sectorSize / 4 - 1;
        while (fatList.size() < fatSectors) {
            // The range test must come before seen[next]; it also catches an end marker met while
            // sectors are still owed.
            if (next >= sectorCount || seen[next]) return damaged("the list of its sector table breaks off.");
            seen[next] = true;
            std::string block;
            appendSector(block, next);
            for (size_t i = 0; i < perSector && fatList.size() < fatSectors; ++i) fatList.push_back(Get32(block, 4 * i));
            next = Get32(block, 4 * perSector);
        }
        std::string bytes;
        for (uint32_t s : fatList) {
            if (s >= sectorCount) return damaged("its sector table lies outside the file.");
            appendSector(bytes, s);
        }
        fat.resize(bytes.size() / 4);
        for (size_t i = 0; i < fat.size(); ++i) fat[i] = Get32(bytes, 4 * i);
        return true;
    }

    // Needs fat filled, since the mini table is itself a chain of file sectors. Without one,
    // miniFat stays empty and a small stream can be read only if its size is 0.
    bool readMiniFat() {
        const uint32_t start = Get32(file, 60);
        if (start == kEndOfChain || start == kNoStream) return true;
        std::string bytes;
        if (!readChain(fat, start, sectorSize, static_cast<uint64_t>(-1), bytes, "its mini sector table")) return false;
        miniFat.resize(bytes.size() / 4);
        for (size_t i = 0; i < miniFat.size(); ++i) miniFat[i] = Get32(bytes, 4 * i);
        return true;
    }

    // Follows a chain of file sectors; `size` bytes of it (all of it for -1) go to `out`.
    bool readChain(const std::vector<uint32_t>& table, uint32_t start, size_t unit, uint64_t size, std::string& out,
                   const char* what) {
        out.clear();
        std::vector<bool> seen(sectorCount, false);
        uint32_t s = start;
        // With size -1 only the end marker ends the loop normally. With a real size it stops once
        // enough bytes are there, and the link after the last needed sector is not checked.
        while (s != kEndOfChain && out.size() < size) {
            if (s >= sectorCount || s >= table.size() || seen[s])
                return damaged(std::string("the sector chain of ") + what + " is broken.");
            seen[s] = true;
            appendSector(out, s);
            s = table[s];
        }
        if (size == static_cast<uint64_t>(-1)) return true;
        if (out.size() < size) return damaged(std::string(what) + " is shorter than its recorded size.");
        // Whole sectors were appended, so the tail is cut: 5000 bytes take ten 512-byte sectors,
        // 5120 bytes, trimmed to 5000.
        out.resize(static_cast<size_t>(size));
        return true;
    }

    bool readMiniChain(std::string_view miniStream, uint32_t start, uint64_t size, std::string& out) {
        constexpr size_t kMiniSector = 64;
        const size_t miniCount = miniStream.size() / kMiniSector;
        std::vector<bool> seen(miniCount, false);
        out.clear();
        uint32_t s = start;
        // A chain ending early fails the range test below, so the end marker needs no test of its
        // own. Size 0 skips the loop and its start number; 100 bytes take two mini sectors, cut
        // from 128.
        while (out.size() < size) {
            if (s >= miniCount || s >= miniFat.size() || seen[s]) return damaged("the mini sector chain of a stream is broken.");
            seen[s] = true;
            out.append(miniStream.substr(s * kMiniSector, kMiniSector));
            s = miniFat[s];
        }
        out.resize(static_cast<size_t>(size));
        return true;
    }

    uint64_t entrySize(std::string_view entry) const {
        // Version 3 files keep only the low word; their high word may hold anything.
        uint64_t size = Get32(entry, 120);
        if (sectorSize == 4096) size |= static_cast<uint64_t>(Get32(entry, 124)) << 32;
        return size;
    }

    static bool nameIs(std::string_view entry, std::u16string_view name) {
        const uint16_t bytes = Get16(entry, 64);
        // The recorded length counts bytes with the closing zero: an 8-character name has 18, and
        // 18 / 2 - 1 = 8. The limit of 64 keeps the reads below this length word.
        if (bytes < 2 || bytes > 64 || bytes % 2 != 0 || size_t{bytes} / 2 - 1 != name.size()) return false;
        for (size_t i = 0; i < name.size(); ++i)
            if (FoldAscii(static_cast<char16_t>(Get16(entry, 2 * i))) != FoldAscii(name[i])) return false;
        return true;
    }

    std::string_view file;
    std::string& error;
    size_t sectorSize = 512;
    size_t sectorCount = 0;
    uint32_t miniCutoff = 4096;
    // fat[n] is the number of the sector that follows sector n, or the end marker.
    std::vector<uint32_t> fat;
    std::vector<uint32_t> miniFat;
};

} // namespace

bool ReadCompoundStream(std::string_view file, std::u16string_view streamName, std::string& stream,
                        std::string& error) {
    CompoundFile compound(file, error);
    return compound.open() && compound.findStream(streamName, stream);
}

} // namespace compat::workbook
