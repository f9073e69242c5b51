// A named value kept by controls that hold property lists (button grids, grid lookup columns).
#pragma once

#include <cstdint>

#include "core/kelObject.h"
#include "core/kelString.h"
#include "gui/platform/kelRect.h"

class kelProperty : public kelObject {
public:
    kelRect bounds;
    kelString name;
    kelString value;
    double number = 0.0;
    int32_t firstWord = 0;
    int32_t secondWord = 0;

    kelProperty() = default;
    kelProperty(const kelProperty&) = default;
    kelProperty& operator=(const kelProperty&) = default;
    ~kelProperty() override = default;
};
