// How the home dashboard drives the main frame: log the user out (back to the login card), or end the
// program. The main frame implements it.
#pragma once

class IAppController {
public:
    virtual ~IAppController() = default;
    virtual void Logout() = 0;
    // Closes every window of the program, the main frame last, which ends the program.
    virtual void Refresh() = 0;
};
