// A cashier's shift on the real program: corvanta in the retail edition under an X server of the
// test's own (Xvfb), with input from xdotool. On the first start the administrator logs in and sets the
// shop up on the administration card's screens (ShopSetupOnScreen): a tax rate of 5, a cash method,
// the "PDF" receipt printer and the ring, imported. The employee editor
// (programs/EmployeeEditorProgram.cpp) makes the cashier Cara with her password as an administrator
// types her in. Cara logs in, picks "Start Cashier Shift" in the toolbar's "Shift Opening/Closing"
// drop-down, types her password again, counts one 20.0 note (the point she types is refused) and
// saves with a receipt; sells the ring for cash (26.25); picks "Close Cashier Shift", types her
// password, counts the note and 26.25 of other money and closes. The closing screen shows "Over/Short:" (not red, as wide as that caption) with
// 0.00, and the database holds her shift checked out with what the screens showed. The points clicked
// are those of the 1280 x 800 screen's layout; each step waits for the screen to show what it needs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/sale/RealDisplayProgram.h"
#include "compat/PdfText.h"
#include "db/kelDatabase.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/ScreenWindows.h"
#include "support/ShopSetupOnScreen.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

using namespace realdisplay;

namespace {

using corvanta::test::ScreenWindows;
using corvanta::test::waitFor;
using Rgb = XScreenshot::Rgb;

const Rgb white{255, 255, 255};
const Rgb highlight{0, 162, 232};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Point {
    int x, y;
};

// Where the 1280 x 800 screen has what the steps click.
namespace at {
// The toolbar's drop-down and its two items, below the frame's menu bar.
constexpr Point shiftDropDown{735, 50};
constexpr Point startShiftItem{720, 82};
constexpr Point closeShiftItem{720, 104};
// "Start Cashier Shift", centred: Login, the count of 20.0 and Save.
constexpr Point startLogin{783, 113};
constexpr Point startTwenties{640, 466};
constexpr Point startSave{640, 586};
// "Shift Closing", centred: Login, the ending count of 20.0, its other money and Close Shift; the
// caption and the value of the short or over.
constexpr Point closeLogin{1069, 73};
constexpr Point endTwenties{626, 406};
constexpr Point endOther{727, 484};
constexpr Point closeShift{903, 630};
constexpr int shortOverRow = 379;
constexpr int captionLeft = 789, captionRight = 1016, valueLeft = 1020, valueRight = 1118;
// The retail home panel and the sale screen (as the sale's own end-to-end test has them).
constexpr Point checkout{185, 330};
constexpr Point skuField{136, 142};
constexpr Point firstLine{600, 137};
constexpr Point addPayment{1224, 79};
constexpr Point walkInCustomer{137, 679};
constexpr Point saveAndClose{1048, 727};
constexpr Point paymentFace{640, 230};
constexpr Point paymentAmount{693, 295};
constexpr Point paymentSave{693, 461};
} // namespace at

// The first value of a query on the shop's database, as text.
std::string scalar(kelDatabase& db, const kelString& sql) { return corvanta::test::scalar(db, sql).toUtf8(); }

class CashierShiftOnX : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        environment.set("DISPLAY", xvfb.display);
    }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::filesystem::path database() const { return data() / "VelRetail.db"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }
    std::unique_ptr<corvanta::test::CorvantaProgram> start() {
        return std::make_unique<corvanta::test::CorvantaProgram>(
            CORVANTA_PROGRAM, xvfb.display, home.root(),
            std::vector<std::string>{"CORVANTA_EDITION=VelRetail", "CUPS_SERVER=127.0.0.1:9"});
    }

    bool shot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    Rgb pixel(Point p) { return shot() ? screen.pixel(p.x, p.y) : Rgb{}; }
    bool waitForPixel(Point p, Rgb colour, bool differs = false, int seconds = 30) {
        return waitFor([&] { return (pixel(p) == colour) != differs; }, seconds);
    }
    static void click(Point p) {
        EXPECT_TRUE(xdotool({"mousemove", std::to_string(p.x), std::to_string(p.y)}));
        EXPECT_TRUE(xdotool({"click", "1"}));
    }
    static void key(const std::string& name) { EXPECT_TRUE(xdotool({"key", name})); }
    static void type(const std::string& text) { EXPECT_TRUE(xdotool({"type", "--delay", "60", text})); }
    // The step opens a window that the next keys go to: true once it has the keyboard.
    static bool opens(const std::function<void()>& step) { return !ScreenWindows::opens(step).id.empty(); }
    bool stillShot() { return screen.takeStill(xvfb.display, (home.root() / "screen.xwd").string()); }

    // The first start builds the schema and writes the settings file; the administrator sets the shop
    // up on the administration card, and the program ends.
    void setUpTheShop() {
        auto corvanta = start();
        ASSERT_TRUE(corvanta->started());
        corvanta::test::ScreenWindows windows(xvfb.display, home.root() / "setup.xwd");
        corvanta::test::ShopSetupOnScreen shop(windows, "VelRetail", home.root() / "files");
        ASSERT_EQ("", shop.logInOnFreshData()) << output();
        ASSERT_EQ("", shop.openAdministration());
        ASSERT_EQ("", shop.taxRate("5"));
        ASSERT_EQ("", shop.cashMethod("Cash"));
        ASSERT_EQ("", shop.pdfPrinters());
        ASSERT_EQ("", shop.importProducts({{"P1", "RING-1", "Gold Ring", "RINGS", "25"}})) << output();
        ASSERT_EQ("", shop.exitAdministration());
        corvanta->stop();
    }

    // The administrator types the cashier into the employee editor and saves and closes it.
    void makeTheCashier() {
        const std::string layoutFile = (home.root() / "layout.txt").string();
        const std::string outputFile = (home.root() / "editor.txt").string();
        Program editor;
        ASSERT_TRUE(editor.start(
            {CORVANTA_EMPLOYEE_EDITOR, data().string(), layoutFile},
            sdlProgramSettings(xvfb.display, home.root().string(), {{"CORVANTA_EDITION", "VelRetail"}}),
            outputFile));
        Layout layout;
        ASSERT_TRUE(waitForLayout(editor, layoutFile, layout,
                                  [](const Layout& l) { return l.shown("firstName") && l.shown("saveAndClose"); }))
            << readFile(outputFile + ".err");
        ASSERT_TRUE(waitForStillLayout(editor, layoutFile, layout)) << readFile(outputFile + ".err");
        for (const auto& [field, text] : {std::pair{"firstName", "Cara"}, {"lastName", "Lind"}, {"userName", "cara"},
                                          {"password", "Tulip7"}}) {
            ASSERT_TRUE(clickOn(layout.boxes[field]));
            type(text);
        }
        ASSERT_TRUE(waitForLayout(editor, layoutFile, layout,
                                  [](const Layout& l) { return l.texts.count("firstNameText") && l.texts.at("firstNameText") == "Cara"; }));
        ASSERT_TRUE(clickOn(layout.boxes["saveAndClose"]));
        ASSERT_EQ(editor.wait(std::chrono::seconds(30)), 0) << readFile(outputFile + ".err");
        EXPECT_EQ(readFile(outputFile), "result=1\n");
    }

    // Cara logs in on the login card: her user name over the proposed one, her password, Enter.
    void logInAsCara() {
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
        ASSERT_TRUE(ScreenWindows::focused(ScreenWindows::named("VelRetail")));
        for (const char* k : {"shift+Tab", "End", "shift+Home", "Delete"})
            key(k);
        type("cara");
        key("Tab");
        type("Tulip7");
        key("Return");
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) != white && screen.pixel(6, 400).r >= 0; }))
            << output();
        // The home panel painted whole.
        ASSERT_TRUE(stillShot());
    }

    // The drop-down's item; the dialog it opens shows a Login button where the home panel has none.
    // before keeps what the home panel shows there, for the wait for the dialog's end.
    void pickShiftItem(Point item, Point login, Rgb& before) {
        before = pixel(login);
        // The menu's items stand over the panel's title line.
        const Rgb title = pixel(Point{at::startShiftItem.x - 40, at::startShiftItem.y + 11});
        click(at::shiftDropDown);
        ASSERT_TRUE(waitForPixel(Point{at::startShiftItem.x - 40, at::startShiftItem.y + 11}, title, true))
            << "the drop-down opens";
        click(item);
        ASSERT_TRUE(waitForPixel(login, before, true)) << "the shift dialog opens";
        // The dialog painted whole.
        ASSERT_TRUE(stillShot());
    }
    // Login, and the password typed again: the count field under the point turns white (enabled).
    void confirmPassword(Point login, Point countField) {
        EXPECT_NE(screen.pixel(countField.x, countField.y), white) << "the counts are disabled before the login";
        ASSERT_TRUE(opens([&] { click(login); })) << "the password is asked";
        type("Tulip7");
        key("Return");
        ASSERT_TRUE(waitForPixel(countField, white)) << "the counts are enabled after the login";
    }

    // The dark, the red and the leftmost inked pixel of a band of the short/over row.
    struct Ink {
        int dark = 0, red = 0, leftmost = 100000;
    };
    Ink inkIn(int left, int right) {
        Ink ink;
        for (int y = at::shortOverRow - 7; y <= at::shortOverRow + 7; ++y)
            for (int x = left; x < right; ++x) {
                const Rgb c = screen.pixel(x, y);
                if (c.r > 150 && c.g < 90 && c.b < 90) ++ink.red;
                if (c.r < 110 && c.g < 110 && c.b < 110) {
                    ++ink.dark;
                    ink.leftmost = std::min(ink.leftmost, x);
                }
            }
        return ink;
    }
    std::string printout(size_t index) {
        std::vector<std::filesystem::path> pdfs;
        waitFor([&] {
            pdfs.clear();
            if (std::filesystem::exists(data() / "Printouts"))
                for (const auto& entry : std::filesystem::directory_iterator(data() / "Printouts"))
                    if (entry.path().extension() == ".pdf" && corvanta::test::pdfWrittenWhole(entry.path().string()))
                        pdfs.push_back(entry.path());
            return pdfs.size() > index;
        });
        if (pdfs.size() <= index) return {};
        std::sort(pdfs.begin(), pdfs.end(), [](const auto& a, const auto& b) {
            return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
        });
        return corvanta::test::pdfText(pdfs[index].string());
    }

    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    XScreenshot screen;
};

TEST_F(CashierShiftOnX, AShiftOpenedWithItsCountAndClosedAfterACashSaleComesOutEven) {
    setUpTheShop();
    makeTheCashier();
    auto corvanta = start();
    logInAsCara();

    // The shift starts with one 20.0 note (a count of notes takes no point: ".1" counts 1); Save, and
    // Yes to the receipt.
    Rgb home;
    pickShiftItem(at::startShiftItem, at::startLogin, home);
    confirmPassword(at::startLogin, at::startTwenties);
    click(at::startTwenties);
    type(".1");
    ASSERT_TRUE(opens([] { click(at::startSave); })) << "a receipt is offered";
    key("Return");
    const std::string receipt = printout(0);
    EXPECT_NE(receipt.find("STARTING CASH"), std::string::npos) << receipt << output();
    EXPECT_NE(receipt.find("Total:"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("20.00"), std::string::npos) << receipt;

    // The cash sale: the ring by its SKU, 26.25 in cash, the walk-in customer, Save and Close, and
    // Yes to its receipt.
    ASSERT_TRUE(waitForPixel(at::startLogin, home)) << "the shift dialog has closed";
    ASSERT_TRUE(opens([] { click(at::checkout); })) << "the sale screen opens";
    ASSERT_TRUE(waitForPixel(at::skuField, white)) << "the sale screen shows";
    type("RING-1");
    key("Return");
    key("Return");
    ASSERT_TRUE(waitForPixel(at::firstLine, highlight)) << "the line is on the ticket";
    ASSERT_TRUE(opens([] { click(at::addPayment); })) << "the payment dialog opens";
    ASSERT_TRUE(waitForPixel(at::paymentFace, white, true)) << "the payment dialog shows";
    key("Down");
    click(at::paymentAmount);
    type("26.25");
    click(at::paymentSave);
    ASSERT_TRUE(waitForPixel(at::paymentFace, white)) << "the payment dialog closes";
    click(at::walkInCustomer);
    ASSERT_TRUE(opens([] { click(at::saveAndClose); })) << "a receipt is offered";
    key("Return");
    EXPECT_NE(printout(1).find("Gold Ring"), std::string::npos) << output();
    ASSERT_TRUE(waitForPixel(at::skuField, white, true)) << "the sale screen has closed";

    // The close: the note and the takings counted; the screen shows neither short nor over.
    pickShiftItem(at::closeShiftItem, at::closeLogin, home);
    confirmPassword(at::closeLogin, at::endTwenties);
    click(at::endTwenties);
    type("1");
    click(at::endOther);
    type("26.25");
    // Each figure typed on the way to 26.25 leaves the count short, in red: the screen settles on the
    // even count.
    Ink caption, value;
    waitFor([&] {
        if (!shot()) return false;
        caption = inkIn(at::captionLeft, at::captionRight);
        value = inkIn(at::valueLeft, at::valueRight);
        return value.dark > 10 && value.red == 0 && caption.red == 0;
    });
    EXPECT_GT(caption.dark, 40) << "the caption is drawn in the theme's text colour";
    EXPECT_EQ(caption.red, 0) << "a short would be red";
    // "Over/Short:" reaches further left from the right edge than "Over:" or "Short:" could.
    EXPECT_LT(caption.leftmost, at::captionRight - 60);
    EXPECT_GT(value.dark, 10) << "the difference is shown";
    EXPECT_EQ(value.red, 0);
    ASSERT_TRUE(opens([] { click(at::closeShift); })) << "the closing is confirmed";
    key("Return");
    ASSERT_TRUE(waitForPixel(at::closeLogin, home)) << "the closing dialog has closed";
    corvanta->stop();

    kelDatabase db;
    ASSERT_EQ(1, db.OpenConnectionString(kelString::fromUtf8(database().string())));
    const std::string cara = scalar(db, u"SELECT keluid FROM Employee WHERE UserName = 'cara'");
    EXPECT_EQ(scalar(db, u"SELECT COUNT(*) FROM CashierShift"), "1");
    EXPECT_EQ(scalar(db, u"SELECT EmployeeID || '|' || IsCheckedOut || '|' || InDenomination10Count || '|' || "
                         u"OutDenomination10Count || '|' || printf('%.2f', OutAmountOther) || '|' || "
                         u"printf('%.2f', OutCashPayments) || '|' || length(OutDateTime) FROM CashierShift"),
              cara + "|Y|1|1|26.25|26.25|17");
    EXPECT_EQ(scalar(db, u"SELECT printf('%.2f', PaymentAmount) || '|' || EmployeeID FROM OrderPayment"),
              "26.25|" + cara);
    db.Close();
}

} // namespace
