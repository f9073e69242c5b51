// The payment dialog as a clerk meets it on a real display: the test starts its own X server (Xvfb)
// and the test HTTPS server as the card gateway, runs a small program that opens RunPaymentDialog with
// a balance of 12.50 over a window of the SDL layer, and works it with real X input from xdotool: it
// picks the card method from the drop-down, types the amount, swipes a card as a keyboard-wedge reader
// types its track, accepts it and presses "Authorize and Save". The screen dumps show the dialog with
// its red balance line and the swiped number; the gateway got one charge of 12.50 with the expiry as
// month then year, and the program reports the payment with the card number masked.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GatewayFixture.h"
#include "app/sale/RealDisplayProgram.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "records/PaymentMethod.h"
#include "support/HookGuard.h"
#include "support/HttpsTestServer.h"
#include "support/LeakCheck.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

using namespace realdisplay;

TEST(PaymentDialogOnRealDisplay, ACardIsPickedSwipedAndChargedWithRealInput) {
    corvanta::test::TempHome home;
    const std::string data = home.root().string() + "/Corvanta";
    std::filesystem::create_directories(data + "/images");
    corvanta::test::TestCertificates certificates;
    const std::string caFile = home.root().string() + "/ca.pem";
    std::ofstream(caFile) << certificates.caPem();
    corvanta::test::HttpsTestServer gatewayServer({&certificates, false});
    gatewayServer.scriptReply(gateway::kApproved);
    std::ofstream(data + "/VelJewelry.ini", std::ios::binary)
        << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[CardGateway]\r\nLiveHost=127.0.0.1:" << gatewayServer.port()
        << "\r\nTestHost=localhost:" << gatewayServer.port() << "\r\nConnectTimeout=2\r\nExchangeTimeout=10\r\n";
    {
        // The shop's payment methods, as the setup stored them.
        kelDatabase db;
        db.SetConnectionType(connectionTypeSqlite);
        ASSERT_EQ(db.CreateDatabase(kelString::fromUtf8(data + "/sale.db"), {}, {}, 0, {}, {}, 0), 1);
        corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
        databaseHooks().applicationDatabase = [&db]() -> IDatabase* { return &db; };
        PaymentMethod::CreateTable(db);
        for (auto [name, type] : {std::pair{u"Cash", u"Cash"}, std::pair{u"Visa", u"CreditCard"}}) {
            PaymentMethod method;
            method.Name = name;
            method.PaymentType = type;
            kelString error;
            ASSERT_EQ(method.Save(error), 1) << error.toUtf8();
        }
        db.Close();
    }

    corvanta::test::XvfbServer xvfb;
    ASSERT_EQ(xvfb.start("1280x1024x24"), "");
    // xdotool works on the test's server; the display of the run is put back afterwards.
    const char* displayBefore = std::getenv("DISPLAY");
    const std::string oldDisplay = displayBefore ? displayBefore : "";
    struct PutBack {
        std::string value;
        bool had;
        ~PutBack() { had ? setenv("DISPLAY", value.c_str(), 1) : unsetenv("DISPLAY"); }
    } putBack{oldDisplay, displayBefore != nullptr};
    setenv("DISPLAY", xvfb.display.c_str(), 1);
    const std::string layoutFile = home.root().string() + "/layout.txt";
    const std::string output = home.root().string() + "/output.txt";
    const std::string shot = home.root().string() + "/screen.xwd";
    Program program;
    ASSERT_TRUE(program.start(
        {CORVANTA_PAYMENT_PROGRAM, data, layoutFile},
        sdlProgramSettings(xvfb.display, home.root().string(), {{"CORVANTA_CA_FILE", caFile}}), output));

    // Waits until the program's report shows what is asked for; false after the time.
    Layout layout;
    auto until = [&](const std::function<bool(const Layout&)>& ready, int seconds = 10) {
        return waitForLayout(program, layoutFile, layout, ready, seconds);
    };
    // A click that opens or chooses something, once more when a loaded machine lost the first one.
    auto clickUntil = [&](const std::string& name, const std::function<bool(const Layout&)>& ready) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Box box = layout.boxes[name];
            if (!clickOn(box)) return false;
            if (until(ready, 6)) return true;
        }
        return false;
    };
    // What went wrong with the program, for the failure messages.
    auto state = [&] {
        std::ifstream errors(output + ".err");
        return std::string(program.running() ? "the program runs" : "the program ended") + "; its errors: " +
               std::string((std::istreambuf_iterator<char>(errors)), {});
    };
    const auto red = [](XScreenshot::Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; };
    const auto dark = [](XScreenshot::Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90; };

    ASSERT_TRUE(until([](const Layout& l) { return l.has("payment.method"); })) << "the dialog opens; " << state();
    XScreenshot opened;
    ASSERT_TRUE(opened.takeStill(xvfb.display, shot));
    EXPECT_GT(countPixels(opened, layout.boxes["payment.balance"], red), 20) << "the red \"Balance = 12.50\"";
    EXPECT_FALSE(layout.shown("payment.authorize")) << "no card method chosen yet";

    // The card method, picked from the drop-down list.
    ASSERT_TRUE(clickUntil("payment.method", [](const Layout& l) { return l.has("menu.Visa"); })) << "the list opens; " << state();
    ASSERT_TRUE(clickUntil("menu.Visa", [](const Layout& l) { return l.shown("payment.authorize") && !l.has("menu.Visa"); }));

    ASSERT_TRUE(clickOn(layout.boxes["payment.amount"]));
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "12.50"}));

    // The reader types its track into the swipe dialog and ends it with Enter; the clerk accepts.
    ASSERT_TRUE(clickUntil("payment.scan", [](const Layout& l) { return l.has("scanner.scan"); }))
        << "the swipe dialog opens; " << state();
    ASSERT_TRUE(clickOn(layout.boxes["scanner.scan"]));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "%B4111111111111111^SMITH/JOHN^2512101?"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([](const Layout& l) {
        return l.texts.count("scanner.caption") && l.texts.at("scanner.caption") == "Accept";
    })) << "the track was read; " << state();
    ASSERT_TRUE(clickUntil("scanner.accept",
                           [](const Layout& l) { return l.has("payment.method") && l.texts.count("payment.expiry"); }));
    EXPECT_EQ(layout.texts["payment.expiry"], "1225");

    XScreenshot swiped;
    ASSERT_TRUE(swiped.takeStill(xvfb.display, shot));
    EXPECT_GT(countPixels(swiped, layout.boxes["payment.reference"], dark), 40) << "the swiped number is shown";
    EXPECT_GT(countPixels(swiped, layout.boxes["payment.expiration"], dark), 10) << "and its expiry";
    EXPECT_GT(countPixels(swiped, layout.boxes["payment.balance"], red), 20);

    ASSERT_TRUE(clickOn(layout.boxes["payment.authorize"]));
    ASSERT_EQ(program.wait(std::chrono::seconds(20)), 0) << state();

    std::ifstream in(output);
    const std::string reported((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(reported, "result=1 type=CreditCard amount=12.50 reference=****1111\n");
    const auto requests = gatewayServer.requests(1);
    ASSERT_EQ(requests.size(), 1u) << "exactly one charge";
    std::map<std::string, std::string> sent;
    for (const auto& [name, value] : gateway::FormFields(requests[0].body))
        sent[name] = value;
    EXPECT_EQ(sent["x_type"], "AUTH_CAPTURE");
    EXPECT_EQ(sent["x_amount"], "12.50");
    EXPECT_EQ(sent["x_exp_date"], "1225");
    EXPECT_EQ(sent["x_card_num"], "4111111111111111");
}
