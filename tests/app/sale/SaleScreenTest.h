// The sale screen under test: an App_Sale panel in the content pane of the fixture's main frame (so
// that the dialogs it opens run modally over a real window), the fixture as its dialog listener
// (the balance line and the settled result are recorded), and the clerk's usual moves: a command of
// the action buttons, a grid's add, edit and delete, a payment through the real payment dialog. The
// base is SaleDatabaseTest, or PaymentScreenTest for the card payments at the test gateway.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sale/App_Sale.h"
#include "app/sale/payments/App_PaymentDialog.h"
#include "compat/win32/Display.h"
#include "gui/controls/kelGetNumberDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDialogListener.h"

namespace saletest {

template <class Base> class SaleScreenFixture : public Base, public kelDialogListener {
protected:
    void release() override {
        // After the frame that showed it.
        salePanel.reset();
        Base::release();
    }

    // The panel, made at the first call in the edition chosen by then, placed in the frame.
    App_Sale& sale() {
        if (!salePanel) {
            salePanel = std::make_unique<App_Sale>();
            kelTablePanel* pane = this->frame->getContentPane();
            pane->addColumn(kelTablePanel::stretch, -1);
            pane->addRow(kelTablePanel::stretch, -1);
            pane->add(salePanel.get(), 0, 0, 1, 1);
            salePanel->SetDialogListener(this);
            this->frame->repaint();
        }
        return *salePanel;
    }

    void dialogResult(int32_t result, const kelString& value) override {
        results.push_back(std::to_string(result) + ":" + value.toUtf8());
    }
    void setStatusText(const kelString& text) override { status = text.toUtf8(); }

    // A command of the action buttons (the restaurant's actions menu answers the same numbers).
    void command(int32_t id) {
        ActionEvent event;
        event.setSourceId(sale().actionButtons.getId());
        event.setCommandId(id);
        event.commandText = kelString(id);
        sale().actionPerformed(event);
    }
    // "ADDROW", "EDITROW" or "DELETEROW" of one of the screen's grids.
    void gridAction(kelGrid& grid, const char16_t* action) {
        ActionEvent event;
        event.setSourceId(grid.getId());
        event.commandText = action;
        sale().actionPerformed(event);
    }
    // Enter in a field, or "Add".
    void fire(kelComponent& source) {
        ActionEvent event;
        event.setSourceId(source.getId());
        event.setCommandId(source.getId());
        sale().actionPerformed(event);
    }

    // A payment taken through the payment dialog: the method, the amount, a reference, and "Save" or
    // "Authorize and Save".
    void pay(const char16_t* method, const std::u16string& amount, const std::u16string& reference = {},
             bool authorize = false) {
        this->then([=, this] {
            auto* d = this->template open<App_PaymentDialog>();
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->methodList.selectText(kelString(method)), 1) << kelString(method).toUtf8();
            this->typeInto(d->amountField, amount);
            if (!reference.empty()) this->typeInto(d->referenceField, reference);
            this->click(authorize ? d->authorizeButton : d->saveButton);
        });
        gridAction(sale().paymentsGrid, u"ADDROW");
    }

    // Types the text into the open text question (askString) and presses OK.
    void typeAnswer(const std::u16string& text) { typeAnswerOf<kelGetStringDialog>(text); }
    // The same for the open number question (askNumber).
    void typeNumberAnswer(const std::u16string& text) { typeAnswerOf<kelGetNumberDialog>(text); }
    template <class Question> void typeAnswerOf(const std::u16string& text) {
        this->then([text] {
            auto* d = Base::template open<Question>();
            ASSERT_NE(d, nullptr);
            Base::typeInto(d->entryField, text);
            Base::click(d->getOkButton());
        });
    }

    // The ticket's lines as "description x quantity @ price", options indented by "+ ".
    std::vector<std::string> ticketLines() {
        std::vector<std::string> out;
        kelRestaurantSalesReceipt& t = sale().ticket;
        for (int32_t i = 0; i < t.getLineCount(); ++i) {
            std::string line = t.isOptionLine(i) ? "+ " : "";
            line += t.getDescription(i).toUtf8() + " x" + std::to_string(t.getQuantity(i)) + " @" +
                    kelString(t.getUnitPrice(i), 2).toUtf8();
            out.push_back(line);
        }
        return out;
    }

    std::unique_ptr<App_Sale> salePanel;
    std::string status;
    std::vector<std::string> results;
};

} // namespace saletest
