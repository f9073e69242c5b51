/*
 * Offers a range of numbers as a grid of buttons. The constructor limits the range and fills the
 * grid, and opening the window places it above OK and Cancel. A press reaches otherAction, which
 * only remembers the number; OK then accepts it or asks for a choice.
 */
#include "gui/controls/kelPickNumberDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDrawable.h"

kelPickNumberDialog::kelPickNumberDialog(int32_t min, int32_t max, const kelString& name) {
    noun = name.isEmpty() ? kelString(u"number") : name;
    // The maximum is limited first because the minimum is tested against the result: 50 to 200
    // becomes 50 to 100, and 150 to 200 becomes 0 to 100.
    maximum = max > largestNumber ? largestNumber : max;
    minimum = (min < 0 || min > maximum) ? 0 : min;
    buildButtons();
}

void kelPickNumberDialog::gridSize(int32_t count, int32_t& outColumns, int32_t& outRows) {
    outColumns = 10;
    outRows = 10;
    if (count >= 100) return;
    // Rows and columns shrink in turn, rows first. For 31 numbers the grid goes from 10 by 10 down
    // to 6 by 6 and stops there, as 6 by 5 has only 30 cells.
    while (outColumns * outRows != count) {
        const bool narrower = outColumns > outRows;
        const int32_t c = narrower ? outColumns - 1 : outColumns;
        const int32_t r = narrower ? outRows : outRows - 1;
        if (c * r < count) break;
        outColumns = c;
        outRows = r;
    }
}

void kelPickNumberDialog::buildButtons() {
    picked = -1;
    numberButtons.removeAllItems();
    if (minimum >= maximum) {
        columns = 1;
        rows = 1;
    } else {
        gridSize(maximum - minimum + 1, columns, rows);
    }
    numberButtons.setColumns(columns);
    numberButtons.setRows(rows);
    const int32_t last = minimum >= maximum ? minimum : maximum;
    for (int32_t n = minimum; n <= last; ++n) {
        const kelString text(n);
        numberButtons.addItem(text, text, kelString(), kelDrawable::getMenuButtonColor(),
                              kelDrawable::getMenuButtonTextColor());
    }
}

void kelPickNumberDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(900, 605, 20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    numberButtons.setActionOnPress(1);
    numberButtons.setTitle(getTitle());
    numberButtons.setActionHandler(this);
    pane->add(&numberButtons, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);
}

void kelPickNumberDialog::otherAction(const ActionEvent& event) {
    if (event.getSourceId() == numberButtons.getId()) picked = event.commandText.toLong();
}

void kelPickNumberDialog::okPressed() {
    // Before a press picked is -1, which lies below any minimum the constructor lets through.
    if (picked >= minimum && picked <= maximum) {
        accept();
        return;
    }
    showError(u"Please select a " + noun, u"Nothing selected");
}
