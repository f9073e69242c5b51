// The paid-outs family on the headless window layer over a real SQLite database: the entry's checks
// in their order, the payee from the supplier list or typed, AddExpense, and the list's order, range,
// edit and delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/returns/paidouts/App_ExpenseEntryDialog.h"
#include "app/returns/paidouts/App_ExpensesDialog.h"
#include "app/sale/SaleDatabaseTest.h"
#include "gui/controls/kelCalendarDialog.h"
#include "records/Expense.h"
#include "records/Supplier.h"

using namespace saletest;

namespace {

// Runs the paid-out entry and its list against a real database by queuing user actions first and
// then calling the code that opens the dialog. The queued steps act on the open dialog while
// AddExpense or doModal has control, so they must be in place before that call. The assertions
// after it read the message boxes, the return value and the Expense table. Refusals reach the user
// as boxes, while the error string stays empty.
class Expenses : public SaleDatabaseTest {
protected:
    // Looked up afresh at each use, because the dialog exists only while it is open; a pointer
    // taken when a step is queued would be too early.
    static App_ExpenseEntryDialog* entry() { return open<App_ExpenseEntryDialog>(); }
    // The button pressed, and the calendar answered with the day ("YYYYMMDD") as a user picks it.
    void chooseDate(std::function<kelComponent&()> button, const char16_t* date) {
        // The button comes as a callable and is resolved when the step runs, since its dialog may
        // not exist at queuing time. It is captured by value because this method has returned by
        // then.
        then([button] { click(button()); });
        then([date] {
            auto* calendar = open<kelCalendarDialog>();
            ASSERT_NE(calendar, nullptr);
            const kelString day(date);
            // Splits the fixed-width day by position: "20250110" gives 2025, 01 and 10. A shorter
            // string would give a wrong date.
            calendar->calendar.setDate(day.left(4).toInt(), day.substring(4, 2).toInt(), day.substring(6, 2).toInt());
            press(VK_RETURN);
        });
    }
    void chooseEntryDate(const char16_t* date) {
        chooseDate([]() -> kelComponent& { return entry()->selectDateButton; }, date);
    }
    // Returns the key that Save leaves in the record, so that a test can compare it with the payee
    // key stored in an expense.
    static kelString addSupplier(const char16_t* name) {
        Supplier supplier;
        supplier.Name = name;
        kelString error;
        EXPECT_EQ(supplier.Save(error), 1) << u8(error);
        return supplier.keluid;
    }
    // Selects by the visible text, so a test does not depend on where the list sorts the entry.
    static void choose(kelComboBox& box, const char16_t* text) { box.selectIndex(box.indexOfText(text)); }
    static kelString stored(const char16_t* columns) {
        // The highest NativeID is the row saved last. The column text goes into the SQL as it
        // stands, so it may hold a whole expression.
        return scalar(SqlStatement(kelString(u"SELECT ") + columns + u" FROM Expense ORDER BY NativeID DESC LIMIT 1"));
    }
};

TEST_F(Expenses, TheEntryChecksDateNameTypeAndAnAmountAboveOneCentInThatOrder) {
    addMethod(u"Cash", u"Cash");
    const struct {
        // An empty date means the calendar is never opened. Each refused row spoils one entry and
        // keeps the others good, so its box can come only from that entry. The last two rows mark
        // the limit: 0.01 is refused and 0.02 is stored.
        const char16_t* date;
        const char16_t* name;
        bool type;
        std::u16string amount;
        std::string box;
    } cases[] = {
        {u"", u"Ace", true, u"5.00", ": Payment date is not set"},
        {u"20250110", u"", true, u"5.00", ": Paid To Name is not set"},
        {u"20250110", u"Ace", false, u"5.00", ": Payment type is not set"},
        {u"20250110", u"Ace", true, u"0.01", ": Payment amount is not set"},
        {u"20250110", u"Ace Cleaning", true, u"0.02", ""},
    };
    for (const auto& c : cases) {
        hl::ClearMessageBoxRecords();
        step([] {
            ASSERT_NE(entry(), nullptr);
            EXPECT_EQ(u8(entry()->getTitle()), "Expense Entry");
            // The first case relies on this: with a default date it would be accepted instead of
            // refused.
            EXPECT_EQ(u8(entry()->dateField.getText()), "") << "no default date";
        });
        if (*c.date) chooseEntryDate(c.date);
        then([&] {
            typeInto(entry()->paidToNameField, c.name);
            if (c.type) choose(entry()->paymentTypeBox, u"Cash");
            typeInto(entry()->invoiceField, u"INV-7");
            typeInto(entry()->referenceField, u"R-1");
            typeInto(entry()->descriptionField, u"windows");
            typeInto(entry()->amountField, c.amount);
            press(VK_RETURN);
        });
        // A refused entry stays open after its box, so Escape has to close it before AddExpense
        // can return 0. An accepted one closes by itself.
        if (!c.box.empty()) then([] { press(VK_ESCAPE); });
        kelString date, error;
        EXPECT_EQ(AddExpense(frame.get(), date, error), c.box.empty() ? 1 : 0);
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(u8(error), "");
        // The date is handed back for a stored expense only, so it is not looked at after a
        // refusal.
        if (c.box.empty()) {
            EXPECT_EQ(u8(date), "20250110");
        }
    }
    // A name typed without a supplier: no payee key; the administrator paid it.
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) FROM Expense")), "1");
    // In SQLite one NULL makes the whole joined text NULL, so this also proves that each column
    // holds a value. The text starts with a bar because the payee key is empty.
    EXPECT_EQ(u8(stored(u"PaidToID || '|' || PaidToName || '|' || InvoiceNo || '|' || PaidByID || '|' || PaymentType "
                        u"|| '|' || PaymentDate || '|' || PaymentNumber || '|' || Description || '|' || "
                        u"printf('%.2f', PaymentAmount)")),
              "|Ace Cleaning|INV-7|0|Cash|20250110|R-1|windows|0.02");
}

// A shop without a payment method yet has no payment type to choose: the refusal says where one is made.
TEST_F(Expenses, WithoutAPaymentMethodTheRefusalSaysWhereOneIsMade) {
    // Switching the methods off is enough to empty the type box, which the first step confirms
    // with a count of 0; no row has to be deleted.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE PaymentMethod SET isactive = 'N'")), 1);
    chooseEntryDate(u"20250110");
    then([] {
        EXPECT_EQ(entry()->paymentTypeBox.getItemCount(), 0);
        // Name, date and amount are all good here, so the missing type is the one thing left to
        // refuse.
        typeInto(entry()->paidToNameField, u"Ace");
        typeInto(entry()->amountField, u"5.00");
        press(VK_RETURN);
    });
    then([] { press(VK_ESCAPE); });
    kelString date, error;
    EXPECT_EQ(AddExpense(frame.get(), date, error), 0);
    EXPECT_EQ(boxes(), ": Payment type is not set\n\nA payment method is set up under System Administration, "
                       "\"Payment Methods\".");
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) FROM Expense")), "0");
}

TEST_F(Expenses, ChoosingASupplierGivesItsNameWhichStaysEditable) {
    addMethod(u"Cash", u"Cash");
    addSupplier(u"Zed Supplies");
    // The lower-case initial matters: by character code "Z" (90) comes before "a" (97), so a plain
    // sort would put Zed first. Zed is also added first, so the order of entry would not pass
    // either.
    const kelString acme = addSupplier(u"acme Paper");
    std::vector<std::string> listed;
    std::string nameAfterChoice;
    step([&] {
        kelComboBox& box = entry()->paidToBox;
        for (int32_t i = 0; i < box.getItemCount(); ++i) {
            kelString text, value;
            box.getItem(i, text, value);
            listed.push_back(u8(text));
        }
        choose(box, u"acme Paper");
    });
    // Taken before the next steps type over the field, so it holds what the choice itself filled
    // in.
    step([&] { nameAfterChoice = u8(entry()->paidToNameField.getText()); });
    chooseEntryDate(u"20250112");
    then([&] {
        typeInto(entry()->paidToNameField, u"Acme Paper Ltd");
        choose(entry()->paymentTypeBox, u"Cash");
        typeInto(entry()->amountField, u"9.99");
        press(VK_RETURN);
    });
    kelString date, error;
    ASSERT_EQ(AddExpense(frame.get(), date, error), 1) << boxes();
    EXPECT_EQ(listed, (std::vector<std::string>{"acme Paper", "Zed Supplies"})) << "by name, ignoring case";
    EXPECT_EQ(nameAfterChoice, "acme Paper");
    // Retyping the name keeps the link to the chosen supplier: the key is still acme's while the
    // stored name is the typed one.
    EXPECT_EQ(u8(stored(u"PaidToID || '|' || PaidToName")), u8(acme + u"|Acme Paper Ltd"));
}

TEST_F(Expenses, TheListShowsTheNewestFirstAndItsEditMakesTheEditorThePayer) {
    addMethod(u"Cash", u"Cash");
    kelString error;
    for (const auto& [name, date] : {std::pair{u"Old", u"20241231"}, {u"Early", u"20250102"}, {u"Late", u"20250114"}}) {
        Expense expense;
        expense.PaidToName = name;
        expense.PaymentType = u"Cash";
        expense.PaymentDate = date;
        expense.PaymentAmount = 4;
        // A payer other than the logged-in user, so that the edit below can be seen to replace it.
        expense.PaidByID = u"E-OTHER";
        ASSERT_EQ(expense.Save(error), 1) << u8(error);
    }
    App_ExpensesDialog history;
    App_Expenses& list = history.expenses;
    // The opening range leaves out "Old", whose date of 20241231 lies one day before its start;
    // "Early" and "Late" fall inside.
    EXPECT_EQ(u8(list.startDate), "20250101");
    EXPECT_EQ(u8(list.endDate), "20250115");
    // Joins the names from the top row down, so one string checks both which rows show and their
    // order.
    auto names = [&list] {
        std::string out;
        for (int64_t row = 0; row < list.grid.storeRowCount(); ++row) {
            kelString name;
            list.grid.getCellValue(row, u"PaidToName", name);
            out += (out.empty() ? "" : ",") + u8(name);
        }
        return out;
    };
    // Clicks the middle of a menu item, so its bounds must already be laid out; call it only from
    // a step, while the list is open. Item 2 edits the selected row and item 3 deletes it.
    auto clickItem = [&list](int32_t index) {
        const kelRect r = list.menu.getItemBounds(index);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    };
    // Filled by the steps through references and checked after doModal returns, so they must be
    // declared out here and outlive the dialog.
    std::string caption, first, widened, shownName, afterDelete;
    step([&] {
        caption = u8(list.grid.getTitle());
        first = names();
    });
    // The start moved back a year and "Filter": the old one shows too.
    chooseDate([&list]() -> kelComponent& { return list.startButton; }, u"20241201");
    then([&] { click(list.filterButton); });
    then([&] {
        widened = names();
        // Row 0 is "Late", as the newest. The edit opens the entry dialog, and the next step works
        // on that.
        list.grid.setSelectedRow(0);
        clickItem(2);
    });
    then([&] {
        // The entry shows the day as 01/14/2025 although the record keeps 20250114.
        shownName = u8(entry()->paidToNameField.getText()) + " " + u8(entry()->dateField.getText()) + " " +
                    u8(entry()->amountField.getText());
        typeInto(entry()->amountField, u"6.50");
        press(VK_RETURN);
    });
    then([&] {
        // With the wider range row 2 is "Old". The answer is scripted before the click because the
        // question comes up during it.
        list.grid.setSelectedRow(2);
        hl::ScriptMessageBoxAnswer(IDYES);
        clickItem(3);
    });
    then([&] {
        afterDelete = names();
        click(history.closeButton);
    });
    history.doModal(frame.get());
    EXPECT_EQ(caption, "E X P E N S E S  -  01/01/2025-01/15/2025");
    EXPECT_EQ(first, "Late,Early");
    EXPECT_EQ(widened, "Late,Early,Old");
    EXPECT_EQ(shownName, "Late 01/14/2025 4.00");
    EXPECT_EQ(u8(scalar(u"SELECT PaidByID || '|' || printf('%.2f', PaymentAmount) FROM Expense WHERE PaidToName = "
                        u"'Late'")),
              "0|6.50")
        << "the user who edited it paid it";
    EXPECT_EQ(afterDelete, "Late,Early");
    // Counted in the table as well, so the row is gone from the database and not just from the
    // grid.
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) FROM Expense")), "2");
    EXPECT_EQ(history.result, 1);
}

} // namespace
