// System cursors and icons loaded from files.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <unistd.h>

#include "compat/win32/Backend.h"
#include "compat/win32/Picture.h"
#include "compat/win32/WindowSystem.h"

using compat::detail::IconData;
using compat::detail::WindowSystem;

namespace {

// Hands out cursor and icon handles that are plain pointers to IconData records, entered in one
// process-wide table guarded by a mutex. LoadCursorW makes one record per system cursor id on
// first request, while LoadImageW decodes a picture file into a new record holding a Cairo
// surface. FindIcon checks a handle against the table, and SetCursor relies on it to choose the id
// passed to the display. DestroyIcon frees file images but leaves system cursors in place.
struct IconTable {
    std::mutex lock;
    std::set<IconData*> icons;
    std::map<int, IconData*> systemCursors;
};

// The table is never deleted, so it stays usable while static objects are destroyed at exit.
IconTable& table() {
    static IconTable* t = new IconTable();
    return *t;
}

const int systemCursorIds[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                               32644, 32645, 32646, 32648, 32649, 32650};

// A gdk-pixbuf image (straight RGBA) as a premultiplied ARGB32 Cairo surface.
cairo_surface_t* surfaceFromPixbuf(GdkPixbuf* pixbuf) {
    int w = gdk_pixbuf_get_width(pixbuf);
    int h = gdk_pixbuf_get_height(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    int srcStride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int dstStride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        const guchar* in = src + static_cast<size_t>(y) * srcStride;
        auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * dstStride);
        for (int x = 0; x < w; ++x, in += channels) {
            uint32_t a = alpha ? in[3] : 255;
            // Cairo wants colours already multiplied by alpha: red 200 at alpha 128 is stored as
            // 200 * 128 / 255 = 100, rounded down.
            uint32_t r = in[0] * a / 255, g = in[1] * a / 255, b = in[2] * a / 255;
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written directly, so Cairo has to be told before it draws from the surface.
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace

namespace compat::detail {

// The handle is looked up by address and not dereferenced, so null or an unknown value gives null.
// The lock covers only the lookup: the record is valid until DestroyIcon frees it.
IconData* FindIcon(HICON icon) {
    auto* data = reinterpret_cast<IconData*>(icon);
    std::lock_guard<std::mutex> guard(table().lock);
    return table().icons.count(data) ? data : nullptr;
}

} // namespace compat::detail

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    if (instance || !IS_INTRESOURCE(name)) return nullptr; // the program carries no cursor resources
    int id = static_cast<int>(reinterpret_cast<uintptr_t>(name));
    bool known = false;
    for (int k : systemCursorIds) known = known || k == id;
    if (!known) return nullptr;
    std::lock_guard<std::mutex> guard(table().lock);
    // The first request creates an empty slot that is filled through the reference; later requests
    // for the id return the same handle.
    IconData*& cursor = table().systemCursors[id];
    if (!cursor) {
        cursor = new IconData();
        cursor->systemCursorId = id;
        table().icons.insert(cursor);
    }
    return reinterpret_cast<HCURSOR>(cursor);
}

HCURSOR SetCursor(HCURSOR cursor) {
    WindowSystem& system = WindowSystem::get();
    HCURSOR previous = system.cursor;
    system.cursor = cursor;
    IconData* data = compat::detail::FindIcon(cursor);
    // Null gives 0, a system cursor its own id, and a file image or unknown handle falls back to
    // 32512, the IDC_ARROW id.
    int id = cursor ? (data && data->systemCursorId ? data->systemCursorId : 32512) : 0;
    if (auto* b = system.display()) b->setCursor(id);
    return previous;
}

HCURSOR GetCursor() { return WindowSystem::get().cursor; }

HANDLE LoadImageW(HINSTANCE, LPCWSTR name, UINT type, int width, int height, UINT flags) {
    if ((type != IMAGE_ICON && type != IMAGE_CURSOR) || !(flags & LR_LOADFROMFILE) || !name ||
        IS_INTRESOURCE(name)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    // Without LR_DEFAULTSIZE, 0 by 0 keeps the picture's own size. Otherwise a missing side
    // becomes 32, so 16 by 0 loads as 16 by 32, stretched if need be.
    if ((flags & LR_DEFAULTSIZE) || width > 0 || height > 0) {
        if (width <= 0) width = 32;
        if (height <= 0) height = 32;
    }
    std::string path = compat::detail::ToUtf8(name);
    // A missing file is told at once: the picture loader would first word its error in the
    // locale's character set, which loads the system's conversion tables.
    if (access(path.c_str(), R_OK) != 0) {
        SetLastError(2);
        return nullptr;
    }
    compat::WaitForPictureDecoders();
    GError* error = nullptr;
    GdkPixbuf* pixbuf = width > 0 ? gdk_pixbuf_new_from_file_at_scale(path.c_str(), width, height, FALSE, &error)
                                  : gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (!pixbuf) {
        if (error) g_error_free(error);
        SetLastError(2); // the file is missing or no picture
        return nullptr;
    }
    auto* icon = new IconData();
    icon->image = surfaceFromPixbuf(pixbuf);
    g_object_unref(pixbuf);
    std::lock_guard<std::mutex> guard(table().lock);
    table().icons.insert(icon);
    return reinterpret_cast<HANDLE>(icon);
}

BOOL DestroyIcon(HICON icon) {
    auto* data = reinterpret_cast<IconData*>(icon);
    std::lock_guard<std::mutex> guard(table().lock);
    // Membership is checked before the record is read, since the handle may point anywhere.
    if (!table().icons.count(data)) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    if (data->systemCursorId) return TRUE; // shared, lives as long as the program
    table().icons.erase(data);
    if (data->image) cairo_surface_destroy(data->image);
    delete data;
    return TRUE;
}
