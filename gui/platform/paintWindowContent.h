// How a frame and a dialog paint themselves: the content pane laid over the whole client area and
// painted into the window's back buffer, or straight onto the given surface while there is none.
#pragma once

class kelDrawable;
class kelWindow;

void paintWindowContent(kelWindow& window, kelDrawable* fallback);
