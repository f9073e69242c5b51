// The quote panel: the clerk chooses a customer (or the walk-in customer), searches the catalogue,
// builds the quote's items with quantities, a discount percentage and a surcharge amount, sees the
// totals (no tax), saves the quote, opens a saved one by its number, drops the one on screen, converts
// a stored quote into an order (the order-entry dialog builds the order; this screen writes none), and
// edits the customer's note. App_QuoteDialog hosts it.
//
// The quote on screen:
//   new (currentQuoteId empty) --SaveQuote--> saved, screen cleared for the next quote (new again)
//   new or opened --ViewQuote--> opened (currentQuoteId the typed key or number, modified 0)
//   opened --SaveQuote--> that quote updated, screen cleared
//   any --NewQuote, Void Quote, a conversion--> new; nothing is written to the database
//
// Invariants:
//   1. modified is 1 exactly when items, a quantity, the discount or the surcharge changed since the
//      last save, opening or new quote; every replacement of the screen asks to save first.
//   2. A saved quote keeps the screen's discount (every line's DiscountRate) and surcharge (the
//      header's SurchargeAmount); opening it brings both back, so its totals read as they were saved.
//   3. "Convert To Order" converts what the clerk sees: the quote just saved, or the stored quote that
//      is open; a quote never saved is refused and the screen is kept.
//   4. An opened quote is saved only over the version opened (openedRevision): one that another
//      station saved meanwhile is not written over; the clerk may open the stored one again.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridCache.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelSeparator.h"
#include "gui/platform/kelToolBar.h"

class App_Quote : public kelTablePanel, public kelActionHandler, public kelDataChangeHandler {
public:
    enum Command : int32_t { walkInCommand = 1001, existingCustomerCommand = 1002 };
    // The most search results shown.
    static constexpr int32_t searchLimit = 1000;

    App_Quote();
    ~App_Quote() override = default;

    void SetCustomer(const kelString& customerKey);
    void SearchProducts();
    void UpdateTotals();
    void NewQuote();
    // 1 when saved (the screen is then cleared for the next quote).
    int32_t SaveQuote();
    // 1 to go on: nothing to save, No, or a save that succeeded.
    int32_t ConfirmSaveChanges();
    // Asks the quote number; 1 when a quote was opened.
    int32_t ViewQuote();
    // Opens the quote of the key or number after offering to save; 1 when opened.
    int32_t OpenQuote(const kelString& keyOrNumber);
    // The discount percentage (limited as on the sale screen) and the surcharge amount.
    int32_t SetDiscount(double percent);
    void SetSurcharge(double amount);
    void ConvertToOrder();
    kelString GetLastSavedQuoteId() const { return lastSavedQuoteId; }

    void actionPerformed(const ActionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;

    // The state, for the dialog and the tests.
    const kelString& GetSelectedCustomer() const { return selectedCustomerId; }
    const kelString& GetCurrentQuoteId() const { return currentQuoteId; }
    int32_t IsModified() const { return modified; }
    double GetDiscountPercent() const { return discountPercent; }
    double GetSurchargeAmount() const { return surchargeAmount; }

    // The controls, for the screen's tests.
    kelToolBar customerToolBar;
    kelGridCache searchGrid;
    kelGridMemory quoteItemsGrid;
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
    kelButton newQuoteButton;
    kelButton viewQuoteButton;
    kelButton saveQuoteButton;
    kelButton voidQuoteButton;
    kelButton discountButton;
    kelButton surchargeButton;
    kelButton convertButton;
    kelLabel discountLabel;
    kelLabel surchargeLabel;
    kelLabel subtotalValue;
    kelLabel discountValue;
    kelLabel surchargeValue;
    kelLabel totalValue;

private:
    void CreateControls();
    void BuildLayout();
    void AddSelectedResult();
    void RemoveSelectedItem();
    void VoidQuote();
    void AskDiscount();
    void AskSurcharge();
    void SaveNote();
    void ChooseExistingCustomer();
    void BackToSearch() { setFocus(&skuSearchField); }

    kelString selectedCustomerId;
    kelString currentQuoteId;
    kelString lastSavedQuoteId;
    // The stored revision of the opened quote (QuoteHeader::Revision).
    int32_t openedRevision = 0;
    double discountPercent = 0;
    double surchargeAmount = 0;
    int32_t modified = 0;
    int32_t minSearchLength = 2;

    kelTablePanel customerPanel;
    kelTablePanel searchPanel;
    kelTablePanel gridsPanel;
    kelSeparator separator;
    kelLabel customerLabels[5];
    kelLabel noteLabel;
    kelLabel searchByLabel;
    kelLabel subtotalLabel;
    kelLabel discountTotalLabel;
    kelLabel surchargeTotalLabel;
    kelLabel totalLabel;
};
