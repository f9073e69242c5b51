// The fixture of the administration's setup screens: the pickers' fixture (a main frame on the headless
// display, today stopped at 2025-01-15, a data folder of the test's own and the application database on
// a real SQLite file) with the tables these screens edit besides: order lines, denominations, income
// types and daily income.
#pragma once

#include "app/shell/MasterDataTest.h"
#include "gui/controls/kelGetStringDialog.h"
#include "records/CurrencyDenominations.h"
#include "records/CurrencyType.h"
#include "records/DailyIncome.h"
#include "records/OrderDetail.h"

namespace admintest {

using masterdata::clickCell;
using masterdata::column;
using masterdata::count;
using masterdata::scalar;
using masterdata::u8;
namespace hl = compat::headless;

class AdminTest : public masterdata::MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        IDatabase& database = db();
        OrderDetail::CreateTable(database);
        CurrencyDenominations::CreateTable(database);
        CurrencyType::CreateTable(database);
        DailyIncome::CreateTable(database);
    }
    // Runs the dialog over the main frame with the steps given so far and a last one that closes it
    // when it is still open (stillOpen tells whether it was); steps left unrun are dropped.
    void runModal(kelDialog& dialog) {
        stillOpen = false;
        step([this, &dialog] {
            stillOpen = dialog.getHandle() != nullptr && IsWindow(dialog.getHandle());
            if (stillOpen) dialog.dismiss();
        });
        dialog.doModal(frame.get());
        steps.clear();
    }
    bool stillOpen = false;

    // Answers the open text question (askString) with the text.
    static void answerString(const kelString& answer) {
        auto* question = open<kelGetStringDialog>();
        ASSERT_NE(question, nullptr) << "no text question is open";
        question->entryField.setText(answer);
        question->okPressed();
    }

    // The column of the row with the key, "<none>" without such a row.
    kelString stored(const char16_t* table, const kelString& key, const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM " + table + u" WHERE keluid = ?",
                      {SqlParameter::fromText(key)});
    }
};

} // namespace admintest
