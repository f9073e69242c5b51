/*
 * Offers a font family, a size and three styles. The fields fontName, size, bold, italic and
 * underlined carry values both ways: windowOpening copies them into the controls, and okPressed
 * writes them back once the name and size pass.
 */
#include "gui/controls/kelGetFontDialog.h"

#include "gui/controls/kelFontFamilies.h"
#include "gui/controls/kelTablePanel.h"

kelGetFontDialog::kelGetFontDialog() {
    setOkOnEnter(0);
    setCancelOnEscape(0);
    // The families are listed here, ahead of windowOpening, because selectText there needs the
    // names in place to find the current font.
    fontList.removeAllItems();
    for (const kelString& name : getFontFamilyNames())
        fontList.addItem(name, kelString(), 1);
}

void kelGetFontDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(400, 260, 20, 10, 20, 10);
    for (int32_t w : {kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 25, 25, 15, 30})
        pane->addRow(h, -1);
    nameLabel.setText(u"Font Name:");
    sizeLabel.setText(u"Font Size:");
    boldBox.setText(u"Bold");
    italicBox.setText(u"Italic");
    underlinedBox.setText(u"Underlined");
    fontList.selectText(fontName);
    // A size below 8, such as 0, opens as 10, so the suggested value passes the check in
    // okPressed.
    sizeField.setText(size >= 8 ? kelString(size) : kelString(u"10"));
    boldBox.setChecked(bold);
    italicBox.setChecked(italic);
    underlinedBox.setChecked(underlined);
    pane->add(&nameLabel, 0, 0, 1, 1);
    pane->add(&fontList, 1, 0, 2, 1);
    pane->add(&sizeLabel, 0, 1, 1, 1);
    pane->add(&sizeField, 1, 1, 1, 1);
    pane->add(&boldBox, 1, 2, 2, 1);
    pane->add(&italicBox, 1, 3, 2, 1);
    pane->add(&underlinedBox, 1, 4, 2, 1);
    pane->add(&okButton, 1, 6, 1, 1);
    pane->add(&cancelButton, 2, 6, 1, 1);
}

void kelGetFontDialog::okPressed() {
    const kelString name = fontList.getSelectedText();
    if (name.isEmpty()) {
        showError(u"Please select a font name", kelString());
        return;
    }
    // Text that is not a number reads as 0 and fails the same test as a small size: 7 is refused
    // and 8 accepted, with no upper limit here.
    const int32_t typedSize = sizeField.getText().toLong();
    if (typedSize < 8) {
        showError(u"Please select a font size that is greater than 7", kelString());
        return;
    }
    // Stored together after both checks, so a refusal never leaves a new name beside an old size.
    fontName = name;
    size = typedSize;
    bold = boldBox.isChecked();
    italic = italicBox.isChecked();
    underlined = underlinedBox.isChecked();
    accept();
}
