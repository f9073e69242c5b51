#include "app/staff/PayrollReport.h"

#include <vector>

#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelLinePrinter.h"
#include "records/Employee.h"
#include "records/PayrollRecord.h"
#include "records/RecordOperations.h"

namespace {

const kelColor white(255, 255, 255);
const kelColor black(0, 0, 0);
const kelColor titleBlue(53, 102, 151);
constexpr const char16_t* fontFace = u"ARIAL";
constexpr int32_t leftAligned = 0;
constexpr int32_t rightAligned = 2;
constexpr int32_t plainText = 1;

// One payment as the printout reads it: every value as stored text.
struct Payment {
    kelString employeeId;
    kelString reference;
    kelString gross;
    kelString net;
    std::vector<std::pair<kelString, kelString>> deductions;
};

// The payments of the date in the order they were written. Deleted (deactivated) rows do not count.
std::vector<Payment> paymentsOf(const kelString& date) {
    std::vector<Payment> payments;
    SqlStatement query(kelString(u"SELECT * FROM ") + PayrollRecord::TableName() + u" WHERE PaymentDate = ");
    query.appendText(date);
    query.append(u" AND (isactive IS NULL OR isactive <> 'N') ORDER BY NativeID");
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) return payments;
    while (cursor.FetchNext()) {
        Payment payment{cursor.GetValue(u"EmployeeID"), cursor.GetValue(u"ReferenceNumber"),
                        cursor.GetValue(u"GrossPay"), cursor.GetValue(u"NetPay"), {}};
        for (int32_t k = 1; k <= 9; ++k) {
            const kelString number(k);
            payment.deductions.emplace_back(cursor.GetValue(kelString(u"Deduction") + number + u"Name"),
                                            cursor.GetValue(kelString(u"Deduction") + number + u"Amount"));
        }
        payments.push_back(std::move(payment));
    }
    return payments;
}

// A stored amount with two decimals (the column keeps the number without its trailing zeros).
kelString money(const kelString& stored) { return kelString(stored.toDouble(), 2); }

// "First Last"; empty for a key that finds no employee.
kelString employeeName(const kelString& key) {
    Employee employee;
    if (key.isEmpty() || !employee.FindByKeluid(key)) return kelString();
    return employee.FirstName + u" " + employee.LastName;
}

struct Cell {
    kelString text;
    int32_t weight;
    int32_t alignment = rightAligned;
    int32_t bold = 0;
};

void printLine(kelLinePrinter& printer, std::initializer_list<Cell> cells) {
    printer.startLine(0, 0, 0);
    for (const Cell& cell : cells)
        printer.addText(cell.text, cell.weight, cell.alignment, plainText, white, black, fontFace, 12, cell.bold, 0, 0, 0);
    printer.printLine();
}

void addPageHeader(kelLinePrinter& printer, const kelString& date) {
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderText(kelString(u"PAYROLL RECORDS FOR DATE ") + formatTextDate(date), 100,
                          kelAlignment::centre, plainText, titleBlue, white, fontFace, 16, 1, 0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderText(u"EMPLOYEE", 70, leftAligned, plainText, white, black, fontFace, 12, 1, 0, 0, 0);
    printer.addHeaderText(u"GROSS PAY", 15, rightAligned, plainText, white, black, fontFace, 12, 1, 0, 0, 0);
    printer.addHeaderText(u"NET PAY", 15, rightAligned, plainText, white, black, fontFace, 12, 1, 0, 0, 0);
    printer.addHeaderLine(0, 0, 1);
    printer.addHeaderLine(0, 0, 0);
}

void printDetail(kelLinePrinter& printer, const Payment& payment, const kelString& employee) {
    printLine(printer, {Cell{kelString(u"Employee: ") + employee, 80, leftAligned, 1},
                        Cell{kelString(u"Reference#: ") + payment.reference, 20}});
    printLine(printer, {Cell{u"Gross Pay", 75}, Cell{money(payment.gross), 25}});
    printLine(printer, {Cell{u"DEDUCTION", 75}, Cell{u"AMOUNT", 25}});
    printer.printFlaggedBlankLine();
    // A deduction without a name is not printed, whatever its amount.
    for (const auto& [name, amount] : payment.deductions) {
        if (!name.isEmpty()) printLine(printer, {Cell{name, 75}, Cell{money(amount), 25}});
    }
    printer.printFlaggedBlankLine();
    printLine(printer, {Cell{u"Net Pay", 75}, Cell{money(payment.net), 25}});
    printer.printFlaggedBlankLine();
    printer.printBlankLine();
}

} // namespace

void PrintPayrollReport(const kelString& date, int32_t summary) {
    const std::vector<Payment> payments = paymentsOf(date);
    if (payments.empty()) return;
    kelLinePrinter printer;
    addPageHeader(printer, date);
    if (!printer.open()) return;
    double grossTotal = 0.0, netTotal = 0.0;
    for (const Payment& payment : payments) {
        // The totals add gross and net pay only, never the deductions.
        grossTotal += payment.gross.toDouble();
        netTotal += payment.net.toDouble();
        const kelString employee = employeeName(payment.employeeId) + u" (ID: " + payment.employeeId + u")";
        if (summary)
            printLine(printer, {Cell{employee, 70, leftAligned, 1}, Cell{money(payment.gross), 15},
                                Cell{money(payment.net), 15}});
        else
            printDetail(printer, payment, employee);
    }
    printer.printBlankLine();
    printer.printFlaggedBlankLine();
    printLine(printer, {Cell{u"TOTALS", 70, leftAligned, 1}, Cell{kelString(grossTotal, 2), 15},
                        Cell{kelString(netTotal, 2), 15}});
    printer.close();
}
