// The fixture of the tests that run the real program: corvanta under an X server of the test's own
// (Xvfb, 1280 x 800) with input from xdotool. On its first start the administrator sets the shop up on
// the administration card's screens (a tax rate, a cash method, the "PDF" printer for receipts, the
// ring and the customer Ada Lovelace imported); what an edition's test adds beyond that goes in through
// the record classes. Each step waits for the screen to show what the step needs; the points clicked
// are those of the screen's layout.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compat/PdfText.h"
#include "core/kelString.h"
#include "db/ReadOnlyCursor.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "gui/platform/kelApplication.h"
#include "records/Product.h"
#include "support/ApplicationGuard.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/HookGuard.h"
#include "support/Programs.h"
#include "support/ShopSetupOnScreen.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace dashboardtest {

using corvanta::test::runCommand;
using corvanta::test::waitFor;
using Rgb = corvanta::test::XScreenshot::Rgb;

inline const Rgb white{255, 255, 255};
inline const Rgb highlight{0, 162, 232};

struct Point {
    int x, y;
};

class CorvantaOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        // For xdotool.
        environment.set("DISPLAY", xvfb.display);
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::filesystem::path printouts() const { return data() / "Printouts"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }

    std::unique_ptr<corvanta::test::CorvantaProgram> start(const std::string& edition) {
        frameTitle = edition;
        return std::make_unique<corvanta::test::CorvantaProgram>(
            CORVANTA_PROGRAM, xvfb.display, home.root(),
            std::vector<std::string>{"CORVANTA_EDITION=" + edition, "CUPS_SERVER=127.0.0.1:9"});
    }

    // The first start builds the schema and the administrator sets the shop up on the screens (Ada only
    // for the tests that serve her, and what the edition's test adds in `screens`); then the rows of
    // `more` go in through the record classes.
    void prepare(const std::string& edition, const std::function<void()>& more = nullptr, bool withAda = true,
                 const std::function<void(corvanta::test::ShopSetupOnScreen&)>& screens = nullptr) {
        {
            auto corvanta = start(edition);
            ASSERT_TRUE(corvanta->started());
            corvanta::test::ScreenWindows windows(xvfb.display, home.root() / "setup.xwd");
            corvanta::test::ShopSetupOnScreen shop(windows, edition, home.root() / "files");
            ASSERT_EQ("", shop.logInOnFreshData()) << output();
            ASSERT_EQ("", shop.openAdministration());
            ASSERT_EQ("", shop.taxRate("5"));
            ASSERT_EQ("", shop.cashMethod("Cash"));
            ASSERT_EQ("", shop.pdfPrinters());
            ASSERT_EQ("", shop.importProducts({{"P1", "RING-1", "Gold Ring", "RINGS", "25"}})) << output();
            if (withAda) {
                ASSERT_EQ("", shop.importCustomers({{"Ada", "Lovelace", "555-0101"}})) << output();
            }
            if (screens) screens(shop);
            ASSERT_EQ("", shop.exitAdministration());
            corvanta->stop();
        }
        const kelString folder = kelString::fromUtf8(data().string());
        getApplication().init(folder, kelString::fromUtf8((data() / "images").string()),
                              kelString::fromUtf8((data() / (edition + ".ini")).string()));
        kelDatabase database;
        ASSERT_EQ(1, database.OpenConnectionString(kelString::fromUtf8((data() / (edition + ".db")).string())));
        if (withAda) {
            ReadOnlyCursor ada;
            ASSERT_TRUE(ada.Open(database.GetNativeConnection(), connectionTypeSqlite,
                                 kelString(u"SELECT keluid FROM Customer WHERE FirstName = 'Ada'")) &&
                        ada.FetchNext());
            customerKey = ada.GetValueAt(0).toUtf8();
        }
        if (more) {
            corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
            databaseHooks().applicationDatabase = [&]() -> IDatabase* { return &database; };
            getApplication().userKey = u"0";
            more();
            getApplication().userKey = kelString();
        }
        database.Close();
    }

    bool shot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    Rgb pixel(Point p) { return shot() ? screen.pixel(p.x, p.y) : Rgb{}; }
    // Waits for the screen to show the colour (or, with differs, anything but it) at the point.
    bool waitForPixel(Point p, Rgb colour, bool differs = false, int seconds = 30) {
        return waitFor([&] { return (pixel(p) == colour) != differs; }, seconds);
    }
    static void click(Point p) {
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", std::to_string(p.x), std::to_string(p.y), "click", "1"}));
    }
    static void key(const std::string& name) { EXPECT_TRUE(corvanta::test::ScreenWindows::key(name)); }
    static void type(const std::string& text) { EXPECT_TRUE(corvanta::test::ScreenWindows::type(text)); }
    // The step opens a window (a screen, a dialog, a message box) that the next keys go to: true once it
    // has the keyboard.
    static bool opens(const std::function<void()>& step) {
        return !corvanta::test::ScreenWindows::opens(step).id.empty();
    }

    // QWOLT logs in; with everything set up no warning comes, and the home panel shows.
    void logIn() {
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
        ASSERT_TRUE(corvanta::test::ScreenWindows::focused(corvanta::test::ScreenWindows::named(frameTitle)))
            << "the login card has no keyboard";
        type("QWOLT");
        key("Return");
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) != white && screen.pixel(6, 400).r >= 0; }))
            << output();
    }
    // The text of the one receipt printed, once it is written whole.
    std::string receipt() {
        std::string path;
        waitFor([&] {
            if (!std::filesystem::exists(printouts())) return false;
            for (const auto& entry : std::filesystem::directory_iterator(printouts()))
                if (entry.path().extension() == ".pdf" && corvanta::test::pdfWrittenWhole(entry.path().string()))
                    path = entry.path().string();
            return !path.empty();
        });
        return path.empty() ? std::string() : corvanta::test::pdfText(path);
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::XScreenshot screen;
    std::string customerKey;
    // The frame's title: the edition started.
    std::string frameTitle;
};

} // namespace dashboardtest
