// One item of a cascading submenu (kelMenu): the text it shows, unchanged, and the command id that
// choosing it returns.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelMenuItem {
public:
    kelMenuItem(const kelString& itemText, int32_t commandId) : text(itemText), id(commandId) {}
    virtual ~kelMenuItem() = default;

    kelString text;
    int32_t id = 0;
};
