// A colour of three channels, normally 0..255. The theme palette, component colours and every
// painter use it; the text form "r,g,b" is what the theme file and the colour settings store.
#pragma once

#include <cstdint>

#include "core/kelObject.h"
#include "core/kelString.h"

class kelColor : public kelObject {
public:
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;

    kelColor() = default;
    // Channels are clamped into 0..255.
    kelColor(int32_t red, int32_t green, int32_t blue);
    // "r,g,b" read without clamping; any other number of parts gives black.
    explicit kelColor(const kelString& text);
    kelColor(const kelColor& other);
    // Clamps, like the channel constructor.
    kelColor& operator=(const kelColor& other);
    ~kelColor() override = default;

    // Strict reading of "r,g,b" (blanks around the parts allowed, every channel within 0..255):
    // 1 and colour set, or 0 and colour unchanged.
    static int parse(const kelString& text, kelColor& colour);

    kelString toString() const;
    // Each channel within 19 of the other's.
    bool isSimilar(const kelColor& other) const;
};
