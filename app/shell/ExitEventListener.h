// Who is told when the user leaves the administration panel (its id): the main frame, which shows the
// home screen again.
#pragma once

#include <cstdint>

class ExitEventListener {
public:
    virtual ~ExitEventListener() = default;
    virtual void ExitAdministration(int64_t panelId) = 0;
};
