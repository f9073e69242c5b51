// The window-layer fixture of the platform tests: the screen-test harness (support/ScreenTest.h), a
// fresh headless display with the real dialog and frame platform parts installed, under the names
// these tests know it by.
#pragma once

#include "support/ScreenTest.h"

namespace winlayer {

using corvanta::test::CallLog;
using corvanta::test::Recording;
using corvanta::test::RecordingDialog;
using corvanta::test::RecordingFrame;
using WindowLayer = corvanta::test::ScreenTest;

} // namespace winlayer
