// Pictures read from files and drawn into device contexts: the stand-in for the platform's OLE
// picture object, decoded by gdk-pixbuf. BMP, JPEG, GIF (its first frame), ICO and PNG are read;
// metafiles (WMF, EMF) and every other format are not. A picture larger than any screen draws one
// is kept reduced (at most 2048 pixels a side); it still reports its own size.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <memory>

#include "compat/win32/Win32Types.h"

namespace compat {

// Loads the decoder the first screen's pictures need on a thread of its own, so that the first
// picture does not wait for it; the start-up calls it once. Every use of gdk-pixbuf first waits
// for that thread to end.
void PreparePictureDecoders();
void WaitForPictureDecoders();

class Picture {
public:
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The size in HIMETRIC units (hundredths of a millimetre) with the pixels taken at 96 per
    // inch, as the platform's picture reports it.
    LONG Width() const { return width_; }
    LONG Height() const { return height_; }
    // The pixels kept for drawing, and the bytes they take.
    int KeptWidth() const;
    int KeptHeight() const;
    size_t KeptBytes() const;

    // Draws a part of the picture into the rectangle (x, y, cx, cy) of the context, scaled to the
    // nearest pixel and blended by the picture's transparency. The part is given in HIMETRIC with
    // y going up from the picture's bottom edge, so the whole picture right way up is
    // (0, Height(), Width(), -Height()). bounds is for metafiles and not used. FALSE when the
    // context is unknown or a size is 0.
    BOOL Render(HDC dc, LONG x, LONG y, LONG cx, LONG cy, LONG xSrc, LONG ySrc, LONG cxSrc,
                LONG cySrc, const RECT* bounds) const;

private:
    friend std::unique_ptr<Picture> LoadPictureFromMemory(const void* data, size_t size);
    // sourceWidth and sourceHeight: the picture's own size in pixels, which pixels may be reduced from.
    Picture(cairo_surface_t* pixels, int sourceWidth, int sourceHeight);

    cairo_surface_t* pixels_ = nullptr; // owned, premultiplied ARGB
    LONG width_ = 0;
    LONG height_ = 0;
};

// The decoded picture, or null when the data is not one of the formats above or is damaged.
std::unique_ptr<Picture> LoadPictureFromMemory(const void* data, size_t size);

// The file read whole and decoded; null when it cannot be opened or read, or as above. The path
// is used as given.
std::unique_ptr<Picture> LoadPicture(LPCWSTR path);

} // namespace compat
