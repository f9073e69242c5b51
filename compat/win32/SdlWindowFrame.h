// The frame that the SDL back end draws round a captioned window when no window manager runs: a
// border and a title band with the window's title and a close box, in a window of its own stacked
// just behind the framed one and that much larger, so that the framed window keeps its place and
// size on the screen (and every point of it stays where the layer put it). The back end moves,
// shows, hides and raises the two together; a press on the close box asks the framed window to
// close, a drag on the title band moves it.
#pragma once

#include <SDL.h>

#include <string>

#include "compat/win32/Window.h"

namespace compat::detail {

class SdlWindowFrame {
public:
    // In pixels: the border on every side and the title band above the framed window.
    static constexpr int border = 2;
    static constexpr int titleHeight = 24;

    enum class Part { None, Title, CloseBox, Border };

    SdlWindowFrame() = default;
    SdlWindowFrame(const SdlWindowFrame&) = delete;
    SdlWindowFrame& operator=(const SdlWindowFrame&) = delete;
    ~SdlWindowFrame();

    // Makes the frame's window, hidden, round the client rectangle; false when SDL makes none.
    bool create(const RECT& client);
    SDL_Window* window() const { return frame; }
    Uint32 id() const;

    // Round the framed window's client rectangle (screen coordinates).
    void place(const RECT& client);
    // Shown below the framed window: the caller shows (or raises) that one right after.
    void show();
    void hide();
    void raise();
    // The border, the title band with the title (dimmed while another window is active) and the
    // close box.
    void draw(const std::u16string& title, bool active);

    // The part of the frame at a point of the frame's window.
    Part partAt(int x, int y) const;
    // Where the framed window's client area starts, in the frame's coordinates.
    static POINT clientOffset() { return POINT{border, border + titleHeight}; }

private:
    SDL_Rect closeBox() const;

    SDL_Window* frame = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace compat::detail
