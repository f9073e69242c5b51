// A program that ends while the helper threads of its first window may still be at work, as the real
// one does after a box at start-up: it prepares the first window as the real one does, waits until a
// helper thread has registered its COUNT-th exit handler (a library making state of its own there,
// which it frees at exit: the moment at which an end races the helpers), then ends as the real one
// ends. Its standard error, where a sanitizer reports, goes into OUTPUT; its last line there says how
// many exit handlers the helpers had registered when it ended.
//
//     first_window_end_program COUNT OUTPUT
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "compat/win32/Display.h"
#include "compat/win32/Gdi.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<int> helperHandlers{0};
std::thread::id mainThread;

} // namespace

// Every exit handler the program and its libraries register passes through here (the program
// exports it, so it comes before the C library's).
extern "C" int __cxa_atexit(void (*handler)(void*), void* argument, void* library) {
    using Register = int (*)(void (*)(void*), void*, void*);
    static const auto next = reinterpret_cast<Register>(dlsym(RTLD_NEXT, "__cxa_atexit"));
    const int result = next(handler, argument, library);
    if (counting && std::this_thread::get_id() != mainThread) ++helperHandlers;
    return result;
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int count = std::atoi(argv[1]);
    const int output = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || ::dup2(output, 2) < 0) return 2;
    if (!compat::InitDisplay().empty()) return 2;
    mainThread = std::this_thread::get_id();
    counting = true;
    // Fonts of the kinds a first screen draws with, each loaded on a helper thread of its own.
    const DWORD swiss = VARIABLE_PITCH | FF_SWISS;
    compat::PrepareFirstWindow({{-14, FW_BOLD, swiss, u"Arial"}, {-14, FW_NORMAL, swiss, u"Arial"},
                                {-14, FW_NORMAL, swiss, u"Courier New"}, {-28, FW_BOLD, swiss, u"Arial"}});
    // Helpers whose libraries register fewer handlers have ended long before this.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (helperHandlers < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    compat::WaitForFirstWindowHelpers();
    std::fprintf(stderr, "helper exit handlers: %d\n", helperHandlers.load());
    return 0;
}
