/*
 * Turns relative shares into pixels, then moves pixels from the columns above their need to those
 * below it.
 */
#include "gui/grids/kelColumnWidths.h"

#include <algorithm>

void kelFitColumnWidths(std::vector<int32_t>& widths, const std::vector<int32_t>& needs, int32_t room) {
    int64_t sum = 0, needed = 0;
    for (const int32_t share : widths) sum += share;
    for (const int32_t need : needs) needed += need;
    // The 64-bit product cannot overflow; rounding down keeps the total within the room.
    for (int32_t& width : widths) width = sum < 1 ? 0 : static_cast<int32_t>(int64_t(width) * room / sum);
    if (sum < 1 || needed > room || needs.size() != widths.size()) return;
    int64_t deficit = 0, spare = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        deficit += std::max(0, needs[c] - widths[c]);
        spare += std::max(0, widths[c] - needs[c]);
    }
    for (size_t c = 0; deficit > 0 && spare > 0 && c < widths.size(); ++c) {
        const int32_t own = widths[c] - needs[c];
        if (own < 0) {
            widths[c] = needs[c];
        } else if (own > 0) {
            // Rounded up so that the givers cover the deficit: for a deficit of 5, spares of 3 and
            // 7 give 2 and 4. The cap at `own` keeps a giver from falling below its need.
            const int64_t share = (deficit * own + spare - 1) / spare;
            widths[c] -= static_cast<int32_t>(std::min<int64_t>(share, own));
        }
    }
}
