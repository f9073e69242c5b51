// How a multi-options table in edit mode asks its screen to edit a group, add a selection to it,
// delete a selection or edit one. The table calls it from its mouse handling.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelMultiOptionsTableListener {
public:
    virtual ~kelMultiOptionsTableListener() = default;
    // The listener may change the name and the flag; nonzero when it did, and the whole group
    // takes them.
    virtual int32_t editGroupRequested(kelString& groupName, int32_t& multiSelect) = 0;
    // The result is not used.
    virtual int32_t addSelectionRequested(const kelString& groupName, int32_t multiSelect) = 0;
    // Nonzero: the selection leaves the table.
    virtual int32_t deleteRequested(const kelString& groupName, const kelString& key,
                                    const kelString& reference) = 0;
    // Nonzero: the table repaints.
    virtual int32_t editSelectionRequested(kelString groupName, const kelString& key,
                                           const kelString& reference) = 0;
};
