// The layaway screen: the clerk chooses a customer, searches the catalogue, puts products aside for
// that customer (one Layaway row per placement, with its price, taxes and total), sees the customer's
// layaway items, deletes an item that has no payments, opens the payments of an item
// (App_LayawayPaymentsDialog) and keeps the customer's note. A layaway is bookkeeping of its own: it
// writes only Layaway and OrderPayment rows; stock, orders and the customer's balance stay as they are.
// App_LayawayDialog hosts it.
//
// A layaway item:
//
//   state        entered by                              left by
//   placed       "Place on Layaway" (PaymentsTotal 0)     a payment (paying); deletion
//   paying       a payment                                the last payment deleted (placed); the
//                                                         remaining balance down to 0.01 (paid)
//   paid         payments up to the item's total          a payment deleted (paying)
//
// Invariants:
//   1. ItemTotal is the quantity at the price, less the discount, plus the taxes the screen computed
//      by the one line-amount rule (Layaway::Save adds them in cents).
//   2. An item with payments above 0.01 is never deleted: its payments would pay for nothing.
//   3. The product search reads active products only, at most 1000, its texts bound as parameters.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridCache.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelSelectionHandler.h"

class App_Layaway : public kelTablePanel,
                    public kelActionHandler,
                    public kelDataChangeHandler,
                    public kelSelectionHandler {
public:
    // The most rows a product search lists.
    static constexpr int32_t searchLimit = 1000;

    App_Layaway();
    ~App_Layaway() override = default;

    void actionPerformed(const ActionEvent& event) override;
    // Typing into a search box searches once it holds minSearchLength characters.
    void dataChanged(const ChangeEvent& event) override;
    void selectionChanged(const SelectionEvent&) override {}

    void SelectCustomer();
    // 0 without a customer; else the customer's items listed again and 1.
    int32_t LoadLayawayItems();
    void SearchProducts();
    // The selected search result, in a quantity asked for, put aside for the customer.
    void PlaceOnLayaway();
    void DeleteLayawayItem();
    void ShowItemPayments();
    void SaveNote();

    kelString selectedCustomerId;
    int32_t minSearchLength = 2;
    kelGridCache searchGrid;
    kelGridDatabase itemsGrid;
    kelTablePanel customerPanel;
    kelTablePanel searchPanel;
    kelTablePanel gridsPanel;

    kelLabel nameLabel;
    kelLabel addressLabel;
    kelLabel cityLabel;
    kelLabel telephoneLabel;
    kelLabel emailLabel;
    kelLabel noteLabel;
    kelLabel searchLabel;
    kelTextField nameField;
    kelTextField addressField;
    kelTextField cityField;
    kelTextField telephoneField;
    kelTextField emailField;
    kelTextArea noteArea;
    kelTextField skuSearchField;
    kelTextField nameSearchField;
    kelCheckBox servicesBox;
    kelCheckBox merchandiseBox;
    kelCheckBox rentalBox;
    kelButton findButton;
    kelButton saveNoteButton;
    kelButton selectCustomerButton;

private:
    void CreateControls();
    void BuildLayout();
};
