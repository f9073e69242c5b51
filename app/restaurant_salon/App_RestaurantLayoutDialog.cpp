/*
 * Lets the user design the restaurant floor on an icon grid whose items are stored FloorLayoutItem
 * rows. windowOpening sets up the grid, registers this dialog as its design listener and loads the
 * stored items. From then on the grid calls the listener methods for an add, edit, move or
 * deletion; each one writes to the database and answers 1 if that worked, else 0. Add and edit run
 * LayoutItemDialog in between, with takeForm carrying its values to the record and giveBack
 * carrying them to the grid. No change waits for OK.
 */
#include "app/restaurant_salon/App_RestaurantLayoutDialog.h"

#include <vector>

#include "app/restaurant_salon/LayoutItemDialog.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "records/FloorLayoutItem.h"

namespace {

// What the form holds, into the stored row at its place.
void takeForm(const LayoutItemDialog& form, int32_t row, int32_t column, FloorLayoutItem& table) {
    table.Name = form.name;
    table.ActionName = form.actionName;
    table.ImagePath = form.imagePath;
    table.BackgroundColor = form.background;
    table.ForegroundColor = form.foreground;
    table.ColumnSpan = form.columnSpan;
    table.RowSpan = form.rowSpan;
    // The place comes from the grid's question and not from the form, which has no say in it.
    table.StartRow = row;
    table.StartColumn = column;
}

// What the form holds, into the grid's writable values.
void giveBack(const LayoutItemDialog& form, kelString& name, kelString& actionName, kelString& imagePath,
              kelColor& background, kelColor& foreground, int32_t& columnSpan, int32_t& rowSpan) {
    // The parameters are the grid's own references, so callers run this only after a successful
    // Save; otherwise the grid would hold values that the database does not.
    name = form.name;
    actionName = form.actionName;
    imagePath = form.imagePath;
    background = form.background;
    foreground = form.foreground;
    columnSpan = form.columnSpan;
    rowSpan = form.rowSpan;
}

} // namespace

App_RestaurantLayoutDialog::App_RestaurantLayoutDialog() {
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
}

void App_RestaurantLayoutDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Restaurant Floor Layout Designer");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    okButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 120, 120}) pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30}) pane->addRow(h, -1);
    pane->add(&grid, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);

    // Ten columns by eight rows, 80 cells, set before any item is placed.
    grid.setColumnCount(10);
    grid.setRowCount(8);
    grid.setHorizontalGap(5);
    grid.setVerticalGap(5);
    grid.setActionHandler(this);
    grid.setShowCellFrames(1);
    grid.setDesignListener(1, this);
    // LoadItems only adds, so the grid is emptied first; without this, opening the same dialog
    // object again would list each table twice.
    grid.clearItems();
    LoadItems();
}

void App_RestaurantLayoutDialog::LoadItems() {
    std::vector<FloorLayoutItem> tables;
    FloorLayoutItem::LoadAll(tables);
    // addItem takes the column before the row, while the listener methods below get the row first.
    // A table with StartRow 2 and StartColumn 5 is passed here as 5, 2; swapping them would mirror
    // the floor.
    for (const FloorLayoutItem& t : tables)
        grid.addItem(t.keluid, t.Name, t.ActionName, t.StartColumn, t.StartRow, t.ColumnSpan, t.RowSpan, t.ImagePath,
                     t.BackgroundColor, t.ForegroundColor);
}

void App_RestaurantLayoutDialog::okPressed() {
    result = 1;
    close();
}

void App_RestaurantLayoutDialog::cancelPressed() {
    result = 0;
    close();
}

void App_RestaurantLayoutDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId())
        okPressed();
    else if (event.getSourceId() == cancelButton.getId())
        cancelPressed();
}

// Answers 0 both when the form is cancelled and when the record cannot be saved, and in both cases
// leaves the grid's references untouched.
int32_t App_RestaurantLayoutDialog::addItemRequested(int32_t row, int32_t column, kelString& key, kelString& name,
                                                     kelString& actionName, kelString& imagePath, kelColor& background,
                                                     kelColor& foreground, int32_t& columnSpan, int32_t& rowSpan) {
    // A fresh form: its own defaults, not the grid's starting values.
    LayoutItemDialog form;
    form.doModal(this);
    if (!form.isAccepted()) return 0;
    FloorLayoutItem table;
    takeForm(form, row, column, table);
    kelString error;
    if (!table.Save(error)) {
        showError(error, kelString());
        return 0;
    }
    // The key goes back so that the grid can name this table in its later edit, move and delete
    // questions.
    key = table.keluid;
    giveBack(form, name, actionName, imagePath, background, foreground, columnSpan, rowSpan);
    return 1;
}

int32_t App_RestaurantLayoutDialog::editItemRequested(int32_t row, int32_t column, const kelString& key,
                                                      kelString& name, kelString& actionName, kelString& imagePath,
                                                      kelColor& background, kelColor& foreground, int32_t& columnSpan,
                                                      int32_t& rowSpan) {
    FloorLayoutItem table;
    // The row is read before the form opens. Reading it just before Save instead would take in
    // another station's change unnoticed, and takeForm would then overwrite it.
    if (!table.FindByKeluid(key)) return 0;
    LayoutItemDialog form;
    // The form starts with the values the grid passes in, not with those of the record just read.
    form.name = name;
    form.actionName = actionName;
    form.imagePath = imagePath;
    form.background = background;
    form.foreground = foreground;
    form.columnSpan = columnSpan;
    form.rowSpan = rowSpan;
    form.doModal(this);
    if (!form.isAccepted()) return 0;
    takeForm(form, row, column, table);
    kelString error;
    if (!table.Save(error)) {
        // Seated or changed at another station while the form was open: nothing is written over it.
        showError(error, kelString());
        return 0;
    }
    giveBack(form, name, actionName, imagePath, background, foreground, columnSpan, rowSpan);
    return 1;
}

int32_t App_RestaurantLayoutDialog::deleteItemRequested(int32_t, int32_t, const kelString& key, const kelString& name,
                                                        const kelString&) {
    // The question is asked here, so the grid must not have removed the item yet; a "No" answers 0
    // just as a failed removal does.
    if (askQuestion(kelString(u"Are you sure you want to delete table ") + name + u"?", u"Confirm Deletion",
                    askYesNo) != answeredYes)
        return 0;
    return FloorLayoutItem::Remove(key) ? 1 : 0;
}

// Serves moving and resizing alike, since place and both spans are written together. The spans
// arrive as column span, then row span, the reverse of the row and column before them.
int32_t App_RestaurantLayoutDialog::itemMoved(int32_t row, int32_t column, const kelString& key, int32_t columnSpan,
                                              int32_t rowSpan) {
    FloorLayoutItem table;
    if (!table.FindByKeluid(key)) return 0;
    table.StartRow = row;
    table.StartColumn = column;
    table.RowSpan = rowSpan;
    table.ColumnSpan = columnSpan;
    kelString error;
    // No box is shown here: a refused Save reaches the grid only as 0.
    return table.Save(error) ? 1 : 0;
}
