// The order ticket of the sale screen: the order being entered as product lines with their option
// (modifier) lines, its head (number, status, customer) and its discount, tip and surcharge. It draws
// itself as a scrollable ticket, takes clicks, keys and the wheel, and prints the receipt and the
// kitchen ticket from the same contents. It does no database work.
//
// Money: every amount comes from the one line-amount function and its rounding rule
// (core/kelLineAmounts), exactly as the order document prices the same lines
// (OrderHeader::ComputeTotals, a stored order's kept total included): a product line's options count
// once per unit of it and are taxed and discounted with it; a VAT-included line keeps its VAT inside
// its price; a line's taxes follow every change of its quantity, price, rates, discount or options;
// the order's figures, the tip and the surcharge are each to the cent, and the total is their sum.
// Returned units stay in the order's figures, as the customer was charged for them; what their
// returns credited (the returns total) comes off the balance, beside the payments and refunds.
//
// Invariants:
//   1. Every option line follows its product line, after the product line's earlier options and before
//      the next product line; removing a product line removes its options.
//   2. Line ids come from one counter starting at 1 and are never reused, also when an add fails.
//   3. The selected index lies within the lines, or is -1 (getSelectedIndex) for an empty ticket.
//
// Kitchen ticket (printOrderTicket), per product line whose kitchen flag is 0:
//   pending (kitchen-printed < quantity) --ticket accepted by the printer--> sent (printed = quantity)
//   sent --quantity raised--> pending again for the added units
// A failed or cancelled print leaves every line as it was. Option lines go with their product line.
//
// Handing a loaded order back: each line keeps its stored key (getOrderLineKey), VAT per unit
// (getTaxes), returned, shipped and fulfilled quantities and kitchen-printed count; getLine copies all
// of them at once, and app/sale/SaleTicketDocument.h turns a ticket into order lines and back.
#pragma once

#include <cstdint>
#include <vector>

#include "app/sale/ticket/ReceiptLine.h"
#include "core/kelLineAmounts.h"
#include "core/kelString.h"
#include "gui/platform/kelComponent.h"

class kelDrawable;
struct PrinterSettings;

class kelRestaurantSalesReceipt : public kelComponent {
public:
    kelRestaurantSalesReceipt();
    ~kelRestaurantSalesReceipt() override = default;

    // ---- Input and painting.
    void paint(kelDrawable* g, const kelRect& area) override;
    // The paint begins with a fill of all it is given.
    int32_t paintFillsArea() const override { return 1; }
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override { mousePressed(event); }
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;

    // ---- Lines. A bad index makes a setter do nothing and a getter answer its empty value.
    // The index of the new product line.
    int32_t addLine(int32_t quantity, const kelString& description, double unitPrice, int32_t kitchenFlag);
    // A product line with the values of the line given (a new id, no options): the index of the new line.
    int32_t addLine(const ReceiptLine& values);
    // Before the line at position, or appended when position is not below the count.
    int32_t insertLine(int32_t position, int32_t quantity, const kelString& description, double unitPrice,
                       int32_t kitchenFlag);
    // Under the product line with the id, after its earlier options; -1 (nothing added, the id used up)
    // when no line has that id. The price text is read as a number.
    int32_t addOptionLine(const kelString& description, const kelString& price, int32_t parentId,
                          int32_t kitchenFlag, int32_t spare = 0);
    int32_t insertOptionLine(const kelString& description, const kelString& price, int32_t parentId,
                             int32_t kitchenFlag);
    // Removes the line and its options; 1 when options went with it.
    int32_t removeLine(int32_t index);
    void clear();
    void getLineCount(int32_t& out) const { out = static_cast<int32_t>(lines.size()); }
    int32_t getLineCount() const { return static_cast<int32_t>(lines.size()); }
    int32_t getLineId(int32_t index) const;
    int32_t getParentLineId(int32_t index) const;
    int32_t isOptionLine(int32_t index) const;
    // -1 when nothing is selected (an empty ticket).
    int32_t getSelectedIndex() const;
    void setSelectedIndex(int32_t index);
    // A copy of everything the line holds; 0 for a bad index.
    int32_t getLine(int32_t index, ReceiptLine& out) const;
    // The index of the line with the id, -1 when none has it.
    int32_t indexOfLineId(int32_t id) const;

    // ---- Per-line values.
    void setOrderLineKey(int32_t index, const kelString& key);
    kelString getOrderLineKey(int32_t index) const;
    void setProductId(int32_t index, const kelString& value);
    kelString getProductId(int32_t index) const;
    void setSku(int32_t index, const kelString& value);
    kelString getSku(int32_t index) const;
    void setSerialNumber(int32_t index, const kelString& value);
    kelString getSerialNumber(int32_t index) const;
    void setDescription(int32_t index, const kelString& value);
    kelString getDescription(int32_t index) const;
    // An empty name takes the id.
    void setLineEmployee(int32_t index, const kelString& employeeId, const kelString& employeeName);
    void getLineEmployee(int32_t index, kelString& employeeId, kelString& employeeName) const;
    void setCategory(int32_t index, const kelString& categoryId, const kelString& unused = kelString());
    kelString getCategory(int32_t index) const;
    int32_t getQuantity(int32_t index) const;
    void setReturnedQuantity(int32_t index, int32_t quantity);
    int32_t getReturnedQuantity(int32_t index) const;
    void setKitchenPrintedQuantity(int32_t index, int32_t quantity);
    int32_t getKitchenPrintedQuantity(int32_t index) const;
    void setShippedQuantity(int32_t index, double quantity);
    double getShippedQuantity(int32_t index) const;
    void setFulfilledQuantity(int32_t index, double quantity);
    double getFulfilledQuantity(int32_t index) const;
    void setUnitPrice(int32_t index, double price);
    double getUnitPrice(int32_t index) const;
    // The line's tax settings; its tax amount follows from them and is worked out again on every change.
    void setTaxes(int32_t index, int32_t taxExempt, int32_t vatIncluded, double vatPerUnit, double tax1Rate,
                  double tax2Rate, double tax3Rate);
    void getTaxes(int32_t index, int32_t& taxExempt, int32_t& vatIncluded, double& vatPerUnit, double& tax1Rate,
                  double& tax2Rate, double& tax3Rate, double& taxAmount) const;
    void setDiscountRate(int32_t index, double rate);
    double getDiscountRate(int32_t index) const;
    void setSeat(int32_t index, const kelString& seat);
    kelString getSeat(int32_t index) const;
    // Names compared ignoring case; no repaint.
    void setProperty(int32_t index, const kelString& name, const kelString& value);
    int32_t getProperty(int32_t index, const kelString& name, kelString& value) const;
    // The money of a product line with its options: its base less its discount, before taxes. 0 for
    // an option line.
    double getLineAmount(int32_t index) const;

    // ---- Totals and money.
    void recomputeTotals();
    // total = subtotal + tax - the VAT inside the prices - discount + tip + surcharge, which is
    // OrderHeader::ComputeTotals's total for the same lines, tip and surcharge.
    void getTotals(double& subtotal, double& tax, double& discount, double& tipAmount, double& surchargeAmount,
                   double& total);
    // The order's figures as the line-amount functions give them (the VAT inside the prices included).
    kelOrderAmounts getOrderAmounts();
    // A value above 0.01 counts; a percentage is taken of subtotal + taxes on top - discount. The
    // amount is to the cent.
    void setTip(double value, int32_t isPercent, const kelString& tipText);
    void getTip(double& value, int32_t& isPercent, kelString& tipText, double& tipAmount);
    void setSurcharge(double value, int32_t isPercent);
    void getSurcharge(double& value, int32_t& isPercent, double& surchargeAmount);
    // Every line's discount rate, option lines included.
    void setDiscountRateForAll(double rate);
    // The lines and total of the stored order the ticket shows (OrderHeader::storedTotal): an order
    // stored by an earlier release keeps its total while its lines stay as loaded (rule 7 of
    // core/kelLineAmounts). clear forgets it.
    void setStoredTotal(const kelStoredTotal& stored) {
        storedTotal = stored;
        recomputeTotals();
    }
    void setPaymentsTotal(const kelString& total) { paymentsTotal = total; }
    void setRefundsTotal(const kelString& total) { refundsTotal = total; }
    // What the returns against the order's lines credited (OrderHeader::GetReturnsTotal).
    void setReturnsTotal(const kelString& total) { returnsTotal = total; }
    kelString getPaymentsTotal() const { return paymentsTotal; }
    kelString getRefundsTotal() const { return refundsTotal; }
    kelString getReturnsTotal() const { return returnsTotal; }
    // What is still owed on the order: total - returns - payments + refunds, to the cent.
    double getBalance();
    kelString getLastChangeAmount() const { return lastChangeAmount; }
    // On the selected product line: 1 when the quantity changed. A line with a serial number is one
    // unit and is not raised; decreasing stops at 1.
    int32_t increaseQuantity();
    int32_t decreaseQuantity();

    // ---- Head and printout texts.
    void setEmployee(const kelString& number, const kelString& name);
    kelString getEmployeeNumber() const { return employeeNumber; }
    kelString getEmployeeName() const { return employeeName; }
    // Customer key, display name, first name, last name, telephone, two address lines, two spare
    // texts, e-mail.
    void setCustomer(const kelString& key, const kelString& displayName, const kelString& firstName,
                     const kelString& lastName, const kelString& telephone, const kelString& address1,
                     const kelString& address2, const kelString& spare1, const kelString& spare2,
                     const kelString& email);
    kelString getCustomerKey() const { return customer[0]; }
    kelString getCustomerName() const { return customer[1]; }
    void setOrderNumber(const kelString& number);
    kelString getOrderNumber() const { return orderNumber; }
    void setOrderStatus(const kelString& status);
    kelString getOrderStatus() const { return orderStatus; }
    void setTableText(const kelString& text) { tableText = text; }
    kelString getTableText() const { return tableText; }
    void addHeaderLine(const kelString& text, int32_t alignment);
    void addFooterLine(const kelString& text, int32_t alignment);
    // One tender for the receipt's list of payments. Of a card number only the last four digits are
    // kept, so the full number never reaches the paper.
    void addPaymentLine(const kelString& method, const kelString& cardNumber, double amount);
    void setShowReturnedColumn(int32_t flag);
    void setShowSeatColumn(int32_t flag);

    // ---- Printouts (kelRestaurantSalesReceiptPrint.cpp).
    // The receipt on the receipt printer: 1 when it went to the printer (or there was nothing to
    // print); 0 when the print dialog was cancelled or the printer did not take the job.
    int32_t printReceipt();
    // The kitchen ticket of what is pending on the kitchen printer: 1 when nothing was pending or the
    // printer took the ticket, and only then are the carried lines marked as sent; 0 otherwise.
    int32_t printOrderTicket();
    // "20240305142501" as "03/05/2024-14:25:01"; a text of another length comes back unchanged.
    static kelString formatTicketTimestamp(const kelString& stamp);

    // What the tests and the sale screen's end-to-end test look at.
    int32_t getFirstVisibleIndex() const { return firstVisible; }
    int32_t getLastVisibleIndex() const { return lastVisible; }
    int32_t getVisibleRowCount() const { return visibleRows; }
    kelRect getScrollUpButton() const { return scrollUpButton; }
    kelRect getScrollDownButton() const { return scrollDownButton; }
    static kelString className() { return kelString(u"kelRestaurantSalesReceipt"); }

private:
    bool validIndex(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(lines.size()); }
    // The product line priced as the document prices it, its options counted per unit.
    kelLine documentLine(const ReceiptLine& productLine) const;
    // The options per unit of the product line with the id.
    double optionsPerUnit(int32_t productLineId) const;
    // The tip or surcharge amount of a value on the given order amount.
    static double extraAmount(double value, int32_t isPercent, double orderAmount);
    void notifyChange();
    // Selection moves of the keys and the wheel.
    void moveUp(int32_t count);
    void moveDown(int32_t count);
    void paintLine(kelDrawable* g, ReceiptLine& line, const kelRect& body, int32_t amountLeft, bool isSelected);

    std::vector<ReceiptLine> lines;
    std::vector<ReceiptTextLine> headerLines;
    std::vector<ReceiptTextLine> footerLines;
    std::vector<ReceiptPaymentLine> paymentLines;
    int32_t nextLineId = 1;

    kelString employeeNumber;
    kelString employeeName;
    kelString customer[10];
    kelString orderNumber;
    kelString orderStatus;
    kelString tableText;

    int32_t showReturnedColumn = 1;
    int32_t showSeatColumn = 1;
    int32_t showDeleteButtons = 1;

    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    int32_t selected = 0;
    int32_t visibleRows = 0;
    int32_t wheelRemainder = 0;
    kelRect scrollUpButton;
    kelRect scrollDownButton;

    double tipValue = 0;
    int32_t tipIsPercent = 0;
    kelString tipText;
    double surchargeValue = 0;
    int32_t surchargeIsPercent = 0;

    kelOrderAmounts amounts;
    kelStoredTotal storedTotal;
    double tipAmount = 0;
    double surchargeAmount = 0;

    kelString paymentsTotal = u"0.00";
    kelString refundsTotal = u"0.00";
    kelString returnsTotal = u"0.00";
    kelString lastChangeAmount = u"0.00";
};
