// The tooltip popup: where it goes on the screen, that it is made once, what closes it, and what it
// paints.
#include "WindowLayerSupport.h"

#include "gui/platform/kelTooltip.h"

using namespace winlayer;
namespace hl = compat::headless;

namespace {

class Tooltip : public WindowLayer {
protected:
    void SetUp() override {
        WindowLayer::SetUp();
        hl::SetScreenSize(1280, 1024);
        frame = std::make_unique<RecordingFrame>();
        attach(*frame);
        MoveWindow(frame->getHandle(), 100, 100, 800, 600, FALSE);
        ShowWindow(frame->getHandle(), SW_SHOW);
        frame->getContentContainer()->add(&field);
        field.setParent(frame->getContentContainer());
        field.setBounds(10, 10, 100, 20);
        compat::DispatchPendingMessages();
    }
    void TearDown() override {
        frame.reset();
        WindowLayer::TearDown();
    }
    static RECT rectOf(HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }
    kelComponent field;
    std::unique_ptr<RecordingFrame> frame;
};

} // namespace

TEST_F(Tooltip, StaysOnTheScreenWithoutShrinking) {
    struct Case {
        const char* name;
        int32_t x, y; // client point of the frame at (100, 100)
        RECT want;
    };
    const Case cases[] = {
        {"room enough", 10, 20, {110, 120, 410, 420}},
        {"100 pixels left of the right edge", 1080, 20, {980, 120, 1280, 420}},
        {"near the bottom", 10, 800, {110, 685, 410, 985}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kelTooltip tooltip;
        tooltip.setText(u"Hint");
        tooltip.show(&field, c.x, c.y, 300, 300, 1);
        HWND popup = tooltip.getPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(IsWindowVisible(popup));
        EXPECT_EQ(GetParent(popup), frame->getHandle());
        const RECT r = rectOf(popup);
        EXPECT_EQ(r.left, c.want.left);
        EXPECT_EQ(r.top, c.want.top);
        EXPECT_EQ(r.right, c.want.right);
        EXPECT_EQ(r.bottom, c.want.bottom);
        tooltip.close(1);
        EXPECT_EQ(tooltip.getPopup(), nullptr);
        EXPECT_FALSE(IsWindow(popup));
    }
}

TEST_F(Tooltip, SecondShowLeavesTheVisiblePopupWhereItIs) {
    kelTooltip tooltip;
    tooltip.show(&field, 10, 20, 300, 300, 1);
    HWND popup = tooltip.getPopup();
    tooltip.show(&field, 300, 300, 300, 300, 1);
    EXPECT_EQ(tooltip.getPopup(), popup);
    EXPECT_EQ(rectOf(popup).left, 110);
    tooltip.close(1);
}

TEST_F(Tooltip, ClickInsideKeepsItClickOutsideOrEscapeClosesIt) {
    kelTooltip tooltip;
    tooltip.setText(u"A longer text than the field can show");
    tooltip.show(&field, 10, 20, 300, 300, 1);
    HWND popup = tooltip.getPopup();
    compat::DispatchPendingMessages();
    hl::Click(popup, 20, 20);
    compat::DispatchPendingMessages();
    EXPECT_TRUE(IsWindow(popup));
    EXPECT_EQ(GetFocus(), popup);

    hl::Click(frame->getHandle(), 600, 500);
    compat::DispatchPendingMessages();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(tooltip.getPopup(), nullptr);

    tooltip.show(&field, 10, 20, 300, 300, 1);
    popup = tooltip.getPopup();
    hl::Click(popup, 20, 20);
    hl::PressKey(VK_ESCAPE);
    compat::DispatchPendingMessages();
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(Tooltip, PaintsItsTextOnWhite) {
    kelTooltip tooltip;
    tooltip.setText(u"WWWWWWWW");
    tooltip.show(&field, 10, 20, 300, 300, 1);
    compat::DispatchPendingMessages();
    tooltip.repaint();
    const compat::WindowPixels pixels = compat::ReadWindowPixels(tooltip.getPopup());
    ASSERT_GT(pixels.width, 100);
    EXPECT_EQ(pixels.at(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    int dark = 0;
    for (int x = 0; x < pixels.width; ++x)
        if ((pixels.at(x, pixels.height / 2) & 0xFF) < 100) ++dark;
    EXPECT_GT(dark, 5) << "no text across the middle line";
    tooltip.close(1);
}

TEST_F(Tooltip, WindowsShowTheirTooltipOnlyWithAText) {
    RecordingFrame other;
    attach(other);
    ShowWindow(other.getHandle(), SW_SHOW);
    auto popups = [&] {
        int n = 0;
        EnumWindows(
            [](HWND w, LPARAM count) {
                char16_t name[16] = {};
                GetClassNameW(w, name, 16);
                if (std::u16string(name) == u"#32770" && IsWindowVisible(w)) ++*reinterpret_cast<int*>(count);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&n));
        return n;
    };
    other.showTooltip(5, 5, kelString());
    EXPECT_EQ(popups(), 0);
    other.showTooltip(5, 5, u"Shown");
    EXPECT_EQ(popups(), 1);
}
