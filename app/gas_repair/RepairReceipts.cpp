#include "app/gas_repair/RepairReceipts.h"

#include <initializer_list>

#include "app/reports/viewer/ReportPrintout.h"
#include "app/shell/CompanyProfile.h"
#include "core/kelDateTime.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/AirtimePayment.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/RepairOrder.h"
#include "records/Supplier.h"

namespace {

constexpr int32_t bodySize = 10;

// An empty line of the body's height.
ReportLine blankLine() { return ReportLine{{PrintedCell(kelString(), 100, kelAlignment::left, bodySize)}}; }

// What every page of both receipts repeats: the company at the top with the title in its banner, and
// the thank-you line between two rules at the bottom.
ReportPrintout receiptPrintout(const kelString& title) {
    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);
    std::vector<ReportLine> header;
    struct CompanyLine {
        kelString text;
        int32_t size;
    };
    for (const CompanyLine& line : {CompanyLine{CompanyProfileText(profile.companyName), 14},
                                    CompanyLine{CompanyProfileText(profile.addressLine1), bodySize},
                                    CompanyLine{CompanyProfileText(profile.addressLine2), bodySize},
                                    CompanyLine{CompanyProfileText(profile.telephone), bodySize},
                                    CompanyLine{CompanyProfileText(profile.website), bodySize}})
        header.push_back(ReportLine{{PrintedCell(line.text, 100, kelAlignment::left, line.size, true)}});
    header.push_back(blankLine());
    header.push_back(BannerLine(title, 12));
    header.push_back(blankLine());
    header.push_back(blankLine());
    const ReportLine thanks{{PrintedCell(u"Thank you for your business, see you again soon!", 1, kelAlignment::centre,
                                         bodySize, true)}};
    return ReportPrintout(header, {SeparatorLine(), thanks, SeparatorLine()});
}

// One cell of a body line.
struct Cell {
    kelString text;
    int32_t bold = 0;
    int32_t weight = 25;
};

void printBodyLine(ReportPrintout& printout, std::initializer_list<Cell> cells) {
    ReportLine line;
    for (const Cell& cell : cells)
        line.cells.push_back(PrintedCell(cell.text, cell.weight, kelAlignment::left, bodySize, cell.bold != 0));
    printout.print(line);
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
void printRepairState(ReportPrintout& printout, const RepairOrder& order) {
    printBodyLine(printout, {label(u"Estimated Repair Amount:"), value(money(order.EstimatedRepairAmount)),
                            label(u"Deposit Amount:"), value(money(order.PaymentAmount))});
    printBodyLine(printout, {label(u"Repair Status: "), value(order.RepairStatus), label(u""), value(u"")});
    printBodyLine(printout, {label(u"Returned To Owner:"), value(order.ReturnedToOwner ? u"Yes" : u"No"),
                            label(u"Date Returned To Owner:"),
                            value(order.ReturnedToOwner ? ReceiptDateText(order.ReturnedToOwnerDate)
                                                        : kelString(u"N/A"))});
    printBodyLine(printout, {Cell{u"Note:", 1, 10}, Cell{order.Description, 0, 90}});
}

} // namespace

kelString ReceiptDateText(const kelString& stored) {
    if (stored.isEmpty() || stored.compareTo(u"19000101") <= 0) return kelString();
    return formatTextDate(stored);
}

void PrintRepairOrderReceipt(const kelString& nativeId) {
    RepairOrder order;
    if (nativeId.isEmpty() || !order.FindByNativeID(nativeId)) return;
    ReportPrintout printout = receiptPrintout(u"Repair Order Receipt");
    if (!printout.open()) return;
    const kelString employee = employeeName(order.EmployeeID);
    const kelString carrier = carrierName(order.CarrierID);
    const kelString customer = customerName(order.CustomerID);
    printBodyLine(printout, {label(u"Carrier:"), value(carrier), label(u"Customer:"), value(customer)});
    printBodyLine(printout, {label(u"Employee:"), value(employee), label(u"Payment Date: "),
                            value(ReceiptDateText(order.EntryDate))});
    printBodyLine(printout, {label(u"IMEI:"), value(order.IMEI), label(u"Mobile Number:"), value(order.Telephone)});
    printRepairState(printout, order);
    printout.close();
}

void PrintAirtimePaymentReceipt(const kelString& nativeId) {
    AirtimePayment payment;
    if (nativeId.isEmpty() || !payment.FindByNativeID(nativeId)) return;
    ReportPrintout printout = receiptPrintout(u"Airtime Payment Receipt");
    if (!printout.open()) return;
    const kelString employee = employeeName(payment.EmployeeID);
    const kelString carrier = carrierName(payment.CarrierID);
    const kelString customer = customerName(payment.CustomerID);
    printBodyLine(printout, {label(u"Carrier:"), value(carrier), label(u"Customer:"), value(customer)});
    printBodyLine(printout, {label(u"Employee:"), value(employee), label(u"Payment Date: "),
                            value(ReceiptDateText(payment.EntryDate))});
    printBodyLine(printout,
                  {label(u"IMEI:"), value(payment.IMEI), label(u"Mobile Number:"), value(payment.Telephone)});
    const bool confirmed = !payment.ReferenceNumber.isEmpty();
    printBodyLine(printout, {label(u"Payment Amount:"), value(money(payment.PaymentAmount)),
                            value(confirmed ? u"Carrier Confimation:" : u""), value(payment.ReferenceNumber)});
    printBodyLine(printout, {Cell{u"Note:", 1, 10}, Cell{payment.Description, 0, 90}});
    printout.close();
}

void PrintGeneralRepairReceipt(const kelString& nativeId) {
    RepairOrder order;
    if (nativeId.isEmpty() || !order.FindByNativeID(nativeId)) return;
    ReportPrintout printout = receiptPrintout(u"Repair Order Receipt");
    if (!printout.open()) return;
    printBodyLine(printout, {label(u"Employee:"), value(employeeName(order.EmployeeID)), label(u"Payment Date: "),
                            value(ReceiptDateText(order.EntryDate))});
    printBodyLine(printout, {label(u"Telephone Number:"), value(order.Telephone), label(u""), value(u"")});
    printRepairState(printout, order);
    printout.close();
}
