// The one way tests change the layers' hooks: a guard keeps copies of the hook tables it is given and
// puts them back when it goes, so that a test may fill hooks or run an install function and the next
// test finds the tables as they were. It keeps any other table of plain values the same way (the
// product identity, GetSoftware()).
//
//     corvanta::test::HookGuard hooks{coreHooks(), databaseHooks()};
//     databaseHooks().applicationDatabase = [&] { return &db; };
#pragma once

#include <tuple>

namespace corvanta::test {

template <typename... Tables> class HookGuard {
public:
    explicit HookGuard(Tables&... tables) : live(tables...), saved(tables...) {}
    ~HookGuard() { live = saved; }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;

private:
    std::tuple<Tables&...> live;
    std::tuple<Tables...> saved;
};

} // namespace corvanta::test
