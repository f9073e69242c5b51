// One item of a list-like control: two texts and where it was last drawn. The drop-down list keeps
// an item's text and value in it, the rearranger key and text, the button selector caption and value.
#pragma once

#include "core/kelObject.h"
#include "core/kelString.h"
#include "gui/platform/kelRect.h"

class kelListItem : public kelObject {
public:
    kelListItem() = default;
    kelListItem(const kelString& first, const kelString& second) : firstText(first), secondText(second) {}
    kelListItem(const kelListItem&) = default;
    kelListItem& operator=(const kelListItem&) = default;
    ~kelListItem() override = default;

    kelString firstText;
    kelString secondText;
    kelRect bounds;
};
