// Dialogs and message boxes on a real X display look whole: without a window manager the SDL back end
// draws the frame a manager would (a border, a title band with the title, a close box) in a window of
// its own just behind the framed one, so the framed window keeps the place the layer gave it; the
// title band drags the dialog, the close box closes it. Under openbox the manager frames the windows
// and the back end draws none of its own. A box passed no title shows the program's name in its band.
#include "SdlDesktop.h"

#include <sstream>

#include "compat/win32/Display.h"
#include "compat/win32/MessageBox.h"
#include "gui/platform/kelDrawable.h"
#include "support/Programs.h"

using namespace sdldesktop;

namespace {

const kelColor marker(40, 160, 60);

class Block : public kelComponent {
public:
    void paint(kelDrawable* g, const kelRect& area) override { g->fillRectWithColor(area, marker); }
};

class TitledDialog : public kelDialog {
public:
    TitledDialog() { setBounds(0, 0, 360, 200); }
    void windowOpening(const WindowEvent&) override {
        setTitle(u"Shift Report Options");
        setCentered(1);
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->addRow(kelTablePanel::stretch, -1);
        pane->add(&block, 0, 0, 1, 1);
    }
    void actionPerformed(const ActionEvent&) override {}
    void closeRequested() override {
        closeRequests += 1;
        kelDialog::closeRequested();
    }
    Block block;
    int closeRequests = 0;
};

class EmptyFrame : public DrivenFrame {
public:
    void layOut(kelTablePanel* pane) override {
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->addRow(kelTablePanel::stretch, -1);
    }
};

// Where a window's client area stands on the screen.
RECT clientOnScreen(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return RECT{origin.x, origin.y, origin.x + r.right, origin.y + r.bottom};
}

// The back end's frame windows on the display, with their geometry ("x y width height").
std::vector<std::string> frameWindows() {
    std::vector<std::string> frames;
    std::istringstream ids(corvanta::test::runCommandOutput({"xdotool", "search", "--onlyvisible", "--class", "LayerFrame"}));
    for (std::string id; std::getline(ids, id);)
        if (!id.empty()) frames.push_back(corvanta::test::runCommandOutput({"xdotool", "getwindowgeometry", id}));
    return frames;
}

class WindowFramesSdl : public SdlDesktopTest {
protected:
    bool withManager() const { return GetParam(); }

    // The screen shows the window whole: a dark border beside it, a blue title band above it with
    // light letters of the title at its left end, and the close box's red at its right end.
    std::string drawnWhole(HWND window) {
        if (!screenshot()) return "no screenshot";
        const RECT r = clientOnScreen(window);
        const kelColor border = screenPixel(POINT{r.left - 1, (r.top + r.bottom) / 2});
        if (border.red + border.green + border.blue > 330) return "no border beside the window";
        const kelColor band = screenPixel(POINT{(r.left + r.right) / 2, r.top - 12});
        if (band.blue < band.red + 60) return "no title band above the window";
        int letters = 0;
        for (int y = r.top - 20; y < r.top - 4; ++y)
            for (int x = r.left + 6; x < r.left + 60; ++x)
                if (const kelColor c = screenPixel(POINT{x, y}); c.red > 200 && c.green > 200 && c.blue > 200) ++letters;
        if (letters < 10) return "no title written in the band";
        const kelColor close = screenPixel(POINT{r.right - 12, r.top - 19});
        if (close.red < 150 || close.green > 120) return "no close box";
        return "";
    }
};

} // namespace

TEST_P(WindowFramesSdl, DialogsAndQuestionBoxesStandWholeAndTheirFrameMovesAndClosesThem) {
    EmptyFrame frame;
    frame.setTitle(u"Shop Frame");
    TitledDialog dialog;
    RECT placed{}, dragged{};
    std::string dialogLook = "not looked at", boxLook = "not looked at";
    size_t framesWithDialog = 99;
    int answer = -1;

    frame.nested("the dialog shows", [&] {
        if (!dialog.block.painted) return false;
        placed = clientOnScreen(dialog.getHandle());
        return screenshot() && screenPixel(POINT{(placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2})
                                   .isSimilar(marker);
    });
    frame.nested("it stands framed where the layer put it", [&] {
        framesWithDialog = frameWindows().size();
        if (withManager()) return true;
        dialogLook = drawnWhole(dialog.getHandle());
        return dialogLook.empty();
    });
    frame.nested("its title band drags it", [&] {
        if (withManager()) return true;
        const int x = placed.left + 100, y = placed.top - 12;
        return xdotool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mousemove",
                        std::to_string(x + 30), std::to_string(y + 20), "sleep", "0.1", "mousemove",
                        std::to_string(x + 70), std::to_string(y + 45), "sleep", "0.1", "mouseup", "1"});
    });
    frame.nested("it went as far as the pointer, its frame with it", [&] {
        if (withManager()) return true;
        dragged = clientOnScreen(dialog.getHandle());
        return dragged.left == placed.left + 70 && dragged.top == placed.top + 45 && screenshot() &&
               drawnWhole(dialog.getHandle()).empty();
    });
    frame.nested("its close box closes it", [&] {
        if (withManager()) return xdotool({"key", "Escape"});
        return clickAt(POINT{dragged.right - 10, dragged.top - 12});
    });
    frame.then("a titled dialog", [&] {
        dialog.doModal(&frame);
        return true;
    });
    frame.then("a question box", [&] {
        // Passed no title of its own, the box shows the program's name.
        answer = MessageBoxW(frame.getHandle(), u"Save the changes to this product?", u"", MB_YESNO | MB_ICONQUESTION);
        return true;
    });

    // The dialog's steps run on the ticks that reach the frame while the dialog's loop runs; the
    // question box's steps on those of its own loop.
    struct NestedDriver : kelTimerHandler {
        EmptyFrame* frame = nullptr;
        TitledDialog* dialog = nullptr;
        std::function<void()> box;
        void onTimer(int64_t) override {
            frame->runNested(*dialog);
            box();
        }
    } nestedDriver;
    nestedDriver.frame = &frame;
    nestedDriver.dialog = &dialog;
    corvanta::test::Deadline boxTime{std::chrono::seconds(20)};
    bool boxDone = false;
    bool boxNamed = false;
    nestedDriver.box = [&] {
        const auto& records = compat::headless::MessageBoxRecords();
        if (boxDone || records.empty() || records.back().box == nullptr) return;
        const compat::headless::MessageBoxRecord& box = records.back();
        boxLook = withManager() ? std::string() : drawnWhole(box.box);
        boxNamed = !corvanta::test::runCommandOutput({"xdotool", "search", "--onlyvisible", "--name", "^Corvanta$"})
                        .empty();
        if ((!boxLook.empty() || !boxNamed) && !boxTime.passed()) return;
        boxDone = true;
        // "No", pressed where the box shows it.
        const RECT no = box.buttonRects[1];
        POINT p{(no.left + no.right) / 2, (no.top + no.bottom) / 2};
        ClientToScreen(box.box, &p);
        clickAt(p);
    };
    kelTimer nestedTimer;
    nestedTimer.start(&nestedDriver, 50, 0);

    ASSERT_NE(frame.getHandle(), nullptr);
    EXPECT_EQ(frame.run(), 1);
    nestedTimer.stop();
    EXPECT_EQ(frame.failure, "");
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(boxNamed) << "the box's window is named after the program, for the window manager's band";
    ASSERT_FALSE(compat::headless::MessageBoxRecords().empty());
    EXPECT_EQ(compat::headless::MessageBoxRecords().back().title, u"");
    EXPECT_EQ(compat::headless::MessageBoxRecords().back().shownTitle, u"Corvanta");
    if (withManager()) {
        EXPECT_EQ(framesWithDialog, 0u) << "the window manager frames the windows, the back end draws no frame";
    } else {
        // The frame window stands round the dialog, which kept its place and size.
        EXPECT_EQ(dialogLook, "");
        EXPECT_EQ(boxLook, "") << "the question box";
        EXPECT_GE(framesWithDialog, 1u) << "the dialog's frame";
        EXPECT_EQ(dragged.right - dragged.left, placed.right - placed.left);
        EXPECT_EQ(dragged.bottom - dragged.top, placed.bottom - placed.top);
        EXPECT_EQ(dialog.closeRequests, 1) << "the close box asked the dialog to close";
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, WindowFramesSdl, ::testing::Values(false, true),
                         windowManagerName);
