/*
 * Runs the quote screen, with the items grid as the working copy of the quote: each item's values
 * live in its cells, and the discount, the surcharge, the customer key and the opened quote's key
 * live in members. User events come in through actionPerformed and dataChanged, which call the
 * method for the control concerned. Changes to items, discount or surcharge go through
 * UpdateTotals and set modified, which decides whether leaving the quote asks to save. SaveQuote
 * rebuilds a QuoteHeader from the grid and OpenQuote fills the grid from one. Both pass through
 * NewQuote, which empties the quote state, so anything needed afterwards has to be kept before
 * that call.
 */
#include "app/returns/App_Quote.h"

#include <cmath>

#include "app/sale/App_SaleDialog.h"
#include "app/shell/ChangedElsewherePrompt.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelLineAmounts.h"
#include "db/ReadOnlyCursor.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"
#include "records/LinePricing.h"
#include "records/Product.h"
#include "records/QuoteHeader.h"
#include "records/RecordOperations.h"

namespace {

// Short local names for the layout values, because the column and panel definitions below repeat
// them many times.
constexpr int32_t left = kelAlignment::left;
constexpr int32_t right = kelAlignment::right;
constexpr int32_t centre = kelAlignment::centre;
constexpr int32_t stretch = kelTablePanel::stretch;

// The key is asked for at each use and not kept here. SetCustomer and SaveNote compare against it
// to tell the walk-in customer from a stored one.
kelString walkInKey() {
    kelString key;
    kelApplication::getWalkInCustomerKey(key);
    return key;
}

// The grids hold text, so every calculation and every saved line reads its numbers back through
// here. A price is therefore used with the two decimals it was written with.
double cellNumber(kelGrid& grid, int64_t row, const char16_t* column) {
    kelString text;
    grid.getCellValue(row, column, text);
    return text.trim().toDouble();
}

// A stored quote by key, failing that by number.
int32_t findQuote(QuoteHeader& quote, const kelString& keyOrNumber) {
    // The key is tried first, and the number lookup runs only when that finds nothing. One caller
    // passes a stored key and another a number the clerk typed, so both forms have to work.
    return quote.FindByKeluid(keyOrNumber) || quote.FindByNativeID(keyOrNumber);
}

// Adds a column that carries data for the code, with the name doubling as its caption. SaveQuote,
// for example, reads ProductID, Sku and Category back from such cells, so a renamed column must be
// renamed at every getCellValue and setCellValue too.
void hiddenColumn(kelGrid& grid, const char16_t* name, int32_t width, int32_t alignment) {
    grid.addColumn(name, name, width, alignment, 0, kelGridColumn::typeText, kelString(), 9, 2,
                   kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
}

} // namespace

// The order matters: UpdateTotals reads the items grid and writes the labels, so the columns must
// exist by then. With no rows it shows zero amounts, and the focus then starts in the SKU box.
App_Quote::App_Quote() {
    CreateControls();
    BuildLayout();
    UpdateTotals();
    BackToSearch();
}

// ---- Controls and layout.

void App_Quote::CreateControls() {
    customerToolBar.setActionHandler(this);
    customerToolBar.addButton(u"Walk-in Customer", walkInCommand, kelStandardDialog::imagePath(u"ok.gif"), 1, 2, 0);
    customerToolBar.addButton(u"Existing Customer", existingCustomerCommand, kelStandardDialog::imagePath(u"ok.gif"),
                              1, 2, 0);
    separator.setHorizontal(1);
    const char16_t* const captions[5] = {u"Customer Name:", u"Address:", u"City/State/Zip:", u"Telephone:", u"Email:"};
    for (int32_t i = 0; i < 5; ++i) customerLabels[i].setText(captions[i]);
    noteLabel.setText(u"CUSTOMER NOTE:");
    noteLabel.setAlignment(left);
    searchByLabel.setText(u"Search By:");
    // The customer details are display only and are filled by SetCustomer. The note area is left
    // out of this list because the clerk edits it and SaveNote stores it.
    for (kelTextField* field : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        field->setEnabled(0);
    skuSearchField.setPlaceholder(u"SKU");
    nameSearchField.setPlaceholder(u"PRODUCT NAME");
    // Both search boxes report in two ways: a change searches while the clerk types, and an action
    // on the box searches as the Find button does.
    for (kelTextField* field : {&skuSearchField, &nameSearchField}) {
        field->setDataChangeHandler(this);
        field->setActionHandler(this);
    }
    servicesBox.setText(u"Services");
    merchandiseBox.setText(u"Merchandise");
    rentalBox.setText(u"Rental Products");
    // A new button needs an entry here, a cell in BuildLayout and a branch in actionPerformed.
    // Without the branch its press ends in the final else there and does nothing.
    const struct {
        kelButton* button;
        const char16_t* caption;
        const char16_t* image;
    } buttons[] = {{&findButton, u"Find", u"find.gif"},
                   {&saveNoteButton, u"Save Note", u"save.gif"},
                   {&newQuoteButton, u"New Quote", u"add.gif"},
                   {&viewQuoteButton, u"View Quote", u"select.gif"},
                   {&saveQuoteButton, u"Save Quote", u"save.gif"},
                   {&voidQuoteButton, u"Void Quote", u"voidorder.gif"},
                   {&discountButton, u"Set Discount", u"discount.gif"},
                   {&surchargeButton, u"Set Surcharge", u"surcharge.gif"},
                   {&convertButton, u"Convert To Order", u"convert.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    for (kelLabel* label : {&discountLabel, &surchargeLabel}) {
        label->setAlignment(centre);
        label->setBorderFlags(1);
    }
    subtotalLabel.setText(u"Subtotal: ");
    discountTotalLabel.setText(u"Discount: ");
    surchargeTotalLabel.setText(u"Surcharge: ");
    totalLabel.setText(u"Total: ");
    for (kelLabel* value : {&subtotalValue, &discountValue, &surchargeValue, &totalValue}) {
        value->setAlignment(right);
        value->setBorderFlags(1);
    }

    searchGrid.setTitle(u"S E A R C H   R E S U L T S");
    searchGrid.setShowRowNumbers(0);
    searchGrid.setActionHandler(this);
    searchGrid.addColumn(u"Sku", u"Sku", 4, left, 0, kelGridColumn::typeText, kelString());
    searchGrid.addColumn(u"Name", u"Name", 5, left, 0, kelGridColumn::typeText, kelString());
    searchGrid.addColumn(u"Price", u"Price", 2, right, 0, kelGridColumn::typeText, kelString());
    // The column name is also the command: actionPerformed compares the event's commandText with
    // "AddToQuote", so the two must change together.
    searchGrid.addColumn(u"AddToQuote", u"Add To Quote", 3, left, 0, kelGridColumn::typeButton, kelString());
    hiddenColumn(searchGrid, u"Category", 1, left);
    searchGrid.createTable();

    quoteItemsGrid.setTitle(u"Q U O T E   I T E M S");
    quoteItemsGrid.setShowRowNumbers(0);
    quoteItemsGrid.setActionHandler(this);
    // Needed for quantities: an edit in the grid arrives in dataChanged, which reprices the lines
    // and marks the quote as modified.
    quoteItemsGrid.setDataChangeHandler(this);
    quoteItemsGrid.addColumn(u"Name", u"Name", 6, left, 0, kelGridColumn::typeText, kelString());
    quoteItemsGrid.addColumn(u"Price", u"Price", 3, right, 0, kelGridColumn::typeText, kelString());
    quoteItemsGrid.addColumn(u"Quantity", u"Quantity", 3, centre, 1, kelGridColumn::typeDecimal, kelString());
    quoteItemsGrid.addColumn(u"ItemTotal", u"Total", 3, right, 0, kelGridColumn::typeText, kelString());
    // Its name "Delete" is the command text that actionPerformed looks for; the "X" is only the
    // caption.
    quoteItemsGrid.addColumn(u"Delete", u"X", 1, left, 0, kelGridColumn::typeButton, kelString());
    hiddenColumn(quoteItemsGrid, u"ProductID", 2, left);
    hiddenColumn(quoteItemsGrid, u"Sku", 2, left);
    hiddenColumn(quoteItemsGrid, u"Category", 2, centre);
    hiddenColumn(quoteItemsGrid, u"discountAmount", 1, left);
}

// Columns and rows are defined before the controls are placed. The four numbers after a control
// are column, row, columns spanned and rows spanned: the tool bar's 0, 0, 6, 1 starts at the top
// left and covers all six columns. Adding a column or row means shifting the positions after it
// and widening such full spans.
void App_Quote::BuildLayout() {
    for (int32_t w : {200, 10, stretch, 10, stretch, 100}) addColumn(w, -1);
    for (int32_t h : {30, 20, 25, 2, 100, 5, 40, 5, stretch}) addRow(h, -1);
    add(&customerToolBar, 0, 0, 6, 1);
    add(&separator, 0, 1, 6, 1);
    add(&customerPanel, 0, 2, 3, 3);
    add(&noteLabel, 4, 2, 1, 1);
    add(&saveNoteButton, 5, 2, 1, 1);
    add(&noteArea, 4, 4, 2, 1);
    add(&searchPanel, 0, 6, 6, 1);
    add(&gridsPanel, 0, 8, 6, 1);

    customerPanel.setBorderTitle(u"SELECTED CUSTOMER");
    for (int32_t w : {200, 130, 100, 100, 100, stretch}) customerPanel.addColumn(w, -1);
    for (int32_t i = 0; i < 4; ++i) customerPanel.addRow(stretch, -1);
    customerPanel.add(&customerLabels[0], 0, 0, 1, 1);
    customerPanel.add(&nameField, 1, 0, 5, 1);
    customerPanel.add(&customerLabels[1], 0, 1, 1, 1);
    customerPanel.add(&addressField, 1, 1, 5, 1);
    customerPanel.add(&customerLabels[2], 0, 2, 1, 1);
    customerPanel.add(&cityField, 1, 2, 5, 1);
    customerPanel.add(&customerLabels[3], 0, 3, 1, 1);
    customerPanel.add(&telephoneField, 1, 3, 1, 1);
    // The fifth label shares the last row with the telephone, so four rows hold five captions.
    customerPanel.add(&customerLabels[4], 2, 3, 1, 1);
    customerPanel.add(&emailField, 3, 3, 3, 1);

    searchPanel.setBorder(1);
    for (int32_t w : {120, stretch, stretch, 100, 50, 100, 100, 140}) searchPanel.addColumn(w, -1);
    searchPanel.addRow(stretch, -1);
    searchPanel.add(&searchByLabel, 0, 0, 1, 1);
    searchPanel.add(&skuSearchField, 1, 0, 1, 1);
    searchPanel.add(&nameSearchField, 2, 0, 1, 1);
    searchPanel.add(&findButton, 3, 0, 1, 1);
    searchPanel.add(&merchandiseBox, 5, 0, 1, 1);
    searchPanel.add(&servicesBox, 6, 0, 1, 1);
    searchPanel.add(&rentalBox, 7, 0, 1, 1);

    // Column 0 holds the search results over all eight rows, column 1 is a gap, and the four
    // columns of 150 hold the quote's buttons, items and totals.
    for (int32_t w : {stretch, 10, 150, 150, 150, 150}) gridsPanel.addColumn(w, -1);
    for (int32_t h : {30, stretch, 50, 30, 30, 30, 30, 30}) gridsPanel.addRow(h, -1);
    gridsPanel.add(&searchGrid, 0, 0, 1, 8);
    gridsPanel.add(&newQuoteButton, 2, 0, 1, 1);
    gridsPanel.add(&viewQuoteButton, 3, 0, 1, 1);
    gridsPanel.add(&saveQuoteButton, 4, 0, 1, 1);
    gridsPanel.add(&voidQuoteButton, 5, 0, 1, 1);
    gridsPanel.add(&quoteItemsGrid, 2, 1, 4, 3);
    gridsPanel.add(&discountButton, 2, 4, 1, 1);
    gridsPanel.add(&surchargeButton, 3, 4, 1, 1);
    gridsPanel.add(&subtotalLabel, 4, 4, 1, 1);
    gridsPanel.add(&subtotalValue, 5, 4, 1, 1);
    gridsPanel.add(&discountLabel, 2, 5, 1, 1);
    gridsPanel.add(&surchargeLabel, 3, 5, 1, 1);
    gridsPanel.add(&discountTotalLabel, 4, 5, 1, 1);
    gridsPanel.add(&discountValue, 5, 5, 1, 1);
    gridsPanel.add(&surchargeTotalLabel, 4, 6, 1, 1);
    gridsPanel.add(&surchargeValue, 5, 6, 1, 1);
    gridsPanel.add(&convertButton, 2, 7, 2, 1);
    gridsPanel.add(&totalLabel, 4, 7, 1, 1);
    gridsPanel.add(&totalValue, 5, 7, 1, 1);
}

// ---- The customer.

void App_Quote::SetCustomer(const kelString& customerKey) {
    // Cleared before anything is looked up, so no details of the previous customer stay beside the
    // new one, whichever path is taken below.
    for (kelTextField* field : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        field->setText(kelString());
    noteArea.setText(kelString());
    if (customerKey.isEmpty()) {
        selectedCustomerId = kelString();
        return;
    }
    // The walk-in customer gets a fixed name and no database lookup. Its key is still kept,
    // because SaveQuote refuses a quote without a customer.
    if (customerKey.equalsIgnoreCase(walkInKey())) {
        selectedCustomerId = customerKey;
        nameField.setText(u"Walk-in Customer");
        return;
    }
    Customer customer;
    if (!customer.FindByKeluid(customerKey)) {
        showError(kelString(u"Error loading record information for customer ID: ") + customerKey, kelString());
        return;
    }
    selectedCustomerId = customerKey;
    nameField.setText(customer.Name);
    addressField.setText(customer.AddressLine1);
    cityField.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
    emailField.setText(customer.Email);
    noteArea.setText(customer.Note);
}

void App_Quote::ChooseExistingCustomer() {
    CustomerSearchDialog search(1, 0, 0, 0);
    search.doModal(this);
    kelString key, display;
    // A dialog closed without a selection leaves the present customer as it is.
    if (search.GetSelection(key, display)) SetCustomer(key);
}

void App_Quote::SaveNote() {
    if (selectedCustomerId.isEmpty()) {
        showError(u"No customer is currently selected", kelString());
        return;
    }
    // The empty key was ruled out above, so this comparison is between two real choices. The
    // walk-in entry stands for many people, and a note on it would belong to none of them.
    if (selectedCustomerId.equalsIgnoreCase(walkInKey())) {
        showWarning(u"You cannot save a note for a walk-in customer", kelString());
        return;
    }
    // The record is read afresh and only its note is replaced, so the other fields are saved as
    // they are stored now and not as the screen showed them earlier.
    Customer customer;
    if (!customer.FindByKeluid(selectedCustomerId)) {
        // Removed meanwhile: the clerk hears that the note was not kept; it stays typed.
        showError(u"The selected customer could not be found in the database; the note was not saved",
                  u"Error saving the customer note");
        return;
    }
    customer.Note = noteArea.getText();
    kelString error;
    if (customer.Save(error))
        showInformation(u"Note Saved!", kelString());
    else
        showError(error, u"Error saving the customer note");
}

// ---- Products and items.

void App_Quote::SearchProducts() {
    const kelString sku = skuSearchField.getText().trim(), name = nameSearchField.getText().trim();
    // Each box counts only when its trimmed text has at least minSearchLength characters. With
    // "ab" as SKU and "x" as name, the search goes by SKU alone and the "x" is ignored.
    const bool bySku = sku.length() >= minSearchLength, byName = name.length() >= minSearchLength;
    if (!bySku && !byName) {
        showWarning(u"You must enter at minimum 2 characters in either the SKU, or the description search boxes, "
                    u"and then click the Find button again",
                    kelString());
        return;
    }
    searchGrid.removeAllRows();
    SqlStatement query(u"SELECT * FROM Product WHERE ");
    // Both patterns have % on each side, so the text may stand anywhere in the value. When both
    // boxes count, a product must match both.
    if (bySku) query.append(u"Sku LIKE ").appendText(kelString(u"%") + sku + u"%");
    if (bySku && byName) query.append(u" AND ");
    if (byName) query.append(u"Name LIKE ").appendText(kelString(u"%") + name + u"%");
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) return;
    // Painting is off while rows are added, so that up to 1000 of them do not redraw the grid one
    // by one. From here the loop must be left with break, not return, or the cursor stays open and
    // painting stays off.
    searchGrid.setPaintEnabled(0);
    int32_t shown = 0;
    while (cursor.FetchNext()) {
        // Tested after a further record was fetched, so exactly 1000 matches show without a
        // warning and the 1001st brings it.
        if (shown == searchLimit) {
            showWarning(u"Results exceeded 1000 matches, displaying only 1000 results", kelString());
            break;
        }
        const int64_t row = searchGrid.storeAddRow();
        // A negative row means the grid took no row; that product is passed over and not counted
        // in shown.
        if (row < 0) continue;
        searchGrid.setCellValue(row, u"Name", cursor.GetValue(u"Name"));
        searchGrid.setCellValue(row, u"Sku", cursor.GetValue(u"Sku"));
        // As every price on the screen shows: with its cents.
        searchGrid.setCellValue(row, u"Price", kelString(cursor.GetValue(u"Price").toDouble(), 2));
        searchGrid.setCellValue(row, u"Category", u"Merchandise");
        searchGrid.storeCommitRow();
        ++shown;
    }
    cursor.Close();
    searchGrid.setPaintEnabled(1);
}

void App_Quote::AddSelectedResult() {
    const int64_t selected = searchGrid.getSelectedRow();
    if (selected < 0) return;
    kelString sku, name, price;
    searchGrid.getCellValue(selected, u"Sku", sku);
    searchGrid.getCellValue(selected, u"Name", name);
    searchGrid.getCellValue(selected, u"Price", price);
    Product product;
    // The grid row has no product key or category, so the product is read again by its SKU. This
    // comes before a row is added, so a product that is not found leaves no half-filled item.
    if (!product.FindBySku(sku)) return;
    // Each press adds its own row with quantity 1. Adding the same product twice gives two lines
    // and does not raise the first one's quantity.
    const int64_t row = quoteItemsGrid.storeAddRow();
    if (row < 0) return;
    quoteItemsGrid.setCellValue(row, u"ProductID", product.keluid);
    quoteItemsGrid.setCellValue(row, u"Name", name);
    quoteItemsGrid.setCellValue(row, u"Price", price);
    quoteItemsGrid.setCellValue(row, u"Sku", sku);
    quoteItemsGrid.setCellValue(row, u"Quantity", u"1");
    quoteItemsGrid.setCellValue(row, u"ItemTotal", price);
    quoteItemsGrid.setCellValue(row, u"Category", product.CategoryID);
    // Called once the price and quantity cells are filled, since the totals are worked out from
    // them.
    UpdateTotals();
    modified = 1;
}

void App_Quote::RemoveSelectedItem() {
    const int64_t selected = quoteItemsGrid.getSelectedRow();
    if (selected < 0) {
        showError(u"Please select the item you wish to remove from the quote", kelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to remove the selected item from the quote?", u"Confirm Deletion",
                    askYesNo) != answeredYes)
        return;
    quoteItemsGrid.removeRow(selected);
    UpdateTotals();
    modified = 1;
}

// Recalculates everything from the grid's cells and the two members, keeping no running sums. It
// can thus be called after any change and as often as needed, but whoever changes a price,
// quantity, discount or surcharge has to call it.
void App_Quote::UpdateTotals() {
    discountLabel.setText(kelString(discountPercent, 1) + u"%");
    surchargeLabel.setText(kelString(surchargeAmount, 2));
    // Priced as the quote record prices it (QuoteHeader::ComputeTotals): untaxed lines, one discount
    // rate, the order's rounding rule.
    kelOrderAmounts quote;
    for (int64_t row = 0; row < quoteItemsGrid.storeRowCount(); ++row) {
        kelLine line;
        line.quantity = cellNumber(quoteItemsGrid, row, u"Quantity");
        line.unitPrice = cellNumber(quoteItemsGrid, row, u"Price");
        line.taxExempt = 1;
        line.discountRate = discountPercent;
        // addLine returns this line's share of the amounts, and the row shows the discount from
        // that share, so it agrees with the sum kept in quote.
        const kelLineAmounts share = quote.addLine(ComputeLineAmounts(line));
        // The row's total is before discount: 2 at 10.00 shows 20.00 even with a 10 percent
        // discount, which appears only in the totals below the grid.
        quoteItemsGrid.setCellValue(row, u"ItemTotal", kelString(line.quantity * line.unitPrice, 2));
        quoteItemsGrid.setCellValue(row, u"discountAmount", kelString(share.discount, 2));
    }
    // Must follow the last addLine and precede the reading of the totals, because the surcharge
    // belongs to the whole quote and enters only here.
    quote.finish(0, surchargeAmount);
    subtotalValue.setText(kelString(quote.subtotal, 2));
    discountValue.setText(kelString(quote.discount, 2));
    surchargeValue.setText(kelString(quote.surcharge, 2));
    totalValue.setText(kelString(quote.total, 2));
}

int32_t App_Quote::SetDiscount(double percent) {
    // As on the sale screen: without the right to discount, the limit is nothing at all.
    const double limit =
        HasRight(&EmployeePermissions::DiscountOrders) ? getApplication().userRights.maxDiscountPercent : 0.0;
    // A value outside 0 to 100 is refused without a message. The method is public, so it does not
    // rely on the range given to askNumber.
    if (percent < 0 || percent > 100) return 0;
    // With a limit of 15, exactly 15 is accepted and 20 is refused with a message naming 15
    // percent. The message cuts off a limit's decimals, while the comparison uses the full value.
    if (limit >= 0 && limit <= 100 && percent > limit) {
        showError(kelString(u"You are only authorized to discount up to ") +
                      kelString(static_cast<int32_t>(std::trunc(limit))) + u" percent.",
                  kelString());
        return 0;
    }
    discountPercent = percent;
    UpdateTotals();
    modified = 1;
    return 1;
}

void App_Quote::SetSurcharge(double amount) {
    surchargeAmount = amount;
    UpdateTotals();
    modified = 1;
}

void App_Quote::AskDiscount() {
    kelString number;
    // The result of SetDiscount is not needed here: a refusal over the employee's limit has shown
    // its own message and left the old discount in place.
    if (askNumber(this, 0, 100, 1, u"Discount Percent", number, u"Discount Quote")) SetDiscount(number.toDouble());
}

void App_Quote::AskSurcharge() {
    kelString number;
    if (askNumber(this, 0, 9999999, 2, u"Surcharge Amount", number, u"Surcharge")) SetSurcharge(number.toDouble());
}

// ---- The quote.

void App_Quote::NewQuote() {
    searchGrid.removeAllRows();
    quoteItemsGrid.removeAllRows();
    discountPercent = 0;
    surchargeAmount = 0;
    selectedCustomerId = kelString();
    currentQuoteId = kelString();
    UpdateTotals();
    // Reset last, so that a change reported while the rows are removed cannot leave the empty
    // quote marked as modified.
    modified = 0;
}

int32_t App_Quote::SaveQuote() {
    // Both checks come before any record is read or written, so a refused save leaves the screen
    // and modified as they were.
    if (quoteItemsGrid.storeRowCount() == 0) {
        showWarning(u"No items have been added to the quote.", u"Nothing to Save");
        return 0;
    }
    if (selectedCustomerId.isEmpty()) {
        showError(u"No customer is selected, please select a customer and click [Save Quote] again", kelString());
        return 0;
    }
    UpdateTotals();
    // Every return from here on has to set the cursor back to 1, as the error paths below do.
    setCursor(4);
    QuoteHeader quote;
    // An empty key means a new quote, saved from a fresh QuoteHeader. Otherwise the stored quote
    // is loaded, so that the save updates it and does not create a second one.
    if (!currentQuoteId.trim().isEmpty()) {
        if (!findQuote(quote, currentQuoteId.trim())) {
            setCursor(1);
            showError(u"Error retrieving the original quote in order to update it", kelString());
            return 0;
        }
        // The lines are rebuilt from the grid below; without this the stored lines would stay and
        // the screen's items would be added to them.
        quote.ClearLines();
        // The record just loaded carries the newest revision. Putting back the one seen at opening
        // lets the save notice another station's change: a quote opened at revision 3 and found at
        // 4 is still saved as 3, and so is not taken for current.
        quote.Revision = openedRevision;
    }
    quote.CustomerID = selectedCustomerId;
    quote.SurchargeAmount = surchargeAmount;
    const kelString employee = CurrentEmployeeKey();
    for (int64_t row = 0; row < quoteItemsGrid.storeRowCount(); ++row) {
        kelString product, sku, category, name;
        quoteItemsGrid.getCellValue(row, u"ProductID", product);
        quoteItemsGrid.getCellValue(row, u"Sku", sku);
        quoteItemsGrid.getCellValue(row, u"Category", category);
        quoteItemsGrid.getCellValue(row, u"Name", name);
        const int32_t index =
            quote.AddLine(product, sku, category, name, cellNumber(quoteItemsGrid, row, u"Quantity"),
                          cellNumber(quoteItemsGrid, row, u"Price"), employee);
        // AddLine takes no discount, so the rate is set on the line it returns the index of. Every
        // line gets the same rate, which OpenQuote relies on when it reads only the first.
        quote.lines[static_cast<size_t>(index)].DiscountRate = discountPercent;
    }
    kelString error;
    if (!quote.Save(error)) {
        setCursor(1);
        if (OfferToLoadAgain(*this, error, kelString(), u"quote")) {
            // The clerk has chosen the stored quote over the edits. With modified still 1,
            // OpenQuote would ask to save and come back into this method.
            modified = 0;
            // A copy: the opening clears the screen's own.
            const kelString reopened = currentQuoteId;
            OpenQuote(reopened);
        }
        return 0;
    }
    // Kept before NewQuote, which clears currentQuoteId.
    lastSavedQuoteId = quote.keluid;
    currentQuoteId = quote.keluid;
    modified = 0;
    NewQuote();
    setCursor(1);
    return 1;
}

// Answering No leaves modified at 1 and the items in place; it is the caller's NewQuote that drops
// them. A failed save returns 0, and the caller must then stop, or the unsaved items would be
// lost.
int32_t App_Quote::ConfirmSaveChanges() {
    if (!modified) return 1;
    if (askQuestion(u"Save changes to the current quote?", u"Confirm Save?", askYesNo) != answeredYes) return 1;
    return SaveQuote();
}

int32_t App_Quote::ViewQuote() {
    kelString number;
    int32_t masked = 0;
    if (!askString(this, u"Quote Number:", number, masked, u"Enter the quote number you wish to view") ||
        number.trim().isEmpty())
        return 0;
    return OpenQuote(number.trim());
}

int32_t App_Quote::OpenQuote(const kelString& keyOrNumber) {
    if (!ConfirmSaveChanges()) return 0;
    QuoteHeader quote;
    // Looked up before NewQuote, so an unknown number does not itself clear the screen.
    if (!findQuote(quote, keyOrNumber)) return 0;
    setCursor(4);
    NewQuote();
    surchargeAmount = quote.SurchargeAmount;
    // The screen has one rate for the whole quote, taken from the first line. A quote without
    // lines has no front element to read and gets 0.
    discountPercent = quote.lines.empty() ? 0 : quote.lines.front().DiscountRate;
    for (const QuoteDetail& line : quote.lines) {
        const int64_t row = quoteItemsGrid.storeAddRow();
        if (row < 0) continue;
        quoteItemsGrid.setCellValue(row, u"ProductID", line.ProductID);
        quoteItemsGrid.setCellValue(row, u"Name", line.Name);
        quoteItemsGrid.setCellValue(row, u"Sku", line.Sku);
        quoteItemsGrid.setCellValue(row, u"Price", kelString(line.UnitPrice, 2));
        // As stored: a fraction a quote kept from before is shown, for the clerk to change, not cut.
        quoteItemsGrid.setCellValue(row, u"Quantity",
                                    IsWholeQuantity(line.QuoteQuantity)
                                        ? kelString(static_cast<long long>(line.QuoteQuantity))
                                        : kelString(line.QuoteQuantity, 2));
        quoteItemsGrid.setCellValue(row, u"Category", line.CategoryID);
    }
    // Set before SetCustomer, which leaves the key alone when the customer's record is not found.
    // The quote then keeps its customer key for the next save.
    selectedCustomerId = quote.CustomerID;
    // Assigned after NewQuote, which would have cleared it. It may hold a number instead of a key,
    // which findQuote accepts when the quote is saved.
    currentQuoteId = keyOrNumber;
    // SaveQuote writes this back into the record, so it has to be the revision of the very record
    // the grid was filled from.
    openedRevision = quote.Revision;
    SetCustomer(quote.CustomerID);
    // The loop fills neither ItemTotal nor discountAmount; they are computed here, once all rows
    // and the discount are in place.
    UpdateTotals();
    // Follows UpdateTotals because that writes cells too, and filling the grid is not an edit by
    // the clerk.
    quoteItemsGrid.clearModified();
    setCursor(1);
    return 1;
}

void App_Quote::VoidQuote() {
    if (!currentQuoteId.isEmpty() && quoteItemsGrid.storeRowCount() > 0 &&
        askQuestion(u"Are you sure you want to void this quote?", u"Confirm Void", askYesNo) != answeredYes)
        return;
    // Also forgets currentQuoteId, so the next save creates a separate quote and does not update
    // the one that was open.
    NewQuote();
}

void App_Quote::ConvertToOrder() {
    // What the clerk sees: the quote saved now, else the stored quote that is open.
    kelString quote = currentQuoteId;
    if (modified) {
        if (askQuestion(u"Save changes to the current quote?", u"Confirm Save?", askYesNo) == answeredYes) {
            if (!SaveQuote()) return;
            // A successful save has cleared the screen and currentQuoteId, so the key comes from
            // lastSavedQuoteId. After No, quote stays as it was: the opened quote converts as
            // stored, without the edits, and a new one is still empty and is stopped below.
            quote = lastSavedQuoteId;
        }
    } else if (quoteItemsGrid.storeRowCount() == 0) {
        showWarning(u"This quote does not contain any items", kelString());
        return;
    }
    if (quote.isEmpty()) {
        showWarning(u"Please save the quote first", kelString());
        return;
    }
    // Answering No after a save just above leaves the quote stored and the screen already cleared.
    if (askQuestion(u"Are you sure you want to convert this quote to an order?", u"Confirm Conversion", askYesNo) !=
        answeredYes)
        return;
    App_SaleDialog sale;
    sale.NewOrderFromQuote(this, quote);
    NewQuote();
}

// ---- Events.

void App_Quote::actionPerformed(const ActionEvent& event) {
    // One handler serves all controls, so the source id picks the action. For the tool bar the
    // command id then tells its two buttons apart, and for the grids the column's command text
    // does.
    const int64_t source = event.getSourceId();
    if (source == customerToolBar.getId()) {
        if (event.getCommandId() == walkInCommand)
            SetCustomer(walkInKey());
        else if (event.getCommandId() == existingCustomerCommand)
            ChooseExistingCustomer();
    } else if (source == searchGrid.getId()) {
        if (event.commandText.equalsIgnoreCase(u"AddToQuote")) AddSelectedResult();
    } else if (source == quoteItemsGrid.getId()) {
        if (event.commandText.equalsIgnoreCase(u"Delete")) RemoveSelectedItem();
    } else if (source == findButton.getId() || source == skuSearchField.getId() ||
               source == nameSearchField.getId()) {
        SearchProducts();
    } else if (source == saveNoteButton.getId()) {
        SaveNote();
    } else if (source == newQuoteButton.getId()) {
        // A new quote starts only if nothing needs saving, the clerk declines, or the save
        // succeeds.
        if (ConfirmSaveChanges()) NewQuote();
    } else if (source == viewQuoteButton.getId()) {
        ViewQuote();
    } else if (source == saveQuoteButton.getId()) {
        SaveQuote();
    } else if (source == voidQuoteButton.getId()) {
        VoidQuote();
    } else if (source == discountButton.getId()) {
        AskDiscount();
    } else if (source == surchargeButton.getId()) {
        AskSurcharge();
    } else if (source == convertButton.getId()) {
        ConvertToOrder();
    } else {
        return;
    }
    // After each handled action the focus returns to the SKU box, ready for the next product. An
    // unknown source has returned above and leaves the focus where it was.
    BackToSearch();
}

void App_Quote::dataChanged(const ChangeEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == quoteItemsGrid.getId()) {
        // A changed quantity alters the line and all totals, so everything is priced again before
        // the quote is marked as modified.
        UpdateTotals();
        modified = 1;
        return;
    }
    if (source != skuSearchField.getId() && source != nameSearchField.getId()) return;
    const kelTextField& field = source == skuSearchField.getId() ? skuSearchField : nameSearchField;
    // Searching only from two characters keeps the warning in SearchProducts from appearing at the
    // first keystroke. The focus is not moved here, so the clerk can go on typing in the name box.
    if (field.getText().trim().length() >= minSearchLength) SearchProducts();
}
