#include "gui/platform/kelApplication.h"

kelApplication& getApplication() {
    // Built on first use so that components made during static initialisation still get ids.
    static kelApplication application;
    return application;
}
