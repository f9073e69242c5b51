// Number fields and framed windows on a real X display, without a window manager and under openbox:
// a click into an amount that shows its zero default selects it (the screen shows the highlight), so
// "12.50" typed with xdotool replaces it in the entry field and in the masked field alike; Ctrl+A
// selects a typed amount for replacing. A question box and a dialog stand whole on the screen: without
// a window manager the layer draws their frame and a title band with the title, and the close box of
// that band closes the dialog.
#include "SdlDesktop.h"

#include "compat/win32/MessageBox.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDrawable.h"

using namespace sdldesktop;

namespace {

const kelColor highlight(0, 162, 232);
// The title band the layer draws where no window manager does: a blue gradient with a white title.
bool isTitleBlue(const kelColor& c) {
    return c.blue > 100 && c.blue > c.red + 50 && c.green < 120;
}

class AmountsFrame : public DrivenFrame {
public:
    void layOut(kelTablePanel* pane) override {
        pane->setMargins(20, 20, 20, 20);
        pane->addColumn(300, -1);
        pane->addRow(30, -1);
        pane->addRow(20, -1);
        pane->addRow(30, -1);
        pane->add(&price, 0, 0, 1, 1);
        pane->add(&total, 0, 2, 1, 1);
        price.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
        price.setText(u"0.00");
        total.setDecimalPlaces(2);
        total.setText(u"0.00");
    }
    kelTextField price;
    kelMaskedField total;
};

class TitledDialog : public kelDialog {
public:
    TitledDialog() { setBounds(0, 0, 360, 200); }
    void windowOpening(const WindowEvent&) override {
        setTitle(u"Item Properties");
        setCentered(1);
        getContentPane()->addColumn(300, -1);
        getContentPane()->addRow(30, -1);
    }
    void actionPerformed(const ActionEvent&) override {}
    bool shown = false;
};

class NumberFieldsSdl : public SdlDesktopTest {
protected:
    // The field shows the highlight of a selection over its text.
    bool highlighted(kelWindow& window, kelComponent& field) {
        if (!screenshot()) return false;
        const kelRect b = field.getBounds();
        for (int x = b.x + 4; x < b.x + 40; ++x)
            if (screenPixel(screenPoint(window, x, b.y + b.height / 2)).isSimilar(highlight)) return true;
        return false;
    }
    // The pixel just above the client area's top, half way across: the title band or the desktop's.
    kelColor aboveClient(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        return screenPixel(POINT{(r.left + r.right) / 2 - 60, r.top - 12});
    }
};

} // namespace

TEST_P(NumberFieldsSdl, ZeroDefaultsAreReplacedCtrlASelectsAndBoxesStandWhole) {
    AmountsFrame frame;
    frame.setTitle(u"Corvanta");
    TitledDialog dialog;
    HWND boxWindow = nullptr;
    kelColor boxTitle, dialogTitle;
    bool boxBorderDrawn = false;

    for (kelComponent* field : {static_cast<kelComponent*>(&frame.price), static_cast<kelComponent*>(&frame.total)}) {
        frame.then("a click into the zero amount", [&frame, field] {
            return field->isShowing() && clickAt(centreOf(frame, field->getBounds()));
        });
        frame.then("selects it on the screen", [this, &frame, field] {
            return field->hasFocus() && highlighted(frame, *field);
        });
        frame.then("12.50 typed", [] { return xdotool({"type", "--delay", "40", "12.50"}); });
        frame.then("replaces it", [&frame, field] {
            const kelString text = field == &frame.price ? frame.price.getText() : frame.total.getText();
            return text.compareTo(u"12.50") == 0;
        });
        frame.then("Ctrl+A and 7", [] { return xdotool({"key", "ctrl+a", "type", "7"}); });
        frame.then("replace the amount", [&frame, field] {
            const kelString text = field == &frame.price ? frame.price.getText() : frame.total.getText();
            return text.compareTo(u"7") == 0;
        });
    }

    // The question box: its frame and title band are on the screen, then Enter answers it.
    kelTimer boxDriver;
    struct BoxDriver : kelTimerHandler {
        std::function<void()> step;
        void onTimer(int64_t) override { step(); }
    } boxSteps;
    boxSteps.step = [&] {
        HWND h = GetForegroundWindow();
        if (h == nullptr || h == frame.getHandle() || boxWindow != nullptr || !screenshot()) return;
        boxTitle = aboveClient(h);
        RECT r;
        GetWindowRect(h, &r);
        boxBorderDrawn = !screenPixel(POINT{r.left - 1, (r.top + r.bottom) / 2}).isSimilar(kelColor(255, 255, 255));
        boxWindow = h;
        xdotool({"key", "Return"});
    };
    frame.then("a question box", [&] {
        boxDriver.start(&boxSteps, 100, 0);
        MessageBoxW(frame.getHandle(), u"Save the changes to this product?", u"Confirm Save?", MB_YESNO);
        boxDriver.stop();
        return true;
    });
    frame.then("a dialog", [&] {
        if (!dialog.shown) dialog.doModal(&frame);
        return true;
    });
    frame.nested("the dialog shows with its title", [&] {
        if (!screenshot()) return false;
        dialogTitle = aboveClient(dialog.getHandle());
        dialog.shown = true;
        if (GetParam()) return xdotool({"key", "Escape"});
        // Without a window manager the close box of the drawn band closes it.
        RECT r;
        GetWindowRect(dialog.getHandle(), &r);
        return clickAt(POINT{r.right - 12, r.top - 12});
    });

    kelTimer dialogDriver;
    struct NestedDriver : kelTimerHandler {
        AmountsFrame* frame = nullptr;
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
    EXPECT_EQ(frame.price.getText().toUtf8(), "7");
    EXPECT_EQ(frame.total.getText().toUtf8(), "7");
    ASSERT_NE(boxWindow, nullptr);
    EXPECT_TRUE(dialog.shown);
    if (!GetParam()) {
        // The layer's own title band above both, and a frame round the white box.
        EXPECT_TRUE(isTitleBlue(boxTitle)) << boxTitle.toString().toUtf8();
        EXPECT_TRUE(isTitleBlue(dialogTitle)) << dialogTitle.toString().toUtf8();
        EXPECT_TRUE(boxBorderDrawn);
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, NumberFieldsSdl, ::testing::Values(false, true),
                         windowManagerName);
