#include "app/dashboards/DashboardTasks.h"

#include "app/returns/layaway/App_LayawayDialog.h"
#include "app/returns/noreceipt/App_ReturnsNoReceiptDialog.h"
#include "app/returns/withreceipt/App_ReturnsWithReceiptDialog.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelDrawable.h"

void addDashboardTasks(kelButtonGrid& buttons, std::initializer_list<DashboardTask> tasks) {
    for (const DashboardTask& task : tasks)
        buttons.addItem(task.caption, task.command, kelStandardDialog::imagePath(task.image),
                        kelDrawable::getMenuButtonColor(), kelDrawable::getMenuButtonTextColor());
}

int32_t runReturnsTask(kelComponent* owner, const kelString& command) {
    if (command.equalsIgnoreCase(u"CustomerReturnsWithReceipt")) {
        App_ReturnsWithReceiptDialog returns;
        returns.doModal(owner);
    } else if (command.equalsIgnoreCase(u"CustomerReturnsNoReceipt")) {
        App_ReturnsNoReceiptDialog returns;
        returns.doModal(owner);
    } else if (command.equalsIgnoreCase(u"Layaway")) {
        App_LayawayDialog layaway;
        layaway.doModal(owner);
    } else {
        return 0;
    }
    return 1;
}
