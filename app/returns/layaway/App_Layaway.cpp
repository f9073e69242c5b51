/*
 * Lets a clerk choose a customer, find active products and put them aside as Layaway rows, which
 * the right-hand grid lists. The customer's key in selectedCustomerId is the shared state:
 * SelectCustomer sets it, and listing, placing and note saving stop early while it is empty.
 * Clicks and typing arrive in actionPerformed and dataChanged, which compare the source's id and
 * hand over to the other methods. Placing and deleting go through the Layaway record, after which
 * LoadLayawayItems reads the table again, so the grid shows stored rows and not a local copy.
 */
#include "app/returns/layaway/App_Layaway.h"

#include "app/returns/layaway/App_LayawayPaymentsDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelLineAmounts.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "db/RecordsetFilter.h"
#include "db/SqlStatement.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Customer.h"
#include "records/Layaway.h"
#include "records/Product.h"
#include "records/RecordOperations.h"
#include "records/TaxRate.h"

namespace {

constexpr int32_t waitCursor = 4;
constexpr int32_t arrowCursor = 1;

// Trims a copy because trim() works in place; the caller's text stays as typed.
kelString trimmed(const kelString& text) {
    kelString copy = text;
    copy.trim();
    return copy;
}

// "<column> LIKE ?" for the text anywhere in the column; "%", "_" and "\" typed match themselves.
void appendContains(SqlStatement& query, const char16_t* column, const kelString& text) {
    // The column goes into the statement as it stands, so it must be a fixed name from the code,
    // not typed text. The typed text takes the other way, through likePattern and appendText, and
    // likeEscape has to follow it to complete the LIKE.
    query.append(column).append(u" LIKE ");
    query.appendText(RecordsetFilter::likePattern(u"contains", text)).append(RecordsetFilter::likeEscape);
}

} // namespace

App_Layaway::App_Layaway() {
    CreateControls();
    BuildLayout();
}

void App_Layaway::CreateControls() {
    using C = kelGridColumn;
    const struct {
        kelLabel* label;
        const char16_t* text;
    } labels[] = {{&nameLabel, u"Customer Name:"}, {&addressLabel, u"Address:"}, {&cityLabel, u"City/State/Zip:"},
                  {&telephoneLabel, u"Telephone:"},  {&emailLabel, u"Email:"},     {&noteLabel, u"CUSTOMER NOTE:"},
                  {&searchLabel, u"Search By:"}};
    for (const auto& l : labels)
        l.label->setText(l.text);
    noteLabel.setAlignment(kelAlignment::left);
    // These fields display the chosen customer and nothing writes them back. The note area stays
    // enabled, as SaveNote stores its text.
    for (kelTextField* field : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        field->setEnabled(0);
    skuSearchField.setPlaceholder(u"SKU");
    nameSearchField.setPlaceholder(u"PRODUCT NAME");
    // Both search boxes report to dataChanged, so a search can start without the Find button.
    skuSearchField.setDataChangeHandler(this);
    nameSearchField.setDataChangeHandler(this);
    servicesBox.setText(u"Services");
    merchandiseBox.setText(u"Merchandise");
    rentalBox.setText(u"Rental Products");
    PrepareSetupButtons(this, {{&findButton, u"Find", u"find.gif"},
                               {&saveNoteButton, u"Save Note", u"save.gif"},
                               {&selectCustomerButton, u"Select Customer", u"select.gif"}});

    customerPanel.setBorderTitle(u"SELECTED CUSTOMER");
    for (int32_t w : {200, 130, 100, 100, 100, stretch})
        customerPanel.addColumn(w, -1);
    for (int32_t i = 0; i < 5; ++i)
        customerPanel.addRow(stretch, -1);
    customerPanel.add(&nameLabel, 0, 0, 1, 1);
    // The numbers are column, row, columns covered and rows covered: the name field starts in
    // column 1 of row 0 and takes the remaining five of the six columns.
    customerPanel.add(&nameField, 1, 0, 5, 1);
    customerPanel.add(&addressLabel, 0, 1, 1, 1);
    customerPanel.add(&addressField, 1, 1, 5, 1);
    customerPanel.add(&cityLabel, 0, 2, 1, 1);
    customerPanel.add(&cityField, 1, 2, 5, 1);
    customerPanel.add(&telephoneLabel, 0, 3, 1, 1);
    customerPanel.add(&telephoneField, 1, 3, 1, 1);
    customerPanel.add(&emailLabel, 2, 3, 1, 1);
    customerPanel.add(&emailField, 3, 3, 3, 1);
    customerPanel.add(&selectCustomerButton, 3, 4, 3, 1);

    searchPanel.setBorderFlags(1);
    // Column 4, 50 wide, gets no control and sets the Find button apart from the check boxes.
    for (int32_t w : {120, stretch, stretch, 100, 50, 100, 100, 140})
        searchPanel.addColumn(w, -1);
    searchPanel.addRow(stretch, -1);
    searchPanel.add(&searchLabel, 0, 0, 1, 1);
    searchPanel.add(&skuSearchField, 1, 0, 1, 1);
    searchPanel.add(&nameSearchField, 2, 0, 1, 1);
    searchPanel.add(&findButton, 3, 0, 1, 1);
    searchPanel.add(&merchandiseBox, 5, 0, 1, 1);
    searchPanel.add(&servicesBox, 6, 0, 1, 1);
    searchPanel.add(&rentalBox, 7, 0, 1, 1);

    const kelColor white(255, 255, 255), black(0, 0, 0);
    searchGrid.setTitle(u"S E A R C H   R E S U L T S");
    searchGrid.setShowRowNumbers(0);
    searchGrid.addColumn(u"Sku", u"Sku", 4, kelAlignment::left, 0, C::typeText, kelString());
    searchGrid.addColumn(u"Name", u"Name", 5, kelAlignment::left, 0, C::typeText, kelString());
    searchGrid.addColumn(u"Price", u"Price", 2, kelAlignment::right, 0, C::typeText, kelString());
    // The column's name comes back as the command text of its button. actionPerformed compares it
    // with the same spelling, so a change here must be made there too.
    searchGrid.addColumn(u"PlaceOnLayway", u"Place on Layaway", 3, kelAlignment::left, 0, C::typeButton, kelString());
    // The product found, by its key: products that share a Sku, or have none, are placed as themselves.
    searchGrid.addColumn(u"productid", u"productid", 1, kelAlignment::left, 0, C::typeText, kelString(), 9, 2, white,
                         black, 0);
    // Called after the last column, productid included, since SearchProducts fills the columns by
    // name and PlaceOnLayaway reads productid back.
    searchGrid.createTable();
    searchGrid.setActionHandler(this);

    itemsGrid.setTitle(u"LAYAWAY ITEMS");
    itemsGrid.setShowRowNumbers(0);
    itemsGrid.setShowDeleteButton(1);
    itemsGrid.addColumn(u"Name", u"Name", 6, kelAlignment::left, 0, C::typeText, kelString());
    itemsGrid.addColumn(u"UnitPrice", u"Unit Price", 3, kelAlignment::right, 0, C::typeAmount, kelString());
    // The quantity is shown, not changed here: a changed quantity would leave the item's total and its
    // taxes as placed.
    itemsGrid.addColumn(u"OrderQuantity", u"Quantity", 3, kelAlignment::centre, 0, C::typeDecimal, kelString());
    itemsGrid.addColumn(u"ItemTotal", u"Total", 3, kelAlignment::right, 0, C::typeAmount, kelString());
    itemsGrid.addColumn(u"PaymentsTotal", u"Payments", 3, kelAlignment::right, 0, C::typeAmount, kelString());
    // This button shares its heading with the amount column before it; the name ShowItemPayments
    // is what actionPerformed recognises.
    itemsGrid.addColumn(u"ShowItemPayments", u"Payments", 3, kelAlignment::right, 0, C::typeButton, kelString());
    itemsGrid.setActionHandler(this);
    itemsGrid.setSelectionHandler(this);

    for (int32_t w : {stretch, 10, stretch})
        gridsPanel.addColumn(w, -1);
    for (int32_t h : {30, stretch, 25, 75, 25, 25, 25})
        gridsPanel.addRow(h, -1);
    // Both grids cover all seven rows, so the single row heights do not show: together they make
    // up the height of the grids.
    gridsPanel.add(&searchGrid, 0, 0, 1, 7);
    gridsPanel.add(&itemsGrid, 2, 0, 1, 7);
}

void App_Layaway::BuildLayout() {
    for (int32_t w : {stretch, 10, stretch, 100})
        addColumn(w, -1);
    for (int32_t h : {25, 2, 125, 5, 40, 5, stretch})
        addRow(h, -1);
    // The customer panel covers rows 0 to 2, which gives it 25 + 2 + 125 = 152 in height, level
    // with the note's label, gap and text area beside it. Rows 1, 3 and 5 and column 1 are gaps.
    add(&customerPanel, 0, 0, 1, 3);
    add(&noteLabel, 2, 0, 1, 1);
    add(&saveNoteButton, 3, 0, 1, 1);
    add(&noteArea, 2, 2, 2, 1);
    add(&searchPanel, 0, 4, 4, 1);
    add(&gridsPanel, 0, 6, 4, 1);
}

void App_Layaway::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == selectCustomerButton.getId()) {
        SelectCustomer();
    } else if (source == findButton.getId()) {
        SearchProducts();
    } else if (source == saveNoteButton.getId()) {
        SaveNote();
    } else if (source == searchGrid.getId()) {
        if (event.commandText.equalsIgnoreCase(u"PlaceOnLayway")) PlaceOnLayaway();
    } else if (source == itemsGrid.getId()) {
        // The grid's own delete button is recognised by asking the grid, the payments button by
        // its column name.
        if (itemsGrid.isDeleteRowAction(event.commandText))
            DeleteLayawayItem();
        else if (event.commandText.equalsIgnoreCase(u"ShowItemPayments"))
            ShowItemPayments();
    }
    // Reached after each branch, also when the called method stopped early, so the next SKU can be
    // typed at once.
    setFocus(&skuSearchField);
}

void App_Layaway::dataChanged(const ChangeEvent& event) {
    const int64_t source = event.getSourceId();
    kelTextField* box = source == skuSearchField.getId()    ? &skuSearchField
                        : source == nameSearchField.getId() ? &nameSearchField
                                                            : nullptr;
    // Spaces around the text do not count: "a " has length 1 and waits, "ab" searches. Because one
    // box is long enough whenever the search is called from here, its warning about too short a
    // text does not interrupt typing. Going back below the minimum leaves the last results listed.
    if (box != nullptr && trimmed(box->getText()).length() >= minSearchLength) SearchProducts();
}

void App_Layaway::SelectCustomer() {
    CustomerSearchDialog picker(1, 0, 0, 0);
    picker.doModal(this);
    kelString key, display;
    // Leaving the picker without a choice, or with a key that finds no customer, keeps the current
    // customer, fields and items.
    if (!picker.GetSelection(key, display) || key.isEmpty()) return;
    Customer customer;
    if (!customer.FindByKeluid(key)) return;
    // Set only after the record was found, so the key and the fields on the screen belong to the
    // same customer, and before LoadLayawayItems, which filters by it.
    selectedCustomerId = customer.keluid;
    nameField.setText(customer.Name);
    addressField.setText(customer.AddressLine1);
    cityField.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
    emailField.setText(customer.Email);
    noteArea.setText(customer.Note);
    LoadLayawayItems();
}

int32_t App_Layaway::LoadLayawayItems() {
    if (selectedCustomerId.isEmpty()) return 0;
    setCursor(waitCursor);
    itemsGrid.setPaintEnabled(0);
    // The last customer's filter has to go before the new one is added; with both in force no row
    // could match two different CustomerID values.
    itemsGrid.clearFilters();
    itemsGrid.addFilter(u"CustomerID", u"=", selectedCustomerId, 0, 0);
    itemsGrid.open(Layaway::TableName(), u"lastupdatedate", 0);
    itemsGrid.setPaintEnabled(1);
    setCursor(arrowCursor);
    return 1;
}

void App_Layaway::SearchProducts() {
    const kelString sku = trimmed(skuSearchField.getText());
    const kelString name = trimmed(nameSearchField.getText());
    // A box below the minimum is ignored as long as the other one is long enough: SKU "a" with
    // name "ring" searches by name alone. Only when both are too short is the search refused, and
    // then the earlier results stay.
    const bool bySku = sku.length() >= minSearchLength, byName = name.length() >= minSearchLength;
    if (!bySku && !byName) {
        showWarning(u"You must enter at minimum 2 characters in either the SKU, or the description search boxes, and "
                    u"then click the Find button again",
                    kelString());
        return;
    }
    searchGrid.setPaintEnabled(0);
    searchGrid.removeAllRows();
    // COALESCE lets a product with a null isactive count as active. Without it, NULL NOT IN ('N',
    // 'n') would be null in SQL and the row would drop out.
    SqlStatement query(u"SELECT keluid, Sku, Name, Price FROM Product WHERE COALESCE(isactive, '') NOT IN ('N', 'n')");
    // Each condition brings its own AND, which fits because the WHERE clause already has the
    // isactive test. With both boxes filled a product must match both.
    if (bySku) appendContains(query.append(u" AND "), u"Sku", sku);
    if (byName) appendContains(query.append(u" AND "), u"Name", name);
    ReadOnlyCursor cursor;
    if (OpenRecordCursor(cursor, query)) {
        int32_t listed = 0;
        while (cursor.FetchNext()) {
            // Tested before the row is stored: exactly 1000 matches are listed without a warning,
            // and the 1001st fetched brings the warning and ends the loop.
            if (listed == searchLimit) {
                showWarning(u"Results exceeded 1000 matches, displaying only 1000 results", kelString());
                break;
            }
            const int64_t row = searchGrid.storeAddRow();
            // A negative row number means that no row was added; the rows listed so far stay.
            if (row < 0) break;
            searchGrid.setCellValue(row, u"Sku", cursor.GetValue(u"Sku"));
            searchGrid.setCellValue(row, u"Name", cursor.GetValue(u"Name"));
            // As money, whatever the column stores: a price of 20 reads 20.00 beside 19.99.
            searchGrid.setCellValue(row, u"Price", kelString(cursor.GetValue(u"Price").toDouble(), 2));
            searchGrid.setCellValue(row, u"productid", cursor.GetValue(u"keluid"));
            searchGrid.storeCommitRow();
            ++listed;
        }
        cursor.Close();
    }
    // Stands outside the cursor's block, so painting comes back even if the query could not be
    // opened. The grid is then empty, as the old rows were removed before.
    searchGrid.setPaintEnabled(1);
}

void App_Layaway::PlaceOnLayaway() {
    if (selectedCustomerId.isEmpty()) {
        showWarning(u"Please select a customer first", kelString());
        return;
    }
    const int64_t row = searchGrid.getSelectedRow();
    if (row < 0) return;
    kelString quantity(u"1");
    // The quantity starts as 1 and must lie between 1 and 999999. Leaving the question ends here,
    // before anything is stored.
    if (!askNumber(this, 1, 999999, 0, u"Quantity", quantity, u"Enter quantity to layaway")) return;
    kelString productKey;
    searchGrid.getCellValue(row, u"productid", productKey);
    Product product;
    // The product is read again by its key, so the item gets the price and tax settings stored
    // now, not those of the time of the search. A product deleted since then ends the placement.
    if (productKey.isEmpty() || !product.FindByKeluid(productKey)) return;

    Layaway item;
    item.CustomerID = selectedCustomerId;
    item.EmployeeID = CurrentEmployeeKey();
    // From here on the item takes its own copies of the product's name, price and tax settings, so
    // a later change to the product does not reach a Layaway row already placed.
    item.ProductID = product.keluid;
    item.Sku = product.Sku;
    item.CategoryID = product.CategoryID;
    item.Name = product.Name;
    item.OrderQuantity = quantity.toDouble();
    item.UnitPrice = product.Price;
    item.IsTaxExempt = product.IsTaxExempt;
    item.VATIncluded = product.VATIncluded;
    item.VATAmountPerUnit = product.VATAmount;
    TaxRate rates;
    // For an exempt product the && skips reading the current rates. The rates used are kept on the
    // item together with the amounts.
    if (!product.IsTaxExempt && rates.LoadCurrent()) {
        item.Tax1Rate = rates.Tax1Rate.toDouble();
        item.Tax2Rate = rates.Tax2Rate.toDouble();
        item.Tax3Rate = rates.Tax3Rate.toDouble();
    }
    // The item's taxes as any sale line of it is taxed; the save adds them to its total.
    kelLine line;
    // The line is a scratch value for the calculation and is not stored; it carries the item's
    // yes/no settings as 1 or 0.
    line.quantity = item.OrderQuantity;
    line.unitPrice = item.UnitPrice;
    line.taxExempt = item.IsTaxExempt ? 1 : 0;
    line.vatIncluded = item.VATIncluded ? 1 : 0;
    line.vatPerUnit = item.VATAmountPerUnit;
    line.tax1Rate = item.Tax1Rate;
    line.tax2Rate = item.Tax2Rate;
    line.tax3Rate = item.Tax3Rate;
    const kelLineAmounts amounts = ComputeLineAmounts(line);
    // Just the three taxes are taken from the result. The total is not set here, so the taxes must
    // be in place before Save is called.
    item.Tax1Amount = amounts.tax1;
    item.Tax2Amount = amounts.tax2;
    item.Tax3Amount = amounts.tax3;
    kelString error;
    if (!item.Save(error)) {
        showError(error, u"Error saving the layaway item");
        return;
    }
    LoadLayawayItems();
}

void App_Layaway::DeleteLayawayItem() {
    const int64_t row = itemsGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the layaway item you wish to delete", kelString());
        return;
    }
    kelString paid, key;
    itemsGrid.getCellValue(row, u"PaymentsTotal", paid);
    // The key is read by column name although CreateControls declares no keluid column for this
    // grid.
    itemsGrid.getCellValue(row, u"keluid", key);
    // An early refusal from the listed total, before the clerk is asked: 0.01 still passes, 0.02
    // does not.
    if (paid.toDouble() > 0.01) {
        showError(u"Payments have already been made on this layway item, you must delete the payments first before "
                  u"you may delete this item",
                  kelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected layaway item?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    // Decided by the payments stored now: one taken at another station since the list was read
    // keeps the item.
    kelString error;
    if (!Layaway::Remove(key, error)) showError(error, kelString());
    // Listed again after a refusal too, so that a payment taken elsewhere, the likely reason for
    // it, becomes visible.
    LoadLayawayItems();
}

void App_Layaway::ShowItemPayments() {
    const int64_t row = itemsGrid.getSelectedRow();
    if (row < 0) return;
    kelString key;
    itemsGrid.getCellValue(row, u"keluid", key);
    if (key.isEmpty()) {
        showError(u"Error retrieving the selected item id", kelString());
        return;
    }
    // The dialog gets the key alone and loads the item itself, so it does not depend on the
    // figures in this grid.
    App_LayawayPaymentsDialog payments(key);
    payments.doModal(this);
    // The dialog object outlives its window here, so its flag can still be read after doModal;
    // without a change the list need not be read again.
    if (payments.paymentsChanged) LoadLayawayItems();
}

void App_Layaway::SaveNote() {
    if (selectedCustomerId.isEmpty()) {
        showError(u"No customer is currently selected", kelString());
        return;
    }
    Customer customer;
    // The customer is read again before saving, so the other fields go back as stored now and not
    // as they were when the customer was chosen. Just the note is replaced.
    if (!customer.FindByKeluid(selectedCustomerId)) return;
    customer.Note = noteArea.getText();
    kelString error;
    if (customer.Save(error))
        showInformation(u"Note Saved!", kelString());
    else
        showError(error, u"Error saving the customer note");
}
