// The list engine over a small department list of the test's own and a real Department table: a save
// that the record refuses brings the entry back with what was typed, and a row whose record another
// station removed meanwhile says so and enters nothing. (The screens on the engine have their own
// tests of the boxes for no selection, duplicates and the removal's question.)
#include "app/shell/MasterDataTest.h"

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelGetStringDialog.h"
#include "records/Department.h"

using namespace masterdata;

namespace {

class DepartmentList : public ListScreenDialog<DepartmentList, Department> {
public:
    DepartmentList() { LoadRows(); }

    static const ListScreenTable<DepartmentList, Department>& ListTable() {
        using D = DepartmentList;
        static const ListScreenTable<D, Department> table{
            .windowTitle = u"Departments",
            .width = 500,
            .height = 400,
            .grid = &D::list,
            .listTitle = u"Departments",
            .columns = {{u"Name", u"Name", 1, [](const Department& d) { return d.Name; }}},
            .editNothingSelected = {u"Pick a department to edit", u"Nothing selected"},
            .recordMissing = {u"That department is gone"},
            .reenterRefusedSave = true,
            .enterRecord = &D::AskName,
        };
        return table;
    }
    static const RecordScreenTable<DepartmentList, Department>& ScreenTable() {
        static const RecordScreenTable<DepartmentList, Department> table{.saveErrorTitle = u"Error saving the department"};
        return table;
    }

    ListEntry AskName(Department& department, const ListRow&) {
        int32_t hidden = 0;
        return askString(this, u"Name:", department.Name, hidden, u"Department") ? ListEntry::Entered
                                                                                 : ListEntry::Dropped;
    }

    kelGridMemory list;
};

class ListScreens : public MasterDataTest {};

} // namespace

TEST_F(ListScreens, ARefusedSaveBringsTheEntryBackAndARowGoneMeanwhileEntersNothing) {
    row(u"Department", {{u"Name", u"Rings"}}, u"D-RINGS");
    DepartmentList dialog;
    EXPECT_EQ(column(dialog.list, u"Name"), std::vector<std::string>{"Rings"});
    std::string retyped, openedOnGoneRow;
    std::vector<std::string> listed;
    step([&] { click(dialog.addButton); });
    step([] {
        auto* prompt = open<kelGetStringDialog>();
        ASSERT_NE(prompt, nullptr);
        typeInto(prompt->entryField, u"rings"); // the department's name in other letters
        click(prompt->getOkButton());
    });
    step([&] {
        auto* prompt = open<kelGetStringDialog>();
        ASSERT_NE(prompt, nullptr) << "the refused entry comes back";
        retyped = u8(prompt->entryField.getText());
        typeInto(prompt->entryField, u"Chains");
        click(prompt->getOkButton());
    });
    step([&] {
        listed = column(dialog.list, u"Name");
        // Another station removes Rings while it is listed.
        ASSERT_EQ(Department::Remove(u"D-RINGS"), 1);
        dialog.list.setSelectedRow(0);
        click(dialog.editButton);
    });
    step([&] {
        openedOnGoneRow = open<kelGetStringDialog>() != nullptr ? "a prompt" : "";
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "Error saving the department: Another department with the same name already exists | : That "
                       "department is gone");
    EXPECT_EQ(retyped, "rings");
    EXPECT_EQ(listed, (std::vector<std::string>{"Rings", "Chains"}));
    EXPECT_EQ(openedOnGoneRow, "");
    EXPECT_EQ(u8(scalar(u"SELECT group_concat(Name, ',') FROM Department")), "Chains");
    EXPECT_EQ(dialog.result, 0);
}
