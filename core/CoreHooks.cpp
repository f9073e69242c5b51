/*
 * Builds the hook table on first use and shares it by reference.
 */
#include "core/CoreHooks.h"

CoreHooks& coreHooks() {
    static CoreHooks hooks;
    return hooks;
}
