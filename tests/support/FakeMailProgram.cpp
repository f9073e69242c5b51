#include "support/FakeMailProgram.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvanta::test {

FakeMailProgram::FakeMailProgram(const std::filesystem::path& folder, const std::string& program) : name(program) {
    bin = folder / "fake-bin";
    record = folder / ("fake-" + program + "-arguments");
    std::filesystem::create_directories(bin);
    const std::filesystem::path script = bin / program;
    // printf is built into the shell, so the script needs nothing from $PATH.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << record.string() << "'\n"
                          << "exit ${FAKE_MAILER_EXIT:-0}\n";
    ::chmod(script.c_str(), 0755);
    if (const char* path = std::getenv("PATH")) {
        oldPath = path;
        hadPath = true;
    }
    setenv("PATH", bin.c_str(), 1);
    unsetenv("FAKE_MAILER_EXIT");
}

FakeMailProgram::~FakeMailProgram() {
    if (hadPath) setenv("PATH", oldPath.c_str(), 1);
    else unsetenv("PATH");
    unsetenv("FAKE_MAILER_EXIT");
}

std::vector<std::string> FakeMailProgram::arguments() const {
    std::ifstream in(record, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> out;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool FakeMailProgram::ran() const { return std::filesystem::exists(record); }

void FakeMailProgram::forgetRuns() const {
    std::error_code ignored;
    std::filesystem::remove(record, ignored);
}

void FakeMailProgram::exitWith(const char* code) const { setenv("FAKE_MAILER_EXIT", code, 1); }

void FakeMailProgram::uninstall() const {
    std::error_code ignored;
    std::filesystem::remove(bin / name, ignored);
}

} // namespace corvanta::test
