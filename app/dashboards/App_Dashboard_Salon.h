// The salon edition's home panel: the appointment book of the day. A date strip on top, a title and
// date line, the looked-up customer with the two history buttons, eight command buttons and the
// scheduler (one column per service stylist, or one stylist's week after a click on a column
// header). The panel is the scheduler's listener: it answers its permissions and stores every change
// (App_Dashboard_SalonBook.cpp).
//
// Views and columns:
//   1. Day view (no selected employee): one column per service stylist, keyed by the stylist's key;
//      the column's date is the shown date. Without a stylist the book says where one is made.
//   2. Week view: seven columns of the selected stylist, the shown date and the six days after it,
//      each keyed by the stylist's key and its own date (ColumnKey), so that an appointment shows in
//      its own day's column and a new or moved one takes its column's date. Exactly those seven days
//      are loaded.
//   3. The shown hours follow today's weekday and change only at Reset; the date strip moves the shown
//      date and keeps the view.
//   4. The moving flag: set by "Move Appointment", cleared by a successful move and by create, update,
//      cancel and delete; while it is set the next press on a working cell asks to move there.
#pragma once

#include <cstdint>
#include "app/dashboards/TodayDateLabel.h"

#include "app/dashboards/IDashboard.h"
#include "app/restaurant_salon/components/kelCalendarScheduler.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelHorizontalCalendar.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelSelectionHandler.h"
#include "records/Appointment.h"

class ICustomerDashboard;

class App_Dashboard_Salon : public kelTablePanel,
                            public kelActionHandler,
                            public kelSelectionHandler,
                            public kelCalendarSchedulerListener,
                            public IDashboard {
public:
    App_Dashboard_Salon();
    ~App_Dashboard_Salon() override = default;

    // ---- The host's operations and the panel's own (App_Dashboard_Salon.cpp).
    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    void ShowHome() override {}
    // After Administration: the hours of today's weekday, then the columns and appointments again.
    void ShowToday() { Reset(); }
    void Reset();
    void LoadSchedulees();
    void LoadAppointments(const kelString& date);
    void selectionChanged(const SelectionEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;

    // A week column's key: the stylist's key and the column's date; a day column's is the key alone.
    static kelString ColumnKey(const kelString& employeeKey, const kelString& date);
    // The stylist's key and the date of a column key (the shown date for a day column).
    void SplitColumnKey(const kelString& columnKey, kelString& employeeKey, kelString& date) const;
    // The shown date, as the date strip sets it.
    void ShowDate(const kelString& date);

    // ---- The scheduler's listener (App_Dashboard_SalonBook.cpp).
    int32_t canCreateAppointment() override { return NotInThePast(); }
    int32_t canEditAppointment() override { return NotInThePast(); }
    int32_t canCancelAppointment() override { return NotInThePast(); }
    int32_t canDeleteAppointment() override { return NotInThePast(); }
    int32_t canMoveAppointment() override { return 1; }
    int32_t selectCustomer(kelString& customerKey, kelString& customerName) override;
    int32_t createAppointment(const kelString& scheduleeKey, const kelString& customerKey, const kelString& name,
                              const kelString& description, int32_t startHour, int32_t startMinute, int32_t endHour,
                              int32_t endMinute, const kelString& status, kelString& newKey) override;
    int32_t updateAppointment(const kelString& key, const kelString& scheduleeKey, const kelString& customerKey,
                              const kelString& name, const kelString& description, int32_t startHour,
                              int32_t startMinute, int32_t endHour, int32_t endMinute, const kelString& status) override;
    int32_t saveAppointment(const kelString& key, const kelString& scheduleeKey, const kelString& customerKey,
                            const kelString& name, const kelString& description, int32_t startHour,
                            int32_t startMinute, int32_t endHour, int32_t endMinute, const kelString& status) override;
    int32_t deleteAppointment(const kelString& key, const kelString& scheduleeKey, const kelString& customerKey,
                              const kelString& name, const kelString& description, int32_t startHour,
                              int32_t startMinute, int32_t endHour, int32_t endMinute, const kelString& status) override;
    int32_t moveAppointmentStarted(const kelString& key, const kelString& scheduleeKey, const kelString& customerKey,
                                   const kelString& name, const kelString& description, int32_t startHour,
                                   int32_t startMinute, int32_t endHour, int32_t endMinute,
                                   const kelString& status) override;
    std::vector<kelString> getAppointmentCommands(const kelString& key, const kelString& scheduleeKey,
                                                  const kelString& customerKey, const kelString& name,
                                                  const kelString& description, int32_t startHour,
                                                  int32_t startMinute, int32_t endHour, int32_t endMinute,
                                                  const kelString& status) override;
    int32_t appointmentCommandChosen(const kelString& command, const kelString& key, const kelString& scheduleeKey,
                                     const kelString& customerKey, const kelString& name,
                                     const kelString& description, int32_t startHour, int32_t startMinute,
                                     int32_t endHour, int32_t endMinute, const kelString& status) override;
    int32_t scheduleeSelected(const kelString& scheduleeKey) override;
    int32_t isMovingAppointment() override { return moving; }
    int32_t moveAppointmentTo(const kelString& scheduleeKey, int32_t hour, int32_t minute) override;

    const kelString& GetShownDate() const { return shownDate; }
    const kelString& GetSelectedEmployee() const { return selectedEmployee; }
    const kelString& GetCustomerKey() const { return customerKey; }

    // The controls, for the screen's tests.
    kelHorizontalCalendar dateStrip;
    kelButtonGrid commandGrid;
    kelCalendarScheduler scheduler;
    kelButton lookupButton;
    kelButton appointmentHistoryButton;
    kelButton customerHistoryButton;
    kelLabel customerLabel;

private:
    void BuildContents();
    void PlaceContents();
    int32_t NotInThePast() const;
    void LookupCustomer();
    void RequestAppointment();
    void SendEmail();
    void SendSms();
    void RunCommand(const kelString& command);

    kelString shownDate;
    kelString selectedEmployee;
    kelString customerKey;
    kelString customerName;
    kelString customerEmail;
    int32_t moving = 0;
    Appointment appointmentBeingMoved;
    kelTablePanel headerPanel;
    kelTablePanel customerPanel;
    kelLabel titleLabel;
    ICustomerDashboard* customerDashboard = nullptr;
    TodayDateLabel dateLabel;
};
