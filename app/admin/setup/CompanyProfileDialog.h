// "Company Information": the modal window of the company profile form (CompanyProfilePanel). Its OK
// action (command 1) closes with result 1 without saving; Cancel closes. The administration panel
// runs it with RunCompanyProfileDialog.
#pragma once

#include <cstdint>

#include "app/admin/setup/CompanyProfilePanel.h"
#include "gui/platform/kelDialog.h"

class kelComponent;

class CompanyProfileDialog : public kelDialog {
public:
    CompanyProfileDialog() = default;
    ~CompanyProfileDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override { dismiss(); }
    // Commands 1 and 2 are OK and Cancel.
    void actionPerformed(const ActionEvent& event) override;
    int32_t GetResult() const { return result; }

    CompanyProfilePanel panel;

private:
    int32_t result = 0;
};

void RunCompanyProfileDialog(kelComponent* owner = nullptr);
