/*
 * Runs one embedded sale panel as a modal window and turns the way the window ends into an answer
 * for the caller. Each opener readies the panel before doModal; the stored-order and quote openers
 * return 0 without showing a window when that fails. While the window runs, Save and dialogResult
 * share resultText and resultFlag: the text holds the last order key, and the flag alone says
 * whether the run ended with an order.
 */
#include "app/sale/App_SaleDialog.h"

#include "core/App_Software.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

App_SaleDialog::App_SaleDialog(const kelString& customerKey) {
    setTitle(u"Order Entry");
    if (!customerKey.isEmpty()) sale.SetCustomer(customerKey);
}

int32_t App_SaleDialog::NewOrder(kelComponent* parent, const kelString& orderType, kelString& orderKey,
                                 const kelString& customerKey) {
    sale.StartNewOrder(orderType, customerKey);
    setTitle(u"New Order");
    statusLabel.setText(GetSoftware()->IsRestaurant() ? orderType + u" Order Entry" : kelString(u"Order Entry"));
    doModal(parent);
    // Save followed by Close leaves a key in resultText but the flag at 0, so the caller's
    // orderKey stays untouched and the answer is 0.
    if (!resultFlag) return 0;
    orderKey = resultText;
    return 1;
}

int32_t App_SaleDialog::NewPickupOrder(kelComponent* parent, kelString& orderKey) {
    return NewOrder(parent, u"Pickup", orderKey, kelString());
}

int32_t App_SaleDialog::ShowOrderByNumber(kelComponent* parent, const kelString& id) {
    if (!sale.LoadOrderByNumber(id)) return 0;
    // The number comes from the loaded order, not from the id passed in, so the caption can only
    // be built after the load.
    const kelString caption = kelString(u"Order Number: ") + sale.GetOrderNumber();
    setTitle(caption);
    statusLabel.setText(caption);
    return doModal(parent);
}

int32_t App_SaleDialog::ShowOrderByNativeID(kelComponent* parent, const kelString& number) {
    if (!sale.LoadOrderByNativeID(number)) return 0;
    const kelString caption = kelString(u"Order Number: ") + sale.GetOrderNumber();
    setTitle(caption);
    statusLabel.setText(caption);
    return doModal(parent);
}

int32_t App_SaleDialog::NewOrderFromQuote(kelComponent* parent, const kelString& quote) {
    if (!sale.StartOrderFromQuote(quote)) return 0;
    setTitle(u"Order Entry");
    return doModal(parent);
}

void App_SaleDialog::windowOpening(const WindowEvent&) {
    setSize(2800, 2200);
    setMaximized();
    setCentered(1);
    // Cleared at each opening, so that a result of an earlier run of the same dialog cannot count
    // for this one.
    resultFlag = 0;
    const struct {
        kelButton* button;
        const char16_t* text;
    } buttons[] = {{&saveButton, u"Save"}, {&saveAndCloseButton, u"Save and Close"}, {&closeButton, u"Close"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.button == &closeButton ? u"close.gif" : u"save.gif"), 0);
        b.button->setActionHandler(this);
    }
    statusLabel.setAlignment(kelAlignment::left);
    statusLabel.setFont(kelApplication::getDefaultFontName(), 14, 1, 0);
    statusLabel.setForeground(kelColor(128, 0, 0));
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 120, 180, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&sale, 0, 0, 4, 1);
    pane->add(&statusLabel, 0, 2, 1, 1);
    pane->add(&saveButton, 1, 2, 1, 1);
    pane->add(&saveAndCloseButton, 2, 2, 1, 1);
    pane->add(&closeButton, 3, 2, 1, 1);
    sale.SetDialogListener(this);
}

// The panel's answer decides the close: 0 keeps the window open, as when a chosen save fails.
int32_t App_SaleDialog::windowClosing(const WindowEvent&) { return sale.ConfirmSaveChanges(); }

void App_SaleDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId())
        Save(0);
    else if (source == saveAndCloseButton.getId())
        Save(1);
    else if (source == closeButton.getId())
        CloseWithoutResult();
}

void App_SaleDialog::Save(int32_t closeAfterwards) {
    if (!sale.SaveOrder(1)) {
        sale.ReturnToEntry();
        return;
    }
    // Noted even when the window stays open; only the closing branch below also sets the flag that
    // makes it a result.
    resultText = sale.GetOrderKeluid();
    if (closeAfterwards) {
        resultFlag = 1;
        close();
        return;
    }
    showInformation(u"Saved Successfully!", kelString());
    sale.ReturnToEntry();
}

void App_SaleDialog::CloseWithoutResult() {
    resultFlag = 0;
    close();
}

void App_SaleDialog::dialogResult(int32_t result, const kelString& value) {
    // A result of 0 closes the window too, but leaves text and flag as they were.
    if (result != 0) {
        resultText = value;
        resultFlag = 1;
    }
    close();
}
