#include "gui/platform/kelRect.h"

kelRect::kelRect(int32_t x, int32_t y, int32_t width, int32_t height)
    : x(x), y(y), width(width), height(height) {}

kelRect::kelRect(const kelRect& other)
    : kelObject(), x(other.x), y(other.y), width(other.width), height(other.height) {}

kelRect& kelRect::operator=(const kelRect& other) {
    x = other.x;
    y = other.y;
    width = other.width;
    height = other.height;
    return *this;
}

void kelRect::setBounds(int32_t nx, int32_t ny, int32_t nwidth, int32_t nheight) {
    x = nx;
    y = ny;
    width = nwidth;
    height = nheight;
}

int32_t kelRect::getRight() const {
    int64_t right = int64_t(x) + width - 1;
    return right < 0 ? x : int32_t(right);
}

int32_t kelRect::getBottom() const {
    int64_t bottom = int64_t(y) + height - 1;
    return bottom < 0 ? y : int32_t(bottom);
}

bool kelRect::contains(int32_t px, int32_t py) const {
    if (width == 0 || height == 0) return false;
    return x <= px && px <= getRight() && y <= py && py <= getBottom();
}

int kelRect::inset(int32_t n) {
    if (2 * int64_t(n) > width || 2 * int64_t(n) > height) return 0;
    x += n;
    y += n;
    width -= 2 * n;
    height -= 2 * n;
    return 1;
}

void kelRect::makeSquare() {
    if (width > height)
        width = height;
    else
        height = width;
}

void kelRect::centerIn(const kelRect& outer) {
    if (width < outer.width) x = outer.x + (outer.width - width) / 2;
    if (height < outer.height) y = outer.y + (outer.height - height) / 2;
}
