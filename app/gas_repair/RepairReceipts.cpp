#include "app/gas_repair/RepairReceipts.h"

#include <initializer_list>

#include "app/shell/CompanyProfile.h"
#include "core/kelDateTime.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelLinePrinter.h"
#include "records/AirtimePayment.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/RepairOrder.h"
#include "records/Supplier.h"

namespace {

const kelColor white(255, 255, 255);
const kelColor black(0, 0, 0);
const kelColor titleBlue(53, 102, 151);
constexpr const char16_t* fontFace = u"ARIAL";
constexpr int32_t leftAligned = 0;
constexpr int32_t plainText = 1;

// The header and footer that every page of both receipts repeats.
void addPageFrame(kelLinePrinter& printer, const kelString& title) {
    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);
    struct HeaderLine {
        kelString text;
        int32_t size;
    };
    for (const HeaderLine& line : {HeaderLine{CompanyProfileText(profile.companyName), 14},
                                   HeaderLine{CompanyProfileText(profile.addressLine1), 10},
                                   HeaderLine{CompanyProfileText(profile.addressLine2), 10},
                                   HeaderLine{CompanyProfileText(profile.telephone), 10},
                                   HeaderLine{CompanyProfileText(profile.website), 10}}) {
        printer.addHeaderLine(0, 0, 0);
        printer.addHeaderText(line.text, 100, leftAligned, plainText, white, black, fontFace, line.size, 1, 0, 0, 0);
    }
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderText(u"", 100, leftAligned, plainText, white, black, fontFace, 10, 0, 0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderText(title, 100, kelAlignment::centre, plainText, titleBlue, white, fontFace, 12, 1, 0,
                          0, 0);
    for (int32_t i = 0; i < 2; ++i) {
        printer.addHeaderLine(0, 0, 0);
        printer.addHeaderText(u"", 100, leftAligned, plainText, white, black, fontFace, 10, 0, 0, 0, 0);
    }

    printer.addFooterLine(0, 0, 1);
    printer.addFooterLine(0, 0, 0);
    printer.addFooterText(u"Thank you for your business, see you again soon!", 1, kelAlignment::centre,
                          plainText, white, black, fontFace, 10, 1, 0, 0, 0);
    printer.addFooterLine(0, 0, 1);
}

// One cell of a body line.
struct Cell {
    kelString text;
    int32_t bold = 0;
    int32_t weight = 25;
};

void printBodyLine(kelLinePrinter& printer, std::initializer_list<Cell> cells) {
    printer.startLine(0, 0, 0);
    for (const Cell& cell : cells)
        printer.addText(cell.text, cell.weight, leftAligned, plainText, white, black, fontFace, 10, cell.bold, 0, 0, 0);
    printer.printLine();
}

Cell label(const kelString& text) { return Cell{text, 1}; }
Cell value(const kelString& text) { return Cell{text, 0}; }

kelString employeeName(const kelString& employeeId) {
    if (employeeId.equalsIgnoreCase(u"0")) return kelString(u"Admin");
    Employee employee;
    if (employeeId.isEmpty() || !employee.FindByKeluid(employeeId)) return employeeId;
    return employee.FirstName + u" " + employee.LastName;
}

kelString carrierName(const kelString& carrierId) {
    Supplier carrier;
    if (carrierId.isEmpty() || !carrier.FindByKeluid(carrierId)) return carrierId;
    return carrier.Name;
}

kelString customerName(const kelString& customerId) {
    Customer customer;
    if (customerId.isEmpty() || !customer.FindByKeluid(customerId)) return customerId;
    return customer.Name;
}

kelString money(double amount) { return kelString(amount, 2); }

// The lines from the amounts on, the same on both repair receipts.
void printRepairState(kelLinePrinter& printer, const RepairOrder& order) {
    printBodyLine(printer, {label(u"Estimated Repair Amount:"), value(money(order.EstimatedRepairAmount)),
                            label(u"Deposit Amount:"), value(money(order.PaymentAmount))});
    printBodyLine(printer, {label(u"Repair Status: "), value(order.RepairStatus), label(u""), value(u"")});
    printBodyLine(printer, {label(u"Returned To Owner:"), value(order.ReturnedToOwner ? u"Yes" : u"No"),
                            label(u"Date Returned To Owner:"),
                            value(order.ReturnedToOwner ? ReceiptDateText(order.ReturnedToOwnerDate)
                                                        : kelString(u"N/A"))});
    printBodyLine(printer, {Cell{u"Note:", 1, 10}, Cell{order.Description, 0, 90}});
}

} // namespace

kelString ReceiptDateText(const kelString& stored) {
    if (stored.isEmpty() || stored.compareTo(u"19000101") <= 0) return kelString();
    return formatTextDate(stored);
}

void PrintRepairOrderReceipt(const kelString& nativeId) {
    RepairOrder order;
    if (nativeId.isEmpty() || !order.FindByNativeID(nativeId)) return;
    kelLinePrinter printer;
    addPageFrame(printer, u"Repair Order Receipt");
    if (!printer.open()) return;
    const kelString employee = employeeName(order.EmployeeID);
    const kelString carrier = carrierName(order.CarrierID);
    const kelString customer = customerName(order.CustomerID);
    printBodyLine(printer, {label(u"Carrier:"), value(carrier), label(u"Customer:"), value(customer)});
    printBodyLine(printer, {label(u"Employee:"), value(employee), label(u"Payment Date: "),
                            value(ReceiptDateText(order.EntryDate))});
    printBodyLine(printer, {label(u"IMEI:"), value(order.IMEI), label(u"Mobile Number:"), value(order.Telephone)});
    printRepairState(printer, order);
    printer.close();
}

void PrintAirtimePaymentReceipt(const kelString& nativeId) {
    AirtimePayment payment;
    if (nativeId.isEmpty() || !payment.FindByNativeID(nativeId)) return;
    kelLinePrinter printer;
    addPageFrame(printer, u"Airtime Payment Receipt");
    if (!printer.open()) return;
    const kelString employee = employeeName(payment.EmployeeID);
    const kelString carrier = carrierName(payment.CarrierID);
    const kelString customer = customerName(payment.CustomerID);
    printBodyLine(printer, {label(u"Carrier:"), value(carrier), label(u"Customer:"), value(customer)});
    printBodyLine(printer, {label(u"Employee:"), value(employee), label(u"Payment Date: "),
                            value(ReceiptDateText(payment.EntryDate))});
    printBodyLine(printer,
                  {label(u"IMEI:"), value(payment.IMEI), label(u"Mobile Number:"), value(payment.Telephone)});
    const bool confirmed = !payment.ReferenceNumber.isEmpty();
    printBodyLine(printer, {label(u"Payment Amount:"), value(money(payment.PaymentAmount)),
                            value(confirmed ? u"Carrier Confimation:" : u""), value(payment.ReferenceNumber)});
    printBodyLine(printer, {Cell{u"Note:", 1, 10}, Cell{payment.Description, 0, 90}});
    printer.close();
}

void PrintGeneralRepairReceipt(const kelString& nativeId) {
    RepairOrder order;
    if (nativeId.isEmpty() || !order.FindByNativeID(nativeId)) return;
    kelLinePrinter printer;
    addPageFrame(printer, u"Repair Order Receipt");
    if (!printer.open()) return;
    printBodyLine(printer, {label(u"Employee:"), value(employeeName(order.EmployeeID)), label(u"Payment Date: "),
                            value(ReceiptDateText(order.EntryDate))});
    printBodyLine(printer, {label(u"Telephone Number:"), value(order.Telephone), label(u""), value(u"")});
    printRepairState(printer, order);
    printer.close();
}
