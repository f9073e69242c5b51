// The administration panel's grid as laid out in each edition, with and without order fulfilment: the
// cell of every placed button read from where the panel put it; and "Exit Administration", clicked as a
// user clicks it, which tells the main frame (its ExitEventListener) with the panel's own id, and does
// nothing before a listener is set.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/admin/panel/App_AdminPanel.h"
#include "app/shell/ExitEventListener.h"
#include "core/App_Software.h"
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
    // The caption of each placed button by its (column, row), as the panel laid them out.
    std::map<std::pair<int, int>, std::string> cells(App_AdminPanel& panel) {
        std::map<std::pair<int, int>, std::string> out;
        CardHost host(panel);
        then([&] {
            const auto& columns = panel.getColumns();
            const auto& rows = panel.getRows();
            for (kelButton& button : panel.buttons) {
                if (button.getParent() != &panel) continue;
                int column = -1, row = -1;
                for (size_t c = 0; c < columns.size(); ++c)
                    if (columns[c].position == button.getX() && columns[c].size == button.getWidth()) column = int(c);
                for (size_t r = 0; r < rows.size(); ++r)
                    if (rows[r].position == button.getY() && rows[r].size == button.getHeight()) row = int(r);
                EXPECT_TRUE(out.emplace(std::pair{column, row}, button.getText().toUtf8()).second)
                    << "two buttons in " << column << "," << row;
            }
            host.close();
        });
        host.doModal(frame.get());
        steps.clear();
        return out;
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

TEST_F(AdminPanelTest, EachEditionPlacesItsButtonsInTheirCells) {
    using Cells = std::map<std::pair<int, int>, std::string>;
    struct Case {
        const char16_t* edition;
        int32_t fulfilment;
        Cells shown;
        std::set<std::string> absent;
    } cases[] = {
        {u"VelRetail", 0, {{{3, 15}, "Suppliers"}, {{9, 7}, "Product Options Setup"}, {{5, 9}, "Expense History"}},
         {"Ship Order", "Fuel Type Setup", "Floor Layout"}},
        // With the buttons the station's day sheets and invoices name where what they need is made.
        {u"VelGasStation",
         0,
         {{{7, 1}, "Fuel Type Setup"},
          {{7, 3}, "Fuel Tank Setup"},
          {{7, 5}, "Fuel Pump Setup"},
          {{3, 15}, "Suppliers"},
          {{9, 5}, "Product Setup"},
          {{1, 11}, "Income Types"}},
         {"Expense History", "Product Options Setup", "Product Modifiers", "Ship Order", "Floor Layout"}},
        {u"VelGasStation", 1, {{{7, 1}, "Ship Order"}},
         {"Fuel Type Setup", "Fuel Tank Setup", "Fuel Pump Setup", "Expense History", "Product Options Setup"}},
        {u"VelRestaurant", 0, {{{7, 1}, "Floor Layout"}, {{9, 9}, "Product Modifiers"}}, {"Ship Order"}},
        {u"VelRestaurant", 1, {{{7, 1}, "Ship Order"}}, {"Floor Layout"}},
        {u"VelSalon", 0, {{{9, 5}, "Product Setup"}, {{9, 11}, "Inventory Adjustment(s)"}},
         {"Product Options Setup", "Product Modifiers", "Floor Layout"}},
        {u"VelCellular", 0, {{{3, 15}, "Suppliers and Carriers"}}, {"Suppliers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.edition).toUtf8() + (c.fulfilment ? " with order fulfilment" : ""));
        GetSoftware()->SetEdition(c.edition);
        GetSoftware()->SetOrderFulfillment(c.fulfilment);
        App_AdminPanel panel;
        const Cells laidOut = cells(panel);
        for (const auto& [cell, caption] : c.shown) {
            ASSERT_TRUE(laidOut.count(cell)) << cell.first << "," << cell.second << " is empty";
            EXPECT_EQ(laidOut.at(cell), caption);
        }
        std::set<std::string> captions;
        for (const auto& [cell, caption] : laidOut) captions.insert(caption);
        for (const std::string& caption : c.absent) EXPECT_EQ(captions.count(caption), 0u) << caption;
        // The cells that stay empty in every edition; the salon's two as well.
        std::vector<std::pair<int, int>> empty = {{3, 13}, {3, 17}, {5, 5}, {7, 7}, {7, 9}, {7, 11}, {7, 13}, {7, 15}};
        if (GetSoftware()->IsSalon()) empty.insert(empty.end(), {{9, 7}, {9, 9}});
        for (const auto& cell : empty) EXPECT_EQ(laidOut.count(cell), 0u) << cell.first << "," << cell.second;
        // Every placed button in a button column and row; the title over all of row 0.
        for (const auto& [cell, caption] : laidOut) {
            EXPECT_TRUE(cell.first % 2 == 1 && cell.first <= 9) << caption;
            EXPECT_TRUE(cell.second % 2 == 1 && cell.second <= 19) << caption;
        }
        EXPECT_EQ(laidOut.at({9, 19}), "Exit Administration");
        EXPECT_EQ(laidOut.at({7, 17}), "Import Data");
    }
}
