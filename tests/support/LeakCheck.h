// Tests that bring up a real display (SDL over Xvfb) load and unload the X libraries, which keep
// blocks of their own and can crash the leak checker's end-of-process walk. Such a test calls
// skipLeakCheckAtExit(); the headless tests of the same code keep the leak check.
#pragma once

namespace corvanta::test {
void skipLeakCheckAtExit();
}
