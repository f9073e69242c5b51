// "Modifier": one modifier of a modifier category, its name and price; "Delete" for one that exists.
// The modifier setup (App_ModifierSetupDialog) opens it for a new modifier or for a button's.
//
// Life: the cycle of a record screen (app/shell/setup/RecordScreen.h): constructed with the category
// and the modifier's key (empty for a new one) -> doModal: windowOpening shows the stored modifier,
// result 0, deleted 0 -> OK or Enter: a name left empty as typed is refused with a box, a modifier
// that is gone meanwhile too; else the name without blanks at its ends and the price (empty: 0) are
// saved: result 1, close; a refused save keeps the dialog open | Cancel, Escape, the close box:
// result 0, close | Delete (with a key), confirmed and removed: deleted 1, result 0, close.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "records/Modifier.h"

class App_ModifierDetailDialog : public RecordScreenDialog<App_ModifierDetailDialog> {
public:
    App_ModifierDetailDialog(const kelString& categoryKey, const kelString& modifierKey);
    ~App_ModifierDetailDialog() override = default;

    static const RecordScreenTable<App_ModifierDetailDialog, Modifier>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;

    void Save() { SaveOnScreen(*this, 1); }
    void Cancel() { CloseScreen(*this); }
    void Delete();

    // After a save: the modifier's key, and its name and price as stored (the price with two decimals).
    kelString GetKeluid() const { return modifierKeluid; }
    kelString GetName() const { return modifier.Name; }
    kelString GetPrice() const { return kelString(modifier.Price, 2); }

    kelString category;
    kelString modifierKeluid;
    kelLabel nameLabel;
    kelLabel priceLabel;
    kelTextField nameField;
    kelMaskedField priceField;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    kelButton deleteButton;
    int32_t result = 0;
    int32_t deleted = 0;

private:
    int32_t CheckEntries();
    void TakeSavedModifier(int32_t) { modifierKeluid = modifier.keluid; }

    Modifier modifier;
};
