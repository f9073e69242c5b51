// Environment variables that a test or fixture sets for its own life (the display to use, a
// certificate file, PATH): each is set or unset through the guard, which notes the value it had
// the first time and puts every one back, set or unset as it was, when the guard goes.
//
//     corvanta::test::EnvironmentGuard environment;
//     environment.set("DISPLAY", server.display);
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvanta::test {

class EnvironmentGuard {
public:
    EnvironmentGuard() = default;
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    void set(const std::string& name, const std::string& value);
    void unset(const std::string& name);

private:
    void note(const std::string& name);
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

} // namespace corvanta::test
