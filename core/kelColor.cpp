#include "core/kelColor.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
int32_t clampChannel(int32_t v) {
    return std::clamp(v, 0, 255);
}
} // namespace

kelColor::kelColor(int32_t r, int32_t g, int32_t b)
    : red(clampChannel(r)), green(clampChannel(g)), blue(clampChannel(b)) {}

kelColor::kelColor(const kelString& text) {
    std::vector<kelString> parts;
    text.split(parts, kelString(u","));
    if (parts.size() != 3) return;
    red = parts[0].toInt();
    green = parts[1].toInt();
    blue = parts[2].toInt();
}

kelColor::kelColor(const kelColor& other)
    : kelObject(), red(other.red), green(other.green), blue(other.blue) {}

kelColor& kelColor::operator=(const kelColor& other) {
    red = clampChannel(other.red);
    green = clampChannel(other.green);
    blue = clampChannel(other.blue);
    return *this;
}

int kelColor::parse(const kelString& text, kelColor& colour) {
    std::vector<kelString> parts;
    text.split(parts, kelString(u","));
    if (parts.size() != 3) return 0;
    int32_t channels[3];
    for (int i = 0; i < 3; ++i) {
        kelString part = parts[i];
        part.trim();
        channels[i] = part.toInt();
        if (channels[i] < 0 || channels[i] > 255) return 0;
    }
    colour.red = channels[0];
    colour.green = channels[1];
    colour.blue = channels[2];
    return 1;
}

kelString kelColor::toString() const {
    return kelString(red) + u"," + kelString(green) + u"," + kelString(blue);
}

bool kelColor::isSimilar(const kelColor& other) const {
    return std::abs(red - other.red) < 20 && std::abs(green - other.green) < 20 &&
           std::abs(blue - other.blue) < 20;
}
