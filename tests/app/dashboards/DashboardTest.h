// The fixture of the home dashboards, put together from parts: the pickers' fixture (a main frame on
// the headless display, today stopped at 2025-01-15, a real SQLite application database), the repair
// shop's part (repairtest::RepairShop: its tables, a company profile, the "PDF" printer), the sales,
// payment and permission tables, an edition chosen per test, and the real screens of the other areas
// that a dashboard opens, answered as a user would (OpenedScreens), so that a test sees which screen
// a command opened and with what. A panel under test runs inside a host dialog over the main frame,
// as the main frame's card holds it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/gas_repair/RepairScreenTest.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/returns/layaway/App_LayawayDialog.h"
#include "app/returns/noreceipt/App_ReturnsNoReceiptDialog.h"
#include "app/returns/withreceipt/App_ReturnsWithReceiptDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/sale/payments/App_GiftCertificate.h"
#include "app/shell/MasterDataTest.h"
#include "app/staff/cash/App_CloseCashierShiftDialog.h"
#include "app/staff/cash/App_StartCashierShiftDialog.h"
#include "core/App_Software.h"
#include "core/kelUserRights.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelTheme.h"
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

using masterdata::clickCell;
using masterdata::column;
using masterdata::count;
using masterdata::scalar;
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

// The screens of other areas that the dashboards open, answered as soon as their modal loop stands
// idle, before the test's own steps run: the sale screen is recorded as "newOrder:<type>:<customer>"
// for a new order or "showOrder:<order key>" for a stored one (with "@<table>" when its kitchen
// ticket names a table), and closed; the return screens and the layaway screen as
// "returnsWithReceipt", "returnsNoReceipt" and "layaway", and closed; the shift dialogs are recorded by
// their titles and closed, the gift certificate as "giftCard:<its customer's name>"; the refund entry is
// recorded as "refundEntry:<customer it opened for>" and answered with `refund`: filled in and
// confirmed, or cancelled (also when its own checks refuse what was filled in).
class OpenedScreens {
public:
    struct RefundAnswer {
        bool confirm = false;
        // The customer the entry ends with, as its customer picker leaves it; empty: the one it
        // opened for.
        std::u16string customerKey;
        std::u16string method = u"Cash";
        std::u16string amount;
        std::u16string note;
    };

    // True when the active window was one of those screens and its answer is on its way: the keys or
    // the close are posted, so that whatever they open runs in the screen's own loop.
    bool answerActive() {
        kelWindow* window = windowObjectOf(GetActiveWindow());
        if (window == nullptr || window->getHandle() == closing) return false;
        if (auto* sale = dynamic_cast<App_SaleDialog*>(window)) {
            const App_Sale& screen = sale->sale;
            opened.push_back((screen.GetOrderKeluid().isEmpty()
                                  ? "newOrder:" + u8(screen.GetOrderType()) + ":" + u8(screen.GetCustomerKey())
                                  : "showOrder:" + u8(screen.GetOrderKeluid())) +
                             (screen.ticket.getTableText().isEmpty() ? "" : "@" + u8(screen.ticket.getTableText())));
            closing = sale->getHandle();
            PostMessageW(closing, WM_CLOSE, 0, 0);
            return true;
        }
        if (auto* gift = dynamic_cast<App_GiftCertificate*>(window)) {
            opened.push_back("giftCard:" + u8(gift->customerField.getText()));
            closing = gift->getHandle();
            PostMessageW(closing, WM_CLOSE, 0, 0);
            return true;
        }
        const char* returnsScreen = dynamic_cast<App_ReturnsWithReceiptDialog*>(window) ? "returnsWithReceipt"
                                    : dynamic_cast<App_ReturnsNoReceiptDialog*>(window) ? "returnsNoReceipt"
                                    : dynamic_cast<App_LayawayDialog*>(window)          ? "layaway"
                                                                                        : nullptr;
        if (returnsScreen != nullptr) {
            opened.push_back(returnsScreen);
            closing = window->getHandle();
            PostMessageW(closing, WM_CLOSE, 0, 0);
            return true;
        }
        if (dynamic_cast<App_StartCashierShiftDialog*>(window) || dynamic_cast<App_CloseCashierShiftDialog*>(window)) {
            opened.push_back(u8(window->getTitle()));
            closing = window->getHandle();
            PostMessageW(closing, WM_CLOSE, 0, 0);
            return true;
        }
        auto* entry = dynamic_cast<App_RefundEntryDialog*>(window);
        if (entry == nullptr) return false;
        if (entry->getHandle() != filled) opened.push_back("refundEntry:" + u8(entry->customerId));
        if (entry->getHandle() == filled || !refund.confirm) {
            closing = entry->getHandle();
            hl::PressKey(VK_ESCAPE);
            return true;
        }
        filled = entry->getHandle();
        if (!refund.customerKey.empty()) entry->selectedCustomerId = kelString(refund.customerKey);
        entry->methodBox.selectIndex(entry->methodBox.indexOfText(kelString(refund.method)));
        entry->amountField.setText(kelString(refund.amount));
        entry->noteField.setText(kelString(refund.note));
        hl::PressKey(VK_RETURN);
        return true;
    }

    // The screens opened, in order.
    std::vector<std::string> opened;
    RefundAnswer refund;

private:
    // The screen being closed, and the refund entry already filled in.
    HWND closing = nullptr;
    HWND filled = nullptr;
};

class DashboardTest : public masterdata::MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        shop.prepare(db(), home.root());
        ASSERT_EQ(db().BeginTransaction(), 1);
        for (auto create : {&OrderHeader::CreateTable, &OrderDetail::CreateTable, &OrderPayment::CreateTable,
                            &Refund::CreateTable, &Returns::CreateTable, &PaymentMethod::CreateTable,
                            &EmployeePermissions::CreateTable})
            create(db());
        ASSERT_EQ(db().CommitTransaction(), 1);
        // The other areas' screens are answered before the test's steps.
        hl::SetIdleHandler([this] {
            if (!screens.answerActive()) runNextStep();
        });
    }
    void release() override {
        GetSoftware()->SelectJewelryEdition();
        applyTheme(u"silver");
        getApplication().userRights = kelUserRights();
        shop.release();
        MasterDataTest::release();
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

    repairtest::RepairShop shop;
    OpenedScreens screens;
    // The screens opened, in order (OpenedScreens).
    std::vector<std::string>& opened = screens.opened;
};

} // namespace dashboardtest
