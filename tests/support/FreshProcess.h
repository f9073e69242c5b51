// What a program does once, at its start (the fonts that the first window's helper thread makes
// ahead, a set-up made on first use), can only be tested in a process in which nothing ran before:
// inFreshProcess() runs the current test again, alone, in a new process of the test program, and
// makes that process's verdict this test's (its output is shown when it fails). In that new process
// it answers true, and the test's body runs there.
//
//     TEST(GdiText, AFontMadeAheadMeasuresAndDrawsAsOneMadeAtFirstUse) {
//         if (!corvanta::test::inFreshProcess()) return;
//         ...
#pragma once

namespace corvanta::test {

bool inFreshProcess();

} // namespace corvanta::test
