/*
 * Shows a salon's appointment book as scheduler columns, beside a task grid and a bar for one
 * selected customer. Construction builds the controls, reads the data through Reset and then lays
 * everything out. The shown date and the selected employee decide what is read: without an
 * employee there is a column per service staff member for one day, with one there are seven daily
 * columns for that person. LoadSchedulees makes the columns and LoadAppointments fills them, so
 * they run in that order and must agree on the column keys. Button presses arrive in
 * actionPerformed, which passes the grid's commands to RunCommand.
 */
#include "app/dashboards/App_Dashboard_Salon.h"

#include "app/dashboards/DashboardTasks.h"
#include "app/reports/history/App_CustomerHistoryReport.h"
#include "app/restaurant_salon/App_AppointmentHistoryDialog.h"
#include "app/restaurant_salon/AppointmentRequestDialog.h"
#include "app/restaurant_salon/RequestedAppointmentsDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/sale/payments/App_GiftCertificate.h"
#include "app/shell/messaging/SendEmailDialog.h"
#include "app/shell/messaging/SmsSending.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/AppointmentRequest.h"
#include "records/BusinessSettings.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeeSchedule.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"

namespace {

// Both the number of columns in the week view and the date range of its appointments come from
// this value, so the two stay in step.
constexpr int32_t weekDays = 7;
// Between a stylist's key and the date in a week column's key; no key or date holds it.
constexpr char16_t columnSeparator = u'|';

// Gives the day name under which schedule rows are looked up and business hours are matched.
kelString weekdayOf(const kelString& day) {
    int32_t year = 0, month = 0, date = 0;
    splitTextDate(day, year, month, date);
    return weekdayName(year, month, date);
}

kelString dayTitle(const kelString& date) {
    return kelString(u"Appointments for the day of ") + formatTextDate(date);
}

// The four business-hour fields of a weekday.
struct BusinessDay {
    // Reset compares this with the result of weekdayName, ignoring case, so the spelling has to
    // match that function's names.
    const char16_t* name;
    kelString BusinessSettings::*startHour;
    kelString BusinessSettings::*startMinute;
    kelString BusinessSettings::*endHour;
    kelString BusinessSettings::*endMinute;
};
using B = BusinessSettings;
// Pointers to members let one loop read any weekday's hours from a settings record as
// settings.*d.startHour, instead of seven separate branches.
const BusinessDay businessDays[] = {
    {u"Sunday", &B::SundayStartHour, &B::SundayStartMinute, &B::SundayEndHour, &B::SundayEndMinute},
    {u"Monday", &B::MondayStartHour, &B::MondayStartMinute, &B::MondayEndHour, &B::MondayEndMinute},
    {u"Tuesday", &B::TuesdayStartHour, &B::TuesdayStartMinute, &B::TuesdayEndHour, &B::TuesdayEndMinute},
    {u"Wednesday", &B::WednesdayStartHour, &B::WednesdayStartMinute, &B::WednesdayEndHour, &B::WednesdayEndMinute},
    {u"Thursday", &B::ThursdayStartHour, &B::ThursdayStartMinute, &B::ThursdayEndHour, &B::ThursdayEndMinute},
    {u"Friday", &B::FridayStartHour, &B::FridayStartMinute, &B::FridayEndHour, &B::FridayEndMinute},
    {u"Saturday", &B::SaturdayStartHour, &B::SaturdayStartMinute, &B::SaturdayEndHour, &B::SaturdayEndMinute},
};

// The settings keep hours and minutes as text; blanks around the digits are dropped first, so " 9
// " gives 9. The trimming is done on a copy because the settings field is passed as const.
int32_t number(const kelString& text) {
    kelString copy = text;
    return copy.trim().toInt();
}

// The stylist's hours on the weekday of the date; the whole day without a schedule row.
void workingHours(const kelString& employeeKey, const kelString& date, kelString& start, kelString& end) {
    EmployeeSchedule schedule;
    // The row is found by day name and not by date, so one row serves that weekday in every week.
    if (schedule.FindByEmployeeIDAndDayName(employeeKey, weekdayOf(date))) {
        start = schedule.StartTime;
        end = schedule.EndTime;
        return;
    }
    start = u"0000";
    end = u"2359";
}

} // namespace

App_Dashboard_Salon::App_Dashboard_Salon() {
    moving = 0;
    // This already reads the settings, staff and appointments, because BuildContents ends with
    // Reset; the records must be readable by the time the panel is constructed.
    BuildContents();
    PlaceContents();
    customerDashboard = nullptr;
}

// In the week view all seven columns belong to one stylist, so the employee key alone would not
// tell them apart. The day view uses the bare employee key instead; SplitColumnKey accepts both
// forms.
kelString App_Dashboard_Salon::ColumnKey(const kelString& employeeKey, const kelString& date) {
    return employeeKey + kelString(columnSeparator) + date;
}

void App_Dashboard_Salon::SplitColumnKey(const kelString& columnKey, kelString& employeeKey, kelString& date) const {
    // For a week key made of "E7", the separator and a date, at is 2: the first two characters are
    // the employee and everything from position 3 on is the date.
    const int32_t at = columnKey.indexOf(kelString(columnSeparator), 0, true);
    // No separator means a column of the day view, whose date is the one the whole book shows.
    if (at < 0) {
        employeeKey = columnKey;
        date = shownDate;
        return;
    }
    employeeKey = columnKey.substring(0, at);
    date = columnKey.substring(at + 1, columnKey.length() - at - 1);
}

void App_Dashboard_Salon::BuildContents() {
    // Has to be set before Reset at the end of this method, which loads the columns and
    // appointments for this date.
    shownDate = textDateToday();
    const struct {
        kelButton* button;
        const char16_t* caption;
        const char16_t* image;
    } buttons[] = {{&lookupButton, u"Lookup Customer", u"select.gif"},
                   {&appointmentHistoryButton, u"Customer Appointment History", u"view.gif"},
                   {&customerHistoryButton, u"Customer History", u"view.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    // Both history buttons need a customer, so they stay hidden until LookupCustomer has one.
    appointmentHistoryButton.setVisibleFlag(0);
    customerHistoryButton.setVisibleFlag(0);

    // Two columns by four rows give eight cells, one for each task added below; another task needs
    // another row.
    commandGrid.setColumns(2);
    commandGrid.setRows(4);
    commandGrid.setButtonStyle(1);
    commandGrid.setActionHandler(this);
    // The second text of each entry is the command that comes back in the action event. RunCommand
    // compares it, or hands it to runReturnsTask, so a change here has to be made there too.
    addDashboardTasks(commandGrid, {{u"Waiting List Request", u"RequestAppointment", u"add.gif"},
                                    {u"Waiting List", u"RequestedAppointments", u"waitinglist.gif"},
                                    {u"Sale", u"Sale", u"order.gif"},
                                    {u"Gift Card", u"GiftCard", u"giftcard.gif"},
                                    {u"Returns/Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                                    {u"Returns/No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                                    {u"Send Email", u"SendEmail", u"sendemail.gif"},
                                    {u"Send SMS", u"SendSMS", u"sendsms.gif"}});

    dateStrip.setSelectionHandler(this);
    scheduler.setListener(this);
    scheduler.setTitle(dayTitle(textDateToday()));
    // A new salon's book has no column until its first stylist is made.
    scheduler.setEmptyHint(u"A stylist is an employee with \"Is Stylist (Service Staff)\" checked, set up under System "
                           u"Administration, \"Employees\", \"Setup\".");

    dateLabel.setForeground(kelColor(128, 0, 0));
    dateLabel.setAlignment(kelAlignment::right);
    titleLabel.setText(u"Beauty Salon and Spa Software");
    titleLabel.setAlignment(kelAlignment::left);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);
    customerLabel.setAlignment(kelAlignment::centre);
    // Comes last because it fills the scheduler, whose listener, title and hint are set above.
    Reset();
}

// The outer grid has three columns and six rows. Column 1 and rows 1 and 4 are narrow gaps that
// hold nothing; row 5 takes the remaining height for the task grid on the left and the scheduler
// on the right. Inserting a row or column shifts the indexes used in the add calls.
void App_Dashboard_Salon::PlaceContents() {
    addColumn(kelTablePanel::stretch, 350);
    addColumn(10, -1);
    addColumn(kelTablePanel::stretch, -1);
    for (int32_t h : {120, 5, 40, 55, 5}) addRow(h, -1);
    addRow(kelTablePanel::stretch, -1);
    add(&dateStrip, 0, 0, 3, 1);
    add(&headerPanel, 0, 2, 3, 1);
    add(&customerPanel, 0, 3, 3, 1);
    add(&commandGrid, 0, 5, 1, 1);
    add(&scheduler, 2, 5, 1, 1);

    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.addColumn(kelTablePanel::stretch, -1);
    headerPanel.addColumn(kelTablePanel::stretch, -1);
    headerPanel.add(&titleLabel, 0, 0, 1, 1);
    headerPanel.add(&dateLabel, 1, 0, 1, 1);

    customerPanel.setBorderTitle(u"SELECTED CUSTOMER");
    customerPanel.setMargins(0, 0, 0, 0);
    customerPanel.addRow(kelTablePanel::stretch, -1);
    // Columns 1 and 3 are gaps of 10, and the stretching column 2 gives the customer's name
    // whatever width the buttons leave.
    for (int32_t w : {180, 10, kelTablePanel::stretch, 10, 210, 180}) customerPanel.addColumn(w, -1);
    customerPanel.add(&lookupButton, 0, 0, 1, 1);
    customerPanel.add(&customerLabel, 2, 0, 1, 1);
    customerPanel.add(&appointmentHistoryButton, 4, 0, 1, 1);
    customerPanel.add(&customerHistoryButton, 5, 0, 1, 1);
}

int32_t App_Dashboard_Salon::NotInThePast() const {
    // Compares the dates as text, which relies on the text date format sorting in calendar order.
    // Today itself counts as not past.
    return shownDate.compareToIgnoreCase(textDateToday()) >= 0 ? 1 : 0;
}

void App_Dashboard_Salon::Reset() {
    // Read only: the panel is built in every edition, and a missing row keeps its shipped hours here
    // without being written (the settings screen stores it).
    BusinessSettings settings;
    LoadActiveRecord(settings);
    // The visible hours follow today's weekday, not the shown date; ShowDate leaves them as they
    // are, and they are worked out again at the next Reset.
    const kelString today = weekdayOf(textDateToday());
    for (const BusinessDay& d : businessDays) {
        if (!today.equalsIgnoreCase(d.name)) continue;
        scheduler.setDayRange(number(settings.*d.startHour), number(settings.*d.startMinute),
                              number(settings.*d.endHour), number(settings.*d.endMinute));
    }
    // The columns must exist before the appointments, which are placed by column key.
    LoadSchedulees();
    LoadAppointments(shownDate);
}

// Rebuilds the columns from nothing, so callers follow it with LoadAppointments. Painting is off
// meanwhile, and each way out has to switch it on again, or the scheduler would stay unpainted.
void App_Dashboard_Salon::LoadSchedulees() {
    scheduler.setPaintEnabled(0);
    scheduler.clearAll();
    if (selectedEmployee.isEmpty()) {
        scheduler.setTitle(dayTitle(shownDate));
        RecordRecordset recordset;
        // A filter that is refused also stops the load; opening without it would list employees
        // who are not service staff.
        if (!recordset.AddFilter(u"IsServiceStaff", u"=", u"Y") || !recordset.Open(Employee::TableName())) {
            scheduler.setPaintEnabled(1);
            return;
        }
        for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
            Employee e;
            e.Load(recordset.Id());
            scheduler.addSchedulee(e.keluid, e.FirstName + u" " + e.LastName);
            kelString start, end;
            workingHours(e.keluid, shownDate, start, end);
            scheduler.setScheduleeHours(e.keluid, start, end);
        }
    } else {
        Employee e;
        // An employee who is not found leaves the book without columns.
        if (e.FindByKeluid(selectedEmployee)) {
            scheduler.setTitle(e.FirstName + u" " + e.LastName);
            // A copy, because the loop steps it forward day by day while shownDate must remain the
            // first day of the week shown.
            kelString day = shownDate;
            for (int32_t i = 0; i < weekDays; ++i, nextTextDate(day)) {
                const kelString key = ColumnKey(e.keluid, day);
                scheduler.addSchedulee(key, formatTextDate(day));
                // Each day of the week keeps the hours of its own weekday.
                kelString start, end;
                workingHours(e.keluid, day, start, end);
                scheduler.setScheduleeHours(key, start, end);
            }
        }
    }
    scheduler.setPaintEnabled(1);
}

// Replaces the appointments and keeps the columns. The date has to be the one the columns were
// built for, which is why the callers pass shownDate.
void App_Dashboard_Salon::LoadAppointments(const kelString& date) {
    scheduler.setPaintEnabled(0);
    scheduler.clearAppointments();
    RecordRecordset recordset;
    const bool week = !selectedEmployee.isEmpty();
    bool filtered = false;
    if (week) {
        kelString last = date;
        // Both ends of the range are included, so the last day is six days after the first: a week
        // from the 3rd runs to the 9th, matching the seven columns.
        addDaysToTextDate(last, weekDays - 1);
        filtered = recordset.AddFilter(u"ScheduleeID", u"=", selectedEmployee) &&
                   recordset.AddFilter(u"AppointmentDate", u">=", date) &&
                   recordset.AddFilter(u"AppointmentDate", u"<=", last);
    } else {
        filtered = recordset.AddFilter(u"AppointmentDate", u"=", date);
    }
    if (!filtered || !recordset.Open(Appointment::TableName())) {
        scheduler.setPaintEnabled(1);
        return;
    }
    for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
        Appointment a;
        a.Load(recordset.Id());
        int32_t hour = 0, minute = 0, endHour = 0, endMinute = 0;
        // A time that is not four characters long is not parsed, and the appointment starts at
        // 0:00. With "0930" and a length of 45 minutes it runs from 9:30 to 10:15.
        if (a.AppointmentTime.length() == 4) splitTextTime(a.AppointmentTime, hour, minute);
        addMinutesToTime(hour, minute, a.AppointmentLengthInMinutes, endHour, endMinute);
        // Must build the same key as LoadSchedulees did for the current view, or the appointment
        // would name a column that does not exist.
        const kelString column = week ? ColumnKey(a.ScheduleeID, a.AppointmentDate) : a.ScheduleeID;
        scheduler.addAppointment(a.keluid, column, a.CustomerID, a.Name, a.Description, hour, minute, endHour,
                                 endMinute, a.AppointmentStatus, kelColor(52, 102, 153), kelColor(255, 255, 255));
    }
    scheduler.setPaintEnabled(1);
}

void App_Dashboard_Salon::ShowDate(const kelString& date) {
    // Stored first, since the title and both loads below work from it.
    shownDate = date;
    // In the week view LoadSchedulees then replaces this title with the employee's name.
    scheduler.setTitle(dayTitle(shownDate));
    LoadSchedulees();
    LoadAppointments(shownDate);
}

void App_Dashboard_Salon::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() != dateStrip.getId()) return;
    ShowDate(dateStrip.getSelectedDate());
}

void App_Dashboard_Salon::LookupCustomer() {
    CustomerSearchDialog search(1, 0, 0, 0);
    search.doModal(this);
    kelString key, display;
    // A cancelled search leaves the previously selected customer, with name and email, in place.
    if (!search.GetSelection(key, display) || key.isEmpty()) return;
    // Cleared before the record is read, so that a customer who cannot be found does not inherit
    // the previous one's address in SendEmail.
    customerEmail = kelString();
    Customer customer;
    if (customer.FindByKeluid(key)) customerEmail = customer.Email;
    customerKey = key;
    customerName = display;
    customerName.toUpper();
    customerLabel.setText(customerName);
    appointmentHistoryButton.setVisible(1);
    customerHistoryButton.setVisible(1);
    repaint();
}

void App_Dashboard_Salon::RequestAppointment() {
    AppointmentRequestDialog dialog;
    dialog.doModal(this);
    if (dialog.result == 1) {
        AppointmentRequest request;
        dialog.TakeRequest(request);
        // Set after TakeRequest, so the key stored is this one whatever the dialog filled in.
        request.EmployeeID = CurrentEmployeeKey();
        kelString error;
        if (!request.Save(error)) showError(error, kelString());
    }
    // Runs after a cancelled dialog or a refused save as well, so the book is current whenever the
    // dialog closes.
    LoadAppointments(shownDate);
}

void App_Dashboard_Salon::SendEmail() {
    SendEmailDialog dialog;
    // Empty while no customer is selected, or when the selected one has no email on record; the
    // dialog opens all the same.
    dialog.presetAddress = customerEmail;
    dialog.doModal(this);
}

void App_Dashboard_Salon::SendSms() {
    // Asks for its own recipient; the customer selected on the panel is neither used nor changed.
    CustomerSearchDialog search(0, 0, 0, 0);
    search.doModal(this);
    kelString key, display;
    if (!search.GetSelection(key, display) || key.isEmpty()) return;
    kelString message;
    int32_t password = 0;
    // Cancelling the question and confirming an empty text both end here without sending.
    if (!askString(this, u"Message Text:", message, password, u"SMS Message") || message.isEmpty()) return;
    kelString status;
    // The status text serves both outcomes: on success it is shown if there is one, with a
    // standard wording in its place when empty, and on failure it is the error shown.
    if (SendSmsToCustomer(key, message, status, 0)) {
        showInformation(status.isEmpty() ? kelString(u"Message Delivered") : status,
                        u"SMS Message successfully delivered to the carrier");
    } else {
        showError(status, u"Error sending SMS message to selected customer");
    }
}

// Compares the command ignoring case and runs at most one task. runReturnsTask does its work
// inside the condition, so its branch is empty: a nonzero answer ends the chain, and otherwise
// email and SMS are still tried. An unknown command does nothing.
void App_Dashboard_Salon::RunCommand(const kelString& command) {
    if (command.equalsIgnoreCase(u"RequestAppointment")) {
        RequestAppointment();
    } else if (command.equalsIgnoreCase(u"RequestedAppointments")) {
        RequestedAppointmentsDialog dialog;
        dialog.doModal(this);
        // The book is read again however the waiting list dialog was left.
        LoadAppointments(shownDate);
    } else if (command.equalsIgnoreCase(u"Sale")) {
        kelString orderKey;
        App_SaleDialog sale;
        sale.NewPickupOrder(this, orderKey);
    } else if (command.equalsIgnoreCase(u"GiftCard")) {
        App_GiftCertificate gift{kelString(), kelString()};
        gift.doModal(this);
    } else if (runReturnsTask(this, command)) {
    } else if (command.equalsIgnoreCase(u"SendEmail")) {
        SendEmail();
    } else if (command.equalsIgnoreCase(u"SendSMS")) {
        SendSms();
    }
}

void App_Dashboard_Salon::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == lookupButton.getId()) {
        LookupCustomer();
    } else if (source == appointmentHistoryButton.getId()) {
        // The button is hidden until a customer is chosen; this check also keeps the history from
        // being opened with an empty key.
        if (customerKey.isEmpty()) {
            showError(u"Please lookup a customer first", kelString());
            return;
        }
        App_AppointmentHistoryDialog history(customerKey);
        history.doModal(this);
    } else if (source == customerHistoryButton.getId()) {
        if (customerKey.isEmpty()) {
            showError(u"Please lookup a customer first", kelString());
            return;
        }
        App_CustomerHistoryReport history(customerKey);
        history.doModal(this);
    } else if (source == commandGrid.getId()) {
        RunCommand(event.commandText);
    }
}
