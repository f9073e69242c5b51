// Reads a BMP row by row straight into a reduced picture (PictureSampler): for pictures larger than
// they are ever drawn, which gdk-pixbuf would first hold whole (a run-length coded BMP of a few
// hundred kilobytes can declare 8192 x 8192 pixels).
#pragma once

#include <cairo.h>

#include <cstddef>

namespace compat {

// The picture reduced to PictureSampler's size, premultiplied ARGB; null when the data is no BMP of
// the kinds read here: 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed, run-length coded (8 and 4
// bits) or with bit fields (16 and 32 bits). Rows the data does not reach, and pixels a run-length
// picture skips, stay see-through.
cairo_surface_t* ReadBmpReduced(const unsigned char* data, size_t size);

} // namespace compat
