// The sale screen's lines: a product becomes a line from the Sku and name fields or the item buttons,
// with its serial number, rental check, options and seat on the way; the commands that reprice, add
// modifiers to, untax, rename or credit lines. Lines are never merged.
#include <vector>

#include "app/sale/App_Sale.h"
#include "app/sale/SaleHooks.h"
#include "app/sale/ticket/SaleTicketDocument.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/shell/search/ProductLookups.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "records/OrderDetail.h"
#include "records/ProductPart.h"
#include "records/RecordRecordset.h"
#include "records/Rentals.h"

// The common ending of edits that can move the order's total. Edits that leave the amounts alone,
// such as a description or an employee, set changed themselves and skip the balance.
void App_Sale::LinesChanged() {
    changed = 1;
    UpdateBalanceLabel();
}

// ---- Categories and item buttons (restaurant).

void App_Sale::ShowCategoryItems(const kelString& categoryKey, const kelString& caption) {
    setCursor(4);
    // Painting stays off while the buttons are replaced and comes back on below. Nothing between
    // the two may return early, or the grid would stay unpainted.
    itemButtons.setPaintEnabled(0);
    itemButtons.removeAllItems();
    itemButtons.setTitle(caption);
    // Kept beyond the display: in the restaurant AddProductLine writes it to each new line as its
    // CategoryID.
    currentCategory = categoryKey;
    {
        RecordRecordset recordset;
        if (recordset.AddFilter(u"CategoryID", u"=", categoryKey) &&
            recordset.Open(Product::TableName(), u"SortOrder", 1)) {
            for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
                Product product;
                // A product that cannot be loaded just gets no button; the rest of the category
                // still appears.
                if (!product.Load(recordset.Id())) continue;
                itemButtons.addItem(product.Name, product.keluid,
                                    kelStandardDialog::imagePath(kelString(u"Product_") + product.NativeID + u".gif"),
                                    product.BackgroundColor, product.ForegroundColor);
            }
        }
    }
    itemButtons.setPaintEnabled(1);
    setCursor(1);
}

void App_Sale::ItemButtonPressed(const kelString& productKey) {
    Product product;
    // The button carries the product's keluid while the adding goes by Sku, so the product is
    // found by key first. One press adds one unit.
    if (product.FindByKeluid(productKey))
        AddProductBySku(product.Sku, 1);
    else
        showError(u"Error retrieving the selected product information", u"Database Error");
    setFocus(&skuField);
}

// ---- The product entry.

void App_Sale::LookUpProduct(int32_t byName) {
    Product found;
    int32_t cancelled = 0;
    // Only the field the clerk searched by is passed on; the other goes in empty, so a leftover
    // text there cannot narrow the search.
    const kelString sku = byName ? kelString() : skuField.getText();
    const kelString name = byName ? nameField.getText() : kelString();
    if (FindProductBySkuOrName(this, sku, name, found, cancelled)) {
        // Held for AddCurrentProduct, which takes this product without a new search as long as the
        // Sku field still matches it.
        currentProduct = found;
        skuField.setText(found.Sku);
        nameField.setText(found.Name);
        priceField.setText(kelString(found.Price, 2));
        quantityField.setText(u"1");
        setFocus(&quantityField);
        return;
    }
    // A search the clerk cancelled is not reported as a missing product; either way the focus goes
    // back to the field that was searched.
    if (!cancelled) showError(byName ? u"No matching product found" : u"No matching SKU found", kelString());
    setFocus(byName ? &nameField : &skuField);
}

void App_Sale::AddCurrentProduct() {
    const kelString sku = skuField.getText();
    if (sku.isEmpty() && nameField.getText().isEmpty()) {
        showError(u"Please enter the first few letters/numbers of a sku or a product name and press the [Enter] key.",
                  kelString());
        setFocus(&skuField);
        return;
    }
    // The Sku was typed or changed since the last lookup, so the held product is not the one
    // meant. Case does not count: "ab1" matches a held "AB1", and the held product is used with
    // any price typed over it.
    if (!sku.equalsIgnoreCase(currentProduct.Sku)) {
        Product found;
        int32_t cancelled = 0;
        if (!FindProductBySkuOrName(this, sku, kelString(), found, cancelled)) return;
        currentProduct = found;
    }
    if (!kelNumberEntry::checkFields(*this)) return;
    int32_t quantity = quantityField.getText().toLong();
    // A quantity of 0 or below is taken as one unit, not refused.
    if (quantity < 1) quantity = 1;
    // A price typed over the product's holds for it until another product is looked up.
    const double typedPrice = priceField.getText().toDouble();
    // An entry under 0.01 leaves the product's own price. With 9.99 typed over 12.50,
    // currentProduct itself now costs 9.99, so entering the same Sku again with the price left
    // blank charges 9.99 once more.
    if (typedPrice >= 0.01) currentProduct.Price = typedPrice;
    AddProductLine(currentProduct, quantity);
    setFocus(&skuField);
}

// Answers 0 when the lines are closed, no product has the Sku, or AddProductLine turned the
// product down. The focus moves only once an adding was tried.
int32_t App_Sale::AddProductBySku(const kelString& sku, int32_t quantity) {
    if (!linesEditable) return 0;
    Product product;
    if (!product.FindBySku(sku)) return 0;
    const int32_t added = AddProductLine(product, quantity);
    setFocus(&skuField);
    return added;
}

// The one way from a product to a ticket line, for the product entry and the item buttons alike.
// Every question that can turn the product down (serial number, rental, options) comes before
// ticket.addLine, so a refusal answers 0 with the ticket and the changed flag untouched. A new
// check that can refuse belongs before that call too.
int32_t App_Sale::AddProductLine(Product& product, int32_t quantity) {
    if (!linesEditable) return 0;
    kelString serialNumber;
    ProductPart part;
    int32_t cancelled = 0;
    // Three outcomes: a part found gives its serial number, a cancelled search drops the product,
    // and no part without a cancel adds the line with an empty serial number.
    if (FindProductPartBySerial(this, product.keluid, part, cancelled))
        serialNumber = part.SerialNumber;
    else if (cancelled)
        return 0;
    // A serial number stands for one single unit, so a quantity of 3 with a serial number is
    // refused, not cut down to 1.
    if (!serialNumber.isEmpty() && quantity > 1) {
        showWarning(OrderDetail::OneUnitText(product.Name, serialNumber), u"Serial Number");
        return 0;
    }
    if (product.IsRentalProduct) {
        kelString warning;
        // A refusal ends the adding here, while a warning text that comes with an acceptance is
        // only shown and the line is still added.
        if (!CheckRentalForOrder(this, true, product.keluid, serialNumber, customerKey, warning)) return 0;
        if (!warning.isEmpty()) showWarning(warning, u"Warning");
    }
    std::vector<OptionSelection> options;
    // The clerk is asked only when the product names an option set and a productOptions hook is
    // installed. Without the hook the product is added with no options; turning the selection down
    // drops the product.
    if (!product.ProductOption.isEmpty() && saleHooks().productOptions &&
        !saleHooks().productOptions(this, product.ProductOption, options))
        return 0;
    int32_t seat = 1;
    if (GetSoftware()->IsRestaurant()) {
        // A cancelled pick keeps seat 1: the product is added all the same.
        if (orderType.equalsIgnoreCase(u"DineIn"))
            askPickNumber(this, 1, 12, seat, u"Seat Number");
        else if (orderType.equalsIgnoreCase(u"Pickup"))
            askPickNumber(this, 1, 100, seat, u"Ticket Number");
    }
    // Options at 0.50 and 1.25 hand SetFromProduct a total of 1.75; each of them also gets an
    // option line of its own below, once the product's line exists.
    double optionsTotal = 0;
    for (const OptionSelection& option : options)
        optionsTotal += option.Price;
    OrderDetail priced;
    priced.SetFromProduct(product, quantity, optionsTotal, 0);
    // What the ticket knows of a new line beyond the product: its serial number and seat, the category
    // whose buttons are shown (restaurant), nothing handed over yet, and the rental's start.
    priced.SerialNumber = serialNumber;
    priced.SeatOrCheckNo = kelString(seat);
    priced.CategoryID = GetSoftware()->IsRestaurant() ? currentCategory : kelString();
    priced.ShippedQuantity = 0;
    priced.RentalStartDateTime = textTimestampNow();
    const int32_t at = ticket.addLine(ReceiptLineFromOrderDetail(priced));
    if (at < 0) return 0;
    ticket.setProperty(at, u"IsRentalProduct", product.IsRentalProduct ? u"Y" : u"N");
    // addLine answers a position, but option lines are tied to their product by line id, so the id
    // is fetched before they are added.
    const int32_t lineId = ticket.getLineId(at);
    for (const OptionSelection& option : options)
        ticket.addOptionLine(option.OptionName, kelString(option.Price, 2), lineId, 0);
    // The new line becomes the selected one, so a price, modifier or tax command given next
    // applies to it.
    ticket.setSelectedIndex(at);
    // Only the fields are emptied; currentProduct keeps its value for the next entry.
    for (kelTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(kelString());
    LinesChanged();
    return 1;
}

// ---- Commands on lines. Each ends with the focus in the Sku field.

void App_Sale::ChangeItemPrice() {
    const int32_t selected = ticket.getSelectedIndex();
    if (selected < 0) {
        showError(u"Please select an item first!", u"Nothing selected.");
    } else if (CheckRight(this, &EmployeePermissions::EditOrders, u"change item prices")) {
        // The question opens with the line's present unit price at two decimals; cancelling it
        // changes neither the line nor the changed flag.
        kelString price(ticket.getUnitPrice(selected), 2);
        // A price as every amount is typed: two decimals, up to the largest amount, never below 0.
        if (askNumber(this, 0, kelNumberEntry::largestAmount, 2, u"New price:", price, u"Please enter the new price...")) {
            ticket.setUnitPrice(selected, price.toDouble());
            LinesChanged();
        }
    }
    setFocus(&skuField);
}

void App_Sale::AddModifierToItem() {
    const int32_t selected = ticket.getSelectedIndex();
    if (selected < 0) {
        showError(u"Please select an item first!", u"Nothing selected.");
    } else if (ticket.isOptionLine(selected)) {
        // Modifiers hang on the id of a product line, so an option line cannot take modifiers of
        // its own.
        showError(u"Please select a non-modifier item in order to add a modifier to it", u"Nothing selected.");
    } else if (saleHooks().modifierSelection) {
        std::vector<kelProperty> modifiers;
        if (saleHooks().modifierSelection(this, modifiers)) {
            const int32_t lineId = ticket.getLineId(selected);
            for (const kelProperty& modifier : modifiers)
                ticket.addOptionLine(modifier.name, modifier.value, lineId, 0);
            LinesChanged();
        }
    }
    setFocus(&skuField);
}

void App_Sale::ToggleItemTaxable() {
    const int32_t selected = ticket.getSelectedIndex();
    if (selected < 0) {
        showError(u"Please select the item you wish to make taxable/un-taxable", u"Nothing selected.");
    } else {
        int32_t exempt = 0, vatIncluded = 0;
        double vatPerUnit = 0, tax1 = 0, tax2 = 0, tax3 = 0, amount = 0;
        // setTaxes writes the whole tax set of the line, so the current values are read first and
        // handed back with only the exemption flipped: 0 becomes 1, and anything else becomes 0.
        ticket.getTaxes(selected, exempt, vatIncluded, vatPerUnit, tax1, tax2, tax3, amount);
        ticket.setTaxes(selected, exempt == 0 ? 1 : 0, vatIncluded, vatPerUnit, tax1, tax2, tax3);
        LinesChanged();
    }
    setFocus(&skuField);
}

void App_Sale::EditItemDescription() {
    const int32_t selected = ticket.getSelectedIndex();
    if (selected < 0) {
        showError(u"No item is selected", kelString());
    } else {
        kelString description = ticket.getDescription(selected);
        int32_t masked = 0;
        if (askString(this, u"Item Description:", description, masked, u"Change item description", -1)) {
            ticket.setDescription(selected, description);
            // No amount moves, so the flag is set directly and the balance label is left alone.
            changed = 1;
        }
    }
    setFocus(&skuField);
}

// The employee chosen in the search, once the clerk has confirmed the question; false when the search
// or the question is turned down.
int32_t App_Sale::PickEmployeeToCredit(const char16_t* question, kelString& employee, kelString& lastName) {
    EmployeeSearchDialog search;
    search.doModal(this);
    // The confirmation is asked only after an employee was selected. The two names may already be
    // filled when the clerk then declines, so callers use them only on a true answer.
    return search.GetSelection(employee, lastName) &&
           askQuestion(question, u"Confirm the change", askYesNo) == answeredYes;
}

void App_Sale::CreditItemToEmployee() {
    const int32_t selected = ticket.getSelectedIndex();
    if (selected < 0) {
        showError(u"Please select an item first!", u"Nothing selected.");
        setFocus(&skuField);
        return;
    }
    // A settled order's lines are written at once, without the save that asks for this right.
    if (!linesEditable && !CheckRight(this, &EmployeePermissions::EditOrders, u"change stored orders"))
        return;
    kelString employee, lastName;
    if (!PickEmployeeToCredit(u"Are you sure you want to credit the selected item to the selected employee?",
                              employee, lastName)) {
        setFocus(&skuField);
        return;
    }
    // While the lines can be edited, the credit is only a pending change on the ticket and reaches
    // the database with the next save. Otherwise it is written to the stored line at once, which
    // needs the line's stored key.
    if (linesEditable) {
        ticket.setLineEmployee(selected, employee, lastName);
        changed = 1;
    } else if (!ticket.getOrderLineKey(selected).isEmpty()) {
        kelString error;
        if (OrderDetail::SetEmployee(ticket.getOrderLineKey(selected), employee, error)) {
            // The screen holds the line as now stored, so that a later save (a payment) keeps the credit.
            ticket.setLineEmployee(selected, employee, lastName);
            // The write above changed the stored order, so the held version has to follow it;
            // otherwise the next save would take this station's own change for another station's
            // and store nothing.
            order.FollowOwnChange();
        } else {
            showError(error, u"Error");
        }
    } else {
        showError(u"Selected item cannot be changed", kelString());
    }
    setFocus(&skuField);
}

void App_Sale::CreditOrderToEmployee() {
    if (ticket.getLineCount() == 0) {
        showError(u"Order contains zero items!", u"Nothing to update.");
        setFocus(&skuField);
        return;
    }
    if (!linesEditable && !CheckRight(this, &EmployeePermissions::EditOrders, u"change stored orders"))
        return;
    kelString employee, lastName;
    if (!PickEmployeeToCredit(
            u"Are you sure you want to credit all the items on this order to the selected employee?", employee,
            lastName)) {
        setFocus(&skuField);
        return;
    }
    if (linesEditable) {
        for (int32_t i = 0; i < ticket.getLineCount(); ++i)
            ticket.setLineEmployee(i, employee, lastName);
        changed = 1;
    } else {
        kelString error;
        // One call credits the stored lines of the whole order. The ticket follows only after it
        // succeeded, so after an error the screen still shows the employees as before, and changed
        // is not set because nothing is left to save.
        if (OrderDetail::SetEmployeeForOrder(order.keluid, employee, error)) {
            for (int32_t i = 0; i < ticket.getLineCount(); ++i)
                ticket.setLineEmployee(i, employee, lastName);
            // As with a single credited line, this keeps the held version in step with the write
            // just made.
            order.FollowOwnChange();
        } else {
            showError(error, u"Error");
        }
    }
    setFocus(&skuField);
}
