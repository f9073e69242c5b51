/*
 * Turns presses on one grid of buttons into sales, returns, refunds and product lookups. The
 * constructor fills the controls and then places them; after that everything enters through
 * actionPerformed, which picks the task by its command text. Sales and refunds are started with an
 * empty customer key, because the panel holds no customer. Both product checks run through
 * LookUpProduct, which asks for a SKU, finds the product and shows the text made by
 * ProductInformation. The only link to the host is a pointer that may be null.
 */
#include "app/dashboards/App_Dashboard_Pos.h"

#include <cmath>

#include "app/dashboards/DashboardTasks.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/UserRights.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/Product.h"

App_Dashboard_Pos::App_Dashboard_Pos() {
    BuildContents();
    LayoutContents();
}

void App_Dashboard_Pos::BuildContents() {
    dateLabel.setForeground(kelColor(128, 0, 0));
    dateLabel.setAlignment(2);
    titleLabel.setText(u"Point-of-Sale Software");
    titleLabel.setAlignment(0);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);

    taskButtons.setCaptionAlignment(3);
    taskButtons.setFont(14, 1);
    taskButtons.setMargins(30, 30);
    // Four columns by two rows give eight cells for the seven tasks below; more than one further
    // task needs another row.
    taskButtons.setColumns(4);
    taskButtons.setRows(2);
    taskButtons.setHorizontalGap(10);
    taskButtons.setVerticalGap(10);
    taskButtons.setMaxButtonHeight(200);
    taskButtons.setMaxButtonWidth(400);
    taskButtons.setButtonStyle(1);
    taskButtons.setActionHandler(this);
    // The second string of each entry is the command that actionPerformed or runReturnsTask
    // receives, so both sides must change together.
    addDashboardTasks(taskButtons, {{u"Checkout", u"ViewCreateOrder", u"checkout.gif"},
                                    {u"Returns - Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                                    {u"Returns - No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                                    {u"Refund", u"CustomerRefund", u"refund.gif"},
                                    {u"Layaway", u"Layaway", u"layaway.gif"},
                                    {u"Price Check", u"PriceCheck", u"pricecheck.gif"},
                                    {u"Inventory Check", u"InventoryCheck", u"inventorycheck.gif"}});
}

void App_Dashboard_Pos::LayoutContents() {
    for (int32_t w : {200, 10, kelTablePanel::stretch}) addColumn(w, -1);
    for (int32_t h : {30, 15, kelTablePanel::stretch}) addRow(h, -1);
    // All three parts span the full three columns, so the widths of 200 and 10 do not divide
    // anything visible.
    add(&headerPanel, 0, 0, 3, 1);
    add(&separator, 0, 1, 3, 1);
    add(&taskButtons, 0, 2, 3, 1);
    separator.setHorizontal(1);
    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.addColumn(kelTablePanel::stretch, -1);
    headerPanel.addColumn(250, -1);
    headerPanel.add(&titleLabel, 0, 0, 1, 1);
    headerPanel.add(&dateLabel, 1, 0, 1, 1);
}

// Passes the question on to the host and drops the name and walk-in flag it also reports. With no
// host the result is 0 and the key is empty, never the caller's old value.
int32_t App_Dashboard_Pos::GetSelectedCustomer(kelString& customerKey) {
    customerKey = kelString();
    if (customerDashboard == nullptr) return 0;
    kelString name;
    int32_t walkIn = 0;
    return customerDashboard->GetSelectedCustomer(customerKey, name, walkIn);
}

void App_Dashboard_Pos::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() != taskButtons.getId()) return;
    const kelString command = event.commandText;
    if (command.equalsIgnoreCase(u"ViewCreateOrder")) {
        kelString orderKey;
        App_SaleDialog sale;
        // The empty last argument starts the sale without a customer. The key returned in orderKey
        // is not used afterwards, since the panel shows no figures to reload.
        sale.NewOrder(this, u"Pickup", orderKey, kelString());
    } else if (runReturnsTask(this, command)) {
    } else if (command.equalsIgnoreCase(u"CustomerRefund")) {
        // The right is checked before the refund entry opens; an employee without it never reaches
        // the dialog.
        if (CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds"))
            IssueCustomerRefund(this, kelString());
    } else if (command.equalsIgnoreCase(u"PriceCheck")) {
        LookUpProduct(true);
    } else if (command.equalsIgnoreCase(u"InventoryCheck")) {
        LookUpProduct(false);
    }
}

// Builds the text without touching the database or any control, so it can be tested alone. A price
// of 4.5 shows as "4.50"; a stock of 7.9 shows as 7 and one of -2.5 as -2.
kelString App_Dashboard_Pos::ProductInformation(const kelString& name, double price, double stock, bool priceFirst) {
    const kelString priceLine = kelString(u"Price Per Unit:\n     ") + kelString(price, 2);
    // Quantities shown whole lose their fraction toward zero.
    const kelString stockLine = kelString(u"Available Quantity:\n     ") + kelString(static_cast<long long>(std::trunc(stock)));
    // Both lines appear in either case; the flag only decides which comes first under the name.
    return kelString(u"Product Name:\n     ") + name + u"\n\n" + (priceFirst ? priceLine : stockLine) + u"\n\n" +
           (priceFirst ? stockLine : priceLine);
}

void App_Dashboard_Pos::LookUpProduct(bool priceCheck) {
    kelString sku;
    int32_t masked = 0;
    // A cancelled prompt ends the lookup silently, as does an empty SKU below; only a SKU that was
    // entered and not found brings an error.
    if (!askString(this, u"Product Sku", sku, masked, priceCheck ? u"Price Check..." : u"Inventory Check...", -1))
        return;
    if (sku.isEmpty()) return;
    Product product;
    if (!product.FindBySku(sku)) {
        showError(u"Unable to lookup the product for the entered Sku ", u"");
        return;
    }
    // The same flag that chose the prompt's title puts the figure asked for first: the price for a
    // price check, the stock for an inventory check.
    showInformation(ProductInformation(product.Name, product.Price, product.CurrentInventory, priceCheck),
                    u"Product Information");
}
