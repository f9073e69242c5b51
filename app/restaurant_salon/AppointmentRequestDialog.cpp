/*
 * Takes down a customer's wish for an appointment and tries to turn it into a booking before it is
 * left to wait. The values live in three places: the stored record, the dialog's members and the
 * controls. ShowRequest and TakeRequest move them between record and members, while windowOpening
 * and okPressed move them between members and controls, all by the one list from EntryFields. A
 * caller must therefore use ShowRequest before doModal and TakeRequest after it. The caller looks
 * at booked before result, because a booking and a cancel both leave result 0.
 */
#include "app/restaurant_salon/AppointmentRequestDialog.h"

#include "app/restaurant_salon/AppointmentBooking.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "records/Employee.h"
#include "records/GenericType.h"
#include "records/RecordRecordset.h"

// Rows with an empty control have nothing to show or read on the screen and only carry their value
// between member and record. Code here must keep those members up to date itself: ChooseCustomer
// does it for the customer, okPressed for the stylist's name.
const std::vector<EntryField<AppointmentRequestDialog, AppointmentRequest>>&
AppointmentRequestDialog::EntryFields() {
    using D = AppointmentRequestDialog;
    using R = AppointmentRequest;
    using enum FieldKind;
    // In the order of the captions; the customer comes from the picker, the stylist's name with the
    // stylist chosen. A date of another length than 8 shows today, a time of another length than 4
    // leaves the selector as it is.
    static const std::vector<EntryField<D, R>> fields{
        {{u"Customer:", {}, &D::customerName}, &R::CustomerName},
        {{u"Requested Stylist:", &D::stylistList, &D::stylistKey}, &R::StylistID},
        {{u"Telephone:", &D::telephoneField, &D::telephone, Trimmed}, &R::Telephone},
        {{u"Requested Service:", &D::serviceList, &D::requestedService}, &R::RequestedService},
        {{u"Note/Requested Service:", &D::noteField, &D::note, Trimmed}, &R::Note},
        {{u"From Date:", &D::fromDateSelector, &D::fromDate}, &R::FromDate},
        {{u"To Date:", &D::toDateSelector, &D::toDate}, &R::ToDate},
        {{u"From Time:", &D::fromTimeSelector, &D::fromTime}, &R::FromTime},
        {{u"To Time:", &D::toTimeSelector, &D::toTime}, &R::ToTime},
        {{u"Length (In Minutes):", &D::lengthSpinner, &D::length, WholeNumber},
         &R::AppointmentLengthInMinutes},
        {{u"", {}, &D::customerKey}, &R::CustomerID},
        {{u"", {}, &D::stylistName}, &R::StylistName},
    };
    return fields;
}

AppointmentRequestDialog::AppointmentRequestDialog() {
    // The labels stand for the first ten rows of EntryFields in order, so captions[1] is the
    // stylist and captions[2] the telephone. A row put in among those ten shifts the captions
    // after it, and windowOpening places the labels by these numbers.
    CaptionEntryLabels<AppointmentRequestDialog>({&captions[0], &captions[1], &captions[2], &captions[3],
                                                  &captions[4], &captions[5], &captions[6], &captions[7],
                                                  &captions[8], &captions[9]});
    customerButton.setText(u"Customer");
    customerButton.setImage(imagePath(u"select.gif"), 0);
    customerButton.setActionHandler(this);
    LoadLists();
}

// Each list is emptied before it is filled, so a second call does not double the entries. A filter
// or table that fails to open leaves its list empty without a message.
void AppointmentRequestDialog::LoadLists() {
    stylistList.removeAllItems();
    {
        // The inner block ends this recordset before the one for the services is created.
        RecordRecordset recordset;
        if (recordset.AddFilter(u"IsServiceStaff", u"=", u"Y") && recordset.Open(Employee::TableName())) {
            for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
                Employee e;
                e.Load(recordset.Id());
                // The employee's key is the value behind the name, and it is what the booking
                // search gets as the stylist.
                stylistList.addItem(e.FirstName + u" " + e.LastName, e.keluid, 1);
            }
        }
    }
    serviceList.removeAllItems();
    RecordRecordset recordset;
    if (recordset.AddFilter(u"TypeName", u"=", u"ServiceType") && recordset.Open(GenericType::TableName())) {
        for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
            GenericType t;
            t.Load(recordset.Id());
            // The text serves as its own value, so the request stores readable words and okPressed
            // can use them as the note.
            serviceList.addItem(t.TypeText, t.TypeText, 1);
        }
    }
}

void AppointmentRequestDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Appointment Request - Waiting list");
    kelTablePanel* pane = beginContents(650, 400, 10, 20, 10, 10);
    for (int32_t w : {kelTablePanel::stretch, 170, 100, 170}) pane->addColumn(w, -1);
    for (int32_t h : {30, 30, 30, 30, 30, 15, 30, 30, 30, 10, 30}) pane->addRow(h, -1);
    pane->add(&captions[0], 0, 0, 1, 1);
    pane->add(&customerField, 1, 0, 2, 1);
    pane->add(&customerButton, 3, 0, 1, 1);
    pane->add(&captions[2], 0, 1, 1, 1);
    pane->add(&telephoneField, 1, 1, 1, 1);
    pane->add(&captions[1], 0, 2, 1, 1);
    pane->add(&stylistList, 1, 2, 3, 1);
    pane->add(&captions[3], 0, 3, 1, 1);
    pane->add(&serviceList, 1, 3, 3, 1);
    pane->add(&captions[4], 0, 4, 1, 1);
    pane->add(&noteField, 1, 4, 3, 1);
    pane->add(&captions[5], 0, 6, 1, 1);
    pane->add(&fromDateSelector, 1, 6, 1, 1);
    pane->add(&captions[6], 2, 6, 1, 1);
    pane->add(&toDateSelector, 3, 6, 1, 1);
    pane->add(&captions[7], 0, 7, 1, 1);
    pane->add(&fromTimeSelector, 1, 7, 1, 1);
    pane->add(&captions[8], 2, 7, 1, 1);
    pane->add(&toTimeSelector, 3, 7, 1, 1);
    pane->add(&captions[9], 0, 8, 1, 1);
    pane->add(&lengthSpinner, 1, 8, 1, 1);
    pane->add(&okButton, 2, 10, 1, 1);
    pane->add(&cancelButton, 3, 10, 1, 1);

    lengthSpinner.setRange(15, 360, 15);
    lengthSpinner.setKeyboardEntry(0);
    // The customer's row has no control in EntryFields, so ShowEntryFields does not fill this
    // field.
    if (!customerKey.isEmpty()) customerField.setText(customerName);
    ShowEntryFields(*this);
    // The name cannot be typed, which keeps it in step with customerKey: both change only through
    // the customer search.
    customerField.setEnabled(0);
    // Both outcomes are cleared on each opening, so that an earlier run cannot be taken for this
    // one.
    result = 0;
    booked = 0;
}

// The checks read the controls themselves and the members are filled only after all of them pass,
// so a failed check changes no member.
void AppointmentRequestDialog::okPressed() {
    if (customerKey.isEmpty()) {
        showError(u"Please select/enter a customer", kelString());
        return;
    }
    // A note of blanks alone counts as empty, and then a service must be selected.
    kelString typedNote = noteField.getText();
    if (typedNote.trim().isEmpty() && serviceList.getSelectedValue().isEmpty()) {
        showError(u"Please enter a note, or select a service", kelString());
        return;
    }
    if (lengthSpinner.getValue().toInt() < 1) {
        showError(u"Please enter the appointment length", kelString());
        return;
    }
    ReadEntryFields(*this);
    // Without a note the service stands for it.
    if (note.isEmpty()) note = requestedService;
    // Taken from the list's text, so that the name belongs to the stylist key just read.
    stylistName = stylistList.getSelectedText();
    // The search gets the values as just entered, not those stored. For an edited request the key
    // lets the booking remove the stored row; for a new one it is empty.
    if (FindAvailableTimeSlots(this, stylistKey, fromDate, toDate, fromTime, toTime, kelString(length), customerKey,
                               customerName, telephone, note, requestKey)) {
        booked = 1;
        showInformation(u"Appointment booked successfully", kelString());
        result = 0;
        accepted = 0;
        close();
        return;
    }
    // Reached whenever nothing was booked, whatever the reason, so the wish is kept for the
    // waiting list and not lost.
    result = 1;
    accept();
}

void AppointmentRequestDialog::cancelPressed() {
    result = 0;
    accepted = 0;
    close();
}

void AppointmentRequestDialog::ChooseCustomer() {
    CustomerSearchDialog search(1, 0, 0, 0);
    search.doModal(this);
    kelString key, display;
    // Without a selection, or with an empty key, the customer chosen before stays.
    if (!search.GetSelection(key, display) || key.isEmpty()) return;
    customerKey = key;
    customerName = display;
    customerField.setText(display);
}

void AppointmentRequestDialog::otherAction(const ActionEvent& event) {
    if (event.getSourceId() == customerButton.getId()) ChooseCustomer();
}

// The key is taken separately because EntryFields has no row for it. Without it a booking from an
// edited request would leave the stored request on the waiting list.
void AppointmentRequestDialog::ShowRequest(const AppointmentRequest& r) {
    requestKey = r.keluid;
    TakeEntryValues(*this, r);
}

// The record's own key is not written, so an edited request stays the same row when it is saved.
void AppointmentRequestDialog::TakeRequest(AppointmentRequest& r) const {
    PutEntryValues(*this, r);
}
