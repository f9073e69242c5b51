// "Order Entry": the window that hosts one sale screen (App_Sale) for one modal run, with Save, Save
// and Close, Close and a status line that shows the order's balance. The dashboards, the customer
// history and the quote screen open it for a new order, a pickup order, a stored order or an order
// made from a quote; it answers the order that was saved and closed, or settled.
//
// Life: constructed (the panel built) -> one of the openers readies the order and runs it modally
// -> Save keeps it open ("Saved Successfully!") | Save and Close (okPressed): a successful save
// closes with the order as the result | a settle closes with the order | Close (cancelPressed, as
// Escape is), the close box: closes without a result. Every close first offers to save pending
// changes; a chosen save that fails keeps the dialog open. Enter belongs to the product entry, never
// to the dialog. After every action that returns the screen to entry the SKU field has the focus.
#pragma once

#include <cstdint>

#include "app/sale/App_Sale.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelDialogListener.h"

class App_SaleDialog : public kelDialog, public kelDialogListener {
public:
    explicit App_SaleDialog(const kelString& customerKey = kelString());
    ~App_SaleDialog() override = default;

    // ---- The openers: 1 (with the key) when the dialog finished with an order.
    int32_t NewOrder(kelComponent* parent, const kelString& orderType, kelString& orderKey,
                     const kelString& customerKey);
    int32_t NewPickupOrder(kelComponent* parent, kelString& orderKey);
    // 0 without showing the dialog when no order has the key or number; else what the run answers.
    int32_t ShowOrderByNumber(kelComponent* parent, const kelString& id);
    int32_t ShowOrderByNativeID(kelComponent* parent, const kelString& number);
    int32_t NewOrderFromQuote(kelComponent* parent, const kelString& quote);
    void DisableOrderLookup() { sale.SetOrderLookupEnabled(0); }

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override;
    void okPressed() override { Save(1); }
    void cancelPressed() override { CloseWithoutResult(); }
    void actionPerformed(const ActionEvent& event) override;
    void dialogResult(int32_t result, const kelString& value) override;
    void setStatusText(const kelString& text) override { statusLabel.setText(text); }

    void Save(int32_t closeAfterwards);
    void CloseWithoutResult();

    App_Sale sale;
    kelLabel statusLabel;
    kelButton saveButton;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    // The keluid of the order saved or settled last.
    kelString resultText;
    int32_t resultFlag = 0;
};
