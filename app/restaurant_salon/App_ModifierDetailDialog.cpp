/*
 * Edits one modifier through the shared record screen code, which works from the table given by
 * ScreenTable. Opening shows the stored record, a save first passes CheckEntries, and the key of
 * the saved record is then taken over so that the caller can read it. Deleting runs beside that
 * cycle and reports through its own flag, because it ends with result 0 just as a cancel does.
 */
#include "app/restaurant_salon/App_ModifierDetailDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

App_ModifierDetailDialog::App_ModifierDetailDialog(const kelString& categoryKey, const kelString& modifierKey)
    : category(categoryKey), modifierKeluid(modifierKey) {}

const RecordScreenTable<App_ModifierDetailDialog, Modifier>& App_ModifierDetailDialog::ScreenTable() {
    using D = App_ModifierDetailDialog;
    // Built once, at the first call, and shared by later dialogs: it holds member pointers, not
    // the fields of one dialog.
    static const RecordScreenTable<D, Modifier> table{
        // The name is checked as typed (CheckEntries); one of blanks only reaches the record, which
        // refuses it.
        .fields = {{u"Modifier Name:", &D::nameField, &Modifier::Name, FieldKind::Trimmed},
                   {u"Price:", &D::priceField, &Modifier::Price, FieldKind::Amount}},
        .record = &D::modifier,
        .saveErrorTitle = u"Error",
        .deleteQuestion = u"Are you sure you want to delete this modifier?",
        .prepareSave = &D::CheckEntries,
        .recordSaved = &D::TakeSavedModifier,
    };
    return table;
}

void App_ModifierDetailDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Modifier");
    setSize(400, 200);
    setCentered(1);
    result = 0;
    deleted = 0;
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&saveAndCloseButton, u"OK", u"ok.gif"},
                   {&closeButton, u"Cancel", u"cancel.gif"},
                   {&deleteButton, u"Delete", u"delete.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    CaptionFieldLabels<App_ModifierDetailDialog>({&nameLabel, &priceLabel});
    nameLabel.setAlignment(kelAlignment::right);
    priceLabel.setAlignment(kelAlignment::right);
    priceField.setDecimalPlaces(2);
    setOkOnEnter(1);
    setCancelOnEscape(1);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {140, 100, kelTablePanel::stretch, 90, 90})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 30, 10, 30})
        pane->addRow(h, -1);
    pane->add(&nameLabel, 0, 0, 1, 1);
    pane->add(&nameField, 1, 0, 4, 1);
    pane->add(&priceLabel, 0, 1, 1, 1);
    pane->add(&priceField, 1, 1, 1, 1);
    // Only a modifier that has a key gets the button on the pane; Delete checks the key again
    // itself.
    if (!modifierKeluid.isEmpty()) pane->add(&deleteButton, 1, 3, 1, 1);
    pane->add(&saveAndCloseButton, 3, 3, 1, 1);
    pane->add(&closeButton, 4, 3, 1, 1);

    modifier.Reset();
    // A modifier of another category counts as not found: the record is emptied and its values are
    // not shown. The category keys are compared without regard to letter case.
    if (!modifierKeluid.isEmpty() && modifier.FindByKeluid(modifierKeluid) &&
        modifier.CategoryID.equalsIgnoreCase(category))
        ShowRecordFields(*this, modifier);
    else
        modifier.Reset();
    kelComponent::setFocus(&nameField);
}

void App_ModifierDetailDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == deleteButton.getId())
        Delete();
    else
        RecordScreenAction(*this, event);
}

// Runs before a save and gives 0 to stop it. For an existing modifier the whole record is replaced
// by a fresh read, so values that have no field here are saved as they are now, not as they were
// at opening. The entries must therefore go into the record after this call; put in earlier they
// would be lost.
int32_t App_ModifierDetailDialog::CheckEntries() {
    if (nameField.getText().isEmpty()) {
        showWarning(u"Please enter the modifier name", u"Error");
        return 0;
    }
    if (!modifierKeluid.isEmpty()) {
        Modifier stored;
        if (!stored.FindByKeluid(modifierKeluid)) {
            showError(u"Error retrieving the original modifier record in order to update it", kelString());
            return 0;
        }
        modifier = stored;
    }
    // Set after the fresh read, which would otherwise overwrite it. A new modifier gets its
    // category only here.
    modifier.CategoryID = category;
    return 1;
}

void App_ModifierDetailDialog::Delete() {
    if (modifierKeluid.isEmpty()) return;
    // A removal that does not go through leaves the dialog open with both flags unchanged.
    if (!RemoveOnScreen<App_ModifierDetailDialog, Modifier>(*this, modifierKeluid)) return;
    deleted = 1;
    result = 0;
    close();
}
