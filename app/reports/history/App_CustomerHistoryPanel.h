// One customer's business at a glance: the ten most recent rows of each kind (purchases, payments,
// returns, refunds, layaway purchases and payments, and by edition the rentals out, the items
// delivered and the open repairs) in the sections of one multigrid, with a summary of the customer's
// purchases, returns, payments and refunds and the balance. The summary counts every row of the
// customer, as the balance bookkeeping does (ComputeCustomerBalance), never only the rows shown.
// "Edit" on a purchase (its button or a double click) opens that order in the sale screen.
//
// Every load starts by emptying every section, so the display always belongs to one customer; the
// grid repaints once per load. Nothing is written.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelMultiGrid.h"
#include "gui/grids/kelMultiGridListener.h"
#include "gui/platform/kelActionHandler.h"

class App_CustomerHistoryPanel : public kelTablePanel, public kelMultiGridListener, public kelActionHandler {
public:
    static constexpr int32_t rowsPerSection = 10;

    App_CustomerHistoryPanel();
    ~App_CustomerHistoryPanel() override = default;

    void actionPerformed(const ActionEvent&) override {}
    // "Edit" of a purchases row opens its order; every other command is ignored.
    void commandClicked(int32_t gridId, const kelString& command, const kelString& tableTitle, int32_t tableId,
                        int32_t row) override;

    // Empties every section, then fills them for the customer; the walk-in key or a key of no
    // customer leaves them empty.
    void LoadCustomer(const kelString& customerKey);
    // Opens the order of that document number in the sale screen over the panel, then shows the
    // customer again (the order may have changed).
    void EditOrder(const kelString& orderNumber);

    const kelString& GetCustomerKey() const { return customerKey; }
    kelMultiGrid& GetGrid() { return grid; }
    // The section ids; -1 for a section the edition lacks.
    int32_t rentalsSection = -1;
    int32_t summarySection = -1;
    int32_t purchasesSection = -1;
    int32_t paymentsSection = -1;
    int32_t returnsSection = -1;
    int32_t refundsSection = -1;
    int32_t itemsDeliveredSection = -1;
    int32_t layawayPurchasesSection = -1;
    int32_t layawayPaymentsSection = -1;
    int32_t repairsSection = -1;

private:
    void CreateContents();
    void CreateSections();
    // The sections the edition has, in creation order.
    std::vector<int32_t> Sections() const;
    void LoadPayments();
    void LoadReturns();
    void LoadRefunds();
    void LoadPurchases();
    void LoadItemsDelivered();
    void LoadLayawayPurchases();
    void LoadRentals();
    void LoadRepairs();
    void LoadSummary();

    kelString customerKey;
    kelMultiGrid grid;
};
