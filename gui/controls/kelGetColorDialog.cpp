/*
 * Lets the user take a colour from a chart or type its three channels. The text fields hold the
 * working choice: a swatch is written into them, and okPressed reads them, not the preview, to
 * fill selectedColor. Values outside 0 to 255 are clamped for the preview but refused by OK.
 */
#include "gui/controls/kelGetColorDialog.h"

#include <algorithm>

#include "gui/controls/kelTablePanel.h"

kelGetColorDialog::kelGetColorDialog() {
    setOkOnEnter(0);
    setCancelOnEscape(0);
}

void kelGetColorDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(400, 400, 20, 10, 20, 10);
    for (int32_t w : {kelTablePanel::stretch, 10, kelTablePanel::stretch, 10, kelTablePanel::stretch}) {
        pane->addColumn(w, -1);
    }
    for (int32_t h : {kelTablePanel::stretch, 5, 30, 5, 30, 15, 30})
        pane->addRow(h, -1);
    redField.setPlaceholder(u"Red");
    greenField.setPlaceholder(u"Green");
    blueField.setPlaceholder(u"Blue");
    for (kelTextField* field : {&redField, &greenField, &blueField})
        field->setDataChangeHandler(this);
    colorChart.setSelectionHandler(this);
    pane->add(&colorChart, 0, 0, 5, 1);
    pane->add(&redField, 0, 2, 1, 1);
    pane->add(&greenField, 2, 2, 1, 1);
    pane->add(&blueField, 4, 2, 1, 1);
    pane->add(&previewLabel, 0, 4, 5, 1);
    pane->add(&okButton, 2, 6, 1, 1);
    pane->add(&cancelButton, 4, 6, 1, 1);
}

void kelGetColorDialog::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() != colorChart.getId()) return;
    // The chart may carry the index in the event's own texts or in the common ones.
    const kelString& index =
        event.secondSelectionText.isEmpty() ? event.secondText : event.secondSelectionText;
    kelColor colour;
    // Empty text is turned away before the conversion, since it would read as index 0. When
    // getColorAt returns 0, the fields and the preview keep what they show.
    if (index.isEmpty() || colorChart.getColorAt(index.toLong(), colour) == 0) return;
    redField.setText(kelString(colour.red));
    greenField.setText(kelString(colour.green));
    blueField.setText(kelString(colour.blue));
    // Set directly, so the preview does not depend on the fields reporting the changes made above.
    previewLabel.setBackground(colour);
}

// One handler serves the three fields, so it reads them all again whichever one changed. Typing
// 300, nothing and 20 previews as 255, 0, 20.
void kelGetColorDialog::dataChanged(const ChangeEvent&) {
    previewLabel.setBackground(kelColor(std::clamp(redField.getText().toLong(), 0, 255),
                                        std::clamp(greenField.getText().toLong(), 0, 255),
                                        std::clamp(blueField.getText().toLong(), 0, 255)));
}

void kelGetColorDialog::okPressed() {
    const int32_t red = redField.getText().toLong();
    const int32_t green = greenField.getText().toLong();
    const int32_t blue = blueField.getText().toLong();
    bool valid = true;
    for (int32_t channel : {red, green, blue}) {
        if (channel < 0 || channel > 255) valid = false;
    }
    // Black must be typed as black: empty or non-numeric fields also read as 0.
    if (valid && red == 0 && green == 0 && blue == 0) {
        // The text itself is compared, so 00 is refused as well as an empty field. This runs only
        // when all three read 0: 255 with two empty fields is taken as 255, 0, 0.
        for (const kelTextField* field : {&redField, &greenField, &blueField}) {
            if (field->getText().compareTo(u"0") != 0) valid = false;
        }
    }
    if (!valid) {
        showError(u"No color selected", kelString());
        return;
    }
    // Written only once the checks have passed, so a refused OK leaves the earlier colour.
    selectedColor = kelColor(red, green, blue);
    accept();
}
