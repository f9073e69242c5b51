/*
 * Keeps one entry for each variable touched, with its first value or none if it was unset. Both
 * ways of changing a variable note it before the change, and the destructor writes the entries
 * back.
 */
#include "support/EnvironmentGuard.h"

#include <cstdlib>

namespace corvanta::test {

EnvironmentGuard::~EnvironmentGuard() {
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else ::unsetenv(it->first.c_str());
    }
}

// A second change to the same name keeps the first entry; otherwise the test's own value would be
// put back.
void EnvironmentGuard::note(const std::string& name) {
    for (const auto& [noted, value] : saved)
        if (noted == name) return;
    const char* value = std::getenv(name.c_str());
    saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
}

void EnvironmentGuard::set(const std::string& name, const std::string& value) {
    note(name);
    ::setenv(name.c_str(), value.c_str(), 1);
}

void EnvironmentGuard::unset(const std::string& name) {
    note(name);
    ::unsetenv(name.c_str());
}

} // namespace corvanta::test
