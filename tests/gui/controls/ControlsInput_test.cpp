// The controls in a modal dialog on the real window layer, driven by injected input as the display
// delivers it: clicks, typed text, Shift and Ctrl with the caret keys, Enter, a drag selection, the
// telephone mask, and a button press that leaves the button before it is released.
#include "FramedWindowLayer.h"
#include "gui/platform/WindowLayerSupport.h"

#include "core/kelUtilities.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDrawable.h"

using namespace winlayer;
namespace hl = compat::headless;

namespace {

// A form with five controls that is its own handler: events from the controls land in two lists in
// the order they were fired, so counts in the tests run across controls.
class FormDialog : public kelDialog, public kelDataChangeHandler {
public:
    FormDialog() {
        setTitle(kelString(u"Form"));
        setBounds(0, 0, 500, 400);
        for (kelComponent* c : std::initializer_list<kelComponent*>{&name, &phone, &save, &taxable, &notes}) {
            c->setActionHandler(this);
            c->setDataChangeHandler(this);
        }
        save.setText(u"Save");
    }
    // The layout is made when the window opens, so the tests read the controls' positions inside
    // their steps and not before doModal. add takes the column first and then the row: the
    // controls fill column 0, rows 0 to 4.
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(300, -1);
        for (int32_t height : {30, 30, 40, 30, 100})
            pane->addRow(height, -1);
        pane->add(&name, 0, 0, 1, 1);
        pane->add(&phone, 0, 1, 1, 1);
        pane->add(&save, 0, 2, 1, 1);
        pane->add(&taxable, 0, 3, 1, 1);
        pane->add(&notes, 0, 4, 1, 1);
        phone.setPhoneMask();
        taxable.setText(u"Taxable");
    }
    void actionPerformed(const ActionEvent& event) override { actions.push_back(event); }
    void dataChanged(const ChangeEvent& event) override { changes.push_back(event); }

    kelTextField name;
    kelMaskedField phone;
    kelButton save;
    kelCheckBox taxable;
    kelTextArea notes;
    std::vector<ActionEvent> actions;
    std::vector<ChangeEvent> changes;
};

// The steps given to then() are queued and run one by one from the modal loop. Injected input is
// handled between them, which is why a step checks what the one before it did.
class ControlsInput : public controltest::KeysWindowLayer {
protected:
    // A step that clicks into the middle-left of a component.
    void clickInto(FormDialog& dialog, kelComponent& c, int32_t dx = 10) {
        // dx counts from the left edge, so the click lands near the start of the control however
        // wide its column is.
        hl::Click(dialog.getHandle(), c.getX() + dx, c.getY() + c.getHeight() / 2);
    }
    static std::u16string selectedOf(const kelTextField& field) {
        kelString out;
        field.getSelectedText(out);
        return std::u16string(out.view());
    }
};

} // namespace

TEST_F(ControlsInput, TypingSelectingAndEnterInATextField) {
    FormDialog dialog;
    then([&] { clickInto(dialog, dialog.name); });
    then([&] {
        EXPECT_TRUE(dialog.name.hasFocus());
        hl::TypeText(u"Hello world");
    });
    then([&] {
        EXPECT_EQ(dialog.name.getText().view(), u"Hello world");
        // One change event for each typed character: "Hello world" has 11.
        EXPECT_EQ(dialog.changes.size(), 11u);
        EXPECT_EQ(dialog.isModified(), 1);
        for (int i = 0; i < 5; ++i)
            hl::PressKey(VK_LEFT, {VK_SHIFT});
    });
    then([&] {
        EXPECT_EQ(selectedOf(dialog.name), u"world");
        // End drops the selection and puts the caret at 11. Ctrl+Left goes back one word to 6, and
        // Shift+End selects 6 to 11, "world" again, this time from left to right.
        hl::PressKey(VK_END);
        hl::PressKey(VK_LEFT, {VK_CONTROL});
        hl::PressKey(VK_END, {VK_SHIFT});
    });
    then([&] {
        EXPECT_EQ(selectedOf(dialog.name), u"world");
        // Typing replaces the selected word, and Enter then fires the action event that carries
        // the field's whole text.
        hl::TypeText(u"there");
        hl::PressKey(VK_RETURN);
    });
    then([&] {
        EXPECT_EQ(dialog.name.getText().view(), u"Hello there");
        ASSERT_FALSE(dialog.actions.empty());
        EXPECT_EQ(dialog.actions.back().getSourceId(), dialog.name.getId());
        EXPECT_EQ(dialog.actions.back().firstText.view(), u"Hello there");
        hl::PressKey('A', {VK_CONTROL});
        hl::PressKey('C', {VK_CONTROL});
    });
    then([&] {
        kelString clip;
        pasteFromClipboard(clip);
        EXPECT_EQ(clip.view(), u"Hello there");
        dialog.close();
    });
    // The steps above run inside this call, which returns once the last of them closes the dialog.
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
}

TEST_F(ControlsInput, DragSelectsAndTheMaskFormatsTypedDigits) {
    FormDialog dialog;
    int32_t charWidth = 0;
    then([&] {
        dialog.name.setText(u"abcdefgh");
        kelDrawable* g = dialog.getGraphics(&dialog.name);
        // In Courier New each letter is as wide as M, so one measured width gives the place of any
        // letter in the field.
        g->setFont(kelString(u"Courier New"), 10, 0, 0, 0);
        charWidth = g->getTextWidth(kelString(u"M"));
        const int32_t y = dialog.name.getY() + 15;
        // One and a half widths in is the middle of "b", and three widths further is the middle of
        // "e". With a width of 8 that is 12 and 36 from the text's edge. Both ends count from the
        // left side of their letter, so "bcd" is selected.
        const int32_t x0 = dialog.name.getTextRect().x + charWidth + charWidth / 2;
        hl::MouseMove(dialog.getHandle(), x0, y);
        // MouseDown and MouseUp take no point: they act where the last MouseMove left the pointer.
        hl::MouseDown();
        hl::MouseMove(dialog.getHandle(), x0 + 3 * charWidth, y);
        hl::MouseUp();
    });
    then([&] {
        EXPECT_EQ(selectedOf(dialog.name), u"bcd");
        clickInto(dialog, dialog.phone);
    });
    then([&] {
        EXPECT_TRUE(dialog.phone.hasFocus());
        hl::TypeText(u"555-123-4567");
    });
    then([&] {
        EXPECT_EQ(dialog.phone.getShownText().view(), u"(555) 123-4567");
        // The mask supplies the punctuation that is shown, while getText gives just the ten
        // digits, without the typed hyphens.
        EXPECT_EQ(dialog.phone.getText().view(), u"5551234567");
        dialog.close();
    });
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
}

TEST_F(ControlsInput, AButtonFiresOnlyWhenReleasedOverItselfAndTheBoxToggles) {
    FormDialog dialog;
    then([&] {
        hl::MouseMove(dialog.getHandle(), dialog.save.getX() + 10, dialog.save.getY() + 10);
        hl::MouseDown();
        // The button's row is 40 high, so 150 further down is well outside it when the mouse is
        // released.
        hl::MouseMove(dialog.getHandle(), dialog.save.getX() + 10, dialog.save.getY() + 150);
        hl::MouseUp();
    });
    then([&] {
        EXPECT_TRUE(dialog.actions.empty());
        EXPECT_EQ(dialog.save.isPressed(), 0);
        clickInto(dialog, dialog.save);
    });
    then([&] {
        ASSERT_EQ(dialog.actions.size(), 1u);
        EXPECT_EQ(dialog.actions[0].getSourceId(), dialog.save.getId());
        // The click left the focus on the button, so a space presses it a second time.
        hl::TypeText(u" ");
    });
    then([&] {
        EXPECT_EQ(dialog.actions.size(), 2u);
        clickInto(dialog, dialog.taxable);
    });
    then([&] {
        EXPECT_EQ(dialog.taxable.isChecked(), 1);
        hl::TypeText(u" ");
    });
    then([&] {
        EXPECT_EQ(dialog.taxable.isChecked(), 0);
        // Two actions from the button and two from the check box, one for the click and one for
        // the space on each.
        EXPECT_EQ(dialog.actions.size(), 4u);
        clickInto(dialog, dialog.notes);
    });
    then([&] {
        hl::TypeText(u"one");
        // Enter in the text area starts a new line, stored as a carriage return and a line feed.
        hl::PressKey(VK_RETURN);
        hl::TypeText(u"two");
    });
    then([&] {
        EXPECT_EQ(dialog.notes.getText().view(), u"one\r\ntwo");
        dialog.close();
    });
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
}
