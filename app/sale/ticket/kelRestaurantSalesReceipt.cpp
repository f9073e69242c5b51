// The ticket's lines, per-line values and totals. Painting and input are in
// kelRestaurantSalesReceiptView.cpp, the printouts in kelRestaurantSalesReceiptPrint.cpp.
#include "app/sale/ticket/kelRestaurantSalesReceipt.h"

#include <algorithm>

// Keeps the ticket's product and option lines in one ordered list and derives all money on it from
// those lines. Adding, removing or changing something that bears on money ends in recomputeTotals,
// which prices the product lines with their options, spreads the rounded taxes and discount back
// over them and then sets tip and surcharge. Text changes mostly just ask for a repaint. Options
// are tied to their product line by line id, not by index, because indexes shift with each
// insertion or removal. Callers address lines by index, so an index held across such a change must
// be looked up again with indexOfLineId.
kelRestaurantSalesReceipt::kelRestaurantSalesReceipt() {
    componentClassName = className();
}

// ---- Lines

int32_t kelRestaurantSalesReceipt::addLine(int32_t quantity, const kelString& description, double unitPrice,
                                           int32_t kitchenFlag) {
    // The current line count as position means append, so the returned index is the count before
    // the call.
    return insertLine(getLineCount(), quantity, description, unitPrice, kitchenFlag);
}

int32_t kelRestaurantSalesReceipt::addLine(const ReceiptLine& values) {
    const int32_t at = addLine(values.quantity, values.description, values.unitPrice, values.kitchenFlag);
    // The reference is taken after the insertion, which may move the vector's storage.
    ReceiptLine& line = lines[static_cast<size_t>(at)];
    const int32_t id = line.id;
    // The whole line is overwritten, so the fresh id is saved before and put back after. Parent
    // and option flag are reset as well: a copied option line becomes a product line of its own
    // and cannot point at a parent from elsewhere.
    line = values;
    line.id = id;
    line.parentId = -1;
    line.isOption = 0;
    // The insertion priced the line with its first four values only; the copied tax rates,
    // discount and returned quantity need a second pass.
    recomputeTotals();
    return at;
}

// The position is a wish: it is clamped to the list and then moved past option lines. With lines
// A, a1, a2, B, where a1 and a2 are options of A, position 1 gives index 3, just before B. Callers
// should go on with the returned index, not the one they passed.
int32_t kelRestaurantSalesReceipt::insertLine(int32_t position, int32_t quantity, const kelString& description,
                                              double unitPrice, int32_t kitchenFlag) {
    ReceiptLine line;
    line.id = nextLineId++;
    line.kitchenFlag = kitchenFlag;
    line.description = description;
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    // A product line never goes between another product line and its options (invariant 1).
    int32_t at = std::clamp(position, 0, getLineCount());
    while (at < getLineCount() && lines[static_cast<size_t>(at)].isOption) ++at;
    lines.insert(lines.begin() + at, line);
    // Removing the last line leaves the selection at -1; the next line added then takes it at
    // index 0.
    if (!validIndex(selected)) selected = at;
    // With visibleRows above 0 the ticket scrolls so that the new line is the bottom row, and
    // selects it. With 10 rows and a new line at index 14, firstVisible becomes 5, so rows 5 to 14
    // show. While visibleRows is 0, a valid selection stays where it is.
    if (visibleRows > 0) {
        lastVisible = at;
        selected = at;
        firstVisible = std::max(0, at - visibleRows + 1);
    }
    recomputeTotals();
    return at;
}

int32_t kelRestaurantSalesReceipt::addOptionLine(const kelString& description, const kelString& price,
                                                 int32_t parentId, int32_t kitchenFlag, int32_t) {
    return insertOptionLine(description, price, parentId, kitchenFlag);
}

// The id is drawn before the parent is looked up, so a failed call still uses one up. Callers must
// check for -1 before they use the result as an index.
int32_t kelRestaurantSalesReceipt::insertOptionLine(const kelString& description, const kelString& price,
                                                    int32_t parentId, int32_t kitchenFlag) {
    ReceiptLine option;
    option.id = nextLineId++;
    option.parentId = parentId;
    option.isOption = 1;
    option.kitchenFlag = kitchenFlag;
    option.description = description;
    // An option's own quantity plays no part in the totals: optionsPerUnit adds up unit prices,
    // and the product line's quantity multiplies them.
    option.quantity = 1;
    option.unitPrice = price.toDouble();
    const int32_t parent = indexOfLineId(parentId);
    // Options hang on product lines only.
    if (parent < 0 || lines[static_cast<size_t>(parent)].isOption) return -1;
    // The search starts right after the product line and stops at the first line with another
    // parent, so options keep the order in which they were added.
    int32_t at = parent + 1;
    while (at < getLineCount() && lines[static_cast<size_t>(at)].parentId == parentId) ++at;
    lines.insert(lines.begin() + at, option);
    // The selected line stays selected.
    if (selected >= at && selected < getLineCount() - 1) ++selected;
    recomputeTotals();
    return at;
}

// Works for both kinds of line. Since options hang on product lines only, removing an option finds
// no children and answers 0. The answer is a flag and not a count: three options removed also give
// 1.
int32_t kelRestaurantSalesReceipt::removeLine(int32_t index) {
    if (!validIndex(index)) return 0;
    // The id is read before the erase, as it is the only link to the options still in the list.
    const int32_t removedId = lines[static_cast<size_t>(index)].id;
    lines.erase(lines.begin() + index);
    int32_t optionsRemoved = 0;
    // Runs from the end so that an erase shifts only lines already looked at; a forward loop would
    // skip the line that moves into the gap.
    for (int32_t i = getLineCount() - 1; i >= 0; --i) {
        if (lines[static_cast<size_t>(i)].parentId == removedId) {
            lines.erase(lines.begin() + i);
            optionsRemoved = 1;
        }
    }
    // The selection and the visible range are pulled back inside the shorter list. On an emptied
    // ticket selected and lastVisible become -1 and firstVisible stays at 0.
    if (selected > getLineCount() - 1) selected = getLineCount() - 1;
    if (lastVisible > getLineCount() - 1) lastVisible = getLineCount() - 1;
    if (firstVisible > std::max(0, getLineCount() - 1)) firstVisible = std::max(0, getLineCount() - 1);
    recomputeTotals();
    return optionsRemoved;
}

// Resets lines, payments and money but leaves the head texts, header and footer lines to their own
// setters. The id counter runs on, so an id kept from before the clear cannot match a new line.
// The derived figures are set directly, with no call to recomputeTotals.
void kelRestaurantSalesReceipt::clear() {
    lines.clear();
    paymentLines.clear();
    tipValue = 0;
    tipIsPercent = 0;
    surchargeValue = 0;
    surchargeIsPercent = 0;
    amounts = kelOrderAmounts();
    // Without this the total kept for the previous order would still be there when the next lines
    // are priced.
    storedTotal = kelStoredTotal();
    tipAmount = 0;
    surchargeAmount = 0;
    paymentsTotal = u"0.00";
    refundsTotal = u"0.00";
    returnsTotal = u"0.00";
    lastChangeAmount = u"0.00";
    firstVisible = 0;
    lastVisible = -1;
    selected = 0;
    repaint();
}

int32_t kelRestaurantSalesReceipt::getLineId(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].id : -1;
}

int32_t kelRestaurantSalesReceipt::getParentLineId(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].parentId : -1;
}

int32_t kelRestaurantSalesReceipt::isOptionLine(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].isOption : 0;
}

int32_t kelRestaurantSalesReceipt::getSelectedIndex() const {
    // The selected field is 0 on a cleared ticket; the range check turns that into -1 for callers.
    return validIndex(selected) ? selected : -1;
}

void kelRestaurantSalesReceipt::setSelectedIndex(int32_t index) {
    if (!validIndex(index)) return;
    selected = index;
    repaint();
}

// Hands out a copy, so later changes to the ticket do not reach it. For a bad index the caller's
// line keeps what it held, so the answer must be checked first.
int32_t kelRestaurantSalesReceipt::getLine(int32_t index, ReceiptLine& out) const {
    if (!validIndex(index)) return 0;
    out = lines[static_cast<size_t>(index)];
    return 1;
}

int32_t kelRestaurantSalesReceipt::indexOfLineId(int32_t id) const {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].id == id) return static_cast<int32_t>(i);
    }
    return -1;
}

// ---- Per-line values

namespace {

// The setters share one shape: nothing for a bad index, the change, then a repaint (and the totals
// where the value is money).
template <typename Change> void changeLine(std::vector<ReceiptLine>& lines, int32_t index, Change change) {
    // A free function cannot use the class's private validIndex, hence its own range check. The
    // repaint or recompute is the setter's own next call, so a new setter must add the one its
    // value needs.
    if (index < 0 || index >= static_cast<int32_t>(lines.size())) return;
    change(lines[static_cast<size_t>(index)]);
}

} // namespace

void kelRestaurantSalesReceipt::setOrderLineKey(int32_t index, const kelString& key) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.orderLineKey = key; });
}

kelString kelRestaurantSalesReceipt::getOrderLineKey(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].orderLineKey : kelString();
}

void kelRestaurantSalesReceipt::setProductId(int32_t index, const kelString& value) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.productId = value; });
    repaint();
}

kelString kelRestaurantSalesReceipt::getProductId(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].productId : kelString();
}

void kelRestaurantSalesReceipt::setSku(int32_t index, const kelString& value) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.sku = value; });
    repaint();
}

kelString kelRestaurantSalesReceipt::getSku(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].sku : kelString();
}

void kelRestaurantSalesReceipt::setSerialNumber(int32_t index, const kelString& value) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.serialNumber = value; });
    repaint();
}

kelString kelRestaurantSalesReceipt::getSerialNumber(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].serialNumber : kelString();
}

void kelRestaurantSalesReceipt::setDescription(int32_t index, const kelString& value) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.description = value; });
    repaint();
}

kelString kelRestaurantSalesReceipt::getDescription(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].description : kelString();
}

void kelRestaurantSalesReceipt::setLineEmployee(int32_t index, const kelString& employeeId,
                                                const kelString& name) {
    changeLine(lines, index, [&](ReceiptLine& l) {
        l.employeeId = employeeId;
        // The fallback is resolved when the employee is set, so readers of the name need no rule
        // of their own.
        l.employeeName = name.isEmpty() ? employeeId : name;
    });
    repaint();
}

void kelRestaurantSalesReceipt::getLineEmployee(int32_t index, kelString& employeeId, kelString& name) const {
    // Both results are emptied first, so a bad index cannot leave an earlier line's employee in
    // the caller's variables.
    employeeId = kelString();
    name = kelString();
    if (!validIndex(index)) return;
    employeeId = lines[static_cast<size_t>(index)].employeeId;
    name = lines[static_cast<size_t>(index)].employeeName;
}

// Only the id is kept; the second text is ignored.
void kelRestaurantSalesReceipt::setCategory(int32_t index, const kelString& categoryId, const kelString&) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.categoryId = categoryId; });
    repaint();
}

kelString kelRestaurantSalesReceipt::getCategory(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].categoryId : kelString();
}

int32_t kelRestaurantSalesReceipt::getQuantity(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].quantity : 0;
}

void kelRestaurantSalesReceipt::setReturnedQuantity(int32_t index, int32_t quantity) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.returnedQuantity = quantity; });
    // The returned quantity is part of what documentLine passes to the pricing, so the figures are
    // worked out again.
    recomputeTotals();
}

int32_t kelRestaurantSalesReceipt::getReturnedQuantity(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].returnedQuantity : 0;
}

void kelRestaurantSalesReceipt::setKitchenPrintedQuantity(int32_t index, int32_t quantity) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.kitchenPrintedQuantity = quantity; });
    // The pricing does not read the printed count, so the figures come out the same; what this
    // brings is the repaint at the end of recomputeTotals.
    recomputeTotals();
}

int32_t kelRestaurantSalesReceipt::getKitchenPrintedQuantity(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].kitchenPrintedQuantity : 0;
}

void kelRestaurantSalesReceipt::setShippedQuantity(int32_t index, double quantity) {
    // Shipped and fulfilled quantities are just carried for the order's save: the pricing does not
    // read them, so neither setter recomputes or repaints.
    changeLine(lines, index, [&](ReceiptLine& l) { l.shippedQuantity = quantity; });
}

double kelRestaurantSalesReceipt::getShippedQuantity(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].shippedQuantity : 0.0;
}

void kelRestaurantSalesReceipt::setFulfilledQuantity(int32_t index, double quantity) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.fulfilledQuantity = quantity; });
}

double kelRestaurantSalesReceipt::getFulfilledQuantity(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].fulfilledQuantity : 0.0;
}

// Also takes an option line: its new price reaches the product line's money through
// optionsPerUnit.
void kelRestaurantSalesReceipt::setUnitPrice(int32_t index, double price) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.unitPrice = price; });
    recomputeTotals();
}

double kelRestaurantSalesReceipt::getUnitPrice(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].unitPrice : 0.0;
}

void kelRestaurantSalesReceipt::setTaxes(int32_t index, int32_t taxExempt, int32_t vatIncluded, double vatPerUnit,
                                         double tax1Rate, double tax2Rate, double tax3Rate) {
    // All six settings change together before one recompute, so the line is never priced with a
    // mix of old and new rates.
    changeLine(lines, index, [&](ReceiptLine& l) {
        l.taxExempt = taxExempt;
        l.vatIncluded = vatIncluded;
        l.vatPerUnit = vatPerUnit;
        l.tax1Rate = tax1Rate;
        l.tax2Rate = tax2Rate;
        l.tax3Rate = tax3Rate;
    });
    recomputeTotals();
}

void kelRestaurantSalesReceipt::getTaxes(int32_t index, int32_t& taxExempt, int32_t& vatIncluded, double& vatPerUnit,
                                         double& tax1Rate, double& tax2Rate, double& tax3Rate,
                                         double& taxAmount) const {
    // Every result starts at zero for the bad-index case. The tax amount is the share left by the
    // last recomputeTotals, since this const getter works nothing out itself; on an option line it
    // is 0.
    taxExempt = vatIncluded = 0;
    vatPerUnit = tax1Rate = tax2Rate = tax3Rate = taxAmount = 0;
    if (!validIndex(index)) return;
    const ReceiptLine& l = lines[static_cast<size_t>(index)];
    taxExempt = l.taxExempt;
    vatIncluded = l.vatIncluded;
    vatPerUnit = l.vatPerUnit;
    tax1Rate = l.tax1Rate;
    tax2Rate = l.tax2Rate;
    tax3Rate = l.tax3Rate;
    taxAmount = l.taxAmount;
}

void kelRestaurantSalesReceipt::setDiscountRate(int32_t index, double rate) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.discountRate = rate; });
    recomputeTotals();
}

double kelRestaurantSalesReceipt::getDiscountRate(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].discountRate : 0.0;
}

void kelRestaurantSalesReceipt::setSeat(int32_t index, const kelString& seat) {
    changeLine(lines, index, [&](ReceiptLine& l) { l.seat = seat; });
    repaint();
}

kelString kelRestaurantSalesReceipt::getSeat(int32_t index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].seat : kelString();
}

// Updates the first entry whose name matches, or appends one. Setting "Note" and then "NOTE"
// leaves one entry, spelled "Note", with the second value.
void kelRestaurantSalesReceipt::setProperty(int32_t index, const kelString& name, const kelString& value) {
    changeLine(lines, index, [&](ReceiptLine& l) {
        for (kelProperty& p : l.properties) {
            if (p.name.equalsIgnoreCase(name)) {
                p.value = value;
                // Leaves the lambda only, and so skips the append below; without it a known name
                // would be stored twice.
                return;
            }
        }
        kelProperty added;
        added.name = name;
        added.value = value;
        l.properties.push_back(added);
    });
}

// The answer tells a property stored with an empty value (1) from one that is absent (0); the text
// alone is empty in both cases.
int32_t kelRestaurantSalesReceipt::getProperty(int32_t index, const kelString& name, kelString& value) const {
    value = kelString();
    if (!validIndex(index)) return 0;
    for (const kelProperty& p : lines[static_cast<size_t>(index)].properties) {
        if (p.name.equalsIgnoreCase(name)) {
            value = p.value;
            return 1;
        }
    }
    return 0;
}

double kelRestaurantSalesReceipt::getLineAmount(int32_t index) const {
    if (!validIndex(index)) return 0;
    const ReceiptLine& l = lines[static_cast<size_t>(index)];
    // Both figures come from the last recomputeTotals, which leaves them at 0 on option lines.
    return l.lineBase - l.lineDiscount;
}

// ---- Totals

double kelRestaurantSalesReceipt::optionsPerUnit(int32_t productLineId) const {
    double sum = 0;
    for (const ReceiptLine& l : lines) {
        if (l.isOption && l.parentId == productLineId) sum += l.unitPrice;
    }
    return sum;
}

// Translates a ticket line into the form the shared pricing takes, with the options folded in per
// unit. Three units at 10.00 with 2.00 of options count as 3 x 12.00 = 36.00 before discount and
// taxes. A new field that affects price must be copied here, or the totals will not see it.
kelLine kelRestaurantSalesReceipt::documentLine(const ReceiptLine& productLine) const {
    kelLine line;
    line.quantity = productLine.quantity;
    line.unitPrice = productLine.unitPrice;
    line.optionsPerUnit = optionsPerUnit(productLine.id);
    line.taxExempt = productLine.taxExempt;
    line.vatIncluded = productLine.vatIncluded;
    line.vatPerUnit = productLine.vatPerUnit;
    line.tax1Rate = productLine.tax1Rate;
    line.tax2Rate = productLine.tax2Rate;
    line.tax3Rate = productLine.tax3Rate;
    line.discountRate = productLine.discountRate;
    line.returnedQuantity = productLine.returnedQuantity;
    return line;
}

double kelRestaurantSalesReceipt::extraAmount(double value, int32_t isPercent, double orderAmount) {
    // Exactly 0.01 gives nothing, as do zero and negative values. Written as a negated comparison,
    // it also turns away a value that is not a number.
    if (!(value > 0.01)) return 0;
    // 15 as a percentage of 40.00 gives 6.00; 15 as an amount gives 15.00 whatever the order comes
    // to.
    return RoundToCents(isPercent ? orderAmount * value / 100 : value);
}

void kelRestaurantSalesReceipt::recomputeTotals() {
    std::vector<kelLine> priced;
    for (ReceiptLine& line : lines) {
        // Clears the old figures on every line; option lines are not filled again below and stay
        // at 0.
        line.taxAmount = line.lineBase = line.lineDiscount = 0;
        if (!line.isOption) priced.push_back(documentLine(line));
    }
    // Each line's own share of the order's rounded taxes and discount, as the save stores it.
    std::vector<kelLineAmounts> shares;
    amounts = storedTotal.price(priced, &shares);
    // Counts product lines only, so that shares and priced stay in step with the loop. It must
    // advance once per product line and not for options, or a line would get its neighbour's
    // taxes.
    size_t next = 0;
    for (ReceiptLine& line : lines) {
        if (line.isOption) continue;
        const kelLineAmounts& share = shares[next];
        line.taxAmount = share.taxes();
        line.lineBase = ComputeLineAmounts(priced[next]).base;
        line.lineDiscount = share.discount;
        ++next;
    }
    // A percentage is taken of the order's figures as they are shown.
    amounts.finish(0, 0);
    // The total without tip and surcharge, taken before either is added, so neither is charged on
    // the other. On 100.00, a 10 percent tip and a 5 percent surcharge give 10.00 and 5.00.
    const double orderAmount = amounts.total;
    tipAmount = extraAmount(tipValue, tipIsPercent, orderAmount);
    surchargeAmount = extraAmount(surchargeValue, surchargeIsPercent, orderAmount);
    // The second finish puts both amounts in; in the example the total becomes 115.00.
    amounts.finish(tipAmount, surchargeAmount);
    repaint();
}

// Recomputes before it reads, so the six figures belong together and to the present lines. That
// also asks for a repaint, as in the other money getters that recompute.
void kelRestaurantSalesReceipt::getTotals(double& subtotal, double& tax, double& discount, double& tip,
                                          double& surcharge, double& total) {
    recomputeTotals();
    subtotal = amounts.subtotal;
    tax = amounts.taxes;
    discount = amounts.discount;
    tip = tipAmount;
    surcharge = surchargeAmount;
    total = amounts.total;
}

double kelRestaurantSalesReceipt::getBalance() {
    recomputeTotals();
    // A total of 50.00 with 50.00 paid, 10.00 returned and 10.00 refunded gives 0.00; 60.00 paid
    // on 50.00 and nothing else gives -10.00. The three sums come from their setters as texts, so
    // they must be set before the balance is asked for.
    return RoundToCents(amounts.total - returnsTotal.toDouble() - paymentsTotal.toDouble() +
                        refundsTotal.toDouble());
}

kelOrderAmounts kelRestaurantSalesReceipt::getOrderAmounts() {
    recomputeTotals();
    return amounts;
}

// Value and percent flag are kept as entered and the amount is derived at each recompute, so a
// percentage tip follows later changes to the lines.
void kelRestaurantSalesReceipt::setTip(double value, int32_t isPercent, const kelString& text) {
    tipValue = value;
    tipIsPercent = isPercent;
    tipText = text;
    recomputeTotals();
}

void kelRestaurantSalesReceipt::getTip(double& value, int32_t& isPercent, kelString& text, double& amount) {
    recomputeTotals();
    value = tipValue;
    isPercent = tipIsPercent;
    text = tipText;
    amount = tipAmount;
}

void kelRestaurantSalesReceipt::setSurcharge(double value, int32_t isPercent) {
    surchargeValue = value;
    surchargeIsPercent = isPercent;
    recomputeTotals();
}

// The value is what was entered, a percentage or an amount by the flag; the last result is the
// money it comes to.
void kelRestaurantSalesReceipt::getSurcharge(double& value, int32_t& isPercent, double& amount) {
    recomputeTotals();
    value = surchargeValue;
    isPercent = surchargeIsPercent;
    amount = surchargeAmount;
}

// The rate goes on the lines present now and is not remembered for lines added later. Option lines
// take it too, but their money is discounted by the product line's rate.
void kelRestaurantSalesReceipt::setDiscountRateForAll(double rate) {
    for (ReceiptLine& line : lines)
        line.discountRate = rate;
    if (!lines.empty()) recomputeTotals();
}

int32_t kelRestaurantSalesReceipt::increaseQuantity() {
    if (!validIndex(selected) || lines[static_cast<size_t>(selected)].isOption) return 0;
    // The serial-numbered piece itself: one unit (OrderDetail::OneUnitText).
    if (!lines[static_cast<size_t>(selected)].serialNumber.isEmpty()) return 0;
    ++lines[static_cast<size_t>(selected)].quantity;
    recomputeTotals();
    return 1;
}

int32_t kelRestaurantSalesReceipt::decreaseQuantity() {
    if (!validIndex(selected) || lines[static_cast<size_t>(selected)].isOption) return 0;
    // Stops at one unit, so a line leaves the ticket through removeLine and not by counting down.
    if (lines[static_cast<size_t>(selected)].quantity < 2) return 0;
    --lines[static_cast<size_t>(selected)].quantity;
    recomputeTotals();
    return 1;
}

// ---- Head and printout texts

void kelRestaurantSalesReceipt::setEmployee(const kelString& number, const kelString& name) {
    employeeNumber = number;
    employeeName = name;
    repaint();
}

void kelRestaurantSalesReceipt::setCustomer(const kelString& key, const kelString& displayName,
                                            const kelString& firstName, const kelString& lastName,
                                            const kelString& telephone, const kelString& address1,
                                            const kelString& address2, const kelString& spare1,
                                            const kelString& spare2, const kelString& email) {
    // The order is fixed: getCustomerKey reads entry 0 and getCustomerName entry 1.
    const kelString values[10] = {key,     displayName, firstName, lastName, telephone,
                                  address1, address2,    spare1,    spare2,   email};
    for (int i = 0; i < 10; ++i)
        customer[i] = values[i];
    repaint();
}

void kelRestaurantSalesReceipt::setOrderNumber(const kelString& number) {
    orderNumber = number;
    repaint();
}

void kelRestaurantSalesReceipt::setOrderStatus(const kelString& status) {
    orderStatus = status;
    repaint();
}

void kelRestaurantSalesReceipt::addHeaderLine(const kelString& text, int32_t alignment) {
    headerLines.push_back(ReceiptTextLine{text, alignment, kelRect()});
    repaint();
}

void kelRestaurantSalesReceipt::addFooterLine(const kelString& text, int32_t alignment) {
    footerLines.push_back(ReceiptTextLine{text, alignment, kelRect()});
    repaint();
}

// Adds to the printed list only. The balance goes by the payments total, which setPaymentsTotal
// sets separately.
void kelRestaurantSalesReceipt::addPaymentLine(const kelString& method, const kelString& cardNumber,
                                               double amount) {
    ReceiptPaymentLine payment;
    payment.method = method;
    // Only the digits count: "4111 1111 1111 1111" and "4111-..." end the same.
    kelString digits;
    // Separators must go before the last four are taken: of "4111 1111 1111 12-34" the last four
    // characters are "2-34", the last four digits "1234".
    for (int32_t i = 0; i < cardNumber.length(); ++i) {
        if (cardNumber.isDigitAt(i)) digits.append(cardNumber.charAt(i));
    }
    payment.cardLastFour = digits.right(4);
    payment.amount = amount;
    paymentLines.push_back(payment);
}

void kelRestaurantSalesReceipt::setShowReturnedColumn(int32_t flag) {
    if (flag == showReturnedColumn) return;
    showReturnedColumn = flag;
    repaint();
}

void kelRestaurantSalesReceipt::setShowSeatColumn(int32_t flag) {
    if (flag == showSeatColumn) return;
    showSeatColumn = flag;
    repaint();
}

void kelRestaurantSalesReceipt::notifyChange() {
    // With no handler set there is nobody to tell, and no event is built.
    if (dataChangeHandler == nullptr) return;
    ChangeEvent event;
    // The component's own id serves as both command and source, so a handler can tell by either
    // which ticket changed.
    event.setCommandId(getId());
    event.setSourceId(getId());
    fireDataChangeEvent(event);
}

kelString kelRestaurantSalesReceipt::formatTicketTimestamp(const kelString& stamp) {
    // Each substring below takes a start and a length within these 14 characters, so a text of
    // another length is left alone.
    if (stamp.length() != 14) return stamp;
    return stamp.substring(4, 2) + u"/" + stamp.substring(6, 2) + u"/" + stamp.substring(0, 4) + u"-" +
           stamp.substring(8, 2) + u":" + stamp.substring(10, 2) + u":" + stamp.substring(12, 2);
}
