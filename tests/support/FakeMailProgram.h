// The desktop's mail program is outside the machine: this puts a stand-in xdg-email first and alone on
// $PATH for the fixture's life. It records its arguments and exits with $FAKE_MAILER_EXIT (0 when unset).
// Another desktop program (xdg-open) is stood in for the same way when its name is given.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvanta::test {

class FakeMailProgram {
public:
    explicit FakeMailProgram(const std::filesystem::path& folder, const std::string& program = "xdg-email");
    ~FakeMailProgram();
    FakeMailProgram(const FakeMailProgram&) = delete;
    FakeMailProgram& operator=(const FakeMailProgram&) = delete;

    // The arguments of the last run (without the program's own name); empty when it did not run.
    std::vector<std::string> arguments() const;
    bool ran() const;
    void forgetRuns() const;
    void exitWith(const char* code) const;
    // Leaves $PATH without the program.
    void uninstall() const;

private:
    std::filesystem::path bin;
    std::string name;
    std::filesystem::path record;
    std::string oldPath;
    bool hadPath = false;
};

} // namespace corvanta::test
