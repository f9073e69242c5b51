// The hover tip of a window over controls whose last paint cut their text: the pointer resting on a
// label, a field, a masked field or a combo box too narrow for what it holds shows the whole text in
// a tip that takes no focus; a text that fits and a password show none; moving off, a press or a key
// takes the tip away.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"

using namespace controlstest;

namespace {

using HoverTip = ControlsTest;

// The pointer moving to the middle of the control, as the window procedure hands the move on.
void hoverOver(Screen& screen, const kelComponent& c) {
    MouseEvent e = mouseAt(c.getX() + c.getWidth() / 2, c.getY() + c.getHeight() / 2);
    screen.mouseMoved(e);
}

} // namespace

TEST_F(HoverTip, ACutTextShowsWholeWhileThePointerRestsOnIt) {
    struct Case {
        const char* name;
        std::function<kelComponent&(Screen&)> make;
        const char16_t* tip; // empty: no tip
    };
    kelLabel title, fits;
    kelTextField customer, password, wide;
    kelMaskedField phone;
    kelComboBox method;
    const Case cases[] = {
        {"a label",
         [&](Screen& s) -> kelComponent& {
             title.setText(u"Salon & Spa Software");
             return s.put(title, 60, 25);
         },
         u"Salon & Spa Software"},
        {"a label that fits",
         [&](Screen& s) -> kelComponent& {
             fits.setText(u"Note:");
             return s.put(fits, 200, 25);
         },
         u""},
        {"a read-only field",
         [&](Screen& s) -> kelComponent& {
             customer.setText(u"Olga Brightstone");
             customer.setEnabled(0);
             return s.put(customer, 70, 25);
         },
         u"Olga Brightstone"},
        {"a field that fits",
         [&](Screen& s) -> kelComponent& {
             wide.setText(u"Olga Brightstone");
             return s.put(wide, 300, 25);
         },
         u""},
        {"a password",
         [&](Screen& s) -> kelComponent& {
             password.setPasswordMode();
             password.setText(u"correct horse battery staple");
             return s.put(password, 60, 25);
         },
         u""},
        {"a masked field",
         [&](Screen& s) -> kelComponent& {
             phone.setMask(u"(###) ###-####");
             phone.setText(u"5035550199");
             return s.put(phone, 50, 25);
         },
         u"(503) 555-0199"},
        {"a combo box",
         [&](Screen& s) -> kelComponent& {
             method.addItem(u"American Express", u"AMEX", 0);
             method.selectIndex(0);
             return s.put(method, 70, 25);
         },
         u"American Express"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(400, 200);
        kelComponent& control = c.make(screen);
        screen.repaint();
        hoverOver(screen, control);
        const kelHoverTip& tip = screen.getHoverTip();
        if (*c.tip == 0) {
            EXPECT_FALSE(tip.isShown());
            continue;
        }
        ASSERT_TRUE(tip.isShown());
        EXPECT_EQ(std::u16string(tip.getText().view()), c.tip);
        // The tip never takes the focus from the window.
        EXPECT_NE(GetFocus(), tip.getPopup());
        RECT r;
        GetWindowRect(tip.getPopup(), &r);
        EXPECT_GT(r.right - r.left, control.getWidth()) << "wide enough for the whole text";
        // Off the control, the tip goes.
        screen.mouseMoved(mouseAt(390, 190));
        EXPECT_FALSE(tip.isShown());
        // A press and a key take it away too.
        hoverOver(screen, control);
        ASSERT_TRUE(tip.isShown());
        screen.mousePressed(mouseAt(390, 190));
        EXPECT_FALSE(tip.isShown());
        hoverOver(screen, control);
        screen.keyTyped(typed(u'x'));
        EXPECT_FALSE(tip.isShown());
    }
}

// Why a key was refused is no hover tip: with the pointer gone out of the dialog, moved about or
// resting anywhere for as long as it likes, the hint stays; the next key takes it away, and so does
// the focus moving to another field. A cut text's tip, by contrast, goes once the pointer has left.
TEST_F(HoverTip, ATypingHintStaysWhereverThePointerIsUntilTheNextKeyOrAFocusMove) {
    Screen screen(400, 200);
    kelMaskedField amount;
    kelTextField other;
    kelLabel title;
    title.setText(u"Salon & Spa Software");
    kelTablePanel* pane = screen.getContentPane();
    for (int32_t width : {120, 120, 60}) pane->addColumn(width, -1);
    pane->addRow(25, -1);
    pane->add(&amount, 0, 0, 1, 1);
    pane->add(&other, 1, 0, 1, 1);
    pane->add(&title, 2, 0, 1, 1);
    amount.setDecimalPlaces(2);
    screen.repaint();
    const kelHoverTip& tip = screen.getHoverTip();
    const auto refuseALetter = [&] {
        kelComponent::setFocus(&amount);
        screen.keyTyped(typed(u'x'));
        ASSERT_TRUE(tip.isShown());
        EXPECT_EQ(std::u16string(tip.getText().view()), u"Only digits and one decimal point can be typed here.");
    };
    RECT dialog;
    GetWindowRect(screen.getHandle(), &dialog);

    refuseALetter();
    // The pointer out of the dialog, long past the tips' look whether it is still there.
    compat::headless::MouseMove(dialog.right + 50, dialog.bottom + 50);
    compat::headless::AdvanceTimerClock(2000);
    compat::DispatchPendingMessages();
    EXPECT_TRUE(tip.isShown()) << "the pointer outside the dialog";
    screen.mouseMoved(mouseAt(390, 190));
    EXPECT_TRUE(tip.isShown()) << "the pointer moved over the dialog";
    screen.keyTyped(typed(u'5'));
    EXPECT_FALSE(tip.isShown()) << "the next key";

    refuseALetter();
    kelComponent::setFocus(&other);
    EXPECT_FALSE(tip.isShown()) << "the focus on another field";

    // A cut text's tip is the pointer's: gone once the pointer left the dialog.
    hoverOver(screen, title);
    ASSERT_TRUE(tip.isShown());
    compat::headless::MouseMove(dialog.right + 50, dialog.bottom + 50);
    compat::headless::AdvanceTimerClock(2000);
    compat::DispatchPendingMessages();
    EXPECT_FALSE(tip.isShown()) << "the pointer outside the dialog";
}
