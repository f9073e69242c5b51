// The main frame's administration card: whoever asks for it (the dashboard's "System Administration"
// or anything else), it opens for a logged-in administrator only; anyone else gets the refusal box.
#include "app/shell/MasterDataTest.h"

#include "app/frame/TavrinMainFrame.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"

using namespace masterdata;

namespace {

// Runs ShowAdministration on a fresh main frame for nobody, a clerk and an administrator, and
// compares the card and the message box. prepare() adds the employee tables that saveEmployee and
// the login use. Rights are kept in the application object, which outlives each frame, so
// release() resets them.
class MainFrameAdministration : public MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        Employee::CreateTable(db());
        EmployeePermissions::CreateTable(db());
    }
    void release() override {
        // Otherwise the full rights of boss, the last case, would still be set after this test.
        getApplication().userRights = kelUserRights();
        MasterDataTest::release();
    }
    void saveEmployee(const char16_t* userName, bool administrator) {
        Employee employee;
        employee.FirstName = u"Pat";
        employee.LastName = userName;
        employee.UserName = userName;
        // The same password for every employee, matching what the test types.
        employee.Password = u"secret-1";
        employee.IsAdministrator = administrator;
        kelString error;
        ASSERT_EQ(employee.Save(error), 1) << u8(error);
    }
};

} // namespace

TEST_F(MainFrameAdministration, TheAdministrationCardOpensForALoggedInAdministratorOnly) {
    saveEmployee(u"clerk", false);
    saveEmployee(u"boss", true);
    struct Case {
        const char16_t* userName; // nullptr: nobody logged in
        const char* card;
        std::string boxes;
    };
    // A refusal leaves the current card in place: Login for nobody, Main for the clerk. Nobody
    // comes first, before any login of this test has set rights.
    const Case cases[] = {
        {nullptr, "Login", "Not Authorized: You are not authorized to open the system administration."},
        {u"clerk", "Main", "Not Authorized: You are not authorized to open the system administration."},
        {u"boss", "Admin", ""},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        TavrinMainFrame mainFrame;
        mainFrame.BuildContents();
        if (c.userName != nullptr) {
            mainFrame.GetLoginPanel().GetUserNameField().setText(c.userName);
            mainFrame.GetLoginPanel().GetPasswordField().setText(u"secret-1");
            mainFrame.DoLogin();
            ASSERT_EQ(mainFrame.IsLoggedIn(), 1) << boxes();
        }
        // Drops whatever the login showed, so the comparison below sees only the boxes of
        // ShowAdministration.
        hl::ClearMessageBoxRecords();
        mainFrame.ShowAdministration(0);
        EXPECT_EQ(u8(mainFrame.GetCardPanel().getCurrentCardName()), c.card);
        EXPECT_EQ(boxes(), c.boxes);
    }
}
