/*
 * Brings a used object back to its freshly constructed values.
 */
#include "core/kelUserRights.h"

void kelUserRights::clear() {
    for (auto& r : rights)
        r = 0;
    for (auto& w : words)
        w = 0;
    maxDiscountPercent = 100.0;
}
