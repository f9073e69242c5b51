// A swatch field on a form that shows one colour (of a button or a table) and, when clicked, runs
// the colour dialog to change it.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "gui/platform/kelComponent.h"

class kelColorChooserField : public kelComponent {
public:
    kelColorChooserField();
    ~kelColorChooserField() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    // The colour dialog over the field; its colour is taken after OK only.
    void mousePressed(const MouseEvent& event) override;

    void setColor(const kelColor& newColor);
    kelColor getColor() const { return color; }

    static kelString className() { return kelString(u"kelColorChooserField"); }

private:
    kelColor color{0, 0, 0};
};
