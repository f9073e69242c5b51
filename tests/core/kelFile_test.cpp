/*
 * Checks kelFile and the helpers around it: splitting paths, opening and sharing files, whole-file
 * reads and writes, listing folders and the file dialog. Most tests work in a temporary home
 * folder, prepare files with the raw helpers below and use those again to see what is really on
 * disk, so that kelFile is not checked against itself. Log lines go through a hook into a list
 * that is cleared before each fixture test. Later tests cover failure: copying a file onto itself,
 * a full disk, a killed process, file modes and a replaced temp folder. Results are mostly 1 for
 * success and 0 for failure.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "compat/CompatHooks.h"
#include "compat/win32/Shell.h"
#include "core/CoreHooks.h"
#include "core/kelFile.h"
#include "support/ChildProcess.h"
#include "support/HookGuard.h"
#include "support/TempHome.h"

namespace {

// Kept outside the fixture because the hook function has no fixture object to write to. SetUp
// clears it, so a test can count its own lines.
std::vector<std::string> logged;
void recordLog(const kelString& text) { logged.push_back(text.toUtf8()); }

// Uses lstat, so a symbolic link reports its own mode, not that of its target. A missing path
// gives -1, which no masked mode can equal.
int modeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Binary, so CR LF pairs and zero bytes come through unchanged. A file that cannot be opened gives
// an empty string, which the shipped-file test relies on for its missing target.
std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeRaw(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class FileTest : public ::testing::Test {
protected:
    // The hooks member is already built when this runs, so the guard is in place before writeLog
    // is replaced.
    void SetUp() override {
        logged.clear();
        coreHooks().writeLog = recordLog;
    }
    // Returns the kelString form that kelFile takes; root() gives the std::string form used by the
    // raw helpers and the standard library.
    kelString path(const std::string& name) const { return kelString::fromUtf8(root() + "/" + name); }
    std::string root() const { return home.root().string(); }
    corvanta::test::TempHome home;
    corvanta::test::HookGuard<CoreHooks> hooks{coreHooks()};
};

} // namespace

TEST(FilePath, PiecesAcceptBothSeparators) {
    struct Case {
        const char16_t* path;
        const char* name;
        const char* extension;
        const char* folder;
    };
    // The folder keeps its final separator, so folder plus name gives the path again. The
    // extension is whatever follows the last dot of the whole path, hence "b\file" for a dotted
    // folder with a plain file name, and a trailing dot gives an empty one.
    const Case cases[] = {
        {u"C:\\a\\b.txt", "b.txt", "txt", "C:\\a\\"},
        {u"/home/u/b.txt", "b.txt", "txt", "/home/u/"},
        {u"b.txt", "b.txt", "txt", ""},
        {u"C:\\a\\", "", "", "C:\\a\\"},
        {u"C:/a/b", "b", "", "C:/a/"},
        {u"b.", "b.", "", ""},
        {u"C:\\a.b\\file", "file", "b\\file", "C:\\a.b\\"},
        {u"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kelString(c.path).toUtf8());
        EXPECT_EQ(kelFile::getFileName(c.path).toUtf8(), c.name);
        EXPECT_EQ(kelFile::getExtension(c.path).toUtf8(), c.extension);
        EXPECT_EQ(kelFile::getFolder(c.path).toUtf8(), c.folder);
    }
    EXPECT_EQ(getPathSeparator().toUtf8(), "/");
}

TEST_F(FileTest, CreateFoldersMakesDottedFoldersButNotTheFileName) {
    // A last piece without a dot counts as a folder and is made, and the leading dot of the first
    // piece does not disturb this.
    EXPECT_EQ(kelFile::createFolders(path(".local/share/Corvanta/images")), 1);
    EXPECT_TRUE(std::filesystem::is_directory(root() + "/.local/share/Corvanta/images"));
    // The dot in "v1.2" is in a middle piece, which is made. The dot in the last piece marks a
    // file name, which is left out.
    kelFile::createFolders(path("v1.2/data/report.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(root() + "/v1.2/data"));
    EXPECT_FALSE(std::filesystem::exists(root() + "/v1.2/data/report.txt"));
    // Both separators split the path, and the closing slash says that the last piece is a folder.
    kelFile::createFolders(path("mixed\\sep/end/"));
    EXPECT_TRUE(std::filesystem::is_directory(root() + "/mixed/sep/end"));
}

TEST_F(FileTest, FailedOpenLogsOneLineAndTheObjectThenRefusesEverything) {
    kelFile file;
    kelString missing = path("missing.dat");
    // With 0 as the second argument a missing file is an error; it is not created.
    EXPECT_EQ(file.open(missing, 0), 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], missing.toUtf8() + ": No such file or directory");
    // Filled with ones so that a cleared buffer can be told from an untouched one: even a refused
    // read sets the buffer to zero.
    char buffer[4] = {1, 1, 1, 1};
    EXPECT_EQ(file.getSize(), -1);
    EXPECT_EQ(file.read(buffer, 4), 0);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(file.seek(0), 0);
    EXPECT_EQ(file.close(), 0);
    EXPECT_EQ(logged.size(), 1u);  // only opens are logged

    writeRaw(root() + "/there.dat", "x");
    // The 1 refuses a file that already exists. The byte is read back because opening with
    // truncation would have emptied the file before the refusal.
    EXPECT_EQ(file.create(path("there.dat"), 1), 0);
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(readRaw(root() + "/there.dat"), "x");
}

TEST_F(FileTest, ShortReadFillsTheRestWithZeros) {
    writeRaw(root() + "/four.dat", "abcd");
    kelFile file;
    ASSERT_EQ(file.open(path("four.dat"), 0), 1);
    char buffer[10];
    // A filler other than zero shows that the tail is really written by read and was not zero by
    // chance.
    std::memset(buffer, 0x7F, sizeof buffer);
    // Four bytes arrive, but ten were asked for, so the result is 0. Callers cannot take 0 to mean
    // that the buffer is unchanged.
    EXPECT_EQ(file.read(buffer, 10), 0);
    // The length is passed along because the expected bytes contain zeros, which would end a plain
    // C string after "abcd".
    EXPECT_EQ(std::string(buffer, 10), std::string("abcd\0\0\0\0\0\0", 10));
    // Asking for exactly the file's size succeeds, one byte more fails.
    EXPECT_EQ(kelFile::readBytes(path("four.dat"), buffer, 4), 1);
    EXPECT_EQ(kelFile::readBytes(path("four.dat"), buffer, 5), 0);
}

TEST_F(FileTest, WriteSeekReadAndSize) {
    kelFile file;
    ASSERT_EQ(file.create(path("data.dat"), 1), 1);
    EXPECT_EQ(file.write("hello world", 11), 1);
    EXPECT_EQ(file.getSize(), 11);
    // The position is absolute and counted from zero: 6 skips "hello " and the next five bytes are
    // "world".
    EXPECT_EQ(file.seek(6), 1);
    char word[5];
    EXPECT_EQ(file.read(word, 5), 1);
    EXPECT_EQ(std::string(word, 5), "world");
    EXPECT_EQ(file.rewind(), 1);
    // Writing after rewind replaces bytes in place and does not shorten the file: one byte changes
    // and the other ten stay.
    EXPECT_EQ(file.write("J", 1), 1);
    EXPECT_EQ(file.close(), 1);
    EXPECT_EQ(readRaw(root() + "/data.dat"), "Jello world");

    EXPECT_EQ(kelFile::writeBytes(path("data.dat"), "abc", 3), 1);  // replaces the old content
    EXPECT_EQ(readRaw(root() + "/data.dat"), "abc");
}

TEST_F(FileTest, ExclusiveOpenSharesWithNobody) {
    kelFile exclusive, shared, other;
    // The file does not exist yet; the 1 lets this open create it.
    ASSERT_EQ(exclusive.openExclusive(path("printers.dat"), 1), 1);
    EXPECT_EQ(shared.open(path("printers.dat"), 0), 0);
    // An open refused because of sharing is logged just like one for a missing file.
    EXPECT_EQ(logged.size(), 1u);
    exclusive.close();
    ASSERT_EQ(shared.open(path("printers.dat"), 0), 1);
    EXPECT_EQ(other.open(path("printers.dat"), 0), 1);  // shared opens coexist
    // The rule works in both directions: an exclusive open also fails while others, here two
    // shared ones, still hold the file.
    EXPECT_EQ(exclusive.openExclusive(path("printers.dat"), 0), 0);
}

TEST_F(FileTest, WholeFileHelpers) {
    writeRaw(root() + "/a.txt", "A");
    std::filesystem::create_directory(root() + "/folder");
    EXPECT_EQ(kelFile::exists(path("a.txt")), 1);
    EXPECT_EQ(kelFile::exists(path("folder")), 0);
    EXPECT_EQ(kelFile::exists(path("none")), 0);
    EXPECT_EQ(copyFileIfAbsent(path("a.txt"), path("b.txt")), 1);
    // The source gets a new content so that the next two copies can be told apart: the first must
    // leave "A" in place, the second must replace it.
    writeRaw(root() + "/a.txt", "changed");
    EXPECT_EQ(copyFileIfAbsent(path("a.txt"), path("b.txt")), 0);
    EXPECT_EQ(readRaw(root() + "/b.txt"), "A");
    // The last argument 0 lets the copy overwrite an existing target.
    EXPECT_EQ(kelFile::copyFile(path("a.txt"), path("b.txt"), 0), 1);
    EXPECT_EQ(readRaw(root() + "/b.txt"), "changed");
    kelFile::deleteFile(path("b.txt"));
    EXPECT_EQ(kelFile::exists(path("b.txt")), 0);
}

TEST_F(FileTest, AShippedFileIsCopiedWhenMissingOrCutShortAndAUsersOwnStays) {
    std::filesystem::create_directory(root() + "/shipped");
    const std::string shipped = root() + "/shipped/ok.gif";
    writeRaw(shipped, "GIF89a shipped picture");
    // A fixed time in the past, which a file written during the test cannot have by chance. It
    // serves as the mark of a shipped copy.
    struct timespec old[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, shipped.c_str(), old, 0), 0);
    struct Case {
        const char* name;
        std::function<void(const std::string&)> before;  // what the target is before (nothing: missing)
        bool copied;
    };
    // Builds the step that prepares a target: write the text, then set its time unless seconds is
    // 0, which leaves the current time. The inner function captures by value because it runs after
    // this one has returned.
    auto bytes = [](const char* text, time_t seconds) {
        return [text, seconds](const std::string& target) {
            writeRaw(target, text);
            if (seconds == 0) return;
            struct timespec when[2] = {{seconds, 0}, {seconds, 0}};
            ::utimensat(AT_FDCWD, target.c_str(), when, 0);
        };
    };
    // A shorter file with the shipped time is a copy that was cut short and is replaced; an empty
    // one is replaced whatever its time. A different time marks the user's own picture, which
    // stays even when the size is the same, as in the last row with 22 bytes each.
    const Case cases[] = {
        {"missing", nullptr, true},
        {"empty", bytes("", 0), true},
        {"a copy of ours cut short", bytes("GIF89a", 1600000000), true},
        {"a whole copy", bytes("GIF89a shipped picture", 1600000000), false},
        {"the user's own picture", bytes("GIF89a the shop's own logo", 0), false},
        {"the user's own of the same size", bytes("GIF89a someone's image", 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = root() + "/ok.gif";
        // Each case starts without a target, so nothing is left over from the row before.
        std::filesystem::remove(target);
        if (c.before) c.before(target);
        const std::string was = readRaw(target);
        EXPECT_EQ(copyShippedFile(path("shipped/ok.gif"), path("ok.gif")), c.copied ? 1 : 0);
        EXPECT_EQ(readRaw(target), c.copied ? "GIF89a shipped picture" : was);
        if (c.copied) {
            struct stat copy {};
            ASSERT_EQ(::stat(target.c_str(), &copy), 0);
            // The copy must carry the shipped time, or a later call could not tell a broken copy
            // from the user's own file.
            EXPECT_EQ(copy.st_mtim.tv_sec, 1600000000) << "a copy has the shipped file's time";
        }
    }
}

TEST_F(FileTest, TextFilesUseCrLfOnDiskAndOneBytePerCharacter) {
    EXPECT_EQ(kelFile::writeTextFile(path("t.txt"), u"a\n\u00e9"), 1);
    EXPECT_EQ(readRaw(root() + "/t.txt"), "a\r\n\xE9");
    kelString text;
    // The result counts characters after CR LF has become a single line feed: four bytes on disk,
    // three characters here.
    EXPECT_EQ(kelFile::readTextFile(path("t.txt"), text, 100), 3);
    EXPECT_EQ(text.compareTo(u"a\n\u00e9"), 0);

    writeRaw(root() + "/lf.txt", "x\ny\r\nz");
    // A lone line feed and a CR LF pair both read as one line feed, so six bytes give five
    // characters.
    EXPECT_EQ(kelFile::readTextFile(path("lf.txt"), text, 100), 5);
    EXPECT_EQ(text.compareTo(u"x\ny\nz"), 0);
    // The limit also counts converted characters, and reading simply stops there without an error.
    EXPECT_EQ(kelFile::readTextFile(path("lf.txt"), text, 2), 2);
    EXPECT_EQ(text.compareTo(u"x\n"), 0);
    EXPECT_EQ(kelFile::readTextFile(path("none.txt"), text, 2), 0);

    // A text that cannot be written whole is not written at all: the file keeps what it held.
    writeRaw(root() + "/euro.txt", "old");
    // The euro sign cannot be written here, though the two letters before it could. They must not
    // reach the file either.
    EXPECT_EQ(kelFile::writeTextFile(path("euro.txt"), u"ab\u20ac"), 0);
    EXPECT_EQ(readRaw(root() + "/euro.txt"), "old");
}

TEST_F(FileTest, DataRootAndPrivateTempFolder) {
    kelString drive;
    kelFile::getProgramFilesDrive(drive);
    EXPECT_EQ(drive.toUtf8(), root() + "/");
    kelString temp = kelFile::getTempFolder();
    // Asking for the folder also creates it, which the stat call below depends on.
    EXPECT_EQ(temp.toUtf8(), root() + "/temp/");
    struct stat st {};
    ASSERT_EQ(stat((root() + "/temp").c_str(), &st), 0);
    // Open to the owner alone, because temporary files can hold private content.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end.
    const auto started = std::filesystem::current_path();
    std::filesystem::current_path(root());
    setenv("CORVANTA_HOME", "relative/", 1);  // restored by the fixture's TempHome
    kelFile::getProgramFilesDrive(drive);
    // A relative home is made absolute at the time of the call, so later changes of the working
    // folder do not move the path the caller holds.
    EXPECT_EQ(drive.toUtf8(), std::filesystem::current_path().string() + "/relative/");
    std::filesystem::current_path(started);
}

TEST_F(FileTest, ListFolderFiltersByExtensionAndListsDottedFolders) {
    // The dot in the folder name is deliberate: a listing must not mistake this for a file with an
    // extension.
    std::string folder = root() + "/shop.data";
    std::filesystem::create_directories(folder + "/sub");
    writeRaw(folder + "/a.xls", "12345");
    writeRaw(folder + "/b.XLS", "");
    writeRaw(folder + "/c.txt", "");
    writeRaw(folder + "/noext", "");
    std::vector<kelFileEntry> entries;
    struct Case {
        const char16_t* extension;
        std::set<std::string> names;
    };
    // The extension is matched without regard to case. An empty one and "*" both mean no filter,
    // and then the subfolder and the file without an extension are listed as well.
    const Case cases[] = {
        {u"xls", {"a.xls", "b.XLS"}},
        {u"", {"a.xls", "b.XLS", "c.txt", "noext", "sub"}},
        {u"*", {"a.xls", "b.XLS", "c.txt", "noext", "sub"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(kelFile::listFolder(entries, kelString::fromUtf8(folder), c.extension), 1);
        // Collected into a set because folder entries come in no fixed order.
        std::set<std::string> names;
        for (const auto& e : entries) names.insert(e.name.toUtf8());
        EXPECT_EQ(names, c.names) << kelString(c.extension);
    }
    // The folder is given with a closing slash this time; the paths checked below must not contain
    // it twice.
    kelFile::listFolder(entries, kelString::fromUtf8(folder + "/"), u"xls");
    // Two blanks separate date and time, and the milliseconds follow a colon as three digits.
    const std::regex stamp(R"(\d\d/\d\d/\d{4}  \d\d:\d\d:\d\d:\d{3})");
    for (const auto& e : entries) {
        EXPECT_EQ(e.folder, 0);
        EXPECT_EQ(e.path.toUtf8(), folder + "/" + e.name.toUtf8());
        EXPECT_TRUE(std::regex_match(e.modified.toUtf8(), stamp)) << e.modified;
        EXPECT_EQ(e.size, e.name.toUtf8() == "a.xls" ? 5u : 0u);
    }
    kelFile::listFolder(entries, kelString::fromUtf8(folder), u"");
    for (const auto& e : entries) EXPECT_EQ(e.folder, e.name.toUtf8() == "sub" ? 1 : 0);
    EXPECT_EQ(kelFile::listFolder(entries, path("nowhere"), u""), 0);
    // A failed listing empties the vector, so entries from the call before cannot be taken for its
    // result.
    EXPECT_TRUE(entries.empty());
}

TEST(FileDrives, RootAndHomeFolder) {
    std::vector<kelFileEntry> drives;
    EXPECT_EQ(kelFile::listDrives(drives), 1);
    // Asserted because the next check reads the first entry. How many follow it depends on the
    // machine, so the loop only checks what holds for each one.
    ASSERT_GE(drives.size(), 1u);
    EXPECT_EQ(drives[0].name.toUtf8(), "/");
    for (const auto& d : drives) {
        EXPECT_EQ(d.folder, 1);
        EXPECT_EQ(d.path.compareTo(d.name), 0);
        EXPECT_TRUE(d.modified.isEmpty());
    }
}

namespace {
// The struct is copied, but its string pointers lead into buffers of the caller that may be gone
// after the call. Title and initial name are therefore copied separately while the dialog function
// runs.
OPENFILENAMEW seen;
std::u16string seenTitle, seenInitialName;
BOOL chooseFile(OPENFILENAMEW* dialog) {
    seen = *dialog;
    seenTitle = dialog->lpstrTitle;
    seenInitialName = dialog->lpstrFile;
    std::u16string chosen = u"/srv/shop/logo.gif";
    std::copy(chosen.begin(), chosen.end() + 1, dialog->lpstrFile);
    return TRUE;
}
// An invented handle that is only compared and not used as a window. It shows that the owner
// reaches the dialog through this hook.
HWND mainWindow(kelComponent*) { return reinterpret_cast<HWND>(0x1234); }
} // namespace

TEST(FileDialog, CancelsUntilADialogIsRegisteredThenAppendsTheChoice) {
    std::vector<kelString> chosen{kelString(u"old")};
    // No dialog is registered yet, so the call ends like a cancel. The old entry must still
    // disappear, or the caller would take it for a new choice.
    EXPECT_EQ(kelFile::browseForFile(nullptr, chosen, 1), 0);
    EXPECT_TRUE(chosen.empty());

    {
        // Guards both hook sets for this block only, since this test has no fixture to do it.
        corvanta::test::HookGuard hooks{compatHooks(), coreHooks()};
        compatHooks().openFileDialog = chooseFile;
        coreHooks().windowOfComponent = mainWindow;
        EXPECT_EQ(kelFile::browseForFile(nullptr, chosen, 1, kelString(), u"logo.gif", u"gif"), 1);
    }
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].toUtf8(), "/srv/shop/logo.gif");
    EXPECT_EQ(seenTitle, u"Please select or enter a file name");
    EXPECT_EQ(seenInitialName, u"logo.gif");
    // The size of the name buffer as told to the dialog, which writes its choice into that buffer.
    EXPECT_EQ(seen.nMaxFile, 520u);
    EXPECT_EQ(seen.hwndOwner, reinterpret_cast<HWND>(0x1234));
    EXPECT_TRUE(seen.Flags & OFN_FILEMUSTEXIST);
    // Although an extension was passed, no filter is handed to the dialog.
    EXPECT_EQ(seen.lpstrFilter, nullptr);
}

TEST_F(FileTest, CopyOntoTheSameFileIsRefusedAndLeavesItWhole) {
    writeRaw(root() + "/a.txt", "the only copy");
    std::filesystem::create_symlink(root() + "/a.txt", root() + "/link.txt");
    std::filesystem::create_hard_link(root() + "/a.txt", root() + "/hard.txt");
    // Four ways to name one file: its own name, a symbolic link, a hard link and a path with a
    // dot. Comparing path texts would miss the last three, and opening the target for writing
    // would then empty the source.
    const char* sameFile[] = {"a.txt", "link.txt", "hard.txt", "./a.txt"};
    for (const char* target : sameFile) {
        EXPECT_EQ(kelFile::copyFile(path("a.txt"), path(target), 0), 0) << target;
        // The link also serves as the source, so both ends have to be resolved before they are
        // compared.
        EXPECT_EQ(kelFile::copyFile(path("link.txt"), path(target), 0), 0) << target;
    }
    EXPECT_EQ(readRaw(root() + "/a.txt"), "the only copy");
    EXPECT_EQ(kelFile::copyFile(path("missing.txt"), path("b.txt"), 0), 0);
    // A copy whose source is missing must not leave an empty target behind.
    EXPECT_FALSE(std::filesystem::exists(root() + "/b.txt"));
}

TEST_F(FileTest, AWriteOrCopyThatFailsHalfWayKeepsTheOldFile) {
    // The file-size limit stands for a full disk: the new bytes do not fit, the old ones must stay.
    const std::string big(64 * 1024, 'n');
    writeRaw(root() + "/big.dat", big);
    writeRaw(root() + "/record.dat", "old record");
    writeRaw(root() + "/copy.dat", "old copy");
    // 64 KB against a limit of 16 KB: each of the three operations starts to write and fails part
    // of the way through.
    const int result = corvanta::test::runWithFileSizeLimit(16 * 1024, [&] {
        const int written = kelFile::writeBytes(path("record.dat"), big.data(), uint32_t(big.size()));
        const int copied = kelFile::copyFile(path("big.dat"), path("copy.dat"), 0);
        const int text = kelFile::writeTextFile(path("record.dat"), kelString::fromUtf8(big));
        // Packs the three results into one number, as a single int comes back: a result of 2 would
        // mean that only the copy claimed success.
        return written * 4 + copied * 2 + text;
    });
    EXPECT_EQ(result, 0) << "every write reports its failure";
    EXPECT_EQ(readRaw(root() + "/record.dat"), "old record");
    EXPECT_EQ(readRaw(root() + "/copy.dat"), "old copy");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root())) names.insert(entry.path().filename());
    // New bytes that go to a temporary file first must be cleaned up after a failure, so the
    // folder may hold just the three files made above.
    EXPECT_EQ(names, (std::set<std::string>{"big.dat", "record.dat", "copy.dat"})) << "no temporary file is left";
}

TEST_F(FileTest, ARecordFileKilledWhileWrittenIsTheOldOneOrTheNewOne) {
    // Both versions have the same length and consist of one repeated letter, so a mixture of old
    // and new would differ in content even where the size is right.
    const std::string versions[2] = {std::string(256 * 1024, 'a'), std::string(256 * 1024, 'b')};
    writeRaw(root() + "/record.dat", versions[0]);
    // Several rounds, each with its own number passed along, let the kill hit the work at
    // different moments. The file carries over from one round to the next, so either version may
    // be the old one.
    for (uint32_t round = 0; round < 6; ++round) {
        const int64_t delay = corvanta::test::killRepeatedWorkAtRandomMoment(
            [&](int n) { kelFile::writeBytes(path("record.dat"), versions[n % 2].data(), 256 * 1024); }, 3000, round);
        const std::string left = readRaw(root() + "/record.dat");
        EXPECT_TRUE(left == versions[0] || left == versions[1]) << "killed after " << delay << " us: " << left.size();
    }
}

TEST_F(FileTest, WhatTheProgramMakesIsTheOwnersAlone) {
    kelFile::createFolders(path("data/images/"));
    EXPECT_EQ(modeOf(root() + "/data"), 0700);
    EXPECT_EQ(modeOf(root() + "/data/images"), 0700);
    kelFile file;
    // Every way of making a file is tried, since each could set the mode in its own place: create,
    // writeBytes, writeTextFile and copyFile.
    ASSERT_EQ(file.create(path("data/record.dat"), 1), 1);
    file.close();
    EXPECT_EQ(modeOf(root() + "/data/record.dat"), 0600);
    ASSERT_EQ(kelFile::writeBytes(path("data/bytes.dat"), "x", 1), 1);
    EXPECT_EQ(modeOf(root() + "/data/bytes.dat"), 0600);
    ASSERT_EQ(kelFile::writeTextFile(path("data/text.txt"), u"x"), 1);
    EXPECT_EQ(modeOf(root() + "/data/text.txt"), 0600);
    writeRaw(root() + "/shared.txt", "x");
    ::chmod((root() + "/shared.txt").c_str(), 0644);
    // The source is readable by everyone, yet the copy must be 0600: the mode of the source is not
    // carried over.
    ASSERT_EQ(kelFile::copyFile(path("shared.txt"), path("data/copy.txt"), 1), 1);
    EXPECT_EQ(modeOf(root() + "/data/copy.txt"), 0600);
}

TEST_F(FileTest, ATempFolderReplacedByALinkIsRefused) {
    // Another account could point the link at a folder of its own and read the report pages there.
    std::filesystem::create_directory(root() + "/elsewhere");
    ::chmod((root() + "/elsewhere").c_str(), 0755);
    // The link takes the exact place where the private folder would be, and it leads to a real
    // folder, so a check that follows links would accept it.
    std::filesystem::create_directory_symlink(root() + "/elsewhere", root() + "/temp");
    EXPECT_TRUE(kelFile::getTempFolder().isEmpty());
    // Setting the mode through the link would have turned the 0755 of the other folder into 0700,
    // so the refusal has to come first.
    EXPECT_EQ(modeOf(root() + "/elsewhere"), 0755) << "the link's target keeps its mode";
    // Removes the link itself, not the folder behind it. With the name free again, the next call
    // makes a real folder.
    std::filesystem::remove(root() + "/temp");
    EXPECT_EQ(kelFile::getTempFolder().toUtf8(), root() + "/temp/");
}
