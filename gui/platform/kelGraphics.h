// The surface type that the window layer creates for a window and its back buffer, and that the
// tooltip paints on. It is a plain drawing surface.
#pragma once

#include "gui/platform/kelDrawable.h"

class kelGraphics : public kelDrawable {
public:
    kelGraphics() = default;
    ~kelGraphics() override;
};
