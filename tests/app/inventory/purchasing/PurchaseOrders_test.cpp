// The purchase-order screen over a real SQLite database, run modally over the main frame as the
// administration panel runs it: orders written through the menu with quantities and costs typed into
// the grid, saved again after goods were received, deleted and saved anew, a delete refused over a
// change or a receipt made at another station meanwhile, looked up by a number that
// names nothing; the order's page (the reports area's) opened through a recording xdg-open and mailed
// to the supplier through the SMTP test server; the right that saving needs; and the question when
// the dialog closes with changes.
#include "app/inventory/purchasing/App_PurchaseOrderDialog.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "app/inventory/InventoryScreenTest.h"
#include "app/reports/PurchaseOrderPage.h"
#include "app/shell/CompanyProfile.h"
#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/search/ProductSearchDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "records/PurchaseOrderHeader.h"
#include "records/RecordClaim.h"
#include "support/FakeMailProgram.h"
#include "support/MailReader.h"
#include "support/Programs.h"
#include "support/SmtpTestServer.h"
#include "support/Wait.h"

using namespace inventorytest;

namespace {

// One purchase-order dialog serves a whole test. The helpers queue steps, and run() opens the
// dialog, which then works through them in order. Values that a later step would change are copied
// into locals on the way and compared after the dialog has closed.
class PurchaseOrders : public InventoryScreenTest {
protected:
    // The values are positions in the command menu and must follow its order. Positions 3 and 6
    // are not pressed by any test here.
    enum Item { newItem = 0, findItem = 1, findByNumberItem = 2, addItem = 4, deleteItem = 5, saveItem = 7,
                printItem = 8, emailItem = 9 };

    void prepare() override {
        InventoryScreenTest::prepare();
        // Made once the window layer is up, which every dialog takes its platform part from.
        screen = std::make_unique<App_PurchaseOrderDialog>();
    }

    // Valid between prepare() and release() only, as is panel(), since the dialog exists just for
    // that time.
    App_PurchaseOrderDialog& dialog() { return *screen; }
    App_PurchaseOrder& panel() { return dialog().purchaseOrder; }
    void menu(Item item) {
        step([this, item] { clickItem(panel().commandMenu, item); });
    }
    // The menu item opens the supplier search, and picking there is a step of its own because the
    // search is open only after the click.
    void newOrder(const kelString& supplier) {
        menu(newItem);
        pick<SupplierSearchDialog>(supplier);
    }
    void addLine(const kelString& product, const std::u16string& quantity, const std::u16string& cost) {
        menu(addItem);
        pick<ProductSearchDialog>(product);
        // The texts are copied into the step. The callers pass temporaries, which are gone before
        // the dialog opens and the step runs.
        step([this, quantity, cost] {
            kelGrid& grid = panel().lineGrid;
            // Worked out when the step runs, not when it is queued: the picked product is then the
            // last row, for example row 1 of 2.
            const int64_t row = grid.storeRowCount() - 1;
            typeIntoCell(grid, row, u"OrderQuantity", quantity);
            typeIntoCell(grid, row, u"UnitCost", cost);
        });
    }
    // Queues Cancel as the last step and then opens the dialog, so everything a test wants done
    // must be queued before this call. If the order on the screen has unsaved changes by then, the
    // close question comes up and a test scripts its answer first.
    void run() {
        step([this] { click(dialog().cancelButton); });
        dialog().doModal(frame.get());
    }
    // Reads the stored lines past the screen, in the order of their numbers, as name, ordered,
    // received and cost: "Widget 2.00 0.00 3.00". Two decimals are always printed, so a cost typed
    // as 3.456 reads 3.46. If the query cannot be opened the list is empty, and the comparison
    // fails.
    static std::vector<std::string> lines(const kelString& orderKey) {
        std::vector<std::string> out;
        ReadOnlyCursor cursor;
        SqlStatement query(u"SELECT Name || ' ' || printf('%.2f', OrderQuantity) || ' ' || printf('%.2f', "
                           u"ReceivedQuantity) || ' ' || printf('%.2f', UnitCost) FROM PurchaseOrderDetail WHERE "
                           u"OrderID = ");
        query.appendText(orderKey).append(u" ORDER BY NativeID");
        if (!OpenRecordCursor(cursor, query)) return out;
        while (cursor.FetchNext())
            out.push_back(u8(cursor.GetValueAt(0)));
        return out;
    }
    static std::string onlyOrderKey() {
        // With more than one order the query below would give just one of them, so the count is
        // checked first.
        EXPECT_EQ(count(u"PurchaseOrderHeader"), 1);
        return u8(scalar(u"SELECT keluid FROM PurchaseOrderHeader"));
    }
    // Another station adds a line of 7 x 1.00 of the product to the stored order this screen shows.
    void addLineAtAnotherStation(const kelString& product, const char16_t* sku, const char16_t* name) {
        // A second object for the same order, loaded and saved on its own. The dialog's copy is
        // then out of date, as it would be after a save elsewhere. The order must have been saved
        // before, and the call must come from a step, because the key is read from the open panel.
        PurchaseOrderHeader other;
        ASSERT_EQ(other.FindByKeluid(panel().purchaseOrder.keluid), 1);
        other.AddDetail(product, sku, sku, name, 7, 1);
        kelString error;
        ASSERT_EQ(other.Save(error), 1) << u8(error);
    }

    void release() override {
        // The dialog goes before the base class takes down what its prepare() set up, the reverse
        // of the order in which they were made.
        screen.reset();
        InventoryScreenTest::release();
    }

    std::unique_ptr<App_PurchaseOrderDialog> screen;
};

TEST_F(PurchaseOrders, QuantitiesAreSavedAsWholeNumbersAndASaveAgainKeepsWhatWasReceived) {
    const kelString acme = addSupplier(u"Acme");
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 0);
    // The bolt has a manufacturer SKU and the widget has none, which covers both ways the
    // supplier's SKU column is filled.
    const kelString bolt = addProduct(u"B-1", u"Bolt", 1, 0, [](Product& p) { p.ManufacturerSku = u"ACME-B"; });
    newOrder(acme);
    std::string newCaption, supplierShown, skus;
    step([&] {
        newCaption = u8(panel().lineGrid.getTitle());
        supplierShown = u8(panel().supplierField.getText());
    });
    addLine(widget, u"2.", u"3.456");
    step([&] { skus = cell(panel().lineGrid, 0, u"Sku") + "/" + cell(panel().lineGrid, 0, u"SupplierSku"); });
    menu(saveItem);
    std::string saved;
    step([&] {
        // Read now, before the second save adds a message of its own.
        saved = boxes();
        // Goods received against the line meanwhile, as receiving adds them.
        PurchaseOrderHeader stored;
        ASSERT_EQ(stored.FindByKeluid(panel().purchaseOrder.keluid), 1);
        ASSERT_EQ(PurchaseOrderDetail::AddReceivedQuantity(stored.lines[0].keluid, 2), 1);
        // Loading the order again brings the received 2 onto the screen, so the second save starts
        // from it.
        panel().LoadOrderByKeluid(stored.keluid);
    });
    std::string receivedShown;
    step([&] { receivedShown = cell(panel().lineGrid, 0, u"ReceivedQuantity"); });
    addLine(bolt, u"10", u"0.5");
    step([&] { skus += " " + cell(panel().lineGrid, 1, u"Sku") + "/" + cell(panel().lineGrid, 1, u"SupplierSku"); });
    menu(saveItem);
    std::string caption;
    step([&] { caption = u8(panel().lineGrid.getTitle()); });
    run();

    EXPECT_EQ(newCaption, "O R D E R # (New Order)");
    EXPECT_EQ(supplierShown, "Acme");
    EXPECT_EQ(saved, ": Purchase order saved!");
    EXPECT_EQ(receivedShown, "2");
    EXPECT_EQ(skus, "W-1/W-1 B-1/ACME-B") << "without a manufacturer SKU the SKU stands in both";
    // The second save has changed the same order: a new one would make the count 2.
    const std::string order = onlyOrderKey();
    EXPECT_EQ(lines(kelString::fromUtf8(order)),
              (std::vector<std::string>{"Widget 2.00 2.00 3.46", "Bolt 10.00 0.00 0.50"}))
        << "the point of \"2.\" refused as it was typed; the received 2 kept through the second save";
    EXPECT_EQ(caption, "O R D E R # " + u8(scalar(u"SELECT NativeID FROM PurchaseOrderHeader")));
    EXPECT_EQ(dialog().result, 0);
}

TEST_F(PurchaseOrders, AnOrderSavedElsewhereMeanwhileIsNotWrittenOverAndIsShownAgain) {
    const kelString acme = addSupplier(u"Acme");
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 0);
    const kelString bolt = addProduct(u"B-1", u"Bolt", 1, 0);
    newOrder(acme);
    addLine(widget, u"2", u"3");
    menu(saveItem);
    step([&] {
        // Another station adds a line to the stored order while this one shows it.
        addLineAtAnotherStation(bolt, u"B-1", u"Bolt");
        // Cleared here so that the text read after the save holds only its refusal and the offer,
        // not the earlier "saved" message.
        hl::ClearMessageBoxRecords();
    });
    // This line exists on the screen only. It is the change that showing the stored order again
    // throws away.
    addLine(widget, u"5", u"3");
    // The offer to show the stored order again, taken with its default answer.
    menu(saveItem);
    std::string offered, shown;
    step([&] {
        offered = boxes();
        // Both names and the row count in one text: the two stored lines are shown, and the widget
        // line of 5 is gone.
        shown = cell(panel().lineGrid, 0, u"Name") + " " + cell(panel().lineGrid, 1, u"Name") + " " +
                std::to_string(panel().lineGrid.storeRowCount());
    });
    run();
    EXPECT_EQ(offered, "Error Saving the Order: " + u8(kelString(changedElsewhereText)) +
                           ".\n\nLoad the stored purchase order again? The changes made on this screen will then be "
                           "lost.");
    EXPECT_EQ(shown, "Widget Bolt 2");
    // The other station's line is there once, and nothing of the refused save was written.
    EXPECT_EQ(lines(kelString::fromUtf8(onlyOrderKey())),
              (std::vector<std::string>{"Widget 2.00 0.00 3.00", "Bolt 7.00 0.00 1.00"}));
}

TEST_F(PurchaseOrders, AfterDeleteOrderASaveWritesANewOrderAndNoLineIsLeftWithoutItsHeader) {
    const kelString acme = addSupplier(u"Acme");
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 0);
    newOrder(acme);
    addLine(widget, u"3", u"1");
    menu(saveItem);
    kelString first;
    std::string deleted, caption;
    step([&] {
        // The key is kept before the deletion, to compare it with that of the order saved
        // afterwards.
        first = panel().purchaseOrder.keluid;
        hl::ClearMessageBoxRecords();
        // Scripted before the click, because the question comes up while the click is handled.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog().deleteOrderButton);
    });
    step([&] {
        deleted = boxes();
        caption = u8(panel().lineGrid.getTitle());
    });
    // No supplier is picked again. The new order takes the one the panel still has, which the last
    // check of this test confirms.
    addLine(widget, u"4", u"1");
    menu(saveItem);
    run();
    EXPECT_EQ(deleted, "Confirm Deletion: Are you sure you want to permanently delete this order? | : Order Deleted");
    EXPECT_EQ(caption, "No order is currently selected");
    const std::string second = onlyOrderKey();
    // The save must not write under the deleted key, so the second order has a key of its own.
    EXPECT_NE(second, u8(first));
    EXPECT_EQ(lines(kelString::fromUtf8(second)), (std::vector<std::string>{"Widget 4.00 0.00 1.00"}));
    // Lines whose header is missing would be left over from the first order, so none may be found.
    EXPECT_EQ(count(u"PurchaseOrderDetail WHERE OrderID NOT IN (SELECT keluid FROM PurchaseOrderHeader)"), 0);
    EXPECT_EQ(u8(scalar(u"SELECT SupplierID FROM PurchaseOrderHeader")), u8(acme));
}

TEST_F(PurchaseOrders, ADeleteOverAChangeOrAReceiptMadeElsewhereMeanwhileIsRefusedAndSaysWhy) {
    const kelString acme = addSupplier(u"Acme");
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 0);
    const kelString bolt = addProduct(u"B-1", u"Bolt", 1, 0);
    newOrder(acme);
    addLine(widget, u"3", u"1");
    menu(saveItem);
    std::string changed, shown, received;
    step([&] {
        // Another station adds a line while this one shows the order; this one deletes it, and takes
        // the offer to show the stored order (its default answer).
        addLineAtAnotherStation(bolt, u"B-1", u"Bolt");
        hl::ClearMessageBoxRecords();
        // This Yes is for the deletion question alone. The offer to load the order again, which
        // follows it, takes its default answer.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog().deleteOrderButton);
    });
    step([&] {
        changed = boxes();
        // Two rows, Widget and Bolt, show that the stored order was loaded in place of the old one
        // with a single line.
        shown = std::to_string(panel().lineGrid.storeRowCount());
        // Then it receives goods against the order: the order shown as stored is not deleted either.
        PurchaseOrderHeader stored;
        ASSERT_EQ(stored.FindByKeluid(panel().purchaseOrder.keluid), 1);
        // The screen has just loaded the stored order, so the receipt is the one thing that stands
        // against the second deletion.
        ASSERT_EQ(PurchaseOrderDetail::AddReceivedQuantity(stored.lines[0].keluid, 2), 1);
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog().deleteOrderButton);
    });
    step([&] { received = boxes(); });
    run();
    // Only the first refusal offers to load the order again. The one over a receipt states its
    // reason and ends there.
    EXPECT_EQ(changed, "Confirm Deletion: Are you sure you want to permanently delete this order? | Error deleteing "
                       "selected order: " +
                           u8(kelString(changedElsewhereText)) +
                           ".\n\nLoad the stored purchase order again? The changes made on this screen will then be "
                           "lost.");
    EXPECT_EQ(shown, "2");
    EXPECT_EQ(received, "Confirm Deletion: Are you sure you want to permanently delete this order? | : Error deleteing "
                        "selected order: " +
                            u8(kelString(receivedAgainstText)));
    // Neither attempt removed anything: both lines are stored, and the widget's line keeps its
    // received 2 of 3.
    EXPECT_EQ(lines(kelString::fromUtf8(onlyOrderKey())),
              (std::vector<std::string>{"Widget 3.00 2.00 1.00", "Bolt 7.00 0.00 1.00"}));
}

TEST_F(PurchaseOrders, AnUnknownNumberEmptiesTheScreenWithTheOrderSoNothingIsSavedOrPrintedUnderIt) {
    const kelString acme = addSupplier(u"Acme");
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 0);
    newOrder(acme);
    addLine(widget, u"3", u"1");
    menu(saveItem);
    menu(findByNumberItem);
    // No order has this number. The saved one must leave the screen, or the save below would write
    // into it.
    answerString(u"999");
    std::string rows, caption, supplier;
    step([&] {
        // Read before the next line is added, while the screen is still empty.
        rows = std::to_string(panel().lineGrid.storeRowCount());
        caption = u8(panel().lineGrid.getTitle());
        supplier = u8(panel().supplierField.getText());
        hl::ClearMessageBoxRecords();
        clickItem(panel().commandMenu, addItem);
    });
    pick<ProductSearchDialog>(widget);
    // The emptied screen has no supplier, so this save fails, and the print after it finds no
    // saved order.
    menu(saveItem);
    menu(printItem);
    // Scripted only now, after the boxes of the save and the print, so that the question raised by
    // Cancel in run() is the one that takes it.
    step([] { hl::ScriptMessageBoxAnswer(IDNO); });
    run();
    EXPECT_EQ(rows, "0");
    EXPECT_EQ(caption, "PURCHASE ORDER");
    EXPECT_EQ(supplier, "");
    EXPECT_EQ(boxes(), "Error Saving the Order: SupplierID not set | : Only saved orders can be printed | "
                       "SAVE CHANGES?: This order has been modified, SAVE CHANGES?");
    EXPECT_EQ(count(u"PurchaseOrderDetail"), 1) << "the saved order keeps its one line";
}

TEST_F(PurchaseOrders, PrintingNeedsASavedUnchangedOrderAndOpensItsPageInAPrivateFile) {
    // Stands in for xdg-open and records what it is called with, so no browser is started.
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    const kelString acme = addSupplier(u"Acme");
    const kelString widget = addProduct(u"W-1", u"Widget \u00e9t\u00e9", 5, 0);
    // A saved order without lines has no page.
    PurchaseOrderHeader withoutLines;
    withoutLines.SupplierID = acme;
    kelString error;
    ASSERT_EQ(withoutLines.Save(error), 1) << u8(error);
    // With no order on the screen printing is refused, and so it is below for a new order that has
    // a line but was never saved.
    menu(printItem);
    newOrder(acme);
    addLine(widget, u"1", u"2");
    menu(printItem);
    menu(saveItem);
    step([&] {
        // The order is saved but now differs from what is stored. This refusal has a text of its
        // own that asks to save first.
        typeIntoCell(panel().lineGrid, 0, u"OrderQuantity", u"5");
    });
    menu(printItem);
    menu(saveItem);
    std::string refusals;
    step([&] {
        // Read before the press in the same step, which is the first that may print: the order is
        // saved and unchanged.
        refusals = boxes();
        clickItem(panel().commandMenu, printItem);
    });
    std::vector<std::string> arguments;
    bool openedWithoutPage = false;
    step([&] {
        // The opener is started and not waited for.
        corvanta::test::waitFor([&] { return opener.ran(); }, std::chrono::seconds(10));
        arguments = opener.arguments();
        // Without a page nothing is opened.
        opener.forgetRuns();
        panel().LoadOrderByKeluid(withoutLines.keluid);
        clickItem(panel().commandMenu, printItem);
        // An opener started by the press has left its record once it is reaped.
        corvanta::test::waitFor([] { return corvanta::test::childProcessCount() == 0; }, std::chrono::seconds(10));
        openedWithoutPage = opener.ran();
    });
    run();
    EXPECT_EQ(refusals, ": Only saved orders can be printed | : Only saved orders can be printed | : Purchase order "
                        "saved! | : Only saved orders can be printed, "
                        "please save the current order first. | : Purchase order saved!");
    EXPECT_FALSE(openedWithoutPage);
    // Stops the test if there is no argument, since the first one is read right below.
    ASSERT_EQ(arguments.size(), 1u) << "xdg-open got the page";
    const std::filesystem::path page = arguments[0];
    EXPECT_EQ(page.filename(), "PORDER.html");
    std::ifstream in(page, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    PurchaseOrderHeader printed;
    // Two orders are stored, but only the printed one has a line, so the line's OrderID leads to
    // it.
    ASSERT_EQ(printed.FindByKeluid(scalar(u"SELECT OrderID FROM PurchaseOrderDetail")), 1);
    // The file must match, byte for byte, the page built again from the stored order.
    EXPECT_EQ(text, u8(BuildPurchaseOrderHtml(printed))) << "the order's page, written in UTF-8";
    EXPECT_NE(text.find("Widget \xc3\xa9t\xc3\xa9"), std::string::npos) << text;
    struct stat file {}, folder {};
    // lstat does not follow a symbolic link, so the modes checked are those of the file and the
    // folder themselves.
    ASSERT_EQ(::lstat(page.c_str(), &file), 0);
    ASSERT_EQ(::lstat(page.parent_path().c_str(), &folder), 0);
    // The mask keeps the permission bits only. 0600 lets just the owner read and write the page,
    // and 0700 lets just the owner enter its folder.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // The page lies in a folder of its own below "temp", hence the two steps up.
    EXPECT_EQ(page.parent_path().parent_path(), home.root() / "temp") << "inside the private temporary folder";
}

TEST_F(PurchaseOrders, TheMailGoesToTheSuppliersOneAddressWithThePageAttached) {
    corvanta::test::SmtpTestServer::Options options;
    // The server comes before the profile because its port goes into the settings.
    corvanta::test::SmtpTestServer smtp(options);
    EmailProfile profile;
    profile.fromAddress = u"shop@example.com";
    profile.host = u"127.0.0.1";
    profile.port = kelString(smtp.port());
    // With MAPI and SSL both off, the mail goes straight to the test server over a plain
    // connection.
    profile.useMapi = u"N";
    profile.useSsl = u"N";
    ASSERT_EQ(WriteEmailSettings(profile), 1);
    CompanyProfile company;
    SetCompanyProfileText(company.companyName, u"Corner Shop");
    // The company name has to be stored before the mail is sent, as the subject is built with it.
    ASSERT_EQ(SaveCompanyProfile(db, company), 1);
    const kelString acme = addSupplier(u"Acme", u"orders@acme.example");
    const kelString quiet = addSupplier(u"Quiet Ltd");
    const kelString widget = addProduct(u"W-1", u"Widget \u00e9t\u00e9", 5, 0);
    newOrder(acme);
    addLine(widget, u"1", u"2");
    menu(saveItem);
    step([] { hl::ClearMessageBoxRecords(); });
    // Acme has exactly one address, so the mail goes out without a question.
    menu(emailItem);
    std::string sent;
    step([&] { sent = boxes(); });
    // A supplier without an address: the address is asked; a second recipient is refused, and a
    // cancelled question sends nothing.
    newOrder(quiet);
    addLine(widget, u"1", u"2");
    menu(saveItem);
    step([] { hl::ClearMessageBoxRecords(); });
    menu(emailItem);
    // The comma would make two recipients of one answer, so the whole answer is refused and not
    // cut down to its first address.
    answerString(u"a@quiet.example, b@other.example");
    menu(emailItem);
    // Cancelling ends the attempt without a message, which is why a single box is expected below.
    step([] { click(open<kelGetStringDialog>()->getCancelButton()); });
    run();

    EXPECT_EQ(sent, "Email sent...: Email sent to orders@acme.example");
    EXPECT_EQ(boxes(), "Email address not valid: Please enter one email address, without \",\", \";\", \"<\" or \">\"");
    const auto sessions = smtp.sessions(1);
    // A single session in all: neither attempt for Quiet Ltd reached the server.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"orders@acme.example"});
    const corvanta::test::ReadMail mail = corvanta::test::ParseMail(sessions[0].data);
    EXPECT_EQ(mail.subject, "Purchase order from Corner Shop");
    EXPECT_NE(mail.text.data.find("Purchase Order attached"), std::string::npos) << mail.text.data;
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "PORDER.html");
    EXPECT_NE(mail.attachments[0].data.find("Widget \xc3\xa9t\xc3\xa9"), std::string::npos);
}

TEST_F(PurchaseOrders, SavingAndDeletingNeedTheRightToCreatePurchaseOrders) {
    const kelString acme = addSupplier(u"Acme");
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 0);
    // Stored through the record itself and not the screen, so the order exists whatever the user
    // may do there.
    PurchaseOrderHeader stored;
    stored.SupplierID = acme;
    stored.AddDetail(widget, u"W-1", u"W-1", u"Widget", 1, 1);
    kelString error;
    ASSERT_EQ(stored.Save(error), 1) << u8(error);
    // Opened with the right, then held by a user without it: each save and deletion asks again.
    step([&] {
        // The user changes while the dialog is already open, so a right checked only on opening
        // would let the save and the deletion through.
        logInAsEmployee({u"ReceiveInventory"});
        panel().LoadOrderByKeluid(stored.keluid);
    });
    step([&] {
        // Typing is still possible without the right. It is the save that is refused, and the
        // order stays modified.
        typeIntoCell(panel().lineGrid, 0, u"OrderQuantity", u"7");
        clickItem(panel().commandMenu, saveItem);
        // Refused before the deletion question, so no answer is needed for it.
        click(dialog().deleteOrderButton);
    });
    // The 7 was never saved, so Cancel in run() asks about it, and No lets the dialog close.
    step([] { hl::ScriptMessageBoxAnswer(IDNO); });
    run();
    const std::string refused = "Not Authorized: You are not authorized to create purchase orders.";
    EXPECT_EQ(boxes(), refused + " | " + refused + " | SAVE CHANGES?: This order has been modified, SAVE CHANGES?");
    EXPECT_EQ(lines(stored.keluid), (std::vector<std::string>{"Widget 1.00 0.00 1.00"}));
}

TEST_F(PurchaseOrders, TheDialogOpensOnlyForAUserWhoMayCreatePurchaseOrders) {
    // One user without the right, who has others for inventory and orders, and one with that right
    // alone.
    const struct {
        const char* who;
        std::initializer_list<const char16_t*> rights;
        bool opens;
    } users[] = {
        {"a clerk who receives inventory", {u"ReceiveInventory", u"ViewOrders", u"EditOrders"}, false},
        {"a buyer", {u"CreatePurchaseOrders"}, true},
    };
    for (const auto& user : users) {
        SCOPED_TRACE(user.who);
        logInAsEmployee(user.rights);
        hl::ClearMessageBoxRecords();
        // A dialog of its own for each user, not the fixture's, so that each opening starts fresh.
        App_PurchaseOrderDialog orders;
        bool shown = false;
        // Queued only when the dialog should open, as it is what closes it again. For a refused
        // user doModal has to return by itself.
        if (user.opens) step([&] {
            shown = true;
            click(orders.cancelButton);
        });
        orders.doModal(frame.get());
        // Drops a step that was not run, so that it cannot run in the next user's dialog, where
        // its captured variables would be gone.
        steps.clear();
        EXPECT_EQ(shown, user.opens);
        EXPECT_EQ(boxes(), user.opens ? "" : "Not Authorized: You are not authorized to work with purchase orders.");
    }
}

TEST_F(PurchaseOrders, ClosingWithChangesAsksAndAFailedSaveKeepsTheDialogOpen) {
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 0);
    // No supplier is chosen first. The line alone makes the order modified, and the missing
    // supplier makes its save fail.
    menu(addItem);
    pick<ProductSearchDialog>(widget);
    std::string stillOpen;
    step([&] {
        // Yes asks for a save before closing. The save fails, and closing anyway would lose the
        // line.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog().cancelButton);
    });
    step([&] {
        stillOpen = open<App_PurchaseOrderDialog>() == &dialog() ? "open" : "closed";
        // Removes the first question and the failed save's message, so the last check sees only
        // what the close box brings up.
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(IDNO);
        // Posted and not sent, so this step ends before the dialog handles the message and asks
        // its question.
        PostMessageW(dialog().getHandle(), WM_CLOSE, 0, 0);
    });
    // Opened directly and not through run(), because the steps above already close the dialog and
    // a further Cancel would be left over.
    dialog().doModal(frame.get());
    EXPECT_EQ(stillOpen, "open") << "the order has no supplier, so Yes cannot save it";
    EXPECT_EQ(boxes(), "SAVE CHANGES?: This order has been modified, SAVE CHANGES?") << "the close box asks too";
    EXPECT_EQ(count(u"PurchaseOrderHeader"), 0);
    EXPECT_EQ(dialog().result, 0);
}

} // namespace
