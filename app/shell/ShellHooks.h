// Every call that the application shell makes into the areas built on it, in one table: the main
// frame's "Main" card (the customer dashboard, app/dashboards), its "Admin" card (the administration
// panel, app/admin) and its command 1 (the product catalogue, app/inventory). Each area's install
// function fills its hook; main calls the install functions in layer order, nothing else fills the
// table, and tests fill it under a HookGuard (tests/support/HookGuard.h). Every hook says what happens
// while it is empty.
#pragma once

#include <functional>
#include <memory>

class IAdministrationPanel;
class IHomeDashboard;
class kelWindow;

struct ShellHooks {
    // Makes the customer dashboard once, when the main frame is built. Empty (or making none): the
    // "Main" card holds an empty panel, the after-login check and the reset do nothing, and the
    // program may always close.
    std::function<std::unique_ptr<IHomeDashboard>()> customerDashboard;
    // Makes the administration panel once, when the main frame is built. Empty (or making none): the
    // "Admin" card holds an empty panel that nobody leaves.
    std::function<std::unique_ptr<IAdministrationPanel>()> administrationPanel;
    // Runs the product catalogue dialog modally over the main frame. Empty: command 1 does nothing.
    std::function<void(kelWindow* parent)> productCatalogue;
};

// The table of the process.
ShellHooks& shellHooks();
