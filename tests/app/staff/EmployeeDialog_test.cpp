// The employee editor on the headless window layer over a real SQLite database, worked as a user
// would: user names made from the names, taken once and never the administrator's; the password never
// shown and kept when left empty; a new employee's week from the business hours and no dates it was
// not given; the administrator box and the permission words; the commission rate's range; one
// transaction for the employee, its permissions and its week; the list buttons keeping the choice;
// "Select".
#include "StaffTest.h"

#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/shell/setup/DepartmentDialog.h"
#include "app/shell/setup/GenericTypesDialog.h"
#include "app/staff/EmployeeDialog.h"
#include "core/App_Software.h"
#include "records/BusinessSettings.h"
#include "records/Department.h"
#include "records/EmployeePermissions.h"
#include "records/GenericType.h"

using namespace stafftest;

namespace {

// Queues user actions as steps, lets doModal run them in order while the dialog is open, then
// checks the rows left in the database. Checks inside a step see the live form, and checks after
// doModal see stored data. A click that opens another window comes last in its step, and the next
// step picks that window up with open<>. The typing, finding and ticking helpers act on the open
// editor, so they belong in steps. The reading helpers load records afresh, so they can't be
// fooled by what the form still holds.
class EmployeeEditor : public StaffTest {
protected:
    static EmployeeDialog* editor() { return open<EmployeeDialog>(); }
    // Types the names (and the user name and password when given) into the open editor.
    static void typeEmployee(const std::u16string& first, const std::u16string& last, const std::u16string& user = u"",
                             const std::u16string& password = u"") {
        // An ASSERT leaves only the function it stands in, so after a failure here the calling
        // step still goes on to its next line.
        EmployeeDialog* d = editor();
        ASSERT_NE(d, nullptr);
        typeInto(d->firstNameField, first);
        typeInto(d->lastNameField, last);
        // Typing replaces what the field held, so leaving out the user name or password empties
        // those fields rather than keeping earlier text.
        typeInto(d->userNameField, user);
        typeInto(d->passwordField, password);
    }
    // "Find Employee" with the employee chosen in the picker.
    void findEmployee(const kelString& key) {
        step([] { click(editor()->findButton); });
        // The picker exists only after the click has been handled, hence a second step. The key is
        // captured by value because findEmployee has returned long before the step runs.
        step([key] {
            auto* picker = open<EmployeeSearchDialog>();
            ASSERT_NE(picker, nullptr);
            picker->CloseWithSelection(1, key, kelString());
        });
    }
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. A missing
    // employee fails the test but still hands back the record, so later checks may fail as well.
    static Employee stored(const kelString& key) {
        Employee employee;
        EXPECT_EQ(employee.FindByKeluid(key), 1);
        return employee;
    }
    static kelString keyOfUser(const char16_t* userName) {
        Employee employee;
        EXPECT_EQ(employee.FindByUserName(userName), 1) << u8(kelString(userName));
        return employee.keluid;
    }
    // The permission table's lines: caption and tick.
    static std::vector<std::pair<std::string, int32_t>> permissionLines(EmployeeDialog& d) {
        std::vector<std::pair<std::string, int32_t>> lines;
        for (int32_t i = 0; i < d.permissionTable.getLineCount(); ++i) {
            kelString group, reference, caption, key, note;
            int32_t heading = 0, checked = 0;
            double price = 0;
            d.permissionTable.getLine(i, group, heading, reference, caption, key, price, checked, note);
            // Headings are lines of the same table. Leaving them out makes the size of the result
            // the number of rights shown.
            if (!heading) lines.emplace_back(u8(caption), checked);
        }
        return lines;
    }
    // Clicks the line as a user would, so it toggles: a line already ticked becomes unticked. It
    // must run in a step, since the line's bounds are known only once the table has been painted.
    static void tickPermission(EmployeeDialog& d, const char16_t* caption) {
        for (int32_t i = 0; i < d.permissionTable.getLineCount(); ++i) {
            if (u8(d.permissionTable.getLineRecord(i).caption) != u8(kelString(caption))) continue;
            const kelRect& line = d.permissionTable.getLineRecord(i).bounds;
            ASSERT_GT(line.width, 0) << "the line was not painted";
            clickAt(line.x + 10, line.y + line.height / 2);
            return;
        }
        ADD_FAILURE() << "no permission line " << u8(kelString(caption));
    }
    static std::string permissionWords(const kelString& employeeKey) {
        std::string words;
        EmployeePermissions permissions;
        if (!permissions.FindByEmployeeID(employeeKey)) return "<none>";
        for (int32_t i = 0; i < EmployeePermissions::rightCount; ++i)
            words += permissions.HasRight(EmployeePermissions::RightName(i)) ? '1' : '0';
        return words;
    }
};

TEST_F(EmployeeEditor, AnEmptyUserNameIsMadeFromTheNamesTakenOnceAndNeverTheAdministrators) {
    EmployeeDialog dialog(0);
    step([] {
        // With no user name typed, the first letter of the first name and the last name make one:
        // John Smith becomes JSmith.
        typeEmployee(u"John", u"Smith");
        click(editor()->saveButton);
    });
    step([] {
        EXPECT_EQ(boxes(), "");
        EXPECT_EQ(u8(editor()->firstNameField.getText()), "") << "Save starts an empty form";
        hl::ClearMessageBoxRecords();
        // The same names lead to JSmith again, which the first save has taken.
        typeEmployee(u"John", u"Smith");
        click(editor()->saveButton);
    });
    step([] {
        EXPECT_EQ(boxes(), ": The user name ( JSmith ) is already used by another employee, please enter a different "
                           "user name and click Save again");
        // The refused name is written into the field, so the user can see and change a name that
        // was never typed.
        EXPECT_EQ(u8(editor()->userNameField.getText()), "JSmith");
        EXPECT_EQ(u8(editor()->firstNameField.getText()), "John") << "a refusal keeps the entries";
        // The records add up, so they are cleared here; otherwise the next check would also see
        // this message.
        hl::ClearMessageBoxRecords();
        typeInto(editor()->userNameField, u"qwolt");
        click(editor()->saveButton);
    });
    step([] {
        EXPECT_EQ(boxes(), ": The user name ( qwolt ) is the administrator's login, please enter a different user "
                           "name and click Save again");
        hl::ClearMessageBoxRecords();
        // The blanks around the name are dropped before it is stored, as the final query shows
        // with "jsmith2".
        typeInto(editor()->userNameField, u"  jsmith2 ");
        click(editor()->saveAndCloseButton);
    });
    // Nothing queued above has happened until this call. It returns once the last step has closed
    // the dialog with "Save and Close", which gives result 1.
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(count(u"Employee"), 2);
    // The inner query sorts by NativeID, so the names are listed in the order the employees were
    // made.
    EXPECT_EQ(u8(scalar(u"SELECT group_concat(UserName, ',') FROM (SELECT UserName FROM Employee ORDER BY NativeID)")),
              "JSmith,jsmith2");
}

TEST_F(EmployeeEditor, ThePasswordIsNeverShownEmptyKeepsItAndANewEmployeeGetsTheDefault) {
    EmployeeDialog dialog(0);
    step([] {
        EXPECT_EQ(u8(editor()->passwordLabel.getText()), "Password (Default=kiberton):");
        typeEmployee(u"Ann", u"Lee", u"ann", u"   ");
        click(editor()->saveButton);
    });
    step([] {
        // Only the outer blanks are cut off: " Secret 7 " is stored as "Secret 7", with its inner
        // blank kept.
        typeEmployee(u"Bob", u"Ray", u"bob", u" Secret 7 ");
        click(editor()->saveButton);
    });
    step([] { click(editor()->closeButton); });
    dialog.doModal(frame.get());
    const kelString ann = keyOfUser(u"ann"), bob = keyOfUser(u"bob");
    EXPECT_EQ(u8(stored(ann).Password), "kiberton") << "blanks count as empty";
    EXPECT_EQ(u8(stored(bob).Password), "Secret 7");
    // Reads the bare column. The checks above go through the Employee record, which gives the
    // password back in plain form.
    EXPECT_NE(u8(scalar(u"SELECT Password FROM Employee WHERE UserName = 'bob'")), "Secret 7") << "stored enciphered";

    // Reopened, under its own user name: the field is empty and a save keeps the password; a typed
    // one replaces it.
    EmployeeDialog again(0);
    findEmployee(bob);
    step([] {
        EXPECT_EQ(u8(editor()->firstNameField.getText()), "Bob");
        EXPECT_EQ(u8(editor()->userNameField.getText()), "bob");
        EXPECT_EQ(u8(editor()->passwordField.getText()), "");
        // Changes another field, so the address found afterwards proves that this save did write
        // the row while the password stayed as it was.
        typeInto(editor()->addressLine1Field, u"1 Elm Street");
        click(editor()->saveButton);
    });
    // The same dialog loads a second employee after the save. Ann's new password must not reach
    // Bob's row, which is checked again below.
    findEmployee(ann);
    step([] {
        typeInto(editor()->passwordField, u"NewOne");
        click(editor()->saveAndCloseButton);
    });
    again.doModal(frame.get());
    // No message at all: saving Bob under "bob" does not count his own row as another employee
    // with that name.
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(u8(stored(bob).Password), "Secret 7");
    EXPECT_EQ(u8(stored(bob).AddressLine1), "1 Elm Street");
    EXPECT_EQ(u8(stored(ann).Password), "NewOne");
    EXPECT_EQ(count(u"Employee"), 2);
}

TEST_F(EmployeeEditor, ANewEmployeeGetsItsWeekFromTheBusinessHoursAndNoDatesItWasNotGiven) {
    BusinessSettings settings;
    ASSERT_EQ(settings.LoadActive(), 1);
    settings.SundayStartHour = u"09";
    // The hours and minutes are given unevenly on purpose. The schedule must join them to four
    // digits: "09" and "0" make 0900, "10" and "05" make 1005, and "14" with empty minutes makes
    // 1400.
    settings.SundayStartMinute = u"0";
    settings.SundayEndHour = u"17";
    settings.SundayEndMinute = u"30";
    settings.SaturdayStartHour = u"10";
    settings.SaturdayStartMinute = u"05";
    settings.SaturdayEndHour = u"14";
    settings.SaturdayEndMinute = u"";
    kelString error;
    ASSERT_EQ(settings.Save(error), 1) << u8(error);

    EmployeeDialog dialog(0);
    step([] {
        EXPECT_EQ(u8(editor()->hireDateField.getDateText()), "20250115") << "the hire date starts at today";
        EXPECT_EQ(u8(editor()->dateOfBirthField.getDateText()), "");
        // Only the names and the user name are typed. The hire date is stored from its preset,
        // while the other three dates must stay empty.
        typeEmployee(u"Cara", u"Diaz", u"cara");
        click(editor()->saveAndCloseButton);
    });
    dialog.doModal(frame.get());
    const Employee cara = stored(keyOfUser(u"cara"));
    EXPECT_EQ(u8(cara.HireDate), "20250115");
    EXPECT_EQ(u8(cara.DateOfBirth), "");
    EXPECT_EQ(u8(cara.TerminationDate), "");
    EXPECT_EQ(u8(cara.AnniversaryDate), "");
    // The seven rows become one text in weekday order, such as "1 Sunday 0900-1730, 2 Monday ...".
    // The cast sorts the day numbers as numbers whatever type the column has.
    const std::string rows = u8(scalar(
        u"SELECT group_concat(DayNumber || ' ' || DayName || ' ' || StartTime || '-' || EndTime, ', ') FROM "
        u"(SELECT * FROM EmployeeSchedule ORDER BY CAST(DayNumber AS INTEGER))"));
    // Cuts the text before ", 2 ", which leaves Sunday's entry. Without a second day the whole
    // text is compared, and the failure shows it.
    EXPECT_EQ(rows.substr(0, rows.find(", 2 ")), "1 Sunday 0900-1730");
    // Monday and Friday are checked by name alone, because this test sets no hours for them.
    EXPECT_NE(rows.find("2 Monday"), std::string::npos);
    EXPECT_NE(rows.find("6 Friday"), std::string::npos);
    EXPECT_EQ(rows.substr(rows.rfind(", ") + 2), "7 Saturday 1005-1400");
    // The argument is put after FROM, so it can carry a WHERE clause along with the table name.
    EXPECT_EQ(count(kelString(u"EmployeeSchedule WHERE EmployeeID = '") + cara.keluid + u"'"), 7);

    // Saving her again adds no week.
    EmployeeDialog again(0);
    findEmployee(cara.keluid);
    step([] { click(editor()->saveAndCloseButton); });
    again.doModal(frame.get());
    EXPECT_EQ(count(u"EmployeeSchedule"), 7);
}

TEST_F(EmployeeEditor, TheAdministratorBoxTicksEveryLineAndTheWordsFollowTheTicks) {
    struct Case {
        const char16_t* edition;
        const char* firstLine;
        size_t lineCount;
    } cases[] = {{u"VelJewelry", "View Orders", 10}, {u"VelRestaurant", "View Orders In Kitchen", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(kelString(c.edition)));
        // The edition must be set before the dialog is made, since it decides which permission
        // lines the table gets: the restaurant has one more, for the kitchen.
        GetSoftware()->SetEdition(c.edition);
        EmployeeDialog dialog(0);
        step([&c] {
            EmployeeDialog& d = *editor();
            const auto lines = permissionLines(d);
            ASSERT_EQ(lines.size(), c.lineCount);
            EXPECT_EQ(lines.front().first, c.firstLine);
            for (const auto& line : lines)
                EXPECT_EQ(line.second, 0) << line.first;
            // Both rounds save a Dan Eve into the same database. The edition's name as user name
            // keeps them apart and lets keyOfUser find the right one.
            typeEmployee(u"Dan", u"Eve", std::u16string(c.edition));
            // One line is ticked before the box is clicked. It must stay ticked, which shows that
            // the box sets the lines instead of toggling them.
            tickPermission(d, u"Void Orders");
            click(d.administratorBox);
        });
        step([] {
            EmployeeDialog& d = *editor();
            for (const auto& line : permissionLines(d))
                EXPECT_EQ(line.second, 1) << line.first << " is ticked by the box";
            // Unticked again (a little aside, so that it is no double click), the box leaves the
            // lines as they are.
            clickAt(d.administratorBox.getX() + 8, d.administratorBox.getY() + d.administratorBox.getHeight() / 2);
        });
        step([] {
            EmployeeDialog& d = *editor();
            for (const auto& line : permissionLines(d))
                EXPECT_EQ(line.second, 1) << line.first;
            // This line is ticked by now, so the click takes the tick away and leaves exactly one
            // shown right off.
            tickPermission(d, u"Edit Payments");
            click(d.saveAndCloseButton);
        });
        dialog.doModal(frame.get());
        // IsAdministrator, then ViewOrders ... ShipInventory, then ViewOrdersInKitchen.
        const bool restaurant = c.lineCount == 11;
        // The first digit is 0 because the administrator box was unticked again, and the seventh
        // is 0 for "Edit Payments". The last digit is the kitchen right, which stays 0 in the
        // edition that has no line for it.
        EXPECT_EQ(permissionWords(keyOfUser(c.edition)), restaurant ? "011111011111" : "011111011110");
        EXPECT_FALSE(stored(keyOfUser(c.edition)).IsAdministrator);
    }
    // The edition belongs to the whole program, not to the dialog, so it is set back for the tests
    // that follow.
    GetSoftware()->SetEdition(u"VelRetail");
}

TEST_F(EmployeeEditor, InTheSalonAnEmployeeWhoIsNoStylistIsWarnedAboutAndStillSaved) {
    GetSoftware()->SetEdition(u"VelSalon");
    EmployeeDialog dialog(0);
    step([] {
        EXPECT_EQ(u8(editor()->serviceStaffBox.getText()), "Is Stylist (Service Staff)");
        typeEmployee(u"Lia", u"Moon", u"lia");
        click(editor()->saveButton);
    });
    step([] {
        typeEmployee(u"Max", u"Nash", u"max");
        click(editor()->serviceStaffBox);
        click(editor()->saveAndCloseButton);
    });
    dialog.doModal(frame.get());
    GetSoftware()->SetEdition(u"VelRetail");
    // Two saves but one message: it comes from Lia, and Max, with the box ticked, adds none.
    EXPECT_EQ(boxes(), ": Warning: Because you did not check the \"Is Stylist\" option, this employee will not appear "
                       "on the schedule screen.");
    EXPECT_FALSE(stored(keyOfUser(u"lia")).IsServiceStaff);
    EXPECT_TRUE(stored(keyOfUser(u"max")).IsServiceStaff);
}

// Tries the nearest hundredth beyond each end, and 100.00 itself, which is still allowed.
TEST_F(EmployeeEditor, ACommissionRateOutsideZeroToAHundredIsRefused) {
    struct Case {
        const char16_t* rate;
        const char* box;
    } cases[] = {
        {u"100.01", "Error saving the employee: The Commission Rate cannot exceed 100%"},
        {u"-0.01", "Error saving the employee: The Commission Rate cannot be negative"},
        {u"100.00", ""},
    };
    int64_t saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(kelString(c.rate)));
        hl::ClearMessageBoxRecords();
        EmployeeDialog dialog(0);
        step([&c] {
            typeEmployee(u"Fay", u"Gold");
            editor()->commissionField.setText(c.rate);
            click(editor()->saveButton);
        });
        // A refused save leaves the form filled. Closing it then asks nothing, or the check of the
        // messages below would find a second text.
        step([] { click(editor()->closeButton); });
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box);
        // An empty expected message stands for a successful save, so the expected number of
        // employees runs 0, 0, 1 over the three cases.
        saved += *c.box ? 0 : 1;
        EXPECT_EQ(count(u"Employee"), saved);
    }
    EXPECT_DOUBLE_EQ(scalar(u"SELECT CommissionRate FROM Employee").toDouble(), 100.0);
}

TEST_F(EmployeeEditor, AFailedPermissionsWriteLeavesNoEmployeeAndKeepsTheForm) {
    // RAISE(ABORT) undoes only the statement that failed, not the transaction around it. The
    // employee's row is therefore gone afterwards only if the dialog rolls the whole save back.
    ASSERT_EQ(db->Execute(kelString(u"CREATE TRIGGER refuse_permissions BEFORE INSERT ON EmployeePermissions "
                                    u"BEGIN SELECT RAISE(ABORT, 'permissions are locked'); END")),
              1);
    EmployeeDialog dialog(0);
    step([] {
        typeEmployee(u"Gil", u"Hart", u"gil");
        tickPermission(*editor(), u"Void Orders");
        click(editor()->saveAndCloseButton);
    });
    step([] {
        EXPECT_NE(boxes().find("Error saving the employee: "), std::string::npos);
        EXPECT_NE(boxes().find("permissions are locked"), std::string::npos) << boxes();
        EXPECT_EQ(u8(editor()->firstNameField.getText()), "Gil");
        click(editor()->closeButton);
    });
    dialog.doModal(frame.get());
    // The dialog was left with "Close" after the failed save, so it reports 0 although "Save and
    // Close" had been pressed before.
    EXPECT_EQ(dialog.result, 0);
    EXPECT_EQ(count(u"Employee"), 0);
    EXPECT_EQ(count(u"EmployeePermissions"), 0);
    EXPECT_EQ(count(u"EmployeeSchedule"), 0);

    // Once the permissions can be written, the same form saves all three.
    ASSERT_EQ(db->Execute(kelString(u"DROP TRIGGER refuse_permissions")), 1);
    EmployeeDialog retry(0);
    step([] {
        // No permission is ticked this time, yet a permissions row is expected below: a new
        // employee gets one even without rights.
        typeEmployee(u"Gil", u"Hart", u"gil");
        click(editor()->saveAndCloseButton);
    });
    retry.doModal(frame.get());
    EXPECT_EQ(count(u"Employee"), 1);
    EXPECT_EQ(count(u"EmployeePermissions"), 1);
    EXPECT_EQ(count(u"EmployeeSchedule"), 7);
}

TEST_F(EmployeeEditor, EditingTheTitleOrDepartmentListKeepsTheChoice) {
    kelString error;
    GenericType manager;
    manager.TypeName = u"JobTitleType";
    manager.TypeText = u"Manager";
    // Save fills in keluid, which the lists use as the value of their entries. Both records must
    // be stored before the dialog opens, so that its lists contain them.
    ASSERT_EQ(manager.Save(error), 1) << u8(error);
    Department sales;
    sales.Name = u"Sales";
    ASSERT_EQ(sales.Save(error), 1) << u8(error);

    EmployeeDialog dialog(0);
    // Clicks the middle of the button inside the combo box. The height check stops the helper when
    // the box has no such button area, as a click would then land elsewhere.
    auto pressListButton = [](kelComboBox& box) {
        const kelRect button = box.getListButtonRect();
        ASSERT_GT(button.height, 0);
        clickAt(button.x + button.width / 2, button.y + button.height / 2);
    };
    // Capturing by reference works here because the two records and the helper live until doModal
    // has run the steps.
    step([&] {
        EmployeeDialog& d = *editor();
        typeEmployee(u"Ida", u"Jones", u"ida");
        d.jobTitleList.selectValue(manager.keluid);
        d.departmentList.selectValue(sales.keluid);
        pressListButton(d.jobTitleList);
    });
    step([] {
        ASSERT_NE(open<GenericTypesDialog>(), nullptr);
        // Leaves the title list without a change; the chosen title has to survive this as well.
        open<GenericTypesDialog>()->cancelPressed();
    });
    step([&] { pressListButton(editor()->departmentList); });
    step([] {
        DepartmentDialog* departments = open<DepartmentDialog>();
        ASSERT_NE(departments, nullptr);
        typeInto(departments->nameField, u"Bakery");
        // Its plain form saves and closes with the one save button.
        click(departments->saveAndCloseButton);
    });
    step([] {
        EmployeeDialog& d = *editor();
        // Counting the entries proves that the list was filled again after "Bakery" was saved.
        // Without that, the kept choice would show nothing.
        EXPECT_EQ(d.departmentList.getItemCount(), 3) << "the new department is listed";
        click(d.saveAndCloseButton);
    });
    dialog.doModal(frame.get());
    const Employee ida = stored(keyOfUser(u"ida"));
    // Compares the stored keys, so a choice that jumped to another entry when the list was
    // refilled would be noticed.
    EXPECT_EQ(u8(ida.TitleID), u8(manager.keluid));
    EXPECT_EQ(u8(ida.DepartmentID), u8(sales.keluid));
}

TEST_F(EmployeeEditor, SelectHandsBackTheLoadedEmployeeOnly) {
    const kelString key = addEmployee(u"Kim", u"Lowe", u"kim");
    // The argument 1 puts the "Select" button on the form. With 0, as for the second dialog below,
    // the button has no parent.
    EmployeeDialog dialog(1);
    step([] { click(editor()->selectButton); });
    step([] {
        EXPECT_EQ(boxes(), "Nothing selected: No record is currently selected");
        // With nothing loaded, "Select" only shows its message. The dialog stays open, and the
        // next steps go on in it.
        EXPECT_NE(editor()->selectButton.getParent(), nullptr);
    });
    findEmployee(key);
    step([] { click(editor()->selectButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(u8(dialog.selectedEmployeeId), u8(key));
    EXPECT_EQ(u8(dialog.selectedEmployeeName), "Kim Lowe");

    EmployeeDialog plain(0);
    step([] {
        EXPECT_EQ(editor()->selectButton.getParent(), nullptr);
        // Escape closes the dialog with result 0, as "Close" does.
        press(VK_ESCAPE);
    });
    plain.doModal(frame.get());
    EXPECT_EQ(plain.result, 0);
}

} // namespace
