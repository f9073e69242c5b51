// The component model: ids from the application counter, hit edges, immediate repainting, when it is
// skipped or waits for a held container, visibility by class name, handlers, the F1 tooltip and the
// drag-and-drop calls.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gui/platform/PlatformHooks.h"
#include "gui/platform/WindowTestSupport.h"
#include "gui/platform/kelContainerWalkers.h"
#include "gui/platform/kelTheme.h"
#include "support/HookGuard.h"

using namespace testwin;

TEST(kelComponent, IdsComeFromTheApplicationCounterInConstructionOrder) {
    kelComponent first;
    kelContainer second;
    TestDialog third; // a window, its content pane and its caption bar take ids too
    kelComponent fourth;
    // Other tests in the same process may already have taken ids, so the checks are relative to
    // this first one.
    EXPECT_GE(first.getId(), 1);
    EXPECT_EQ(second.getId(), first.getId() + 1);
    EXPECT_EQ(third.getId(), second.getId() + 1);
    EXPECT_EQ(third.getContentContainer()->getId(), third.getId() + 1);
    EXPECT_EQ(third.getCaptionBar().getId(), third.getId() + 2);
    EXPECT_EQ(fourth.getId(), third.getId() + 3);
    // The counter holds the id handed out last, not the next free one.
    EXPECT_EQ(getApplication().nextId, fourth.getId());
}

TEST(kelComponent, DefaultsAndFarEdge) {
    kelComponent c;
    EXPECT_EQ(c.getClassName().compareTo(u"kelComponent"), 0);
    EXPECT_EQ(c.getWidth(), 100);
    EXPECT_EQ(c.getHeight(), 20);
    EXPECT_EQ(c.parentId, -1);
    EXPECT_EQ(c.transparent, 1);
    EXPECT_EQ(c.fontName.compareTo(u"Arial"), 0);
    EXPECT_EQ(c.fontSize, 10);
    EXPECT_TRUE(c.isShowing());
    // The component includes the pixel beyond its far edges; a rectangle of the same size does not.
    EXPECT_TRUE(c.contains(100, 20));
    EXPECT_FALSE(c.contains(101, 20));
    EXPECT_FALSE(kelRect(0, 0, 100, 20).contains(100, 20));
    EXPECT_EQ(c.getWindow(), nullptr);
    EXPECT_EQ(c.close(), 0);
}

TEST(kelComponent, RepaintPaintsAtOnceAndFlushesItsBounds) {
    TestDialog dialog;
    Probe probe;
    dialog.place(probe, 5, 6, 70, 30);
    probe.repaint();
    EXPECT_EQ(probe.paints, 1);
    EXPECT_EQ(probe.painted, 1);
    // Checked with ASSERT because the lines below index the first entry.
    ASSERT_EQ(dialog.platform->flushes.size(), 1u);
    EXPECT_EQ(dialog.platform->flushes[0].x, 5);
    EXPECT_EQ(dialog.platform->flushes[0].width, 70);
    EXPECT_EQ(probe.lastArea.width, 70); // not scrollable: the whole bounds
}

TEST(kelComponent, WhatAPaintRepaintsWithinItReachesTheWindowInTheSameCopy) {
    struct Neighbour : Probe {
        void paint(kelDrawable* g, const kelRect& area) override {
            Probe::paint(g, area);
            // Asks for another component's repaint while this one is still being painted, which is
            // the nesting under test.
            if (other != nullptr) other->repaint();
        }
        Probe* other = nullptr;
    };
    TestDialog dialog;
    Neighbour first;
    Probe second;
    dialog.place(first, 5, 6, 70, 30);
    dialog.place(second, 200, 100, 50, 20);
    first.other = &second;
    first.repaint();
    EXPECT_EQ(second.paints, 1);
    ASSERT_EQ(dialog.platform->flushes.size(), 1u);
    const kelRect copied = dialog.platform->flushes[0];
    EXPECT_EQ(copied.x, 5);
    EXPECT_EQ(copied.y, 6);
    // The single copy is the union of both bounds: from x 5 to 200 + 50 = 250 is 245 wide, and
    // from y 6 to 100 + 20 = 120 is 114 high.
    EXPECT_EQ(copied.width, 245);
    EXPECT_EQ(copied.height, 114);

    // The next repaint on its own copies its own bounds again.
    second.repaint();
    ASSERT_EQ(dialog.platform->flushes.size(), 2u);
    EXPECT_EQ(dialog.platform->flushes[1].x, 200);
    EXPECT_EQ(dialog.platform->flushes[1].width, 50);
}

TEST(kelComponent, RepaintIsSkippedWhenItCannotShow) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*setUp)(Probe&);
    } cases[] = {
        {"painting off", [](Probe& p) { p.paintEnabled = 0; }},
        {"not visible", [](Probe& p) { p.setVisibleFlag(0); }},
        {"hidden by its container", [](Probe& p) { p.setShownFlag(0); }},
        {"zero width", [](Probe& p) { p.width = 0; }},
        {"zero height", [](Probe& p) { p.height = 0; }},
    };
    for (const auto& c : cases) {
        // A new dialog for each case keeps the flush list empty at the start, so one case cannot
        // hide or cause a failure in the next.
        TestDialog dialog;
        Probe probe;
        dialog.place(probe, 0, 0, 50, 50);
        c.setUp(probe);
        probe.repaint();
        EXPECT_EQ(probe.paints, 0) << c.what;
        EXPECT_TRUE(dialog.platform->flushes.empty()) << c.what;
    }

    // A component outside any window has nothing to paint on.
    Probe alone;
    alone.repaint();
    EXPECT_EQ(alone.paints, 0);
    // Painting without a drawable has to return quietly instead of using the null pointer.
    alone.paintNow(nullptr);
    EXPECT_EQ(alone.paints, 0);
}

TEST(kelComponent, SettersRepaintAndPaintEnabledCatchesUp) {
    TestDialog dialog;
    Probe probe;
    dialog.place(probe, 0, 0, 50, 50);
    // While painting is off, the setters below store their values but paint nothing.
    probe.setPaintEnabled(0);
    probe.setEnabled(0);
    probe.setAlignment(4);
    probe.setFont(u"Courier New", 12, 1, 0);
    EXPECT_EQ(probe.paints, 0);
    probe.setPaintEnabled(1);
    // Three changes were made in the meantime, yet switching painting on again paints once for all
    // of them.
    EXPECT_EQ(probe.paints, 1);
    probe.setAlignment(2);
    EXPECT_EQ(probe.paints, 2);
    EXPECT_EQ(probe.fontSize, 12);
}

TEST(kelComponent, WhatAskedToBePaintedInsideAHeldComponentIsPaintedOnceWhenTheHoldEnds) {
    // A panel paints what is inside it, as the layout panels do.
    struct Box : kelContainer {
        void paint(kelDrawable* g, const kelRect&) override {
            ++paints;
            for (kelComponent* child : getChildren()) child->paintNow(g);
            // Paints a component that getChildren does not list, so the box is the one way to
            // reach it.
            if (extra != nullptr) extra->paintNow(g);
        }
        kelComponent* extra = nullptr;
        int paints = 0;
    };
    struct Case {
        const char* name;
        // Runs between the start and the end of the hold and makes the repaint requests of its
        // case.
        std::function<void(Box& box, Probe& inner, Probe& other, Probe& loose)> whileHeld;
        int box, inner, other;  // paints when the hold ends
    };
    const std::vector<Case> cases = {
        {"one part asked, again and again",
         [](Box&, Probe& inner, Probe&, Probe&) {
             for (int i = 0; i < 3; ++i) {
                 inner.repaint();
                 inner.setAlignment(i);
             }
         },
         0, 1, 0},
        {"two parts asked", [](Box&, Probe& inner, Probe& other, Probe&) { other.repaint(); inner.repaint(); }, 0, 1, 1},
        {"the held one asked itself: all of it, its parts with it",
         [](Box& box, Probe& inner, Probe&, Probe&) {
             inner.repaint();
             box.setAlignment(2);
         },
         1, 1, 1},
        {"a part the box paints that is not among its children: all of it",
         [](Box&, Probe&, Probe&, Probe& loose) { loose.repaint(); }, 1, 1, 1},
        {"nothing asked", [](Box&, Probe&, Probe&, Probe&) {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog dialog;
        Box box;
        Probe inner, other, loose, beside;
        dialog.place(box, 0, 0, 200, 100);
        dialog.place(inner, 10, 10, 50, 20, &box);
        dialog.place(other, 70, 10, 50, 20, &box);
        // Gets the box as its parent but is not placed in it, so it knows its holder without being
        // among the holder's children.
        loose.setParent(&box);
        loose.setBounds(130, 10, 50, 20);
        box.extra = &loose;
        dialog.place(beside, 250, 0, 50, 20);
        // Painting only off, the box alone waits.
        box.setPaintEnabled(0);
        // The box has its painting off, yet its child paints at once: unlike a hold, the switch
        // does not reach down to the children.
        inner.repaint();
        EXPECT_EQ(inner.paints, 1);
        box.setPaintEnabled(1);
        // The trial above and the catch-up paint of the box have raised the counters, so they
        // start again from zero for the case itself.
        for (Probe* probe : {&inner, &other, &loose}) probe->paints = 0;
        box.paints = 0;
        box.holdPainting(1);
        c.whileHeld(box, inner, other, loose);
        // Sits next to the held box and not in it, which shows that a hold is limited to what is
        // below the held component.
        beside.repaint();
        EXPECT_EQ(inner.paints + other.paints + box.paints, 0);
        EXPECT_EQ(beside.paints, 1) << "outside the held one, painting goes on";
        box.holdPainting(0);
        EXPECT_EQ(box.paints, c.box);
        // In the third case inner asked by itself and is also painted by the box, but it must be
        // painted once, not twice.
        EXPECT_EQ(inner.paints, c.inner);
        EXPECT_EQ(other.paints, c.other);
        inner.repaint();
        EXPECT_EQ(inner.paints, c.inner + 1) << "after the hold, at once again";
    }
}

TEST(kelComponent, AHoldInsideAHoldPaintsWhenTheOuterOneEnds) {
    TestDialog dialog;
    kelContainer outer, inner;
    Probe part;
    dialog.place(outer, 0, 0, 200, 100);
    dialog.place(inner, 0, 0, 100, 50, &outer);
    dialog.place(part, 10, 10, 20, 20, &inner);
    outer.holdPainting(1);
    inner.holdPainting(1);
    // Asks below two holds. The request has to outlast the end of the inner hold, or the part
    // would stay unpainted after the outer one ends.
    part.repaint();
    inner.holdPainting(0);
    EXPECT_EQ(part.paints, 0) << "still held by the outer one";
    outer.holdPainting(0);
    EXPECT_EQ(part.paints, 1);
}

TEST(kelComponent, ColourSettersClampAndHoldStillDuringAThemeRepaint) {
    TestDialog dialog;
    Probe probe;
    dialog.place(probe, 0, 0, 50, 50);
    // Two channels lie outside 0 to 255 and are brought to the nearest limit: 300 becomes 255 and
    // -5 becomes 0.
    probe.setBackground(kelColor(300, -5, 128));
    EXPECT_EQ(probe.getBackground().red, 255);
    EXPECT_EQ(probe.getBackground().green, 0);
    // Setting a background turns off the transparency that a component starts with.
    EXPECT_EQ(probe.transparent, 0);
    EXPECT_EQ(probe.paints, 1);

    setThemeRepaint(true);
    probe.setBackground(kelColor(1, 2, 3));
    probe.setForeground(kelColor(4, 5, 6));
    // The flag is set through a free function and not on the component, so it is turned off again
    // before it can keep other setters from repainting.
    setThemeRepaint(false);
    EXPECT_EQ(probe.paints, 1);
    // The colour was stored although its repaint was held back.
    EXPECT_EQ(probe.getForegroundColor().blue, 6);
}

TEST(kelComponent, SettingTheSameVisibilityTwiceDoesNothing) {
    TestDialog dialog;
    Probe probe;
    dialog.place(probe, 0, 0, 50, 50);
    probe.setVisible(0);
    const size_t flushes = dialog.platform->flushes.size();
    EXPECT_EQ(flushes, 1u); // the parent repainted
    probe.setVisible(0);
    // The flag already had this value, so the second call must not make the parent repaint again.
    EXPECT_EQ(dialog.platform->flushes.size(), flushes);
    EXPECT_FALSE(probe.isShowing());
}

TEST(kelComponent, VisibilityReachesPanelsByClassNameIgnoringCase) {
    // Has the IShownPanel interface throughout the test. Since only its class name changes, the
    // different results below come from the name.
    struct Panel : kelContainer, IShownPanel {
        void setShown(int32_t flag) override {
            setShownFlag(flag);
            for (kelComponent* c : children)
                applyShownFlag(c, flag);
            ++calls;
        }
        int calls = 0;
    } panel;
    kelComponent child;
    panel.add(&child);

    // Matches the table panel's name except for letter case, so setVisible goes on to setShown and
    // from there to the child.
    panel.componentClassName = u"KELtablePANEL";
    panel.setVisible(0);
    EXPECT_EQ(panel.calls, 1);
    EXPECT_FALSE(child.isShowing());
    panel.setVisible(1);
    EXPECT_TRUE(child.isShowing());

    panel.componentClassName = u"kelSomethingElse"; // other names keep their children as they are
    panel.setVisible(0);
    // The two earlier calls, one to hide and one to show, are still the only ones: with an
    // unlisted name setShown is not called.
    EXPECT_EQ(panel.calls, 2);
    EXPECT_TRUE(child.isShowing());
}

namespace {

// Takes all four handler roles and keeps one value from each event, so a missing, repeated or
// misdirected call shows in the lists.
struct Handlers : kelActionHandler, kelDataChangeHandler, kelSelectionHandler, kelMouseHandler {
    void actionPerformed(const ActionEvent& e) override { actions.push_back(e.getSourceId()); }
    void dataChanged(const ChangeEvent& e) override { changes.push_back(e.newText.toUtf8()); }
    void selectionChanged(const SelectionEvent& e) override {
        selections.push_back(e.secondSelectionText.toUtf8());
    }
    void mouseClicked(const MouseEvent& e) override { clicks.push_back(e.x); }
    std::vector<int64_t> actions;
    std::vector<std::string> changes, selections;
    std::vector<int32_t> clicks;
};

} // namespace

TEST(kelComponent, FireCallsTheOneHandlerWhenSet) {
    kelComponent c;
    ActionEvent action;
    action.setSourceId(c.getId());
    ChangeEvent change;
    change.newText = u"new";
    SelectionEvent selection;
    selection.secondSelectionText = u"Tab";
    MouseEvent click = mouseAt(7, 8);
    c.fireActionEvent(action); // no handler: nothing
    Handlers h;
    c.setActionHandler(&h);
    c.setDataChangeHandler(&h);
    c.setSelectionHandler(&h);
    c.setMouseHandler(&h);
    c.fireActionEvent(action);
    c.fireDataChangeEvent(change);
    c.fireSelectionEvent(selection);
    c.fireMouseEvent(click);
    // One entry only, so the event fired before the handler was set was dropped and not kept for
    // later.
    EXPECT_EQ(h.actions, std::vector<int64_t>{c.getId()});
    EXPECT_EQ(h.changes, std::vector<std::string>{"new"});
    EXPECT_EQ(h.selections, std::vector<std::string>{"Tab"});
    EXPECT_EQ(h.clicks, std::vector<int32_t>{7});
}

namespace {

struct ShownTip {
    std::vector<std::string> texts;
    int x = 0, y = 0, w = 0, h = 0, borderOnly = 0;
};
// The tooltip object is handed over in a unique_ptr and is out of the test's reach, so it reports
// here.
ShownTip shownTip;

class RecordingTooltip : public IWindowTooltip {
public:
    // The text arrives before show is called, so it is kept until then and recorded together with
    // the position.
    void setText(const kelString& t) override { text = t; }
    void show(kelComponent*, int32_t x, int32_t y, int32_t w, int32_t h, int32_t borderOnly) override {
        shownTip.texts.push_back(text.toUtf8());
        shownTip.x = x;
        shownTip.y = y;
        shownTip.w = w;
        shownTip.h = h;
        shownTip.borderOnly = borderOnly;
    }
    kelString text;
};

} // namespace

TEST(kelComponent, F1ShowsTheHelpTextJustBelowTheComponent) {
    // Global results have to be cleared first, or those of an earlier run would be counted.
    shownTip = ShownTip();
    getApplication().focusedComponentId = -1;
    {
        corvanta::test::HookGuard hooks{platformHooks()};
        platformHooks().windowTooltip = []() -> std::unique_ptr<IWindowTooltip> {
            return std::make_unique<RecordingTooltip>();
        };
        TestDialog dialog;
        // Only field gets a help text. F1 on helpless, and a direct showTooltip with an empty
        // text, must show nothing.
        kelComponent field, helpless;
        dialog.place(field, 40, 50, 120, 30);
        dialog.place(helpless, 0, 0, 10, 10);
        field.setHelpText(u"Type the customer's last name");
        kelComponent::setFocus(&field);
        dialog.f1KeyPressed(keyEvent());
        kelComponent::setFocus(&helpless);
        dialog.f1KeyPressed(keyEvent());
        dialog.showTooltip(1, 2, kelString());
    }
    getApplication().focusedComponentId = -1;
    // Exactly one text was shown, which also proves that the two attempts without a text did
    // nothing.
    EXPECT_EQ(shownTip.texts, std::vector<std::string>{"Type the customer's last name"});
    EXPECT_EQ(shownTip.x, 40);
    // The tooltip starts at the lower edge of the field: 50 + 30 = 80.
    EXPECT_EQ(shownTip.y, 80);
    EXPECT_EQ(shownTip.w, 300);
    EXPECT_EQ(shownTip.h, 300);
    EXPECT_EQ(shownTip.borderOnly, 1);
}

namespace {

struct DragRecorder : kelDragDropHandler {
    void dragStarted(DragDropEvent& e) override {
        starts.push_back(e.getSourceId());
        // Copies the event's number fields at the moment of the call, so the test can check what a
        // handler finds in them when a drag starts.
        values = {e.clickCount, e.wheelDelta, e.firstValue, e.secondValue};
    }
    void dropPerformed(DragDropEvent& e) override { drops.push_back(e.getSourceId()); }
    std::vector<int64_t> starts, drops;
    std::vector<int32_t> values;
};

} // namespace

TEST(kelComponent, DragAndDropCallsOnPressAndRelease) {
    getApplication().focusedComponentId = -1;
    TestDialog dialog;
    Probe source, target;
    dialog.place(source, 0, 0, 50, 50);
    dialog.place(target, 100, 0, 50, 50);
    // One recorder serves as both source and drop handler; the ids it stores tell the two
    // components apart.
    DragRecorder drag;
    source.setDragSourceHandler(&drag);
    target.setDropHandler(&drag);

    dialog.mousePressed(mouseAt(10, 10));
    EXPECT_EQ(drag.starts, std::vector<int64_t>{source.getId()});
    // A starting drag has no clicks, wheel or values to report, and all four fields say so with
    // -1.
    EXPECT_EQ(drag.values, (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(source.dragPressed, 1);

    // While a drag is pressed the release goes to the component under the pointer.
    target.dragActive = 1;
    dialog.mouseReleased(mouseAt(110, 10));
    EXPECT_EQ(drag.drops, std::vector<int64_t>{target.getId()});
    EXPECT_EQ(target.dragActive, 0);
    EXPECT_TRUE(target.log.empty()); // the drop replaces the release
    // The source got the press, but the release went to the target and did not come back to it.
    EXPECT_EQ(source.last(), "press");
}
