// The password change and the punch clock, run modally on the headless display as the dashboard runs
// them: every check with its box, what is written, and what logs in afterwards.
#include "app/shell/App_ChangePassword.h"
#include "app/shell/App_PunchCardDialog.h"
#include "ShellFixture.h"
#include "core/kelUserRights.h"
#include "records/PunchInOutRecord.h"

using namespace shelltest;

namespace {

class ChangePasswordTest : public DialogTest {
protected:
    int32_t change(const char16_t* user, const char16_t* current, const char16_t* fresh, const char16_t* confirm) {
        App_ChangePassword dialog;
        run<App_ChangePassword>(dialog, [&](App_ChangePassword& d) {
            if (user) d.GetUserNameField().setText(user);
            d.GetCurrentPasswordField().setText(current);
            d.GetNewPasswordField().setText(fresh);
            d.GetConfirmField().setText(confirm);
        });
        return dialog.GetResult();
    }
};

TEST_F(ChangePasswordTest, ChecksInOrderAndNothingIsWrittenUntilAllPass) {
    addEmployee(u"jdoe", u"Old1");
    struct Case {
        const char16_t* user;
        const char16_t* current;
        const char16_t* fresh;
        const char16_t* confirm;
        const char* box;
    } cases[] = {
        {u"  ", u"QWOLT", u"a", u"a", ": You did not enter a user name."},
        {u"nobody", u"x", u"a", u"a", "Database Error: Error loading the information of the selected user!"},
        {u"jdoe", u"wrong", u"a", u"a", ": Invalid password. Please re-enter your old password."},
        {u"jdoe", u" old1", u"a", u"a", ": Invalid password. Please re-enter your old password."},
        {u"jdoe", u"old1", u"  ", u"", ": You did not enter a new password."},
        {u"jdoe", u"old1", u"abc", u"abd", ": The (confirm) password you entered does not match the new password."},
        {u"QWOLT", u"nope", u"abc", u"abc", ": Invalid password. Please re-enter your old password."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, change(c.user, c.current, c.fresh, c.confirm)) << c.box;
        EXPECT_EQ(c.box, boxes());
        EXPECT_TRUE(stillOpen) << c.box;
    }
    EXPECT_EQ(1, verifies(u"jdoe", u"Old1"));
    EXPECT_EQ("0", scalar(u"SELECT COUNT(*) FROM AdminLogin").toUtf8());
}

TEST_F(ChangePasswordTest, TheFirstAdministratorPasswordEndsTheDefaultOne) {
    EXPECT_EQ(1, verifies(u"QWOLT", u"qwolt"));
    EXPECT_EQ(1, change(u"qwolt", u"qwolt", u" Shop-2025 ", u"SHOP-2025"));
    EXPECT_EQ("Password change confirmed: Your password has been changed. The new password becomes effective on your "
              "next login.",
              boxes());
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ("1", scalar(u"SELECT COUNT(*) FROM AdminLogin WHERE isactive = 'Y'").toUtf8());
    EXPECT_EQ("qwolt", scalar(u"SELECT UserName FROM AdminLogin").toUtf8());
    EXPECT_EQ(0, verifies(u"QWOLT", u"QWOLT"));
    EXPECT_EQ(1, verifies(u"QWOLT", u"shop-2025"));
    EXPECT_EQ(0, verifies(u"QWOLT", u" Shop-2025 "));
}

TEST_F(ChangePasswordTest, AnEmployeeChangesTheirOwnAndStartsWithTheLoginName) {
    addEmployee(u"jdoe", u"Old1");
    getApplication().userName = u"jdoe";
    App_ChangePassword dialog;
    run<App_ChangePassword>(dialog, [](App_ChangePassword& d) {
        EXPECT_EQ("jdoe", d.GetUserNameField().getText().toUtf8());
        EXPECT_EQ(1, d.GetCurrentPasswordField().isPasswordMode());
        d.GetCurrentPasswordField().setText(u"OLD1");
        d.GetNewPasswordField().setText(u"New-2");
        d.GetConfirmField().setText(u"new-2");
    });
    EXPECT_EQ(1, dialog.GetResult());
    EXPECT_EQ(0, verifies(u"jdoe", u"Old1"));
    EXPECT_EQ(1, verifies(u"jdoe", u"NEW-2"));
}

class PunchCardTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        employeeKey = addEmployee(u"jdoe", u"pw");
    }
    // Punches at the moment; answers whether the dialog closed.
    bool punch(int32_t in, int day, int hour, int minute, const char16_t* user = u"jdoe",
               const char16_t* password = u"pw") {
        setClockOverride(kelClockReading{2025, 3, day, hour, minute, 0, 0});
        App_PunchCardDialog dialog(in);
        run<App_PunchCardDialog>(dialog, [&](App_PunchCardDialog& d) {
            d.GetUserNameField().setText(user);
            d.GetPasswordField().setText(password);
        });
        return !stillOpen;
    }
    // The employee's rows as "in-date in-time out-date out-time", in the order written.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        ReadOnlyCursor cursor;
        cursor.Open(db().GetNativeConnection(), db().GetConnectionType(),
                    kelString(u"SELECT PunchInDate, PunchInTime, PunchOutDate, PunchOutTime FROM PunchInOutRecord "
                              u"WHERE PunchedInEmployeeID = ? ORDER BY NativeID"),
                    {SqlParameter::fromText(employeeKey)});
        while (cursor.FetchNext())
            out.push_back(cursor.GetValueAt(0).toUtf8() + " " + cursor.GetValueAt(1).toUtf8() + " " +
                          cursor.GetValueAt(2).toUtf8() + " " + cursor.GetValueAt(3).toUtf8());
        return out;
    }
    kelString employeeKey;
};

TEST_F(PunchCardTest, TwoStretchesOnOneDay) {
    EXPECT_TRUE(punch(1, 10, 8, 0));
    EXPECT_TRUE(punch(0, 10, 12, 0));
    EXPECT_TRUE(punch(1, 10, 13, 0));
    EXPECT_TRUE(punch(0, 10, 17, 30));
    EXPECT_EQ("", boxes());
    EXPECT_EQ((std::vector<std::string>{"20250310 0800 20250310 1200", "20250310 1300 20250310 1730"}), rows());
    // Nobody is punched in any more.
    EXPECT_TRUE(punch(0, 10, 18, 0));
    EXPECT_EQ(": This user is not currently punched in", boxes());
}

TEST_F(PunchCardTest, AShiftAcrossMidnightIsPunchedOutNextMorning) {
    EXPECT_TRUE(punch(1, 10, 22, 0));
    EXPECT_TRUE(punch(1, 11, 1, 0));
    EXPECT_EQ(": This user has already punched in", boxes());
    EXPECT_TRUE(punch(0, 11, 6, 30));
    EXPECT_EQ("", boxes());
    EXPECT_EQ((std::vector<std::string>{"20250310 2200 20250311 0630"}), rows());
    EXPECT_FALSE(punch(0, 12, 6, 30));
    EXPECT_EQ("Cannot punch out user: This user is not punched in.", boxes());
}

TEST_F(PunchCardTest, RefusalsWriteNothing) {
    struct Case {
        const char16_t* user;
        const char16_t* password;
        const char* box;
    } cases[] = {
        {u"", u"pw", "Error: Please select/enter your user name"},
        // The administrator is refused before any password is looked at.
        {u"qwolt", u"wrong", ": The QWOLT user is not permitted to punch in"},
        {u"jdoe", u"nope", "User/Password mismatch: Invalid password"},
        {u"stranger", u"pw", "User/Password mismatch: Invalid password"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(punch(1, 10, 9, 0, c.user, c.password)) << c.box;
        EXPECT_EQ(c.box, boxes());
    }
    EXPECT_TRUE(rows().empty());
}

TEST_F(PunchCardTest, EscapeLeavesTheClockWithoutPunching) {
    App_PunchCardDialog dialog(1);
    hl::ClearMessageBoxRecords();
    then([&dialog] {
        dialog.GetUserNameField().setText(u"jdoe");
        dialog.GetPasswordField().setText(u"pw");
        hl::PressKey(VK_ESCAPE);
    });
    then([&dialog] {
        EXPECT_FALSE(dialog.getHandle() != nullptr && IsWindow(dialog.getHandle())) << "Escape closes it";
        if (dialog.getHandle() != nullptr && IsWindow(dialog.getHandle())) dialog.dismiss();
    });
    dialog.doModal(frame.get());
    steps.clear();
    EXPECT_EQ("", boxes());
    EXPECT_TRUE(rows().empty());
}

} // namespace
