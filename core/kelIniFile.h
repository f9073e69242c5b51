// The text settings files (the edition's ".ini", "AppTheme.ini", saved connections): "[Section]" lines
// and "key=value" lines, held in memory in file order, looked up ignoring case and rewritten whole on
// save. Files are UTF-8 with CR LF line ends; LF alone is read as well, lines have no length limit, and a
// leading byte-order mark is skipped.
#pragma once

#include <vector>

#include "core/kelAtomicFile.h"
#include "core/kelIniSection.h"
#include "core/kelString.h"

class kelIniFile {
public:
    kelIniFile() = default;
    virtual ~kelIniFile() = default;

    // False when the file cannot be opened (the object stays as it was). Lines before the first section
    // are dropped; names, keys and values are trimmed of spaces only.
    bool load(const kelString& fileName);
    // Empty when the section or the key is missing.
    kelString getValue(const kelString& section, const kelString& key) const;
    // Results of setValue.
    static constexpr int32_t valueReplaced = 1;  // the key existed: its first entry changed
    static constexpr int32_t valueAdded = 0;     // the entry was added
    static constexpr int32_t valueRefused = -1;  // nothing changed (see setValue)
    // A line break in the section, key or value, a key that is empty or starts with "[" or holds "=",
    // and a section name holding "]" are refused: saved, they would read back as other lines or keys.
    int32_t setValue(const kelString& section, const kelString& key, const kelString& value);
    // Takes every entry of the key out of every section of that name; the number of entries removed.
    int32_t removeValue(const kelString& section, const kelString& key);
    // False for an empty name, an object without sections, an existing file without overwrite, or a file
    // that could not be written completely. The file is replaced whole (kelAtomicFile): whatever goes
    // wrong, the old file stays as it was. Durability as kelAtomicFile's (all of it by default).
    bool saveAs(const kelString& fileName, bool overwrite,
                kelAtomicFile::Durability durability = kelAtomicFile::Durability::fileAndFolder);
    // saveAs the loaded file; false when nothing was loaded.
    bool save();

    const std::vector<kelIniSection>& getSections() const { return sections; }

private:
    std::vector<kelIniSection> sections;
    kelString fileName;  // set by a successful load
};
