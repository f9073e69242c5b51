// The order-entry panel: one order at a time, its lines on the on-screen ticket, its payments and
// refunds in two in-memory grids, the customer block, the product entry (or, in the restaurant, the
// categories and item buttons) and the action commands. The order document is rebuilt from the screen
// only when the order is saved or settled. App_SaleDialog hosts it; the restaurant dashboard also
// embeds one of its own. The panel reaches refunds, options and modifiers through SaleHooks.
//
// The order on the screen:
//
//   state            entered by                                   left by
//   new, unsaved     ClearOrder, StartNewOrder, StartOrderFromQuote a successful StoreOrder
//   stored "New"     a save where SettlesOnSave is 0; a load         SettleOrder; VoidOrder; a save
//                                                                   that settles
//   stored settled   SettleOrder; a save where SettlesOnSave is 1   VoidOrder; wholesale: stays open
//   stored voided    VoidOrder (then the screen holds a new order)  none: it can only be viewed
//
// Invariants:
//   1. Every replacement of the order (clear, new, load, from a quote) first offers to save pending
//      changes, and a chosen save that fails stops the replacement.
//   2. Pending changes that are dropped take their unsaved card payments back at the gateway, and the
//      clerk is told; a stored card payment deleted on the screen leaves the database as soon as the
//      gateway approved its void.
//   3. The three edit flags follow the status rule (UpdateEditState) after every build, new order,
//      load, save and settle; every command checks them (and the logged-in user's right) itself.
//   4. No card's security code is held; a card number is shown only by its last four digits.
//   5. The screen shows the order on it only: a replacement clears the customer block with the
//      lines, and every action that returns the screen to entry (a void, a new or loaded order, a
//      save, a dialog closed) ends with the SKU field focused while the lines can be edited;
//      "New Customer" ends with the customer's name field focused instead.
//   6. A save or a settle of a stored order goes only over the version the screen holds; when
//      another station changed the order meanwhile nothing is stored, and the clerk may load the
//      stored order again (its pending changes then dropped as in 2) or keep the screen as it is. A
//      stored payment the screen itself takes back leaves the held version in step.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/sale/ticket/kelRestaurantSalesReceipt.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridComputedColumnListener.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialogListener.h"
#include "records/OrderHeader.h"
#include "records/PaymentInfo.h"
#include "records/Product.h"
#include "records/Refund.h"

class App_Sale : public kelTablePanel,
                 public kelActionHandler,
                 public kelDataChangeHandler,
                 public kelGridComputedColumnListener {
public:
    // The command numbers of the actions menu and the action buttons.
    enum Command : int32_t {
        lookupOrderCommand = 2,
        selectOrderCommand = 3,
        changePriceCommand = 5,
        discountCommand = 6,
        toggleTaxableCommand = 8,
        editDescriptionCommand = 9,
        creditItemCommand = 11,
        creditOrderCommand = 12,
        voidCommand = 14,
        printCommand = 15,
        addModifierCommand = 17,
        gratuityCommand = 18,
        surchargeCommand = 19,
        settleCommand = 20,
    };

    App_Sale();
    ~App_Sale() override = default;

    void panelShown() override;
    void actionPerformed(const ActionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;
    // The payments grid's "Reference#": a card by its last four digits.
    kelString computeColumnValue(int gridId, int64_t row, const kelString& columnName) override;

    // ---- The order on the screen (App_Sale.cpp).
    void SetDialogListener(kelDialogListener* listener) { dialogListener = listener; }
    int32_t StartNewOrder(const kelString& type, const kelString& customer);
    int32_t ClearOrder();
    int32_t LoadOrderByNumber(const kelString& id);
    // Whether a product of the ticket is rented out, by its key.
    using RentalFlags = std::map<kelString, bool, kelString::LessIgnoreCase>;
    // The held order on the cleared screen: its ticket, tip, stored payments and refunds, customer and
    // edit flags; a line's rental flag from known, else from its product.
    void ShowStoredOrder(const RentalFlags& known);
    // After a save: the document just saved on the screen, as a load of it would show it, without
    // reading the order again.
    void ShowSavedOrder();
    int32_t LoadOrderByNativeID(const kelString& number);
    int32_t StartOrderFromQuote(const kelString& id);
    void LookupOrder(int32_t bySearch);
    // The screen ready for the next scan: the SKU field takes the keyboard focus while the lines can
    // be edited. Every action that brings the screen back to entry ends with it.
    void ReturnToEntry();
    void SetCustomer(const kelString& customer);
    void LoadCustomer(const kelString& customer);
    void SetOrderLookupEnabled(int32_t flag);
    kelString GetOrderNumber() const { return order.NativeID; }
    kelString GetOrderKeluid() const { return order.keluid; }
    void RefreshCategories();

    // ---- Lines (App_SaleLines.cpp).
    void ShowCategoryItems(const kelString& categoryKey, const kelString& caption);
    int32_t AddProductBySku(const kelString& sku, int32_t quantity);
    int32_t AddProductLine(Product& product, int32_t quantity);

    // ---- Money (App_SaleMoney.cpp).
    // What the order still owes at the given total: less what its returns credited and what the
    // payments grid holds, plus what the refunds grid holds.
    double BalanceAt(double total);
    int32_t ComputeBalance(double& balance);
    void UpdateBalanceLabel();
    // Every payment of the grid; the answer is what they paid (OrderPayment::Counts).
    double CollectPayments(std::vector<PaymentInfo>& payments);
    double CollectRefunds(std::vector<Refund>& refunds);
    double GetPaymentsGridTotal();
    double GetRefundsGridTotal();

    // ---- Saving, settling, voiding and printing (App_SaleSave.cpp).
    void UpdateEditState();
    int32_t SettlesOnSave() const;
    int32_t BuildOrderAndCheckBalance(int32_t showMessages);
    // The same, handing over the payments and refunds it collected from the grids.
    int32_t BuildOrderAndCheckBalance(int32_t showMessages, std::vector<PaymentInfo>& payments,
                                      std::vector<Refund>& refunds);
    int32_t StoreOrder(int32_t unused);
    int32_t SaveOrder(int32_t flag);
    int32_t ConfirmSaveChanges();
    void SettleOrder();
    void VoidOrder(const kelString& orderKey);

    // ---- State, for the hosting dialog, the dashboards and the tests.
    int32_t IsChanged() const { return changed; }
    int32_t LinesEditable() const { return linesEditable; }
    int32_t PaymentsAllowed() const { return paymentsAllowed; }
    int32_t RefundsAllowed() const { return refundsAllowed; }
    const kelString& GetOrderType() const { return orderType; }
    const kelString& GetCustomerKey() const { return customerKey; }
    const OrderHeader& GetOrder() const { return order; }
    const Product& GetCurrentProduct() const { return currentProduct; }

    kelButtonMenu categoriesMenu;
    kelButtonGrid itemButtons;
    kelRestaurantSalesReceipt ticket;
    kelButtonMenu actionsMenu;
    kelButtonGrid actionButtons;
    kelGridMemory paymentsGrid;
    kelGridMemory refundsGrid;
    kelTablePanel productPanel;
    kelTablePanel customerPanel;
    kelLabel skuLabel;
    kelLabel nameLabel;
    kelLabel priceLabel;
    kelLabel quantityLabel;
    kelTextField skuField;
    kelTextField nameField;
    kelTextField priceField;
    kelTextField quantityField;
    kelTextField customerNameField;
    kelTextField addressLine1Field;
    kelTextField addressLine2Field;
    kelTextField telephoneField;
    kelButton addButton;
    kelButton existingCustomerButton;
    kelButton walkInButton;
    kelButton newCustomerButton;

private:
    // App_Sale.cpp
    void CreateControls();
    void DispatchAction(const ActionEvent& event);
    void BuildLayout();
    void AddPaymentRow(const PaymentInfo& payment, const kelString& storedKey, int32_t isNew);
    void AddRefundRow(double amount, const kelString& note, const kelString& paymentType, int32_t isNew);
    void AddActionItem(const kelString& caption, int32_t command);
    void ReadPaymentMethodNames();
    kelString WalkInKey() const;

    // App_SaleLines.cpp
    void LookUpProduct(int32_t byName);
    void AddCurrentProduct();
    void ItemButtonPressed(const kelString& productKey);
    void ChangeItemPrice();
    void AddModifierToItem();
    void ToggleItemTaxable();
    void EditItemDescription();
    void CreditItemToEmployee();
    void CreditOrderToEmployee();
    int32_t PickEmployeeToCredit(const char16_t* question, kelString& employee, kelString& lastName);
    void LinesChanged();

    // App_SaleMoney.cpp
    void AddPayment();
    void DeletePayment();
    void AddRefund();
    void EditRefund();
    void DeleteRefund();
    void DiscountOrder();
    void SetGratuity();
    void AddSurcharge();
    // The payments taken on this screen and not yet saved.
    std::vector<PaymentInfo> UnsavedPayments();

    // App_SaleSave.cpp
    // Takes back at the gateway every card payment of the screen that was never saved (the order's
    // changes are being dropped), telling the clerk of each; the rows stay.
    void VoidUnsavedCardPayments();
    // The stored order shown again in place of what the screen held of it (another station changed
    // it meanwhile): the screen's changes dropped as when the clerk declines to save them.
    void LoadStoredOrderAgain();
    // The restaurant's kitchen ticket after a save, and the counts it printed written to the stored
    // lines.
    void PrintKitchenTicket();
    // The balance of the loaded document against the grids, for the status rule.
    double StoredOrderBalance();
    // Creates the customer typed on the screen (or takes a namesake chosen); 0 after a refusal.
    int32_t ResolveNewCustomer();

    Product currentProduct;
    int32_t linesEditable = 1;
    int32_t paymentsAllowed = 1;
    int32_t refundsAllowed = 1;
    OrderHeader order;
    kelDialogListener* dialogListener = nullptr;
    kelString orderType = u"Pickup";
    kelString customerKey;
    kelString currentCategory;
    int32_t changed = 0;
    int32_t orderLookupEnabled = 1;
};
