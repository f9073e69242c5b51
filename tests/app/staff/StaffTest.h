// The fixture of the staff screens: the sale screens' fixture (the headless window layer with a main
// frame, today stopped at 2025-01-15, a data folder of the test's own and the application database on
// a real SQLite file with the whole schema, the administrator logged in) with the installation's
// default employee password from the shipped settings, and the "PDF" printer answering every print
// dialog, printing into a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sale/SaleDatabaseTest.h"
#include "compat/win32/Print.h"
#include "gui/grids/kelGrid.h"
#include "records/Employee.h"

namespace stafftest {

using namespace saletest;

inline kelString shippedSettings() {
    return kelString::fromUtf8(std::string(CORVANTA_TESTS_DIR) + "/../assets/settings/Defaults.ini");
}

class StaffTest : public SaleDatabaseTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        ASSERT_EQ(Employee::InstallDefaultPassword(shippedSettings()), 1);
        compat::SetPdfPrinterFolder((home.root() / "Printouts").string());
        compat::ClearPrintJobRecords();
        compat::ClearPrintDialogScript();
        compat::ScriptPrintDialogAnswer([](const compat::PrintDialogRecord&) { return std::u16string(u"PDF"); });
    }
    void release() override {
        compat::ClearPrintDialogScript();
        SaleDatabaseTest::release();
    }

    // An employee stored through the record class; its key.
    static kelString addEmployee(const char16_t* first, const char16_t* last, const char16_t* userName = u"") {
        Employee employee;
        employee.FirstName = first;
        employee.LastName = last;
        employee.UserName = userName;
        kelString error;
        EXPECT_EQ(employee.Save(error), 1) << u8(error);
        return employee.keluid;
    }

    // The text of every job printed so far with runs of blanks made single.
    static std::vector<std::string> printedTexts() {
        std::vector<std::string> out;
        for (const std::string& text : printouts()) {
            std::string squeezed;
            for (char c : text) {
                if (c == ' ' && !squeezed.empty() && (squeezed.back() == ' ' || squeezed.back() == '\n')) continue;
                if (c == '\n' && !squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
                squeezed.push_back(c);
            }
            out.push_back(squeezed);
        }
        return out;
    }
};

} // namespace stafftest
