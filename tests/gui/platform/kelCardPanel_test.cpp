// The card panel: which card shows after adding, switching, hiding and showing the panel, and the
// bounds its paint gives the cards.
#include <gtest/gtest.h>

#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelGraphics.h"

namespace {

// Drives a panel with three cards and checks through isShowing which one is visible. SetUp adds
// Login, Main and Admin in that order, and the order matters because the first card is the one the
// panel falls back on. The tests then switch cards by name, hide and show the panel, and paint it
// to see the bounds the cards receive.
struct Cards : ::testing::Test {
    kelCardPanel panel;
    kelComponent login, main, admin;
    void SetUp() override {
        panel.addCard(u"Login", &login);
        panel.addCard(u"Main", &main);
        panel.addCard(u"Admin", &admin);
    }
    void expectShown(bool l, bool m, bool a) {
        EXPECT_EQ(login.isShowing(), l);
        EXPECT_EQ(main.isShowing(), m);
        EXPECT_EQ(admin.isShowing(), a);
    }
};

} // namespace

TEST_F(Cards, FirstCardShowsAtOnceLaterOnesStartHidden) {
    expectShown(true, false, false);
    EXPECT_EQ(panel.getCurrentCardName().compareTo(u"Login"), 0);
    EXPECT_EQ(main.getParent(), &panel);
    EXPECT_EQ(main.parentId, panel.getId());
    EXPECT_EQ(panel.getClassName().compareTo(u"kelCardPanel"), 0);
}

TEST_F(Cards, AddingNullOrTheSameComponentAgainChangesNothing) {
    // Identity is decided by the component, not the name: main under a new name is refused, and
    // both the card list and the child list stay at three.
    panel.addCard(u"Again", &main);
    panel.addCard(u"Nothing", nullptr);
    EXPECT_EQ(panel.getCards().size(), 3u);
    EXPECT_EQ(panel.getChildren().size(), 3u);
}

TEST_F(Cards, ShowCardIgnoresCase) {
    panel.showCard(u"main", 1);
    expectShown(false, true, false);
    EXPECT_EQ(panel.getCurrentCardName().compareTo(u"Main"), 0); // the card's own spelling
}

TEST_F(Cards, UnknownNameHidesEveryCardUntilThePanelIsShownAgain) {
    panel.showCard(u"Reports", 1);
    expectShown(false, false, false);
    EXPECT_TRUE(panel.getCurrentCardName().isEmpty());
    // With no current card left, showing the panel again falls back on the first one, Login.
    panel.applyVisibility(1);
    expectShown(true, false, false);
}

TEST_F(Cards, HiddenPanelRemembersTheRequestedCard) {
    panel.applyVisibility(0);
    EXPECT_FALSE(panel.isShowing());
    expectShown(false, false, false);
    // The request is stored and takes effect only when the panel is shown.
    panel.showCard(u"ADMIN", 1);
    expectShown(false, false, false); // nothing changes while hidden
    panel.applyVisibility(1);
    expectShown(false, false, true);

    // A name that matches nothing while hidden keeps the remembered one.
    panel.applyVisibility(0);
    panel.showCard(u"Nowhere", 1);
    panel.applyVisibility(1);
    expectShown(false, false, true);
}

TEST_F(Cards, SetVisibleOnThePanelPassesToItsCards) {
    panel.showCard(u"Main", 1);
    panel.setVisible(0);
    EXPECT_FALSE(main.isShowing());
    panel.setVisible(1);
    expectShown(false, true, false);
}

TEST_F(Cards, PaintStretchesTheShowingCardAndZeroesTheOthers) {
    kelGraphics g;
    panel.showCard(u"Main", 1);
    // The showing card keeps the full 300 by 200 but sits one pixel up and left of the area, at 9,
    // 19 for 10, 20. Hidden cards get zero bounds.
    panel.paint(&g, kelRect(10, 20, 300, 200));
    EXPECT_EQ(main.getX(), 9);
    EXPECT_EQ(main.getY(), 19);
    EXPECT_EQ(main.getWidth(), 300);
    EXPECT_EQ(main.getHeight(), 200);
    EXPECT_EQ(login.getWidth(), 0);
    EXPECT_EQ(admin.getX(), 0);
}

TEST(kelCardPanel, CheckCardsWithoutTablePanelCardsAgrees) {
    kelCardPanel empty;
    // The check also passes with no cards at all.
    EXPECT_EQ(empty.checkCards(), 1);
    kelComponent plain;
    empty.addCard(u"Plain", &plain);
    EXPECT_EQ(empty.checkCards(), 1);
    EXPECT_EQ(empty.isFocusable(), 0);
}
