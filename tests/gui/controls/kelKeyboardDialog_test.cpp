// The on-screen keyboard in its modal run on the real window layer, driven by injected clicks on its
// keys: the entry line keeps the focus and its caret, each kind filters what the keys type, and a
// field hands a copy of its text over and takes the result back on OK only.
#include "gui/controls/kelKeyboardDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FramedWindowLayer.h"
#include "gui/controls/kelOnScreenKeyboard.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/WindowLayerSupport.h"

using namespace winlayer;
namespace hl = compat::headless;

namespace {

std::u16string str(const kelString& s) {
    return std::u16string(s.view());
}

// Clicks the centre of a rectangle of the dialog's client area.
void clickAt(kelWindow& window, const kelRect& r) {
    hl::Click(window.getHandle(), r.x + r.width / 2, r.y + r.height / 2);
}

// Clicks the key of that name on whichever of the two grids has it.
void pressKey(kelKeyboardDialog& keyboard, const kelString& key) {
    for (kelButtonGrid* grid : {&keyboard.getLetterKeys(), &keyboard.getNumberKeys()}) {
        const int32_t index = grid->indexOfKey(key);
        if (index < 0) continue;
        ASSERT_LE(index, grid->getLastVisible()) << key.toUtf8();
        clickAt(keyboard, grid->getItemBounds(index));
        return;
    }
    ADD_FAILURE() << "no key " << key.toUtf8();
}

void pressKeys(kelKeyboardDialog& keyboard, std::initializer_list<const char16_t*> keys) {
    for (const char16_t* k : keys)
        pressKey(keyboard, kelString(k));
}

// A form with one text field, the way a screen holds one.
class FormDialog : public kelDialog, public kelDataChangeHandler {
public:
    FormDialog() {
        setBounds(0, 0, 400, 200);
        name.setDataChangeHandler(this);
    }
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(300, -1);
        pane->addRow(30, -1);
        pane->add(&name, 0, 0, 1, 1);
    }
    void actionPerformed(const ActionEvent&) override {}
    void dataChanged(const ChangeEvent& event) override { changes.push_back(event); }
    kelTextField name;
    std::vector<ChangeEvent> changes;
};

} // namespace

class KeyboardDialog : public controltest::KeysWindowLayer {
protected:
    void TearDown() override {
        setOnScreenKeyboardRunner(nullptr);
        KeysWindowLayer::TearDown();
    }
    static void finish(kelDialog& dialog) {
        dialog.close();
        PostMessageW(nullptr, WM_NULL, 0, 0);
    }
};

TEST_F(KeyboardDialog, KeysTypeAtTheCaretOfTheLineWhichKeepsTheFocus) {
    kelKeyboardDialog keyboard(kelKeyboardDialog::kindPlain, kelString(), 2);
    keyboard.setText(u"Bob");
    kelTextField& line = keyboard.getTextField();
    then([&] {
        EXPECT_EQ(str(keyboard.getTitle()), u"Keyboard");
        EXPECT_EQ(keyboard.getLetterKeys().getItemCount(), 50);
        EXPECT_EQ(keyboard.getNumberKeys().getItemCount(), 15);
        EXPECT_TRUE(line.hasFocus());
        EXPECT_EQ(line.getCaret(), 3); // at the end of the prefilled text, nothing selected
        EXPECT_EQ(line.hasSelection(), 0);
        pressKeys(keyboard, {u"X", u":", u" "});
    });
    then([&] {
        EXPECT_EQ(str(line.getText()), u"BobX: ");
        EXPECT_TRUE(line.hasFocus()); // the key grids take no focus
        // The blank key and SPACE both type a space, the ampersand key its one character.
        clickAt(keyboard, keyboard.getLetterKeys().getItemBounds(27));
        clickAt(keyboard, keyboard.getLetterKeys().getItemBounds(28));
        pressKeys(keyboard, {u"&", u"LEFT", u"1"});
    });
    then([&] {
        EXPECT_EQ(str(line.getText()), u"BobX:   1&");
        pressKeys(keyboard, {u"BACK", u"DEL", u"RIGHT", u"DEL"});
    });
    then([&] {
        EXPECT_EQ(str(line.getText()), u"BobX:   ");
        clickAt(keyboard, keyboard.getOkButton().getBounds());
    });
    EXPECT_EQ(keyboard.doModal(frame.get()), 1);
    EXPECT_EQ(keyboard.getResult(), 1);
    EXPECT_EQ(str(keyboard.getText()), u"BobX:   ");

    kelString caption, image;
    kelColor back, text;
    ASSERT_EQ(keyboard.getLetterKeys().getItem(u":", caption, image, back, text), 1);
    EXPECT_EQ(str(caption), u";"); // the key labelled ";" types ":"
    ASSERT_EQ(keyboard.getLetterKeys().getItem(u"&", caption, image, back, text), 1);
    EXPECT_EQ(str(caption), u"&&");
}

TEST_F(KeyboardDialog, ANumberLineTakesDigitsBehindItsTextAndOnePoint) {
    kelKeyboardDialog keyboard(kelKeyboardDialog::kindNumber, kelString(), 2);
    keyboard.setText(u"12");
    then([&] {
        EXPECT_TRUE(keyboard.getMaskedField().hasFocus());
        pressKeys(keyboard, {u"5", u"A", u"/", u"*", u"+", u"-", u".", u".", u"7", u"8", u"9"});
    });
    then([&] {
        EXPECT_EQ(str(keyboard.getMaskedField().getText()), u"125.78");
        EXPECT_TRUE(keyboard.getMaskedField().hasFocus());
        clickAt(keyboard, keyboard.getCancelButton().getBounds());
    });
    keyboard.doModal(frame.get());
    EXPECT_EQ(keyboard.getResult(), 0);
}

TEST_F(KeyboardDialog, DatesComeBackYearFirstAndHiddenTextAsTyped) {
    struct Case {
        int32_t kind;
        const char16_t* start;
        std::vector<const char16_t*> keys;
        std::u16string text;
    } cases[] = {
        {kelKeyboardDialog::kindDate, u"", {u"1", u"2", u"2", u"5", u"2", u"0", u"2", u"4"}, u"20241225"},
        // Prefilled: the keys go on after the last filled place of the mask.
        {kelKeyboardDialog::kindDate, u"1225", {u"2", u"0", u"2", u"4"}, u"20241225"},
        {kelKeyboardDialog::kindHidden, u"", {u"A", u"B", u"7"}, u"AB7"},
        {kelKeyboardDialog::kindEmail, u"", {u"A", u"@", u"B", u"@", u".", u"C"}, u"A@B.C"},
    };
    for (const Case& c : cases) {
        kelKeyboardDialog keyboard(c.kind, kelString(), 0);
        keyboard.setText(c.start);
        then([&] {
            for (const char16_t* k : c.keys)
                pressKey(keyboard, kelString(k));
        });
        then([&] { hl::PressKey(VK_RETURN); }); // Enter means OK
        keyboard.doModal(frame.get());
        EXPECT_EQ(keyboard.getResult(), 1) << c.kind;
        EXPECT_EQ(str(keyboard.getText()), c.text) << c.kind;
        if (c.kind == kelKeyboardDialog::kindHidden) {
            EXPECT_EQ(keyboard.getTextField().isPasswordMode(), 1);
        }
    }
}

TEST_F(KeyboardDialog, AFieldTakesTheKeyboardsTextBackOnOkOnly) {
    kelKeyboardDialog::install();
    getApplication().setOnScreenKeyboard(1);
    FormDialog form;
    form.name.setText(u"Ann");
    auto openKeyboard = [&] { clickAt(form, form.name.getKeyboardRect()); };
    auto keyboard = [] { return dynamic_cast<kelKeyboardDialog*>(windowObjectOf(GetFocus())); };
    then(openKeyboard);
    then([&] {
        kelKeyboardDialog* k = keyboard();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(str(k->getTextField().getText()), u"Ann");     // a copy of the field's text
        EXPECT_EQ(k->getTextField().getKeyboardRect().width, 1); // no second keyboard from its line
        pressKeys(*k, {u"Y"});
    });
    then([&] {
        kelKeyboardDialog* k = keyboard();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(str(k->getTextField().getText()), u"AnnY");
        EXPECT_EQ(str(form.name.getText()), u"Ann");
        clickAt(*k, k->getCancelButton().getBounds());
    });
    then([&] {
        EXPECT_EQ(str(form.name.getText()), u"Ann");
        EXPECT_TRUE(form.changes.empty());
        openKeyboard();
    });
    then([&] {
        kelKeyboardDialog* k = keyboard();
        ASSERT_NE(k, nullptr);
        pressKeys(*k, {u"Y"});
        clickAt(*k, k->getOkButton().getBounds());
    });
    then([&] {
        EXPECT_EQ(str(form.name.getText()), u"AnnY");
        ASSERT_EQ(form.changes.size(), 1u);
        EXPECT_EQ(str(form.changes[0].newText), u"AnnY");
        finish(form);
    });
    EXPECT_EQ(form.doModal(frame.get()), 1);
}

TEST_F(KeyboardDialog, EveryKeyShowsItsCaption) {
    kelKeyboardDialog keyboard(kelKeyboardDialog::kindPlain, kelString(), 2);
    then([&] {
        // Dark (text) pixels inside every key but the blank one left of SPACE; the key's face and its
        // shading are light, its border lies outside the part looked at.
        for (kelButtonGrid* grid : {&keyboard.getLetterKeys(), &keyboard.getNumberKeys()}) {
            for (int32_t i = 0; i < grid->getItemCount(); ++i) {
                if (grid == &keyboard.getLetterKeys() && i == 27) continue;
                const kelRect key = grid->getItemBounds(i);
                int inked = 0;
                for (int y = key.y + 4; y < key.y + key.height - 4; ++y)
                    for (int x = key.x + 4; x < key.x + key.width - 4; ++x) {
                        const COLORREF c = compat::GetWindowPixel(keyboard.getHandle(), x, y);
                        inked += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 160;
                    }
                EXPECT_GT(inked, 0) << "key " << i;
            }
        }
        clickAt(keyboard, keyboard.getCancelButton().getBounds());
    });
    keyboard.doModal(frame.get());
    EXPECT_EQ(keyboard.getResult(), 0);
}
