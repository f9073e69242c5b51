// Choosing and starting the display back end.
#include "compat/win32/Backend.h"

namespace compat {

std::string InitDisplay() { return detail::WindowSystem::get().start(); }

void ShutdownDisplay() { detail::WindowSystem::get().shutdown(); }

DisplayKind CurrentDisplay() {
    detail::Backend* b = detail::WindowSystem::get().backend();
    return b ? b->kind() : DisplayKind::None;
}

} // namespace compat
