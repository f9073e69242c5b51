// "Currency Denominations": the twelve coin and note values that the cashier shifts count, the one
// row of CurrencyDenominations (the defaults until a first save). "Save" refuses a value that is not
// empty and not a number of at least 0.01, naming its field; an emptied field is stored empty, and
// neither order nor uniqueness is asked for. A saved row closes the dialog (result 1); "Cancel" closes
// it (result 0). The cycle is the record screens' (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "records/CurrencyDenominations.h"

class kelComponent;

class CurrencyDenominationsSetupDialog : public RecordScreenDialog<CurrencyDenominationsSetupDialog> {
public:
    static constexpr int32_t denominationCount = 12;

    CurrencyDenominationsSetupDialog() = default;
    ~CurrencyDenominationsSetupDialog() override = default;

    // The twelve fields with their columns, the buttons of the cycle and its boxes.
    static const RecordScreenTable<CurrencyDenominationsSetupDialog, CurrencyDenominations>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override { return 1; }

    void LoadValues();
    // 1 when every field is empty or a number of at least 0.01; else the box of the first other one.
    int32_t ReadAndValidate();
    void Save() { SaveOnScreen(*this, 1); }
    int32_t GetResult() const { return result; }

    CurrencyDenominations values;
    kelLabel labels[denominationCount];
    kelMaskedField denomination1Field;
    kelMaskedField denomination2Field;
    kelMaskedField denomination3Field;
    kelMaskedField denomination4Field;
    kelMaskedField denomination5Field;
    kelMaskedField denomination6Field;
    kelMaskedField denomination7Field;
    kelMaskedField denomination8Field;
    kelMaskedField denomination9Field;
    kelMaskedField denomination10Field;
    kelMaskedField denomination11Field;
    kelMaskedField denomination12Field;
    kelButton saveButton;
    kelButton cancelButton;
    int32_t result = 0;
};

void RunCurrencyDenominationsSetupDialog(kelComponent* owner = nullptr);
