// What the setup dialogs of the shell build alike: their buttons (caption, picture, the dialog as
// handler), the list screen of a grid over a row of Add, Edit, Delete and Close, the top and button rows
// of the record setup dialogs, and the picker that loads the record to edit.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "app/shell/search/SearchDialog.h"
#include "core/kelString.h"

class kelActionHandler;
class kelButton;
class kelComponent;
class kelTablePanel;

// One button: its caption and the file name of its picture in the images folder.
struct SetupButton {
    kelButton* button;
    kelString text;
    const char16_t* image;
};

// Each button with its caption and picture, reporting to the handler.
void PrepareSetupButtons(kelActionHandler* handler, std::initializer_list<SetupButton> buttons);

// The buttons of a record setup dialog: the edit button with its caption, Save, the save that closes
// ("Save and Close" in manage mode, else "Save"), Close and Delete.
void PrepareRecordSetupButtons(kelActionHandler* handler, int32_t manageFlag, kelButton& edit,
                               const kelString& editCaption, kelButton& save, kelButton& saveAndClose,
                               kelButton& close, kelButton& remove);

// The list screen: five columns, the grid over all of them, and below it Add, Edit and Delete at the
// left and Close at the right.
void LayOutListWithButtons(kelTablePanel* pane, kelComponent* grid, kelButton& add, kelButton& edit,
                           kelButton& remove, kelButton& close);

// The top of a record setup dialog: its margins and five columns, and in manage mode a row with Edit
// (second column) and Delete (last column) over a gap. Gives the first free row.
int32_t LayOutSetupTop(kelTablePanel* pane, int32_t manageFlag, kelButton& edit, kelButton& remove);

// A row of 25 pixels at the row: the caption in the first column, the field from the second over the
// span of columns. Gives the next row.
int32_t AddCaptionedRow(kelTablePanel* pane, int32_t row, kelComponent* caption, kelComponent* field,
                        int32_t span);

// The button row at the row: in manage mode Save and Close over two columns beside Save, else the one
// save button; Close in the last column.
void LayOutSetupButtons(kelTablePanel* pane, int32_t row, int32_t manageFlag, kelButton& saveAndClose,
                        kelButton& save, kelButton& close);

// Runs the picker over the owner and loads the row picked into the record. 1 when a row was picked and
// found; else 0 and the record as it was.
template <class Record> int32_t LoadPickedRecord(SearchDialog& picker, kelComponent* owner, Record& record) {
    picker.doModal(owner);
    kelString key, display;
    if (!picker.GetSelection(key, display) || key.isEmpty()) return 0;
    Record found;
    if (!found.FindByKeluid(key)) return 0;
    record = found;
    return 1;
}
