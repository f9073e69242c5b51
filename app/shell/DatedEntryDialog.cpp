#include "app/shell/DatedEntryDialog.h"

#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

DatedEntryDialog::DatedEntryDialog() {
    dateField.setEnabled(0);
    dateField.setAlignment(kelAlignment::centre);
}

kelTablePanel* DatedEntryDialog::BeginEntry(const kelString& title, int32_t width, int32_t height) {
    setTitle(title);
    kelTablePanel* pane = beginContents(width, height, 20, 20, 20, 20);
    selectDateButton.setText(u"Select Date");
    selectDateButton.setImage(imagePath(u"calendar.gif"), 0);
    selectDateButton.setActionHandler(this);
    for (int32_t w : {180, 120, kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    return pane;
}

void DatedEntryDialog::PlaceDateRow(kelTablePanel* pane, kelLabel& caption, int32_t row) {
    pane->add(&caption, 0, row, 1, 1);
    pane->add(&dateField, 1, row, 1, 1);
    pane->add(&selectDateButton, 2, row, 3, 1);
}

void DatedEntryDialog::PlaceButtonRow(kelTablePanel* pane, int32_t row) {
    pane->add(&okButton, 3, row, 1, 1);
    pane->add(&cancelButton, 4, row, 1, 1);
}

void DatedEntryDialog::ShowDate(const kelString& date) {
    dateField.setText(date.isEmpty() ? kelString() : formatTextDate(date));
}

int32_t DatedEntryDialog::ChooseDate(kelString& date) {
    int32_t day = 0, month = 0, year = 0;
    kelString chosen = date;
    if (!askDate(this, chosen, day, month, year, kelString())) return 0;
    date = chosen;
    ShowDate(date);
    return 1;
}

void DatedEntryDialog::Cancel() {
    accepted = 0;
    close();
}

void DatedEntryDialog::otherAction(const ActionEvent& event) {
    if (event.getSourceId() == selectDateButton.getId())
        SelectDatePressed();
    else
        OtherEntryAction(event);
}
