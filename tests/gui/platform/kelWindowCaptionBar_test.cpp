// The caption bar that every frame and dialog carries: all its buttons are off, so a paint lays
// out no button, and it stands in no container, so the window does not show it.
#include "MemorySurface.h"
#include "WindowLayerSupport.h"
#include "gui/platform/kelCaptionBar.h"

using namespace winlayer;

TEST_F(WindowLayer, FramesAndDialogsCarryACaptionBarWithEveryButtonOff) {
    RecordingFrame frame;
    RecordingDialog dialog;
    for (kelCaptionBar* bar : {&frame.getCaptionBar(), &dialog.getCaptionBar()}) {
        MemorySurface s(300, 30);
        bar->setBounds(0, 0, 300, 30);
        bar->paint(&*s, bar->getBounds());
        for (const kelRect& r : {bar->getMinimizeRect(), bar->getMaximizeRect(), bar->getCloseRect()})
            EXPECT_EQ(r.width * r.height, 0);
        EXPECT_EQ(bar->getParent(), nullptr);
    }
    EXPECT_EQ(frame.getContentContainer()->findComponentById(frame.getCaptionBar().getId()), nullptr);
}
