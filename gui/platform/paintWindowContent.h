// How a frame and a dialog paint themselves: the content pane laid over the whole client area and
// painted into the window's back buffer, or straight onto the given surface while there is none.
#pragma once

#include <cstdint>

class kelDrawable;
class kelWindow;

void paintWindowContent(kelWindow& window, kelDrawable* fallback);

// 1 when the window's content pane, which paintWindowContent lays over the whole client area, is
// shown and covers it with its own colour first: the window then needs no background of its own.
int32_t contentFillsWindow(const kelWindow& window);
