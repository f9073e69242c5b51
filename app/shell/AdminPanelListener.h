// Who shows the administration card when the home dashboard's Administration entry asks for it: the
// main frame.
#pragma once

#include <cstdint>

class AdminPanelListener {
public:
    virtual ~AdminPanelListener() = default;
    virtual void ShowAdministration(int64_t sourceId) = 0;
};
