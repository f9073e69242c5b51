// A swatch field on a form that shows one colour (of a button or a table) and, when clicked, runs
// the colour dialog to change it.
#pragma once

#include <cstdint>

#include "gui/platform/kelColor.h"
#include "gui/platform/kelComponent.h"

class kelColorChooserField : public kelComponent {
public:
    // Runs the colour dialog over the owner: 1 and the chosen colour after OK, 0 after Cancel.
    using ColorAsker = int32_t (*)(kelComponent* owner, kelColor& color);

    kelColorChooserField();
    ~kelColorChooserField() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;

    void setColor(const kelColor& newColor);
    kelColor getColor() const { return color; }

    // The colour dialog lives with the standard choosers; until one is installed a click does nothing.
    static void setColorAsker(ColorAsker asker);

    static kelString className() { return kelString(u"kelColorChooserField"); }

private:
    kelColor color{0, 0, 0};
};
