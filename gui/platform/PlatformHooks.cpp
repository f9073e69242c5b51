#include "gui/platform/PlatformHooks.h"

PlatformHooks& platformHooks() {
    static PlatformHooks hooks;
    return hooks;
}
