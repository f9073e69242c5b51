#include "app/reports/fixed/CellularReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "db/ReadOnlyCursor.h"
#include "gui/platform/kelAlignment.h"

namespace {

// Every column of the table's rows entered within the range (and of the customer), newest first.
SqlStatement rowsOfRange(const char16_t* table, const kelString& fromDate, const kelString& toDate,
                         const kelString& customerKey) {
    SqlStatement query(kelString(u"SELECT * FROM ") + table + u" WHERE EntryDate >= ");
    query.appendText(fromDate).append(u" AND EntryDate <= ").appendText(toDate);
    if (!customerKey.isEmpty()) query.append(u" AND CustomerID = ").appendText(customerKey);
    query.append(u" ORDER BY EntryDate DESC");
    return query;
}

kelString shownReturnedDate(ReadOnlyCursor& row) {
    return row.GetValue(u"ReturnedToOwner").equalsIgnoreCase(u"Y") ? row.GetValue(u"ReturnedToOwnerDate")
                                                                    : kelString();
}

} // namespace

void ShowAirtimePaymentsReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                               const kelString& customerKey) {
    FixedReport report = DatedReport(u"AIRTIME PAYMENTS REPORT", fromDate, toDate);
    report.query = rowsOfRange(u"AirtimePayment", fromDate, toDate, customerKey);
    AddColumns(report, {{u"Entry Date", u"EntryDate", 1, kelAlignment::centre, 7},
                        {u"IMEI", u"IMEI", 2, kelAlignment::left, 1},
                        {u"Telephone", u"Telephone", 2, kelAlignment::left, 1},
                        {u"Description", u"Description", 3, kelAlignment::left, 1},
                        {u"Amount", u"PaymentAmount", 1, kelAlignment::right, 18}});
    ShowFixedReport(parent, report);
}

void ShowRepairsReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                       const kelString& customerKey) {
    FixedReport report = DatedReport(u"REPAIRS REPORT", fromDate, toDate);
    report.query = rowsOfRange(u"RepairOrder", fromDate, toDate, customerKey);
    AddColumns(report,
               {{u"Entry Date", u"EntryDate", 1, kelAlignment::centre, 7},
                {u"IMEI", u"IMEI", 2, kelAlignment::left, 1},
                {u"Telephone", u"Telephone", 2, kelAlignment::left, 1},
                {u"Status", u"RepairStatus", 1, kelAlignment::left, 1},
                {u"Returned to Owner", u"ReturnedToOwner", 1, kelAlignment::centre, 4, kelAlignment::right},
                {u"Returned Date", u"ShownReturnedDate", 1, kelAlignment::centre, 7, kelAlignment::right}});
    report.computedValues.emplace_back(u"ShownReturnedDate", shownReturnedDate);
    ShowFixedReport(parent, report);
}
