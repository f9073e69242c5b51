// The counter's controls as a clerk meets them on a real X display, without a window manager and
// under openbox: a toolbar with the theme chooser and the cashier shift's drop-down, the home panel's
// button grid of seven tasks in eight slots, a telephone field and an amount field preset to 0.00,
// the payments grid's four titles in 300 pixels, and a customer field too narrow for the name. With
// xdotool the clerk clicks into the empty telephone field and types the number, clicks into the
// amount and types over its zero, rests the pointer on the cut name and types on while its tip
// shows, chooses "Start Cashier Shift" (which opens nothing) and then, under openbox, clicks the title
// bar's close box, which ends the frame at the first click.
#include "gui/controls/SdlDesktop.h"

#include <algorithm>

#include "compat/win32/Menu.h"

#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelToolBar.h"
#include "gui/platform/kelToolBarSpinnerListener.h"

using namespace sdldesktop;

namespace {

constexpr int32_t shiftCommand = 7;
constexpr int32_t startShiftCommand = 701;

class CounterFrame : public DrivenFrame, public kelToolBarSpinnerListener {
public:
    CounterFrame() { setBounds(0, 0, 1000, 700); }
    void layOut(kelTablePanel* pane) override {
        pane->setMargins(10, 10, 10, 10);
        for (int32_t w : {300, 20, 300, 20, 90, 210})
            pane->addColumn(w, -1);
        for (int32_t h : {50, 10, 30, 10, 30, 10, 30, 10, 250, 10, 200})
            pane->addRow(h, -1);
        toolbar.setActionHandler(this);
        toolbar.setSpinnerListener(this, 1);
        for (const char16_t* theme : {u"silver", u"white", u"taupe", u"green", u"blue"})
            toolbar.addSpinnerItem(theme);
        toolbar.addDropDownButton(u"Shift Opening/Closing", shiftCommand, kelString(), 1, 2);
        toolbar.addPopupMenuItem(shiftCommand, u"Start Cashier Shift", startShiftCommand);
        pane->add(&toolbar, 0, 0, 6, 1);
        phone.setMask(u"(###) ###-####");
        amount.setDecimalPlaces(2);
        amount.setText(u"0.00");
        customer.setText(u"Olga Brightstone");
        customer.setEnabled(0);
        pane->add(&phone, 0, 2, 1, 1);
        pane->add(&amount, 0, 4, 1, 1);
        // As the refund entry shows the customer: read-only, in a box too short for the name.
        pane->add(&customer, 4, 2, 1, 1);
        payments.setShowRowNumbers(0);
        payments.setShowPaging(0);
        for (const char16_t* title : {u"Payment Method", u"Amount", u"Status", u"Reference#"})
            payments.addColumn(title, title, 1, 0, 0, 1, kelString());
        pane->add(&payments, 2, 2, 1, 7);
        tasks.setColumns(4);
        tasks.setRows(2);
        for (const char16_t* task : {u"Checkout", u"Returns - Receipt", u"Returns - No Receipt", u"Refund",
                                     u"Layaway", u"Price Check", u"Inventory Check"})
            tasks.addItem(task, task, kelString(), kelColor(), kelColor());
        pane->add(&tasks, 0, 10, 6, 1);
    }
    void actionPerformed(const ActionEvent& event) override {
        if (event.getCommandId() == startShiftCommand) ++shiftsStarted; // nothing opens yet
    }
    void spinnerChanged(int32_t, const kelString&) override {}
    int32_t windowClosing(const WindowEvent&) override {
        if (awaitingCloseBox) closedByCloseBox = true;
        return 1;
    }

    kelToolBar toolbar;
    kelMaskedField phone;
    kelMaskedField amount;
    kelTextField customer;
    kelGridMemory payments;
    kelButtonGrid tasks;
    int shiftsStarted = 0;
    bool awaitingCloseBox = false;
    bool closedByCloseBox = false;
};

using CounterSdl = SdlDesktopTest;

// How many different colours the rectangle of the screen shows.
int coloursIn(const corvanta::test::XScreenshot& shot, POINT topLeft, int width, int height) {
    std::vector<uint32_t> seen;
    for (int y = topLeft.y; y < topLeft.y + height; ++y)
        for (int x = topLeft.x; x < topLeft.x + width; ++x) {
            const auto c = shot.pixel(x, y);
            const uint32_t v = static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b);
            if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
        }
    return static_cast<int>(seen.size());
}

} // namespace

TEST_P(CounterSdl, AClerkTypesIntoFieldsReadsCutTextsAndClosesAfterADropDown) {
    const bool windowManager = GetParam();
    CounterFrame frame;
    frame.setTitle(u"Corvanta Counter");
    kelString phoneTyped, amountTyped;
    std::string tipSeen;

    frame.then("the frame shows",
               [&] { return frame.tasks.painted && frame.toolbar.painted && screenshot(); });
    frame.then("the theme chooser shows its value and the empty slot nothing", [&] {
        EXPECT_EQ(frame.toolbar.getSpinnerValue().toUtf8(), "silver");
        const kelRect value = frame.toolbar.getSpinnerValueRect();
        EXPECT_GT(
            coloursIn(shot, screenPoint(frame, value.x + 2, value.y + 2), value.width - 4, value.height - 4),
            2)
            << "the value's letters are drawn";
        const kelRect seventh = frame.tasks.getItemBounds(6);
        const POINT eighth = screenPoint(frame, seventh.getRight() + 12, seventh.y + 2);
        EXPECT_EQ(coloursIn(shot, eighth, seventh.width - 4, seventh.height - 4), 1)
            << "no button in the empty slot";
        return true;
    });
    frame.then("a click into the empty telephone field",
               [&] { return clickAt(centreOf(frame, frame.phone.getBounds())); });
    frame.then("the number typed", [&] {
        return frame.phone.hasFocus() && xdotool({"type", "--delay", "40", "5035550199"});
    });
    frame.then("lands in the field", [&] {
        phoneTyped = frame.phone.getText();
        return phoneTyped.compareTo(u"5035550199") == 0;
    });
    frame.then("a click into the amount's zero",
               [&] { return clickAt(centreOf(frame, frame.amount.getBounds())); });
    frame.then("a 5 typed", [&] {
        return frame.amount.hasFocus() && xdotool({"type", "--delay", "40", "5"});
    });
    frame.then("replaces it", [&] {
        amountTyped = frame.amount.getText();
        return amountTyped.compareTo(u"5") == 0;
    });
    frame.then("the payments' titles are whole; the pointer rests on the cut name", [&] {
        for (int32_t c = 0; c < 4; ++c)
            EXPECT_EQ(frame.payments.getColumn(c).cutTitle.toUtf8(), "") << c;
        const POINT p = centreOf(frame, frame.customer.getBounds());
        return xdotool({"mousemove", at(p)[0], at(p)[1]});
    });
    frame.then("its tip shows the whole name", [&] {
        const kelHoverTip& tip = frame.getHoverTip();
        if (!tip.isShown()) return false;
        tipSeen = tip.getText().toUtf8();
        RECT r;
        GetWindowRect(tip.getPopup(), &r);
        if (!screenshot()) return false;
        const kelColor px = screenPixel(POINT{(r.left + r.right) / 2, r.top + 2});
        return px.isSimilar(kelColor(255, 255, 225));
    });
    frame.then("typing goes on into the amount while it shows", [&] {
        return xdotool({"type", "--delay", "40", "0"});
    });
    frame.then("the amount has it", [&] { return frame.amount.getText().compareTo(u"50") == 0; });
    frame.then("the pointer leaves", [&] {
        const POINT p = centreOf(frame, frame.phone.getBounds());
        return xdotool({"mousemove", at(p)[0], at(p)[1]});
    });
    frame.then("and the tip goes", [&] { return !frame.getHoverTip().isShown(); });
    frame.then("the shift drop-down opens", [&] {
        const kelRect entry = frame.toolbar.getEntries().at(0).entryRect;
        return clickAt(centreOf(frame, entry));
    });
    frame.then("Start Cashier Shift is chosen", [&] {
        const auto menus = compat::OpenMenus();
        if (menus.empty() || menus[0].items.empty()) return false;
        const RECT& item = menus[0].items[0].rect;
        POINT p{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ClientToScreen(menus[0].window, &p);
        return clickAt(p);
    });
    frame.then("it opened nothing and holds nothing", [&] {
        if (frame.shiftsStarted != 1 || !compat::OpenMenus().empty()) return false;
        // Nothing keeps the pointer: the next click is not ours unless it is on our window.
        EXPECT_EQ(GetCapture(), nullptr);
        return true;
    });
    if (windowManager) {
        frame.then("the title bar's close box", [&] {
            RECT client{};
            GetWindowRect(frame.getHandle(), &client);
            frame.awaitingCloseBox = true;
            // openbox's close button stands at the right end of the title bar above the client area.
            return clickAt(POINT{client.right - 10, client.top - 10});
        });
        frame.then("ends the frame at the first click", [&] { return false; });
    }

    ASSERT_NE(frame.getHandle(), nullptr);
    EXPECT_EQ(frame.run(), 1);
    EXPECT_EQ(phoneTyped.toUtf8(), "5035550199");
    EXPECT_EQ(amountTyped.toUtf8(), "5");
    EXPECT_EQ(tipSeen, "Olga Brightstone");
    if (windowManager) {
        EXPECT_TRUE(frame.closedByCloseBox) << frame.failure;
    } else {
        EXPECT_EQ(frame.failure, "");
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, CounterSdl, ::testing::Values(false, true),
                         windowManagerName);
