/*
 * Builds a dialog from rows added beforehand, each a caption with a text field under it. Opening
 * it places the rows in a table of six columns with the buttons at the bottom right. OK first has
 * the number fields checked, then gathers the captions of blank required rows into a single
 * message, and accepts only when there are none.
 */
#include "gui/controls/kelMultipleInputDialog.h"

#include <algorithm>

#include "gui/controls/kelNumberEntry.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

void kelMultipleInputDialog::addField(const kelString& caption, const kelString& initialText,
                                      int32_t required, int32_t fieldSize) {
    auto row = std::make_unique<Row>();
    row->caption.setText(caption);
    row->field.setText(initialText);
    row->required = required;
    row->fieldSize = fieldSize;
    rows.push_back(std::move(row));
}

void kelMultipleInputDialog::getValue(kelString& out, int32_t rowIndex) const {
    out = rowIndex >= 0 && rowIndex < getRowCount() ? rows[rowIndex]->field.getText() : kelString();
}

// Sizes 1 to 5 are taken as a column count, and other sizes below 70 get the full width of six.
// From 70 on, each 70 gives one column, at most six: 200 spans 2, 1000 spans 6.
int32_t kelMultipleInputDialog::columnsForSize(int32_t size) {
    if (size >= 1 && size <= 5) return size;
    if (size < 70) return 6;
    return std::min(size / 70, 6);
}

void kelMultipleInputDialog::windowOpening(const WindowEvent&) {
    const int32_t n = getRowCount();
    kelTablePanel* pane = beginContents(500, 50 * n + 120, 20, 10, 20, 10);
    for (int32_t w : {70, 70, 70, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t i = 0; i < 2 * n; ++i)
        pane->addRow(25, -1);
    // Row 2n is a spacer and row 2n + 1 holds the buttons, after two rows for each field.
    pane->addRow(15, -1);
    pane->addRow(30, -1);
    for (int32_t i = 0; i < n; ++i) {
        Row& row = *rows[i];
        row.caption.setText(flatten(row.caption.getText()));
        row.caption.setAlignment(kelAlignment::left);
        pane->add(&row.caption, 0, 2 * i, 6, 1);
        pane->add(&row.field, 0, 2 * i + 1, columnsForSize(row.fieldSize), 1);
    }
    pane->add(&okButton, 4, 2 * n + 1, 1, 1);
    pane->add(&cancelButton, 5, 2 * n + 1, 1, 1);
    if (n > 0) kelComponent::setFocus(&rows[0]->field);
}

void kelMultipleInputDialog::okPressed() {
    // A failed check has already shown its own box.
    if (!kelNumberEntry::checkFields(*this)) return;
    kelString message(u"The following fields are required:");
    bool missing = false;
    for (const auto& row : rows) {
        kelString text = row->field.getText();
        if (row->required != 0 && text.trim().isEmpty()) {
            message.append(u"\n");
            message.append(row->caption.getText());
            missing = true;
        }
    }
    if (!missing) {
        accept();
        return;
    }
    showError(message, u"Required Data is Missing");
}
