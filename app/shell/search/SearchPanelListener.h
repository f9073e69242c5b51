// What the filter bar of a search dialog asks of its dialog: drop every user condition, add one, and
// list the rows again. SearchDialog is the one listener.
#pragma once

#include "core/kelString.h"

class SearchPanelListener {
public:
    virtual ~SearchPanelListener() = default;
    virtual void ClearSearch() = 0;
    virtual void AddSearchFilter(const kelString& field, const kelString& op, const kelString& value) = 0;
    virtual void RunSearch() = 0;
};
