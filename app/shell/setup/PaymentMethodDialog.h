// "Payment Method Setup": the business names its payment methods here, one active method per payment
// type. It adds a method for a type, renames one and retires (deactivates) one; the Cash and GiftCard
// methods can be neither renamed nor retired.
//
// A method's button shows the picture "<Code>.gif" of the images folder only when its code is letters
// and digits, so that no name can lead the picture's path out of that folder.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "records/PaymentMethod.h"

class PaymentMethodDialog : public kelDialog {
public:
    PaymentMethodDialog();
    ~PaymentMethodDialog() override = default;

    // The fields of a new method and the texts of the boxes (app/shell/setup/RecordScreen.h).
    static const RecordScreenTable<PaymentMethodDialog, PaymentMethod>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    void FillMethods();
    void AddMethod();
    void DeleteMethod();
    void RenameMethod();
    int32_t GetResult() const { return result; }
    const kelString& GetSelectedKey() const { return selectedKey; }

    // The picture of a method's button: "<Code>.gif" in the images folder, empty for a code that is not
    // letters and digits.
    static kelString ButtonImagePath(const kelString& code);

    kelLabel nameLabel;
    kelLabel hintLabel;
    kelTextField nameField;
    kelLabel typeLabel;
    kelComboBox typeList;
    kelButtonGrid methodGrid;
    kelButton addButton;
    kelButton deleteButton;
    kelButton renameButton;
    kelButton closeButton;

private:
    void ShowMethod(const PaymentMethod& method, int32_t replace);
    // The selected method is the active Cash or GiftCard one (by the name its button shows).
    bool IsProtectedSelection();
    // 1 when a method is selected and may change; else the box with the text for a missing or a
    // protected selection.
    int32_t CheckSelection(const char16_t* nothingSelected, const char16_t* protectedMethod);
    int32_t DeactivateMethod(const kelString& key);

    kelString selectedKey;
    int32_t result = 0;
};
