// The operations that move stock, money or a stored count, each as one line of words, as a station runs
// them: the station program runs the lines the test sends it (two stations on the same record at once),
// and the tests run the same lines in their own process (a step refused by a trigger). Each line runs
// the record operation the screens call, once.
//
//   void <order>                          OrderHeader::Void
//   resave <order> <units>                the order loaded, its first line's quantity raised, saved again
//   order-load <order>                    the order loaded with its payments and refunds, as the sale
//                                         screen shows it, and held for the next lines
//   order-pay <amount>                    the held order saved as the sale screen saves it, with a new
//                                         cash payment beside its loaded ones
//   order-line <product> <units>          the held order saved so, with a new line of the product at 10.00
//   refund <customer> <amount>            a new refund in cash (Refund::Save)
//   refund-edit <refund> <amount>         the refund loaded, its amount changed, saved again
//   refund-against <customer> <order> <batch> <amount>
//                                         a new refund in cash tied to the order and the return batch
//                                         ("-" for none), as the return screens save one (Refund::Save)
//   refund-remove <refund>                Refund::RemoveWithBalance
//   return <line> <batch> <units>         Returns::ReturnOrderLine
//   return-remove <return>                Returns::Remove
//   receive <po line> <product> <po> <units>
//                                         a receipt against a purchase-order line, as the receiving screen
//                                         stores it (ProductInventory::Save, AddReceivedQuantity)
//   receipt <product> <units>             a new receipt without purchase order (ProductInventory::Save)
//   receipt-change <receipt> <units>      ProductInventory::ChangeQuantity
//   receipt-remove <receipt>              ProductInventory::RemoveWithStock, the order's lines following
//   payment <customer> <amount>           a new cash payment on account (OrderPayment::Save)
//   payment-remove <payment>              OrderPayment::RemoveWithBalance
//   payment-void <payment>                OrderPayment::VoidWithBalance (voided at the gateway, kept)
//   layaway-pay <item> <customer> <amount>  Layaway::TakePayment, in cash
//   gift-pay <certificate> <customer> <amount>  a gift-card payment (OrderPayment::Save)
//   gift-sale <certificate> <customer> <product> <amount>
//                                         a sale of one unit at the amount, paid by the gift card, as the
//                                         sale screen saves it (OrderHeader::Save with the payment)
//   ship <order> <line> <units>           OrderHeader::Ship
//   kitchen <line>                        OrderDetail::CountFulfilled
//   credit <order> <employee>             every line of the order credited to the employee, as the sale
//                                         screen credits a stored order (OrderDetail::SetEmployeeForOrder)
//   shift-open <employee>                 a new shift of the employee started, as its screen saves one
//                                         when it found none open (CashierShift::SaveOpen)
//   shift-close <employee>                the employee's open shift closed (CashierShift::SaveClosed)
//   punch-in <employee>                   the punch clock's punch-in (PunchInOutRecord::PunchIn)
//   punch-out <employee>                  the punch clock's punch-out (PunchInOutRecord::PunchOut)
//   invoice <vendor> <number> <date> <tank>  a new fuel invoice of one line, as its screen stores it
//   fulfilment <0|1>                      the shipping of orders off or on, as the settings say
//
// A record loaded, held, and saved back as its screen saves it (only over the version loaded):
//   day-load <day>                        the day's fuel sales, as their sheet shows them
//   day-save <tank> <volume>              the held day saved with the tank's volume
//   invoice-load <vendor> <number>        the stored fuel invoice, as its screen loads it for editing
//   invoice-save <tank> <volume>          the held invoice saved with the tank's volume
//   airtime-load <number>                 the stored airtime payment, as its dialog shows it
//   airtime-save <reference>              the held payment saved with the carrier's confirmation
//   po-load <order>                       the purchase order, as its screen shows it
//   po-line <product> <units>             the held order saved with a new line of the product
//   po-remove                             the held order deleted (PurchaseOrderHeader::Remove)
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "core/kelString.h"
#include "records/AirtimePayment.h"
#include "records/CashierShift.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/GasSheetRows.h"
#include "records/Layaway.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PunchInOutRecord.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderDetail.h"
#include "records/PurchaseOrderHeader.h"
#include "records/RecordClaim.h"
#include "records/RecordTransaction.h"
#include "records/Refund.h"
#include "records/Returns.h"
#include "records/Supplier.h"

namespace station {

struct Answer {
    bool known = true;
    bool done = false;
    std::string reason;
};

// The order a station holds between its order-load and the save that follows, as a sale screen holds
// it: the document with the payments and refunds it showed.
struct HeldOrder {
    OrderHeader order;
    std::vector<PaymentInfo> payments;
    std::vector<Refund> refunds;
};
inline HeldOrder& heldOrder() {
    static HeldOrder held;
    return held;
}

// The other records a station holds between their load and their save: a day sheet or an invoice
// with the version it showed, an airtime payment, a purchase order.
struct HeldRecords {
    GasSheetRows sheet;
    SheetVersion version;
    ColumnValueList sheetColumns;
    AirtimePayment airtime;
    PurchaseOrderHeader purchaseOrder;
};
inline HeldRecords& heldRecords() {
    static HeldRecords held;
    return held;
}

// Loads the held sheet's rows as its screen does; 1 when they were read.
template <class Record> int32_t loadHeldSheet(HeldRecords& held, kelString& error) {
    std::vector<Record> rows;
    if (!LoadSheetRows(held.sheet, rows, error)) return 0;
    held.version = SheetVersionOf(rows);
    return 1;
}

// Runs one line; actingEmployee becomes the employee a shift line names.
inline Answer run(const std::vector<std::string>& words, kelString& actingEmployee) {
    Answer answer;
    if (words.empty()) {
        answer.known = false;
        return answer;
    }
    const std::string& op = words[0];
    auto text = [&](size_t i) { return kelString::fromUtf8(i < words.size() ? words[i] : std::string()); };
    auto number = [&](size_t i) { return i < words.size() ? std::atof(words[i].c_str()) : 0.0; };
    kelString error;
    int32_t done = 0;
    if (op == "void") {
        done = OrderHeader::Void(text(1), error);
    } else if (op == "resave") {
        OrderHeader order;
        if (!order.FindByKeluid(text(1)) || order.lines.empty()) {
            error = u"order not found";
        } else {
            order.lines[0].OrderQuantity += number(2);
            done = order.Save({}, {}, 0, 0, error);
        }
    } else if (op == "order-load") {
        HeldOrder& held = heldOrder();
        held = HeldOrder();
        std::vector<OrderPayment> payments;
        if (!held.order.FindByKeluid(text(1)) || !OrderPayment::LoadForOrder(text(1), payments) ||
            !Refund::LoadForOrder(text(1), held.refunds)) {
            error = u"order not found";
        } else {
            held.payments.assign(payments.begin(), payments.end());
            done = 1;
        }
    } else if (op == "order-pay" || op == "order-line") {
        HeldOrder& held = heldOrder();
        if (op == "order-pay") {
            PaymentInfo cash;
            cash.PaymentType = u"Cash";
            cash.PaymentAmount = number(1);
            held.payments.push_back(cash);
        } else {
            held.order.AddLine(text(1), u"CUP", kelString(), kelString(), u"Cup", number(2), 10, kelString(), 0, 0, 0,
                               0, kelString(), 0, 0, kelString());
        }
        done = held.order.Save(held.payments, held.refunds, 1, 1, error);
    } else if (op == "refund") {
        Refund refund;
        refund.CustomerID = text(1);
        refund.PaymentType = u"Cash";
        refund.RefundAmount = number(2);
        done = refund.Save(error);
    } else if (op == "refund-against") {
        auto tie = [&](size_t i) { return text(i).compareTo(u"-") == 0 ? kelString() : text(i); };
        Refund refund;
        refund.CustomerID = text(1);
        refund.OrderID = tie(2);
        refund.ReturnsBatchID = tie(3);
        refund.PaymentType = u"Cash";
        refund.RefundAmount = number(4);
        done = refund.Save(error);
    } else if (op == "refund-edit") {
        Refund refund;
        if (!refund.FindByKeluid(text(1))) {
            error = u"refund not found";
        } else {
            refund.RefundAmount = number(2);
            done = refund.Save(error);
        }
    } else if (op == "refund-remove") {
        done = Refund::RemoveWithBalance(text(1), error);
    } else if (op == "return") {
        done = Returns::ReturnOrderLine(text(1), text(2), static_cast<int32_t>(number(3)), error);
    } else if (op == "return-remove") {
        done = Returns::Remove(text(1), error);
    } else if (op == "receive") {
        RecordTransaction transaction;
        ProductInventory receipt;
        receipt.ProductID = text(2);
        receipt.PurchaseOrderID = text(3);
        receipt.SupplierID = u"SUPPLIER-1";
        receipt.Quantity = number(4);
        done = transaction.IsBegun(error) && receipt.Save(error) &&
               PurchaseOrderDetail::AddReceivedQuantity(text(1), number(4), error) && transaction.Commit(error);
        if (!done && error.isEmpty()) error = u"the purchase order line is gone";
    } else if (op == "receipt") {
        ProductInventory receipt;
        receipt.ProductID = text(1);
        receipt.Quantity = number(2);
        done = receipt.Save(error);
    } else if (op == "receipt-change") {
        done = ProductInventory::ChangeQuantity(text(1), static_cast<int32_t>(number(2)), error);
    } else if (op == "receipt-remove") {
        done = ProductInventory::RemoveWithStock(text(1), error, true);
    } else if (op == "payment-remove") {
        done = OrderPayment::RemoveWithBalance(text(1), error);
    } else if (op == "payment-void") {
        done = OrderPayment::VoidWithBalance(text(1), error);
    } else if (op == "payment") {
        OrderPayment payment;
        payment.PaymentType = u"Cash";
        payment.CustomerID = text(1);
        payment.PaymentAmount = number(2);
        done = payment.Save(error);
    } else if (op == "layaway-pay" || op == "gift-pay") {
        OrderPayment payment;
        payment.PaymentType = op == "gift-pay" ? u"GiftCard" : u"Cash";
        payment.CustomerID = text(2);
        payment.PaymentAmount = number(3);
        if (op == "gift-pay") {
            payment.PaymentReferenceNo = text(1);
            done = payment.Save(error);
        } else {
            done = Layaway::TakePayment(text(1), payment, error);
        }
    } else if (op == "gift-sale") {
        OrderHeader sale;
        sale.CustomerID = text(2);
        sale.AddLine(text(3), u"CUP", kelString(), kelString(), u"Cup", 1, number(4), kelString(), 0, 0, 0, 0,
                     kelString(), 0, 0, kelString());
        PaymentInfo payment;
        payment.PaymentType = u"GiftCard";
        payment.PaymentReferenceNo = text(1);
        payment.PaymentAmount = number(4);
        done = sale.Save({payment}, {}, 1, 1, error);
    } else if (op == "ship") {
        OrderHeader shipped;
        done = OrderHeader::Ship(text(1), {{text(2), static_cast<int32_t>(number(3))}}, shipped, error);
    } else if (op == "kitchen") {
        int32_t ordered = 0, fulfilled = 0;
        done = OrderDetail::CountFulfilled(text(1), ordered, fulfilled);
    } else if (op == "credit") {
        done = OrderDetail::SetEmployeeForOrder(text(1), text(2), error);
    } else if (op == "shift-open") {
        actingEmployee = text(1);
        CashierShift shift;
        shift.InDateTime = textTimestampNowMs();
        shift.IsCheckedOut = false;
        shift.EmployeeID = actingEmployee;
        done = shift.SaveOpen(error);
    } else if (op == "shift-close") {
        actingEmployee = text(1);
        CashierShift shift;
        if (!shift.FindOpenShift()) {
            error = u"no open shift";
        } else {
            shift.OutDateTime = textTimestampNowMs();
            shift.OutCashPayments = 10;
            done = shift.SaveClosed(error);
        }
    } else if (op == "punch-in" || op == "punch-out") {
        const kelString today = textDateToday(), now = textTimeNow().left(4);
        done = op == "punch-in" ? PunchInOutRecord::PunchIn(text(1), today, now, error)
                                : PunchInOutRecord::PunchOut(text(1), today, now, error);
    } else if (op == "fulfilment") {
        GetSoftware()->SetOrderFulfillment(static_cast<int32_t>(number(1)));
        done = 1;
    } else if (op == "invoice") {
        // As the fuel invoice screen saves a new invoice: the vendor claimed, and the invoice must not
        // be there yet.
        const GasSheetRows rows{FuelPurchase::TableName(), {{u"SupplierID", text(1)}, {u"InvoiceNo", text(2)}},
                                u"TankID"};
        const ColumnValueList line{{kelString(u"SupplierID"), text(1)},
                                   {kelString(u"InvoiceNo"), text(2)},
                                   {kelString(u"InvoiceDate"), text(3)},
                                   {kelString(u"TankID"), text(4)},
                                   {kelString(u"Volume"), kelString(u"100")}};
        done = RewriteSheetRows(rows, {text(4)}, {}, {line}, error,
                                SheetClaims{Supplier::TableName(), {text(1)}, nullptr, &rows}) == SheetWrite::Saved;
    } else if (op == "day-load") {
        HeldRecords& held = heldRecords();
        held.sheet = GasSheetRows{FuelSale::TableName(), {{u"EntryDate", text(1)}}, u"TankID"};
        held.sheetColumns = {{kelString(u"EntryDate"), text(1)}};
        done = loadHeldSheet<FuelSale>(held, error);
    } else if (op == "invoice-load") {
        HeldRecords& held = heldRecords();
        held.sheet = GasSheetRows{FuelPurchase::TableName(), {{u"SupplierID", text(1)}, {u"InvoiceNo", text(2)}},
                                  u"TankID"};
        held.sheetColumns = {{kelString(u"SupplierID"), text(1)}, {kelString(u"InvoiceNo"), text(2)}};
        done = loadHeldSheet<FuelPurchase>(held, error);
    } else if (op == "day-save" || op == "invoice-save") {
        // As the screens save: the shown tank's rows replaced; an invoice with its vendor claimed, its
        // other lines following its vendor and number, and removed meanwhile said so.
        HeldRecords& held = heldRecords();
        const bool invoice = op == "invoice-save";
        ColumnValueList line = held.sheetColumns;
        line.push_back({kelString(u"TankID"), text(1)});
        line.push_back({kelString(invoice ? u"Volume" : u"Gallons"), text(2)});
        SheetClaims claims{{}, {}, &held.version};
        if (invoice) {
            claims = SheetClaims{Supplier::TableName(), {held.sheet.match[0].value}, &held.version, nullptr,
                                 removedElsewhereText};
        }
        done = RewriteSheetRows(held.sheet, {text(1)}, invoice ? held.sheetColumns : ColumnValueList{}, {line},
                                error, claims) == SheetWrite::Saved;
    } else if (op == "airtime-load") {
        done = heldRecords().airtime.FindByNativeID(text(1));
    } else if (op == "airtime-save") {
        AirtimePayment& held = heldRecords().airtime;
        held.ReferenceNumber = text(1);
        done = held.Save(error);
    } else if (op == "po-load") {
        done = heldRecords().purchaseOrder.FindByKeluid(text(1));
    } else if (op == "po-line") {
        PurchaseOrderHeader& held = heldRecords().purchaseOrder;
        held.AddDetail(text(1), u"CUP", kelString(), u"Cup", number(2), 4);
        done = held.Save(error);
    } else if (op == "po-remove") {
        const PurchaseOrderHeader& held = heldRecords().purchaseOrder;
        done = PurchaseOrderHeader::Remove(held.keluid, held.Revision, error);
    } else {
        answer.known = false;
        return answer;
    }
    answer.done = done != 0;
    if (!answer.done) answer.reason = error.isEmpty() ? std::string("refused") : error.toUtf8();
    return answer;
}

// The same for a line of words parted by blanks.
inline Answer run(const std::string& line, kelString& actingEmployee) {
    std::vector<std::string> words;
    for (size_t at = 0; at < line.size();) {
        const size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return run(words, actingEmployee);
}

} // namespace station
