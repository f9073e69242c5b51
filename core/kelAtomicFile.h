// Replacing a file's whole contents so that a kill or a full disk at any moment leaves either the old
// file or the new one, never an empty or half-written one. The bytes go to a sibling temporary file
// (created exclusively, mode 0600), which is flushed to the disk and then renamed over the name; the
// folder is synced too, so that the rename itself survives a power loss. Settings, record files and
// file copies are all written this way.
//
// The temporary sibling is "." + the name + "." + six letters or digits. While its writer lives it
// holds a lock on it; a sibling of that pattern that nobody holds was left by a killed writer and is
// removed before the next save of the same name. Nothing else in the folder is touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/kelString.h"

class kelAtomicFile {
public:
    // How much of a commit has reached the disk when it answers. fileAndFolder: all of it. fileOnly:
    // the bytes, not the folder's entry, for a writer that puts several files into one folder and then
    // syncs that folder once (syncFolder). none: for a file that is made again whenever it is found
    // missing or cut short (a copy of a shipped file); a kill still never leaves it half-written.
    enum class Durability { fileAndFolder, fileOnly, none };

    // Removes the stale siblings of the name, then opens the temporary file beside it; isOpen says
    // whether that worked (errno tells why not).
    explicit kelAtomicFile(const kelString& name);
    // A file that was not committed is removed: the old file stays as it was.
    ~kelAtomicFile();
    kelAtomicFile(const kelAtomicFile&) = delete;
    kelAtomicFile& operator=(const kelAtomicFile&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    // The temporary file's path, for a writer that writes by name (SQLite building a new database);
    // what it writes there is synced and put under the name by commit like the bytes of write.
    kelString temporaryName() const;
    // 1 when every byte was written; after a failure every later call fails too.
    int write(const void* data, size_t count);
    // Syncs the bytes and puts them under the name. With overwrite an existing file is replaced;
    // without it an existing file makes the commit fail and stays untouched. 1 on success; on failure
    // the old file is as it was and errno tells why.
    int commit(bool overwrite = true, Durability durability = Durability::fileAndFolder);

    // The whole file in one step: the bytes under the name, or the old file unchanged and 0.
    static int writeFile(const kelString& name, std::string_view bytes, bool overwrite = true,
                         Durability durability = Durability::fileAndFolder);
    // Makes the folder's entries (the renames into it) reach the disk; 1 when they have.
    static int syncFolder(const kelString& folder);
    // What every save does first, for a name that is not saved now: removes the stale siblings that
    // killed saves left beside it.
    static void removeStaleSiblings(const kelString& name);

private:
    std::string target;
    std::string temporary;
    int descriptor = -1;
    // The same open file as descriptor: it keeps the lock until the temporary file has its final
    // name, after descriptor was closed and checked.
    int lockDescriptor = -1;
    bool failed = false;
    int savedErrno = 0;

    void fail();
};
