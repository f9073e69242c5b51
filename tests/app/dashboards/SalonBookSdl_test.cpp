// The salon's appointment book on the real program: corvanta in the salon edition under an X server
// of the test's own (Xvfb) with input from xdotool, on a salon that its administrator set up on the
// administration card's screens (a tax rate, a cash method, a service, the stylist Ann) and one
// waiting request put in through its record class. QWOLT logs in; a double click on a free
// working slot of the stylist opens "New Appointment", which is filled (walk-in, a description) and
// confirmed: the Appointment row is stored. A right press on it and "Cancel Appointment" store
// "CANCELLED" and offer the freed time to the waiting request that fits, which is booked into it. The
// points are those of the 1280 x 800 screen's layout; each step waits for what it needs.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kelDateTime.h"
#include "core/kelString.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "gui/platform/kelApplication.h"
#include "records/AppointmentRequest.h"
#include "support/ApplicationGuard.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/HookGuard.h"
#include "support/Programs.h"
#include "support/ShopSetupOnScreen.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::waitFor;
using Rgb = corvanta::test::XScreenshot::Rgb;

const Rgb white{255, 255, 255};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const Rgb active{52, 102, 153};
const Rgb menuFace{242, 242, 242};

struct Point {
    int x, y;
};

// Where the 1280 x 800 screen has what the steps press.
namespace at {
// Ann's column: her 10:00 cell, and a point of an appointment there.
constexpr Point annAtTen{860, 381};
constexpr Point appointment{860, 398};
// "New Appointment": Walk-In, the description, the length's up arrow, OK.
constexpr Point walkIn{795, 266};
constexpr Point description{710, 331};
constexpr Point longer{702, 424};
constexpr Point ok{625, 494};
// The popup menu opened at the appointment: "Cancel Appointment".
constexpr Point cancelEntry{1015, 463};
// The list of waiting requests: its first row and "Select".
constexpr Point firstOffer{300, 240};
// An empty row of that list, over the grey command buttons of the panel.
constexpr Point offerList{200, 450};
constexpr Point selectOffer{995, 544};
} // namespace at

class SalonBookOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        environment.set("DISPLAY", xvfb.display);
    }
    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::filesystem::path database() const { return data() / "VelSalon.db"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }
    std::unique_ptr<corvanta::test::CorvantaProgram> start() {
        return std::make_unique<corvanta::test::CorvantaProgram>(
            CORVANTA_PROGRAM, xvfb.display, home.root(),
            std::vector<std::string>{"CORVANTA_EDITION=VelSalon", "CUPS_SERVER=127.0.0.1:9"});
    }

    // The first start builds the schema; the administrator sets the salon up on the administration
    // card (what the login's set-up check asks for, and the stylist); then the waiting request goes in
    // through its record class.
    void prepare() {
        {
            auto corvanta = start();
            ASSERT_TRUE(corvanta->started());
            corvanta::test::ScreenWindows windows(xvfb.display, home.root() / "setup.xwd");
            corvanta::test::ShopSetupOnScreen shop(windows, "VelSalon", home.root() / "files");
            ASSERT_EQ("", shop.logInOnFreshData()) << output();
            ASSERT_EQ("", shop.openAdministration());
            ASSERT_EQ("", shop.taxRate("5"));
            ASSERT_EQ("", shop.cashMethod("Cash"));
            ASSERT_EQ("", shop.importProducts({{"P1", "CUT-1", "Haircut", "SERVICES", "30"}})) << output();
            ASSERT_EQ("", shop.employee("Ann", "Stylist", true)) << output();
            ASSERT_EQ("", shop.exitAdministration());
            corvanta->stop();
        }
        getApplication().init(kelString::fromUtf8(data().string()), kelString::fromUtf8((data() / "images").string()),
                              kelString::fromUtf8((data() / "VelSalon.ini").string()));
        kelDatabase db;
        ASSERT_EQ(1, db.OpenConnectionString(kelString::fromUtf8(database().string())));
        {
            ReadOnlyCursor ann;
            ASSERT_TRUE(ann.Open(db.GetNativeConnection(), connectionTypeSqlite,
                                 kelString(u"SELECT keluid FROM Employee WHERE FirstName = 'Ann' AND IsServiceStaff = 'Y'")) &&
                        ann.FetchNext());
            stylistKey = ann.GetValueAt(0).toUtf8();
        }
        corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
        databaseHooks().applicationDatabase = [&]() -> IDatabase* { return &db; };
        getApplication().userKey = u"0";
        kelString error;
        AppointmentRequest waiting;
        waiting.CustomerID = u"C-2";
        waiting.CustomerName = u"Bea Waiting";
        waiting.Note = u"Colour";
        waiting.FromDate = textDateToday();
        waiting.ToDate = textDateToday();
        waiting.FromTime = u"0900";
        waiting.ToTime = u"1200";
        waiting.AppointmentLengthInMinutes = 30;
        ASSERT_EQ(1, waiting.Save(error)) << error.toUtf8();
        getApplication().userKey = kelString();
        db.Close();
    }
    // The stored rows of the query, one "a|b|..." line each.
    std::vector<std::string> rows(const char16_t* sql) {
        kelDatabase db;
        std::vector<std::string> out;
        if (!db.OpenConnectionString(kelString::fromUtf8(database().string()))) return out;
        ReadOnlyCursor cursor;
        if (!cursor.Open(db.GetNativeConnection(), connectionTypeSqlite, kelString(sql))) return out;
        while (cursor.FetchNext()) {
            std::string line;
            for (int32_t i = 0; i < cursor.GetColumnCount(); ++i)
                line += (i ? "|" : "") + cursor.GetValueAt(i).toUtf8();
            out.push_back(line);
        }
        return out;
    }

    bool shot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    Rgb pixel(Point p) { return shot() ? screen.pixel(p.x, p.y) : Rgb{}; }
    bool waitForPixel(Point p, Rgb colour, bool differs = false, int seconds = 30) {
        return waitFor([&] { return (pixel(p) == colour) != differs; }, seconds);
    }
    static void mouse(Point p, const char* button, const std::string& repeat = "1") {
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", std::to_string(p.x), std::to_string(p.y), "click", "--repeat",
                                 repeat, button}));
    }
    static void key(const std::string& name) { EXPECT_TRUE(corvanta::test::ScreenWindows::key(name)); }
    static void type(const std::string& text) { EXPECT_TRUE(corvanta::test::ScreenWindows::type(text)); }
    // Return on the question of the title, once it shows.
    static void answerYes(const std::string& title) {
        ASSERT_TRUE(corvanta::test::ScreenWindows::focused(corvanta::test::ScreenWindows::named(title)))
            << "no question " << title;
        key("Return");
    }
    void logIn() {
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
        ASSERT_TRUE(corvanta::test::ScreenWindows::focused(corvanta::test::ScreenWindows::named("VelSalon")));
        type("QWOLT");
        key("Return");
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) != white; })) << output();
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::XScreenshot screen;
    std::string stylistKey;
};

TEST_F(SalonBookOnXTest, ANewAppointmentIsStoredAndItsCancellationBooksTheWaitingRequest) {
    prepare();
    auto corvanta = start();
    logIn();
    ASSERT_TRUE(waitForPixel(at::annAtTen, white)) << "the day shows Ann's free working slots" << output();
    mouse(at::annAtTen, "1", "2");
    ASSERT_TRUE(waitForPixel(at::description, white)) << "New Appointment opens";
    mouse(at::walkIn, "1");
    mouse(at::description, "1");
    type("Colour");
    mouse(at::longer, "1");
    mouse(at::ok, "1");
    const char16_t* stored = u"SELECT AppointmentDate, AppointmentTime, CAST(AppointmentLengthInMinutes AS INTEGER), "
                             u"AppointmentStatus, CustomerID, Name, ScheduleeID FROM Appointment ORDER BY NativeID";
    const std::string today = textDateToday().toUtf8();
    const std::string walkIn = today + "|1000|30|ACTIVE|99999999|Walk-in Customer|" + stylistKey;
    ASSERT_TRUE(waitFor([&] { return rows(stored) == std::vector<std::string>{walkIn}; })) << output();
    EXPECT_TRUE(waitForPixel(at::appointment, active)) << "the appointment shows in Ann's column";

    // The popup on the appointment: "Cancel Appointment", Yes.
    mouse(at::appointment, "3");
    ASSERT_TRUE(waitForPixel(at::cancelEntry, menuFace)) << "the popup menu opens";
    mouse(at::cancelEntry, "1");
    answerYes("Confirm Appointment Cancellation");
    const std::string cancelled = today + "|1000|30|CANCELLED|99999999|Walk-in Customer|" + stylistKey;
    ASSERT_TRUE(waitFor([&] { return rows(stored) == std::vector<std::string>{cancelled}; })) << output();

    // The freed time is offered to the waiting request that fits; it is chosen and confirmed.
    ASSERT_TRUE(waitForPixel(at::offerList, white)) << "the waiting request is offered";
    mouse(at::firstOffer, "1");
    mouse(at::selectOffer, "1");
    answerYes("Confirm booking");
    const std::string booked = today + "|1000|30|ACTIVE|C-2|Bea Waiting|" + stylistKey;
    ASSERT_TRUE(waitFor([&] { return rows(stored) == std::vector<std::string>{cancelled, booked}; })) << output();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM AppointmentRequest"), std::vector<std::string>{"0"});
    EXPECT_TRUE(waitForPixel(at::appointment, active)) << "the booked request shows in the freed slot";
    corvanta->stop();
}

} // namespace
