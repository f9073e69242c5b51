// "Labor Records": the labor records list (PunchInOutList) in its window, for an administrator only;
// the administration panel opens it from "Labor Hours" and reads nothing back.
#pragma once

#include "app/staff/PunchInOutList.h"
#include "app/staff/StaffListDialog.h"

class PunchInOutDialog : public StaffListDialog {
public:
    PunchInOutDialog() : StaffListDialog(u"Labor Records", records, u"correct labor records") {}
    ~PunchInOutDialog() override = default;

    PunchInOutList records;
};
