// The fuel and store purchase invoices over their real tables, typed into as a user does: the per-gallon
// taxes and totals, fractions stored as typed, the duplicate check across dates, the invoice list
// opening the invoice it names (never one whose number is a prefix), a vendor change that would land
// on another invoice refused, lines of deactivated tanks kept by a save, an invoice saved or removed at
// another station meanwhile not written over, and a station without a tank told where one is made.
#include "app/gas_repair/GasStationTest.h"

#include "app/gas_repair/invoices/App_FuelPurchasesDialog.h"
#include "app/gas_repair/invoices/App_GasStationStorePurchasesDialog.h"
#include "records/RecordClaim.h"

using namespace gastest;

namespace {

// Drives the two purchase invoice dialogs against stored rows and checks the screen, the message
// boxes and the tables. SetUp stores one fuel type, one tank and two vendors; a test adds what
// else it needs, builds a dialog, queues steps and calls runModal, during which the steps act on
// the open dialog in their order. Afterwards stillOpen tells whether the dialog outlasted its
// steps, GetResult is 1 after a completed save and 0 otherwise, and boxes() gives the recorded
// messages as title, colon and text until they are cleared.
class GasInvoicesTest : public GasStationTest {
protected:
    // The base fixture goes first because the rows below need its database. The tank comes after
    // the fuel type whose key it takes.
    void SetUp() override {
        GasStationTest::SetUp();
        regular = fuelType(u"Regular");
        tank1 = tank(u"1", regular);
        vendorA = supplier(u"Alpha Fuels");
        vendorB = supplier(u"Beta Oil");
    }
    // A stored fuel invoice line of tank 1.
    void fuelLine(const kelString& vendor, const char16_t* number, const char16_t* date, const char16_t* volume,
                  const kelString& tankKey = {}) {
        // An invoice is the set of rows that share vendor, number and date, so two calls with the
        // same three and different tanks make one invoice of two lines. No tax columns are filled:
        // the 2.5 per gallon is the whole price, and 200 gallons come to 500.00.
        row(u"FuelPurchase", {{u"SupplierID", s16(vendor)},
                              {u"InvoiceNo", number},
                              {u"InvoiceDate", date},
                              {u"TankID", s16(tankKey.isEmpty() ? tank1 : tankKey)},
                              {u"FuelTypeID", s16(regular)},
                              {u"Volume", volume},
                              {u"TotalCostPerGallon", u"2.5"}});
    }
    // Chooses the invoice list's entry of the text and presses Edit Invoice.
    static void editListed(App_GasInvoiceDialog& dialog, const char16_t* text) {
        // A failed ASSERT leaves this helper but not the step that called it, so the step's later
        // checks still run, on whatever the dialog shows then.
        ASSERT_EQ(dialog.invoiceList.selectText(text), 1) << u8(kelString(text)) << " is not listed";
        dialog.EditSelectedInvoice();
    }
    // Filters by number and not by vendor, so one number held by two vendors gives the lines of
    // both. The number goes into the SQL between quotes as it stands and must hold no apostrophe.
    std::vector<std::string> invoiceColumn(const char16_t* column, const char16_t* number) {
        return values(u"FuelPurchase", column, kelString(u"InvoiceNo = '") + number + u"'");
    }

    // These are row keys, not names: row and selectValue take the key, while the invoice list is
    // searched by the vendor's name within its text.
    kelString regular, tank1, vendorA, vendorB;
};

} // namespace

TEST_F(GasInvoicesTest, AFuelInvoiceComputesItsTaxesAndTotalsAndStoresFractionsAsTyped) {
    // The date is given as yyyymmdd, the form InvoiceDate is stored in; messages show the same day
    // as 01/15/2025.
    App_FuelPurchasesDialog dialog(u"20250115");
    // The constructor has already filled the grid, so the tank's row can be looked up before
    // runModal.
    const int32_t line = rowOf(dialog.grid, tank1);
    EXPECT_EQ(labels(dialog.grid), std::vector<std::string>{"TANK 1 - REGULAR"});
    // The four taxes are per gallon: 0.184 + 0.2 + 0.01 + 0.05 = 0.444. On 1000 gallons that is
    // 444.00 of tax, and with the cost of 2.1 a gallon costs 2.544, or 2544.00 in all.
    const std::pair<const char16_t*, const char16_t*> typed[] = {
        {u"Volume", u"1000"},        {u"CostPerGallon", u"2.1"}, {u"FederalExciseTax", u"0.184"},
        {u"StateExciseTax", u"0.2"}, {u"OtherStateTax", u"0.01"}, {u"SalesTax", u"0.05"},
    };
    // The step runs after this loop has ended, so column and text are captured by copy; dialog and
    // line outlive runModal and can be held by reference.
    for (const auto& [column, text] : typed) step([&, column, text] { typeCell(dialog.grid, line, column, text); });
    step([&] {
        EXPECT_EQ(cell(dialog.grid, line, u"TaxAmount"), "444.000000");
        EXPECT_EQ(cell(dialog.grid, line, u"TotalCostPerGallon"), "2.544000");
        EXPECT_EQ(u8(dialog.taxTotalField.getText()), "444.00");
        EXPECT_EQ(u8(dialog.totalField.getText()), "2544.00");
        // Typed over the 1000 once the totals have been read, since they follow the volume. The
        // row saved below therefore holds 0.75.
        typeCell(dialog.grid, line, u"Volume", u"0.75");
    });
    step([&] {
        dialog.vendorList.selectValue(vendorA);
        // The queries below look for INV-9 without spaces, so they find the line only if the save
        // trims the number.
        dialog.invoiceNumberField.setText(u"  INV-9 ");
        click(dialog.saveButton);
    });
    runModal(dialog);
    EXPECT_EQ(boxes(), "");
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(invoiceColumn(u"Volume", u"INV-9"), std::vector<std::string>{"0.75"});
    EXPECT_EQ(invoiceColumn(u"InvoiceDate", u"INV-9"), std::vector<std::string>{"20250115"});
    // The grid shows six decimals, the table holds the plain value. The price per gallon does not
    // depend on the volume, so it is still 2.544 after the change to 0.75.
    EXPECT_EQ(invoiceColumn(u"TotalCostPerGallon", u"INV-9"), std::vector<std::string>{"2.544"});
}

TEST_F(GasInvoicesTest, AnInvoiceNumberOfTheVendorFromAnotherDateIsRefused) {
    // Stored five days before the date the dialog is opened for, so the duplicate check has to
    // look beyond the dialog's own date to find it.
    fuelLine(vendorA, u"77", u"20250110", u"100");
    App_FuelPurchasesDialog dialog(u"20250115");
    const int32_t line = rowOf(dialog.grid, tank1);
    step([&] { typeCell(dialog.grid, line, u"Volume", u"50"); });
    step([&] {
        dialog.vendorList.selectValue(vendorA);
        dialog.invoiceNumberField.setText(u"77");
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), "Error saving invoice: Another invoice with the same invoice number and vendor was entered on "
                           "01/10/2025");
        EXPECT_EQ(cell(dialog.grid, line, u"Volume"), "50") << "the entry stays";
    });
    runModal(dialog);
    // Nothing closes the dialog after the refusal, so it outlasts its steps and the result stays
    // 0. The single stored volume of 100 shows that the refused entry added no line.
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(invoiceColumn(u"Volume", u"77"), std::vector<std::string>{"100"});
}

TEST_F(GasInvoicesTest, TheListOpensTheInvoiceItNamesAndAVendorChangeNeverLandsOnAnotherInvoice) {
    // A is the beginning of A_1, and both vendors hold an A_1 on the same day. The volumes 100,
    // 200 and 300 tell which of the three was loaded.
    fuelLine(vendorA, u"A", u"20250115", u"100");
    fuelLine(vendorA, u"A_1", u"20250115", u"200");
    fuelLine(vendorB, u"A_1", u"20250115", u"300");
    App_FuelPurchasesDialog dialog(u"20250115");
    step([&] {
        editListed(dialog, u"Supplier: Alpha Fuels - Invoice A_1");
        const int32_t line = rowOf(dialog.grid, tank1);
        EXPECT_EQ(dialog.GetMode(), 1);
        EXPECT_EQ(cell(dialog.grid, line, u"Volume"), "200") << "A_1, not A";
        EXPECT_EQ(u8(dialog.invoiceNumberField.getText()), "A_1");
        EXPECT_EQ(u8(dialog.totalField.getText()), "500.00") << "200 at 2.5";
        // Beta Oil already has an A_1, so moving this one there would merge two invoices under one
        // vendor and number.
        dialog.vendorList.selectValue(vendorB);
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), "Error saving invoice: Another invoice with the same invoice number and vendor was entered on "
                           "01/15/2025");
        hl::ClearMessageBoxRecords();
        // Loading another invoice replaces the refused one on the screen together with its unsaved
        // vendor change.
        editListed(dialog, u"Supplier: Alpha Fuels - Invoice A");
        EXPECT_EQ(cell(dialog.grid, rowOf(dialog.grid, tank1), u"Volume"), "100");
        // Moved to a vendor without that number: the invoice follows, nothing is left behind.
        dialog.vendorList.selectValue(vendorB);
        click(dialog.saveButton);
    });
    runModal(dialog);
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    // Alpha Fuels keeps the 200 of its A_1, which the refused save left alone. Beta Oil has its
    // own 300 and the 100 that moved over with invoice A.
    EXPECT_EQ(values(u"FuelPurchase", u"Volume", kelString(u"SupplierID = '") + vendorA + u"'"),
              std::vector<std::string>{"200"});
    EXPECT_EQ(values(u"FuelPurchase", u"Volume", kelString(u"SupplierID = '") + vendorB + u"'"),
              (std::vector<std::string>{"100", "300"}));
}

TEST_F(GasInvoicesTest, ASaveKeepsTheLinesOfATankDeactivatedSince) {
    const kelString tank2 = tank(u"2", regular);
    fuelLine(vendorA, u"5", u"20250115", u"100");
    fuelLine(vendorA, u"5", u"20250115", u"40", tank2);
    // The tank is deactivated after its line was stored and before the dialog is built, so the
    // dialog opens an invoice with a line of a tank no longer in use.
    ASSERT_EQ(FuelTank::Deactivate(tank2), 1);
    App_FuelPurchasesDialog dialog(u"20250115");
    step([&] { editListed(dialog, u"Supplier: Alpha Fuels - Invoice 5"); });
    step([&] { typeCell(dialog.grid, rowOf(dialog.grid, tank1), u"Volume", u"120"); });
    step([&] { click(dialog.saveButton); });
    runModal(dialog);
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    // 40 is the untouched line of the deactivated tank, 120 the retyped line of tank 1. A save
    // that wrote back just the active tanks' lines would leave 120 alone.
    EXPECT_EQ(invoiceColumn(u"Volume", u"5"), (std::vector<std::string>{"40", "120"}));
}

TEST_F(GasInvoicesTest, AnInvoiceSavedOrRemovedElsewhereMeanwhileIsNotWrittenOver) {
    const struct {
        const char* elsewhere;
        // What the other station did to the invoice, as stored.
        const char16_t* statement;
        // The boxes of the save, and the volume shown after them.
        std::string told;
        // 130 is the other station's volume, so the invoice was loaded again after the question,
        // and the typed 120 is gone. With the invoice removed there is nothing to load, and the
        // 120 stays on the screen.
        const char* shown;
        std::vector<std::string> stored;
    } cases[] = {
        {"saved again", u"UPDATE FuelPurchase SET keluid = 'SAVED-ELSEWHERE', Volume = 130",
         "Error saving invoice: " + u8(kelString(changedElsewhereText)) +
             ".\n\nLoad the stored invoice again? The changes made on this screen will then be lost.",
         "130", {"130"}},
        {"removed", u"DELETE FROM FuelPurchase", "Error saving invoice: " + u8(kelString(removedElsewhereText)), "120",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        // Execute gives 1 for success, not for a number of rows: the table is still empty in the
        // first round. Emptying it lets the statements below do without a WHERE.
        ASSERT_EQ(db().Execute(kelString(u"DELETE FROM FuelPurchase")), 1);
        fuelLine(vendorA, u"5", u"20250115", u"100");
        hl::ClearMessageBoxRecords();
        App_FuelPurchasesDialog dialog(u"20250115");
        step([&] { editListed(dialog, u"Supplier: Alpha Fuels - Invoice 5"); });
        step([&] { typeCell(dialog.grid, rowOf(dialog.grid, tank1), u"Volume", u"120"); });
        // The other station's change falls between loading and saving: the dialog still holds the
        // line as it was loaded, while the table has a new key or no line at all.
        step([&] {
            // Its save writes the lines anew, under keys of their own.
            ASSERT_EQ(db().Execute(kelString(c.statement)), 1);
            click(dialog.saveButton);
        });
        step([&] {
            EXPECT_EQ(cell(dialog.grid, rowOf(dialog.grid, tank1), u"Volume"), c.shown);
            // Cancelling closes the dialog with result 0. The boxes are compared after it, so a
            // further message raised by the cancel would fail the test too.
            click(dialog.cancelButton);
        });
        runModal(dialog);
        EXPECT_EQ(boxes(), c.told);
        EXPECT_EQ(dialog.GetResult(), 0);
        EXPECT_EQ(invoiceColumn(u"Volume", u"5"), c.stored);
    }
}

TEST_F(GasInvoicesTest, AStorePurchaseShowsTheCostPerUnitAndKeepsFractionalQuantities) {
    const kelString coffee = product(u"Coffee");
    const kelString milk = product(u"Milk");
    App_GasStationStorePurchasesDialog dialog(u"20250115");
    // The grid has a row for each product, found by the product's key, so both products have to be
    // stored before the dialog is built.
    const int32_t coffeeRow = rowOf(dialog.grid, coffee), milkRow = rowOf(dialog.grid, milk);
    step([&] { typeCell(dialog.grid, coffeeRow, u"Quantity", u"1.5"); });
    step([&] { typeCell(dialog.grid, coffeeRow, u"Amount", u"3"); });
    step([&] { typeCell(dialog.grid, milkRow, u"Quantity", u"0.5"); });
    step([&] { typeCell(dialog.grid, milkRow, u"Amount", u"1.25"); });
    step([&] {
        // The amount typed is the price of the whole line: 3 for 1.5 units gives 2.00 a unit. The
        // total adds the amounts, 3 + 1.25 = 4.25.
        EXPECT_EQ(cell(dialog.grid, coffeeRow, u"CostPerUnit"), "2.00");
        EXPECT_EQ(u8(dialog.totalField.getText()), "4.25");
        dialog.vendorList.selectValue(vendorA);
        dialog.invoiceNumberField.setText(u"S-1");
        click(dialog.saveButton);
    });
    runModal(dialog);
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    EXPECT_EQ(values(u"GasStationStorePurchase", u"Quantity"), (std::vector<std::string>{"0.5", "1.5"}));

    // A new dialog holds nothing of the first one's state, so the 1.5 it shows was read from the
    // table. The third dialog checks the changed 2.5 in the same way.
    App_GasStationStorePurchasesDialog reopened(u"20250115");
    step([&] {
        editListed(reopened, u"Supplier: Alpha Fuels - Invoice S-1");
        EXPECT_EQ(cell(reopened.grid, rowOf(reopened.grid, coffee), u"Quantity"), "1.5");
        typeCell(reopened.grid, rowOf(reopened.grid, coffee), u"Quantity", u"2.5");
    });
    step([&] { click(reopened.saveButton); });
    runModal(reopened);
    EXPECT_EQ(reopened.GetResult(), 1) << boxes();
    App_GasStationStorePurchasesDialog third(u"20250115");
    step([&] {
        editListed(third, u"Supplier: Alpha Fuels - Invoice S-1");
        EXPECT_EQ(cell(third.grid, rowOf(third.grid, coffee), u"Quantity"), "2.5");
    });
    runModal(third);
}

// A new station has no tank yet: the fuel invoice, which has no line to enter before one, says so and
// where fuel types and tanks are made as it opens, and closes.
TEST_F(GasInvoicesTest, AFuelInvoiceWithoutATankSaysWhereFuelTypesAndTanksAreMade) {
    // Takes the tank made by SetUp out of use; its row stays, so the dialog has to go by active
    // tanks.
    ASSERT_EQ(db().Execute(kelString(u"UPDATE FuelTank SET isActive = 'N'")), 1);
    App_FuelPurchasesDialog dialog(u"20250115");
    runModal(dialog);
    EXPECT_EQ(boxes(), ": You have not setup any fuel type(s) and/or fuel tanks, please do so before attempting to "
                       "enter invoices in this system.\n\nA fuel grade is set up under System Administration, \"Fuel "
                       "Type Setup\", and the tank that holds it under \"Fuel Tank Setup\".");
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(dialog.GetResult(), 0);
}

// A station without a vendor yet can save no invoice: each invoice says so and where a vendor is made
// as it opens, before an invoice number is typed, together with what else it lacks, and closes.
TEST_F(GasInvoicesTest, AnInvoiceWithoutAVendorSaysWhereOneIsMadeBeforeAnythingIsTyped) {
    const std::string noVendor = "No vendor has been set up yet. A vendor is one of the station's suppliers: an "
                                 "administrator adds it under System Administration, \"Suppliers\", and it can then be "
                                 "chosen here.";
    // Everything a station lacks is told in one box, the tanks before the vendor, with a blank
    // line between them. A null product stands for a station without products.
    const struct {
        const char* station;
        bool fuel;
        // The supplier and tank rows as they stand, the products there are.
        const char16_t* suppliers;
        const char16_t* tanks;
        const char16_t* product;
        std::string told;
    } cases[] = {
        {"tanks, no vendor: the fuel invoice", true, u"N", u"Y", nullptr, ": " + noVendor},
        {"nothing yet: the fuel invoice", true, u"N", u"N", nullptr,
         ": You have not setup any fuel type(s) and/or fuel tanks, please do so before attempting to enter invoices "
         "in this system.\n\nA fuel grade is set up under System Administration, \"Fuel Type Setup\", and the tank "
         "that holds it under \"Fuel Tank Setup\".\n\n" +
             noVendor},
        {"a product, no vendor: the store invoice", false, u"N", u"Y", u"Coffee", ": " + noVendor},
        {"a vendor, no product: the store invoice", false, u"Y", u"Y", nullptr,
         ": You have not setup any products yet, please do so before attempting to enter your store sales\n\nA "
         "product is set up under System Administration, \"Product Setup\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        // The rows outlast a round, so both flags are set anew and the products removed before the
        // round's own product is added.
        ASSERT_EQ(db().Execute(kelString(u"UPDATE Supplier SET isActive = '") + c.suppliers + u"'"), 1);
        ASSERT_EQ(db().Execute(kelString(u"UPDATE FuelTank SET isActive = '") + c.tanks + u"'"), 1);
        ASSERT_EQ(db().Execute(kelString(u"DELETE FROM Product")), 1);
        if (c.product != nullptr) product(c.product);
        hl::ClearMessageBoxRecords();
        // Both dialogs are built but one is run. The exact comparison of the boxes also shows that
        // building the other raises no message: the message comes on opening.
        App_FuelPurchasesDialog fuel(u"20250115");
        App_GasStationStorePurchasesDialog store(u"20250115");
        // The two dialogs are sibling types, so one branch is cast to their shared base to give
        // the conditional a common type.
        App_GasInvoiceDialog& dialog = c.fuel ? static_cast<App_GasInvoiceDialog&>(fuel) : store;
        // Were the dialog to stay open, this click would attempt a save and its message would join
        // the boxes compared below.
        step([&] { click(dialog.saveButton); });
        runModal(dialog);
        EXPECT_EQ(boxes(), c.told) << "told before a save could ask for the number";
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(dialog.GetResult(), 0);
    }
}
