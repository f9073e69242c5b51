#include "app/admin/import/ImportRecordFill.h"

#include <type_traits>
#include <variant>

#include "core/kelDateTime.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/Supplier.h"

namespace {

kelString Gendered(const kelString& text) {
    const char16_t first = text.upperCharAt(0);
    if (first == u'M') return kelString(u"M");
    if (first == u'F') return kelString(u"F");
    return kelString();
}

kelString Trimmed(kelString text, const char16_t* blank) {
    text.trim();
    return text.isEmpty() ? kelString(blank) : text;
}

// The cell as its text column holds it.
kelString TextValue(const ImportedCell& cell) {
    switch (cell.column->fill) {
    case ImportFill::Date: return parseDateInput(cell.text);
    case ImportFill::Gender: return Gendered(cell.text);
    case ImportFill::Category: return Trimmed(cell.text, u"1");
    case ImportFill::Department: return Trimmed(cell.text, u"--");
    default: return cell.text;
    }
}

// Fills the record column of the cell; 0 with the reason when the record has no such column.
template <class Record>
int32_t FillColumn(Record& record, const ImportedCell& cell, std::vector<kelString>& filled, kelString& error) {
    const kelString& name = cell.column->recordColumn;
    for (const auto& column : Record::ColumnTable().columns) {
        if (!name.equalsIgnoreCase(column.name)) continue;
        bool again = false;
        for (const kelString& earlier : filled) again = again || earlier.equalsIgnoreCase(name);
        filled.push_back(name);
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, kelString Record::*>) {
                    kelString value = TextValue(cell);
                    kelString& target = record.*member;
                    if (!again || target.isEmpty())
                        target = value;
                    else if (!value.isEmpty())
                        target = target + u"\r\n" + value;
                } else if constexpr (std::is_same_v<Member, double Record::*>) {
                    record.*member = cell.text.toDouble();
                } else if constexpr (std::is_same_v<Member, int32_t Record::*>) {
                    record.*member = cell.text.toLong();
                } else if constexpr (std::is_same_v<Member, bool Record::*>) {
                    record.*member = cell.text.equalsIgnoreCase(u"Y") || cell.text.equalsIgnoreCase(u"TRUE");
                }
            },
            column.member);
        return 1;
    }
    error = kelString(u"The record has no column ") + name;
    return 0;
}

template <class Record>
int32_t FillRecord(Record& record, const std::vector<ImportedCell>& cells, kelString& error) {
    std::vector<kelString> filled;
    for (const ImportedCell& cell : cells) {
        if (cell.column->fill == ImportFill::ProductLookup) continue;
        if (!FillColumn(record, cell, filled, error)) return 0;
    }
    return 1;
}

template <class Record> int32_t SaveNew(const std::vector<ImportedCell>& cells, kelString& error) {
    Record record;
    if (!FillRecord(record, cells, error)) return 0;
    return record.Save(error);
}

int32_t SaveProduct(const std::vector<ImportedCell>& cells, kelString& error) {
    Product product;
    product.CategoryID = u"1";
    if (!FillRecord(product, cells, error)) return 0;
    return product.Save(error);
}

// A part belongs to the product that the products' import stored under the imported id of its cell.
int32_t SaveProductPart(const std::vector<ImportedCell>& cells, kelString& error) {
    ProductPart part;
    part.ProductID = kelString();
    kelString importedId;
    for (const ImportedCell& cell : cells)
        if (cell.column->fill == ImportFill::ProductLookup) importedId = cell.text;
    if (!FillRecord(part, cells, error)) return 0;
    if (importedId.isEmpty()) {
        error = u"The PRODUCT ID is blank";
        return 0;
    }
    Product product;
    if (!product.FindByImportedProductID(importedId)) {
        error = kelString(u"No imported product has the PRODUCT ID ") + importedId;
        return 0;
    }
    part.ProductID = product.GetKeluid();
    return part.Save(error);
}

} // namespace

int32_t SaveImportedRow(const kelString& type, const std::vector<ImportedCell>& cells, kelString& error) {
    error = kelString();
    if (type.equalsIgnoreCase(u"CUSTOMERS")) return SaveNew<Customer>(cells, error);
    if (type.equalsIgnoreCase(u"EMPLOYEES")) return SaveNew<Employee>(cells, error);
    if (type.equalsIgnoreCase(u"SUPPLIERS")) return SaveNew<Supplier>(cells, error);
    if (type.equalsIgnoreCase(u"PRODUCTS")) return SaveProduct(cells, error);
    if (type.equalsIgnoreCase(u"PRODUCTPARTS")) return SaveProductPart(cells, error);
    error = kelString(u"There is no import of ") + type;
    return 0;
}
