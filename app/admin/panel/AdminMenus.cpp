/*
 * Drops a popup menu under a pressed panel button and runs what was picked from it. ShowAdminMenu
 * does the placing and returns the chosen id; the Employees and Utilities functions each fill a
 * local menu, pass it there and switch on the result. The reports menu uses the same helper.
 */
#include "app/admin/panel/AdminMenus.h"

#include "app/admin/panel/App_AdminPanel.h"
#include "app/admin/utilities/LoanCalculator.h"
#include "app/staff/App_TimeoffDialog.h"
#include "app/staff/EmployeeDialog.h"
#include "app/staff/EmployeeScheduleDialog.h"
#include "core/kelUtilities.h"
#include "gui/platform/kelPoint.h"
#include "gui/platform/kelPopupMenu.h"

namespace {

// Ids start above 0 because ShowAdminMenu returns 0 for a dismissed menu, which the switches below
// send to default.
enum EmployeesCommand : int32_t { employeeSetup = 1, employeeSchedule = 2, employeeTimeOff = 3 };
enum UtilitiesCommand : int32_t { loanCalculator = 3, standardCalculator = 5 };

} // namespace

int32_t ShowAdminMenu(App_AdminPanel& panel, kelButton& button, kelPopupMenu& menu) {
    // The corner is first in panel coordinates, then converted in place, as the popup is shown at
    // a screen position. A button at (35, 85) that is 60 high gives (35, 145) before the
    // conversion.
    kelPoint corner(button.getX(), button.getY() + button.getHeight());
    panel.clientToScreen(corner);
    return menu.show(corner.x, corner.y, panel.getWindow());
}

void ShowEmployeesMenu(App_AdminPanel& panel, kelButton& button) {
    kelPopupMenu menu;
    menu.addItem(u"Setup", employeeSetup);
    menu.addSeparator();
    menu.addItem(u"Schedule", employeeSchedule);
    menu.addSeparator();
    menu.addItem(u"Vacations/Time-off", employeeTimeOff);
    switch (ShowAdminMenu(panel, button, menu)) {
    case employeeSetup: {
        EmployeeDialog setup(0);
        setup.doModal(&panel);
        return;
    }
    case employeeSchedule: {
        EmployeeScheduleDialog schedule;
        schedule.doModal(&panel);
        return;
    }
    case employeeTimeOff: {
        App_TimeoffDialog timeOff;
        timeOff.doModal(&panel);
        return;
    }
    default: return;
    }
}

void ShowUtilitiesMenu(App_AdminPanel& panel, kelButton& button) {
    kelPopupMenu menu;
    menu.addItem(u"Loan Payment Calculator", loanCalculator);
    menu.addItem(u"Standard Calculator", standardCalculator);
    switch (ShowAdminMenu(panel, button, menu)) {
    case loanCalculator: RunLoanCalculator(&panel); return;
    case standardCalculator: LaunchCalculator(); return;
    default: return;
    }
}
