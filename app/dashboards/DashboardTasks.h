// The task buttons of a home panel, from a table of captions, commands and pictures, in the menu
// buttons' colours; the command is what the panel's action handler receives.
#pragma once

#include <initializer_list>

class kelButtonGrid;

struct DashboardTask {
    const char16_t* caption;
    const char16_t* command;
    const char16_t* image; // a file of the installation's images folder
};

void addDashboardTasks(kelButtonGrid& buttons, std::initializer_list<DashboardTask> tasks);
