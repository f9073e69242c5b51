// The pickers of the main tables over real SQLite rows: the customer picker's optional buttons (the
// quick-add form, the customer dialog, the walk-in customer), the supplier picker's "New Supplier",
// and the look-ups that turn a typed Sku or name, or a product, into one product or one unit.
#include "app/shell/MasterDataTest.h"

#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/ProductLookups.h"
#include "app/shell/search/ProductPartSearchDialog.h"
#include "app/shell/search/ProductPartialSkuSearchDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "app/shell/setup/CustomerDialog.h"
#include "app/shell/setup/SupplierDialog.h"
#include "core/App_Software.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "support/StatementTrace.h"

using namespace masterdata;

namespace {

// Drives the customer, supplier and product pickers the way a user would. Each test queues its
// clicks and typing with step and then calls doModal, which works through the steps while the
// dialog is open and returns once one of them has closed it. A click that opens a nested form
// needs its own step, and the following step finds that form with open. Afterwards the tests read
// the choice through GetSelection and compare it with the database. The product look-ups open
// their pickers themselves, so their steps are queued before the look-up is called.
class EntityPickers : public MasterDataTest {
protected:
    // One test switches the edition to VelCellular, which changes picker titles and headings;
    // without this reset that choice would carry over into later tests.
    void TearDown() override {
        GetSoftware()->SelectJewelryEdition();
        MasterDataTest::TearDown();
    }
    kelString selected(SearchDialog& dialog) {
        kelString key, display;
        if (!dialog.GetSelection(key, display)) return kelString(u"<none>");
        return key + u"|" + display;
    }
};

} // namespace

TEST_F(EntityPickers, TheCustomerPickersButtonsFollowItsFlags) {
    struct Case {
        // Passed to the constructor in this order. The first flag brings NewCustomer and the
        // second WalkinCustomer; the third, set in the first row, adds no button of its own.
        int32_t flags[4];
        std::vector<const char16_t*> buttons;
    } cases[] = {
        {{1, 1, 1, 0}, {u"NewCustomer", u"WalkinCustomer"}},
        {{1, 0, 0, 0}, {u"NewCustomer"}},
        {{0, 1, 0, 0}, {u"WalkinCustomer"}},
        {{0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        CustomerSearchDialog dialog(c.flags[0], c.flags[1], c.flags[2], c.flags[3]);
        // The count catches a button too many, which the look-up by key below would not notice.
        EXPECT_EQ(dialog.GetCustomButtonCount(), static_cast<int32_t>(c.buttons.size()));
        for (const char16_t* key : c.buttons)
            EXPECT_NE(dialog.GetCustomButton(key), nullptr) << u8(key);
        EXPECT_EQ(u8(dialog.getTitle()), "Customer Selection");
    }
}

TEST_F(EntityPickers, TheWalkInCustomerIsTakenWithoutARow) {
    CustomerSearchDialog dialog(1, 1, 1, 0);
    // One step is enough, because this button makes the choice and closes the picker without a row
    // or a click on Select.
    step([&] { click(*dialog.GetCustomButton(u"WalkinCustomer")); });
    dialog.doModal(frame.get());
    EXPECT_EQ(u8(selected(dialog)), "99999999|Walk-in Customer");
    // The key 99999999 belongs to no row, so a caller that takes this selection cannot load a
    // Customer by it.
    EXPECT_EQ(count(u"Customer"), 0);
}

TEST_F(EntityPickers, TheShortFormAddsTheCustomerAndPicksIt) {
    CustomerSearchDialog dialog(1, 1, 1, 0);
    // With the flags 1, 1, 1, 0 this button opens the three-field input form; with 1, 0, 0, 0, as
    // in the next test, it opens the CustomerDialog instead.
    step([&] { click(*dialog.GetCustomButton(u"NewCustomer")); });
    step([&] {
        auto* form = open<kelMultipleInputDialog>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(u8(form->getTitle()), "Adding a new Customer");
        ASSERT_EQ(form->getRowCount(), 3);
        // OK with the required rows empty is refused by the form itself.
        click(form->getOkButton());
    });
    // The refused form must still be open here, with the picker waiting behind it, so the same
    // form can now be filled in and confirmed.
    step([&] {
        auto* form = open<kelMultipleInputDialog>();
        ASSERT_NE(form, nullptr);
        typeInto(form->getRow(0).field, u"Mary");
        // The apostrophe would end a quoted SQL literal if the name were pasted into the
        // statement; LastName is read back below to show that it arrives whole.
        typeInto(form->getRow(1).field, u"O'Neil");
        typeInto(form->getRow(2).field, u"5551234567");
        click(form->getOkButton());
    });
    dialog.doModal(frame.get());
    // A single box is expected, so the second OK passed without complaint. The telephone is not in
    // the list and may therefore stay empty.
    EXPECT_EQ(boxes(),
              "Required Data is Missing: The following fields are required:\nFirst Name:\nLast Name:");
    kelString key, display;
    ASSERT_EQ(dialog.GetSelection(key, display), 1);
    EXPECT_EQ(u8(display), "Mary O'Neil");
    Customer saved;
    // Loads the row by the key the picker handed out, which proves that the key belongs to the
    // customer just saved and not only that the display text is right.
    ASSERT_EQ(saved.FindByKeluid(key), 1);
    EXPECT_EQ(u8(saved.LastName), "O'Neil");
    EXPECT_EQ(u8(saved.Telephone), "5551234567");
}

TEST_F(EntityPickers, WithoutAFormNewCustomerOpensTheCustomerDialog) {
    CustomerSearchDialog dialog(1, 0, 0, 0);
    step([&] { click(*dialog.GetCustomButton(u"NewCustomer")); });
    step([&] {
        auto* setup = open<CustomerDialog>();
        ASSERT_NE(setup, nullptr);
        typeInto(setup->firstNameField, u"Ann");
        typeInto(setup->lastNameField, u"Lee");
        // Saving closes the setup dialog and lets the picker take the new customer, so no step
        // clicks Select.
        click(setup->saveButton);
    });
    dialog.doModal(frame.get());
    kelString key, display;
    ASSERT_EQ(dialog.GetSelection(key, display), 1);
    EXPECT_EQ(u8(display), "Ann Lee");
    // Name was never typed: the two fields held Ann and Lee, and the stored column joins them with
    // a space.
    EXPECT_EQ(u8(scalar(u"SELECT Name FROM Customer WHERE keluid = ?", {SqlParameter::fromText(key)})),
              "Ann Lee");

    // Closed without a save, the picker stays open.
    CustomerSearchDialog again(1, 0, 0, 0);
    step([&] { click(*again.GetCustomButton(u"NewCustomer")); });
    step([&] { click(open<CustomerDialog>()->closeButton); });
    step([&] {
        // The picker must be the open window again after the setup dialog is gone. It has to be
        // cancelled here, or doModal below would not return.
        EXPECT_EQ(openWindow(), &again);
        click(again.GetCancelButton());
    });
    again.doModal(frame.get());
    EXPECT_EQ(u8(selected(again)), "<none>");
}

TEST_F(EntityPickers, TheCustomerPickerShowsItsFirstRowsBeforeItCountsThemAll) {
    // More active customers than the open reads (a page of 50 and one more), and one deleted.
    constexpr int customers = 300;
    // The recursion still runs for i = 300 and yields 301, so the rows are c1 to c301 and the last
    // one gets isactive 'N', which leaves 300 active. Names are padded to three digits so that
    // text order equals number order. Execute answers 1 for success here, not the 301 rows
    // inserted.
    ASSERT_EQ(db().Execute(kelString::fromUtf8(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i <= " +
                  std::to_string(customers) +
                  ") INSERT INTO Customer(keluid, isactive, Name, FirstName, LastName) SELECT 'c' || i, CASE WHEN "
                  "i > " + std::to_string(customers) + " THEN 'N' ELSE 'Y' END, printf('N%03d', i), 'F', 'L' FROM n")),
              1);
    CustomerSearchDialog dialog(0, 0, 0, 0);
    kelGridDatabase& grid = dialog.GetGrid();
    // Rounds up to whole pages: at 50 rows a page, 51 rows give 100 / 50 = 2 pages and 300 rows
    // give 349 / 50 = 6.
    auto pagesOf = [&](int64_t rows) { return (rows + grid.getRowsPerPage() - 1) / grid.getRowsPerPage(); };
    // What the list showed when each count of its rows started: the last row painted and the "of N".
    struct Shown {
        int64_t lastPainted;
        int64_t pages;
    };
    std::vector<Shown> atCount;
    // Set up before doModal so that the statements of the opening itself are recorded.
    corvanta::test::StatementTrace trace(db().GetNativeHandle());
    // Samples the grid at the moment a counting statement is seen; reading it in a later step
    // would show the state after the count.
    trace.onEach([&](const std::string& sql) {
        if (sql.find("count(") != std::string::npos) atCount.push_back({grid.getLastPaintedRow(), grid.getPageCount()});
    });
    // Waits until a count has been recorded, since the checks below need an entry in atCount.
    thenWhen([&] { return !atCount.empty(); },
             [&] {
                 ASSERT_EQ(atCount.size(), 1u) << "counted once";
                 // Rows are numbered from 0, so a full first page ends at the rows per page minus
                 // 1.
                 EXPECT_EQ(atCount[0].lastPainted, grid.getRowsPerPage() - 1)
                     << "the first page was shown before the count";
                 // The one row read beyond the page of 50 is enough to show that a second page
                 // exists before the total is known.
                 EXPECT_EQ(atCount[0].pages, pagesOf(51)) << "the pages of the rows found, before the count";
             });
    step([&] {
        EXPECT_EQ(grid.getPageCount(), pagesOf(customers)) << "then the pages of every active customer";
        kelString first;
        grid.getCellValue(0, u"Name", first);
        EXPECT_EQ(u8(first), "N001") << "in the picker's order, by name";
        click(dialog.GetCancelButton());
    });
    dialog.doModal(frame.get());
    // A second match would mean that the count or a repaint had read the first page again.
    EXPECT_EQ(trace.countHolding("LIMIT 51 OFFSET 0"), 1u) << "one read of the first page and one more";
}

TEST_F(EntityPickers, NewSupplierPicksTheSupplierSavedInTheSupplierDialog) {
    // The flag 1 brings the "New Supplier" button; the picker built with 0 further down has none.
    SupplierSearchDialog dialog(1);
    EXPECT_EQ(u8(dialog.getTitle()), "Supplier Selection");
    step([&] { click(*dialog.GetCustomButton(u"NewSupplier")); });
    step([&] {
        auto* setup = open<SupplierDialog>();
        ASSERT_NE(setup, nullptr);
        typeInto(setup->nameField, u"Acme Metals");
        click(setup->saveAndCloseButton);
    });
    dialog.doModal(frame.get());
    kelString key, display;
    ASSERT_EQ(dialog.GetSelection(key, display), 1);
    EXPECT_EQ(u8(display), "Acme Metals");
    EXPECT_EQ(count(u"Supplier WHERE keluid = ?", {SqlParameter::fromText(key)}), 1);

    // Set before the second picker is built, because its title and first heading are read without
    // ever opening it.
    GetSoftware()->SetEdition(u"VelCellular");
    SupplierSearchDialog carriers(0);
    EXPECT_EQ(u8(carriers.getTitle()), "Supplier/Carrier Selection");
    EXPECT_EQ(u8(carriers.GetGrid().getColumn(0).title), "Supplier/Carrier<br>Name");
    EXPECT_EQ(carriers.GetCustomButtonCount(), 0);
}

TEST_F(EntityPickers, FindProductBySkuOrNameSearchesBySkuFirstAndAsksAmongSeveral) {
    // "ring" is part of two Skus and "chain" of one, so the same look-up can be tried with several
    // matches and with a single one. "opal" occurs in a name but in no Sku.
    row(u"Product", {{u"Sku", u"RING-1"}, {u"Name", u"Opal ring"}}, u"p1");
    row(u"Product", {{u"Sku", u"RING-2"}, {u"Name", u"Ruby ring"}}, u"p2");
    row(u"Product", {{u"Sku", u"CHAIN"}, {u"Name", u"Gold chain"}}, u"p3");
    struct Case {
        const char16_t* sku;
        const char16_t* name;
        int32_t answer;
        const char* product;
    } cases[] = {
        {u"chain", u"ring", 1, "p3"}, // the Sku alone counts
        {u"", u"opal", 1, "p1"},      {u"", u"", 0, ""}, {u"BANGLE", u"", 0, ""}, {u"", u"100%", 0, ""},
    };
    for (const Case& c : cases) {
        Product product;
        // Starts at 7 so that a look-up which never writes the flag fails the check for 0.
        int32_t cancelled = 7;
        EXPECT_EQ(FindProductBySkuOrName(frame.get(), c.sku, c.name, product, cancelled), c.answer)
            << u8(c.sku);
        EXPECT_EQ(cancelled, 0);
        if (c.answer) {
            EXPECT_EQ(u8(product.keluid), c.product);
        }
    }
    // Two products match: the Sku picker lists both; cancelling it sets the flag.
    step([&] {
        auto* picker = open<ProductPartialSkuSearchDialog>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(u8(picker->getTitle()), "SKU Selection");
        // CHAIN must be missing. The keys are sorted because the check is about which rows are
        // listed, not about their order.
        EXPECT_EQ(sorted(column(picker->GetGrid(), u"keluid")), (std::vector<std::string>{"p1", "p2"}));
        click(picker->GetCancelButton());
    });
    Product product;
    int32_t cancelled = 0;
    EXPECT_EQ(FindProductBySkuOrName(frame.get(), u"ring", u"", product, cancelled), 0);
    // The answer 0 also stands for "nothing found", as in the table above; only this flag tells a
    // cancelled picker from that.
    EXPECT_EQ(cancelled, 1);
    // Choosing one loads it; without a parent the picker runs over the main window.
    getApplication().setMainWindow(frame.get());
    // Rows count from 0, so row 1 is RING-2, and the double click chooses it without Select.
    step([&] { clickCell(open<ProductPartialSkuSearchDialog>()->GetGrid(), 1, 0, 2); });
    EXPECT_EQ(FindProductBySkuOrName(nullptr, u"ring", u"", product, cancelled), 1);
    // Keeps the application from holding a pointer to a frame that belongs to this fixture. The
    // check above is an EXPECT, so this line is reached even if it fails.
    getApplication().setMainWindow(nullptr);
    // The flag still held 1 from the cancelled call, so 0 shows that the look-up resets it.
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(u8(product.Name), "Ruby ring");
}

TEST_F(EntityPickers, APieceIsOfferedForSaleOnlyWhenInStockAndForAReturnOnlyWhenSold) {
    // p1 has no pieces, p2 one in stock, p3 one sold, p4 two in stock and one sold.
    row(u"ProductPart", {{u"ProductID", u"p2"}, {u"SerialNumber", u"S-21"}, {u"IsInStock", u"Y"}});
    row(u"ProductPart", {{u"ProductID", u"p3"}, {u"SerialNumber", u"S-31"}, {u"IsInStock", u"N"}});
    row(u"ProductPart", {{u"ProductID", u"p4"}, {u"SerialNumber", u"S-41"}, {u"IsInStock", u"Y"}});
    row(u"ProductPart", {{u"ProductID", u"p4"}, {u"SerialNumber", u"S-42"}, {u"IsInStock", u"Y"}});
    row(u"ProductPart", {{u"ProductID", u"p4"}, {u"SerialNumber", u"S-43"}, {u"IsInStock", u"N"}});
    // A product without pieces is accepted both ways with an empty serial, while one whose pieces
    // are all in the wrong state is refused with a box. p4 has just one sold piece, so a return
    // takes S-43 without asking; its sale matches two pieces and would open a picker, so it is
    // tried separately below.
    struct Case {
        const char16_t* product;
        int32_t forReturn;
        int32_t answer;
        const char* serial;
        const char* box;
    } cases[] = {
        {u"p1", 0, 1, "", ""},
        {u"p2", 0, 1, "S-21", ""},
        {u"p3", 0, 0, "", "Serial Number: No serial number of this product is in stock"},
        {u"p1", 1, 1, "", ""},
        {u"p2", 1, 0, "", "Serial Number: No serial number of this product has been sold"},
        {u"p3", 1, 1, "S-31", ""},
        {u"p4", 1, 1, "S-43", ""},
    };
    for (const Case& c : cases) {
        // The expected box is compared with the whole record, so boxes of earlier cases must go
        // first.
        hl::ClearMessageBoxRecords();
        ProductPart part;
        // Preset so that an empty serial afterwards proves the look-up clears the caller's part.
        part.SerialNumber = u"left over";
        int32_t cancelled = 7;
        const int32_t answer = c.forReturn
                                   ? FindProductPartBySerialForReturn(frame.get(), c.product, part, cancelled)
                                   : FindProductPartBySerial(frame.get(), c.product, part, cancelled);
        EXPECT_EQ(answer, c.answer) << u8(c.product) << " return " << c.forReturn;
        EXPECT_EQ(u8(part.SerialNumber), c.serial) << u8(c.product);
        // A refusal is not a cancel: the flag is 0 even where the answer is 0.
        EXPECT_EQ(cancelled, 0);
        EXPECT_EQ(boxes(), c.box);
    }
    // Several in stock: the picker offers those, and the one chosen is the answer.
    step([&] {
        auto* picker = open<ProductPartSearchDialog>();
        ASSERT_NE(picker, nullptr);
        // Compared unsorted, because the click below relies on row 1 being S-42.
        EXPECT_EQ(column(picker->GetGrid(), u"SerialNumber"), (std::vector<std::string>{"S-41", "S-42"}));
        clickCell(picker->GetGrid(), 1, 0, 2);
    });
    ProductPart part;
    int32_t cancelled = 0;
    EXPECT_EQ(FindProductPartBySerial(frame.get(), u"p4", part, cancelled), 1);
    EXPECT_EQ(u8(part.SerialNumber), "S-42");
    // "Show All" lists the sold one too, and it is not taken; cancelling sets the flag.
    step([&] { click(open<ProductPartSearchDialog>()->GetSearchPanel().GetShowAllButton()); });
    step([&] {
        auto* picker = open<ProductPartSearchDialog>();
        // Five rows are all the pieces entered above, 1 of p2, 1 of p3 and 3 of p4, so "Show All"
        // lifts the product condition as well as the stock condition. Row 4 is the sold S-43.
        ASSERT_EQ(picker->GetGrid().storeRowCount(), 5);
        clickCell(picker->GetGrid(), 4, 0, 2);
    });
    EXPECT_EQ(FindProductPartBySerial(frame.get(), u"p4", part, cancelled), 0);
    // The part still held S-42 from the call before, so a refused choice empties it too.
    EXPECT_EQ(u8(part.SerialNumber), "");
    step([&] { press(VK_ESCAPE); });
    EXPECT_EQ(FindProductPartBySerial(frame.get(), u"p4", part, cancelled), 0);
    EXPECT_EQ(cancelled, 1);
}
