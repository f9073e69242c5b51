// The customer picker on a real display: a program of its own (programs/CustomerPickerProgram.cpp)
// runs CustomerSearchDialog (1, 1, 1, 0) through the SDL window layer on an X server of the test's
// own (Xvfb), and xdotool works it as a clerk would. The first run finds a customer by last name and
// selects the row, checked on a screen dump and by the key the program prints; the second adds a
// customer through "New Customer" and its form, and the row is then in the SQLite file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "records/Customer.h"
#include "support/EnvironmentGuard.h"
#include "support/HookGuard.h"
#include "support/Programs.h"
#include "support/TempHome.h"
#include "support/Wait.h"
#include "support/XDisplay.h"

namespace fs = std::filesystem;
using corvanta::test::runCommand;
using corvanta::test::runCommandOutput;
using corvanta::test::XScreenshot;

namespace {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    std::string centreX() const { return std::to_string(x + width / 2); }
    std::string centreY() const { return std::to_string(y + height / 2); }
};

class CustomerPickerOnRealDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.start("1280x1024x24"), "");
        environment.set("DISPLAY", server.display);
        environment.unset("WAYLAND_DISPLAY");
        data = home.root() / "data";
        fs::create_directories(data / "images");
        databaseFile = (home.root() / "picker.db").string();
        database.SetConnectionType(connectionTypeSqlite);
        ASSERT_EQ(database.CreateDatabase(kelString::fromUtf8(databaseFile), {}, {}, 0, {}, {}, 0), 1);
        corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &database; };
        ASSERT_EQ(Customer::CreateTable(database), 1);
        for (auto [first, last] : {std::pair{u"John", u"Carter"}, {u"Mary", u"Smith"}, {u"Jane", u"Doe"}}) {
            Customer customer;
            customer.FirstName = first;
            customer.LastName = last;
            kelString error;
            ASSERT_EQ(customer.Save(error), 1) << error.toUtf8();
            if (std::u16string(last) == u"Smith") smithKey = customer.keluid.toUtf8();
        }
        database.Close();
    }

    // Starts the picker; its output comes with the future once it ends.
    std::future<std::string> startPicker() {
        fs::remove(layoutFile());
        environment.set("CORVANTA_DISPLAY", "sdl");
        std::vector<std::string> args{CORVANTA_CUSTOMER_PICKER, data.string(), databaseFile, layoutFile()};
        return std::async(std::launch::async, [args] { return runCommandOutput(args); });
    }
    std::string layoutFile() const { return (home.root() / "layout.txt").string(); }
    // The controls' places on the screen, once the picker has written them.
    std::map<std::string, Box> waitForLayout() {
        std::map<std::string, Box> boxes;
        corvanta::test::waitFor([&] { return fs::exists(layoutFile()); }, std::chrono::seconds(20),
                                std::chrono::milliseconds(50));
        std::ifstream in(layoutFile());
        std::string name;
        Box b;
        while (in >> name >> b.x >> b.y >> b.width >> b.height)
            boxes[name] = b;
        return boxes;
    }
    static bool clickAt(const Box& b) {
        return runCommand({"xdotool", "mousemove", "--sync", b.centreX(), b.centreY(), "click", "1"}) == 0;
    }
    static bool type(const std::string& text) {
        return runCommand({"xdotool", "type", "--delay", "40", text}) == 0;
    }
    static bool key(const std::string& name) { return runCommand({"xdotool", "key", name}) == 0; }
    // Screen dumps until the predicate holds on one, for at most ten seconds; the last dump stays in shot.
    bool waitForScreen(const std::function<bool(const XScreenshot&)>& holds) {
        return corvanta::test::waitFor(
            [&] { return shot.take(server.display, (home.root() / "screen.xwd").string()) && holds(shot); },
            std::chrono::seconds(10), std::chrono::milliseconds(100));
    }
    static std::string waitFor(std::future<std::string>& output) {
        if (output.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
            return "the picker did not end";
        return output.get();
    }

    // Pixels of the rectangle in the dump that have the colour.
    static int pixelsOf(const XScreenshot& shot, const Box& b, XScreenshot::Rgb colour) {
        int n = 0;
        for (int y = b.y; y < b.y + b.height; ++y)
            for (int x = b.x; x < b.x + b.width; ++x)
                n += shot.pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer server;
    fs::path data;
    std::string databaseFile;
    kelDatabase database;
    std::string smithKey;
    XScreenshot shot;
};

} // namespace

TEST_F(CustomerPickerOnRealDisplay, FindsSelectsAndAddsACustomerWithRealInput) {
    auto picking = startPicker();
    auto layout = waitForLayout();
    ASSERT_EQ(layout.size(), 6u) << "the picker never showed its rows";
    ASSERT_TRUE(clickAt(layout["value"]));
    ASSERT_TRUE(type("smith"));
    // Inside the first cell of the first and the second row (rows follow each other at the cell's height).
    const Box cell = layout["row0"];
    const Box row0{cell.x + 3, cell.y + 3, cell.width - 6, cell.height - 6};
    const Box row1{row0.x, row0.y + cell.height, row0.width, row0.height};
    const XScreenshot::Rgb white{255, 255, 255};
    // Three customers are listed until the search has run; then the second row stands empty.
    ASSERT_TRUE(waitForScreen(
        [&](const XScreenshot& s) { return pixelsOf(s, row1, white) < row1.width * row1.height; }));
    ASSERT_TRUE(clickAt(layout["find"]));
    ASSERT_TRUE(waitForScreen([&](const XScreenshot& s) {
        return pixelsOf(s, row1, white) == row1.width * row1.height;
    })) << "the search left one customer";
    ASSERT_TRUE(clickAt(layout["row0"]));
    const XScreenshot::Rgb highlight{0, 162, 232};
    ASSERT_TRUE(waitForScreen([&](const XScreenshot& s) {
        return pixelsOf(s, row0, highlight) > row0.width * row0.height / 2;
    })) << "the found row is selected";
    EXPECT_LT(pixelsOf(shot, row0, highlight), row0.width * row0.height) << "and shows its name";
    ASSERT_TRUE(clickAt(layout["select"]));
    EXPECT_EQ(waitFor(picking), "PICKED " + smithKey + "|Mary Smith\n");

    // "New Customer": the three-row form, typed and confirmed with Enter.
    auto adding = startPicker();
    layout = waitForLayout();
    ASSERT_EQ(layout.size(), 6u);
    ASSERT_TRUE(clickAt(layout["new"]));
    // The form opens in the middle of the screen, with the first field focused; keys go to the window
    // under the pointer.
    ASSERT_EQ(runCommand({"xdotool", "search", "--sync", "--name", "Adding a new Customer"}), 0);
    ASSERT_EQ(runCommand({"xdotool", "mousemove", "--sync", "640", "512"}), 0);
    ASSERT_TRUE(type("Ann"));
    ASSERT_TRUE(key("Tab"));
    ASSERT_TRUE(type("Lee"));
    ASSERT_TRUE(key("Tab"));
    ASSERT_TRUE(type("5551234567"));
    ASSERT_TRUE(key("Return"));
    const std::string printed = waitFor(adding);
    ASSERT_EQ(printed.rfind("PICKED ", 0), 0u) << printed;
    const std::string newKey = printed.substr(7, printed.find('|') - 7);
    EXPECT_EQ(printed.substr(printed.find('|')), "|Ann Lee\n");

    ASSERT_EQ(database.Open(kelString::fromUtf8(databaseFile), {}, {}, 0, {}, {}, 0), 1);
    ReadOnlyCursor cursor;
    SqlStatement query(u"SELECT FirstName, LastName, Telephone, isactive FROM Customer WHERE keluid = ");
    query.appendText(kelString::fromUtf8(newKey));
    ASSERT_EQ(cursor.Open(database.GetNativeConnection(), database.GetConnectionType(), query), 1);
    ASSERT_EQ(cursor.FetchNext(), 1);
    EXPECT_EQ(cursor.GetValue(u"FirstName").toUtf8(), "Ann");
    EXPECT_EQ(cursor.GetValue(u"LastName").toUtf8(), "Lee");
    EXPECT_EQ(cursor.GetValue(u"Telephone").toUtf8(), "5551234567");
    EXPECT_EQ(cursor.GetValue(u"isactive").toUtf8(), "Y");
}
