/*
 * Holds the process's one hook table, built on first use.
 */
#include "compat/CompatHooks.h"

CompatHooks& compatHooks() {
    static CompatHooks hooks;
    return hooks;
}
