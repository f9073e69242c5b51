// What the icon grid asks in design mode before it changes its items: the listener stores the change
// (and shows its own messages) and answers nonzero when the grid may make it.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "core/kelString.h"

class kelIconGridDesignListener {
public:
    virtual ~kelIconGridDesignListener() = default;
    // A press on an empty cell. The writable values start as "", "", "", "", the theme's window
    // background, the theme's text colour, 1 and 1; nonzero appends an item with the written values
    // at the row and column.
    virtual int32_t addItemRequested(int32_t row, int32_t column, kelString& key, kelString& name,
                                     kelString& actionName, kelString& imagePath, kelColor& background,
                                     kelColor& foreground, int32_t& columnSpan, int32_t& rowSpan) = 0;
    // A double press, "Edit..." or Enter on an item; the writable values hold the item's own, and
    // nonzero gives the item the written ones.
    virtual int32_t editItemRequested(int32_t row, int32_t column, const kelString& key, kelString& name,
                                      kelString& actionName, kelString& imagePath, kelColor& background,
                                      kelColor& foreground, int32_t& columnSpan, int32_t& rowSpan) = 0;
    // "Delete..." or the Delete key; nonzero removes the item.
    virtual int32_t deleteItemRequested(int32_t row, int32_t column, const kelString& key, const kelString& name,
                                        const kelString& actionName) = 0;
    // An arrow key on the selected item: its proposed new place and size; nonzero makes them the item's.
    virtual int32_t itemMoved(int32_t row, int32_t column, const kelString& key, int32_t columnSpan,
                              int32_t rowSpan) = 0;
};
