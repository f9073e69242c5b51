// "Product Option Selection": the options of one option set (the ProductOption rows that a product
// names), grouped, with the default selections ticked, for the clerk to tick while the sale screen
// adds the product. OK hands back the ticked selections; no group is required and no count is
// enforced beyond the table's own one tick in a single-choice group.
//
// Life: constructed with the set's name -> doModal: windowOpening lays out, loads the set, result 0
// -> OK or Enter: the ticked selections, result 1, close | Cancel, Escape or the close box: result 0
// -> the opener reads result and, when it is 1, GetSelectedOptions.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/OptionSelection.h"
#include "gui/grids/kelMultiOptionsTable.h"

class ProductOptionsDialog : public kelStandardDialog {
public:
    explicit ProductOptionsDialog(const kelString& optionSetName);
    ~ProductOptionsDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;

    // The ticked selections in table order: group, option name, the row's keluid, ticked 1, the
    // group's flag and the price as shown (two decimals). Empty before OK.
    std::vector<OptionSelection> GetSelectedOptions() const { return selections; }

    kelString optionName;
    std::vector<OptionSelection> selections;
    kelMultiOptionsTable optionsTable;
    int32_t result = 0;

private:
    void LoadOptions();
};
