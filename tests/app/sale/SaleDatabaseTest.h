// The fixture of the sale screen and the dialogs it opens: the headless window layer with a main frame
// (dialogs run modally over it, steps act on them as a user would), today stopped at 2025-01-15, a data
// folder of the test's own with its images folder, and the application database on a real SQLite file
// with the program's whole schema (on the run's MariaDB server under CORVANTA_TEST_ENGINE=MariaDB). The
// administrator is logged in with every right; the edition is the retail edition unless a test chooses
// another. Rows are written by the record classes.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Print.h"
#include "core/App_Software.h"
#include "core/kelUserRights.h"
#include "db/IDatabase.h"
#include "db/SqlStatement.h"
#include "db/kelDatabase.h"
#include "gui/controls/AskDialogSupport.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/RecordOperations.h"
#include "records/SchemaBuild.h"
#include "records/SchemaDatabase.h"
#include "support/GridCells.h"
#include "support/MariaDbTestServer.h"
#include "support/PrintingGuard.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

#include "app/shell/UserRights.h"

namespace saletest {

namespace hl = compat::headless;
using corvanta::test::clickCell;
using corvanta::test::column;
using corvanta::test::count;
using corvanta::test::scalar;

inline std::string u8(const kelString& text) {
    return text.toUtf8();
}

class SaleDatabaseTest : public corvanta::test::FramedScreenTest, public askdialogs::DialogInput {
protected:
    void prepare() override {
        getApplication().setOnScreenKeyboard(0);
        dataFolder = home.root() / "Corvanta";
        std::filesystem::create_directories(dataFolder / "images");
        const std::string settings = (dataFolder / "VelRetail.ini").string();
        std::ofstream(settings, std::ios::binary)
            << "[CONNECTIONTYPE]\r\nSqlDialect=" << (onMariaDb() ? "MARIADB" : "SQLITE") << "\r\n";
        getApplication().init(kelString::fromUtf8(dataFolder.string()),
                              kelString::fromUtf8((dataFolder / "images").string()), kelString::fromUtf8(settings));
        getApplication().createDatabase(kelString::fromUtf8(settings));
        db = getApplication().getDatabase();
        ASSERT_NE(db, nullptr);
        if (onMariaDb()) {
            // A fresh database of the program's schema on the run's server, as a shop's stations share.
            std::string problem;
            const int port = corvanta::test::MariaDbTestServer::shared(problem);
            ASSERT_NE(port, 0) << "no MariaDB server for the test: " << problem;
            static int32_t counter = 0;
            serverDatabase = "sale_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
            ASSERT_EQ(db->CreateDatabase(kelString::fromUtf8(serverDatabase), {}, kelString(u"127.0.0.1"), port,
                                         kelString(u"root"), {}, 0),
                      1)
                << u8(db->GetLastError());
            ASSERT_EQ(BuildAllTables(*db), 1) << u8(db->GetLastError());
        } else {
            const std::filesystem::path file = dataFolder / "sale.db";
            ASSERT_TRUE(recordtest::writeSchemaDatabase(file));
            ASSERT_EQ(db->Open(kelString::fromUtf8(file.string()), {}, {}, 0, {}, {}, 0), 1);
        }
        logInAsAdministrator();
        GetSoftware()->SetEdition(u"VelRetail");
        GetSoftware()->SetOrderFulfillment(0);
    }
    // The application's state, the edition and the printing are put back by their guards.
    void release() override {
        if (!db) return;
        if (!serverDatabase.empty() && db->IsOpen()) db->Execute(kelString::fromUtf8("DROP DATABASE " + serverDatabase));
        db->Close();
    }

    // With CORVANTA_TEST_ENGINE=MariaDB (ctest's "<folder>@MariaDB/..." entries) the application
    // database is a fresh one on the MariaDB server of the run instead of a SQLite file.
    static bool onMariaDb() {
        const char* engine = ::getenv("CORVANTA_TEST_ENGINE");
        return engine && std::string(engine) == "MariaDB";
    }

    static void logInAsAdministrator() {
        getApplication().userKey = u"0";
        LoadUserRights(Employee(), getApplication().userRights);
    }
    // An employee with only the rights named (and the discount limit given, else that of the rights).
    static void logInAsEmployee(std::initializer_list<const char16_t*> rights, double maxDiscount = -1) {
        getApplication().userKey = u"E-CLERK";
        kelUserRights& granted = getApplication().userRights;
        granted.clear();
        EmployeePermissions permissions;
        for (const char16_t* right : rights)
            permissions.SetRight(right, true);
        permissions.CopyTo(granted);
        granted.maxDiscountPercent = maxDiscount >= 0 ? maxDiscount : (permissions.DiscountOrders ? 100.0 : 0.0);
    }

    // The receipt and the kitchen ticket go to the "PDF" printer, into a folder of the test's own.
    void usePdfPrinters() {
        compat::SetPdfPrinterFolder((home.root() / "Printouts").string());
        PrinterSettings receipt, kitchen;
        receipt.role = PrinterSettings::receiptRole;
        receipt.printerName = u"PDF";
        kitchen.role = PrinterSettings::kitchenRole;
        kitchen.printerName = u"PDF";
        ASSERT_EQ(kelPrinterRecordManager().savePrinters({receipt, kitchen}), 1);
    }
    // The text of every job printed so far, in order.
    static std::vector<std::string> printouts() {
        std::vector<std::string> out;
        for (const auto& job : compat::PrintJobRecords())
            out.push_back(job.pdfPath.empty() ? std::string() : corvanta::test::pdfText(job.pdfPath));
        return out;
    }

    static kelString addMethod(const char16_t* name, const char16_t* type) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        kelString error;
        EXPECT_EQ(method.Save(error), 1) << u8(error);
        return method.keluid;
    }
    static kelString addCustomer(const char16_t* name, double balance = 0) {
        Customer customer;
        customer.Name = name;
        customer.FirstName = name;
        customer.LastName = u"Test";
        customer.Balance = balance;
        kelString error;
        EXPECT_EQ(customer.Save(error), 1) << u8(error);
        return customer.keluid;
    }
    // A tax-exempt product of the price and stock; gives its keluid.
    static kelString addProduct(const char16_t* sku, const char16_t* name, double price, int32_t stock = 10,
                                const std::function<void(Product&)>& more = nullptr) {
        Product product;
        product.Sku = sku;
        product.Name = name;
        product.Price = price;
        product.CurrentInventory = stock;
        product.IsTaxExempt = true;
        product.CategoryID = u"CAT-1";
        if (more) more(product);
        kelString error;
        EXPECT_EQ(product.Save(error), 1) << u8(error);
        return product.keluid;
    }

    static double balanceOf(const kelString& customerKey) {
        SqlStatement query(u"SELECT Balance FROM Customer WHERE keluid = ");
        query.appendText(customerKey);
        return scalar(query).toDouble();
    }

    // A step whenever a loop is idle that leaves the loop something to do, so that a step that only
    // looks is followed by the next one.
    void step(std::function<void()> work) {
        then([work = std::move(work)] {
            work();
            PostMessageW(nullptr, WM_NULL, 0, 0);
        });
    }

    controltest::StoppedClock clock{2025, 1, 15};
    controltest::TablePanelPanes panes;
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
    std::filesystem::path dataFolder;
    IDatabase* db = nullptr;
    std::string serverDatabase;
};

} // namespace saletest
