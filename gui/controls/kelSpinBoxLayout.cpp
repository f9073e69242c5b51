#include "gui/controls/kelSpinBoxLayout.h"

void splitIntoThreeBoxes(const kelRect& area, kelRect& first, kelRect& second, kelRect& third) {
    const int32_t w = area.width / 3;
    first = kelRect(area.x, area.y, w, area.height);
    second = kelRect(first.getRight() + 1, area.y, w, area.height);
    third = kelRect(second.getRight() + 1, area.y, w, area.height);
}

void layoutSpinButtons(const kelRect& box, kelRect& up, kelRect& down, int32_t lowerShift) {
    int32_t bx = box.getRight() - 12;
    int32_t bw = 13;
    if (bx < box.x) {
        bx = box.x;
        bw = box.width;
    }
    const int32_t half = box.height / 2;
    up = kelRect(bx, box.y, bw, half);
    down = kelRect(bx, box.getBottom() - half + lowerShift, bw, half);
}
