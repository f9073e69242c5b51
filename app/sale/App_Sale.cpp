// The sale screen's controls and layout per edition, how an order enters the screen (new, loaded,
// from a quote, cleared), the customer block, the categories and the dispatch of every action.
#include "app/sale/App_Sale.h"

#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/PaymentReferenceText.h"
#include "app/sale/ticket/PrintOrderReceipt.h"
#include "app/sale/ticket/SaleTicketDocument.h"
#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/PaymentReferenceText.h"
#include "app/sale/ticket/PrintOrderReceipt.h"
#include "app/sale/ticket/SaleTicketDocument.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/OrderSearchDialog.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/OrderSearchDialog.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/LinePricing.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/QuoteHeader.h"
#include "records/RecordRecordset.h"

namespace {

// Leaves out the second argument of kelStandardDialog::imagePath, so callers here need only the
// file name.
kelString imagePath(const char16_t* file) { return kelStandardDialog::imagePath(file); }

bool isRestaurant() { return GetSoftware()->IsRestaurant(); }

// Holds the painting of a component and all inside it while it lives (or until released): a load
// that fills every part of the screen paints the screen once, when it ends, instead of after every
// field and cell.
class PaintHold {
public:
    explicit PaintHold(kelComponent& held) : component(&held) { component->holdPainting(1); }
    ~PaintHold() { release(); }
    // May run twice: the first call resumes painting and drops the pointer, so the destructor
    // after an early release does nothing. LoadOrderByNumber relies on this to show an error box
    // over a painted screen before the function ends.
    void release() {
        if (component != nullptr) component->holdPainting(0);
        component = nullptr;
    }
    // A copy would resume painting a second time for one hold, so the object stays with the block
    // that made it.
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;

private:
    kelComponent* component;
};

} // namespace

// The held order is emptied before any control exists. CreateControls then fills captions, columns
// and lookups, BuildLayout places the controls the edition uses, and the edit state is set last,
// when there is something for it to act on.
App_Sale::App_Sale() {
    order.Reset();
    CreateControls();
    BuildLayout();
    UpdateEditState();
}

// Read afresh on each call and not kept, so a comparison in LoadCustomer uses the key the
// application has at that moment.
kelString App_Sale::WalkInKey() const {
    kelString key;
    kelApplication::getWalkInCustomerKey(key);
    return key;
}

// ---- Controls and layout.

void App_Sale::AddActionItem(const kelString& caption, int32_t command) {
    // The command number travels as the item's text key; DispatchAction gets it back as a number
    // through getCommandId. SetOrderLookupEnabled removes items by this same text, so both must
    // build it alike.
    actionsMenu.addItem(kelString(), caption, kelString(command), 0, kelDrawable::getMenuButtonColor(),
                        kelDrawable::getMenuButtonTextColor());
}

// Prepares the controls of both layouts whatever the edition is; BuildLayout later adds only some
// of them. Code that handles a control must therefore not assume that it is on the screen, which
// is why the focus changes check isShowing first.
void App_Sale::CreateControls() {
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&addButton, u"Add", u"add.gif"},
                   {&existingCustomerButton, u"Existing Customer", u"ok.gif"},
                   {&newCustomerButton, u"New Customer", u"ok.gif"},
                   {&walkInButton, u"Walk-In Customer", u"ok.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    // These three fields report to actionPerformed: code and name start a product look-up,
    // quantity adds the product. The price field has no handler, so finishing it triggers nothing.
    for (kelTextField* field : {&skuField, &nameField, &quantityField})
        field->setActionHandler(this);
    priceField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
    // Whole units only, in line with the ticket: LoadOrderByNumber and StartOrderFromQuote refuse
    // fractions for the same reason.
    quantityField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true});
    customerNameField.setPlaceholder(u"Customer Name");
    addressLine1Field.setPlaceholder(u"Address Line 1");
    addressLine2Field.setPlaceholder(u"Address Line 2");
    telephoneField.setPlaceholder(u"Telephone");
    skuLabel.setText(GetSoftware()->IsCellular() ? u"CODE/IMEI: [Enter] " : u"CODE (SKU): [Enter] ");
    nameLabel.setText(u"PRODUCT NAME: [Enter] ");
    priceLabel.setText(u"PRICE/UNIT: ");
    quantityLabel.setText(u"QUANTITY: ");
    for (kelLabel* label : {&skuLabel, &nameLabel, &priceLabel, &quantityLabel})
        label->setAlignment(kelAlignment::left);

    // The menu has no caption band of its own; its items say what it holds.
    categoriesMenu.setSelectable(1);
    // A pressed category comes back to DispatchAction with its key as the command text, and the
    // item buttons are then filled from it.
    categoriesMenu.setItemHeight(40);
    categoriesMenu.setActionHandler(this);
    itemButtons.setColumns(3);
    itemButtons.setRows(4);
    itemButtons.setButtonStyle(1);
    itemButtons.setTitle(u"SELECTED CATEGORY ITEMS");
    itemButtons.setActionHandler(this);

    actionsMenu.setItemHeight(25);
    actionsMenu.setActionHandler(this);
    const struct {
        const char16_t* caption;
        int32_t command;
    } menuItems[] = {{u"Lookup Order#", lookupOrderCommand},
                     {u"Select Order", selectOrderCommand},
                     {u"Change Item Price", changePriceCommand},
                     {u"Add Modifier to Item", addModifierCommand},
                     {u"Discount Order", discountCommand},
                     {u"Set Gratuity", gratuityCommand},
                     {u"Add Surcharge", surchargeCommand},
                     {u"Toggle Item Taxable", toggleTaxableCommand},
                     {u"Credit Item to Employee", creditItemCommand},
                     {u"Credit Order to Employee", creditOrderCommand},
                     {u"Edit Item Description", editDescriptionCommand},
                     {u"Print", printCommand},
                     {u"Void Order", voidCommand},
                     {u"Settle Order", settleCommand}};
    for (const auto& item : menuItems)
        AddActionItem(item.caption, item.command);

    // Three rows of four give twelve places. Outside a salon the gratuity entry is skipped, which
    // leaves exactly twelve of the thirteen entries below.
    actionButtons.setRows(3);
    actionButtons.setColumns(4);
    actionButtons.setButtonStyle(0);
    actionButtons.setActionHandler(this);
    const struct {
        const char16_t* caption;
        int32_t command;
        const char16_t* image;
        bool salonOnly;
    } buttonItems[] = {{u"Lookup Order#", lookupOrderCommand, u"edit.gif", false},
                       {u"Select Order", selectOrderCommand, u"select.gif", false},
                       {u"Change Item Price", changePriceCommand, u"pricechange.gif", false},
                       {u"Discount Order", discountCommand, u"discount.gif", false},
                       {u"Set Gratuity", gratuityCommand, nullptr, true},
                       {u"Add Surcharge", surchargeCommand, u"surcharge.gif", false},
                       {u"Toggle Item Taxable", toggleTaxableCommand, u"toggletaxable.gif", false},
                       {u"Credit Item", creditItemCommand, u"associate.gif", false},
                       {u"Credit Order", creditOrderCommand, u"associate.gif", false},
                       {u"Edit Description", editDescriptionCommand, u"edit.gif", false},
                       {u"Print", printCommand, u"print.gif", false},
                       {u"Void Order", voidCommand, u"voidorder.gif", false},
                       {u"Settle Order", settleCommand, u"settleorder.gif", false}};
    for (const auto& item : buttonItems) {
        if (item.salonOnly && !GetSoftware()->IsSalon()) continue;
        // An entry without a picture passes an empty image name instead of handing a null pointer
        // to imagePath.
        actionButtons.addItem(item.caption, kelString(item.command), item.image ? imagePath(item.image) : kelString(),
                              kelDrawable::getMenuButtonColor(), kelDrawable::getMenuButtonTextColor());
    }

    using C = kelGridColumn;
    const int32_t left = kelAlignment::left, right = kelAlignment::right, centre = kelAlignment::centre;
    paymentsGrid.setTitle(u"P A Y M E N T S");
    paymentsGrid.setShowRowNumbers(0);
    paymentsGrid.setShowPaging(0);
    paymentsGrid.setShowAddButton(1);
    paymentsGrid.setShowDeleteButton(1);
    paymentsGrid.setActionHandler(this);
    // Makes the grid ask computeColumnValue for the text of its computed column, ReferenceShown.
    paymentsGrid.setComputedColumnListener(this);
    // Adds a column the clerk sees. The type decides where its text comes from: the cell itself,
    // the lookup values set by ReadPaymentMethodNames, or the computed column listener.
    auto shown = [](kelGrid& grid, const char16_t* name, const char16_t* title, int32_t width, int32_t alignment,
                    int32_t type) { grid.addColumn(name, title, width, alignment, 0, type, kelString()); };
    // Adds a column that only carries data along with its row. Its name doubles as its title, and
    // other methods reach it by that name, so renaming one here means renaming it in AddPaymentRow
    // or AddRefundRow too.
    auto held = [](kelGrid& grid, const char16_t* name) {
        grid.addColumn(name, name, 1, kelAlignment::right, 0, kelGridColumn::typeText, kelString(), 9, 2,
                       kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
    };
    shown(paymentsGrid, u"PaymentType", u"Payment Method", 1, left, C::typeLookup);
    shown(paymentsGrid, u"PaymentAmount", u"Amount", 1, right, C::typeText);
    shown(paymentsGrid, u"Status", u"Status", 1, centre, C::typeText);
    // The reference as it may be shown: a card by its last four digits (computeColumnValue); the
    // number itself is held in a column that is never drawn.
    shown(paymentsGrid, u"ReferenceShown", u"Reference#", 1, left, C::typeComputed);
    for (const char16_t* column :
         {u"IsNewPayment", u"PaymentReferenceNo", u"PaymentMethodName", u"PaymentDate", u"CreditCardExpirationDate",
          u"NameOnCreditCard", u"GatewayTransactionID", u"GatewayAuthorizationCode",
          u"GatewayCancelAuthorizationCode", u"GatewayStatusCode", u"GatewayErrorText", u"GatewayAuthorizationType",
          u"GatewayID", u"keluid"})
        held(paymentsGrid, column);

    // Unlike the payments grid, this one offers an edit button, and DispatchAction has a matching
    // edit branch for refunds only.
    refundsGrid.setTitle(u"R E F U N D S");
    refundsGrid.setShowRowNumbers(0);
    refundsGrid.setShowPaging(0);
    refundsGrid.setShowAddButton(1);
    refundsGrid.setShowEditButton(1);
    refundsGrid.setShowDeleteButton(1);
    refundsGrid.setActionHandler(this);
    shown(refundsGrid, u"PaymentType", u"Refund Method", 1, left, C::typeLookup);
    shown(refundsGrid, u"RefundAmount", u"Amount", 1, right, C::typeText);
    held(refundsGrid, u"Note");
    held(refundsGrid, u"IsNewRefund");

    // Runs after both grids have their PaymentType column, because the names are attached to that
    // column.
    ReadPaymentMethodNames();

    ticket.setShowSeatColumn(0);
    if (isRestaurant()) ticket.setShowReturnedColumn(0);
    ticket.setDataChangeHandler(this);
    RefreshCategories();
}

// Builds one of two layouts and leaves the controls of the other unplaced. The restaurant has the
// categories, item buttons and actions menu; the other editions have the product entry panel and
// the action button grid instead. Arguments of add are column, row, columns spanned and rows
// spanned.
void App_Sale::BuildLayout() {
    if (isRestaurant()) {
        // Row 5 is a 5-high gap: the upper parts span rows 0 to 4 and the lower ones sit in row 6,
        // while the actions menu spans all seven.
        for (int32_t h : {50, 25, 25, 25, stretch, 5, 180})
            addRow(h, -1);
        // Columns 2, 4 and 7 are gaps. The categories menu spans columns 0 and 1, so it is 200 +
        // 60 = 260 wide, and the customer panel below it has the same width.
        for (const auto& [w, most] : {std::pair{200, -1}, {60, -1}, {10, -1}, {stretch, -1}, {5, -1}, {stretch, 280},
                                      {120, -1}, {10, -1}, {180, -1}})
            addColumn(w, most);
        add(&categoriesMenu, 0, 0, 2, 5);
        add(&customerPanel, 0, 6, 2, 1);
        add(&itemButtons, 3, 0, 1, 5);
        add(&paymentsGrid, 3, 6, 1, 1);
        add(&ticket, 5, 0, 2, 5);
        add(&refundsGrid, 5, 6, 2, 1);
        add(&actionsMenu, 8, 0, 1, 7);
        for (int32_t row = 0; row < 6; ++row)
            customerPanel.addRow(stretch, -1);
        customerPanel.addColumn(stretch, -1);
        customerPanel.addColumn(stretch, -1);
        // No New Customer button is placed here, and the product entry fields are absent from this
        // layout as well.
        customerPanel.add(&existingCustomerButton, 0, 0, 2, 1);
        customerPanel.add(&customerNameField, 0, 1, 2, 1);
        customerPanel.add(&addressLine1Field, 0, 2, 2, 1);
        customerPanel.add(&addressLine2Field, 0, 3, 2, 1);
        customerPanel.add(&telephoneField, 0, 4, 2, 1);
        customerPanel.add(&walkInButton, 1, 5, 1, 1);
        return;
    }
    // Rows 1, 3 and 5 are gaps. The payments grid spans rows 0 to 2, which makes it 140 + 10 + 140
    // = 290 high, and the refunds grid takes rows 4 to 6 below it.
    for (int32_t h : {140, 10, 140, 10, stretch, 10, 200})
        addRow(h, -1);
    for (const auto& [w, most] : {std::pair{230, -1}, {5, -1}, {stretch, -1}, {10, -1}, {stretch, 300}})
        addColumn(w, most);
    add(&productPanel, 0, 0, 1, 5);
    add(&customerPanel, 0, 6, 1, 1);
    add(&ticket, 2, 0, 1, 5);
    add(&actionButtons, 2, 6, 1, 1);
    add(&paymentsGrid, 4, 0, 1, 3);
    add(&refundsGrid, 4, 4, 1, 3);

    productPanel.setBorderTitle(u"ADD PRODUCT TO ORDER");
    productPanel.addRow(5, -1);
    // Nine rows for the nine entries placed below; the stretching row after them takes the spare
    // height, so the fields keep their 30 each.
    for (int32_t row = 0; row < 9; ++row)
        productPanel.addRow(30, -1);
    productPanel.addRow(stretch, -1);
    productPanel.addColumn(stretch, -1);
    kelComponent* entries[] = {&skuLabel,   &skuField,      &nameLabel,     &nameField, &priceLabel,
                               &priceField, &quantityLabel, &quantityField, &addButton};
    // The row is i + 1 because row 0 is the 5-high spacer: the first label lands in row 1 and the
    // Add button in row 9.
    for (int32_t i = 0; i < 9; ++i)
        productPanel.add(entries[i], 0, i + 1, 1, 1);

    for (int32_t row = 0; row < 7; ++row)
        customerPanel.addRow(stretch, -1);
    customerPanel.addColumn(stretch, -1);
    kelComponent* customerRows[] = {&newCustomerButton, &customerNameField,      &addressLine1Field, &addressLine2Field,
                                    &telephoneField,    &existingCustomerButton, &walkInButton};
    for (int32_t i = 0; i < 7; ++i)
        customerPanel.add(customerRows[i], 0, i, 1, 1);
}

// Categories and payment methods may have been edited while the panel was out of sight, so both
// are read again each time it is shown.
void App_Sale::panelShown() {
    ReadPaymentMethodNames();
    RefreshCategories();
}

// The grids name a payment's type by its method as the methods stand now: a screen built before a
// method was added (the restaurant's embedded panel lives on) still names that method's payments.
void App_Sale::ReadPaymentMethodNames() {
    std::vector<PaymentMethod> methods;
    PaymentMethod::LoadActiveList(methods);
    for (kelGridMemory* grid : {&paymentsGrid, &refundsGrid}) {
        // Emptied first, so a method that is no longer in the list loses its name here and
        // repeated calls do not pile up entries. The rows themselves hold only the PaymentType
        // value and are not touched.
        grid->clearLookupValues(u"PaymentType");
        for (const PaymentMethod& method : methods)
            grid->addLookupValue(u"PaymentType", method.PaymentType, method.Name);
    }
}

// Rebuilds the menu from the stored STOCK categories. Painting is off in between, so the emptied
// menu is not drawn; every path must reach the line that turns it on again, so do not return early
// from here.
void App_Sale::RefreshCategories() {
    categoriesMenu.setPaintEnabled(0);
    categoriesMenu.removeAllItems();
    // The chosen category goes with the menu's items, since the key it held may no longer be among
    // the new ones.
    currentCategory = kelString();
    {
        // The inner block ends the recordset before the menu is painted again.
        RecordRecordset recordset;
        if (recordset.AddFilter(u"CategoryType", u"=", u"STOCK") && recordset.Open(u"Category", u"SortOrder", 1)) {
            for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
                Category category;
                // A category that cannot be loaded is left out, and the rest of the menu is still
                // built.
                if (!category.Load(recordset.Id())) continue;
                // The picture is found by the category's number: NativeID 12 asks for
                // Category_12.gif. The keluid is the item's command and comes back when the item
                // is pressed.
                categoriesMenu.addItem(kelStandardDialog::imagePath(kelString(u"Category_") + category.NativeID + u".gif"),
                                       category.Name, category.keluid, 0, category.BackgroundColor,
                                       category.ForegroundColor);
            }
        }
    }
    categoriesMenu.setPaintEnabled(1);
}

void App_Sale::SetOrderLookupEnabled(int32_t flag) {
    // Both items are removed before they are added again, so calling this twice with 1 does not
    // leave them in the menu twice.
    actionsMenu.removeItem(kelString(static_cast<int32_t>(lookupOrderCommand)));
    actionsMenu.removeItem(kelString(static_cast<int32_t>(selectOrderCommand)));
    orderLookupEnabled = flag;
    if (flag) {
        AddActionItem(u"Lookup Order#", lookupOrderCommand);
        AddActionItem(u"Select Order", selectOrderCommand);
    }
}

// ---- The order entering the screen.

int32_t App_Sale::ClearOrder() {
    // The only way to refuse: on 0 nothing has been changed yet, and callers must stop, since the
    // order before is still on the screen.
    if (!ConfirmSaveChanges()) return 0;
    order.Reset();
    ticket.clear();
    ticket.setOrderNumber(kelString());
    ticket.setOrderStatus(kelString());
    ticket.setTip(0, 0, kelString());
    const kelString none;
    // The ticket's customer is emptied here because LoadCustomer with an empty key blanks only the
    // customer fields and customerKey, not the ticket.
    ticket.setCustomer(none, none, none, none, none, none, none, none, none, none);
    paymentsGrid.removeAllRows();
    refundsGrid.removeAllRows();
    // Nothing of the order before stays on the screen, its customer included.
    LoadCustomer(kelString());
    // Reset after the ticket was emptied, since a change event from the ticket sets this flag
    // again through dataChanged. Moved further up, it could leave an empty order marked as
    // modified.
    changed = 0;
    // A new, empty order can be worked on, whatever the order before allowed.
    UpdateEditState();
    UpdateBalanceLabel();
    ReturnToEntry();
    return 1;
}

// Returns 0 and leaves the screen alone when the clerk keeps the current order. Otherwise the new
// order exists only in memory, with status New and no key.
int32_t App_Sale::StartNewOrder(const kelString& type, const kelString& customer) {
    if (!ClearOrder()) return 0;
    // Pickup is the fallback: "dinein" matches regardless of case and is stored as DineIn, while
    // an empty or unknown type stays Pickup.
    orderType = u"Pickup";
    for (const char16_t* known : {u"DineIn", u"Pickup", u"Delivery"})
        if (type.equalsIgnoreCase(known)) orderType = known;
    order.OrderType = orderType;
    order.OrderStatus = u"New";
    // Without a customer key the new order has no customer: the previous one's stays with it.
    if (customer.isEmpty())
        LoadCustomer(kelString());
    else
        SetCustomer(customer);
    // Taken from the member and not from the parameter, so the order gets whatever the branch
    // above left there, the empty key included.
    order.CustomerID = customerKey;
    // ClearOrder already did this, but for an order that had neither type nor status yet.
    UpdateEditState();
    UpdateBalanceLabel();
    ReturnToEntry();
    return 1;
}

// Puts one payment into the grid, both for stored payments and for those just entered. The hidden
// cells keep the gateway's data with the row, so nothing but the grid is needed to get the payment
// back.
void App_Sale::AddPaymentRow(const PaymentInfo& payment, const kelString& storedKey, int32_t isNew) {
    const int64_t row = paymentsGrid.storeAddRow();
    // A negative row means that none was added, and there is nothing to write the cells to.
    if (row < 0) return;
    // Each name must be that of a column made in CreateControls. A new payment gets Y in
    // IsNewPayment and no PaymentMethodName; a stored one keeps the method name it was saved with
    // and leaves the mark empty.
    const struct {
        const char16_t* column;
        kelString value;
    } cells[] = {{u"PaymentType", payment.PaymentType},
                 {u"PaymentReferenceNo", payment.PaymentReferenceNo},
                 {u"PaymentAmount", kelString(payment.PaymentAmount, 2)},
                 {u"Status", TransactionStatusText(payment.GatewayAuthorizationType)},
                 {u"IsNewPayment", isNew ? kelString(u"Y") : kelString()},
                 {u"PaymentMethodName", isNew ? kelString() : payment.PaymentMethodName},
                 {u"PaymentDate", payment.PaymentDate},
                 {u"CreditCardExpirationDate", payment.CreditCardExpirationDate},
                 {u"NameOnCreditCard", payment.NameOnCreditCard},
                 {u"GatewayTransactionID", payment.GatewayTransactionID},
                 {u"GatewayAuthorizationCode", payment.GatewayAuthorizationCode},
                 {u"GatewayCancelAuthorizationCode", payment.GatewayCancelAuthorizationCode},
                 {u"GatewayStatusCode", payment.GatewayStatusCode},
                 {u"GatewayErrorText", payment.GatewayErrorText},
                 {u"GatewayAuthorizationType", payment.GatewayAuthorizationType},
                 {u"GatewayID", payment.GatewayID},
                 {u"keluid", storedKey}};
    for (const auto& cell : cells)
        paymentsGrid.setCellValue(row, cell.column, cell.value);
}

// The refund counterpart of AddPaymentRow: ShowStoredOrder passes 0 for isNew, which leaves the
// IsNewRefund mark empty, and any other value writes Y.
void App_Sale::AddRefundRow(double amount, const kelString& note, const kelString& paymentType, int32_t isNew) {
    const int64_t row = refundsGrid.storeAddRow();
    if (row < 0) return;
    refundsGrid.setCellValue(row, u"RefundAmount", kelString(amount, 2));
    refundsGrid.setCellValue(row, u"Note", note);
    refundsGrid.setCellValue(row, u"PaymentType", paymentType);
    refundsGrid.setCellValue(row, u"IsNewRefund", isNew ? kelString(u"Y") : kelString());
}

// Takes the order's key or its visible number and returns 1 once the order is shown. A failure
// after the screen was cleared leaves it empty with no order held; only a refusal at the question
// keeps the earlier order.
int32_t App_Sale::LoadOrderByNumber(const kelString& id) {
    // Asked first, with every part of the screen shown as it is.
    if (!ConfirmSaveChanges()) return 0;
    // Begins after the question above, because a dialog over a held screen would stand on parts
    // that are not repainted.
    PaintHold hold(*this);
    if (!ClearOrder()) return 0;
    // The key is tried first, and the visible number only when no order has that key.
    if (!order.FindByKeluid(id) && !order.FindByNativeID(id)) {
        // Whatever the failed searches left in the held order is dropped, so a later save or print
        // cannot take it for a loaded one.
        order.Reset();
        // The screen as it is now, under the message.
        hold.release();
        showError(kelString(u"Unable to retrieve order number ") + id, u"The order number you have entered is invalid");
        return 0;
    }
    // The ticket counts whole units: an order stored with a fraction of one is not cut to fit it.
    kelString fraction;
    if (!order.CheckWholeQuantities(fraction)) {
        // Copied before the reset, which would empty the number that the message needs.
        const kelString number = order.NativeID;
        order.Reset();
        hold.release();
        showError(fraction, kelString(u"Order ") + number + u" cannot be shown on the sale screen");
        return 0;
    }
    // With no known flags, the rental mark of each line is looked up from its product.
    ShowStoredOrder({});
    return 1;
}

// Fills the screen from the held order; LoadOrderByNumber and ShowSavedOrder both end here. The
// caller must have cleared the screen first, since payment and refund rows are added to those
// already present. The map holds rental flags by product key and may be empty.
void App_Sale::ShowStoredOrder(const RentalFlags& known) {
    setCursor(4);
    ReadPaymentMethodNames();
    ticket.setPaintEnabled(0);
    ticket.setOrderStatus(order.OrderStatus);
    LoadTicketFromOrder(order, ticket);
    // Starts at 0 because the result of the call is not checked: without a total, the ticket shows
    // 0.
    double returned = 0;
    OrderHeader::GetReturnsTotal(order.keluid, returned);
    ticket.setReturnsTotal(kelString(returned, 2));
    // What the save's rental check asks of a line.
    for (int32_t i = 0; i < ticket.getLineCount(); ++i) {
        // Option lines get no rental mark; ShowSavedOrder skips them in the same way when it
        // collects the flags.
        if (ticket.isOptionLine(i)) continue;
        const kelString productKey = ticket.getProductId(i);
        // A known flag saves reading the product again, which matters after a save, when the
        // ticket already had the answer for its lines.
        auto flag = known.find(productKey);
        bool rental = false;
        if (flag != known.end()) {
            rental = flag->second;
        } else {
            Product product;
            // A product that cannot be found counts as not rented, because the search has to
            // succeed before its flag is read.
            rental = product.FindByKeluid(productKey) && product.IsRentalProduct;
        }
        ticket.setProperty(i, u"IsRentalProduct", rental ? u"Y" : u"N");
    }
    std::vector<OrderPayment> payments;
    OrderPayment::LoadForOrder(order.keluid, payments);
    // Marked as not new and given their stored key, which tells these rows apart from payments
    // entered on this screen.
    for (const OrderPayment& payment : payments)
        AddPaymentRow(payment, payment.keluid, 0);
    std::vector<Refund> refunds;
    Refund::LoadForOrder(order.keluid, refunds);
    for (const Refund& refund : refunds)
        AddRefundRow(refund.RefundAmount, refund.Note, refund.PaymentType, 0);
    for (kelTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(kelString());
    ticket.setOrderNumber(order.NativeID);
    orderType = order.OrderType;
    customerKey = order.CustomerID;
    LoadCustomer(customerKey);
    ticket.setPaintEnabled(1);
    // Comes after the order, its payments and its customer are in place, so that the editing rules
    // and the balance are worked out from the complete order.
    UpdateEditState();
    UpdateBalanceLabel();
    ReturnToEntry();
    setCursor(1);
}

void App_Sale::ShowSavedOrder() {
    // The document just stored is what the screen shows next, with the keys the save gave its lines;
    // the lines' rental flags are those the ticket had.
    RentalFlags rentals;
    // Must run before ClearOrder empties the ticket. The flags are kept by product, so two lines
    // of the same product share one entry.
    for (int32_t i = 0; i < ticket.getLineCount(); ++i) {
        kelString rental;
        if (!ticket.isOptionLine(i) && ticket.getProperty(i, u"IsRentalProduct", rental))
            rentals[ticket.getProductId(i)] = rental.equalsIgnoreCase(u"Y");
    }
    // A full copy, because ClearOrder resets the held order; it is put back before ShowStoredOrder
    // reads it.
    const OrderHeader saved = order;
    PaintHold hold(*this);
    ClearOrder();
    order = saved;
    ShowStoredOrder(rentals);
}

// Searches with a separate record first, so an empty or unknown number returns 0 without a message
// and without touching the current order. LoadOrderByNumber, by contrast, clears the screen before
// it searches.
int32_t App_Sale::LoadOrderByNativeID(const kelString& number) {
    OrderHeader found;
    if (number.isEmpty() || !found.FindByNativeID(number)) return 0;
    return LoadOrderByNumber(found.keluid);
}

// Turns a quote into a new, unsaved Pickup order. An unknown quote returns 0 silently, a
// fractional quantity returns 0 after a message, and both happen before the current order is
// cleared.
int32_t App_Sale::StartOrderFromQuote(const kelString& id) {
    QuoteHeader quote;
    if (!quote.FindByKeluid(id) && !quote.FindByNativeID(id)) return 0;
    // The order counts whole units: a quote's fraction of a unit is refused, never cut.
    for (const QuoteDetail& line : quote.lines) {
        // All lines are checked before the first is taken over: with quantities 2 and 1.5, the
        // second refuses the whole quote and no half-filled order appears.
        if (!IsWholeQuantity(line.QuoteQuantity)) {
            showError(FractionRefusal(line.Name, line.QuoteQuantity, u"an order") +
                          u". Change the quantity on the quote first",
                      kelString(u"Quote ") + quote.NativeID + u" cannot become an order");
            return 0;
        }
    }
    setCursor(4);
    if (!StartNewOrder(u"Pickup", quote.CustomerID)) {
        // The cursor was changed before the question, so a refusal has to set it back here.
        setCursor(1);
        return 0;
    }
    ticket.setPaintEnabled(0);
    for (const QuoteDetail& line : quote.lines) {
        Product product;
        // A line whose product can no longer be found is left out, and the others are still taken
        // over.
        if (!product.FindByKeluid(line.ProductID)) continue;
        const int32_t quantity = static_cast<int32_t>(line.QuoteQuantity);  // whole, as checked
        // Serves only to work out the tax fields for this product, quantity and discount. Name,
        // price and SKU on the ticket come from the quote line, so the customer gets the quoted
        // price even if the product's price has changed since.
        OrderDetail priced;
        priced.SetFromProduct(product, quantity, 0, line.DiscountRate);
        const int32_t at = ticket.addLine(quantity, line.Name, line.UnitPrice, 0);
        // When the ticket did not take the line, there is no index to set the properties on.
        if (at < 0) continue;
        ticket.setSku(at, line.Sku);
        ticket.setKitchenPrintedQuantity(at, 0);
        ticket.setProductId(at, product.keluid);
        ticket.setTaxes(at, priced.IsTaxExempt ? 1 : 0, priced.VATIncluded ? 1 : 0, priced.VATAmountPerUnit,
                        priced.Tax1Rate, priced.Tax2Rate, priced.Tax3Rate);
        ticket.setDiscountRate(at, line.DiscountRate);
        ticket.setCategory(at, line.CategoryID, line.CategoryID);
        ticket.setProperty(at, u"IsRentalProduct", product.IsRentalProduct ? u"Y" : u"N");
        // The lines are on the screen only: closing asks to save them.
        changed = 1;
    }
    customerKey = quote.CustomerID;
    LoadCustomer(customerKey);
    ticket.setPaintEnabled(1);
    UpdateEditState();
    UpdateBalanceLabel();
    ReturnToEntry();
    setCursor(1);
    return 1;
}

// Both ways to open an order pass the same right check first. A nonzero bySearch opens the search
// dialog, and 0 asks for the number.
void App_Sale::LookupOrder(int32_t bySearch) {
    if (!CheckRight(this, &EmployeePermissions::ViewOrders, u"view orders")) return;
    if (bySearch) {
        OrderSearchDialog search;
        search.doModal(this);
        kelString key, display;
        // Closing the search without a choice leaves the current order as it is.
        if (search.GetSelection(key, display)) LoadOrderByNumber(key);
        return;
    }
    kelString number;
    int32_t masked = 0;
    if (askString(this, u"Order Number:", number, masked, u"Enter the order number you wish to view") &&
        !number.trim().isEmpty())
        LoadOrderByNumber(number);
}

// ---- The customer block.

void App_Sale::SetCustomer(const kelString& customer) {
    // An empty key is ignored here, whereas LoadCustomer takes one as the request to blank the
    // customer.
    if (customer.isEmpty()) return;
    customerKey = customer;
    LoadCustomer(customer);
}

// Shows a customer in the entry fields and on the ticket. An empty key means no customer, and the
// walk-in key is shown with fixed names without reading a record.
void App_Sale::LoadCustomer(const kelString& customer) {
    // Callers pass the member customerKey itself by reference, and this method assigns that
    // member; the copy keeps the key steady throughout.
    const kelString key = customer;
    // Blanked before any branch, so a customer that cannot be found does not leave the previous
    // one's name and address in the fields.
    for (kelTextField* field : {&customerNameField, &addressLine1Field, &addressLine2Field, &telephoneField})
        field->setText(kelString());
    const kelString none;
    if (key.isEmpty()) {
        customerKey = kelString();
        return;
    }
    if (key.equalsIgnoreCase(WalkInKey())) {
        ticket.setCustomer(key, u"Walk-in Customer", u"Walk-in", u"Customer", none, none, none, none, none, none);
        customerKey = key;
        customerNameField.setText(u"Walk-in Customer");
        return;
    }
    Customer found;
    if (!found.FindByKeluid(key)) {
        showError(kelString(u"Error loading record information for customer ID: ") + key, kelString());
        return;
    }
    ticket.setCustomer(found.keluid, found.FirstName + u" " + found.LastName, found.FirstName, found.LastName,
                       found.Telephone, found.AddressLine1, none, none, none, found.Email);
    customerKey = key;
    customerNameField.setText(found.Name);
    addressLine1Field.setText(found.AddressLine1);
    addressLine2Field.setText(found.AddressLine2);
    telephoneField.setText(found.Telephone);
}

// ---- Actions.

kelString App_Sale::computeColumnValue(int gridId, int64_t row, const kelString& columnName) {
    // Any other grid or column gets an empty text, so a new computed column needs its own branch
    // here.
    if (gridId != paymentsGrid.getId() || !columnName.equalsIgnoreCase(u"ReferenceShown")) return kelString();
    kelString type, reference;
    paymentsGrid.getCellValue(row, u"PaymentType", type);
    paymentsGrid.getCellValue(row, u"PaymentReferenceNo", reference);
    // The type goes along with the reference because the way it may be shown depends on the kind
    // of payment. The hidden cell keeps the full value; only the returned text is displayed.
    return ShownPaymentReference(type, reference);
}

// Edits on the ticket mark the order as modified, which ConfirmSaveChanges relies on, and renew
// the balance.
void App_Sale::dataChanged(const ChangeEvent& event) {
    if (event.getSourceId() != ticket.getId()) return;
    changed = 1;
    UpdateBalanceLabel();
}

void App_Sale::ReturnToEntry() {
    // In the restaurant layout the code field is not placed, so the isShowing check makes this do
    // nothing there. An order whose lines are locked leaves the focus alone too.
    if (linesEditable && skuField.isEnabled() && skuField.isShowing()) setFocus(&skuField);
}

void App_Sale::actionPerformed(const ActionEvent& event) {
    DispatchAction(event);
    // The look-ups move on to the quantity themselves; a settle ends the screen's order (and may
    // close its window). Everything else, a dialog that closed included, leaves the screen ready
    // for the next scan.
    const int64_t source = event.getSourceId();
    const bool lookUp = source == skuField.getId() || source == nameField.getId();
    const bool command = source == actionsMenu.getId() || source == actionButtons.getId();
    // A new customer is typed at once into the customer block, and created when the order is saved.
    if (source == newCustomerButton.getId() && customerNameField.isShowing() && customerNameField.isEnabled())
        setFocus(&customerNameField);
    else if (!lookUp && !(command && event.getCommandId() == settleCommand))
        ReturnToEntry();
}

// Finds the control by its id and passes the action on. Three flags guard the changes separately:
// linesEditable for lines, paymentsAllowed for payments and refundsAllowed for refunds, so an
// order with locked lines may still take a payment.
void App_Sale::DispatchAction(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == newCustomerButton.getId()) {
        // Blanks the customer fields and the key; actionPerformed then puts the focus on the name
        // field.
        LoadCustomer(kelString());
    } else if (source == walkInButton.getId()) {
        customerKey = WalkInKey();
        LoadCustomer(customerKey);
    } else if (source == existingCustomerButton.getId()) {
        CustomerSearchDialog search(1, 0, 0, 0);
        search.doModal(this);
        kelString key, display;
        // Without a choice in the search, the customer stays as it was.
        if (search.GetSelection(key, display)) SetCustomer(key);
    } else if (source == paymentsGrid.getId()) {
        if (!paymentsAllowed) return;
        if (paymentsGrid.isAddRowAction(event.commandText))
            AddPayment();
        else if (paymentsGrid.isDeleteRowAction(event.commandText))
            DeletePayment();
    } else if (source == refundsGrid.getId()) {
        if (!refundsAllowed) return;
        if (refundsGrid.isAddRowAction(event.commandText))
            AddRefund();
        else if (refundsGrid.isEditRowAction(event.commandText))
            EditRefund();
        else if (refundsGrid.isDeleteRowAction(event.commandText))
            DeleteRefund();
    } else if (source == categoriesMenu.getId()) {
        if (linesEditable) ShowCategoryItems(event.commandText, event.firstText);
    } else if (source == itemButtons.getId()) {
        if (linesEditable) ItemButtonPressed(event.commandText);
    } else if (source == skuField.getId() || source == nameField.getId()) {
        // The argument tells the look-up which field to read: 1 for the name, 0 for the code.
        if (linesEditable) LookUpProduct(source == nameField.getId() ? 1 : 0);
    } else if (source == addButton.getId() || source == quantityField.getId()) {
        // The Add button and the quantity field lead to the same step, so a clerk can finish an
        // entry from the keyboard.
        if (linesEditable) AddCurrentProduct();
    } else if (source == actionsMenu.getId() || source == actionButtons.getId()) {
        // Menu and button grid share the same command numbers, so one switch serves both layouts.
        const int64_t command = event.getCommandId();
        switch (command) {
        case lookupOrderCommand:
            LookupOrder(0);
            break;
        case selectOrderCommand:
            LookupOrder(1);
            break;
        case changePriceCommand:
            if (linesEditable) ChangeItemPrice();
            break;
        case addModifierCommand:
            if (linesEditable) AddModifierToItem();
            break;
        case toggleTaxableCommand:
            if (linesEditable) ToggleItemTaxable();
            break;
        case editDescriptionCommand:
            if (linesEditable) EditItemDescription();
            break;
        case creditItemCommand:
            // Crediting is not tied to linesEditable here, unlike the price, discount and
            // surcharge commands.
            CreditItemToEmployee();
            break;
        case creditOrderCommand:
            CreditOrderToEmployee();
            break;
        case discountCommand:
            if (linesEditable) DiscountOrder();
            break;
        case gratuityCommand:
            if (linesEditable) SetGratuity();
            break;
        case surchargeCommand:
            if (linesEditable) AddSurcharge();
            break;
        case voidCommand:
            // An empty keluid means the order was never stored: there is nothing to void, and
            // clearing the screen is enough. A stored order goes through VoidOrder with its key.
            if (order.keluid.isEmpty())
                ClearOrder();
            else
                VoidOrder(order.keluid);
            break;
        case printCommand:
            // The receipt is printed from the stored order by its key, so an unsaved one is
            // refused with a message.
            if (order.keluid.isEmpty())
                showError(u"Please save the order first", kelString());
            else
                PrintOrderReceipt(this, order.keluid);
            break;
        case settleCommand:
            // May end the order or close the window, so actionPerformed skips its return to the
            // code field after this command.
            SettleOrder();
            break;
        default:
            break;
        }
    }
}
