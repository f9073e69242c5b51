// The controls layer's content pane for the windows a control test makes: a table panel, as
// installControlsLayer gives every window of the program, without the rest of that layer (menus,
// prompts and the keyboard stay the test's own). The hooks are put back when it goes.
#pragma once

#include <memory>

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/PlatformHooks.h"
#include "support/HookGuard.h"

namespace controltest {

class TablePanelPanes {
public:
    TablePanelPanes() {
        platformHooks().contentPane = [] { return std::make_unique<kelTablePanel>(); };
    }

private:
    corvanta::test::HookGuard<PlatformHooks> hooks{platformHooks()};
};

} // namespace controltest
