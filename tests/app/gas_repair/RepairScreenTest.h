// The fixture of the repair screens and their receipts: the pickers' fixture (a main frame on the
// headless display, today stopped at 2025-01-15, a data folder and a real SQLite application database)
// with the repair shop's part (RepairShop); the receipts are read back with pdftotext.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/CompanyProfile.h"
#include "app/shell/MasterDataTest.h"
#include "app/shell/search/SearchDialog.h"
#include "core/App_Software.h"
#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Print.h"
#include "records/RepairOrder.h"
#include "records/AirtimePayment.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/Supplier.h"
#include "support/PrintingGuard.h"

namespace repairtest {

namespace hl = compat::headless;
using masterdata::clickCell;
using masterdata::column;
using masterdata::count;
using masterdata::scalar;

// The repair shop's part of a fixture: the repair, airtime and employee tables, the administrator
// logged in, a company profile, and the "PDF" printer chosen in the print dialog, printing into a
// folder under the test's home. A fixture prepares it over its database and releases it again.
struct RepairShop {
    corvanta::test::PrintingGuard printing;

    void prepare(IDatabase& db, const std::filesystem::path& home) {
        ASSERT_EQ(db.BeginTransaction(), 1);
        for (auto create : {&RepairOrder::CreateTable, &AirtimePayment::CreateTable, &Employee::CreateTable})
            create(db);
        ASSERT_EQ(db.CommitTransaction(), 1);
        getApplication().userKey = u"0";
        CompanyProfile profile;
        SetCompanyProfileText(profile.companyName, u"GOLDEN HOUR JEWELERS");
        SetCompanyProfileText(profile.addressLine1, u"12 Main Street");
        SetCompanyProfileText(profile.addressLine2, u"Springfield, IL 62701");
        SetCompanyProfileText(profile.telephone, u"555-0100");
        SetCompanyProfileText(profile.website, u"www.goldenhour.example");
        ASSERT_EQ(SaveCompanyProfile(&db, profile), 1);
        compat::SetPdfPrinterFolder((home / "Printouts").string());
    }
    void release() {}
    // A stored repair order; gives its number.
    static kelString storeRepair(RepairOrder order) {
        kelString error;
        EXPECT_EQ(order.Save(error), 1) << error.toUtf8();
        return order.NativeID;
    }
};

// The phone shop's part: the cell-phone edition (the fixture's ApplicationGuard puts the edition back),
// a customer and a carrier, and the clerk's way of taking a carrier or customer in the picker that a
// "Select Carrier" or "Select Customer" opened.
struct CellularShop {
    kelString customerKey;
    kelString carrierKey;

    void prepare() {
        GetSoftware()->SetEdition(u"VelCellular");
        kelString error;
        Customer customer;
        customer.FirstName = u"Ada";
        customer.LastName = u"Lovelace";
        ASSERT_EQ(customer.Save(error), 1) << error.toUtf8();
        customerKey = customer.keluid;
        Supplier carrier;
        carrier.Name = u"Northwind Mobile";
        ASSERT_EQ(carrier.Save(error), 1) << error.toUtf8();
        carrierKey = carrier.keluid;
    }
    // In the step after the picker opened: a double click on the row of that carrier or customer.
    static void chooseCarrier(const char16_t* name = u"Northwind Mobile") { choose(u"name", name); }
    static void chooseCustomer(const char16_t* lastName = u"Lovelace") { choose(u"LastName", lastName); }

private:
    static void choose(const char16_t* column, const char16_t* value) {
        auto* search = dynamic_cast<SearchDialog*>(windowObjectOf(GetActiveWindow()));
        ASSERT_NE(search, nullptr) << "no picker is open";
        kelGrid& grid = search->GetGrid();
        for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
            kelString shown;
            grid.getCellValue(row, column, shown);
            if (shown.compareTo(value) != 0) continue;
            const kelRect cell = grid.getCellRect(row, 0);
            ASSERT_GT(cell.width, 0) << "the row was not painted";
            hl::DoubleClick(search->getHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
            return;
        }
        FAIL() << kelString(value).toUtf8() << " is not listed";
    }
};

class RepairScreenTest : public masterdata::MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        shop.prepare(db(), home.root());
    }
    void release() override {
        shop.release();
        MasterDataTest::release();
    }

    static kelString storeRepair(RepairOrder order) { return RepairShop::storeRepair(std::move(order)); }

    static size_t jobCount() { return compat::PrintJobRecords().size(); }
    // The text of the last printed job with runs of blanks made single; "" when none was printed.
    static std::string lastPrintout() {
        const auto& jobs = compat::PrintJobRecords();
        if (jobs.empty() || jobs.back().pdfPath.empty()) return {};
        std::string text = corvanta::test::pdfText(jobs.back().pdfPath), out;
        for (char c : text) {
            if (c == ' ' && !out.empty() && (out.back() == ' ' || out.back() == '\n')) continue;
            if (c == '\n' && !out.empty() && out.back() == ' ') out.pop_back();
            out.push_back(c);
        }
        return out;
    }
    // The printed line that begins with the text, "" when there is none.
    static std::string lineStarting(const std::string& text, const std::string& start) {
        size_t from = 0;
        while (from < text.size()) {
            size_t end = text.find_first_of("\n\f", from);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(from, end - from);
            while (!line.empty() && line.front() == ' ') line.erase(0, 1);
            if (line.rfind(start, 0) == 0) return line;
            from = end + 1;
        }
        return {};
    }

    RepairShop shop;
};

} // namespace repairtest
