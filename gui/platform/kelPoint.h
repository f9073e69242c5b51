// A point in device pixels (polygons, client and screen coordinates).
#pragma once

#include <cstdint>

#include "core/kelObject.h"

class kelPoint : public kelObject {
public:
    int32_t x = 0;
    int32_t y = 0;

    kelPoint() = default;
    kelPoint(int32_t x, int32_t y) : x(x), y(y) {}
    kelPoint(const kelPoint& other) : kelObject(), x(other.x), y(other.y) {}
    kelPoint& operator=(const kelPoint& other) {
        x = other.x;
        y = other.y;
        return *this;
    }
    ~kelPoint() override = default;
};
