// The import types' tables against the records they fill: every target column names a column of its
// record whose member takes what the fill gives (a text, a number, a whole number or a flag), the
// captions of a type are unique, and each type has its number of columns in the type list's order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "app/admin/import/ImportTypes.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/Supplier.h"

namespace {

// The kind of member the fill writes: 0 text, 1 double, 2 whole number, 3 flag.
int expectedMember(ImportFill fill) {
    switch (fill) {
    case ImportFill::Number: return 1;
    case ImportFill::WholeNumber: return 2;
    case ImportFill::Flag: return 3;
    default: return 0;
    }
}

template <class Record> void checkColumns(const ImportTypeSpec& type) {
    std::set<std::string> captions;
    for (const ImportColumnSpec& column : type.columns) {
        SCOPED_TRACE(kelString(column.caption).toUtf8());
        EXPECT_TRUE(captions.insert(kelString(column.caption).toUtf8()).second) << "a caption twice";
        int found = -1;
        for (const auto& recordColumn : Record::ColumnTable().columns) {
            if (!column.RecordColumn().equalsIgnoreCase(recordColumn.name)) continue;
            found = std::visit(
                [](auto member) {
                    using Member = decltype(member);
                    if constexpr (std::is_same_v<Member, kelString Record::*>) return 0;
                    if constexpr (std::is_same_v<Member, double Record::*>) return 1;
                    if constexpr (std::is_same_v<Member, int32_t Record::*>) return 2;
                    if constexpr (std::is_same_v<Member, bool Record::*>) return 3;
                    return 9;
                },
                recordColumn.member);
        }
        EXPECT_EQ(found, expectedMember(column.fill)) << kelString(column.fieldName).toUtf8();
    }
}

} // namespace

TEST(ImportTypes, EveryTargetColumnFillsAColumnOfItsRecord) {
    const auto& types = ImportTypes();
    ASSERT_EQ(types.size(), 5u);
    const struct {
        const char* value;
        const char* title;
        size_t columns;
    } expected[] = {{"CUSTOMERS", "Import Customers", 26},
                    {"EMPLOYEES", "Import Employees", 23},
                    {"SUPPLIERS", "Import Suppliers", 9},
                    {"PRODUCTS", "Import Products", 31},
                    {"PRODUCTPARTS", "Import Product Parts", 7}};
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(kelString(types[i].value).toUtf8(), expected[i].value);
        EXPECT_EQ(kelString(types[i].title).toUtf8(), expected[i].title);
        EXPECT_EQ(types[i].columns.size(), expected[i].columns) << expected[i].value;
    }
    checkColumns<Customer>(types[0]);
    checkColumns<Employee>(types[1]);
    checkColumns<Supplier>(types[2]);
    checkColumns<Product>(types[3]);
    checkColumns<ProductPart>(types[4]);
    EXPECT_EQ(FindImportType(u"products"), &types[3]);
    EXPECT_EQ(FindImportType(u"Select..."), nullptr);
}
