// The text alignment codes that the drawing surface, the labels, the table cells and the printed
// cells take. They stay plain integers in every signature (stored screens and reports carry them);
// callers name them. Any other value behaves as left.
#pragma once

#include <cstdint>

struct kelAlignment {
    static constexpr int32_t left = 0;
    static constexpr int32_t topCentre = 1; // centred, at the top of the area
    static constexpr int32_t right = 2;
    static constexpr int32_t bottomCentre = 3; // centred, at the bottom of the area
    static constexpr int32_t centre = 4;
};
