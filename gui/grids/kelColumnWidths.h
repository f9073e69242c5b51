// The rule that the grids share for their columns' widths: the relative widths share out the room,
// and while every column's need (its heading, a fixed-format value) fits the room, no column stays
// below its need; the columns with room to spare give it up in proportion to what they spare.
#pragma once

#include <cstdint>
#include <vector>

// `widths` hold the relative shares of `room` on entry and the widths in pixels on return; `needs`
// the pixels each column needs (0 for none). When the needs together exceed the room the shares stand.
void kelFitColumnWidths(std::vector<int32_t>& widths, const std::vector<int32_t>& needs, int32_t room);
