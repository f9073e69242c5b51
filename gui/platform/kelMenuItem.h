// One item of a cascading submenu (kelMenu): the text it shows, unchanged, the command id that
// choosing it returns, and whether it can be chosen (a greyed item never is).
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelMenuItem {
public:
    kelMenuItem(const kelString& itemText, int32_t commandId, int32_t enabledFlag = 1)
        : text(itemText), id(commandId), enabled(enabledFlag) {}
    virtual ~kelMenuItem() = default;

    kelString text;
    int32_t id = 0;
    int32_t enabled = 1;
};
