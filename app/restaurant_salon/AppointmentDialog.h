// "New Appointment" / "Update Appointment": one appointment of the appointment book (schedulee,
// customer, description, telephone, length, status). The scheduler fills it, runs it and reads the
// values back; the dialog stores nothing and asks the scheduler's listener only for a customer.
//
// Life (kelStandardDialog's, but Enter has no meaning here): constructed -> the caller adds the
// schedulees and sets the members -> doModal: windowOpening shows them, result 0 -> OK: the first
// failed check (name, description, schedulee, length) shows its box and the dialog stays open, else
// the end time is worked out, result 1, closed | Cancel: result 0, closed. The form is its own
// record of a record-screen table (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelCalendarSchedulerListener;

class AppointmentDialog : public kelStandardDialog {
public:
    explicit AppointmentDialog(kelCalendarSchedulerListener* listener);
    ~AppointmentDialog() override = default;

    static const RecordScreenTable<AppointmentDialog, AppointmentDialog>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void addSchedulee(const kelString& name, const kelString& keluid) { scheduleeList.addItem(name, keluid, 0); }

    kelLabel labels[7];
    kelTextField customerField;
    kelTextField descriptionField;
    kelTextField telephoneField;
    kelSpinner lengthSpinner;
    kelLabel timeLabel;
    kelComboBox scheduleeList;
    kelComboBox statusList;
    kelButton customerButton;
    kelButton walkInButton;

    kelCalendarSchedulerListener* listener = nullptr;
    int32_t result = 0;
    kelString customerKeluid;
    kelString name;
    kelString description;
    kelString telephone;
    kelString scheduleeKeluid;
    kelString status = kelString(u"ACTIVE");
    int32_t startHour = 0;
    int32_t startMinute = 0;
    int32_t endHour = 0;
    int32_t endMinute = 0;
    int32_t length = 15;

private:
    void otherAction(const ActionEvent& event) override;
};
