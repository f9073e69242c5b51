// A row of side-by-side buttons of which exactly one is selected, like a tab strip. A click on
// another button selects it and tells the owner through an ActionEvent carrying the button's value;
// the weekly schedule dialog picks the day of the week with it.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/controls/kelListItem.h"
#include "gui/platform/kelComponent.h"

class kelButtonSelector : public kelComponent {
public:
    kelButtonSelector();
    ~kelButtonSelector() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    // Nothing for an empty value; the first button becomes the selected one. Repaints.
    void addItem(const kelString& caption, const kelString& value);
    // Both texts emptied first; 1 with the selected button's caption and value, 0 without buttons.
    int32_t getSelected(kelString& caption, kelString& value) const;

    int32_t getButtonCount() const { return static_cast<int32_t>(buttons.size()); }
    int32_t getSelectedIndex() const { return selected; }
    // Where the last paint drew the button.
    kelRect getButtonBounds(int32_t index) const;

    static kelString className() { return kelString(u"kelButtonSelector"); }

private:
    // Caption first, value second.
    std::vector<kelListItem> buttons;
    int32_t selected = -1;
};
