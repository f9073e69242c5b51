#include "gui/controls/kelKeyboardDialog.h"

#include "compat/win32/Window.h"
#include "core/kelFile.h"
#include "gui/controls/kelOnScreenKeyboard.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

struct Key {
    const char16_t* caption;
    const char16_t* key; // null: the caption
};

// Row by row, ten to a row. Letters type in upper case; there is no Shift. "&&" shows one
// ampersand: the key captions are drawn with mnemonic marks.
// clang-format off
const Key letterRows[] = {
    {u"Q", nullptr}, {u"W", nullptr}, {u"E", nullptr}, {u"R", nullptr}, {u"T", nullptr},
    {u"Y", nullptr}, {u"U", nullptr}, {u"I", nullptr}, {u"O", nullptr}, {u"P", nullptr},
    {u"A", nullptr}, {u"S", nullptr}, {u"D", nullptr}, {u"F", nullptr}, {u"G", nullptr},
    {u"H", nullptr}, {u"J", nullptr}, {u"K", nullptr}, {u"L", nullptr}, {u"DEL", nullptr},
    {u"Z", nullptr}, {u"X", nullptr}, {u"C", nullptr}, {u"V", nullptr}, {u"B", nullptr},
    {u"N", nullptr}, {u"M", nullptr}, {u"", u" "},     {u"SPACE", u" "}, {u"BACK", nullptr},
    {u",", nullptr}, {u";", u":"},    {u"=", nullptr}, {u"_", nullptr}, {u"*", nullptr},
    {u"!", nullptr}, {u"@", nullptr}, {u"#", nullptr}, {u"$", nullptr}, {u"%", nullptr},
    {u"&&", u"&"},   {u"(", nullptr}, {u")", nullptr}, {u"{", nullptr}, {u"}", nullptr},
    {u"[", nullptr}, {u"]", nullptr}, {u"|", nullptr}, {u"LEFT", nullptr}, {u"RIGHT", nullptr},
};

const char16_t* const numberRows[] = {
    u"/", u"*", u"+",
    u"7", u"8", u"9",
    u"4", u"5", u"6",
    u"1", u"2", u"3",
    u"-", u"0", u".",
};
// clang-format on

kelString imagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + getPathSeparator() + kelString(file);
}

void setUpKeyGrid(kelButtonGrid& grid, int32_t columns, kelActionHandler* handler) {
    grid.setColumns(columns);
    grid.setRows(5);
    grid.setShowImageSizeHint(0);
    // The keys have no pictures: with the picture box left of the caption (style 0) a 60-pixel key
    // has no room left for its caption, so the caption takes the key's width under an empty box.
    grid.setButtonStyle(1);
    grid.setHorizontalGap(3);
    grid.setVerticalGap(3);
    grid.setFont(kelApplication::getDefaultFontSize(), 1);
    grid.setActionHandler(handler);
    grid.setClickOnPress(1);
    // The entry line keeps the focus, and with it its caret, while keys are pressed.
    grid.setFocusable(0);
}

} // namespace

kelKeyboardDialog::kelKeyboardDialog(int32_t entryKind, const kelString& entryMask, int32_t places)
    : kind(entryKind), mask(entryMask), decimalPlaces(places) {
    componentClassName = className();
    setTitle(kelString(u"Keyboard"));
    // Touching the dialog's own lines must not open a second keyboard.
    textField.setKeyboardEnabled(0);
    maskedField.setKeyboardEnabled(0);
    switch (kind) {
    case kindMask:
        maskedField.setMask(mask);
        break;
    case kindNumber:
        maskedField.setDecimalPlaces(decimalPlaces);
        break;
    case kindDate:
        maskedField.setMask(kelString(u"##/##/####"));
        break;
    case kindEmail:
        maskedField.setEmailEntry();
        break;
    case kindHidden:
        textField.setPasswordMode();
        break;
    case kindPhone:
        maskedField.setPhoneEntry();
        break;
    default:
        break;
    }
}

bool kelKeyboardDialog::usesMaskedField() const {
    return kind == kindMask || kind == kindNumber || kind == kindDate || kind == kindEmail ||
           kind == kindPhone;
}

kelComponent& kelKeyboardDialog::getEntryLine() {
    if (usesMaskedField()) return maskedField;
    return textField;
}

void kelKeyboardDialog::setText(const kelString& text) {
    textField.setText(text);
    maskedField.setText(text);
}

kelString kelKeyboardDialog::getText() {
    if (!usesMaskedField()) return textField.getText();
    kelString value = maskedField.getText();
    if (kind == kindDate && value.length() == 8)
        return value.right(4) + value.left(2) + value.substring(2, 2);
    return value;
}

void kelKeyboardDialog::buildKeys() {
    const kelColor face = kelDrawable::getMenuButtonColor();
    const kelColor ink = kelDrawable::getMenuButtonTextColor();
    letterKeys.setPaintEnabled(0);
    numberKeys.setPaintEnabled(0);
    letterKeys.setMnemonicCaptions(1);
    letterKeys.removeAllItems();
    numberKeys.removeAllItems();
    for (const Key& k : letterRows)
        letterKeys.addItem(kelString(k.caption), kelString(k.key != nullptr ? k.key : k.caption), kelString(),
                           face, ink);
    for (const char16_t* k : numberRows)
        numberKeys.addItem(kelString(k), kelString(k), kelString(), face, ink);
    letterKeys.setPaintEnabled(1);
    numberKeys.setPaintEnabled(1);
}

void kelKeyboardDialog::windowOpening(const WindowEvent& event) {
    setSize(900, 450);
    setCentered(1);
    setOkOnEnter(1);
    if (built == 0) {
        built = 1;
        okButton.setText(kelString(u"OK"));
        okButton.setImage(imagePath(u"ok.gif"), 0);
        okButton.setActionHandler(this);
        cancelButton.setText(kelString(u"Cancel"));
        cancelButton.setImage(imagePath(u"cancel.gif"), 0);
        cancelButton.setActionHandler(this);

        kelTablePanel* pane = getContentPane();
        pane->setMargins(20, 20, 20, 20);
        for (int32_t width : {300, kelTablePanel::stretch, 100, 100})
            pane->addColumn(width, -1);
        for (int32_t height : {25, 5, kelTablePanel::stretch, 15, 25})
            pane->addRow(height, -1);
        pane->add(&getEntryLine(), 0, 0, 4, 1);
        pane->add(&letterKeys, 0, 2, 2, 1);
        pane->add(&numberKeys, 2, 2, 2, 1);
        pane->add(&okButton, 2, 4, 1, 1);
        pane->add(&cancelButton, 3, 4, 1, 1);

        setUpKeyGrid(letterKeys, 10, this);
        setUpKeyGrid(numberKeys, 3, this);
        buildKeys();
    }
    setFocus(&getEntryLine());
}

void kelKeyboardDialog::okPressed() {
    result = 1;
    close();
}

void kelKeyboardDialog::cancelPressed() {
    result = 0;
    close();
}

void kelKeyboardDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == okButton.getId()) {
        okPressed();
        return;
    }
    if (source == cancelButton.getId()) {
        cancelPressed();
        return;
    }
    if (source != letterKeys.getId() && source != numberKeys.getId()) return;
    kelComponent& target = getEntryLine();
    KeyEvent key;
    const kelString& name = event.commandText;
    if (name.equalsIgnoreCase(u"BACK")) {
        key.keyCode = VK_BACK;
        target.backspaceKeyPressed(key);
    } else if (name.equalsIgnoreCase(u"DEL")) {
        key.keyCode = VK_DELETE;
        target.deleteKeyPressed(key);
    } else if (name.equalsIgnoreCase(u"LEFT")) {
        key.keyCode = VK_LEFT;
        target.leftKeyPressed(key);
    } else if (name.equalsIgnoreCase(u"RIGHT")) {
        key.keyCode = VK_RIGHT;
        target.rightKeyPressed(key);
    } else if (!name.isEmpty()) {
        key.character = name.charAt(0);
        key.keyCode = name.charAt(0);
        target.keyTyped(key);
    }
}

void kelKeyboardDialog::install() {
    setOnScreenKeyboardRunner([](kelComponent* field, const kelKeyboardRequest& request, kelString& text) {
        kelKeyboardDialog keyboard(request.kind, request.mask, request.second);
        keyboard.setText(text);
        if (!request.title.isEmpty()) keyboard.setTitle(request.title);
        keyboard.doModal(field);
        if (keyboard.getResult() != 1) return 0;
        text = keyboard.getText();
        return 1;
    });
}
