// The strip of tabs at the top of a tabbed pane: named tabs with chamfered upper corners on a dark
// band, one of them selected. A click selects a tab and reports it to the bar's selection handler
// (a SelectionEvent with the tab's id and, as second selection text, its name). Tabs that do not fit
// hide behind a ">>" button at the right end, whose menu brings a hidden tab to the front. A right
// click on a tab offers renaming it (only its label: the name stays the key) and editing the
// translation of its label.
//
// Every paint lays the tabs out anew; clicks are tested against the rectangles of the last paint.
#pragma once

#include <vector>

#include "gui/platform/kelComponent.h"

class kelTabBar : public kelComponent {
public:
    struct TabEntry {
        kelString name;  // the key; the tabbed pane's card name
        kelString label; // the text shown
        int32_t tabId = 0;
        kelString picturePath; // kept, not drawn
        kelRect tabRect;
    };

    // Right-click menu ids.
    static constexpr int32_t renameCommand = 1;
    static constexpr int32_t changeLanguageTextCommand = 2;

    kelTabBar();
    ~kelTabBar() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override { mousePressed(event); }

    // Appends a tab labelled with its name; the integer is not used. No repaint.
    int32_t addTab(const kelString& name, int32_t tabId, int32_t unused, const kelString& picturePath);
    kelString getSelectedTabName() const;
    kelString getTabName(int32_t index) const;
    // Selects the first tab of that name (ignoring case), brings it into view at the next paint,
    // repaints and fires, also when it was selected already. Nothing for an unknown name.
    void selectTab(const kelString& name);

    const std::vector<TabEntry>& getTabs() const { return tabs; }
    int32_t getSelectedIndex() const { return selectedTab; }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    kelRect getOverflowRect() const { return overflowRect; }

    // "Rename Tab" asks for the name through the controls layer's text prompt (PlatformHooks::tabTextPrompt).

    static kelString className() { return kelString(u"kelTabBar"); }

private:
    void fireSelection();
    // Lays the tabs out from `from` within the tab area; the index of the last one that fits.
    int32_t layOut(kelDrawable* g, int32_t from, bool assign);
    int32_t tabWidth(kelDrawable* g, int32_t index);
    void drawTab(kelDrawable* g, const kelRect& r, const kelString& label, bool selected);
    int32_t tabAt(int32_t px, int32_t py) const;

    std::vector<TabEntry> tabs;
    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    int32_t selectedTab = 0;
    int32_t revealFlag = 0;
    kelRect overflowRect;
    kelRect tabArea; // of the last paint
    int32_t tabHeight = 0;
};
