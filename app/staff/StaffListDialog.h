// The window of the staff lists that only an administrator works in (the labor records, the payroll
// register): a dated list (DatedListPanel) with "Close" under it. It asks for the administrator when it
// opens; "Close", Escape and the close box leave it with result 0, Enter with result 1.
#pragma once

#include "app/shell/DatedListDialog.h"

class StaffListDialog : public DatedListDialog {
public:
    // The action names what the refusal box says the user may not do ("correct labor records").
    StaffListDialog(const kelString& title, DatedListPanel& panel, const kelString& action);
    ~StaffListDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;

private:
    kelString refusedAction;
};
