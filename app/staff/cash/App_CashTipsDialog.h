// "Cash Tips History": the cash-tips list (App_CashTips) in its host window; the administration panel
// opens it and reads nothing back.
#pragma once

#include "app/shell/DatedListDialog.h"
#include "app/staff/cash/App_CashTips.h"

class App_CashTipsDialog : public DatedListDialog {
public:
    App_CashTipsDialog() : DatedListDialog(u"Cash Tips History", cashTips) {}
    ~App_CashTipsDialog() override = default;

    App_CashTips cashTips;
};
