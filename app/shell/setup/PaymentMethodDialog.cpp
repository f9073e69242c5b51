/*
 * Shows the active payment methods as buttons in a grid and adds, renames or deactivates them,
 * with each change saved at once rather than on closing. A press in the grid only stores that
 * button's key in selectedKey; rename and deactivate then act on the key once CheckSelection lets
 * it through. The table from ScreenTable supplies the label captions, the required fields and the
 * texts of the boxes. The grid is filled as the window opens and afterwards changed button by
 * button, after the record's own step has succeeded.
 */
#include "app/shell/setup/PaymentMethodDialog.h"

#include <vector>

#include "app/shell/setup/SetupDialogParts.h"
#include "db/IDatabase.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/PaymentMethod.h"

PaymentMethodDialog::PaymentMethodDialog() {
    PrepareSetupButtons(this, {{&addButton, u"Add Payment Method", u"add.gif"},
                               {&deleteButton, u"Delete Method", u"delete.gif"},
                               {&renameButton, u"Rename Method", u"edit.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    // Captions go to the labels by position, so this order must match the fields in ScreenTable:
    // nameLabel takes the first caption, typeLabel the second.
    CaptionFieldLabels<PaymentMethodDialog>({&nameLabel, &typeLabel});
    hintLabel.setText(u"   Cash, Credit Card, Check, Gift Card,...");
    hintLabel.setAlignment(kelAlignment::left);
    methodGrid.setColumns(4);
    methodGrid.setRows(4);
    methodGrid.setTitle(u"Payment Methods");
    methodGrid.setActionOnPress(1);
    methodGrid.setActionHandler(this);
    nameField.setMaxLength(80);
    std::vector<kelString> types;
    PaymentMethod::GetPaymentTypes(types);
    // Each type is both the shown text and the value, so the selected value that ReadRecordFields
    // stores in PaymentType is the type itself.
    for (const kelString& type : types)
        typeList.addItem(type, type, 1);
}

const RecordScreenTable<PaymentMethodDialog, PaymentMethod>& PaymentMethodDialog::ScreenTable() {
    using D = PaymentMethodDialog;
    // Built on the first call and shared by all later ones. No record member is named, so the
    // one-record templates such as SaveOnScreen, which dereference it, must not be called for this
    // screen.
    static const RecordScreenTable<D, PaymentMethod> table{
        .fields = {{.caption = u"Payment Method Name:",
                    .control = &D::nameField,
                    .member = &PaymentMethod::Name,
                    .kind = FieldKind::Trimmed,
                    .required = true,
                    .missing = {u"Please enter the name of the payment method you wish to add",
                                u"No name entered"}},
                   {.caption = u"Payment Type:",
                    .control = &D::typeList,
                    .member = &PaymentMethod::PaymentType,
                    .required = true,
                    .missing = {u"Please select the payment type to associate with this new payment method",
                                u"No payment type selected"}}},
        .saveErrorTitle = u"Error",
        .deleteQuestion = u"Are you sure you want to deactivate the selected payment method?",
        .deleteTitle = u"Confirm Deactivation",
        .removeRecord = &D::DeactivateMethod,
    };
    return table;
}

void PaymentMethodDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Payment Method Setup");
    setSize(800, 550);
    setCentered(1);
    // Reset at each opening, so that a result of 1 from an earlier run is not read again.
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // Six columns and six rows: the third column and the fourth row stretch, so extra space goes
    // to the grid, which spans all the columns in the stretching row.
    for (int32_t w : {180, 180, kelTablePanel::stretch, 5, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 30, 10, kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&nameLabel, 0, 0, 1, 1);
    pane->add(&nameField, 1, 0, 1, 1);
    pane->add(&hintLabel, 2, 0, 4, 1);
    pane->add(&typeLabel, 0, 1, 1, 1);
    pane->add(&typeList, 1, 1, 2, 1);
    pane->add(&addButton, 4, 1, 2, 1);
    pane->add(&methodGrid, 0, 3, 6, 1);
    pane->add(&deleteButton, 0, 5, 1, 1);
    pane->add(&renameButton, 1, 5, 1, 1);
    pane->add(&closeButton, 5, 5, 1, 1);
    FillMethods();
}

// Nothing is saved here, as adding, renaming and deactivating have already written their records;
// only the result differs from cancelPressed.
void PaymentMethodDialog::okPressed() {
    result = 1;
    close();
}

void PaymentMethodDialog::cancelPressed() {
    result = 0;
    close();
}

kelString PaymentMethodDialog::ButtonImagePath(const kelString& code) {
    // An empty code needs its own test: the loop below would let it pass and the path would end in
    // a bare ".gif".
    if (code.isEmpty()) return kelString();
    for (int32_t i = 0; i < code.length(); ++i) {
        const char16_t c = code.charAt(i);
        // Only ASCII letters and digits pass: "CC1" gives "CC1.gif", while "A-1" stops at the
        // hyphen and gives no picture.
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!plain) return kelString();
    }
    return kelStandardDialog::imagePath(code + u".gif");
}

// With replace set, the button that already has the method's key is redrawn; otherwise a new one
// is added. Note that setItem takes the key first and addItem the name first.
void PaymentMethodDialog::ShowMethod(const PaymentMethod& method, int32_t replace) {
    const kelString image = ButtonImagePath(method.Code);
    if (replace)
        methodGrid.setItem(method.keluid, method.Name, image, kelDrawable::getMenuButtonColor(),
                           kelDrawable::getMenuButtonTextColor());
    else
        methodGrid.addItem(method.Name, method.keluid, image, kelDrawable::getMenuButtonColor(),
                           kelDrawable::getMenuButtonTextColor());
}

void PaymentMethodDialog::FillMethods() {
    // Emptied first, so that filling again does not show each method twice.
    methodGrid.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::LoadActiveList(methods);
    for (const PaymentMethod& method : methods)
        ShowMethod(method, 0);
}

void PaymentMethodDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == methodGrid.getId()) {
        // The command text is the key that ShowMethod gave the button.
        selectedKey = event.commandText;
    } else if (source == closeButton.getId()) {
        cancelPressed();
    } else if (source == addButton.getId()) {
        AddMethod();
    } else if (source == deleteButton.getId()) {
        DeleteMethod();
    } else if (source == renameButton.getId()) {
        RenameMethod();
    }
}

void PaymentMethodDialog::AddMethod() {
    PaymentMethod method;
    ReadRecordFields(*this, method);
    // A refused save returns before the grid and the fields are touched, so the entries stay for
    // correction.
    if (!SaveCheckedRecord(*this, method)) return;
    ShowMethod(method, 0);
    ClearRecordFields(*this);
    // The next method's name is typed straight away.
    setFocus(&nameField);
}

bool PaymentMethodDialog::IsProtectedSelection() {
    PaymentMethod cash, giftCard;
    const int32_t hasCash = PaymentMethod::FindCash(cash);
    const int32_t hasGiftCard = PaymentMethod::FindGiftCard(giftCard);
    kelString caption, image;
    kelColor background, text;
    methodGrid.getItem(selectedKey, caption, image, background, text);
    // Names are compared without regard to case, and a lookup that found nothing takes no part in
    // the comparison.
    return (hasCash && caption.equalsIgnoreCase(cash.Name)) ||
           (hasGiftCard && caption.equalsIgnoreCase(giftCard.Name));
}

int32_t PaymentMethodDialog::CheckSelection(const char16_t* nothingSelected,
                                            const char16_t* protectedMethod) {
    // Tested first, because IsProtectedSelection looks the key up in the grid.
    if (selectedKey.isEmpty()) {
        showError(nothingSelected, u"Nothing selected");
        return 0;
    }
    if (IsProtectedSelection()) {
        showError(protectedMethod, u"Warning");
        return 0;
    }
    return 1;
}

void PaymentMethodDialog::DeleteMethod() {
    if (!CheckSelection(u"Please select the payment method you wish to deactivate",
                        u"You cannot deactivate the CASH, or GiftCard payment methods."))
        return;
    if (!RemoveOnScreen<PaymentMethodDialog, PaymentMethod>(*this, selectedKey)) return;
    methodGrid.removeItem(selectedKey);
    // Cleared only after removeItem has used it; the next rename or deactivation then asks for a
    // selection instead of acting on the removed key.
    selectedKey = kelString();
    nameField.setText(kelString());
}

// Runs as the table's removeRecord, after the question was answered with Yes. It reports its own
// failure, and since the table leaves removeFailedMessage empty, RemoveOnScreen adds no second
// box.
int32_t PaymentMethodDialog::DeactivateMethod(const kelString& key) {
    if (PaymentMethod::Deactivate(key)) return 1;
    kelString error;
    if (IDatabase* database = GetDatabase()) database->GetLastError(error);
    showError(kelString(u"Error deactivating selected payment method: ") + error, u"Error");
    return 0;
}

void PaymentMethodDialog::RenameMethod() {
    if (!CheckSelection(u"Please select the payment method you wish to rename",
                        u"You cannot rename the CASH, or GiftCard payment methods."))
        return;
    kelString newName;
    int32_t hidden = 0;
    if (!askString(this, u"New Name", newName, hidden, u"Please enter the new name")) return;
    PaymentMethod method;
    // The stored record is loaded whole and only its name replaced, so the payment type and code
    // are saved back as they were.
    if (!method.FindByKeluid(selectedKey)) {
        showError(u"Error loading selected payment method info", u"Error");
        return;
    }
    method.Name = newName;
    if (!SaveScreenRecord(*this, method)) return;
    // The key is unchanged, so the button is updated in place and the method stays selected.
    ShowMethod(method, 1);
    nameField.setText(kelString());
}
