// A run of the application of the test's own. The application object, the edition, the loaded
// translations and the theme are one for the whole test program; a test that starts the program,
// logs in, opens the application database, sets the data folder or chooses an edition or a theme
// does it under this guard, which takes the application's state out when it is made (the test
// starts on a new application object) and puts it back when it goes, dropping what the test left.
// Make it before anything touches the application, as the first member of a fixture.
//
//     corvanta::test::ApplicationGuard application;
#pragma once

#include "core/App_Software.h"
#include "db/Translation.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelTheme.h"

namespace corvanta::test {

class ApplicationGuard {
public:
    ApplicationGuard() : software(*GetSoftware()), repaintTheme(isThemeRepaint()), run(getApplication().takeRunState()) {}
    ~ApplicationGuard() {
        getApplication().restoreRunState(std::move(run));
        *GetSoftware() = software;
        // Translations and the theme are loaded from the run's database and data folder: the next
        // run finds nothing loaded and the shipped theme.
        resetLanguageState();
        applyTheme(u"silver");
        setThemeRepaint(repaintTheme);
    }
    ApplicationGuard(const ApplicationGuard&) = delete;
    ApplicationGuard& operator=(const ApplicationGuard&) = delete;

private:
    App_Software software;
    bool repaintTheme;
    kelApplication::RunState run;
};

} // namespace corvanta::test
