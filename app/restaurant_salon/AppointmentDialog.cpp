#include "app/restaurant_salon/AppointmentDialog.h"

#include "app/restaurant_salon/components/kelCalendarSchedulerListener.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

AppointmentDialog::AppointmentDialog(kelCalendarSchedulerListener* l) : listener(l) {
    setOkOnEnter(0);
    const char16_t* const captions[7] = {u"Schedulee:", u"Customer:", u"Description:", u"Telephone:",
                                         u"Appointment Time:", u"Length (In Minutes):", u""};
    for (int32_t i = 0; i < 7; ++i) labels[i].setText(captions[i]);
    customerButton.setText(u"Customer");
    walkInButton.setText(u"Walk-In");
    for (kelButton* b : {&customerButton, &walkInButton}) b->setActionHandler(this);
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

    customerField.setText(name);
    descriptionField.setText(description);
    telephoneField.setText(telephone);
    scheduleeList.selectValue(scheduleeKeluid);
    timeLabel.setText(makeTextTime(startHour, startMinute).substring(0, 2) + u":" +
                      makeTextTime(startHour, startMinute).substring(2, 2));
    timeLabel.setAlignment(kelAlignment::left);
    lengthSpinner.setRange(15, 360, 15);
    lengthSpinner.setKeyboardEntry(0);
    lengthSpinner.setValue(kelString(length));
    statusList.removeAllItems();
    for (const char16_t* s : {u"ACTIVE", u"COMPLETED", u"CANCELLED", u"INPROGRESS", u"WAITING", u"NOSHOW"})
        statusList.addItem(s, s, 1);
    statusList.selectValue(status);
    addMinutesToTime(startHour, startMinute, length, endHour, endMinute);
    result = 0;
    customerField.setEnabled(0);
}

void AppointmentDialog::okPressed() {
    const kelString typedName = customerField.getText().trim();
    const kelString typedDescription = descriptionField.getText().trim();
    const kelString schedulee = scheduleeList.getSelectedValue();
    const int32_t minutes = lengthSpinner.getValue().toInt();
    const char16_t* refusal = nullptr;
    if (typedName.isEmpty())
        refusal = u"Please enter the appointee name";
    else if (typedDescription.isEmpty())
        refusal = u"Please enter a description for the appointment";
    else if (schedulee.isEmpty())
        refusal = u"Please select a Schedulee";
    else if (minutes <= 0)
        refusal = u"Please enter the appointment length";
    if (refusal != nullptr) {
        showError(refusal, kelString());
        return;
    }
    name = typedName;
    description = typedDescription;
    scheduleeKeluid = schedulee;
    length = minutes;
    addMinutesToTime(startHour, startMinute, length, endHour, endMinute);
    telephone = telephoneField.getText();
    status = statusList.getSelectedValue();
    result = 1;
    accept();
}

void AppointmentDialog::cancelPressed() {
    result = 0;
    accepted = 0;
    close();
}

void AppointmentDialog::otherAction(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == customerButton.getId()) {
        if (listener == nullptr) return;
        kelString key, customerName;
        if (!listener->selectCustomer(key, customerName)) return;
        customerField.setText(customerName);
        customerKeluid = key;
    } else if (source == walkInButton.getId()) {
        customerField.setText(u"Walk-in Customer");
        kelApplication::getWalkInCustomerKey(customerKeluid);
    }
}
