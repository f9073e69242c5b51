#include "app/staff/App_TimeoffEntryDialog.h"

#include "app/shell/DatedListPanel.h"
#include "app/shell/search/EmployeeSearchDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "records/Employee.h"

App_TimeoffEntryDialog::App_TimeoffEntryDialog() {
    setTitle(u"Timeoff Entry");
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&selectEmployeeButton, u"Select Employee", u"select.gif"},
                   {&selectStartButton, u"Select Start Date", u"calendar.gif"},
                   {&selectReturnButton, u"Select End Date", u"calendar.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    CaptionEntryLabels<App_TimeoffEntryDialog>(
        {&employeeLabel, &startLabel, &returnLabel, &daysLabel, &noteLabel});
    takenBox.setText(EntryFields().back().value.caption);
}

const std::vector<EntryField<App_TimeoffEntryDialog, EmployeeTimeOff>>&
App_TimeoffEntryDialog::EntryFields() {
    using D = App_TimeoffEntryDialog;
    using T = EmployeeTimeOff;
    using enum FieldKind;
    // The employee comes from the picker, the dates from the calendar; the days are what the user
    // typed, not worked out from the dates.
    static const std::vector<EntryField<D, T>> fields{
        {{u"Employee:", {}, &D::employeeId}, &T::EmployeeID},
        {{u"Start Date:", &D::startField, &D::startDate, ShownDate}, &T::StartDate},
        {{u"Return Date:", &D::returnField, &D::returnDate, ShownDate}, &T::ReturnDate},
        {{u"Number of Days:", &D::daysField, &D::vacationDays, WholeNumber}, &T::VacationDays},
        {{u"Note:", &D::noteArea, &D::note}, &T::Note},
        {{u"Already Taken", &D::takenBox, &D::isTaken, Flag}, &T::IsTaken},
    };
    return fields;
}

void App_TimeoffEntryDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(500, 340, 20, 20, 20, 20);
    employeeField.setEnabled(0);
    for (kelTextField* field : {&startField, &returnField}) {
        field->setEnabled(0);
        field->setAlignment(kelAlignment::centre);
    }
    for (int32_t w : {180, 120, kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 30, 30, 30, 30, 60, 15, 30})
        pane->addRow(h, -1);
    pane->add(&employeeLabel, 0, 0, 1, 1);
    pane->add(&employeeField, 1, 0, 2, 1);
    pane->add(&selectEmployeeButton, 3, 0, 2, 1);
    pane->add(&startLabel, 0, 1, 1, 1);
    pane->add(&startField, 1, 1, 1, 1);
    pane->add(&selectStartButton, 2, 1, 3, 1);
    pane->add(&returnLabel, 0, 2, 1, 1);
    pane->add(&returnField, 1, 2, 1, 1);
    pane->add(&selectReturnButton, 2, 2, 3, 1);
    pane->add(&daysLabel, 0, 3, 1, 1);
    pane->add(&daysField, 1, 3, 1, 1);
    daysField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true});
    pane->add(&takenBox, 1, 4, 4, 1);
    pane->add(&noteLabel, 0, 5, 1, 1);
    pane->add(&noteArea, 1, 5, 4, 1);
    pane->add(&okButton, 3, 7, 1, 1);
    pane->add(&cancelButton, 4, 7, 1, 1);

    ShowEntryFields(*this);
    Employee employee;
    if (!employeeId.isEmpty() && employee.FindByKeluid(employeeId))
        employeeField.setText(employee.FirstName + u" " + employee.LastName);
}

void App_TimeoffEntryDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    const char16_t* refusal = nullptr;
    const int32_t days = daysField.getText().toInt();
    if (employeeId.isEmpty())
        refusal = u"Employee not selected";
    else if (startDate.length() != 8)
        refusal = u"Start date is not set";
    else if (returnDate.length() != 8)
        refusal = u"Return date is not set";
    else if (returnDate.toLong() <= startDate.toLong())
        refusal = u"Return date must be later than the Start date";
    else if (days <= 0)
        refusal = u"Number of Days is not set";
    if (refusal != nullptr) {
        showError(refusal, kelString());
        return;
    }
    ReadEntryFields(*this);
    accept();
}

void App_TimeoffEntryDialog::ShowTimeOff(const EmployeeTimeOff& entry) {
    TakeEntryValues(*this, entry);
}

void App_TimeoffEntryDialog::TakeTimeOff(EmployeeTimeOff& entry) const {
    PutEntryValues(*this, entry);
}

void App_TimeoffEntryDialog::SelectEmployee() {
    EmployeeSearchDialog picker;
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display) || key.isEmpty()) return;
    employeeId = key;
    employeeField.setText(display);
}

void App_TimeoffEntryDialog::OtherEntryAction(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == selectEmployeeButton.getId())
        SelectEmployee();
    else if (source == selectStartButton.getId())
        DatedListPanel::ChooseDate(this, startDate, startField);
    else if (source == selectReturnButton.getId())
        DatedListPanel::ChooseDate(this, returnDate, returnField);
}
