/*
 * Lets the clerk enter or change one appointment, with this object serving as both the form and
 * the record behind it. The opener fills the members before doModal, because windowOpening copies
 * them into the controls and works out the end time from them. OK runs the other way: the required
 * entries are checked, the controls are read back into the members and the end time is worked out
 * again. The customer's key has no control, so otherAction writes it straight into its member.
 */
#include "app/restaurant_salon/AppointmentDialog.h"

#include "app/restaurant_salon/components/kelCalendarSchedulerListener.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

AppointmentDialog::AppointmentDialog(kelCalendarSchedulerListener* l) : listener(l) {
    setOkOnEnter(0);
    // These captions follow the rows of the window, not the order of ScreenTable, which puts the
    // customer first because its check comes first. The empty seventh caption stands beside the
    // status list.
    const char16_t* const captions[7] = {u"Schedulee:", u"Customer:", u"Description:", u"Telephone:",
                                         u"Appointment Time:", u"Length (In Minutes):", u""};
    for (int32_t i = 0; i < 7; ++i) labels[i].setText(captions[i]);
    customerButton.setText(u"Customer");
    walkInButton.setText(u"Walk-In");
    for (kelButton* b : {&customerButton, &walkInButton}) b->setActionHandler(this);
}

// The rows hold member pointers, not addresses, so one static table serves every instance.
// Telephone and status are not marked as required and may stay empty.
const RecordScreenTable<AppointmentDialog, AppointmentDialog>& AppointmentDialog::ScreenTable() {
    using D = AppointmentDialog;
    using enum FieldKind;
    constexpr auto editable = FieldAccess::Editable;
    // The required fields in the order they are checked.
    static const RecordScreenTable<D, D> table{
        .fields = {{u"Customer:", &D::customerField, &D::name, Trimmed, true, FieldAccess::ReadOnly,
                    {u"Please enter the appointee name"}},
                   {u"Description:", &D::descriptionField, &D::description, Trimmed, true, editable,
                    {u"Please enter a description for the appointment"}},
                   {u"Schedulee:", &D::scheduleeList, &D::scheduleeKeluid, Text, true, editable,
                    {u"Please select a Schedulee"}},
                   {u"Length (In Minutes):", &D::lengthSpinner, &D::length, WholeNumber, true, editable,
                    {u"Please enter the appointment length"}},
                   {u"Telephone:", &D::telephoneField, &D::telephone},
                   {u"", &D::statusList, &D::status}},
    };
    return table;
}

void AppointmentDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(520, 360, 20, 20, 20, 20);
    pane->addColumn(140, -1);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(kelTablePanel::stretch, -1);
    for (int32_t h : {30, 30, 30, 30, 30, 30, 30, 30, 10, 30}) pane->addRow(h, -1);
    pane->addRow(kelTablePanel::stretch, -1);
    pane->add(&labels[0], 0, 0, 1, 1);
    pane->add(&scheduleeList, 1, 0, 2, 1);
    pane->add(&customerButton, 1, 1, 1, 1);
    pane->add(&walkInButton, 2, 1, 1, 1);
    pane->add(&labels[1], 0, 2, 1, 1);
    pane->add(&customerField, 1, 2, 2, 1);
    pane->add(&labels[2], 0, 3, 1, 1);
    pane->add(&descriptionField, 1, 3, 2, 1);
    pane->add(&labels[3], 0, 4, 1, 1);
    pane->add(&telephoneField, 1, 4, 1, 1);
    pane->add(&labels[4], 0, 5, 1, 1);
    pane->add(&timeLabel, 1, 5, 1, 1);
    pane->add(&labels[5], 0, 6, 1, 1);
    pane->add(&lengthSpinner, 1, 6, 1, 1);
    pane->add(&labels[6], 0, 7, 1, 1);
    pane->add(&statusList, 1, 7, 1, 1);
    pane->add(&okButton, 1, 9, 1, 1);
    pane->add(&cancelButton, 2, 9, 1, 1);

    // The first two characters of the text time and the two after them are joined by a colon, so
    // 0930 reads 09:30.
    timeLabel.setText(makeTextTime(startHour, startMinute).substring(0, 2) + u":" +
                      makeTextTime(startHour, startMinute).substring(2, 2));
    timeLabel.setAlignment(kelAlignment::left);
    // Steps of 15 from 15 to 360 with typing turned off keep the chosen length on the quarter-hour
    // grid.
    lengthSpinner.setRange(15, 360, 15);
    lengthSpinner.setKeyboardEntry(0);
    // Emptied first, so that opening the same dialog again does not list each status twice.
    statusList.removeAllItems();
    for (const char16_t* s : {u"ACTIVE", u"COMPLETED", u"CANCELLED", u"INPROGRESS", u"WAITING", u"NOSHOW"})
        statusList.addItem(s, s, 1);
    // Comes after the range and the status items are set, so that the length and status shown have
    // a range and an item to match.
    ShowRecordFields(*this, *this);
    // Gives the end time of the length as it was handed in: 10:45 with 30 minutes ends at 11:15.
    addMinutesToTime(startHour, startMinute, length, endHour, endMinute);
    result = 0;
}

void AppointmentDialog::okPressed() {
    if (!CheckRequiredEntries(*this)) return;
    ReadRecordFields(*this, *this);
    // Must follow ReadRecordFields, since length holds the spinner's value only from then on.
    addMinutesToTime(startHour, startMinute, length, endHour, endMinute);
    result = 1;
    accept();
}

void AppointmentDialog::cancelPressed() {
    result = 0;
    accepted = 0;
    close();
}

// The customer's name goes only into the field and reaches name on OK, while the key is replaced
// at once. After Cancel the two may therefore belong to different customers, so the opener uses
// them only when result is 1.
void AppointmentDialog::otherAction(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == customerButton.getId()) {
        if (listener == nullptr) return;
        kelString key, customerName;
        // A selection given up leaves both the field and the key as they were.
        if (!listener->selectCustomer(key, customerName)) return;
        customerField.setText(customerName);
        customerKeluid = key;
    } else if (source == walkInButton.getId()) {
        customerField.setText(u"Walk-in Customer");
        kelApplication::getWalkInCustomerKey(customerKeluid);
    }
}
