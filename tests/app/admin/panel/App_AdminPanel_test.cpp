// The administration panel as it stands until its setup screens are built: the title, and "Exit
// Administration", clicked as a user clicks it, which tells the main frame (its ExitEventListener)
// with the panel's own id, and does nothing before a listener is set.
#include <gtest/gtest.h>

#include <vector>

#include "app/admin/panel/App_AdminPanel.h"
#include "app/shell/ExitEventListener.h"
#include "gui/controls/AskDialogSupport.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDialog.h"

using namespace askdialogs;

namespace {

class ExitRecorder : public ExitEventListener {
public:
    void ExitAdministration(int64_t panelId) override { exits.push_back(panelId); }
    std::vector<int64_t> exits;
};

// A dialog that holds the panel over its whole content pane, as the main frame's "Admin" card does.
class CardHost : public kelDialog {
public:
    explicit CardHost(kelComponent& panel) : panel(panel) {}
    void actionPerformed(const ActionEvent&) override {}
    void windowOpening(const WindowEvent&) override {
        setSize(1024, 740);
        kelTablePanel* pane = getContentPane();
        pane->addRow(kelTablePanel::stretch, -1);
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->add(&panel, 0, 0, 1, 1);
    }

private:
    kelComponent& panel;
};

class AdminPanelTest : public AskDialogs {
protected:
    // Shows the panel in its host, clicks "Exit Administration" and closes the host.
    void clickExit(App_AdminPanel& panel) {
        CardHost host(panel);
        then([&] { click(panel.exitButton); });
        then([&] { host.close(); });
        host.doModal(frame.get());
        steps.clear();
    }
};

} // namespace

TEST_F(AdminPanelTest, ExitAdministrationTellsTheListenerThePanelsOwnIdAndNothingWithoutOne) {
    App_AdminPanel panel;
    EXPECT_EQ(panel.titleLabel.getText().toUtf8(), "System Administration");
    EXPECT_EQ(panel.exitButton.getText().toUtf8(), "Exit Administration");
    EXPECT_EQ(panel.exitButton.getParent(), &panel);

    clickExit(panel); // no listener yet: nothing to tell, nothing breaks
    ExitRecorder frameSide;
    panel.SetExitEventListener(&frameSide);
    clickExit(panel);
    EXPECT_EQ(frameSide.exits, std::vector<int64_t>{panel.getId()});
    EXPECT_EQ(boxes(), "");
}
