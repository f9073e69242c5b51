#include "app/dashboards/DashboardTasks.h"

#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelDrawable.h"

void addDashboardTasks(kelButtonGrid& buttons, std::initializer_list<DashboardTask> tasks) {
    for (const DashboardTask& task : tasks)
        buttons.addItem(task.caption, task.command, kelStandardDialog::imagePath(task.image),
                        kelDrawable::getMenuButtonColor(), kelDrawable::getMenuButtonTextColor());
}
