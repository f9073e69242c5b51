// The fixture of the home dashboards: the repair screens' fixture (a main frame on the headless
// display, today stopped at 2025-01-15, a real SQLite application database, the "PDF" printer) with
// the sales, payment, product and permission tables, an edition chosen per test, and the dashboards'
// table of other areas' screens filled with recorders, so that a test sees which screen a command
// opened and with what. A panel under test runs inside a host dialog over the main frame, as the main
// frame's card holds it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dashboards/DashboardScreens.h"
#include "app/gas_repair/RepairScreenTest.h"
#include "core/App_Software.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelTheme.h"
#include "gui/platform/kelUserRights.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/OrderDetail.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/Refund.h"
#include "records/Returns.h"
#include "records/TaxRate.h"

namespace dashboardtest {

using masterdata::u8;
namespace hl = compat::headless;

// A dialog that holds one panel over its whole content pane, as the main frame's "Main" card does.
class PanelHost : public kelDialog {
public:
    explicit PanelHost(kelComponent& panel, int32_t width = 1280) : panel(panel), width(width) {}
    void actionPerformed(const ActionEvent&) override {}
    void windowOpening(const WindowEvent&) override {
        setTitle(u"Dashboard");
        setSize(width, 760);
        kelTablePanel* pane = getContentPane();
        pane->addRow(kelTablePanel::stretch, -1);
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->add(&panel, 0, 0, 1, 1);
    }

private:
    kelComponent& panel;
    int32_t width;
};

class DashboardTest : public repairtest::RepairScreenTest {
protected:
    void prepare() override {
        RepairScreenTest::prepare();
        ASSERT_EQ(db().BeginTransaction(), 1);
        for (auto create : {&OrderHeader::CreateTable, &OrderDetail::CreateTable, &OrderPayment::CreateTable,
                            &Refund::CreateTable, &Returns::CreateTable, &PaymentMethod::CreateTable,
                            &EmployeePermissions::CreateTable})
            create(db());
        ASSERT_EQ(db().CommitTransaction(), 1);
        DashboardScreens& screens = dashboardScreens();
        screens.newOrder = [this](kelComponent* parent, const kelString& type, kelString& key,
                                  const kelString& customer) {
            opened.push_back("newOrder:" + u8(type) + ":" + u8(customer));
            key = u"NEW-ORDER";
            return 1;
        };
        screens.showOrder = [this](kelComponent*, const kelString& key) {
            opened.push_back("showOrder:" + u8(key));
            return 1;
        };
        screens.refundEntry = [this](kelComponent*, const kelString& customer) {
            opened.push_back("refundEntry:" + u8(customer));
            return refundAnswer;
        };
        auto recorder = [this](const char* name) {
            return [this, name](kelComponent*) { opened.push_back(name); };
        };
        screens.returnsWithReceipt = recorder("returnsWithReceipt");
        screens.returnsNoReceipt = recorder("returnsNoReceipt");
        screens.layaway = recorder("layaway");
        screens.startCashierShift = recorder("startCashierShift");
        screens.closeCashierShift = recorder("closeCashierShift");
        screens.kitchenMonitor = recorder("kitchenMonitor");
    }
    void release() override {
        GetSoftware()->SelectJewelryEdition();
        applyTheme(u"silver");
        getApplication().userRights = kelUserRights();
        RepairScreenTest::release();
    }

    // The administrator's login: the key "0" and every right.
    static void logInAsAdministrator() {
        std::vector<kelString> all;
        for (int32_t i = 0; i < EmployeePermissions::rightCount; ++i) all.push_back(EmployeePermissions::RightName(i));
        logIn(u"0", u"QWOLT", all);
    }
    // A login with only the rights named.
    static void logIn(const kelString& key, const kelString& userName, const std::vector<kelString>& rights) {
        getApplication().userKey = key;
        getApplication().userName = userName;
        EmployeePermissions permissions;
        for (const kelString& right : rights) permissions.SetRight(right, true);
        kelUserRights granted;
        permissions.CopyTo(granted);
        getApplication().userRights = granted;
    }

    kelString saveCustomer(const char16_t* first, const char16_t* last, const char16_t* telephone = u"",
                           const char16_t* address1 = u"", const char16_t* address2 = u"",
                           const char16_t* email = u"") {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = last;
        customer.Telephone = telephone;
        customer.AddressLine1 = address1;
        customer.AddressLine2 = address2;
        customer.Email = email;
        kelString error;
        EXPECT_EQ(customer.Save(error), 1) << u8(error);
        return customer.keluid;
    }

    // Runs the panel in its host (that many pixels wide) over the main frame; the steps queued before
    // act on it, and the host closes after the last.
    void runHosted(kelComponent& panel, int32_t width = 1280) {
        PanelHost host(panel, width);
        step([&host] { host.close(); });
        host.doModal(frame.get());
    }

    // The screens opened through the table, in order.
    std::vector<std::string> opened;
    RefundEntryValues refundAnswer;
    corvanta::test::HookGuard<DashboardScreens> screensGuard{dashboardScreens()};
};

} // namespace dashboardtest
