#include "app/restaurant_salon/ReservationDialog.h"

#include "core/App_Software.h"
#include "gui/controls/kelTablePanel.h"

ReservationDialog::ReservationDialog() {
    setOkOnEnter(0);
    setCancelOnEscape(0);
    const bool restaurant = GetSoftware()->IsRestaurant();
    nameLabel.setText(u"Reservation Name:");
    telephoneLabel.setText(u"Reservation Telephone:");
    tableLabel.setText(ObjectCaption());
    countLabel.setText(restaurant ? u"Guest Count" : u"Count");
    dateLabel.setText(u"Reservation Date:");
    timeLabel.setText(u"Reservation Time:");
    statusLabel.setText(u"Appointment Status:");
}

const RecordScreenTable<ReservationDialog, ReservationDialog>& ReservationDialog::ScreenTable() {
    using D = ReservationDialog;
    using enum FieldKind;
    // The time and the day are shown and taken by the form itself: the day only while it may change.
    static const RecordScreenTable<D, D> table{
        .fields = {{u"Reservation Name:", &D::nameField, &D::name, Trimmed, true, FieldAccess::Editable,
                    {u"Please enter the reservation name"}},
                   {u"Reservation Telephone:", &D::telephoneField, &D::telephone},
                   {u"", &D::tableField, &D::table, Trimmed},
                   {u"", &D::countSpinner, &D::count},
                   {u"Appointment Status:", &D::statusList, &D::status}},
    };
    return table;
}

kelString ReservationDialog::ObjectCaption() {
    return GetSoftware()->IsRestaurant() ? kelString(u"Table") : kelString(u"Object");
}

void ReservationDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(450, 320, 10, 10, 10, 10);
    for (int32_t i = 0; i < 7; ++i) pane->addRow(25, -1);
    for (int32_t h : {10, 25, kelTablePanel::stretch}) pane->addRow(h, -1);
    for (int32_t w : {140, 130, 100}) pane->addColumn(w, -1);
    pane->add(&nameLabel, 0, 0, 1, 1);
    pane->add(&nameField, 1, 0, 2, 1);
    pane->add(&telephoneLabel, 0, 1, 1, 1);
    pane->add(&telephoneField, 1, 1, 2, 1);
    pane->add(&tableLabel, 0, 2, 1, 1);
    pane->add(&tableField, 1, 2, 2, 1);
    pane->add(&countLabel, 0, 3, 1, 1);
    pane->add(&countSpinner, 1, 3, 1, 1);
    pane->add(&dateLabel, 0, 4, 1, 1);
    pane->add(&dateField, 1, 4, 2, 1);
    pane->add(&timeLabel, 0, 5, 1, 1);
    pane->add(&timeField, 1, 5, 2, 1);
    pane->add(&statusLabel, 0, 6, 1, 1);
    pane->add(&statusList, 1, 6, 1, 1);
    pane->add(&okButton, 1, 8, 1, 1);
    pane->add(&cancelButton, 2, 8, 1, 1);

    statusList.removeAllItems();
    for (const char16_t* s : {u"Active", u"Waiting", u"Seated", u"Completed", u"Cancelled"}) statusList.addItem(s, s, 1);
    countSpinner.setRange(1, maximumCount, 1);
    ShowRecordFields(*this, *this);
    if (time.length() == 4) timeField.setTime(time);
    dateField.setDate(date);
    dateField.setEnabled(dateEditable);
}

void ReservationDialog::okPressed() {
    if (!CheckRequiredEntries(*this)) return;
    kelString typedTable = tableField.getText();
    if (typedTable.trim().isEmpty()) {
        showError(kelString(u"Please enter the ") + tableLabel.getText(), kelString());
        return;
    }
    ReadRecordFields(*this, *this);
    timeField.getTime(time);
    if (dateEditable) dateField.getDate(date);
    accept();
}
