// "Product Modifiers": the clerk picks modifiers for one order line: the modifier categories at the
// left, the chosen category's modifiers as touch buttons, each press adding one row (name and price)
// to "Selected Modifiers", whose prices may still be typed over, and a custom modifier of any name
// and price. OK hands the rows, in order, back as name and price text pairs; nothing is stored here.
//
// Life: constructed (no rows) -> doModal: windowOpening loads the categories, result 0 -> a category
// shows its modifiers (the rows stay) | a modifier or the custom modifier adds a row -> OK: with no
// rows a box and the dialog stays open, else the pairs, result 1, close | Cancel or the close box:
// result 0, close. A row cannot be removed: the clerk cancels and starts again.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelProperty.h"

class App_ModifierSelectionDialog : public kelDialog {
public:
    App_ModifierSelectionDialog() = default;
    ~App_ModifierSelectionDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    // The "MODIFIER" categories as menu items.
    void LoadCategories();
    // The modifiers of the category as buttons, each with its price as stored in property "price".
    void LoadModifiers(const kelString& categoryKey);
    void Accept();
    void Cancel();

    kelButtonMenu categoryMenu;
    kelButtonGrid availableModifiers;
    kelGridMemory selectedModifiers;
    kelLabel customCaption;
    kelLabel nameLabel;
    kelLabel priceLabel;
    kelTextField customName;
    kelMaskedField customPrice;
    kelButton addCustomButton;
    kelButton okButton;
    kelButton cancelButton;
    int32_t result = 0;
    // Filled by OK: name = the row's name, value = its price text.
    std::vector<kelProperty> chosenModifiers;

private:
    void AddRow(const kelString& name, const kelString& price);
    void AddCustomModifier();
};
