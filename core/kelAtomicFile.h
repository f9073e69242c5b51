// Replacing a file's whole contents so that a kill or a full disk at any moment leaves either the old
// file or the new one, never an empty or half-written one. The bytes go to a sibling temporary file
// (created exclusively, mode 0600), which is flushed to the disk and then renamed over the name; the
// folder is synced too, so that the rename itself survives a power loss. Settings, record files and
// file copies are all written this way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/kelString.h"

class kelAtomicFile {
public:
    // Opens the temporary file beside the name; isOpen says whether that worked (errno tells why not).
    explicit kelAtomicFile(const kelString& name);
    // A file that was not committed is removed: the old file stays as it was.
    ~kelAtomicFile();
    kelAtomicFile(const kelAtomicFile&) = delete;
    kelAtomicFile& operator=(const kelAtomicFile&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    // 1 when every byte was written; after a failure every later call fails too.
    int write(const void* data, size_t count);
    // Syncs the bytes and puts them under the name. With overwrite an existing file is replaced;
    // without it an existing file makes the commit fail and stays untouched. 1 on success; on failure
    // the old file is as it was and errno tells why.
    int commit(bool overwrite = true);

    // The whole file in one step: the bytes under the name, or the old file unchanged and 0.
    static int writeFile(const kelString& name, std::string_view bytes, bool overwrite = true);

private:
    std::string target;
    std::string temporary;
    int descriptor = -1;
    bool failed = false;
    int savedErrno = 0;

    void fail();
};
