// A home panel as the dashboard's "Main Menu" command reaches it: back to its start view.
#pragma once

class IDashboard {
public:
    virtual ~IDashboard() = default;
    virtual void ShowHome() = 0;
};
