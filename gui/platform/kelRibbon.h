// A tabbed command bar drawn by the toolkit: a strip of tab headers and, below it, the row of
// command items of the selected tab, each a picture above a text. A click on an item fires its
// command id to the ribbon's action handler; an item of the drop-down kind opens a menu of choices
// instead and fires the choice. A tab whose enabled flag is 0 is drawn but cannot be selected.
//
// Headers and items that do not fit are not drawn and take no clicks; all rectangles are those of
// the last paint.
#pragma once

#include <vector>

#include "gui/platform/kelComponent.h"
#include "gui/platform/kelToolbarPopupMenuItem.h"

class kelRibbon : public kelComponent {
public:
    static constexpr int32_t KindButton = 1;
    static constexpr int32_t KindDropDown = 2;

    struct RibbonItem {
        int32_t enabled = 1;
        int32_t separator = 0;
        int32_t commandId = 0;
        kelString text;
        kelString imagePath;
        int32_t kind = KindButton;
        std::vector<kelToolbarPopupMenuItem> dropDownItems;
        kelRect itemRect;
    };
    struct RibbonTab {
        int32_t enabled = 1;
        kelString name; // drawn as stored
        kelRect headerRect;
        std::vector<RibbonItem> items;
    };

    kelRibbon();
    ~kelRibbon() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override { mousePressed(event); }

    // Filling the ribbon; each repaints. The index of what was added, -1 when there is no tab to
    // add to (none yet, or no tab of that name, names compared ignoring case).
    int32_t addTab(const kelString& name, int32_t enabled = 1);
    int32_t addItem(const kelString& text, int32_t commandId, const kelString& imagePath,
                    int32_t kind = KindButton, int32_t enabled = 1);
    int32_t addItemToTab(const kelString& tabName, const kelString& text, int32_t commandId,
                         const kelString& imagePath, int32_t kind = KindButton, int32_t enabled = 1);
    int32_t addSeparator();
    // A choice of the first item with that command id (of any tab); nothing when there is none.
    void addDropDownEntry(int32_t commandId, const kelString& text, int32_t itemId, int32_t enabled = 1);

    const std::vector<RibbonTab>& getTabs() const { return tabs; }
    int32_t getSelectedTab() const { return selectedTab; }
    int32_t getPressedItem() const { return pressedItem; }
    kelRect getTabStripRect() const { return tabStripRect; }
    kelRect getItemAreaRect() const { return itemAreaRect; }

    static kelString className() { return kelString(u"kelRibbon"); }

private:
    bool validSelection() const {
        return selectedTab >= 0 && selectedTab < static_cast<int32_t>(tabs.size());
    }
    int32_t appendItem(RibbonTab& tab, const RibbonItem& item);
    void fireItem(int32_t commandId, const kelString& text, const MouseEvent& event);

    std::vector<RibbonTab> tabs;
    int32_t selectedTab = 0;
    int32_t pressedItem = -1;
    kelRect tabStripRect;
    kelRect itemAreaRect;
};
