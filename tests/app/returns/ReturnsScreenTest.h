// The fixture of the return, layaway and returns-history screens: the sale screen's fixture (a main
// frame on the headless display, today stopped at 2025-01-15, a real SQLite database with the whole
// schema, the administrator logged in with every right), a company profile, a "Cash" refund and
// payment method, the "PDF" printer chosen in every print dialog, and orders stored through
// OrderHeader::Save as the sale screen stores them. A panel under test stands in the frame's content
// pane, so that the dialogs it opens run modally over a real window; steps queued before a call answer
// them as a clerk would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/returns/App_RefundEntryDialog.h"
#include "app/sale/SaleDatabaseTest.h"
#include "app/shell/CompanyProfile.h"
#include "gui/controls/kelGetNumberDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGrid.h"
#include "records/OrderHeader.h"
#include "records/Refund.h"

namespace returnstest {

using saletest::column;
using saletest::count;
using saletest::scalar;
using saletest::u8;
namespace hl = compat::headless;

class ReturnsScreenTest : public saletest::SaleDatabaseTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        if (HasFatalFailure()) return;
        CompanyProfile profile;
        SetCompanyProfileText(profile.companyName, u"GOLDEN HOUR JEWELERS");
        SetCompanyProfileText(profile.addressLine1, u"12 Main Street");
        SetCompanyProfileText(profile.addressLine2, u"Springfield, IL 62701");
        SetCompanyProfileText(profile.telephone, u"555-0100");
        ASSERT_EQ(SaveCompanyProfile(db, profile), 1);
        compat::SetPdfPrinterFolder((home.root() / "Printouts").string());
        compat::ScriptPrintDialogAnswer([](const compat::PrintDialogRecord&) { return std::u16string(u"PDF"); });
        addMethod(u"Cash", u"Cash");
    }

    // After the frame that showed them.
    void release() override {
        placedPanels.clear();
        SaleDatabaseTest::release();
    }

    // A new panel of the class over the frame's whole content pane, living as long as the frame.
    template <class Panel> Panel& placeNew() {
        auto panel = std::make_unique<Panel>();
        Panel& placed = *panel;
        place(placed);
        placedPanels.push_back(std::move(panel));
        return placed;
    }
    // The panel over the frame's whole content pane (once the frame is there: after SetUp); it must
    // outlive the frame.
    void place(kelComponent& panel) {
        kelTablePanel* pane = frame->getContentPane();
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->addRow(kelTablePanel::stretch, -1);
        pane->add(&panel, 0, 0, 1, 1);
        frame->repaint();
        compat::DispatchPendingMessages();
    }

    // One line of an order: quantity at a price with its tax and discount rates, and an option's price.
    struct Line {
        kelString product;
        const char16_t* name;
        double quantity;
        double price;
        double taxRate = 0;
        double discountRate = 0;
        double option = 0;
        const char16_t* serialNumber = u"";
    };
    // The order of the customer, stored with its payments in cash; gives its key.
    static kelString storeOrder(const kelString& customer, std::initializer_list<Line> lines,
                                std::initializer_list<double> cashPayments = {}) {
        OrderHeader order;
        order.CustomerID = customer;
        for (const Line& line : lines) {
            Product product;
            product.FindByKeluid(line.product);
            const int32_t index = order.AddLine(line.product, product.Sku, line.serialNumber, product.CategoryID,
                                                line.name, line.quantity, line.price, kelString(), line.taxRate, 0, 0,
                                                line.discountRate, kelString(), line.taxRate > 0 ? 0 : 1, 0, kelString());
            if (line.option > 0) order.AddLineOption(index, u"Engraving", line.option);
        }
        std::vector<PaymentInfo> payments;
        for (double amount : cashPayments) {
            PaymentInfo payment;
            payment.PaymentType = u"Cash";
            payment.PaymentAmount = amount;
            payment.PaymentDate = u"20250115";
            payments.push_back(payment);
        }
        kelString error;
        EXPECT_EQ(order.Save(payments, {}, 1, 1, error), 1) << u8(error);
        return order.keluid;
    }

    // Steps that answer the question of askString with the text, or cancel it.
    void answerString(const std::u16string& text) {
        then([=, this] {
            auto* d = open<kelGetStringDialog>();
            ASSERT_NE(d, nullptr) << boxes();
            prompts.push_back(u8(d->prompt));
            typeInto(d->entryField, text);
            press(VK_RETURN);
        });
    }
    // A refund through the refund entry: the first method, the amount.
    void answerRefund(const std::u16string& amount, const std::u16string& note = u"") {
        then([=] {
            auto* d = open<App_RefundEntryDialog>();
            ASSERT_NE(d, nullptr) << boxes();
            d->methodBox.selectIndex(0);
            typeInto(d->amountField, amount);
            if (!note.empty()) typeInto(d->noteField, note);
            press(VK_RETURN);
        });
    }
    // The next message box: Yes to a question, its default button otherwise.
    static void answerYes() {
        hl::ScriptMessageBoxAnswer([](const hl::MessageBoxRecord& box) {
            return (box.type & 0xF) == MB_YESNO ? IDYES : box.defaultButton;
        });
    }

    // The last job printed, runs of blanks made single; "" when none was printed.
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
    static bool printed(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    static int64_t rows(const char16_t* table) { return count(table); }
    static double stockOf(const kelString& product) {
        SqlStatement query(u"SELECT CurrentInventory FROM Product WHERE keluid = ");
        query.appendText(product);
        return scalar(query).toDouble();
    }

    // The prompts of the questions answered by answerString, in order.
    std::vector<std::string> prompts;
    std::vector<std::unique_ptr<kelComponent>> placedPanels;
};

} // namespace returnstest
