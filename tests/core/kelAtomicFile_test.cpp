// The temporary siblings of whole-file saves: a save killed at a random moment leaves at most its own
// sibling, and the next save of that name removes it; files that only resemble a sibling, siblings of
// other names and the sibling of a save still running in another process are never touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/kelAtomicFile.h"
#include "core/kelIniFile.h"
#include "support/ChildProcess.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return (home.root() / name).string(); }
    kelString name(const std::string& n) const { return kelString::fromUtf8(file(n)); }
    void write(const std::string& n, const std::string& bytes) const { std::ofstream(file(n), std::ios::binary) << bytes; }
    std::string read(const std::string& n) const {
        std::ifstream in(file(n), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the folder that have the form of a save's temporary sibling of target.
    std::vector<std::string> siblingsOf(const std::string& target) const {
        const std::regex sibling("\\." + std::regex_replace(target, std::regex("\\."), "\\.") + "\\.[A-Za-z0-9]{6}");
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(home.root())) {
            const std::string n = entry.path().filename().string();
            if (std::regex_match(n, sibling)) found.push_back(n);
        }
        return found;
    }
    corvanta::test::TempHome home;
};

// A settings file large enough that a kill often meets its save half-way.
kelIniFile largeSettings(char mark) {
    kelIniFile ini;
    for (int i = 0; i < 1000; ++i)
        ini.setValue(u"Connection", kelString(u"Key") + kelString(i), kelString(u"value ") + kelString(char16_t(mark)));
    return ini;
}

} // namespace

TEST_F(AtomicFileTest, TheNextSaveRemovesTheSiblingThatAKilledSaveLeft) {
    kelIniFile versions[2] = {largeSettings('1'), largeSettings('2')};
    const kelString target = name("shop.ini");
    ASSERT_TRUE(versions[0].saveAs(target, true));
    const uint32_t seed = std::random_device()();
    for (uint32_t round = 0; round < 60; ++round) {
        const int64_t delay = corvanta::test::killRepeatedWorkAtRandomMoment(
            [&](int n) { versions[n % 2].saveAs(target, true); }, 4000, seed + round);
        const std::vector<std::string> left = siblingsOf("shop.ini");
        // Each save removes what the one before it left, so one kill leaves one sibling at most.
        ASSERT_LE(left.size(), 1u) << "round " << round << ", killed after " << delay << " us (seed " << seed << ")";
    }
    ASSERT_TRUE(versions[1].saveAs(target, true));
    EXPECT_TRUE(siblingsOf("shop.ini").empty());
    EXPECT_EQ(read("shop.ini").substr(0, 30), "[Connection]\r\nKey0=value 2\r\nKe");
}

TEST_F(AtomicFileTest, OnlyOurOwnStaleSiblingsOfTheSavedNameAreRemoved) {
    fs::create_directory(home.root() / "elsewhere");
    write("elsewhere/kept.txt", "not ours");
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {".shop.ini.Ab3dE9", true},   // a sibling that a killed save left
        {".shop.ini.zzzzzz", true},
        {".shop.ini.Ab3dE", false},   // five letters
        {".shop.ini.Ab3dE9x", false}, // seven
        {".shop.ini.Ab-dE9", false},  // not a letter or digit
        {"shop.ini.Ab3dE9", false},   // not hidden
        {".shop.ini~", false},
        {".shop.ini", false},
        {".shop.inI.Ab3dE9", false},  // another name's
        {".other.ini.Ab3dE9", false},
        {".shop.ini.bak.Ab3dE9", false},
    };
    for (const Case& c : cases) write(c.name, "left");
    // A link or a folder of the form is no file of ours either.
    fs::create_symlink(home.root() / "elsewhere" / "kept.txt", home.root() / ".shop.ini.Link01");
    fs::create_directory(home.root() / ".shop.ini.Fold01");

    ASSERT_EQ(kelAtomicFile::writeFile(name("shop.ini"), "[S]\r\nk=v\r\n"), 1);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(home.root() / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_symlink(home.root() / ".shop.ini.Link01"));
    EXPECT_TRUE(fs::is_directory(home.root() / ".shop.ini.Fold01"));
    EXPECT_EQ(read("elsewhere/kept.txt"), "not ours");
    EXPECT_EQ(read("shop.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(AtomicFileTest, TheSiblingOfASaveRunningInAnotherProcessStays) {
    // The other process opens its save, says so, and commits once told to.
    int opened[2], proceed[2];
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(proceed), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        kelAtomicFile save(name("shop.ini"));
        const std::string bytes = "[S]\r\nfrom=the other process\r\n";
        char go = 0;
        const bool ready = save.isOpen() && save.write(bytes.data(), bytes.size()) == 1 && ::write(opened[1], "o", 1) == 1;
        if (!ready || ::read(proceed[0], &go, 1) != 1) ::_exit(2);
        ::_exit(save.commit() == 1 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    char o = 0;
    ASSERT_EQ(::read(opened[0], &o, 1), 1);
    ASSERT_EQ(siblingsOf("shop.ini").size(), 1u);

    EXPECT_EQ(kelAtomicFile::writeFile(name("shop.ini"), "[S]\r\nfrom=here\r\n"), 1);
    EXPECT_EQ(siblingsOf("shop.ini").size(), 1u) << "the running save's file is not stale";
    EXPECT_EQ(read("shop.ini"), "[S]\r\nfrom=here\r\n");

    ASSERT_EQ(::write(proceed[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's save succeeds";
    EXPECT_EQ(read("shop.ini"), "[S]\r\nfrom=the other process\r\n");
    EXPECT_TRUE(siblingsOf("shop.ini").empty());
    for (int fd : {opened[0], opened[1], proceed[0], proceed[1]}) ::close(fd);
}
