// Purchasing as a buyer meets it on a real display: the test starts its own X server (Xvfb), runs a
// small program that opens the purchase-order dialog over a window of the SDL layer, and works it with
// real X input from xdotool: "New Order" and, in the supplier picker, "New Supplier", where the
// supplier is typed (a name with markup in it, `<b>A&B</b>`, and the address); "Add Item" and the
// product picked; the quantity and cost typed into the line; "Save" and "Email Order". The SMTP test
// server receives the page with the supplier's name escaped. Then the receiving dialog names the
// shipment by the order's number and receives the line: SQLite holds the receipt, the raised stock
// and the line's received quantity. A screen dump shows the typed line in the grid. The run is made
// without a window manager and with openbox, which places and focuses the dialogs itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/sale/RealDisplayProgram.h"
#include "app/shell/messaging/EmailProfile.h"
#include "db/kelDatabase.h"
#include "records/Product.h"
#include "support/EnvironmentGuard.h"
#include "support/MailReader.h"
#include "support/ShopFolder.h"
#include "support/SmtpTestServer.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

using namespace realdisplay;

namespace {

// The first value of a query on the shop's database, as text.
std::string scalar(kelDatabase& db, const char16_t* sql) { return corvanta::test::scalar(db, kelString(sql)).toUtf8(); }

class PurchasingOnRealDisplay : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(PurchasingOnRealDisplay, AnOrderIsWrittenMailedWithItsPageEscapedAndThenReceivedIntoStock) {
    corvanta::test::TempHome home;
    const std::string data = home.root().string() + "/Corvanta";
    corvanta::test::SmtpTestServer smtp(corvanta::test::SmtpTestServer::Options{});
    // The schema and five widgets in stock (the product editor is a screen of its own).
    ASSERT_TRUE(corvanta::test::MakeShopFolder(data, "sale.db", [] {
        Product widget;
        widget.Sku = u"WID-7";
        widget.Name = u"Blue Widget";
        widget.Price = 10;
        widget.CurrentInventory = 5;
        widget.CategoryID = u"CAT-1";
        kelString error;
        ASSERT_EQ(widget.Save(error), 1) << error.toUtf8();
    }));
    {
        // The shop's account at the test server, as the e-mail settings dialog writes it.
        EmailProfile profile;
        profile.fromAddress = u"shop@example.com";
        profile.host = u"127.0.0.1";
        profile.port = kelString(smtp.port());
        profile.useMapi = u"N";
        profile.useSsl = u"N";
        const auto bytes = profile.ToBytes();
        std::ofstream(data + "/emailsetup.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    corvanta::test::XvfbServer xvfb;
    ASSERT_EQ(xvfb.start("1280x1024x24"), "");
    corvanta::test::EnvironmentGuard environment;
    environment.set("DISPLAY", xvfb.display);
    corvanta::test::OpenboxSession openbox;
    if (GetParam()) {
        std::filesystem::create_directories(home.root() / "openbox");
        ASSERT_EQ(openbox.start(xvfb.display, (home.root() / "openbox").string()), "");
    }
    const std::string layoutFile = home.root().string() + "/layout.txt";
    const std::string output = home.root().string() + "/output.txt";
    const std::string shot = home.root().string() + "/screen.xwd";
    Program program;
    ASSERT_TRUE(program.start({CORVANTA_PURCHASING_PROGRAM, data, layoutFile},
                              sdlProgramSettings(xvfb.display, home.root().string()), output));

    Layout layout;
    auto until = [&](const std::function<bool(const Layout&)>& ready, int seconds = 15) {
        return waitForLayout(program, layoutFile, layout, ready, seconds);
    };
    // A click that opens or chooses something, once more when a loaded machine lost the first one.
    auto clickUntil = [&](const std::string& name, const std::function<bool(const Layout&)>& ready) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!clickOn(layout.boxes[name])) return false;
            if (until(ready, 6)) return true;
        }
        return false;
    };
    auto state = [&] {
        std::ifstream errors(output + ".err");
        return std::string(program.running() ? "the program runs" : "the program ended") + "; its errors: " +
               std::string((std::istreambuf_iterator<char>(errors)), {});
    };
    auto text = [](const Layout& l, const std::string& name) {
        return l.texts.count(name) ? l.texts.at(name) : std::string();
    };
    auto active = [&](const std::string& title) { return [&, title](const Layout& l) { return text(l, "active") == title; }; };
    auto typeInto = [&](const std::string& field, const std::string& typed) {
        return clickOn(layout.boxes[field]) && xdotool({"type", "--delay", "30", typed});
    };
    const auto dark = [](XScreenshot::Rgb c) { return c.r >= 0 && c.r < 90 && c.g < 90 && c.b < 90; };

    ASSERT_TRUE(until([&](const Layout& l) { return l.shown("po.item0") && text(l, "active") == "Purchase Order"; }))
        << "the purchase-order dialog opens; " << state();
    XScreenshot empty;
    ASSERT_TRUE(empty.takeStill(xvfb.display, shot));
    const int emptyGrid = countPixels(empty, layout.boxes["po.grid"], dark);

    // "New Order", and the supplier made in the picker's "New Supplier".
    ASSERT_TRUE(clickUntil("po.item0", active("Supplier Selection"))) << state();
    ASSERT_TRUE(clickUntil("picker.new", active("Supplier Setup"))) << state();
    ASSERT_TRUE(typeInto("supplier.name", "<b>A&B</b>"));
    ASSERT_TRUE(typeInto("supplier.email", "orders@ab.example"));
    ASSERT_TRUE(clickUntil("supplier.saveAndClose", [&](const Layout& l) {
        return text(l, "active") == "Purchase Order" && text(l, "po.supplier") == "<b>A&B</b>";
    })) << text(layout, "active") << "; " << state();

    // "Add Item": the widget picked; its quantity and cost typed into the line.
    ASSERT_TRUE(clickUntil("po.item4", active("Product Selection"))) << state();
    ASSERT_TRUE(clickOn(layout.boxes["picker.row"]));
    ASSERT_TRUE(clickUntil("picker.select", [&](const Layout& l) { return text(l, "po.rows") == "1" && l.shown("po.quantity"); }))
        << state();
    ASSERT_TRUE(typeInto("po.quantity", "3"));
    ASSERT_TRUE(typeInto("po.cost", "2.50"));
    XScreenshot typed;
    EXPECT_TRUE(corvanta::test::waitFor([&] {
        return typed.take(xvfb.display, shot) && countPixels(typed, layout.boxes["po.grid"], dark) > emptyGrid + 40;
    }, 15)) << "the grid shows the line";

    // "Save", then "Email Order".
    ASSERT_TRUE(clickUntil("po.item7", [&](const Layout& l) { return !l.has("po.item7"); })) << state();
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) { return !text(l, "po.number").empty() && text(l, "po.modified") == "0"; }))
        << "the order is saved; " << state();
    const std::string number = text(layout, "po.number");
    ASSERT_TRUE(clickUntil("po.item9", active("Email sent..."))) << text(layout, "active") << "; " << state();
    ASSERT_TRUE(xdotool({"key", "Return"}));

    // Receiving: the shipment named by the order's number, its line received.
    ASSERT_TRUE(until([&](const Layout& l) { return l.shown("po.cancel"); }));
    ASSERT_TRUE(clickUntil("po.cancel", [&](const Layout& l) { return l.shown("receive.order"); })) << state();
    ASSERT_TRUE(clickUntil("receive.order", [&](const Layout& l) { return l.has("ask.field"); })) << state();
    ASSERT_TRUE(typeInto("ask.field", number));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) { return l.has("values.field1"); })) << state();
    ASSERT_TRUE(typeInto("values.field0", "INV-77"));
    ASSERT_TRUE(typeInto("values.field1", "01/14/2025"));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) { return l.shown("receive.item") && l.boxes.at("receive.row").width > 0; }))
        << state();
    ASSERT_TRUE(clickOn(layout.boxes["receive.row"]));
    ASSERT_TRUE(clickUntil("receive.item", [&](const Layout& l) { return l.has("values.field1"); })) << state();
    ASSERT_TRUE(typeInto("values.field0", "3"));
    ASSERT_TRUE(typeInto("values.field1", "2.50"));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "receive.received") == "3"; })) << state();
    ASSERT_TRUE(clickOn(layout.boxes["receive.done"]));
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << state();

    std::ifstream in(output);
    const std::string reported((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(reported, "order=" + number + " received=0\n");

    // The mail: to the supplier's address, the page attached with the name as text, not markup.
    const auto sessions = smtp.sessions(1);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"orders@ab.example"});
    const corvanta::test::ReadMail mail = corvanta::test::ParseMail(sessions[0].data);
    EXPECT_EQ(mail.subject.rfind("Purchase order from ", 0), 0u) << mail.subject;
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "PORDER.html");
    const std::string& page = mail.attachments[0].data;
    EXPECT_NE(page.find("SUPPLIER: &lt;b&gt;A&amp;B&lt;/b&gt;<b></font>"), std::string::npos) << page;
    EXPECT_EQ(page.find("<b>A&B</b>"), std::string::npos);
    EXPECT_NE(page.find(">Blue Widget</td><td width=\"15%\" align=\"right\">3</td><td width=\"15%\" "
                        "align=\"right\">2.50</td><td width=\"15%\" align=\"right\">7.50</td>"),
              std::string::npos)
        << page;

    kelDatabase db;
    db.SetConnectionType(connectionTypeSqlite);
    ASSERT_EQ(db.Open(kelString::fromUtf8(data + "/sale.db"), {}, {}, 0, {}, {}, 0), 1);
    EXPECT_EQ(scalar(db, u"SELECT Name || ' ' || ContactEmail FROM Supplier"), "<b>A&B</b> orders@ab.example");
    EXPECT_EQ(scalar(db, u"SELECT printf('%.2f %.2f %.2f', OrderQuantity, UnitCost, ReceivedQuantity) FROM "
                         u"PurchaseOrderDetail"),
              "3.00 2.50 3.00");
    EXPECT_EQ(scalar(db, u"SELECT printf('%.2f %.2f ', Quantity, Cost) || SupplierInvoiceNo || ' ' || ShipmentDate "
                         u"FROM ProductInventory"),
              "3.00 2.50 INV-77 01/14/2025");
    EXPECT_EQ(scalar(db, u"SELECT CAST(CurrentInventory AS INTEGER) FROM Product"), "8");
    db.Close();
}

INSTANTIATE_TEST_SUITE_P(Desktop, PurchasingOnRealDisplay, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });
