// The gas station's day on the real program: corvanta in the gas-station edition under an X server of
// the test's own (Xvfb), without and with openbox, with input from xdotool, on a station that its
// administrator set up on the administration card's screens (a grade and its tank, and what the login
// asks to find: a tax rate, a cash method, a product). QWOLT logs in, the home panel's fuel sales "Edit" opens the shown
// day's sheet, a volume and an amount are typed into the tank's row and saved: the FuelSale row is
// stored with the fraction typed, and the home panel shows the day's volume. The points clicked are
// those of the 1280 x 800 screen's layout; each step waits for the screen to show what the step needs.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kelString.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/Programs.h"
#include "support/ShopSetupOnScreen.h"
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
// longer volume starts further left; the Grade's name stands left of the band looked at).
constexpr Point fuelSalesEdit{403, 317};
constexpr int volumeLeft = 160, volumeRight = 360, volumeTop = 357, volumeBottom = 369;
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

    // The first start builds the schema; the administrator sets the station up on the administration
    // card: the tax rate, the cash method, the grade and its tank and a product that the login asks to
    // find.
    void prepare() {
        {
            auto corvanta = start();
            ASSERT_TRUE(corvanta->started());
            corvanta::test::ScreenWindows windows(xvfb.display, home.root() / "setup.xwd");
            corvanta::test::ShopSetupOnScreen shop(windows, edition, home.root() / "files");
            ASSERT_EQ("", shop.logInOnFreshData()) << output();
            ASSERT_EQ("", shop.openAdministration());
            ASSERT_EQ("", shop.taxRate("5"));
            ASSERT_EQ("", shop.cashMethod("Cash"));
            ASSERT_EQ("", shop.unleadedFuelType("Premium"));
            ASSERT_EQ("", shop.fuelTank("1"));
            ASSERT_EQ("", shop.importProducts({{"P1", "OIL-1", "Motor Oil", "AUTO", "8"}})) << output();
            ASSERT_EQ("", shop.exitAdministration());
            corvanta->stop();
        }
        kelDatabase database;
        ASSERT_EQ(1, database.OpenConnectionString(kelString::fromUtf8(databaseFile().string())));
        ReadOnlyCursor tank;
        ASSERT_TRUE(tank.Open(database.GetNativeConnection(), connectionTypeSqlite,
                              kelString(u"SELECT t.keluid FROM FuelTank t JOIN FuelType f ON f.keluid = t.FuelTypeID "
                                        u"WHERE t.TankNo = '1' AND f.Name = 'Premium' AND f.FuelCategory = 'UNLEADED'")) &&
                    tank.FetchNext());
        tankKey = tank.GetValueAt(0).toUtf8();
    }

    bool shot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    Rgb pixel(Point p) { return shot() ? screen.pixel(p.x, p.y) : Rgb{}; }
    bool waitForPixel(Point p, Rgb colour, bool differs = false, int seconds = 30) {
        return waitFor([&] { return (pixel(p) == colour) != differs; }, seconds);
    }
    // Where the text of the home panel's first fuel sales Volume cell starts, on a fresh screenshot (or,
    // with fresh false, on the last one); -1 for no text.
    int volumeStart(bool fresh = true) {
        if (fresh && !shot()) return -1;
        const int shift = onPanel(Point{0, 0}).y;
        for (int x = at::volumeLeft; x <= at::volumeRight; ++x)
            for (int y = at::volumeTop + shift; y <= at::volumeBottom + shift; ++y) {
                const Rgb p = screen.pixel(x, y);
                if (p.r + p.g + p.b < 300) return x;
            }
        return -1;
    }
    static void click(Point p) {
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", std::to_string(p.x), std::to_string(p.y), "click", "1"}));
    }
    static void key(const std::string& name) { EXPECT_TRUE(corvanta::test::ScreenWindows::key(name)); }
    static void type(const std::string& text) { EXPECT_TRUE(corvanta::test::ScreenWindows::type(text)); }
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
    ASSERT_TRUE(corvanta::test::ScreenWindows::focused(corvanta::test::ScreenWindows::named(edition)));
    type("QWOLT");
    key("Return");
    // The home panel: the frame's grey stands where the login's white stood.
    ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) != white && screen.pixel(6, 400).r >= 0; }))
        << output();
    // The panel painted whole.
    ASSERT_TRUE(screen.takeStill(xvfb.display, (home.root() / "screen.xwd").string()));
    const int emptyDay = volumeStart(false);
    EXPECT_GT(emptyDay, 0) << "an empty day shows its 0.00";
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
    EXPECT_TRUE(waitFor([&] { return volumeStart() > 0 && volumeStart() < emptyDay - 4; }))
        << "the home panel shows the day's 12.75, a figure longer than 0.00";
    corvanta->stop();
}

INSTANTIATE_TEST_SUITE_P(Desktop, GasStationOnXTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });

} // namespace
