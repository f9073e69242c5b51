#include "app/returns/printing/ReturnReceiptPrinter.h"

#include "app/shell/CompanyProfile.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelTextFieldHelper.h"
#include "gui/grids/kelGridColumn.h"
#include "records/BusinessSettings.h"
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

// The customer's telephone as the shop's telephone fields show it (in the telephone mask of the
// business settings), so that it reads like the company's beside it, which is stored so. A number that
// does not fill the mask (fewer digits, another country's) prints as it is stored.
kelString shownTelephone(const kelString& stored) {
    BusinessSettings settings;
    settings.LoadActive();
    kelTextFieldHelper mask;
    mask.setMask(settings.TelephoneMask);
    kelString text = stored;
    const kelString laid = mask.laidOut(text);
    return laid.compareTo(mask.getValue(text)) == 0 ? stored : laid;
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
        lineOf({P::Text(CompanyProfileText(profile.telephone), 50, 0),
                P::Text(shownTelephone(customer.Telephone), 50, 0)},
               textSize)};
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
