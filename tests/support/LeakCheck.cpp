#include "support/LeakCheck.h"

namespace {
bool skipAtExit = false;
}

namespace corvanta::test {
void skipLeakCheckAtExit() { skipAtExit = true; }
} // namespace corvanta::test

// The sanitizer runtime asks this before its end-of-process leak check.
extern "C" int __lsan_is_turned_off() { return skipAtExit ? 1 : 0; }
