// A list of texts in which the user moves the selected one up or down with the two arrow buttons
// under the list; the screen reads the new order back with getItems. kelRearrangerDialog hosts it.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/controls/kelListItem.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelProperty.h"

class kelRearranger : public kelComponent {
public:
    kelRearranger();
    ~kelRearranger() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    // Up and Down scroll the view by one item; the selection stays.
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    // Appends an item (the key is kept, the text shown); repaints.
    void addItem(const kelString& text, const kelString& key);
    // One property per item in the current order: name = key, value = text. The vector is cleared.
    void getItems(std::vector<kelProperty>& out) const;
    void setCaption(const kelString& value);
    kelString getCaption() const { return caption; }

    int32_t getItemCount() const { return static_cast<int32_t>(items.size()); }
    const kelListItem& getItem(int32_t index) const { return items[static_cast<size_t>(index)]; }
    int32_t getSelectedIndex() const { return selected; }
    int32_t getFirstShown() const { return firstShown; }
    int32_t getLastShown() const { return lastShown; }
    // As the last paint placed them.
    kelRect getUpButton() const { return upButton; }
    kelRect getDownButton() const { return downButton; }

    static kelString className() { return kelString(u"kelRearranger"); }

private:
    // Items hold the key as their first text and the shown text as their second.
    std::vector<kelListItem> items;
    kelString caption;
    kelRect upButton;
    kelRect downButton;
    int32_t selected = -1;
    int32_t firstShown = 0;
    int32_t lastShown = -1;
};
