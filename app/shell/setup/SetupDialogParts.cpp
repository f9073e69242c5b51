#include "app/shell/setup/SetupDialogParts.h"

#include "gui/controls/kelButton.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

void PrepareSetupButtons(kelActionHandler* handler, std::initializer_list<SetupButton> buttons) {
    for (const SetupButton& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(handler);
    }
}

void PrepareRecordSetupButtons(kelActionHandler* handler, int32_t manageFlag, kelButton& edit,
                               const kelString& editCaption, kelButton& save, kelButton& saveAndClose,
                               kelButton& close, kelButton& remove) {
    PrepareSetupButtons(handler, {{&edit, editCaption, u"find.gif"},
                                  {&save, u"Save", u"ok.gif"},
                                  {&saveAndClose, manageFlag ? u"Save and Close" : u"Save", u"ok.gif"},
                                  {&close, u"Close", u"close.gif"},
                                  {&remove, u"Delete", u"delete.gif"}});
}

void LayOutListWithButtons(kelTablePanel* pane, kelComponent* grid, kelButton& add, kelButton& edit,
                           kelButton& remove, kelButton& close) {
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {100, 100, 100, kelTablePanel::stretch, 100})
        pane->addColumn(w, -1);
    pane->addRow(kelTablePanel::stretch, -1);
    pane->addRow(10, -1);
    pane->addRow(30, -1);
    pane->add(grid, 0, 0, 5, 1);
    pane->add(&add, 0, 2, 1, 1);
    pane->add(&edit, 1, 2, 1, 1);
    pane->add(&remove, 2, 2, 1, 1);
    pane->add(&close, 4, 2, 1, 1);
}

int32_t LayOutSetupTop(kelTablePanel* pane, int32_t manageFlag, kelButton& edit, kelButton& remove) {
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 180, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    if (!manageFlag) return 0;
    pane->addRow(30, -1);
    pane->addRow(10, -1);
    pane->add(&edit, 1, 0, 1, 1);
    pane->add(&remove, 4, 0, 1, 1);
    return 2;
}

int32_t AddCaptionedRow(kelTablePanel* pane, int32_t row, kelComponent* caption, kelComponent* field,
                        int32_t span) {
    pane->addRow(25, -1);
    pane->add(caption, 0, row, 1, 1);
    pane->add(field, 1, row, span, 1);
    return row + 1;
}

void LayOutSetupButtons(kelTablePanel* pane, int32_t row, int32_t manageFlag, kelButton& saveAndClose,
                        kelButton& save, kelButton& close) {
    if (manageFlag) {
        pane->add(&saveAndClose, 1, row, 2, 1);
        pane->add(&save, 3, row, 1, 1);
    } else {
        pane->add(&saveAndClose, 3, row, 1, 1);
    }
    pane->add(&close, 4, row, 1, 1);
}
