/*
 * Edits the properties of one floor layout item, with the dialog acting as its own record.
 * ScreenTable ties each caption to a control and a member, and that table drives the labels, the
 * display on opening, the required checks and the reading back on OK. The members change only
 * after the checks pass, so a refused or cancelled entry leaves the opener's values as they were.
 */
#include "app/restaurant_salon/LayoutItemDialog.h"

#include <algorithm>

#include "gui/controls/kelTablePanel.h"

LayoutItemDialog::LayoutItemDialog() {
    setOkOnEnter(0);
    setCancelOnEscape(0);
    // The labels are given in the order of the rows in ScreenTable, and a new row needs its label
    // at the same place here.
    CaptionFieldLabels<LayoutItemDialog>({&nameLabel, &actionNameLabel, &imagePathLabel, &backgroundLabel,
                                          &foregroundLabel, &columnSpanLabel, &rowSpanLabel});
}

// Only the name and the action name are required, and they are checked in this order. The other
// rows accept an empty entry.
const RecordScreenTable<LayoutItemDialog, LayoutItemDialog>& LayoutItemDialog::ScreenTable() {
    using D = LayoutItemDialog;
    using enum FieldKind;
    constexpr auto editable = FieldAccess::Editable;
    static const RecordScreenTable<D, D> table{
        .fields = {{u"Name:", &D::nameField, &D::name, Trimmed, true, editable, {u"Please enter a name"}},
                   {u"Action Name:", &D::actionNameField, &D::actionName, Trimmed, true, editable,
                    {u"Please enter the action name"}},
                   {u"Image Path:", &D::imagePathField, &D::imagePath},
                   {u"Background Color:", &D::backgroundField, &D::background, Color},
                   {u"Foreground Color:", &D::foregroundField, &D::foreground, Color},
                   {u"Column Span:", &D::columnSpanSpinner, &D::columnSpan, WholeNumber},
                   {u"Row Span:", &D::rowSpanSpinner, &D::rowSpan, WholeNumber}},
    };
    return table;
}

void LayoutItemDialog::windowOpening(const WindowEvent&) {
    // A title of its own: its callers set none, and the window would stand without one.
    setTitle(u"Floor Layout Item");
    kelTablePanel* pane = beginContents(450, 320, 10, 10, 10, 10);
    // Eight rows of 25 come first, then a gap of 10, which puts the buttons in row 9. Row 2 stays
    // empty and sets the names apart from the appearance.
    for (int32_t i = 0; i < 8; ++i) pane->addRow(25, -1);
    for (int32_t h : {10, 25, kelTablePanel::stretch}) pane->addRow(h, -1);
    for (int32_t w : {140, 130, 100}) pane->addColumn(w, -1);
    pane->add(&nameLabel, 0, 0, 1, 1);
    pane->add(&nameField, 1, 0, 2, 1);
    pane->add(&actionNameLabel, 0, 1, 1, 1);
    pane->add(&actionNameField, 1, 1, 2, 1);
    pane->add(&imagePathLabel, 0, 3, 1, 1);
    pane->add(&imagePathField, 1, 3, 2, 1);
    pane->add(&backgroundLabel, 0, 4, 1, 1);
    pane->add(&backgroundField, 1, 4, 1, 1);
    pane->add(&foregroundLabel, 0, 5, 1, 1);
    pane->add(&foregroundField, 1, 5, 1, 1);
    pane->add(&columnSpanLabel, 0, 6, 1, 1);
    pane->add(&columnSpanSpinner, 1, 6, 1, 1);
    pane->add(&rowSpanLabel, 0, 7, 1, 1);
    pane->add(&rowSpanSpinner, 1, 7, 1, 1);
    pane->add(&okButton, 1, 9, 1, 1);
    pane->add(&cancelButton, 2, 9, 1, 1);

    // The range is set before the values are shown, so the spinners already run from 1 to 20 when
    // they receive the spans.
    for (kelSpinner* spinner : {&columnSpanSpinner, &rowSpanSpinner}) spinner->setRange(1, maximumSpan, 1);
    ShowRecordFields(*this, *this);
}

void LayoutItemDialog::okPressed() {
    if (!CheckRequiredEntries(*this)) return;
    ReadRecordFields(*this, *this);
    // An item covers at least one cell each way: a span read as 0 becomes 1, while 3 stays 3. The
    // upper limit comes from the spinner's range alone.
    columnSpan = std::max(1, columnSpan);
    rowSpan = std::max(1, rowSpan);
    accept();
}
