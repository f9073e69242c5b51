// The gratuity dialog run modally over the main frame as the sale screen runs it, with the employees
// of a real database: an amount or a percentage but not both, the amount's range, the employee list,
// and a percentage that survives a reopen exactly.
#include "app/sale/App_GratuityDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/controls/AskDialogSupport.h"
#include "db/kelDatabase.h"
#include "records/Employee.h"
#include "support/TempHome.h"

using namespace askdialogs;

namespace {

// Opens the gratuity dialog with a preset tip, lets queued steps act on it while it is modal, and
// reads the tip back afterwards. Steps are queued before run, which returns 1 for an accepted tip
// and 0 for a cancelled one. The employees come from a SQLite database in a temporary folder,
// which the fixture makes the application's database.
class Gratuity : public AskDialogs {
protected:
    void prepare() override {
        AskDialogs::prepare();
        db.SetConnectionType(connectionTypeSqlite);
        ASSERT_EQ(1, db.CreateDatabase(kelString::fromUtf8((home.root() / "tips.db").string()), {}, {}, 0, {}, {}, 0));
        // Set before any employee is added: Employee::Save is given no database, so the
        // application has to be able to supply one.
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        ASSERT_EQ(1, db.BeginTransaction());
        Employee::CreateTable(db);
        ASSERT_EQ(1, db.CommitTransaction());
        getApplication().userKey = u"0";
        zoe = addEmployee(u"zoe", u"Zoe", u"Adams");
        amy = addEmployee(u"amy", u"amy", u"Brown");
        const kelString gone = addEmployee(u"old", u"Al", u"Gone");
        // Saved like the others and then switched off, so the list has somebody to leave out.
        db.Execute(kelString(u"UPDATE Employee SET isactive = 'N' WHERE keluid = '") + gone + u"'");
    }
    void release() override {
        // The application object is shared beyond this fixture, so the user key is cleared again
        // for whatever runs next.
        getApplication().userKey = kelString();
        AskDialogs::release();
    }
    kelString addEmployee(const char16_t* user, const char16_t* first, const char16_t* last) {
        Employee e;
        e.UserName = user;
        e.FirstName = first;
        e.LastName = last;
        kelString error;
        EXPECT_EQ(e.Save(error), 1) << error.toUtf8();
        return e.keluid;
    }
    // Runs the dialog as the sale screen does (range 0 to 9999999, 2 decimals), preset with the tip.
    int32_t run(App_GratuityDialog& dialog, double value, int32_t isPercent, const kelString& employee = kelString()) {
        dialog.setRange(0, 9999999, 2);
        dialog.presetTip(value, isPercent, employee);
        dialog.setTitle(u"Set Gratuity");
        dialog.doModal(frame.get());
        return dialog.getResult();
    }
    static void enter(const std::u16string& amount, const char16_t* percent) {
        auto* d = open<App_GratuityDialog>();
        ASSERT_NE(d, nullptr);
        typeInto(d->amountField, amount);
        // Sets both entries on each call, so "0" has to be passed for the one a case does not use.
        d->percentSpinner.setValue(percent);
        press(VK_RETURN);
    }

    // Declared before the database because members are destroyed in reverse order: the database
    // goes first, and then the folder that holds its file.
    corvanta::test::TempHome home;
    kelDatabase db;
    kelString zoe, amy;
};

} // namespace

TEST_F(Gratuity, AnAmountOrAPercentButNotBothWithinTheRange) {
    // One cent counts as no amount, so 0.01 with 10 percent is taken as a percentage. Typing
    // 10000000 would pass the limit of 9999999, so its last digit is not taken and 1000000
    // remains. Nothing in either entry is accepted as a tip of 0.
    struct Case {
        std::u16string amount;
        const char16_t* percent;
        const char* box; // "" when accepted
        double value;
        int32_t isPercent;
    } cases[] = {
        {u"5.00", u"10", "Too many entries.: Please enter an amount or a ratio, but not both.", 0, 0},
        {u"0.01", u"10", "", 10, 1},
        // Past the range the field takes no further digit as it is typed.
        {u"10000000", u"0", "", 1000000, 0},
        {u"0", u"0", "", 0, 0},
        {u"7.25", u"0", "", 7.25, 0},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        App_GratuityDialog dialog;
        then([&] { enter(c.amount, c.percent); });
        // After the refusal the dialog is still open, and Escape ends it with 0.
        if (*c.box) then([&] { press(VK_ESCAPE); });
        const int32_t result = run(dialog, 0, 0);
        EXPECT_EQ(boxes(), c.box) << kelString(c.amount);
        EXPECT_EQ(result, *c.box ? 0 : 1) << kelString(c.amount);
        if (result != 1) continue;
        // Starts at values no case expects, so a getTip that left them alone would fail the
        // checks.
        double value = -1;
        int32_t isPercent = -1;
        kelString employee;
        dialog.getTip(value, isPercent, employee);
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_EQ(isPercent, c.isPercent);
        EXPECT_TRUE(employee.isEmpty()) << "no employee chosen";
    }
}

TEST_F(Gratuity, APercentTipSurvivesAReopenAndTheEmployeeStaysChosen) {
    App_GratuityDialog first;
    then([&] {
        auto* d = open<App_GratuityDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->percentSpinner.getValue().toUtf8(), "12") << "the spinner shows whole numbers";
        // Active employees only, by name ignoring case.
        ASSERT_EQ(d->employeeList.getItemCount(), 2);
        kelString text, value;
        d->employeeList.getItem(0, text, value);
        EXPECT_EQ(text.toUtf8(), "amy Brown");
        d->employeeList.getItem(1, text, value);
        EXPECT_EQ(text.toUtf8(), "Zoe Adams");
        // Zoe is second in the list, so the preset was found by her key and is not just the first
        // entry.
        EXPECT_EQ(d->employeeList.getSelectedValue().toUtf8(), zoe.toUtf8());
        press(VK_RETURN);
    });
    ASSERT_EQ(run(first, 12.5, 1, zoe), 1);
    double value = 0;
    int32_t isPercent = 0;
    kelString employee;
    first.getTip(value, isPercent, employee);
    // Enter was pressed without touching the spinner, so the exact 12.5 comes back and not the 12
    // on show.
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_EQ(isPercent, 1);
    EXPECT_EQ(employee.toUtf8(), zoe.toUtf8());

    // Moving the spinner is a new choice.
    App_GratuityDialog second;
    then([&] {
        // Once the spinner is changed its own value counts: 15 replaces the preset 12.5.
        open<App_GratuityDialog>()->percentSpinner.setValue(u"15");
        press(VK_RETURN);
    });
    ASSERT_EQ(run(second, 12.5, 1), 1);
    second.getTip(value, isPercent, employee);
    EXPECT_DOUBLE_EQ(value, 15);
    EXPECT_EQ(isPercent, 1);
    // The variable still holds Zoe's key from the first dialog, so this shows that getTip empties
    // it when nobody is chosen.
    EXPECT_TRUE(employee.isEmpty());

    // An amount typed over a preset percentage: both entered.
    App_GratuityDialog third;
    then([&] {
        // The preset 12.5 percent stays in place beside the typed 4, which makes two entries.
        typeInto(open<App_GratuityDialog>()->amountField, u"4");
        press(VK_RETURN);
    });
    then([&] { press(VK_ESCAPE); });
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(run(third, 12.5, 1), 0);
    EXPECT_EQ(boxes(), "Too many entries.: Please enter an amount or a ratio, but not both.");
}
