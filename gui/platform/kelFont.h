// The font of a drawing surface: face, size in points and three style flags. Passed by value;
// the surface keeps the last one selected.
#pragma once

#include <cstdint>

#include "core/kelObject.h"
#include "core/kelString.h"

class kelFont : public kelObject {
public:
    kelString face;
    int32_t size = 0;
    // Non-zero selects weight 700, zero weight 400.
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t underline = 0;

    kelFont() = default;
    kelFont(const kelString& face, int32_t size, int32_t bold, int32_t italic, int32_t underline)
        : face(face), size(size), bold(bold), italic(italic), underline(underline) {}
    kelFont(const kelFont&) = default;
    kelFont& operator=(const kelFont&) = default;
    ~kelFont() override = default;
};
