// The SDL2 display: one SDL window per top-level window, showing the window's surface, with SDL's
// events translated into Win32 input. SDL's own window-manager messages (SDL_SYSWMEVENT) stay
// off, so nothing another program sends can reach the queue. Where no window manager runs, a
// captioned window gets the frame a manager would have drawn from here (SdlWindowFrame.h).
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include "compat/win32/Backend.h"
#include "compat/win32/SdlWindowFrame.h"
#include "compat/win32/StaleWakeupErrors.h"
#include "compat/win32/X11Desktop.h"

namespace compat::detail {

namespace {

SDL_Window* sdlWindow(const WindowData& w) { return static_cast<SDL_Window*>(w.native); }

int virtualKeyOf(const SDL_Keysym& k, int* side) {
    *side = 0;
    SDL_Keycode c = k.sym;
    SDL_Scancode s = k.scancode;
    if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 'A');
    if (c >= '0' && c <= '9') return static_cast<int>(c);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return VK_F1 + (s - SDL_SCANCODE_F1);
    if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24) return VK_F13 + (s - SDL_SCANCODE_F13);
    bool numLock = (k.mod & KMOD_NUM) != 0;
    switch (s) {
    case SDL_SCANCODE_KP_0:
        return numLock ? VK_NUMPAD0 : VK_INSERT;
    case SDL_SCANCODE_KP_1:
        return numLock ? VK_NUMPAD1 : VK_END;
    case SDL_SCANCODE_KP_2:
        return numLock ? VK_NUMPAD2 : VK_DOWN;
    case SDL_SCANCODE_KP_3:
        return numLock ? VK_NUMPAD3 : VK_NEXT;
    case SDL_SCANCODE_KP_4:
        return numLock ? VK_NUMPAD4 : VK_LEFT;
    case SDL_SCANCODE_KP_5:
        return numLock ? VK_NUMPAD5 : VK_CLEAR;
    case SDL_SCANCODE_KP_6:
        return numLock ? VK_NUMPAD6 : VK_RIGHT;
    case SDL_SCANCODE_KP_7:
        return numLock ? VK_NUMPAD7 : VK_HOME;
    case SDL_SCANCODE_KP_8:
        return numLock ? VK_NUMPAD8 : VK_UP;
    case SDL_SCANCODE_KP_9:
        return numLock ? VK_NUMPAD9 : VK_PRIOR;
    case SDL_SCANCODE_KP_PERIOD:
        return numLock ? VK_DECIMAL : VK_DELETE;
    case SDL_SCANCODE_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS:
        return VK_ADD;
    case SDL_SCANCODE_KP_MINUS:
        return VK_SUBTRACT;
    case SDL_SCANCODE_KP_DIVIDE:
        return VK_DIVIDE;
    case SDL_SCANCODE_KP_ENTER:
        return VK_RETURN;
    // Punctuation keys by their place on the keyboard, as the platform's OEM codes are.
    case SDL_SCANCODE_SEMICOLON:
        return VK_OEM_1;
    case SDL_SCANCODE_EQUALS:
        return VK_OEM_PLUS;
    case SDL_SCANCODE_COMMA:
        return VK_OEM_COMMA;
    case SDL_SCANCODE_MINUS:
        return VK_OEM_MINUS;
    case SDL_SCANCODE_PERIOD:
        return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH:
        return VK_OEM_2;
    case SDL_SCANCODE_GRAVE:
        return VK_OEM_3;
    case SDL_SCANCODE_LEFTBRACKET:
        return VK_OEM_4;
    case SDL_SCANCODE_BACKSLASH:
        return VK_OEM_5;
    case SDL_SCANCODE_RIGHTBRACKET:
        return VK_OEM_6;
    case SDL_SCANCODE_APOSTROPHE:
        return VK_OEM_7;
    case SDL_SCANCODE_NONUSBACKSLASH:
        return VK_OEM_102;
    default:
        break;
    }
    switch (c) {
    case SDLK_RETURN:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_LSHIFT:
        *side = VK_LSHIFT;
        return VK_SHIFT;
    case SDLK_RSHIFT:
        *side = VK_RSHIFT;
        return VK_SHIFT;
    case SDLK_LCTRL:
        *side = VK_LCONTROL;
        return VK_CONTROL;
    case SDLK_RCTRL:
        *side = VK_RCONTROL;
        return VK_CONTROL;
    case SDLK_LALT:
        *side = VK_LMENU;
        return VK_MENU;
    case SDLK_RALT:
    case SDLK_MODE:
        *side = VK_RMENU;
        return VK_MENU;
    case SDLK_LGUI:
        return VK_LWIN;
    case SDLK_RGUI:
        return VK_RWIN;
    case SDLK_APPLICATION:
        return VK_APPS;
    case SDLK_CAPSLOCK:
        return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR:
        return VK_NUMLOCK;
    case SDLK_SCROLLLOCK:
        return VK_SCROLL;
    case SDLK_PAUSE:
        return VK_PAUSE;
    case SDLK_PRINTSCREEN:
        return VK_SNAPSHOT;
    default:
        break;
    }
    // Letters and digits of layouts whose keys give other characters go by their place.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
    if (s == SDL_SCANCODE_0) return '0';
    return 0;
}

SDL_SystemCursor systemCursorOf(int id) {
    switch (id) {
    case 32513:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case 32514:
        return SDL_SYSTEM_CURSOR_WAIT;
    case 32515:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case 32642:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case 32643:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case 32644:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case 32645:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case 32646:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case 32648:
        return SDL_SYSTEM_CURSOR_NO;
    case 32649:
        return SDL_SYSTEM_CURSOR_HAND;
    case 32650:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

class SdlBackend : public Backend {
public:
    bool init(std::string& error) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0"); // the program captures the pointer itself
        SDL_SetHint(SDL_HINT_APP_NAME, kProgramName);
        // Windows are drawn in software into SDL's window surface. With framebuffer acceleration the
        // first SDL_GetWindowSurface re-creates the X window for a renderer, at the position it was
        // created at rather than where it has since been moved: dialogs showed at (100, 100) while
        // the layer (and every click) had them centred.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // SDL's wake-up sends race with the windows they go to: see StaleWakeupErrors.h.
        if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0)
            DropStaleWakeupErrors();
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
        SDL_StartTextInput();
        started_ = true;
        return true;
    }

    ~SdlBackend() override {
        for (auto& [id, cursor] : cursors_) SDL_FreeCursor(cursor);
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

    DisplayKind kind() const override { return DisplayKind::Sdl; }
    bool presentsPixels() const override { return true; }

    RECT screen() override {
        SDL_Rect r{0, 0, 1024, 768};
        SDL_GetDisplayBounds(0, &r);
        return RECT{r.x, r.y, r.x + r.w, r.y + r.h};
    }

    RECT workArea() override {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(0, &r) != 0) return screen();
        return RECT{r.x, r.y, r.x + r.w, r.y + r.h};
    }

    void windowCreated(WindowData& w) override {
        Uint32 flags = SDL_WINDOW_HIDDEN | flagsFor(w);
        std::string title = ToUtf8(bandTitle(w));
        SDL_Window* win = SDL_CreateWindow(title.c_str(), w.rect.left, w.rect.top, std::max(1, w.clientWidth()),
                                           std::max(1, w.clientHeight()), flags);
        if (!win) return; // the window lives on in memory only
        w.native = win;
        byId_[SDL_GetWindowID(win)] = w.handle;
        if (WindowData* owner = WindowSystem::get().find(w.owner); owner && owner->native &&
                                                                    !(flags & SDL_WINDOW_POPUP_MENU))
            SDL_SetWindowModalFor(win, sdlWindow(*owner));
        windowIconChanged(w);
        if (wantsFrame(w) && !WindowManagerRunning(win)) {
            auto frame = std::make_unique<SdlWindowFrame>();
            if (frame->create(w.rect)) {
                frameOwners_[frame->id()] = w.handle;
                frames_[w.handle] = std::move(frame);
            }
        }
    }

    void windowDestroyed(WindowData& w) override {
        if (!w.native) return;
        const bool popup = isPopupMenu(w);
        if (auto it = frames_.find(w.handle); it != frames_.end()) {
            frameOwners_.erase(it->second->id());
            frames_.erase(it);
        }
        if (drag_.window == w.handle) drag_ = Drag{};
        byId_.erase(SDL_GetWindowID(sdlWindow(w)));
        SDL_DestroyWindow(sdlWindow(w));
        w.native = nullptr;
        if (popup) returnFocusFromPopup(w);
    }

    void windowShown(WindowData& w, bool activate) override {
        if (!w.native) return;
        // The frame first: a window shown comes up on top, so the framed one ends up above it.
        showFrame(w);
        SDL_ShowWindow(sdlWindow(w));
        if (activate) focus(w);
        present(w);
    }

    void windowHidden(WindowData& w) override {
        if (!w.native) return;
        SDL_HideWindow(sdlWindow(w));
        if (SdlWindowFrame* frame = frameOf(w)) frame->hide();
        if (isPopupMenu(w)) returnFocusFromPopup(w);
    }

    void windowMoved(WindowData& w) override {
        if (!w.native) return;
        SDL_Window* win = sdlWindow(w);
        if (!w.maximized && (SDL_GetWindowFlags(win) & SDL_WINDOW_MAXIMIZED)) SDL_RestoreWindow(win);
        SDL_SetWindowPosition(win, w.rect.left, w.rect.top);
        SDL_SetWindowSize(win, std::max(1, w.clientWidth()), std::max(1, w.clientHeight()));
        // Without a window manager this does nothing and the size above stands; with one the
        // desktop's own maximised size comes back as a size event.
        if (w.maximized) SDL_MaximizeWindow(win);
        followFrame(w);
    }

    void windowStyleChanged(WindowData& w) override {
        if (!w.native) return;
        SDL_Window* win = sdlWindow(w);
        SDL_SetWindowBordered(win, (w.style & WS_CAPTION) == WS_CAPTION ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowResizable(win, (w.style & WS_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowAlwaysOnTop(win, (w.exStyle & WS_EX_TOPMOST) ? SDL_TRUE : SDL_FALSE);
    }

    void windowTitleChanged(WindowData& w) override {
        if (!w.native) return;
        SDL_SetWindowTitle(sdlWindow(w), ToUtf8(bandTitle(w)).c_str());
        drawFrame(w);
    }

    void windowIconChanged(WindowData& w) override {
        if (!w.native) return;
        // The window's own icon, else its class's.
        HICON chosen = w.bigIcon ? w.bigIcon : w.smallIcon ? w.smallIcon : w.cls->icon ? w.cls->icon : w.cls->iconSmall;
        IconData* icon = FindIcon(chosen);
        if (!icon || !icon->image) return;
        cairo_surface_flush(icon->image);
        int iw = cairo_image_surface_get_width(icon->image);
        int ih = cairo_image_surface_get_height(icon->image);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, iw, ih, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        const unsigned char* src = cairo_image_surface_get_data(icon->image);
        int stride = cairo_image_surface_get_stride(icon->image);
        for (int y = 0; y < ih; ++y) {
            auto* in = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * stride);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
            for (int x = 0; x < iw; ++x) {
                uint32_t p = in[x], a = p >> 24;
                auto un = [a](uint32_t c) { return a ? std::min<uint32_t>(255, c * 255 / a) : 0; };
                out[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
        }
        SDL_SetWindowIcon(sdlWindow(w), s);
        SDL_FreeSurface(s);
    }

    void windowRaised(WindowData& w) override {
        if (!w.native || !w.visible || (w.exStyle & WS_EX_NOACTIVATE)) return;
        raiseFrame(w);
        SDL_RaiseWindow(sdlWindow(w));
        // The owned windows that never take the focus (a menu bar's strip) stay above their owner,
        // as the layer stacks them; raising one would activate it, mapping it again does not.
        WindowSystem& system = WindowSystem::get();
        const std::vector<HWND> order(system.zorder.rbegin(), system.zorder.rend());
        for (HWND h : order) {
            WindowData* o = system.find(h);
            if (!o || o->owner != w.handle || !o->native || !o->visible || !(o->exStyle & WS_EX_NOACTIVATE)) continue;
            SDL_HideWindow(sdlWindow(*o));
            SDL_ShowWindow(sdlWindow(*o));
            present(*o);
        }
    }

    void windowFocused(WindowData& w) override {
        if (w.visible) focus(w);
        refreshFrames();
    }

    bool windowManagerRuns(WindowData& w) override { return w.native && WindowManagerRunning(sdlWindow(w)); }

    RECT frameInsets(WindowData& w) override {
        if (!frameOf(w)) return RECT{0, 0, 0, 0};
        const POINT client = SdlWindowFrame::clientOffset();
        return RECT{client.x, client.y, SdlWindowFrame::border, SdlWindowFrame::border};
    }

    void windowMinimized(WindowData& w) override {
        if (w.native) SDL_MinimizeWindow(sdlWindow(w));
    }

    void present(WindowData& w) override {
        if (!w.native) return;
        SDL_Window* win = sdlWindow(w);
        SDL_Surface* screen = SDL_GetWindowSurface(win);
        if (!screen) return;
        if (!w.surface) {
            // Nothing painted yet: the window colour, which its pixels start with.
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
            SDL_UpdateWindowSurface(win);
            return;
        }
        cairo_surface_flush(w.surface);
        int cw = std::min(w.clientWidth(), screen->w);
        int ch = std::min(w.clientHeight(), screen->h);
        if (cw <= 0 || ch <= 0) return;
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(w.surface), cw, ch, 32,
                                                                 cairo_image_surface_get_stride(w.surface),
                                                                 SDL_PIXELFORMAT_ARGB8888);
        if (!pixels) return;
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(pixels, nullptr, screen, nullptr);
        SDL_FreeSurface(pixels);
        const CaretData& caret = WindowSystem::get().caret;
        if (caret.visible() && caret.window == w.handle && screen->format->BytesPerPixel == 4 &&
            SDL_LockSurface(screen) == 0) {
            // The caret inverts what is under it, and only on the screen: the surface stays clean.
            for (int y = std::max(0, caret.pos.y); y < std::min(ch, caret.pos.y + caret.height); ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch);
                for (int x = std::max(0, caret.pos.x); x < std::min(cw, caret.pos.x + caret.width); ++x)
                    row[x] ^= 0x00FFFFFF;
            }
            SDL_UnlockSurface(screen);
        }
        SDL_UpdateWindowSurface(win);
    }

    void setCursor(int id) override {
        if (id == 0) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_SystemCursor which = systemCursorOf(id);
        SDL_Cursor*& cursor = cursors_[which];
        if (!cursor) cursor = SDL_CreateSystemCursor(which);
        if (cursor) SDL_SetCursor(cursor);
        SDL_ShowCursor(SDL_ENABLE);
    }

    void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

    // No cursorPos of our own: the pointer position is the last pointer event's (WindowInput keeps
    // it). SDL's global mouse state on X11 follows raw motion events, which input through XTest
    // (xdotool, remote-desktop servers) does not bring, so it went stale: hover stopped following
    // the pointer and a thumb drag stopped after its first step.

    void wait(int timeoutMs) override {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeoutMs < 0 ? -1 : timeoutMs)) {
            beginBatch();
            handle(e);
            drain();
            endBatch();
        }
    }

    void pump() override {
        beginBatch();
        drain();
        endBatch();
    }

    bool setClipboardText(const std::u16string& text) override {
        return SDL_SetClipboardText(ToUtf8(text).c_str()) == 0;
    }

    bool clipboardText(std::u16string& text) override {
        if (!SDL_HasClipboardText()) return false;
        char* utf8 = SDL_GetClipboardText();
        if (!utf8) return false;
        text = FromUtf8(utf8);
        SDL_free(utf8);
        return !text.empty();
    }

    bool hasClipboardText() override { return SDL_HasClipboardText() == SDL_TRUE; }

private:
    static Uint32 flagsFor(const WindowData& w) {
        Uint32 flags = 0;
        if ((w.style & WS_CAPTION) != WS_CAPTION) flags |= SDL_WINDOW_BORDERLESS;
        if (w.style & WS_THICKFRAME) flags |= SDL_WINDOW_RESIZABLE;
        if (w.exStyle & WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        if (w.exStyle & WS_EX_TOOLWINDOW) flags |= SDL_WINDOW_SKIP_TASKBAR;
        // A popup that must not take the focus (a menu) is one the desktop leaves alone.
        if ((w.exStyle & WS_EX_NOACTIVATE) && (w.style & WS_POPUP)) flags |= SDL_WINDOW_POPUP_MENU;
        return flags;
    }

    void focus(WindowData& w) {
        if (!w.native || (w.exStyle & WS_EX_NOACTIVATE)) return;
        raiseFrame(w);
        SDL_RaiseWindow(sdlWindow(w));
        SDL_SetWindowInputFocus(sdlWindow(w));
    }

    static bool isPopupMenu(const WindowData& w) { return (flagsFor(w) & SDL_WINDOW_POPUP_MENU) != 0; }

    // ---- The frames drawn here (SdlWindowFrame.h).

    // A window that a desktop frames and titles: one with a caption (a dialog, a message box, a
    // frame window), never a menu, a tip or a child.
    static bool wantsFrame(const WindowData& w) {
        return (w.style & WS_CAPTION) == WS_CAPTION && !(w.style & WS_CHILD) && !isPopupMenu(w);
    }

    // What the title band of a framed window says (a menu, a tip or a strip keeps its own, empty, name).
    static std::u16string bandTitle(const WindowData& w) { return wantsFrame(w) ? ShownTitle(w.title) : w.title; }

    SdlWindowFrame* frameOf(const WindowData& w) const {
        auto it = frames_.find(w.handle);
        return it == frames_.end() ? nullptr : it->second.get();
    }

    // A maximised window fills the screen and shows no frame.
    void showFrame(WindowData& w) {
        SdlWindowFrame* frame = frameOf(w);
        if (!frame) return;
        if (w.maximized) {
            frame->hide();
            return;
        }
        frame->place(w.rect);
        frame->show();
        drawFrame(w);
    }

    void followFrame(WindowData& w) {
        SdlWindowFrame* frame = frameOf(w);
        if (!frame || !w.visible) return;
        if (w.maximized) {
            frame->hide();
            return;
        }
        frame->place(w.rect);
        drawFrame(w);
    }

    void raiseFrame(WindowData& w) {
        if (SdlWindowFrame* frame = frameOf(w); frame && w.visible && !w.maximized) frame->raise();
    }

    void drawFrame(WindowData& w) {
        SdlWindowFrame* frame = frameOf(w);
        if (!frame || !w.visible || w.maximized) return;
        frame->draw(bandTitle(w), WindowSystem::get().focus == w.handle);
    }

    // The title bands show which window has the keyboard: drawn again when that changed.
    void refreshFrames() {
        WindowSystem& system = WindowSystem::get();
        if (frames_.empty() || system.focus == framesFocus_) return;
        framesFocus_ = system.focus;
        for (auto& [h, frame] : frames_)
            if (WindowData* w = system.find(h)) drawFrame(*w);
    }

    // The framed window where the drag has brought it: moved as far as the pointer went since the
    // press. The pointer is asked of the display, as the frame's own events give points in a frame
    // that moves under them (and cut to its edges).
    void dragTo(WindowData& w) {
        POINT pointer;
        if (!PointerOnScreen(sdlWindow(w), pointer.x, pointer.y)) return;
        const HWND h = w.handle;
        const int x = drag_.origin.x + pointer.x - drag_.press.x, y = drag_.origin.y + pointer.y - drag_.press.y;
        if (x == w.rect.left && y == w.rect.top) return;
        SDL_SetWindowPosition(sdlWindow(w), x, y);
        WindowSystem::get().input.moved(h, x, y);
        if (WindowData* moved = WindowSystem::get().find(h)) followFrame(*moved);
    }

    // Input on a frame: a press activates the framed window (or the modal one over it); a press and
    // release on the close box asks it to close; a drag on the title band moves it. True when the
    // event went to a frame.
    bool frameInput(const SDL_Event& e) {
        Uint32 id = 0;
        if (e.type == SDL_MOUSEMOTION) id = e.motion.windowID;
        else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) id = e.button.windowID;
        else if (e.type == SDL_WINDOWEVENT) id = e.window.windowID;
        else return false;
        WindowSystem& system = WindowSystem::get();
        // A drag goes on wherever its pointer events are reported: the pointer leaves the frame
        // before the frame follows it, and the desktop may then report them for the window below.
        if (drag_.window && (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONUP)) {
            const HWND dragged = drag_.window;
            if (WindowData* w = system.find(dragged)) dragTo(*w);
            if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) drag_ = Drag{};
            return true;
        }
        auto owner = frameOwners_.find(id);
        if (owner == frameOwners_.end()) return false;
        const HWND h = owner->second;
        WindowData* w = system.find(h);
        SdlWindowFrame* frame = w ? frameOf(*w) : nullptr;
        if (!w || !frame) return true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) drawFrame(*w);
            // The keyboard belongs to the framed window, never to its frame.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && w->visible) {
                gainedFocus_ = true;
                SDL_SetWindowInputFocus(sdlWindow(*w));
            }
            return true;
        }
        if (e.type == SDL_MOUSEMOTION) return true;
        if (e.button.button != SDL_BUTTON_LEFT) return true;
        const SdlWindowFrame::Part part = frame->partAt(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            system.input.focusGained(h);
            closePressed_ = part == SdlWindowFrame::Part::CloseBox && w->enabled ? h : nullptr;
            // The press on the screen from the event itself (the frame has not moved yet): the
            // pointer may be well past it by the time the event is read.
            const POINT offset = SdlWindowFrame::clientOffset();
            const POINT press{w->rect.left - offset.x + e.button.x, w->rect.top - offset.y + e.button.y};
            if (part == SdlWindowFrame::Part::Title && w->enabled) drag_ = Drag{h, press, POINT{w->rect.left, w->rect.top}};
            return true;
        }
        if (closePressed_ == h && part == SdlWindowFrame::Part::CloseBox) system.input.closeRequested(h);
        closePressed_ = nullptr;
        return true;
    }

    // A popup menu takes the X input focus while it is shown, and without a window manager nothing
    // gives it back when it goes: the keyboard went dead after the first menu. The focus returns to
    // the window that owns the popup (past any owning popups of a submenu chain).
    void returnFocusFromPopup(const WindowData& popup) {
        WindowSystem& system = WindowSystem::get();
        WindowData* owner = system.find(popup.owner);
        for (int depth = 0; owner && isPopupMenu(*owner) && depth < 16; ++depth) owner = system.find(owner->owner);
        if (!owner || !owner->native || !owner->visible) return;
        SDL_SetWindowInputFocus(sdlWindow(*owner));
    }

    HWND handleOf(Uint32 windowId) const {
        auto it = byId_.find(windowId);
        return it == byId_.end() ? nullptr : it->second;
    }

    POINT screenPoint(Uint32 windowId, int x, int y) {
        if (SDL_Window* win = SDL_GetWindowFromID(windowId)) {
            int wx = 0, wy = 0;
            SDL_GetWindowPosition(win, &wx, &wy);
            return POINT{wx + x, wy + y};
        }
        return POINT{x, y};
    }

    void beginBatch() {
        lostFocus_ = nullptr;
        gainedFocus_ = false;
    }

    void endBatch() {
        // Focus moving between two of our windows arrives as a loss and a gain: only a loss that
        // no gain follows means the program lost the keyboard to another one.
        if (lostFocus_ && !gainedFocus_) WindowSystem::get().input.focusLost(lostFocus_);
        lostFocus_ = nullptr;
        refreshFrames();
    }

    void drain() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    void handle(const SDL_Event& e) {
        WindowSystem& system = WindowSystem::get();
        WindowInput& input = system.input;
        if (frameInput(e)) return;
        switch (e.type) {
        case SDL_WINDOWEVENT: {
            HWND h = handleOf(e.window.windowID);
            WindowData* w = system.find(h);
            if (!w) break;
            switch (e.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
                if (w->visible) present(*w);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int cw = e.window.data1, ch = e.window.data2;
                SDL_GetWindowSize(sdlWindow(*w), &cw, &ch);
                input.resized(h, cw, ch);
                if ((w = system.find(h)) && w->visible) present(*w);
                if (w) followFrame(*w);
                break;
            }
            case SDL_WINDOWEVENT_MOVED:
                        input.moved(h, e.window.data1, e.window.data2);
                if ((w = system.find(h))) followFrame(*w);
                break;
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (!w->maximized) {
                    w->restoreRect = w->rect;
                    w->maximized = true;
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
                w->maximized = false;
                w->minimized = false;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                w->minimized = true;
                break;
            case SDL_WINDOWEVENT_CLOSE:
                input.closeRequested(h);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                gainedFocus_ = true;
                input.focusGained(h);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                lostFocus_ = h;
                break;
            }
            break;
        }
        case SDL_MOUSEMOTION:
            input.mouseMove(handleOf(e.motion.windowID), screenPoint(e.motion.windowID, e.motion.x, e.motion.y),
                            e.motion.timestamp);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            WindowInput::Button b;
            if (e.button.button == SDL_BUTTON_LEFT) b = WindowInput::Left;
            else if (e.button.button == SDL_BUTTON_RIGHT) b = WindowInput::Right;
            else if (e.button.button == SDL_BUTTON_MIDDLE) b = WindowInput::Middle;
            else break;
            input.mouseButton(handleOf(e.button.windowID), screenPoint(e.button.windowID, e.button.x, e.button.y),
                              b, e.type == SDL_MOUSEBUTTONDOWN, e.button.timestamp);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int steps = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            input.mouseWheel(handleOf(e.wheel.windowID), screenPoint(e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY),
                             steps * WHEEL_DELTA, e.wheel.timestamp);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int side;
            int vk = virtualKeyOf(e.key.keysym, &side);
            if (vk) input.key(vk, side, e.type == SDL_KEYDOWN, e.key.repeat != 0, e.key.timestamp);
            break;
        }
        case SDL_TEXTINPUT:
            input.text(FromUtf8(e.text.text), e.text.timestamp);
            break;
        default:
            break;
        }
    }

    bool started_ = false;
    std::unordered_map<Uint32, HWND> byId_;
    // The frames drawn here, by the window they frame, and that window by the frame's SDL id.
    std::unordered_map<HWND, std::unique_ptr<SdlWindowFrame>> frames_;
    std::unordered_map<Uint32, HWND> frameOwners_;
    // A drag of a title band: the framed window, the pointer at the press and where the window was.
    struct Drag {
        HWND window = nullptr;
        POINT press{0, 0};
        POINT origin{0, 0};
    } drag_;
    HWND closePressed_ = nullptr;
    HWND framesFocus_ = nullptr;
    std::map<SDL_SystemCursor, SDL_Cursor*> cursors_;
    HWND lostFocus_ = nullptr;
    bool gainedFocus_ = false;
};

} // namespace

std::unique_ptr<Backend> MakeSdlBackend(std::string& error) {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->init(error)) return nullptr;
    return backend;
}

} // namespace compat::detail
