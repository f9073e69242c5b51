// The list and touch controls in a modal dialog on the real window layer, driven by injected input as
// the display delivers it: button-grid clicks and paging, a combo box opened by a click and chosen
// from its popup by keys and by first letter, and a spinner button held while its timer repeats.
#include "FramedWindowLayer.h"
#include "gui/platform/WindowLayerSupport.h"

#include <functional>

#include "compat/win32/Menu.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelColorChooserField.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelGetColorDialog.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/Win32Window.h"

using namespace winlayer;
namespace hl = compat::headless;

namespace {

// Lets a test follow what a grid, a combo box and a spinner report. The constructor makes the form
// the handler of all three controls, windowOpening lays them out and fills them, and each handler
// appends a copy of its event to its own vector. Nothing clears those vectors, so the sizes the
// steps compare are totals since the form was made.
class ListForm : public kelDialog, public kelSelectionHandler, public kelDataChangeHandler {
public:
    ListForm() {
        setBounds(0, 0, 500, 500);
        grid.setActionHandler(this);
        combo.setSelectionHandler(this);
        spinner.setDataChangeHandler(this);
    }
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(300, -1);
        // Rows 1 and 3 are 10-high gaps, so the controls go to rows 0, 2 and 4. Adding or removing
        // a height here shifts the row numbers used below.
        for (int32_t height : {200, 10, 30, 10, 30})
            pane->addRow(height, -1);
        pane->add(&grid, 0, 0, 1, 1);
        pane->add(&combo, 0, 2, 1, 1);
        pane->add(&spinner, 0, 4, 1, 1);
        // Four cells for six items, so items 4 and 5 can only be reached by paging.
        grid.setRows(2);
        grid.setColumns(2);
        // The second string is the command that a click reports: item 1 carries 100 + 1, which
        // arrives as command text "101" and command id 101.
        for (int i = 0; i < 6; ++i)
            grid.addItem(kelString(u"Task ") + kelString(i), kelString(100 + i), kelString(), kelColor(),
                         kelColor());
        // Twenty-five items, each with its own first letter.
        for (char16_t c = u'A'; c < u'A' + 25; ++c)
            combo.addItem(kelString(c) + u" item", kelString(), 0);
    }
    void actionPerformed(const ActionEvent& event) override { actions.push_back(event); }
    void selectionChanged(const SelectionEvent& event) override { selections.push_back(event); }
    void dataChanged(const ChangeEvent& event) override { changes.push_back(event); }

    kelButtonGrid grid;
    // Its 25 items open the list's own popup window, so steps ask getList().isOpen(). A list of up
    // to nineteen would open as a menu and show up in OpenMenus() instead.
    kelComboBox combo;
    kelSpinner spinner;
    std::vector<ActionEvent> actions;
    std::vector<SelectionEvent> selections;
    std::vector<ChangeEvent> changes;
};

// A form with combo boxes of 4, 19 and 20 items.
class ShortListForm : public kelDialog, public kelSelectionHandler {
public:
    ShortListForm() {
        setBounds(0, 0, 400, 400);
        // Only this combo box reports to the form; a choice in nineteen or twenty leaves
        // selections as it was.
        combo.setSelectionHandler(this);
    }
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(150, -1);
        pane->addColumn(150, -1);
        pane->addRow(30, -1);
        pane->add(&combo, 0, 0, 1, 1);
        pane->add(&nineteen, 1, 0, 1, 1);
        pane->addRow(30, -1);
        pane->add(&twenty, 1, 1, 1, 1);
        for (const char16_t* t : {u"Cash", u"Check", u"Card", u"Coupon"})
            combo.addItem(t, u"", 0);
        for (int i = 0; i < 20; ++i) {
            if (i < 19) nineteen.addItem(kelString(u"Line ") + kelString(i), kelString(), 0);
            twenty.addItem(kelString(u"Line ") + kelString(i), kelString(), 0);
        }
    }
    void actionPerformed(const ActionEvent&) override {}
    void selectionChanged(const SelectionEvent& event) override { selections.push_back(event); }
    kelComboBox combo;
    kelComboBox nineteen;
    kelComboBox twenty;
    std::vector<SelectionEvent> selections;
};

// A failed ASSERT returns from this helper only; the step that called it carries on. An item index
// past the end of the menu makes at() throw.
void clickMenuItem(size_t item) {
    const auto menus = compat::OpenMenus();
    ASSERT_EQ(menus.size(), 1u);
    const RECT& r = menus[0].items.at(item).rect;
    hl::Click(menus[0].window, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Clicks the middle of a rectangle of the window's client area, laid out as the window shows it.
void clickAt(kelWindow& window, const kelRect& r) {
    hl::Click(window.getHandle(), r.x + r.width / 2, r.y + r.height / 2);
}

} // namespace

// Tests queue their steps with then() before doModal, and the steps act on the form while it is
// open. A step usually ends by injecting input and the next one checks the effect, so keep a check
// out of the step that sends its input.
class ListControlsInput : public controltest::FramedWindowLayer {
protected:
    static void finish(kelDialog& dialog) {
        dialog.close();
        // WM_NULL does nothing by itself, but it gives a loop that is waiting for messages one to
        // wake up on, so that it can notice the dialog was closed.
        PostMessageW(nullptr, WM_NULL, 0, 0);
    }
};

TEST_F(ListControlsInput, ClicksKeysAndAHeldButtonReachTheControls) {
    ListForm form;
    then([&] {
        form.repaint(); // laid out before the first click
        clickAt(form, form.grid.getItemBounds(1));
    });
    then([&] {
        ASSERT_EQ(form.actions.size(), 1u);
        EXPECT_EQ(form.actions[0].commandText.view(), u"101");
        EXPECT_EQ(form.actions[0].getCommandId(), 101);
        // With six items and four cells, the highest first item that still fills the page is 6 - 4
        // = 2.
        clickAt(form, form.grid.getPageDownRect());
    });
    then([&] {
        EXPECT_EQ(form.grid.getFirstVisible(), 2); // the last full page of six buttons, two by two
        EXPECT_EQ(form.grid.getLastVisible(), 5);
        clickAt(form, form.grid.getItemBounds(5));
    });
    then([&] {
        ASSERT_EQ(form.actions.size(), 2u);
        EXPECT_EQ(form.actions[1].commandText.view(), u"105");
        clickAt(form, form.combo.getBounds()); // opens the scrolling popup of 25 items
    });
    then([&] {
        ASSERT_EQ(form.combo.getList().isOpen(), 1);
        // Nothing is selected yet, so the first Down lands on "A item" and the second on "B item",
        // which Return takes.
        hl::PressKey(VK_DOWN);
        hl::PressKey(VK_DOWN);
        hl::PressKey(VK_RETURN);
    });
    then([&] {
        EXPECT_EQ(form.combo.getList().isOpen(), 0);
        EXPECT_EQ(form.combo.getSelectedText().view(), u"B item");
        // Moving through the open popup reported nothing; only Return did. With the popup closed,
        // the typed k and the Down after it each select at once, which makes the three events
        // expected later.
        ASSERT_EQ(form.selections.size(), 1u);
        EXPECT_TRUE(form.combo.hasFocus());
        hl::TypeText(u"k");
    });
    then([&] {
        EXPECT_EQ(form.combo.getSelectedText().view(), u"K item");
        hl::PressKey(VK_DOWN);
    });
    then([&] {
        EXPECT_EQ(form.combo.getSelectedText().view(), u"L item");
        EXPECT_EQ(form.selections.size(), 3u);
        const kelRect up = form.spinner.getIncrementButton();
        hl::MouseMove(form.getHandle(), up.x + up.width / 2, up.y + up.height / 2);
        // MouseDown takes no position and presses where the pointer is, so the move has to come
        // first. The button stays down across the following steps.
        hl::MouseDown();
    });
    // Served until the held button's timer stepped twice more; the loop waits for the timer meanwhile.
    std::function<void()> whileHeld = [&] {
        // A lower bound, since the timer may step more than once between two looks. For the same
        // reason the final check compares the number of changes with the value reached, not with
        // 3.
        if (form.spinner.getValue().toLong() < 3) {
            // Queues itself again, which is why it is a named std::function. It is captured by
            // reference and must stay in scope until doModal returns.
            then(whileHeld);
            return;
        }
        EXPECT_EQ(form.spinner.isRepeating(), 1);
        hl::MouseUp();
        then([&] {
            EXPECT_EQ(form.spinner.isRepeating(), 0);
            EXPECT_EQ(form.changes.size(), static_cast<size_t>(form.spinner.getValue().toLong()));
            finish(form);
        });
    };
    then(whileHeld);
    EXPECT_EQ(form.doModal(frame.get()), 1);
    EXPECT_EQ(form.isModified(), 1);
}

TEST_F(ListControlsInput, ShortListsOpenAsAPopupMenuOfTheItemTexts) {
    ShortListForm form;
    // Copied while the menu is open, because the checks run a step later, when the click has
    // already closed it.
    std::vector<compat::MenuView> shown;
    HWND owner = nullptr;
    then([&] {
        form.repaint(); // laid out before the first click
        clickAt(form, form.combo.getBounds());
    });
    then([&] {
        shown = compat::OpenMenus();
        // With no menu open, shown[0] would not exist; clickMenuItem then records the failure.
        if (!shown.empty()) owner = GetParent(shown[0].window);
        clickMenuItem(2);
    });
    then([&] {
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_EQ(shown[0].items.size(), 4u);
        EXPECT_EQ(shown[0].items[3].text, u"Coupon");
        EXPECT_EQ(owner, form.getHandle());
        EXPECT_EQ(form.combo.getSelectedText().view(), u"Card");
        EXPECT_EQ(form.selections.size(), 1u);
        clickAt(form, form.combo.getBounds());
    });
    then([] { hl::PressKey(VK_ESCAPE); }); // dismissed: nothing changes
    then([&] {
        EXPECT_EQ(form.combo.getSelectedText().view(), u"Card");
        EXPECT_EQ(form.selections.size(), 1u);
        clickAt(form, form.nineteen.getBounds()); // nineteen items still make a menu
    });
    then([&] {
        shown = compat::OpenMenus();
        clickMenuItem(1);
    });
    then([&] {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].items.size(), 19u);
        EXPECT_EQ(form.nineteen.getSelectedText().view(), u"Line 1");
        clickAt(form, form.twenty.getBounds()); // twenty the list's own popup window
    });
    then([&] {
        EXPECT_TRUE(compat::OpenMenus().empty());
        EXPECT_EQ(form.twenty.getList().isOpen(), 1);
        hl::PressKey(VK_ESCAPE);
    });
    then([&] {
        EXPECT_EQ(form.twenty.getList().isOpen(), 0);
        EXPECT_EQ(form.twenty.getSelectedIndex(), -1);
        finish(form);
    });
    EXPECT_EQ(form.doModal(frame.get()), 1);
}

TEST_F(ListControlsInput, TheColourFieldTakesTheDialogsColourOnlyAfterOk) {
    class ColourForm : public kelDialog {
    public:
        ColourForm() { setBounds(0, 0, 300, 200); }
        void windowOpening(const WindowEvent&) override {
            kelTablePanel* pane = getContentPane();
            pane->setMargins(10, 10, 10, 10);
            pane->addColumn(60, -1);
            pane->addRow(30, -1);
            pane->add(&field, 0, 0, 1, 1);
        }
        void actionPerformed(const ActionEvent&) override {}
        kelColorChooserField field;
    } form;
    // The field opens the colour dialog itself, so the test finds it through the focused window.
    // The result is null when the focus is elsewhere, and it has to be looked up afresh for each
    // opening.
    auto colourDialog = [] { return dynamic_cast<kelGetColorDialog*>(windowObjectOf(GetFocus())); };
    auto same = [](const kelColor& c, int r, int g, int b) {
        return c.red == r && c.green == g && c.blue == b;
    };
    // In the open colour dialog: the ninth colour, then OK or Cancel.
    auto pickNinthColourAnd = [&](bool ok) {
        kelGetColorDialog* d = colourDialog();
        ASSERT_NE(d, nullptr);
        // Lays out the chart and the buttons before their bounds are read for the clicks.
        d->repaint();
        clickAt(*d, d->colorChart.getCellBounds(8));
        clickAt(*d, ok ? d->getOkButton().getBounds() : d->getCancelButton().getBounds());
    };
    then([&] {
        form.repaint();
        EXPECT_TRUE(same(form.field.getColor(), 0, 0, 0)); // a new field shows black
        clickAt(form, form.field.getBounds());
    });
    // Cancel comes after a colour was picked, so this shows that the pick alone does not reach the
    // field.
    then([&] { pickNinthColourAnd(false); });
    then([&] {
        EXPECT_TRUE(same(form.field.getColor(), 0, 0, 0)); // cancelled: unchanged
        EXPECT_FALSE(form.field.hasFocus());
        clickAt(form, form.field.getBounds());
    });
    then([&] { pickNinthColourAnd(true); });
    then([&] {
        EXPECT_TRUE(same(form.field.getColor(), 152, 12, 51));
        // Reads the window as well as the stored value, to show that the field was repainted in
        // the new colour. The point (20, 15) lies inside its 60 by 30 cell.
        const COLORREF c =
            compat::GetWindowPixel(form.getHandle(), form.field.getX() + 20, form.field.getY() + 15);
        EXPECT_EQ(GetRValue(c), 152);
        EXPECT_EQ(GetGValue(c), 12);
        finish(form);
    });
    EXPECT_EQ(form.doModal(frame.get()), 1);
}
