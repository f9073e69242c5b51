// Number fields on a real X display, without a window manager and under openbox: a click into an
// amount that shows its zero default selects it (the screen shows the highlight, even while the
// frame's loop is kept busy by the test's own timer), so "12.50" typed with xdotool replaces it in the
// entry field and in the masked field alike; Ctrl+A selects a typed amount for replacing.
#include "SdlDesktop.h"

#include <chrono>

#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDrawable.h"

using namespace sdldesktop;

namespace {

const kelColor highlight(0, 162, 232);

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
};

} // namespace

TEST_P(NumberFieldsSdl, AClickReplacesAZeroDefaultAndCtrlASelects) {
    AmountsFrame frame;
    frame.setTitle(u"Corvanta");

    for (kelComponent* field : {static_cast<kelComponent*>(&frame.price), static_cast<kelComponent*>(&frame.total)}) {
        frame.then("a click into the zero amount", [&frame, field] {
            return field->isShowing() && clickAt(centreOf(frame, field->getBounds()));
        });
        frame.then("selects it, as the screen shows", [this, &frame, field] {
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

    ASSERT_NE(frame.getHandle(), nullptr);
    EXPECT_EQ(frame.run(), 1);
    EXPECT_EQ(frame.failure, "");
    EXPECT_EQ(frame.price.getText().toUtf8(), "7");
    EXPECT_EQ(frame.total.getText().toUtf8(), "7");
}

// A key refused is told below the field, and the hint stays with the pointer gone off the window,
// past the look a hover tip takes every quarter second whether the pointer is still there; the next
// key takes it away.
TEST_P(NumberFieldsSdl, ARefusedKeyIsToldUntilTheNextKeyWhereverThePointerIs) {
    AmountsFrame frame;
    frame.setTitle(u"Corvanta");
    const kelHoverTip& hint = frame.getHoverTip();
    std::chrono::steady_clock::time_point away;
    frame.then("a click into the price", [&frame] {
        return frame.price.isShowing() && clickAt(centreOf(frame, frame.price.getBounds()));
    });
    frame.then("gives it the keyboard", [&frame] { return frame.price.hasFocus(); });
    frame.then("a letter typed", [] { return xdotool({"type", "x"}); });
    frame.then("is refused and told", [&hint] {
        return hint.isShown() && hint.getText().compareTo(u"Only digits and one decimal point can be typed here.") == 0;
    });
    frame.then("the pointer off the window", [&away] {
        away = std::chrono::steady_clock::now();
        return xdotool({"mousemove", "1270", "1010"});
    });
    frame.then("a second later the hint is there", [&frame, &hint, &away] {
        if (!hint.isShown()) {
            frame.failure = "the hint went with the pointer";
            return true;
        }
        return std::chrono::steady_clock::now() - away > std::chrono::seconds(1);
    });
    frame.then("a digit typed", [] { return xdotool({"type", "5"}); });
    frame.then("takes the hint away", [&frame, &hint] { return !hint.isShown() && frame.price.getText().compareTo(u"5") == 0; });

    ASSERT_NE(frame.getHandle(), nullptr);
    EXPECT_EQ(frame.run(), 1);
    EXPECT_EQ(frame.failure, "");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, NumberFieldsSdl, ::testing::Values(false, true),
                         windowManagerName);
