// A passive divider of a layout: an etched line across its area, horizontal or vertical, with an
// optional caption standing over a horizontal line like a group heading. A right click on a
// captioned separator opens the label menu, as on labels.
#pragma once

#include "gui/platform/kelComponent.h"

class kelSeparator : public kelComponent {
public:
    kelSeparator();
    ~kelSeparator() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void rightMousePressed(const MouseEvent& event) override;

    // Neither setter repaints. The caption sits by the alignment: 0 near the left, 2 near the
    // right, anything else centred.
    void setText(const kelString& caption) { text = caption; }
    void setHorizontal(int32_t flag) { horizontal = flag; }
    int32_t isHorizontal() const { return horizontal; }

    static kelString className() { return kelString(u"kelSeparator"); }

private:
    int32_t horizontal = 1;
};
