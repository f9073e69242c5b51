// Libraries that start-up does not use are opened when they are first called: the display library
// (SDL2, which the headless display never calls), the transfer library behind mail and HTTPS
// (libcurl), the print system's client (libcups) and the ODBC driver manager. The program links
// against our own definitions of their functions (LazySdl.cpp, LazyCurl.cpp, LazyCups.cpp,
// LazyOdbc.cpp), each of which finds the real function on its first call, so starting the program
// maps none of them before it needs them, nor the dozens of libraries that they bring along. A
// function of theirs that is missing from those lists is a link error: add it there, in the shape
// of its neighbours. libX11 is SDL's: the SDL back end only fetches its error-handler call through
// LazySymbol once SDL runs on X (compat/win32/StaleWakeupErrors.cpp), with no stand-ins of its own.
#pragma once

namespace compat {

// The address of `symbol` in the library of that file name, opened on first use; null when the
// library or the symbol cannot be had, and the stand-in then answers as the library does when it
// fails.
void* LazySymbol(const char* library, const char* symbol);

} // namespace compat

// The body of a stand-in: the real function called with the arguments, or `failed` answered.
#define CORVANTA_LAZY_CALL(library, name, failed, ...)                                                       \
    static const auto real = reinterpret_cast<decltype(&name)>(compat::LazySymbol(library, #name));          \
    if (real == nullptr) return failed;                                                                      \
    return real(__VA_ARGS__)

// The same for a function without a result.
#define CORVANTA_LAZY_VOID(library, name, ...)                                                               \
    static const auto real = reinterpret_cast<decltype(&name)>(compat::LazySymbol(library, #name));          \
    if (real != nullptr) real(__VA_ARGS__)
