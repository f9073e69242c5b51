#include "app/returns/printing/ReturnReceiptPrinter.h"

#include "app/shell/CompanyProfile.h"
#include "db/DatabaseHooks.h"
#include "gui/grids/kelGridColumn.h"
#include "records/Customer.h"

namespace {

const kelColor white(255, 255, 255);
const kelColor black(0, 0, 0);
constexpr const char16_t* fontFace = u"ARIAL";
constexpr int32_t textSize = 12;

} // namespace

ReturnReceiptPrinter::ReturnReceiptPrinter(const kelString& firstLine, const kelString& customerKey) {
    Customer customer;
    if (customerKey.isEmpty() || !customer.FindByKeluid(customerKey)) customer.Reset();
    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);

    auto headerLine = [this](std::initializer_list<Cell> cells, int32_t size) {
        printer.addHeaderLine(0, 0, 0);
        for (const Cell& cell : cells)
            printer.addHeaderText(cell.text, cell.share, cell.alignment, kelGridColumn::typeText, white, black,
                                  fontFace, size, cell.bold ? 1 : 0, 0, 0, 0);
    };
    headerLine({Bold(firstLine, 100, 0)}, 16);
    headerLine({Text(kelString(), 100, 0)}, textSize);
    headerLine({Bold(CompanyProfileText(profile.companyName), 50, 0), Bold(customer.Name, 50, 0)}, textSize);
    headerLine({Text(CompanyProfileText(profile.addressLine1), 50, 0), Text(customer.AddressLine1, 50, 0)},
               textSize);
    headerLine({Text(CompanyProfileText(profile.addressLine2), 50, 0), Text(customer.AddressLine2, 50, 0)},
               textSize);
    headerLine({Text(CompanyProfileText(profile.telephone), 50, 0), Text(customer.Telephone, 50, 0)}, textSize);
    for (int32_t i = 0; i < 3; ++i)
        headerLine({Text(kelString(), 100, 0)}, textSize);
}

void ReturnReceiptPrinter::PrintLine(std::initializer_list<Cell> cells) {
    printer.startLine(0, 0, 0);
    for (const Cell& cell : cells)
        printer.addText(cell.text, cell.share, cell.alignment,
                        cell.amount ? kelGridColumn::typeAmount : kelGridColumn::typeText, white, black, fontFace,
                        textSize, cell.bold ? 1 : 0, 0, 0, 0);
    printer.printLine();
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
