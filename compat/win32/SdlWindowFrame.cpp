/*
 * Keeps a borderless SDL window wrapped round a client rectangle and paints it with cairo and
 * Pango. Creation and placement derive the outer size from the client and store it; hit testing
 * and the close box work from that stored size, so clicks match what is drawn. Until creation
 * succeeds, the other calls do nothing and the lookups answer 0 or None.
 */
#include "compat/win32/SdlWindowFrame.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "compat/win32/WindowSystem.h"
#include "compat/win32/X11Desktop.h"

namespace compat::detail {

namespace {

// A 200 by 100 client at (100, 100) gives a frame at (98, 74) of 204 by 128: 2 pixels left, right
// and below, 26 above. An empty or inverted client counts as one pixel, so the size stays
// positive.
SDL_Rect frameRect(const RECT& client) {
    const POINT offset = SdlWindowFrame::clientOffset();
    return SDL_Rect{client.left - offset.x, client.top - offset.y,
                    std::max<int>(1, client.right - client.left) + 2 * SdlWindowFrame::border,
                    std::max<int>(1, client.bottom - client.top) + offset.y + SdlWindowFrame::border};
}

} // namespace

SdlWindowFrame::~SdlWindowFrame() {
    if (frame != nullptr) SDL_DestroyWindow(frame);
}

bool SdlWindowFrame::create(const RECT& client) {
    const SDL_Rect r = frameRect(client);
    frame = SDL_CreateWindow("", r.x, r.y, r.w, r.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
    if (frame == nullptr) return false;
    width = r.w;
    height = r.h;
    MarkAsFrameWindow(frame);
    return true;
}

Uint32 SdlWindowFrame::id() const {
    return frame != nullptr ? SDL_GetWindowID(frame) : 0;
}

void SdlWindowFrame::place(const RECT& client) {
    if (frame == nullptr) return;
    const SDL_Rect r = frameRect(client);
    SDL_SetWindowPosition(frame, r.x, r.y);
    // Resizing invalidates the window's SDL surface, so it is skipped for a plain move; draw()
    // fetches the surface anew each time.
    if (r.w != width || r.h != height) SDL_SetWindowSize(frame, r.w, r.h);
    width = r.w;
    height = r.h;
}

void SdlWindowFrame::show() {
    if (frame != nullptr) SDL_ShowWindow(frame);
}

void SdlWindowFrame::hide() {
    if (frame != nullptr) SDL_HideWindow(frame);
}

void SdlWindowFrame::raise() {
    if (frame != nullptr) SDL_RaiseWindow(frame);
}

// With a width of 204 the box is 18 pixels square at (181, 5), leaving 3 pixels of title band
// above, below and to its right.
SDL_Rect SdlWindowFrame::closeBox() const {
    const int side = titleHeight - 6;
    return SDL_Rect{width - border - 3 - side, border + 3, side, side};
}

// The close box lies inside the title band, so it is tested first. In a 204 by 128 frame, (190,
// 10) is CloseBox, (50, 10) Title, (1, 10) Border, and (50, 60) None, because the framed window
// covers it.
SdlWindowFrame::Part SdlWindowFrame::partAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Part::None;
    const SDL_Rect box = closeBox();
    if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) return Part::CloseBox;
    if (y >= border && y < border + titleHeight && x >= border && x < width - border) return Part::Title;
    const POINT offset = clientOffset();
    if (x >= offset.x && y >= offset.y && x < width - border && y < height - border) return Part::None;
    return Part::Border;
}

void SdlWindowFrame::draw(const std::u16string& title, bool active) {
    if (frame == nullptr) return;
    SDL_Surface* screen = SDL_GetWindowSurface(frame);
    // Cairo's RGB24 stores each pixel in 32 bits, hence the four-byte check. The lock is tried
    // last, so no early return leaves the surface locked.
    if (screen == nullptr || screen->format->BytesPerPixel != 4 || SDL_LockSurface(screen) != 0) return;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(screen->pixels), CAIRO_FORMAT_RGB24, screen->w, screen->h, screen->pitch);
    cairo_t* cr = cairo_create(surface);
    // The border, then the title band: the blue of the toolkit's own title bar, greyed while another
    // window is active.
    cairo_set_source_rgb(cr, 0.25, 0.30, 0.40);
    cairo_paint(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, border, 0, border + titleHeight);
    if (active) {
        cairo_pattern_add_color_stop_rgb(band, 0, 122 / 255.0, 153 / 255.0, 217 / 255.0);
        cairo_pattern_add_color_stop_rgb(band, 1, 22 / 255.0, 53 / 255.0, 117 / 255.0);
    } else {
        cairo_pattern_add_color_stop_rgb(band, 0, 0.62, 0.66, 0.73);
        cairo_pattern_add_color_stop_rgb(band, 1, 0.45, 0.49, 0.56);
    }
    cairo_rectangle(cr, border, border, screen->w - 2 * border, titleHeight);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    // The title, cut short of the close box with an ellipsis.
    const SDL_Rect box = closeBox();
    PangoLayout* layout = CreateTextLayout(cr, title, kTitleFont);
    // Pango takes a negative width as no limit, which would switch the ellipsis off, hence the
    // floor of 0. With the box at x 181 the title gets 165 pixels from x 10, ending 6 short of the
    // box.
    pango_layout_set_width(layout, std::max(0, box.x - border - 14) * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, border + 8, border + (titleHeight - th) / 2.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    // The close box: a white cross on red, framed in white.
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_set_source_rgb(cr, 199 / 255.0, 31 / 255.0, 34 / 255.0);
    // The path is kept so that the white stroke below outlines the same rectangle.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, box.x + 5, box.y + 5);
    cairo_line_to(cr, box.x + box.w - 5, box.y + box.h - 5);
    cairo_move_to(cr, box.x + box.w - 5, box.y + 5);
    cairo_line_to(cr, box.x + 5, box.y + box.h - 5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    // Cairo drew straight into SDL's pixels, so it has to finish before they are unlocked and
    // shown.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    SDL_UnlockSurface(screen);
    SDL_UpdateWindowSurface(frame);
}

} // namespace compat::detail
