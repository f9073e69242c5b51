// The customer dashboard as the main frame holds it on its "Main" card: its component, the two
// listeners it reports to, the check after every login, the reset to its start view, and whether the
// program may close now. The dashboards area makes it (ShellHooks::customerDashboard).
#pragma once

#include <cstdint>

class AdminPanelListener;
class IAppController;
class kelComponent;

class IHomeDashboard {
public:
    virtual ~IHomeDashboard() = default;
    virtual kelComponent* GetComponent() = 0;
    virtual void SetAdminPanelListener(AdminPanelListener* listener) = 0;
    virtual void SetAppController(IAppController* controller) = 0;
    virtual void CheckSetupAfterLogin() = 0;
    virtual void ResetDashboard() = 0;
    virtual int32_t CanClose() = 0;
};
