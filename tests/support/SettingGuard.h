// A setting of a layer that is read and written through a pair of functions (the file dialogs' last
// folder): the guard reads it when it is made and writes that back when it goes, so that what a test
// or the screens under it set does not reach the next test.
//
//     corvanta::test::SettingGuard<kelString> lastFolder{&kelFileBrowser::getLastFolder,
//                                                        &kelFileBrowser::setLastFolder};
#pragma once

namespace corvanta::test {

template <typename T> class SettingGuard {
public:
    SettingGuard(T (*get)(), void (*set)(const T&)) : set(set), saved(get()) {}
    ~SettingGuard() { set(saved); }
    SettingGuard(const SettingGuard&) = delete;
    SettingGuard& operator=(const SettingGuard&) = delete;

private:
    void (*set)(const T&);
    T saved;
};

} // namespace corvanta::test
