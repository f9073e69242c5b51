// Reads the first frame of a GIF straight into a reduced picture (PictureSampler), one row of the
// frame at a time: for pictures larger than they are ever drawn, where gdk-pixbuf would first hold
// the whole screen, however few bytes declared it.
#pragma once

#include <cairo.h>

#include <cstddef>

namespace compat {

// The logical screen reduced to PictureSampler's size, with the first frame drawn on a see-through
// ground (its transparent colour left see-through), premultiplied ARGB. Null when the data is no GIF
// or has no frame. A frame whose data ends early keeps the rows it has; what it leaves out, and
// what lies outside the screen, stays see-through.
cairo_surface_t* ReadGifFirstFrameReduced(const unsigned char* data, size_t size);

// Where a run of GIF data sub-blocks that starts at `at` ends (a length byte, then that many bytes,
// up to a zero length); at most size.
size_t SkipGifSubBlocks(const unsigned char* data, size_t size, size_t at);

} // namespace compat
