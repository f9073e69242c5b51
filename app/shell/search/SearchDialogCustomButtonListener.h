// What a picker implements to act on the extra buttons it adds to its search dialog ("New Customer",
// "Walk-in Customer", "New Supplier"): it is given the key of the button pressed and may end the
// dialog with SearchDialog::CloseWithSelection.
#pragma once

#include "core/kelString.h"

class SearchDialogCustomButtonListener {
public:
    virtual ~SearchDialogCustomButtonListener() = default;
    virtual void CustomButtonClicked(const kelString& key) = 0;
};
