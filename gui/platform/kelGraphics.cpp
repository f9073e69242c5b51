#include "gui/platform/kelGraphics.h"

kelGraphics::~kelGraphics() = default;
