// The picture box: what it draws for a picture, a missing file and no path, and the double click
// that replaces its file through the open-file dialog.
#include "gui/controls/kelPicture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ListControlsSupport.h"
#include "compat/win32/Shell.h"
#include "support/TempHome.h"

using namespace listtest;
namespace fs = std::filesystem;

namespace {

// What the open-file dialog answers: a path, or cancel when empty.
std::u16string dialogAnswer;
int dialogCalls = 0;

BOOL answerDialog(OPENFILENAMEW* dialog) {
    ++dialogCalls;
    if (dialogAnswer.empty()) return FALSE;
    std::copy(dialogAnswer.begin(), dialogAnswer.end(), dialog->lpstrFile);
    dialog->lpstrFile[dialogAnswer.size()] = 0;
    return TRUE;
}

void writePng(const fs::path& path, double r, double g, double b) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(image, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(image);
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

kelString k(const fs::path& path) {
    return kelString::fromUtf8(path.string());
}

} // namespace

struct PictureBox : ListControls {
    corvanta::test::HookGuard<CompatHooks> hooks{compatHooks()};
    void SetUp() override {
        ListControls::SetUp();
        images = home.root() / "Corvanta" / "images";
        fs::create_directories(images);
        dialog = std::make_unique<ScreenDialog>(400, 300);
        box = std::make_unique<kelPicture>();
        dialog->place(*box, 20, 20, 120, 100);
        box->setActionHandler(&events);
        compatHooks().openFileDialog = &answerDialog;
        dialogAnswer.clear();
        dialogCalls = 0;
    }
    void TearDown() override {
        box.reset();
        dialog.reset();
        ListControls::TearDown();
    }
    kelColor pixel(int x, int y) {
        const COLORREF c = compat::GetWindowPixel(dialog->getHandle(), x, y);
        return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    // Pixels inside the box (its border left out) that differ from the one at its inner corner.
    int inkInBox() {
        const kelColor ground = pixel(22, 22);
        int count = 0;
        for (int y = 22; y < 118; ++y)
            for (int x = 22; x < 138; ++x) {
                const kelColor c = pixel(x, y);
                count += c.red != ground.red || c.green != ground.green || c.blue != ground.blue;
            }
        return count;
    }
    void doubleClick() {
        dialog->mousePressed(pressAt(80, 70));
        dialog->mouseReleased(pressAt(80, 70));
        dialog->mouseDoubleClicked(pressAt(80, 70));
        dialog->mouseReleased(pressAt(80, 70));
    }

    corvanta::test::TempHome home;
    fs::path images;
    std::unique_ptr<ScreenDialog> dialog;
    std::unique_ptr<kelPicture> box;
    Recorder events;
};

TEST_F(PictureBox, DrawsThePictureOrElseItsFileName) {
    box->repaint();
    EXPECT_EQ(inkInBox(), 0); // no path: background and border only

    const fs::path missing = images / "customer_12.gif";
    box->setImage(k(missing), 0);
    EXPECT_EQ(box->getFileName().toUtf8(), "customer_12.gif");
    EXPECT_EQ(box->getFolder().toUtf8(), images.string() + "/");
    EXPECT_GT(inkInBox(), 0); // the file name, centred

    writePng(missing, 1, 0, 0); // a PNG under a .gif name: the content decides
    box->repaint();
    const kelColor centre = pixel(80, 70);
    EXPECT_EQ(centre.red, 255);
    EXPECT_EQ(centre.green, 0);
}

TEST_F(PictureBox, ADoubleClickReplacesTheFileAndReportsIt) {
    const fs::path target = images / "product_7.GIF";
    writePng(target, 1, 0, 0);
    const fs::path chosen = home.root() / "new.png";
    writePng(chosen, 0, 0, 1);
    box->setImage(k(target), 0);

    dialogAnswer = std::u16string(k(chosen).view());
    dialog->mousePressed(pressAt(80, 70)); // a single click does nothing
    dialog->mouseReleased(pressAt(80, 70));
    EXPECT_EQ(dialogCalls, 0);
    doubleClick();
    EXPECT_EQ(dialogCalls, 1);
    EXPECT_EQ(bytesOf(target), bytesOf(chosen));
    EXPECT_FALSE(fs::exists(fs::path(target.string() + ".new")));
    EXPECT_EQ(pixel(80, 70).blue, 255); // the new picture shows
    ASSERT_EQ(events.actions.size(), 1u);
    EXPECT_EQ(events.actions[0].commandText.toUtf8(), "Picture Changed");
    EXPECT_EQ(events.actions[0].firstText.toUtf8(), target.string());
    EXPECT_EQ(events.actions[0].getSourceId(), box->getId());
}

TEST_F(PictureBox, NothingChangesUnlessANewPictureIsSafelyInPlace) {
    const fs::path target = images / "employee_3.gif";
    writePng(target, 1, 0, 0);
    const std::string before = bytesOf(target);
    box->setImage(k(target), 0);

    struct Case {
        const char* what;
        fs::path chosen;
        bool errorBox;
    } cases[] = {
        {"cancelled", fs::path(), false},
        {"the picture file itself", target, false},
        {"the picture file by another way", images / "." / "employee_3.gif", false},
        {"a file that cannot be read", home.root() / "gone.png", true},
    };
    for (const Case& c : cases) {
        compat::headless::ClearMessageBoxRecords();
        dialogAnswer = std::u16string(k(c.chosen).view());
        doubleClick();
        EXPECT_EQ(bytesOf(target), before) << c.what;
        EXPECT_TRUE(events.actions.empty()) << c.what;
        EXPECT_FALSE(fs::exists(fs::path(target.string() + ".new"))) << c.what;
        const auto& boxes = compat::headless::MessageBoxRecords();
        ASSERT_EQ(boxes.size(), c.errorBox ? 1u : 0u) << c.what;
        if (c.errorBox) {
            EXPECT_EQ(boxes[0].title, u"Error saving the selected picture");
        }
    }

    // A path without a picture extension opens the dialog but changes nothing.
    const fs::path notes = images / "notes.txt";
    std::ofstream(notes) << "keep";
    box->setImage(k(notes), 0);
    writePng(home.root() / "other.png", 0, 1, 0);
    dialogAnswer = std::u16string(k(home.root() / "other.png").view());
    doubleClick();
    EXPECT_EQ(bytesOf(notes), "keep");
    EXPECT_TRUE(events.actions.empty());
}
