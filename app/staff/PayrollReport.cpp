#include "app/staff/PayrollReport.h"

#include <vector>

#include "app/reports/viewer/ReportPrintout.h"
#include "app/shell/UserRights.h"
#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "records/Employee.h"
#include "records/PayrollRecord.h"
#include "records/RecordOperations.h"

namespace {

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

// A body cell: 12 points in black on white, right-aligned unless given.
ReportCell cell(const kelString& text, int32_t weight, int32_t alignment = kelAlignment::right, bool bold = false) {
    return PrintedCell(text, weight, alignment, 0, bold);
}

// The title in its banner over the column headings, on every page.
std::vector<ReportLine> pageHeader(const kelString& date) {
    return {BannerLine(kelString(u"PAYROLL RECORDS FOR DATE ") + formatTextDate(date)),
            EmptyLine(),
            ReportLine{{cell(u"EMPLOYEE", 70, kelAlignment::left, true), cell(u"GROSS PAY", 15, kelAlignment::right, true),
                        cell(u"NET PAY", 15, kelAlignment::right, true)}},
            SeparatorLine(),
            EmptyLine()};
}

void printDetail(ReportPrintout& printout, const Payment& payment, const kelString& employee) {
    printout.print({{cell(kelString(u"Employee: ") + employee, 80, kelAlignment::left, true),
                     cell(kelString(u"Reference#: ") + payment.reference, 20)}});
    printout.print({{cell(u"Gross Pay", 75), cell(money(payment.gross), 25)}});
    printout.print({{cell(u"DEDUCTION", 75), cell(u"AMOUNT", 25)}});
    printout.print(SeparatorLine());
    // A deduction without a name is not printed, whatever its amount.
    for (const auto& [name, amount] : payment.deductions) {
        if (!name.isEmpty()) printout.print({{cell(name, 75), cell(money(amount), 25)}});
    }
    printout.print(SeparatorLine());
    printout.print({{cell(u"Net Pay", 75), cell(money(payment.net), 25)}});
    printout.print(SeparatorLine());
    printout.print(EmptyLine());
}

} // namespace

void PrintPayrollReport(const kelString& date, int32_t summary) {
    // Pay is an administrator's to see, whoever asked for the printout.
    if (!CheckRight(getApplication().getMainWindow(), &EmployeePermissions::IsAdministrator, u"print the payroll"))
        return;
    const std::vector<Payment> payments = paymentsOf(date);
    if (payments.empty()) return;
    ReportPrintout printout(pageHeader(date));
    if (!printout.open()) return;
    double grossTotal = 0.0, netTotal = 0.0;
    for (const Payment& payment : payments) {
        // The totals add gross and net pay only, never the deductions.
        grossTotal += payment.gross.toDouble();
        netTotal += payment.net.toDouble();
        const kelString employee = employeeName(payment.employeeId) + u" (ID: " + payment.employeeId + u")";
        if (summary)
            printout.print({{cell(employee, 70, kelAlignment::left, true), cell(money(payment.gross), 15),
                             cell(money(payment.net), 15)}});
        else
            printDetail(printout, payment, employee);
    }
    printout.print(EmptyLine());
    printout.print(SeparatorLine());
    printout.print({{cell(u"TOTALS", 70, kelAlignment::left, true), cell(kelString(grossTotal, 2), 15),
                     cell(kelString(netTotal, 2), 15)}});
    printout.close();
}
