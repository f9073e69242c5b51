// The frame's menu bar on the real program without a window manager: corvanta in the jewelry edition
// under Xvfb, driven by xdotool. On the administration card a dialog that stands clear of the bar
// ("Tax Rate Setup") leaves the bar in sight, as a window's own menu bar stays under its dialog; with
// the dialog closed it is there too. The bar's entries are read on a still screen, so that a strip the
// program took away a moment after the dialog showed is seen.
#include <string>

#include <gtest/gtest.h>

#include "CorvantaOnXTest.h"
#include "support/ScreenWindows.h"

namespace {

using namespace dashboardtest;

class AdministrationMenuBarOnXTest : public CorvantaOnXTest {
protected:
    // The bar's strip over the frame's top: its first entries' dark letters on its white face.
    bool menuBarShown(const corvanta::test::ScreenWindow& frame) {
        if (!screen.takeStill(xvfb.display, (home.root() / "still.xwd").string())) return false;
        if (screen.pixel(frame.x + 400, frame.y + 8) != white) return false;
        for (int y = frame.y + 3; y < frame.y + 17; ++y)
            for (int x = frame.x + 4; x < frame.x + 120; ++x)
                if (const Rgb p = screen.pixel(x, y); p.r >= 0 && p.r < 100 && p.g < 100 && p.b < 100) return true;
        return false;
    }
};

TEST_F(AdministrationMenuBarOnXTest, TheMenuBarStaysInSightWhileADialogIsOpenAndAfter) {
    auto corvanta = start("VelJewelry");
    ASSERT_TRUE(corvanta->started());
    corvanta::test::ScreenWindows windows(xvfb.display, home.root() / "setup.xwd");
    corvanta::test::ShopSetupOnScreen shop(windows, "VelJewelry", home.root() / "files");
    ASSERT_EQ("", shop.logInOnFreshData()) << output();
    ASSERT_EQ("", shop.openAdministration());
    const corvanta::test::ScreenWindow frame = shop.frameWindow();
    ASSERT_TRUE(menuBarShown(frame)) << "the administration card under the menu bar";

    const corvanta::test::ScreenWindow taxes = shop.openTaxRateSetup();
    ASSERT_EQ(taxes.name, "Tax Rate Setup");
    ASSERT_GT(taxes.y, frame.y + 20) << "the dialog stands clear of the bar";
    EXPECT_TRUE(menuBarShown(frame)) << "the bar while the dialog is open";
    key("Escape");
    ASSERT_TRUE(corvanta::test::ScreenWindows::gone("Tax Rate Setup"));
    EXPECT_TRUE(menuBarShown(frame)) << "the bar once the dialog has closed";
    corvanta->stop();
}

} // namespace
