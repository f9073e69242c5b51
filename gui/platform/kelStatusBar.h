// The status line of a frame: one text at its left end, one at its right end, under a two-line
// etched top edge. The main frame shows who is logged in at the right.
#pragma once

#include "gui/platform/kelComponent.h"

class kelStatusBar : public kelComponent {
public:
    kelStatusBar();
    ~kelStatusBar() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;

    // Stored as given (not translated); shown at the next paint.
    void setLeftText(const kelString& value) { leftText = value; }
    void setRightText(const kelString& value) { rightText = value; }
    kelString getLeftText() const { return leftText; }
    kelString getRightText() const { return rightText; }

    static kelString className() { return kelString(u"kelStatusBar"); }

private:
    kelString leftText;
    kelString rightText;
};
