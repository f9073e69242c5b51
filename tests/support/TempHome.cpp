#include "support/TempHome.h"

#include <cstdlib>
#include <stdexcept>

namespace corvanta::test {

TempHome::TempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvanta-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    if (const char* old = std::getenv("CORVANTA_HOME")) {
        previous_ = old;
        hadPrevious_ = true;
    }
    setenv("CORVANTA_HOME", root_.c_str(), 1);
}

TempHome::~TempHome() {
    if (hadPrevious_) setenv("CORVANTA_HOME", previous_.c_str(), 1);
    else unsetenv("CORVANTA_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

} // namespace corvanta::test
