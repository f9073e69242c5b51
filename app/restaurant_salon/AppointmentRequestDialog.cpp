#include "app/restaurant_salon/AppointmentRequestDialog.h"

#include "app/restaurant_salon/AppointmentBooking.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "records/AppointmentRequest.h"
#include "records/Employee.h"
#include "records/GenericType.h"
#include "records/RecordRecordset.h"

AppointmentRequestDialog::AppointmentRequestDialog() {
    const char16_t* const texts[10] = {u"Customer:",  u"Requested Stylist:", u"Telephone:", u"Requested Service:",
                                       u"Note/Requested Service:", u"From Date:", u"To Date:", u"From Time:",
                                       u"To Time:", u"Length (In Minutes):"};
    for (int32_t i = 0; i < 10; ++i) captions[i].setText(texts[i]);
    customerButton.setText(u"Customer");
    customerButton.setImage(imagePath(u"select.gif"), 0);
    customerButton.setActionHandler(this);
    LoadLists();
}

void AppointmentRequestDialog::LoadLists() {
    stylistList.removeAllItems();
    {
        RecordRecordset recordset;
        if (recordset.AddFilter(u"IsServiceStaff", u"=", u"Y") && recordset.Open(Employee::TableName())) {
            for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
                Employee e;
                e.Load(recordset.Id());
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
    if (!customerKey.isEmpty()) customerField.setText(customerName);
    noteField.setText(note);
    telephoneField.setText(telephone);
    if (!stylistKey.isEmpty()) stylistList.selectValue(stylistKey);
    if (!requestedService.isEmpty()) serviceList.selectValue(requestedService);
    if (fromDate.length() == 8) fromDateSelector.setDate(fromDate);
    if (fromTime.length() == 4) fromTimeSelector.setTime(fromTime);
    if (toDate.length() == 8) toDateSelector.setDate(toDate);
    if (toTime.length() == 4) toTimeSelector.setTime(toTime);
    lengthSpinner.setValue(kelString(length));
    customerField.setEnabled(0);
    result = 0;
    booked = 0;
}

void AppointmentRequestDialog::okPressed() {
    if (customerKey.isEmpty()) {
        showError(u"Please select/enter a customer", kelString());
        return;
    }
    const kelString service = serviceList.getSelectedIndex() >= 0 ? serviceList.getSelectedValue() : kelString();
    kelString typedNote = noteField.getText();
    typedNote.trim();
    if (typedNote.isEmpty()) {
        if (service.isEmpty()) {
            showError(u"Please enter a note, or select a service", kelString());
            return;
        }
        typedNote = service;
    }
    const int32_t minutes = lengthSpinner.getValue().toInt();
    if (minutes < 1) {
        showError(u"Please enter the appointment length", kelString());
        return;
    }
    requestedService = service;
    note = typedNote;
    const bool hasStylist = stylistList.getSelectedIndex() >= 0;
    stylistKey = hasStylist ? stylistList.getSelectedValue() : kelString();
    stylistName = hasStylist ? stylistList.getSelectedText() : kelString();
    length = minutes;
    fromDate = fromDateSelector.getDateText();
    toDate = toDateSelector.getDateText();
    fromTime = fromTimeSelector.getTime();
    toTime = toTimeSelector.getTime();
    telephone = telephoneField.getText();
    telephone.trim();
    if (FindAvailableTimeSlots(this, stylistKey, fromDate, toDate, fromTime, toTime, kelString(length), customerKey,
                               customerName, telephone, note, requestKey)) {
        booked = 1;
        showInformation(u"Appointment booked successfully", kelString());
        result = 0;
        accepted = 0;
        close();
        return;
    }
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
    if (!search.GetSelection(key, display) || key.isEmpty()) return;
    customerKey = key;
    customerName = display;
    customerField.setText(display);
}

void AppointmentRequestDialog::otherAction(const ActionEvent& event) {
    if (event.getSourceId() == customerButton.getId()) ChooseCustomer();
}

void AppointmentRequestDialog::ShowRequest(const AppointmentRequest& r) {
    requestKey = r.keluid;
    customerKey = r.CustomerID;
    customerName = r.CustomerName;
    stylistKey = r.StylistID;
    stylistName = r.StylistName;
    requestedService = r.RequestedService;
    note = r.Note;
    telephone = r.Telephone;
    fromDate = r.FromDate;
    fromTime = r.FromTime;
    toDate = r.ToDate;
    toTime = r.ToTime;
    length = r.AppointmentLengthInMinutes;
}

void AppointmentRequestDialog::TakeRequest(AppointmentRequest& r) const {
    r.CustomerID = customerKey;
    r.CustomerName = customerName;
    r.StylistID = stylistKey;
    r.StylistName = stylistName;
    r.RequestedService = requestedService;
    r.Note = note;
    r.Telephone = telephone;
    r.FromDate = fromDate;
    r.FromTime = fromTime;
    r.ToDate = toDate;
    r.ToTime = toTime;
    r.AppointmentLengthInMinutes = length;
}
