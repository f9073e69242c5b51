// A database as the previous release (schema version 2.0) leaves it, made in the test: the tables of
// today's build less what came after that release (every document's Revision, the lines'
// DiscountAmount, the version row's UpgradeComplete, the indexes of the open shifts and the open
// punches), stamped "2.0", with rows written as that release writes them (through the records' inserts,
// with the columns it knows):
//   - an order of Ann's of two lines at 8.25 % tax less 10 %: 2 x 10.00 and 1 x 22.40, each line's tax
//     stored to the cent, no discount share (the reports count 2.00 + 2.24 from the rate), the header's
//     total as that release worked it out (the unrounded sum, to the cent);
//   - two open shifts of one employee (that release kept no index of one open shift per user).
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/kelDateTime.h"
#include "core/kelLineAmounts.h"
#include "db/kelDatabase.h"
#include "records/SchemaBuild.h"

namespace recordtest {

template <class Base> class OnPreviousReleaseDatabase : public Base {
protected:
    static constexpr const char16_t* orderDay = u"20240305";
    static constexpr const char16_t* cashier = u"EMPLOYEE-3";
    // What the order's lines are worth as the reports count them: sales, discount (from the rates), tax.
    static constexpr double oldSales = 42.40, oldDiscount = 4.24;
    double oldTax = 0;
    kelString oldOrder;
    std::vector<kelString> oldLines;
    // The two open shifts, the earlier first.
    kelString earlierShift, laterShift;

    void makePreviousReleaseDatabase(const kelString& customer) {
        kelDatabase& db = this->db;
        ASSERT_EQ(1, BuildAllTables(db)) << db.GetLastError();
        for (const kelString& table : db.GetTableNames()) {
            for (const RecordsetColumn& column : db.GetTableColumns(table)) {
                if (column.name.equalsIgnoreCase(u"Revision")) {
                    ASSERT_EQ(1, db.Execute(kelString(u"ALTER TABLE ") + table + u" DROP COLUMN Revision"))
                        << db.GetLastError();
                }
            }
        }
        ASSERT_EQ(1, db.Execute(kelString(u"ALTER TABLE OrderDetail DROP COLUMN DiscountAmount"))) << db.GetLastError();
        ASSERT_EQ(1, db.Execute(kelString(u"ALTER TABLE DatabaseVersion DROP COLUMN UpgradeComplete")))
            << db.GetLastError();
        for (const auto& [table, index] :
             {std::pair{u"CashierShift", u"openshift"}, std::pair{u"PunchInOutRecord", u"open"}}) {
            ASSERT_EQ(1, db.DropIndex(kelString(table), kelString(table) + u'_' + index)) << db.GetLastError();
            if (this->onMariaDb()) {
                ASSERT_EQ(1, db.Execute(kelString(u"ALTER TABLE ") + table + u" DROP COLUMN " + index + u"_partial"))
                    << db.GetLastError();
            }
        }
        this->insertRow(u"DatabaseVersion", {{u"VersionNo", u"2.0"}});

        // The order, priced line by line as that release priced it and stored it to the cent.
        struct Line {
            double quantity, price;
        };
        double total = 0;
        oldTax = 0;
        oldLines.clear();
        std::vector<ColumnValueList> lines;
        for (const Line& line : {Line{2, 10.00}, Line{1, 22.40}}) {
            kelLine priced;
            priced.quantity = line.quantity;
            priced.unitPrice = line.price;
            priced.tax1Rate = 8.25;
            priced.discountRate = 10;
            const kelLineAmounts amounts = ComputeLineAmounts(priced);
            total += amounts.base + amounts.tax1 - amounts.discount;
            oldTax += kelString(amounts.tax1, 2).toDouble();
            lines.push_back({{u"ProductID", u"P-CUP"},
                             {u"Sku", u"CUP"},
                             {u"Name", u"Cup"},
                             {u"CustomerID", customer},
                             {u"EmployeeID", cashier},
                             {u"OrderQuantity", kelString(line.quantity, 2)},
                             {u"ShippedQuantity", kelString(line.quantity, 2)},
                             {u"UnitPrice", kelString(line.price, 2)},
                             {u"Tax1Rate", u"8.25"},
                             {u"Tax1Amount", kelString(amounts.tax1, 2)},
                             {u"DiscountRate", u"10.00"}});
        }
        oldOrder = this->insertRow(u"OrderHeader", {{u"OrderDate", orderDay},
                                                    {u"CustomerID", customer},
                                                    {u"EmployeeID", cashier},
                                                    {u"OrderStatus", u"New"},
                                                    {u"OrderTotal", kelString(total, 2)},
                                                    {u"PaymentsTotal", u"0.00"}});
        for (ColumnValueList& line : lines) {
            line.push_back({u"OrderID", oldOrder});
            oldLines.push_back(this->insertRow(u"OrderDetail", line));
        }
        // The same cashier's shifts, both open, each written on its day.
        setClockOverride(kelClockReading{2024, 3, 4, 8, 0, 0, 0});
        earlierShift = this->insertRow(
            u"CashierShift",
            {{u"EmployeeID", cashier}, {u"IsCheckedOut", u"N"}, {u"EntryDate", u"20240304"}, {u"InDateTime", u"20240304080000"}});
        setClockOverride(kelClockReading{2024, 3, 5, 8, 0, 0, 0});
        laterShift = this->insertRow(
            u"CashierShift",
            {{u"EmployeeID", cashier}, {u"IsCheckedOut", u"N"}, {u"EntryDate", u"20240305"}, {u"InDateTime", u"20240305080000"}});
        clearClockOverride();
    }

    // The start-up of this release on it: the outdated warning, then the rebuild that follows it.
    void upgradeAsTheStartUpDoes() {
        ASSERT_EQ(databaseOutdated, CheckDatabaseVersion(ProgramSchemaVersion()));
        ASSERT_EQ(1, BuildAndStampSchema(this->db)) << this->db.GetLastError();
    }
};

} // namespace recordtest
