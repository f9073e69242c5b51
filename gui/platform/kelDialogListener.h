// The window that hosts a working panel, as the panel sees it: the panel reports a finished piece of
// work (a saved or settled order, with its key) and shows a status line through it. A panel embedded
// without a host has none and reports nothing.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelDialogListener {
public:
    virtual ~kelDialogListener() = default;
    // result 0 for nothing finished; the value names what was finished.
    virtual void dialogResult(int32_t result, const kelString& value) = 0;
    virtual void setStatusText(const kelString& text) = 0;
};
