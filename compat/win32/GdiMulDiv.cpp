// MulDiv, the scaling helper the drawing code converts points and HIMETRIC sizes with.
#include <cstdint>
#include <cstdlib>

#include "compat/win32/Gdi.h"

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    const int64_t magnitude = (std::llabs(product) + std::llabs(static_cast<int64_t>(c)) / 2) /
                              std::llabs(static_cast<int64_t>(c));
    const int64_t result = (product < 0) != (c < 0) ? -magnitude : magnitude;
    if (result > INT32_MAX || result < INT32_MIN) return -1;
    return static_cast<int>(result);
}
