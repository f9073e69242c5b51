// Screens for the tests of the list, touch and picker controls: a dialog on a native window of the
// headless display with several controls placed at fixed bounds, and event builders. The recorder of
// action, selection and change events is the screen-test harness's; menus, the clipboard and the
// display come from the shared controls fixture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlsTestSupport.h"

namespace listtest {

using Recorder = corvanta::test::EventRecorder;

class ScreenDialog : public kelDialog {
public:
    // The client area is width x height pixels as the platform counts it.
    ScreenDialog(int width, int height) {
        auto made = std::make_unique<controlstest::HeadlessDialogPlatform>(*this, width, height);
        platform = made.get();
        setPlatformDialog(std::move(made));
        kelRect client;
        getClientBounds(client);
        setBounds(client.x, client.y, client.width, client.height);
        getContentContainer()->setBounds(0, 0, client.width, client.height);
    }
    // Puts a control into the content pane at fixed bounds, as a layout would have placed it.
    template <typename C> C& place(C& child, int32_t x, int32_t y, int32_t w, int32_t h) {
        kelContainer* pane = getContentContainer();
        pane->add(&child);
        child.setParent(pane);
        child.setParentId(pane->getId());
        child.setBounds(x, y, w, h);
        return child;
    }
    void actionPerformed(const ActionEvent&) override {}

    controlstest::HeadlessDialogPlatform* platform = nullptr;
};

using controltest::pressAt;

inline MouseEvent wheel(int32_t delta) {
    MouseEvent e;
    e.wheelDelta = delta;
    return e;
}

// The shared fixture, with the queue emptied after each test.
struct ListControls : controlstest::ControlsTest {
    void SetUp() override {
        controlstest::ControlsTest::SetUp();
        compat::headless::ClearMessageBoxRecords();
    }
    void TearDown() override {
        compat::DispatchPendingMessages();
        controlstest::ControlsTest::TearDown();
    }
};

} // namespace listtest
