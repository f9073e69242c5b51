// The meeting point of the stand-in's drawing and windowing halves: every device context draws
// on a Cairo surface. A window keeps one image surface (its screen pixels); memory contexts own
// their bitmap's surface; printer contexts draw on a PDF surface.
#pragma once

#include <cairo.h>

#include <functional>

#include "compat/win32/Win32Types.h"

namespace compat {

// A device context that draws on the given surface (which it references, not owns).
// `dpi` is what GetDeviceCaps answers for LOGPIXELSX/Y: 96 on screen.
HDC CreateSurfaceDC(cairo_surface_t* surface, int dpi = 96);

// The surface a device context draws on (its selected bitmap's surface for a memory context).
cairo_surface_t* SurfaceOfDC(HDC dc);

// An image surface for pixels of the given size, zeroed like cairo_image_surface_create's. A large
// one (a window's pixels, a back buffer) lies on huge pages where the system offers them, so that
// making it costs a handful of page faults instead of one per 4 KB.
// With `white` every pixel is opaque white instead, the colour of a window until it paints.
cairo_surface_t* CreatePixelSurface(cairo_format_t format, int width, int height, bool white = false);

// Makes ahead, on a helper thread, the pixels of a window of up to the given size (white) and of
// its back buffer (zero); the next large surfaces that fit take them over. Only the first call
// does anything.
void PrepareWindowPixels(int width, int height);

// Releases a context made by CreateSurfaceDC; the surface stays with its owner.
void DeleteSurfaceDC(HDC dc);

// The pixels of a window (kept by the windowing half, see compat/win32/Window.h). Null for an
// unknown handle. The surface is ARGB32 with the window's client size.
cairo_surface_t* WindowSurface(HWND window);

// Called by the drawing half after painting into a window's surface, so the display back end can
// present it (SDL) or keep it for tests (headless).
void WindowSurfaceChanged(HWND window);

// Paints with Cairo straight onto a window's pixels and has them presented: how the windows this
// layer draws itself (menus, the message box, the print dialog) show. Nothing happens for a window
// without pixels.
void DrawOnWindow(HWND window, const std::function<void(cairo_t*)>& paint);

} // namespace compat
