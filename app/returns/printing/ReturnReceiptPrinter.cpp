#include "app/returns/printing/ReturnReceiptPrinter.h"

#include "app/shell/CompanyProfile.h"
#include "db/DatabaseHooks.h"
#include "gui/grids/kelGridColumn.h"
#include "records/Customer.h"

namespace {

constexpr int32_t textSize = 12;

ReportLine lineOf(std::initializer_list<ReturnReceiptPrinter::Cell> cells, int32_t size) {
    ReportLine line;
    for (const ReturnReceiptPrinter::Cell& cell : cells) {
        line.cells.push_back(PrintedCell(cell.text, cell.share, cell.alignment, size, cell.bold));
        if (cell.amount) line.cells.back().valueKind = kelGridColumn::typeAmount;
    }
    return line;
}

// The receipt's first line, then the business beside the customer.
std::vector<ReportLine> receiptHeader(const kelString& firstLine, const kelString& customerKey) {
    using P = ReturnReceiptPrinter;
    Customer customer;
    if (customerKey.isEmpty() || !customer.FindByKeluid(customerKey)) customer.Reset();
    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);
    std::vector<ReportLine> header = {
        lineOf({P::Bold(firstLine, 100, 0)}, 16),
        lineOf({P::Text(kelString(), 100, 0)}, textSize),
        lineOf({P::Bold(CompanyProfileText(profile.companyName), 50, 0), P::Bold(customer.Name, 50, 0)}, textSize),
        lineOf({P::Text(CompanyProfileText(profile.addressLine1), 50, 0), P::Text(customer.AddressLine1, 50, 0)},
               textSize),
        lineOf({P::Text(CompanyProfileText(profile.addressLine2), 50, 0), P::Text(customer.AddressLine2, 50, 0)},
               textSize),
        lineOf({P::Text(CompanyProfileText(profile.telephone), 50, 0), P::Text(customer.Telephone, 50, 0)}, textSize)};
    for (int32_t i = 0; i < 3; ++i)
        header.push_back(lineOf({P::Text(kelString(), 100, 0)}, textSize));
    return header;
}

} // namespace

ReturnReceiptPrinter::ReturnReceiptPrinter(const kelString& firstLine, const kelString& customerKey)
    : printout(receiptHeader(firstLine, customerKey)) {}

void ReturnReceiptPrinter::PrintLine(std::initializer_list<Cell> cells) {
    printout.print(lineOf(cells, textSize));
}

void ReturnReceiptPrinter::PrintBlankLines(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        PrintLine({Text(kelString(), 100, 0)});
}

void ReturnReceiptPrinter::PrintTotal(const kelString& caption, double amount) {
    Cell value = Amount(amount, 15);
    value.bold = true;
    if (caption.isEmpty())
        PrintLine({Cell{kelString(), 85, 2, false, false}, value});
    else
        PrintLine({Bold(caption, 85, 2), value});
}
