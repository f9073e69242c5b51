// A small program for the employee editor's end-to-end tests on a real display: in the jewelry edition
// (or the one CORVANTA_EDITION names), with the administrator logged in, it opens EmployeeDialog
// (selection mode 0) over a frame of its own on the installation the real program made (the data
// folder's <edition>.ini and <edition>.db), and prints what came back ("result=1"). While it runs it
// writes where the editor's fields, its "Void Orders" permission line and its buttons are on the
// screen into a layout file, and the text of the first-name field, so that the test can work them
// with real X input.
//
//   EmployeeEditorProgram <data folder> <layout file>
#include <cstdlib>
#include <string>

#include "app/shell/UserRights.h"
#include "app/staff/EmployeeDialog.h"
#include "app/sale/programs/LayoutReportingProgram.h"
#include "core/App_Software.h"
#include "records/Employee.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        EmployeeDialog dialog(0);
        editor = &dialog;
        dialog.doModal(this);
        editor = nullptr;
        std::printf("result=%d\n", dialog.result);
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        if (editor == nullptr || active != editor) return;
        EmployeeDialog& d = *editor;
        line(out, "firstName", d, d.firstNameField);
        line(out, "lastName", d, d.lastNameField);
        line(out, "userName", d, d.userNameField);
        line(out, "password", d, d.passwordField);
        line(out, "permissions", d, d.permissionTable);
        for (int32_t i = 0; i < d.permissionTable.getLineCount(); ++i) {
            if (d.permissionTable.getLineRecord(i).caption.equalsIgnoreCase(u"Void Orders"))
                line(out, "voidOrders", d, d.permissionTable.getLineRecord(i).bounds);
        }
        line(out, "save", d, d.saveButton);
        line(out, "saveAndClose", d, d.saveAndCloseButton);
        out += "firstNameText " + d.firstNameField.getText().toUtf8() + "\n";
    }

private:
    EmployeeDialog* editor = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    const char* chosen = std::getenv("CORVANTA_EDITION");
    const std::string edition = chosen != nullptr && *chosen ? chosen : "VelJewelry";
    const std::string settingsName = edition + ".ini", databaseName = edition + ".db";
    GetSoftware()->SetApplicationName(u"Corvanta");
    GetSoftware()->SetEdition(kelString::fromUtf8(edition));
    // What the administrator's login leaves behind.
    const auto login = [] {
        LoadUserRights(Employee(), getApplication().userRights);
        return true;
    };
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "EmployeeEditorProgram", settingsName.c_str(), login,
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); },
        kelRect{0, 0, 1280, 1000}, databaseName.c_str());
}
