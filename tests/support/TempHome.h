// Test fixture support: every test runs against its own data root, so nothing touches the
// user's real data folder. The folder is removed again when the fixture ends.
#pragma once

#include <filesystem>
#include <string>

namespace corvanta::test {

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    // The data root that CORVANTA_HOME points at while this object lives.
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::string previous_;
    bool hadPrevious_ = false;
};

} // namespace corvanta::test
