// The administration panel as the main frame holds it on its "Admin" card: its component (whose id the
// exit event names) and the listener told when the user leaves it. The administration area makes it
// (ShellHooks::administrationPanel).
#pragma once

class ExitEventListener;
class kelComponent;

class IAdministrationPanel {
public:
    virtual ~IAdministrationPanel() = default;
    virtual kelComponent* GetComponent() = 0;
    virtual void SetExitEventListener(ExitEventListener* listener) = 0;
};
