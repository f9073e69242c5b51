// The window layer as a user meets it on a real X display, once without a window manager (a kiosk)
// and once under Debian's openbox: a frame with a text field and a long list runs through the SDL
// back end, a centred modal dialog is looked for on the server's screen and its button pressed with
// xdotool, keys are typed after a popup menu closed, and the list's scroll-bar thumb is dragged to
// the end. The frame drives each step from a timer inside its own loops. scripts/install-deps
// installs Xvfb, xdotool, xwd and openbox.
#include "SdlDesktop.h"

#include "compat/win32/Menu.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDrawable.h"

using namespace sdldesktop;

namespace {

const kelColor marker(200, 30, 40);

// A block of one colour that the screenshot looks for.
class Marker : public kelComponent {
public:
    void paint(kelDrawable* g, const kelRect& area) override { g->fillRectWithColor(area, marker); }
};

// Rows behind the component's built-in scroll bar, as a list or table reports them; the pointer is
// the window's own (no stand-in), which is what a thumb drag follows.
class RowList : public kelComponent {
public:
    int32_t isScrollable() override { return 1; }
    int64_t getScrollRowCount() override { return 300; }
    int64_t getScrollPosition() override { return first; }
    int64_t getScrollPageSize() override { return 20; }
    void setScrollPosition(int64_t row) override { first = row; }
    void paint(kelDrawable* g, const kelRect& area) override { g->fillRectWithColor(area, kelColor(250, 250, 250)); }
    int64_t first = 0;
};

// A modal dialog centred on the screen: a marker block above a button that closes it.
class CentredDialog : public kelDialog {
public:
    CentredDialog() { setBounds(0, 0, 320, 180); }
    void windowOpening(const WindowEvent&) override {
        setCentered(1);
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(300, -1);
        pane->addRow(60, -1);
        pane->addRow(10, -1);
        pane->addRow(40, -1);
        pane->add(&block, 0, 0, 1, 1);
        pane->add(&button, 0, 2, 1, 1);
        button.setText(u"Press");
        button.setActionHandler(this);
    }
    void actionPerformed(const ActionEvent& event) override {
        if (event.getSourceId() != button.getId()) return;
        pressed = true;
        close();
    }
    Marker block;
    kelButton button;
    bool pressed = false;
};

// The desktop's frame: a text field, a marker block and a long list.
class DesktopFrame : public DrivenFrame {
public:
    void layOut(kelTablePanel* pane) override {
        pane->setMargins(20, 20, 20, 20);
        pane->addColumn(300, -1);
        pane->addColumn(20, -1);
        pane->addColumn(300, -1);
        pane->addRow(30, -1);
        pane->addRow(20, -1);
        pane->addRow(400, -1);
        pane->add(&field, 0, 0, 1, 1);
        pane->add(&frameMarker, 2, 0, 1, 1);
        pane->add(&area, 0, 2, 3, 1);
    }

    kelTextField field;
    Marker frameMarker;
    RowList area;
};

class DesktopSdl : public SdlDesktopTest {
protected:
    // Whether the server's screen shows the marker colour at a point.
    bool shows(POINT p) { return screenshot() && screenPixel(p).isSimilar(marker); }
};

} // namespace

TEST_P(DesktopSdl, DialogsKeysAndScrollBarsWorkWithRealInput) {
    DesktopFrame frame;
    frame.setTitle(u"Corvanta");
    CentredDialog dialog;
    RECT dialogRect{};
    std::string popupSeen;
    int64_t lastRow = -1;

    frame.then("the frame shows",
               [&] { return frame.frameMarker.painted && shows(centreOf(frame, frame.frameMarker.getBounds())); });
    frame.nested("the dialog shows where the layer placed it", [&] {
        if (!dialog.block.painted) return false;
        if (!shows(centreOf(dialog, dialog.block.getBounds()))) return false;
        GetWindowRect(dialog.getHandle(), &dialogRect);
        return true;
    });
    frame.nested("a click presses its button", [&] {
        const POINT p = centreOf(dialog, dialog.button.getBounds());
        return xdotool({"mousemove", at(p)[0], at(p)[1], "click", "1"});
    });
    frame.then("a centred modal dialog", [&] {
        if (!dialog.pressed) dialog.doModal(&frame);
        return true;
    });
    frame.then("a click into the text field", [&] {
        const POINT p = centreOf(frame, frame.field.getBounds());
        return xdotool({"mousemove", at(p)[0], at(p)[1], "click", "1"});
    });
    frame.then("the field has the focus", [&] { return frame.field.hasFocus(); });
    frame.then("its context menu opens and Escape closes it", [&] {
        const POINT p = centreOf(frame, frame.field.getBounds());
        if (!xdotool({"mousemove", at(p)[0], at(p)[1], "click", "3"})) return false;
        popupSeen = "asked";
        return true;
    });
    frame.then("the menu was shown and is gone", [&] {
        if (!compat::OpenMenus().empty()) {
            popupSeen = "shown";
            xdotool({"key", "Escape"});
            return false;
        }
        return popupSeen == "shown";
    });
    frame.then("keys typed after the menu", [&] { return xdotool({"type", "--delay", "40", "xy"}); });
    frame.then("reach the text field", [&] { return frame.field.getText().compareTo(u"xy") == 0; });
    frame.then("the thumb is dragged to the bottom", [&] {
        const kelRect thumb = frame.area.getScrollBar().thumb, track = frame.area.getScrollBar().track;
        if (thumb.height <= 0) return false;
        const POINT start = centreOf(frame, thumb);
        const POINT end = screenPoint(frame, thumb.x + thumb.width / 2, track.y + track.height + 40);
        std::vector<std::string> drag{"mousemove", at(start)[0], at(start)[1], "mousedown", "1"};
        for (int i = 1; i <= 12; ++i) {
            const int y = start.y + (end.y - start.y) * i / 12;
            for (const std::string& a : {std::string("mousemove"), std::to_string(start.x), std::to_string(y),
                                         std::string("sleep"), std::string("0.05")})
                drag.push_back(a);
        }
        drag.push_back("mouseup");
        drag.push_back("1");
        return xdotool(drag);
    });
    frame.then("the list shows its last rows", [&] {
        lastRow = frame.area.getScrollPosition();
        return lastRow == frame.area.getScrollRowCount() - frame.area.getScrollPageSize();
    });

    // The dialog's steps run on the ticks that reach the frame while the dialog's loop runs.
    kelTimer dialogDriver;
    struct NestedDriver : kelTimerHandler {
        DesktopFrame* frame = nullptr;
        kelDialog* dialog = nullptr;
        void onTimer(int64_t) override { frame->runNested(*dialog); }
    } nestedDriver;
    nestedDriver.frame = &frame;
    nestedDriver.dialog = &dialog;
    dialogDriver.start(&nestedDriver, 50, 0);

    ASSERT_NE(frame.getHandle(), nullptr);
    EXPECT_EQ(frame.run(), 1);
    dialogDriver.stop();
    EXPECT_EQ(frame.failure, "");
    EXPECT_TRUE(dialog.pressed);

    // Centred on the screen, as the layer placed it and the screenshot found it.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    EXPECT_NEAR((dialogRect.left + dialogRect.right) / 2, screenWidth / 2, 2) << dialogRect.left;
    EXPECT_GT(dialogRect.top, 150);
    EXPECT_EQ(frame.field.getText().toUtf8(), "xy");
    EXPECT_EQ(lastRow, frame.area.getScrollRowCount() - frame.area.getScrollPageSize());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, DesktopSdl, ::testing::Values(false, true), windowManagerName);
