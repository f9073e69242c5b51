// The frame's native window and main loop on the real window layer: the warning on a small screen,
// placement and the opened call, the closing sequence (also refused), and a frame whose window has gone.
#include "WindowLayerSupport.h"

#include <cairo.h>

#include "compat/win32/MessageBox.h"
#include "gui/platform/Win32Frame.h"
#include "support/TempHome.h"

using namespace winlayer;
namespace hl = compat::headless;

using FrameWindow = WindowLayer;

TEST_F(FrameWindow, SmallScreenWarnsOnceWhenTheFrameIsMade) {
    struct Case {
        int width, height;
        size_t warnings;
    };
    for (const Case& c : {Case{800, 600, 1}, Case{1024, 700, 1}, Case{1024, 768, 0}}) {
        SCOPED_TRACE(c.width);
        hl::SetScreenSize(c.width, c.height);
        hl::ClearMessageBoxRecords();
        RecordingFrame frame;
        EXPECT_NE(frame.getHandle(), nullptr);
        ASSERT_EQ(hl::MessageBoxRecords().size(), c.warnings);
        if (c.warnings == 0) continue;
        const auto& box = hl::MessageBoxRecords().front();
        EXPECT_EQ(box.title, u"Low resolution warning!");
        EXPECT_EQ(box.text, u"This application is best run in 1024x768 resolution.\n"
                            u"Please change your monitor settings to at least 1024x768.");
        EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONWARNING));
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(frame.count("opening"), 0);
    }
}

TEST_F(FrameWindow, RunPlacesShowsAndLoopsUntilTheFrameCloses) {
    hl::SetScreenSize(1280, 1024);
    RecordingFrame frame;
    frame.setTitle(u"Corvanta");
    frame.mayClose = 0;
    bool refused = false;
    frame.onOpened = [&] { PostMessageW(frame.getHandle(), WM_CLOSE, 0, 0); };
    then([] { PostMessageW(nullptr, WM_NULL, 0, 0); });
    then([&] {
        // The first close was refused: the frame and its loop are still there.
        refused = IsWindow(frame.getHandle()) && frame.count("closing") == 1;
        frame.mayClose = 1;
        EXPECT_EQ(frame.close(), 1);
    });
    EXPECT_EQ(frame.run(), 1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(frame.calls.front(), "opening");
    EXPECT_EQ(frame.openedCount, 1);
    EXPECT_EQ(frame.count("closing"), 2);
    EXPECT_EQ(frame.count("destroyed"), 1);
    EXPECT_EQ(frame.calls.back(), "closed");
    EXPECT_FALSE(IsWindow(frame.getHandle()));

    // Its window has gone: nothing more to run.
    EXPECT_EQ(frame.run(), 0);
}

TEST_F(FrameWindow, CloseWithAScreensOwnPaneKeepsTheFrame) {
    RecordingFrame frame;
    kelContainer pane;
    frame.setContentPane(&pane);
    EXPECT_EQ(frame.close(), 0);
    EXPECT_EQ(frame.count("closing"), 0);
    frame.setContentPane(nullptr);
    EXPECT_EQ(frame.close(), 1);
    EXPECT_FALSE(IsWindow(frame.getHandle()));
}

TEST_F(FrameWindow, IconFileBecomesBothIconsOfTheWindow) {
    corvanta::test::TempHome home;
    const std::string path = (home.root() / "edition.png").string();
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    ASSERT_EQ(cairo_surface_write_to_png(image, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(image);

    RecordingFrame frame;
    frame.setIcon(u"/nonexistent/icon.ico"); // a failure changes nothing
    EXPECT_EQ(SendMessageW(frame.getHandle(), WM_GETICON, ICON_BIG, 0), 0);
    frame.setIcon(kelString::fromUtf8(path));
    const LRESULT big = SendMessageW(frame.getHandle(), WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(big, 0);
    EXPECT_EQ(SendMessageW(frame.getHandle(), WM_GETICON, ICON_SMALL, 0), big);
}
