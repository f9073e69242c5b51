// What a screen implements to hear its controls' and menus' actions. It tells them apart by the
// event's source id (or, for button grids, the command text).
#pragma once

#include "gui/platform/ActionEvent.h"

class kelActionHandler {
public:
    virtual ~kelActionHandler() = default;
    virtual void actionPerformed(const ActionEvent& event) = 0;
};
