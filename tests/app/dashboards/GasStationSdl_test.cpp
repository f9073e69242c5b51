// The gas station's day on the real program: corvanta in the gas-station edition under an X server of
// the test's own (Xvfb), without and with openbox, with input from xdotool, on a SQLite database
// prepared through the record classes (a grade and its tank, and what the login asks to find: a tax
// rate, a cash method, a product). QWOLT logs in, the home panel's fuel sales "Edit" opens the shown
// day's sheet, a volume and an amount are typed into the tank's row and saved: the FuelSale row is
// stored with the fraction typed, and the home panel shows the day's volume. The points clicked are
// those of the 1280 x 800 screen's layout; each step waits for the screen to show what the step needs.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/kelString.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "gui/platform/kelApplication.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/TaxRate.h"
#include "support/ApplicationGuard.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/HookGuard.h"
#include "support/Programs.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::waitFor;
using Rgb = corvanta::test::XScreenshot::Rgb;

const Rgb white{255, 255, 255};
const std::string edition = "VelGasStation";

struct Point {
    int x, y;
};

// Where the 1280 x 800 screen has what the steps click.
namespace at {
// The home panel: the fuel sales table's Edit, and its first row's Volume cell (right-aligned, so a
// volume of several digits reaches the left part of the cell, a "0" does not).
constexpr Point fuelSalesEdit{403, 317};
constexpr int volumeLeft = 280, volumeRight = 305, volumeTop = 357, volumeBottom = 369;
// A point of the day sheet that the fuel sales dialog's white grid covers.
constexpr Point sheetBehindDialog{640, 450};
// The fuel sales dialog: the first row's Volume and Total Sales Amount cells, its Save.
constexpr Point volumeCell{734, 179};
constexpr Point amountCell{844, 179};
constexpr Point save{938, 655};
} // namespace at

// With openbox the main frame is maximized under its title bar and each dialog centred under its own:
// what the steps click moves down by the bar (and a dialog's face right by its border).
class GasStationOnXTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        environment.set("DISPLAY", xvfb.display);
        if (GetParam()) {
            std::filesystem::create_directories(home.root() / "openbox");
            ASSERT_EQ("", openbox.start(xvfb.display, (home.root() / "openbox").string()));
        }
    }
    // A point of the home panel, and one of the fuel sales dialog.
    Point onPanel(Point p) const { return GetParam() ? Point{p.x, p.y + 19} : p; }
    Point onDialog(Point p) const { return GetParam() ? Point{p.x + 1, p.y + 20} : p; }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::filesystem::path databaseFile() const { return data() / (edition + ".db"); }
    std::string output() const {
        std::ifstream in(home.root() / "corvanta.out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::unique_ptr<corvanta::test::CorvantaProgram> start() {
        return std::make_unique<corvanta::test::CorvantaProgram>(
            CORVANTA_PROGRAM, xvfb.display, home.root(),
            std::vector<std::string>{"CORVANTA_EDITION=" + edition, "CUPS_SERVER=127.0.0.1:9"});
    }

    // The first start builds the schema; then the grade and its tank go in through the record classes.
    void prepare() {
        {
            auto corvanta = start();
            ASSERT_TRUE(corvanta->started());
            ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
            corvanta->stop();
        }
        getApplication().init(kelString::fromUtf8(data().string()), kelString::fromUtf8((data() / "images").string()),
                              kelString::fromUtf8((data() / (edition + ".ini")).string()));
        kelDatabase database;
        ASSERT_EQ(1, database.OpenConnectionString(kelString::fromUtf8(databaseFile().string())));
        corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
        databaseHooks().applicationDatabase = [&]() -> IDatabase* { return &database; };
        getApplication().userKey = u"0";
        kelString error;
        FuelType premium;
        premium.Name = u"Premium";
        premium.Code = u"Premium";
        premium.FuelCategory = u"UNLEADED";
        ASSERT_EQ(1, premium.Save(error)) << error.toUtf8();
        FuelTank tank;
        tank.TankNo = u"1";
        tank.FuelTypeID = premium.keluid;
        ASSERT_EQ(1, tank.Save(error)) << error.toUtf8();
        tankKey = tank.keluid.toUtf8();
        TaxRate tax;
        tax.Tax1Rate = u"5";
        ASSERT_EQ(1, tax.Save(error)) << error.toUtf8();
        PaymentMethod cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(1, cash.Save(error)) << error.toUtf8();
        Product oil;
        oil.Sku = u"OIL-1";
        oil.Name = u"Motor Oil";
        oil.CategoryID = u"AUTO";
        oil.Price = 8;
        ASSERT_EQ(1, oil.Save(error)) << error.toUtf8();
        getApplication().userKey = kelString();
        database.Close();
    }

    bool shot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    Rgb pixel(Point p) { return shot() ? screen.pixel(p.x, p.y) : Rgb{}; }
    bool waitForPixel(Point p, Rgb colour, bool differs = false, int seconds = 30) {
        return waitFor([&] { return (pixel(p) == colour) != differs; }, seconds);
    }
    // Dark (text) pixels in the home panel's first fuel sales Volume cell, on a fresh screenshot.
    int volumeInk() {
        if (!shot()) return -1;
        int ink = 0;
        const int shift = onPanel(Point{0, 0}).y;
        for (int y = at::volumeTop + shift; y <= at::volumeBottom + shift; ++y)
            for (int x = at::volumeLeft; x <= at::volumeRight; ++x) {
                const Rgb p = screen.pixel(x, y);
                if (p.r + p.g + p.b < 300) ++ink;
            }
        return ink;
    }
    static void click(Point p) {
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", std::to_string(p.x), std::to_string(p.y), "click", "1"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    static void key(const std::string& name) {
        EXPECT_EQ(0, runCommand({"xdotool", "key", name}));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    static void type(const std::string& text) {
        EXPECT_EQ(0, runCommand({"xdotool", "type", "--delay", "60", text}));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // The stored fuel sales as "tank|gallons|amount" lines.
    std::vector<std::string> fuelSales() {
        kelDatabase database;
        std::vector<std::string> rows;
        if (!database.OpenConnectionString(kelString::fromUtf8(databaseFile().string()))) return rows;
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite,
                         kelString(u"SELECT TankID, Gallons, Amount FROM FuelSale WHERE COALESCE(isactive, '') <> 'N'")))
            return rows;
        while (cursor.FetchNext())
            rows.push_back(cursor.GetValueAt(0).toUtf8() + "|" + cursor.GetValueAt(1).toUtf8() + "|" +
                           cursor.GetValueAt(2).toUtf8());
        return rows;
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    corvanta::test::XScreenshot screen;
    std::string tankKey;
};

TEST_P(GasStationOnXTest, TheHomePanelsFuelSalesAreEnteredAndShown) {
    prepare();
    auto corvanta = start();
    ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    type("QWOLT");
    key("Return");
    // The home panel: the frame's grey stands where the login's white stood.
    ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) != white && screen.pixel(6, 400).r >= 0; }))
        << output();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(volumeInk(), 0) << "an empty day shows 0";
    const Point behindDialog = onPanel(at::sheetBehindDialog);
    click(onPanel(at::fuelSalesEdit));
    ASSERT_TRUE(waitForPixel(behindDialog, white)) << "the fuel sales of the day open" << output();
    click(onDialog(at::volumeCell));
    type("12.75");
    click(onDialog(at::amountCell));
    type("50");
    click(onDialog(at::save));
    ASSERT_TRUE(waitForPixel(behindDialog, white, true)) << "the dialog closes on its save";
    EXPECT_EQ(fuelSales(), std::vector<std::string>{tankKey + "|12.75|50"}) << output();
    EXPECT_TRUE(waitFor([&] { return volumeInk() > 0; })) << "the home panel shows the day's 12.75";
    corvanta->stop();
}

INSTANTIATE_TEST_SUITE_P(Desktop, GasStationOnXTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });

} // namespace
