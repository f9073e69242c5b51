// Who may open the staff screens that show logins, worked hours and pay: an administrator (the
// administrator's login or an employee with IsAdministrator) only; every one else gets the "Not
// Authorized" box and the screen never shows.
#include "StaffTest.h"

#include <functional>
#include <memory>

#include "app/staff/EmployeeDialog.h"
#include "app/staff/PayrollDialog.h"
#include "app/staff/PunchInOutDialog.h"

using namespace stafftest;

namespace {

// Adds nothing to the staff fixture; it gives these tests a suite name of their own.
class StaffRights : public StaffTest {};

// Every login is tried on every screen, nine combinations in all, each with a login and a dialog
// of its own.
TEST_F(StaffRights, TheEditorThePunchCorrectionsAndThePayrollOpenForAnAdministratorOnly) {
    struct Screen {
        const char* refusal;
        // A factory and not a finished dialog, so that the dialog is built after the login under
        // test has taken place.
        std::function<std::unique_ptr<kelDialog>()> make;
    } screens[] = {
        {"Not Authorized: You are not authorized to set up employees.", [] { return std::make_unique<EmployeeDialog>(0); }},
        {"Not Authorized: You are not authorized to correct labor records.",
         [] { return std::make_unique<PunchInOutDialog>(); }},
        {"Not Authorized: You are not authorized to work with the payroll.",
         [] { return std::make_unique<PayrollDialog>(); }},
    };
    // The first login holds the other rights and lacks IsAdministrator; the two that follow are
    // the two ways of being an administrator.
    struct Login {
        const char* who;
        std::function<void()> logIn;
        bool opens;
    } logins[] = {
        {"a clerk with every other right",
         [] {
             logInAsEmployee({u"ViewOrders", u"EditOrders", u"VoidOrders", u"IssueCredits", u"IssueRefunds",
                              u"EditPayments", u"DiscountOrders", u"CreatePurchaseOrders", u"ReceiveInventory",
                              u"ShipInventory", u"ViewOrdersInKitchen"});
         },
         false},
        {"an employee who is an administrator", [] { logInAsEmployee({u"IsAdministrator"}); }, true},
        {"the administrator", [] { logInAsAdministrator(); }, true},
    };
    for (const Login& login : logins) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(login.who) + " / " + screen.refusal);
            login.logIn();
            hl::ClearMessageBoxRecords();
            std::unique_ptr<kelDialog> dialog = screen.make();
            bool shown = false;
            // Queued just where the screen should open. The flag is set from inside the running
            // dialog, so it tells whether the screen really came up.
            if (login.opens) step([&] {
                shown = true;
                press(VK_ESCAPE);
            });
            const int32_t ran = dialog->doModal(frame.get());
            // If a screen wrongly stayed shut, its step would still be waiting and would run in
            // the next dialog; clearing keeps the combinations apart.
            steps.clear();
            EXPECT_EQ(shown, login.opens);
            // A screen that ran returns 1 even when left with Escape; a refused one returns 0.
            EXPECT_EQ(ran, login.opens ? 1 : 0);
            EXPECT_EQ(boxes(), login.opens ? "" : screen.refusal);
        }
    }
}

} // namespace
