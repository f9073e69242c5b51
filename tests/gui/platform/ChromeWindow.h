// A frame on the headless window layer for the self-drawn chrome (toolbar, ribbon, tab bar): the
// component sits in the frame's content pane, paints into the frame's back buffer, and receives the
// mouse through the real window procedure, so that its menus open over the frame. Steps of the
// screen-test harness (support/ScreenTest.h) answer those menus by input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "WindowLayerSupport.h"
#include "compat/win32/Menu.h"

namespace chrome {

namespace hl = compat::headless;

using Recorder = corvanta::test::EventRecorder;

inline std::u16string str(const kelString& s) {
    return std::u16string(s.view());
}

// A frame that routes the mouse to its components as every frame does.
class ChromeFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

class ChromeWindow : public winlayer::WindowLayer {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hl::SetScreenSize(1280, 1024);
        frame = std::make_unique<ChromeFrame>();
        // A plain container: the component keeps the bounds the test gives it.
        frame->setContentPane(&pane);
        attach(*frame);
        MoveWindow(frame->getHandle(), 0, 0, 800, 600, FALSE);
        ShowWindow(frame->getHandle(), SW_SHOW);
        compat::DispatchPendingMessages();
        frame->getContentContainer()->setBounds(0, 0, 800, 600);
    }
    void TearDown() override {
        frame.reset();
        ScreenTest::TearDown();
    }

    // Puts the component into the frame's content pane and paints it.
    void place(kelComponent& c, int32_t x, int32_t y, int32_t w, int32_t h) {
        kelContainer* pane = frame->getContentContainer();
        pane->add(&c);
        c.setParent(pane);
        c.setParentId(pane->getId());
        c.setBounds(x, y, w, h);
        c.repaint();
    }
    // Each click stands alone: the input clock moves past the double-click time first.
    void click(int x, int y, hl::Button button = hl::Button::Left) {
        hl::AdvanceInputTime(1000);
        hl::Click(frame->getHandle(), x, y, button);
        compat::DispatchPendingMessages();
    }
    void doubleClick(int x, int y) {
        hl::AdvanceInputTime(1000);
        hl::DoubleClick(frame->getHandle(), x, y);
        compat::DispatchPendingMessages();
    }
    // A press here and the release there.
    void drag(int x1, int y1, int x2, int y2) {
        hl::AdvanceInputTime(1000);
        hl::MouseMove(frame->getHandle(), x1, y1);
        hl::MouseDown();
        hl::MouseMove(frame->getHandle(), x2, y2);
        hl::MouseUp();
        compat::DispatchPendingMessages();
    }
    kelColor pixel(int x, int y) const {
        const COLORREF c = compat::GetWindowPixel(frame->getHandle(), x, y);
        return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    // The open menu's item texts and its window's top-left corner on the screen; a click on an item.
    static std::vector<std::u16string> menuTexts(size_t level = 0) {
        return corvanta::test::openMenuTexts(level);
    }
    static POINT menuCorner() { return corvanta::test::openMenuCorner(); }
    static void chooseItem(size_t item, size_t level = 0) { corvanta::test::chooseOpenMenuItem(item, level); }
    static void dismissMenu() { corvanta::test::dismissOpenMenu(); }

    kelContainer pane;
    std::unique_ptr<ChromeFrame> frame;
};

} // namespace chrome
