// The data import on a real display: the test starts its own X server (Xvfb), with and without a
// window manager, and runs a small program that opens the "Data Import" dialog in the retail edition
// over a window of the SDL layer, its file panel filled in as the administrator leaves it (12,000
// customers of a text file mapped). xdotool works it as the administrator would: "Preview" (the
// progress line says how many rows were read), "Import Now" and Yes, and, while the progress line
// counts the rows saved (it is on the screen, in its blue, and changes as the rows go), Cancel once a
// quarter of them is saved: the import stops at the end of its batch, says so in a box, keeps whole
// batches in the database and exactly the other rows in the preview, and the dialog answers again at
// once (the box comes, the dialog repaints its preview with the rows left and takes the next click,
// each within a bounded wait far shorter than rows leaving the preview one by one would take).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/sale/RealDisplayProgram.h"
#include "app/admin/import/ImportRecordFill.h"
#include "support/ShopFolder.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

using namespace realdisplay;

namespace {

class DataImportOnRealDisplay : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(corvanta::test::MakeShopFolder(data, "import.db"));
        std::ofstream customers(file, std::ios::binary);
        for (int i = 1; i <= rows; ++i) customers << "First" << i << "|Last" << i << "|M|" << i << " Main St|Town\n";
        customers.close();
        ASSERT_EQ(xvfb.start("1280x1024x24"), "");
        display = std::make_unique<DisplayVariable>(xvfb.display);
        if (GetParam()) {
            ASSERT_EQ(openbox.start(xvfb.display, home.root().string()), "");
        }
        ASSERT_TRUE(program.start(
            {CORVANTA_DATA_IMPORT_PROGRAM, data, layoutFile},
            sdlProgramSettings(xvfb.display, home.root().string(),
                               {{"CORVANTA_IMPORT_FILE", file}, {"CORVANTA_IMPORT_HOLD_AT", std::to_string(holdAt)}}),
            output));
    }
    bool until(const std::function<bool(const Layout&)>& ready, int seconds = 30) {
        return waitForLayout(program, layoutFile, layout, ready, seconds);
    }
    std::string state() {
        std::ifstream errors(output + ".err");
        return std::string(program.running() ? "the program runs" : "the program ended") + "; its errors: " +
               std::string((std::istreambuf_iterator<char>(errors)), {});
    }
    static std::string text(const Layout& l, const std::string& name) {
        return l.texts.count(name) ? l.texts.at(name) : std::string();
    }
    // The rows saved that the progress line shows, -1 while it shows no import.
    static long saving(const Layout& l) {
        const std::string progress = text(l, "progress");
        if (progress.rfind("Importing: ", 0) != 0) return -1;
        return std::atol(progress.c_str() + 11);
    }

    static constexpr int rows = 12000;
    // The rows saved when the test presses Cancel: the program waits there for it, at the end of a batch.
    static constexpr int holdAt = 3000;
    static_assert(holdAt % ImportCommit::batchRows == 0);
    // The bound of the waits for the rows to be read and saved, and for the dialog to answer after the
    // stop, which it does at once.
    static constexpr int workSeconds = 180;
    static constexpr int answerSeconds = 30;
    corvanta::test::TempHome home;
    const std::string data = home.root().string() + "/Corvanta";
    const std::string file = home.root().string() + "/customers.txt";
    const std::string layoutFile = home.root().string() + "/layout.txt";
    const std::string output = home.root().string() + "/output.txt";
    const std::string shot = home.root().string() + "/screen.xwd";
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    std::unique_ptr<DisplayVariable> display;
    Program program;
    Layout layout;
};

} // namespace

TEST_P(DataImportOnRealDisplay, TheImportCountsItsRowsOnTheScreenAndCancelKeepsWholeBatches) {
    const auto blue = [](XScreenshot::Rgb c) { return c.b > 150 && c.r < 120 && c.g < 120; };
    ASSERT_TRUE(until([&](const Layout& l) { return l.shown("preview") && text(l, "active") == "Data Import"; }))
        << "the dialog opens; " << state();
    ASSERT_TRUE(waitForStillLayout(program, layoutFile, layout));
    ASSERT_TRUE(clickOn(layout.boxes["preview"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "progress") == std::to_string(rows) + " rows read"; },
                      workSeconds))
        << text(layout, "progress") << "; " << state();
    EXPECT_EQ(text(layout, "card"), "CommitDataPanel");
    EXPECT_EQ(text(layout, "previewRows"), std::to_string(rows));
    EXPECT_EQ(text(layout, "previewFirst"), "First1");
    XScreenshot read;
    ASSERT_TRUE(read.takeStill(xvfb.display, shot));
    EXPECT_GT(countPixels(read, layout.boxes["progressLine"], blue), 20) << "the count of rows read shows";

    ASSERT_TRUE(clickOn(layout.boxes["import"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "active") == "Confirm Import"; })) << state();
    ASSERT_TRUE(xdotool({"key", "y"}));
    // The rows saved: the line counts them, on the screen too, while Import Now takes no input.
    ASSERT_TRUE(until([&](const Layout& l) { return saving(l) >= holdAt; }, workSeconds))
        << text(layout, "progress") << "; " << state();
    EXPECT_FALSE(layout.boxes["import"].shown) << "Import Now is closed to input while the rows are saved";
    XScreenshot importing;
    ASSERT_TRUE(importing.take(xvfb.display, shot));
    const Box line = layout.boxes["progressLine"];
    EXPECT_GT(countPixels(importing, line, blue), 20) << "the count of rows saved shows";
    int changed = 0;
    for (int y = line.y; y < line.y + line.height; ++y)
        for (int x = line.x; x < line.x + line.width; ++x) changed += importing.pixel(x, y) == read.pixel(x, y) ? 0 : 1;
    EXPECT_GT(changed, 20) << "the line says something else than the count of rows read";

    // The stop: the box stands over a preview that already holds only the rows not saved, and once it is
    // closed the dialog writes its layout again (its loop runs), has repainted its preview and takes the
    // next click.
    ASSERT_TRUE(clickOn(layout.boxes["commitCancel"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "active") == "Import Stopped"; }, answerSeconds))
        << text(layout, "progress") << "; " << state();
    EXPECT_EQ(text(layout, "previewRows"), std::to_string(rows - holdAt));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) {
        return text(l, "active") == "Data Import" && text(l, "progress").rfind("Import stopped after ", 0) == 0;
    }, answerSeconds)) << text(layout, "progress") << "; " << state();
    const long stored = std::atol(text(layout, "progress").c_str() + 21);
    EXPECT_EQ(stored, holdAt) << text(layout, "progress");
    EXPECT_EQ(text(layout, "previewRows"), std::to_string(rows - holdAt)) << "the rows not saved stay";
    EXPECT_EQ(text(layout, "previewFirst"), "First" + std::to_string(holdAt + 1));
    EXPECT_EQ(text(layout, "previewLast"), "First" + std::to_string(rows));
    XScreenshot stopped;
    ASSERT_TRUE(stopped.takeStill(xvfb.display, shot));
    const Box grid = layout.boxes["previewGrid"];
    int repainted = 0;
    for (int y = grid.y; y < grid.y + grid.height; ++y)
        for (int x = grid.x; x < grid.x + grid.width; ++x) repainted += stopped.pixel(x, y) == read.pixel(x, y) ? 0 : 1;
    EXPECT_GT(repainted, 200) << "the preview shows the rows left, not those it showed before the import";

    // Cancel goes back to the file panel, its Cancel closes the dialog.
    ASSERT_TRUE(clickOn(layout.boxes["commitCancel"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "card") == "SelectFilePanel" && l.shown("fileCancel"); },
                      answerSeconds));
    ASSERT_TRUE(clickOn(layout.boxes["fileCancel"]));
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << state();
    std::ifstream in(output);
    const std::string reported((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(reported, "stored=" + std::to_string(stored) + " preview=" + std::to_string(rows - stored) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Desktop, DataImportOnRealDisplay, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });
