// One line of fixed text: the captions beside fields, headings, and value displays that a screen
// rewrites. The text is shown exactly as set (labels are not translated); a right click offers to
// copy it. A label takes no focus and fires no events.
#pragma once

#include "gui/platform/kelComponent.h"

class kelLabel : public kelComponent {
public:
    static constexpr int32_t copyCommand = 2024;

    kelLabel();
    ~kelLabel() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void rightMousePressed(const MouseEvent& event) override;
    kelString getWholeTextAt(int32_t x, int32_t y) override { return textCut != 0 ? labelText : kelString(); }

    void setText(const kelString& value);
    kelString getText() const { return labelText; }
    // The width its text takes when painted (in its font, with the space a right-aligned label
    // keeps at its end), so that a layout can keep the caption whole. Leaves g's font changed.
    int32_t getTextWidth(kelDrawable* g) const;
    // Takes effect at the next paint.
    void setUnderline(int32_t flag) { underline = flag; }

    static kelString className() { return kelString(u"kelLabel"); }

private:
    kelString labelText;
    int32_t underline = 0;
    // Whether the last paint could not show the text whole.
    int32_t textCut = 0;
};
