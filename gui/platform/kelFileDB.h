// The report page store: append-only tables of text rows kept in a pair of temporary files each, so
// that the report viewer can page through a large result without holding it in memory. The files
// live in a folder of their own inside the user's private temporary folder and go with the store.
//
// Header file (name + "_hdr2001.drn"): record i at 16 * i, two little-endian 64-bit words, the
// offset and the byte length of row i's text in the detail file. Detail file (name +
// "_dtl2001.drn"): the row texts in UTF-16LE, one after the other, no separators.
// A row holds one "<column>value</column>" per report column; makeTaggedValue writes the values
// escaped and extractTagValue reads them back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/kelString.h"

class kelFileDB {
public:
    kelFileDB() = default;
    virtual ~kelFileDB();
    kelFileDB(const kelFileDB&) = delete;
    kelFileDB& operator=(const kelFileDB&) = delete;

    // Makes the table (empty files) unless one of that name, ignoring case, exists. Always true; a
    // table whose files could not be made fails its appends and reads.
    bool open(const kelString& name);
    // False for an empty text, an unknown table, a failed write or a table that would pass 2 GiB.
    bool appendText(const kelString& name, const kelString& text);
    uint64_t getRowCount(const kelString& name) const;
    // False (out unchanged) for a row outside the table, an unknown table or a failed read.
    bool readText(const kelString& name, int64_t row, kelString& out);

    // "<tag>" + the value escaped + "</tag>": one column of a row text.
    static kelString makeTaggedValue(const kelString& tag, const kelString& value);
    // The value of the column named exactly tag (ignoring case), unescaped; "" when the row has no
    // such column or its value is empty.
    static kelString extractTagValue(const kelString& text, const kelString& tag);
    // '&', '<' and '>' as "&amp;", "&lt;" and "&gt;", so that a value cannot end or open a tag.
    static kelString escapeValue(const kelString& value);
    static kelString unescapeValue(const kelString& value);

    // Where a table's files are; empty for an unknown table or one whose files could not be made.
    kelString getHeaderFilePath(const kelString& name) const;
    kelString getDetailFilePath(const kelString& name) const;
    // How often the store has moved in its files so far: appending rows, or reading them in order,
    // moves only at the first of them.
    uint64_t getPositionings() const { return positionings; }

private:
    struct FileCloser {
        void operator()(FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<FILE, FileCloser>;

    // Where a file stands after the last read or write through it; a file is moved only to change
    // place or between a read and a write (which must not follow each other without a move).
    enum class Access { None, Read, Write };
    struct Place {
        uint64_t offset = 0;
        Access last = Access::None;
    };

    struct Table {
        kelString name;
        kelString headerFileName;
        kelString detailFileName;
        uint64_t rowCount = 0;
        uint64_t detailSize = 0;
        File headerFile;
        File detailFile;
        Place headerPlace;
        Place detailPlace;
    };

    // Puts the file at the offset for the access; false when it cannot be moved there.
    bool placeAt(FILE* file, Place& place, uint64_t offset, Access access);

    Table* find(const kelString& name);
    const Table* find(const kelString& name) const;
    // The store's own folder, made on first use; empty when it cannot be made.
    const kelString& storeFolder();

    std::vector<std::unique_ptr<Table>> tables;
    kelString folder;
    uint64_t positionings = 0;
};
