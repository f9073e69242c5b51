#include "compat/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace compat {

void* LazySymbol(const char* library, const char* symbol) {
    // Each library is opened once; a library that cannot be opened is not tried again. The table is
    // never destroyed: objects that outlive it (the application object's database, destroyed at exit)
    // may make their first call to a library during their own destruction.
    static std::mutex& guard = *new std::mutex;
    static std::map<std::string, void*>& opened = *new std::map<std::string, void*>;
    std::lock_guard<std::mutex> lock(guard);
    auto found = opened.find(library);
    if (found == opened.end()) {
        void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            std::fprintf(stderr, "Corvanta: %s cannot be opened: %s\n", library, dlerror());
        found = opened.emplace(library, handle).first;
    }
    return found->second != nullptr ? dlsym(found->second, symbol) : nullptr;
}

} // namespace compat
