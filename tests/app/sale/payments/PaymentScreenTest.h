// Fixture for the payment screens on the real window layer of the headless display: a main frame,
// a fresh data folder with a real SQLite application database holding the sale tables, the test
// HTTPS server standing in for the card gateway (trusted through CORVANTA_CA_FILE, live traffic to
// 127.0.0.1 and test traffic to localhost on its port), and the application's card-gateway facade
// signed in to it. The clock stands at 15 January 2025; boxes are answered with their default
// button and recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "GatewayFixture.h"
#include "app/sale/SaleLayer.h"
#include "app/sale/payments/kelPaymentGatewayHelper.h"
#include "core/kelCipher.h"
#include "core/kelFile.h"
#include "db/IDatabase.h"
#include "db/SqlStatement.h"
#include "gui/controls/AskDialogSupport.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentGateway.h"
#include "records/PaymentMethod.h"
#include "records/RecordHooks.h"
#include "records/RecordOperations.h"
#include "support/HookGuard.h"
#include "support/HttpsTestServer.h"
#include "support/GridCells.h"
#include "support/PrintingGuard.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

namespace paymenttest {

using corvanta::test::HttpsTestServer;
using corvanta::test::column;
using corvanta::test::scalar;
using corvanta::test::TestCertificates;
using gateway::kApproved;
using gateway::kDeclined;
namespace hl = compat::headless;

inline std::string u8(const kelString& text) {
    return text.toUtf8();
}

class PaymentScreenTest : public corvanta::test::FramedScreenTest, public askdialogs::DialogInput {
protected:
    void prepare() override {
        getApplication().setOnScreenKeyboard(0);
        dataFolder = home.root().string() + "/Corvanta";
        kelFile::createFolders(kelString::fromUtf8(dataFolder + "/images/"));
        const std::string caFile = home.root().string() + "/ca.pem";
        std::ofstream(caFile) << certificates.caPem();
        environment.set("CORVANTA_CA_FILE", caFile);
        server = std::make_unique<HttpsTestServer>(HttpsTestServer::Options{&certificates, false});
        const std::string settings = dataFolder + "/VelJewelry.ini";
        std::ofstream(settings, std::ios::binary)
            << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[CardGateway]\r\nLiveHost=127.0.0.1:" << server->port()
            << "\r\nTestHost=localhost:" << server->port() << "\r\nConnectTimeout=2\r\nExchangeTimeout=5\r\n";
        getApplication().init(kelString::fromUtf8(dataFolder), kelString::fromUtf8(dataFolder + "/images"),
                              kelString::fromUtf8(settings));
        getApplication().createDatabase(kelString::fromUtf8(settings));
        db = getApplication().getDatabase();
        ASSERT_EQ(db->CreateDatabase(kelString::fromUtf8(dataFolder + "/sale.db"), {}, {}, 0, {}, {}, 0), 1);
        ASSERT_EQ(db->BeginTransaction(), 1);
        Customer::CreateTable(*db);
        Employee::CreateTable(*db);
        OrderHeader::CreateTable(*db);
        OrderPayment::CreateTable(*db);
        PaymentMethod::CreateTable(*db);
        PaymentGateway::CreateTable(*db);
        GiftCertificate::CreateTable(*db);
        Layaway::CreateTable(*db);
        ASSERT_EQ(db->CommitTransaction(), 1);
        getApplication().userKey = u"0";

        // The application's facade is the sale layer's, made at the first use of this test's run.
        installSaleLayer();
        ASSERT_NE(dynamic_cast<kelPaymentGatewayHelper*>(&getApplication().getPaymentGatewayHelper()), nullptr);
        signIn();
    }
    // The application's state and the environment are put back by ScreenTest's guards.
    void release() override {
        if (db) db->Close();
    }

    // A step that only looks: an idle loop must get something to do, so it is given an empty message.
    void thenCheck(std::function<void()> look) {
        then([look = std::move(look)] {
            look();
            PostMessageW(nullptr, WM_NULL, 0, 0);
        });
    }

    // The application's facade with a live account at the test server.
    static void signIn(int32_t testFlag = 0) {
        IPaymentGatewayHelper& facade = getApplication().getPaymentGatewayHelper();
        facade.SetPaymentGateway(kelString(u"Authorize.Net"));
        facade.SetTestMode(testFlag);
        facade.SetCredentials(kelString(u"merchant1"), kelString(u"k3yK3y"));
    }

    static kelString addMethod(const char16_t* name, const char16_t* type) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        kelString error;
        EXPECT_EQ(method.Save(error), 1) << u8(error);
        return method.keluid;
    }
    // A certificate worth the value, expiring on the date; its number.
    static kelString addCertificate(double value, const char16_t* expires = u"20991231") {
        GiftCertificate certificate;
        certificate.CustomerID = u"C-1";
        certificate.IssuedToName = u"Ann Lee";
        certificate.PurchaseValue = value;
        certificate.Value = value;
        certificate.ExpirationDate = expires;
        kelString error;
        EXPECT_EQ(certificate.Save(error), 1) << u8(error);
        return certificate.NativeID;
    }

    // Adds a row through a recordset opened for appending; gives its key.
    kelString insertRow(const kelString& table, std::initializer_list<std::pair<const char16_t*, kelString>> values) {
        int32_t id = 0;
        EXPECT_EQ(1, db->RecordsetNew(id));
        EXPECT_EQ(1, db->RecordsetOpenForAppend(id, table));
        EXPECT_EQ(1, db->RecordsetAddNew(id));
        for (const auto& [column, value] : values)
            db->RecordsetSetValue(id, kelString(column), value);
        kelString key, number;
        EXPECT_EQ(1, db->RecordsetUpdate(id, key, number)) << u8(db->GetLastError());
        db->RecordsetClose(id);
        return key;
    }
    // One stored column of the row with the key.
    static kelString stored(const char16_t* table, const kelString& key, const char16_t* column) {
        SqlStatement query(kelString(u"SELECT ") + column + u" FROM " + table + u" WHERE keluid = ");
        query.appendText(key);
        return scalar(query);
    }

    // The fields of the last request the gateway received, or none.
    std::map<std::string, std::string> lastRequest() {
        std::map<std::string, std::string> fields;
        auto all = server->requests(0);
        if (!all.empty())
            for (const auto& [name, value] : gateway::FormFields(all.back().body))
                fields[name] = value;
        return fields;
    }
    size_t requestCount() { return server->requests(0).size(); }

    controltest::StoppedClock clock{2025, 1, 15};
    controltest::TablePanelPanes panes;
    corvanta::test::HookGuard<RecordHooks> recordHooksGuard{recordHooks()};
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
    // The sale layer's install fills the records' hooks too.
    corvanta::test::HookGuard<RecordHooks> recordLayerHooks{recordHooks()};
    TestCertificates certificates;
    std::unique_ptr<HttpsTestServer> server;
    std::string dataFolder;
    IDatabase* db = nullptr;
};

} // namespace paymenttest
