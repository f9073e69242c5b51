// A rectangle of the toolkit: position and size in device pixels, with inclusive edges, so the
// right edge is x + width - 1 and the bottom edge y + height - 1. Every component, painter and
// layout passes these around by value.
#pragma once

#include <cstdint>

#include "core/kelObject.h"

class kelRect : public kelObject {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    kelRect() = default;
    kelRect(int32_t x, int32_t y, int32_t width, int32_t height);
    kelRect(const kelRect& other);
    kelRect& operator=(const kelRect& other);
    ~kelRect() override = default;

    void setBounds(int32_t x, int32_t y, int32_t width, int32_t height);

    // Inclusive edges; a negative sum answers the origin instead.
    int32_t getRight() const;
    int32_t getBottom() const;

    bool contains(int32_t px, int32_t py) const;
    // Shrinks by n on every side; 0 (and no change) when the rectangle is too small for it.
    int inset(int32_t n);
    void makeSquare();
    // Centres each axis on its own inside outer, but only an axis that is smaller than outer's.
    void centerIn(const kelRect& outer);
};
