// Global memory blocks and the clipboard. Text formats go through the display back end; other
// formats stay in this process.
#include "compat/win32/Clipboard.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "compat/win32/Backend.h"
#include "compat/win32/WindowSystem.h"

namespace {

struct Block {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
    int locks = 0;
    bool moveable = false;
};

struct Memory {
    std::mutex lock;
    std::unordered_map<HGLOBAL, Block> blocks;
    uintptr_t nextToken = 0x7E000000;
};

Memory& memory() {
    static Memory* m = new Memory();
    return *m;
}

struct ClipboardState {
    bool open = false;
    HWND owner = nullptr;
    std::map<UINT, HGLOBAL> data; // blocks handed over by SetClipboardData
    std::vector<HGLOBAL> reads;   // blocks made for GetClipboardData
};

ClipboardState& clipboard() {
    static ClipboardState* c = new ClipboardState();
    return *c;
}

bool isText(UINT format) { return format == CF_UNICODETEXT || format == CF_TEXT || format == CF_OEMTEXT; }

HGLOBAL blockWith(const void* bytes, size_t size) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!h) return nullptr;
    std::copy_n(static_cast<const uint8_t*>(bytes), size, static_cast<uint8_t*>(GlobalLock(h)));
    GlobalUnlock(h);
    return h;
}

bool requireOpen() {
    if (!clipboard().open) SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return clipboard().open;
}

void freeAll(std::vector<HGLOBAL>& blocks) {
    for (HGLOBAL h : blocks) GlobalFree(h);
    blocks.clear();
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
    Block b;
    b.data.reset(new (std::nothrow) uint8_t[std::max<size_t>(bytes, 1)]());
    if (!b.data) {
        SetLastError(8); // not enough memory
        return nullptr;
    }
    b.size = bytes;
    b.moveable = (flags & GMEM_MOVEABLE) != 0;
    Memory& m = memory();
    std::lock_guard<std::mutex> guard(m.lock);
    HGLOBAL handle = b.moveable ? reinterpret_cast<HGLOBAL>(m.nextToken += 16) : static_cast<HGLOBAL>(b.data.get());
    m.blocks.emplace(handle, std::move(b));
    return handle;
}

LPVOID GlobalLock(HGLOBAL handle) {
    Memory& m = memory();
    std::lock_guard<std::mutex> guard(m.lock);
    auto it = m.blocks.find(handle);
    if (it == m.blocks.end()) {
        SetLastError(6); // invalid handle
        return nullptr;
    }
    if (it->second.moveable) ++it->second.locks;
    return it->second.data.get();
}

BOOL GlobalUnlock(HGLOBAL handle) {
    Memory& m = memory();
    std::lock_guard<std::mutex> guard(m.lock);
    auto it = m.blocks.find(handle);
    if (it == m.blocks.end() || !it->second.moveable || it->second.locks == 0) return FALSE;
    return --it->second.locks > 0;
}

size_t GlobalSize(HGLOBAL handle) {
    Memory& m = memory();
    std::lock_guard<std::mutex> guard(m.lock);
    auto it = m.blocks.find(handle);
    return it == m.blocks.end() ? 0 : it->second.size;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    if (!handle) return nullptr;
    Memory& m = memory();
    std::lock_guard<std::mutex> guard(m.lock);
    if (!m.blocks.erase(handle)) {
        SetLastError(6);
        return handle;
    }
    return nullptr;
}

BOOL OpenClipboard(HWND owner) {
    ClipboardState& c = clipboard();
    if (!compat::detail::WindowSystem::get().display()) return FALSE;
    if (c.open) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    c.open = true;
    c.owner = owner;
    freeAll(c.reads);
    return TRUE;
}

BOOL CloseClipboard() {
    if (!requireOpen()) return FALSE;
    clipboard().open = false;
    clipboard().owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!requireOpen()) return FALSE;
    ClipboardState& c = clipboard();
    for (auto& [format, h] : c.data) GlobalFree(h);
    c.data.clear();
    if (auto* b = compat::detail::WindowSystem::get().display()) b->setClipboardText(u"");
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE handle) {
    if (!requireOpen()) return nullptr;
    size_t size = GlobalSize(handle);
    auto* bytes = static_cast<const uint8_t*>(handle ? GlobalLock(handle) : nullptr);
    if (!bytes) {
        SetLastError(ERROR_INVALID_PARAMETER); // no data given to render later
        return nullptr;
    }
    bool ok = true;
    if (isText(format)) {
        std::u16string text;
        if (format == CF_UNICODETEXT) {
            auto* chars = reinterpret_cast<const char16_t*>(bytes);
            size_t n = size / sizeof(char16_t);
            text.assign(chars, std::find(chars, chars + n, u'\0'));
        } else {
            auto* chars = reinterpret_cast<const char*>(bytes);
            text = compat::detail::FromUtf8(std::string(chars, std::find(chars, chars + size, '\0')));
        }
        auto* b = compat::detail::WindowSystem::get().display();
        ok = b && b->setClipboardText(text);
    }
    GlobalUnlock(handle);
    if (!ok) return nullptr;
    ClipboardState& c = clipboard();
    if (auto it = c.data.find(format); it != c.data.end() && it->second != handle) GlobalFree(it->second);
    c.data[format] = handle;
    return handle;
}

HANDLE GetClipboardData(UINT format) {
    if (!requireOpen()) return nullptr;
    ClipboardState& c = clipboard();
    if (isText(format)) {
        auto* b = compat::detail::WindowSystem::get().display();
        std::u16string text;
        if (!b || !b->clipboardText(text)) return nullptr;
        HGLOBAL h;
        if (format == CF_UNICODETEXT) {
            text.push_back(u'\0');
            h = blockWith(text.data(), text.size() * sizeof(char16_t));
        } else {
            std::string bytes = compat::detail::ToUtf8(text);
            h = blockWith(bytes.c_str(), bytes.size() + 1);
        }
        if (h) c.reads.push_back(h);
        return h;
    }
    auto it = c.data.find(format);
    return it == c.data.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    if (isText(format)) {
        auto* b = compat::detail::WindowSystem::get().display();
        return b && b->hasClipboardText();
    }
    return clipboard().data.count(format) ? TRUE : FALSE;
}

namespace compat::detail {

void FreeClipboard() {
    ClipboardState& c = clipboard();
    for (auto& [format, h] : c.data) GlobalFree(h);
    c.data.clear();
    freeAll(c.reads);
    c.open = false;
    c.owner = nullptr;
}

} // namespace compat::detail
