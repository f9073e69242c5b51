// How the shown flag travels down by class name: accordions, splitters, card panels inside them,
// and names that differ only in letter case.
#include <gtest/gtest.h>

#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelContainerWalkers.h"

namespace {

// Hands out its two sides through ISplitterSides and does not add them as children, so a walk over
// the child list would miss them.
class Splitter : public kelContainer, public ISplitterSides {
public:
    explicit Splitter(const char16_t* name) { componentClassName = name; }
    kelComponent* getFirstSide() override { return first; }
    kelComponent* getSecondSide() override { return second; }
    kelComponent* first = nullptr;
    kelComponent* second = nullptr;
};

} // namespace

TEST(kelContainerWalkers, ClassNameTexts) {
    EXPECT_EQ(tablePanelClassName().compareTo(u"kelTablePanel"), 0);
    EXPECT_EQ(tabbedPaneClassName().compareTo(u"kelTabbedPane"), 0);
    EXPECT_EQ(splitterPanelClassName().compareTo(u"kelSplitterPanel"), 0);
    EXPECT_EQ(accordionVerticalClassName().compareTo(u"kelAccordionVertical"), 0);
    EXPECT_EQ(accordionHorizontalClassName().compareTo(u"kelAccordionHorizontal"), 0);
    EXPECT_EQ(lookupFieldClassName().compareTo(u"kelLookupField"), 0);
}

TEST(kelContainerWalkers, AccordionShowsOnlyTheCurrentCardOfItsCardPanel) {
    kelContainer accordion;
    accordion.componentClassName = u"KELACCORDIONHORIZONTAL"; // letter case does not matter
    kelCardPanel cards;
    kelComponent first, second, plain;
    cards.addCard(u"One", &first);
    cards.addCard(u"Two", &second);
    // Makes the second card current, so showing the first one by mistake can be told from the
    // right result.
    cards.showCard(u"Two", 1);
    accordion.add(&cards);
    // A null entry must not stop the walk before it reaches plain.
    accordion.add(nullptr);
    accordion.add(&plain);

    applyShownFlag(&accordion, 0);
    EXPECT_EQ(accordion.getShownFlag(), 0);
    EXPECT_FALSE(cards.isShowing());
    EXPECT_FALSE(second.isShowing());
    EXPECT_EQ(plain.getShownFlag(), 0);

    applyShownFlag(&accordion, 1);
    EXPECT_EQ(accordion.getShownFlag(), 1);
    EXPECT_TRUE(cards.isShowing());
    // Showing the accordion again does not show every card: One was not current and stays hidden.
    EXPECT_FALSE(first.isShowing());
    EXPECT_TRUE(second.isShowing());
    EXPECT_EQ(plain.getShownFlag(), 1);
}

TEST(kelContainerWalkers, HidingASplitterLeavesItsSides) {
    Splitter splitter(u"kelsplitterpanel");
    kelComponent left;
    kelCardPanel right;
    kelComponent card;
    right.addCard(u"Only", &card);
    splitter.first = &left;
    splitter.second = &right;

    applyShownFlag(&splitter, 0);
    EXPECT_EQ(splitter.getShownFlag(), 0);
    // The splitter's own flag changes, but hiding does not go down to the sides.
    EXPECT_EQ(left.getShownFlag(), 1);
    EXPECT_TRUE(card.isShowing());

    // Both sides are hidden by hand first; otherwise they would already be showing and the next
    // call would prove nothing.
    left.setShownFlag(0);
    right.applyVisibility(0);
    applyShownFlag(&splitter, 1);
    EXPECT_EQ(splitter.getShownFlag(), 1);
    // Showing does reach both sides and goes through the card panel to its card, unlike hiding.
    EXPECT_EQ(left.getShownFlag(), 1);
    EXPECT_TRUE(card.isShowing());

    splitter.second = nullptr; // a null side is skipped
    applyShownFlag(&splitter, 1);
    EXPECT_EQ(splitter.getShownFlag(), 1);
}

TEST(kelContainerWalkers, OtherComponentsTakeTheFlagDirectly) {
    kelComponent c;
    applyShownFlag(&c, 0);
    EXPECT_EQ(c.getShownFlag(), 0);
    // The flag set from outside and the component's own visibility are kept apart, so hiding this
    // way does not lose the latter.
    EXPECT_EQ(c.getVisibleFlag(), 1);
    applyShownFlag(nullptr, 1); // nothing to do
}
