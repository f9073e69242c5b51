// "Refund History": the refunds list (App_Refunds) in its host window; the administration panel
// opens it and reads nothing back.
#pragma once

#include "app/returns/App_Refunds.h"
#include "app/shell/DatedListDialog.h"

class App_RefundsDialog : public DatedListDialog {
public:
    App_RefundsDialog() : DatedListDialog(u"Refund History", refunds) {}
    ~App_RefundsDialog() override = default;

    App_Refunds refunds;
};
