// Reads a PNG row by row with libpng straight into a reduced picture (PictureSampler): for pictures
// larger than they are ever drawn, which gdk-pixbuf would first hold whole.
#pragma once

#include <cairo.h>

#include <cstddef>

namespace compat {

// The picture reduced to PictureSampler's size, premultiplied ARGB; null when the data is no PNG
// libpng can read to its end, or declares a side over maxSide. Interlaced pictures are read pass by
// pass; every pixel lands where it belongs, so no pass needs the whole picture.
cairo_surface_t* ReadPngReduced(const unsigned char* data, size_t size, int maxSide);

} // namespace compat
