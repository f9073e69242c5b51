// One line of a drive or folder listing, as the file browser shows it. A plain value, copied into the
// listing's array; its users read the fields directly.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelFileEntry {
public:
    void setFolder(int32_t value) { folder = value; }
    void setName(const kelString& value) { name = value; }
    void setPath(const kelString& value) { path = value; }
    void setModified(const kelString& value) { modified = value; }
    void setSize(uint32_t value) { size = value; }
    kelString getName() const { return name; }
    kelString getPath() const { return path; }

    int32_t folder = 0;  // 1 for a folder or a drive
    kelString name;      // the entry's own name; for a drive its root
    kelString path;      // the listed folder followed by the name; for a drive its root
    kelString modified;  // local last-write time "MM/DD/YYYY  hh:mm:ss:mmm"; empty for drives
    uint32_t size = 0;   // low 32 bits of the file size; 0 for drives
};
