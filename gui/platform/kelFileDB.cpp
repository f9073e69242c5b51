#include "gui/platform/kelFileDB.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/kelFile.h"

namespace {

const char16_t* const headerSuffix = u"_hdr2001.drn";
const char16_t* const detailSuffix = u"_dtl2001.drn";
// File positions of the format are signed 32-bit values.
constexpr uint64_t maxDetailBytes = uint64_t(std::numeric_limits<int32_t>::max());
constexpr int maxNameUnits = 100;

// The table name as a file-name piece: it may not leave the store's folder or hide control bytes.
kelString fileNamePart(const kelString& name) {
    kelString part;
    for (int i = 0; i < name.length() && i < maxNameUnits; ++i) {
        const char16_t c = name.charAt(i);
        part.append(c == u'/' || c == u'\\' || c < 0x20 ? u'_' : c);
    }
    return part;
}

// A new file that nobody else can read; an existing file or link of that name is never opened.
FILE* createPrivateFile(const kelString& path, bool& exists) {
    exists = false;
    const int fd = ::open(path.toUtf8().c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        exists = errno == EEXIST;
        return nullptr;
    }
    FILE* file = ::fdopen(fd, "w+b");
    if (!file) ::close(fd);
    return file;
}

void removeFile(const kelString& path) {
    if (!path.isEmpty()) ::unlink(path.toUtf8().c_str());
}

void putWord(unsigned char* out, uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t getWord(const unsigned char* in) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

bool seekTo(FILE* file, uint64_t position) {
    return file && position <= uint64_t(std::numeric_limits<off_t>::max()) &&
           ::fseeko(file, off_t(position), SEEK_SET) == 0;
}

} // namespace

kelFileDB::~kelFileDB() {
    for (auto& table : tables) {
        table->headerFile.reset();
        table->detailFile.reset();
        removeFile(table->headerFileName);
        removeFile(table->detailFileName);
    }
    tables.clear();
    if (!folder.isEmpty()) ::rmdir(folder.toUtf8().c_str());
}

kelFileDB::Table* kelFileDB::find(const kelString& name) {
    for (auto& table : tables)
        if (table->name.equalsIgnoreCase(name)) return table.get();
    return nullptr;
}

const kelFileDB::Table* kelFileDB::find(const kelString& name) const {
    for (const auto& table : tables)
        if (table->name.equalsIgnoreCase(name)) return table.get();
    return nullptr;
}

const kelString& kelFileDB::storeFolder() {
    if (folder.isEmpty()) {
        // A folder of our own (mkdtemp makes it 0700 under a name nobody could guess beforehand).
        // Without the private temporary folder (it may have been replaced by a link) there is none.
        const kelString temp = kelFile::getTempFolder();
        std::string pattern = temp.toUtf8() + "pages-XXXXXX";
        if (!temp.isEmpty() && ::mkdtemp(pattern.data())) folder = kelString::fromUtf8(pattern).append(u'/');
    }
    return folder;
}

bool kelFileDB::open(const kelString& name) {
    if (find(name)) return true;
    auto table = std::make_unique<Table>();
    table->name = name;
    const kelString& base = storeFolder();
    if (!base.isEmpty()) {
        // Two names may come out as the same file-name piece; the later one then takes a number.
        const kelString part = fileNamePart(name);
        for (int n = 1; n <= 100 && !table->headerFile; ++n) {
            kelString stem = base + part;
            if (n > 1) stem.append(u'-').append(kelString(n));
            bool exists = false;
            File header(createPrivateFile(stem + headerSuffix, exists));
            if (!header) {
                if (exists) continue;
                break;
            }
            File detail(createPrivateFile(stem + detailSuffix, exists));
            if (!detail) {
                header.reset();
                removeFile(stem + headerSuffix);
                if (exists) continue;
                break;
            }
            table->headerFileName = stem + headerSuffix;
            table->detailFileName = stem + detailSuffix;
            table->headerFile = std::move(header);
            table->detailFile = std::move(detail);
        }
    }
    tables.push_back(std::move(table));
    return true;
}

bool kelFileDB::appendText(const kelString& name, const kelString& text) {
    if (text.isEmpty()) return false;
    Table* table = find(name);
    if (!table || !table->headerFile || !table->detailFile) return false;
    const uint64_t offset = table->detailSize;
    const uint64_t length = 2 * uint64_t(text.length());
    if (offset + length > maxDetailBytes) return false;

    std::string bytes;
    bytes.reserve(size_t(length));
    for (char16_t unit : text.view()) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    if (!placeAt(table->detailFile.get(), table->detailPlace, offset, Access::Write) ||
        std::fwrite(bytes.data(), 1, bytes.size(), table->detailFile.get()) != bytes.size() ||
        std::fflush(table->detailFile.get()) != 0) {
        table->detailPlace.last = Access::None;
        return false;
    }
    table->detailPlace.offset = offset + length;

    unsigned char record[16];
    putWord(record, offset);
    putWord(record + 8, length);
    if (!placeAt(table->headerFile.get(), table->headerPlace, 16 * table->rowCount, Access::Write) ||
        std::fwrite(record, 1, sizeof record, table->headerFile.get()) != sizeof record ||
        std::fflush(table->headerFile.get()) != 0) {
        table->headerPlace.last = Access::None;
        return false;
    }
    table->headerPlace.offset = 16 * (table->rowCount + 1);

    table->rowCount += 1;
    table->detailSize += length;
    return true;
}

bool kelFileDB::placeAt(FILE* file, Place& place, uint64_t offset, Access access) {
    if (place.last == access && place.offset == offset) return true;
    ++positionings;
    if (!seekTo(file, offset)) {
        place.last = Access::None;
        return false;
    }
    place.offset = offset;
    place.last = access;
    return true;
}

uint64_t kelFileDB::getRowCount(const kelString& name) const {
    const Table* table = find(name);
    return table ? table->rowCount : 0;
}

bool kelFileDB::readText(const kelString& name, int64_t row, kelString& out) {
    if (row < 0) return false;
    Table* table = find(name);
    if (!table || uint64_t(row) >= table->rowCount || !table->headerFile || !table->detailFile) return false;

    unsigned char record[16];
    if (!placeAt(table->headerFile.get(), table->headerPlace, 16 * uint64_t(row), Access::Read) ||
        std::fread(record, 1, sizeof record, table->headerFile.get()) != sizeof record) {
        table->headerPlace.last = Access::None;
        return false;
    }
    table->headerPlace.offset = 16 * (uint64_t(row) + 1);
    const uint64_t offset = getWord(record);
    const uint64_t length = getWord(record + 8);
    // A record that points past what was written is not ours; do not trust its length.
    if (offset > table->detailSize || length > table->detailSize - offset) return false;

    std::string bytes(size_t(length), '\0');
    if (!placeAt(table->detailFile.get(), table->detailPlace, offset, Access::Read) ||
        std::fread(bytes.data(), 1, bytes.size(), table->detailFile.get()) != bytes.size()) {
        table->detailPlace.last = Access::None;
        return false;
    }
    table->detailPlace.offset = offset + length;
    std::u16string units(size_t(length / 2), u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(bytes[2 * i]) |
                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    out = kelString(std::u16string_view(units));
    return true;
}

kelString kelFileDB::escapeValue(const kelString& value) {
    kelString out;
    for (char16_t c : value.view()) {
        if (c == u'&')
            out.append(u"&amp;");
        else if (c == u'<')
            out.append(u"&lt;");
        else if (c == u'>')
            out.append(u"&gt;");
        else
            out.append(c);
    }
    return out;
}

kelString kelFileDB::unescapeValue(const kelString& value) {
    struct Entity {
        const char16_t* text;
        int length;
        char16_t character;
    };
    static const Entity entities[] = {{u"&amp;", 5, u'&'}, {u"&lt;", 4, u'<'}, {u"&gt;", 4, u'>'}};
    kelString out;
    const std::u16string_view in = value.view();
    for (size_t i = 0; i < in.size();) {
        bool replaced = false;
        if (in[i] == u'&') {
            for (const auto& e : entities) {
                if (in.substr(i, size_t(e.length)) == e.text) {
                    out.append(e.character);
                    i += size_t(e.length);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out.append(in[i++]);
    }
    return out;
}

kelString kelFileDB::makeTaggedValue(const kelString& tag, const kelString& value) {
    return u"<" + tag + u">" + escapeValue(value) + u"</" + tag + u">";
}

kelString kelFileDB::extractTagValue(const kelString& text, const kelString& tag) {
    if (text.isEmpty() || tag.isEmpty()) return kelString();
    // The opening tag must be the whole name: "<Total>" is not found inside "<SubTotal>".
    const kelString opening = u"<" + tag + u">";
    const int start = text.indexOf(opening, 0, false);
    if (start < 0) return kelString();
    const int valueStart = start + opening.length();
    const int end = text.indexOf(u"</" + tag + u">", valueStart, false);
    if (end <= valueStart) return kelString();
    return unescapeValue(text.substring(valueStart, end - valueStart));
}

kelString kelFileDB::getHeaderFilePath(const kelString& name) const {
    const Table* table = find(name);
    return table ? table->headerFileName : kelString();
}

kelString kelFileDB::getDetailFilePath(const kelString& name) const {
    const Table* table = find(name);
    return table ? table->detailFileName : kelString();
}
