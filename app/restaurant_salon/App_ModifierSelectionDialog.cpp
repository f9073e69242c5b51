/*
 * Collects modifiers for one order line as rows of name and price text. A category click fills the
 * button grid, a button press or the custom entry goes through AddRow into the selected rows, and
 * OK copies those rows into chosenModifiers. The rows do not depend on the category shown, so one
 * selection can mix several categories. The caller reads chosenModifiers only when result is 1.
 */
#include "app/restaurant_salon/App_ModifierSelectionDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "records/Category.h"
#include "records/Modifier.h"
#include "records/RecordRecordset.h"

void App_ModifierSelectionDialog::windowOpening(const WindowEvent&) {
    setSize(900, 500);
    setTitle(u"Product Modifiers");
    setCentered(1);
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"},
                   {&addCustomButton, u"Add Custom Modifier", nullptr}};
    // The custom button has no image, so its null entry must be skipped before a path is built
    // from it.
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        if (b.image) b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    customCaption.setText(u"Custom Modifier");
    customCaption.setAlignment(kelAlignment::centre);
    customCaption.setBackground(kelColor(53, 102, 153));
    customCaption.setForeground(kelColor(255, 255, 255));
    customCaption.setBorderFlags(1);
    nameLabel.setText(u"Name:");
    nameLabel.setAlignment(kelAlignment::left);
    priceLabel.setText(u"Price:");
    priceLabel.setAlignment(kelAlignment::left);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {150, 10, kelTablePanel::stretch, 10, 100, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 25, 10, 25, 25, kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&categoryMenu, 0, 0, 1, 10);
    pane->add(&availableModifiers, 2, 0, 1, 10);
    pane->add(&customCaption, 4, 0, 3, 1);
    pane->add(&nameLabel, 4, 1, 1, 1);
    pane->add(&customName, 5, 1, 2, 1);
    pane->add(&priceLabel, 4, 2, 1, 1);
    pane->add(&customPrice, 5, 2, 1, 1);
    pane->add(&addCustomButton, 5, 3, 2, 1);
    pane->add(&selectedModifiers, 4, 5, 3, 3);
    pane->add(&okButton, 5, 9, 1, 1);
    pane->add(&cancelButton, 6, 9, 1, 1);

    // The menu has no caption band of its own; its items say what it holds.
    categoryMenu.setSelectable(1);
    availableModifiers.setTitle(u"Available Modifiers");
    availableModifiers.setColumns(2);
    availableModifiers.setRows(8);
    selectedModifiers.setTitle(u"Selected Modifiers");
    selectedModifiers.setShowRowNumbers(0);
    // The columns outlast the window, as the grid is a member; without this check, opening the
    // same dialog object again would add them a second time.
    if (selectedModifiers.getColumnCount() == 0) {
        selectedModifiers.addColumn(u"name", u"Name", 200, kelAlignment::left, 0, kelGridColumn::typeText,
                                    kelString());
        selectedModifiers.addColumn(u"price", u"Price", 100, kelAlignment::right, 1, kelGridColumn::typeAmount,
                                    kelString());
    }
    categoryMenu.setActionHandler(this);
    availableModifiers.setActionHandler(this);
    LoadCategories();
    result = 0;
}

// The menu is emptied before the query, so a failed read leaves it empty rather than showing old
// items. The category's key becomes the item's key, which LoadModifiers later uses as its filter.
void App_ModifierSelectionDialog::LoadCategories() {
    categoryMenu.removeAllItems();
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"CategoryType", u"=", u"MODIFIER") || !recordset.Open(Category::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, name;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(u"Name", name);
        categoryMenu.addItem(kelString(), name, key, 0, kelDrawable::getMenuButtonColor(),
                             kelDrawable::getMenuButtonTextColor());
    }
}

// Replaces the buttons with those of one category and leaves the selected rows alone. A failed
// read leaves no buttons.
void App_ModifierSelectionDialog::LoadModifiers(const kelString& categoryKey) {
    availableModifiers.removeAllItems();
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"CategoryID", u"=", categoryKey) || !recordset.Open(Modifier::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, name, price;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(u"Name", name);
        recordset.GetValue(u"Price", price);
        availableModifiers.addItem(name, key, kelString(), kelDrawable::getMenuButtonColor(),
                                   kelDrawable::getMenuButtonTextColor());
        // The button shows only the name, so the price travels with it as a property, found again
        // by the modifier's key when the button is pressed.
        availableModifiers.setItemProperty(key, u"price", price);
    }
}

// Adds one row to the end of the selection without looking for an equal one: pressing the same
// modifier twice gives two rows, and OK then returns two pairs. A negative row number means that
// no row was added, and nothing is written.
void App_ModifierSelectionDialog::AddRow(const kelString& name, const kelString& price) {
    const int64_t row = selectedModifiers.storeAddRow();
    if (row < 0) return;
    selectedModifiers.setCellValue(row, u"name", name);
    selectedModifiers.setCellValue(row, u"price", price);
}

// The name is trimmed before the check, so blanks alone are refused, and "  Extra hot " becomes
// "Extra hot". The price is not checked: left empty, it gives a row with an empty price. Both
// fields keep their text afterwards.
void App_ModifierSelectionDialog::AddCustomModifier() {
    kelString name = customName.getText();
    name.trim();
    if (name.isEmpty()) {
        showWarning(u"You did not enter a custom modifier name", u"Missing entry");
        return;
    }
    kelString price = customPrice.getText();
    price.trim();
    AddRow(name, price);
}

void App_ModifierSelectionDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    kelString key, caption;
    kelColor background, text;
    if (source == okButton.getId()) {
        Accept();
    } else if (source == cancelButton.getId()) {
        Cancel();
    } else if (source == addCustomButton.getId()) {
        AddCustomModifier();
    } else if (source == availableModifiers.getId()) {
        // A modifier press counts only while a category is selected; the key read here is not used
        // further.
        if (!categoryMenu.getSelectedItem(key, caption, background, text)) return;
        kelString image, name;
        // The command text is the key of the pressed button. If the grid has no such button, no
        // row is added.
        if (!availableModifiers.getItem(event.commandText, name, image, background, text)) return;
        AddRow(name, availableModifiers.getItemProperty(event.commandText, u"price"));
    } else if (source == categoryMenu.getId()) {
        if (categoryMenu.getSelectedItem(key, caption, background, text)) LoadModifiers(key);
    }
}

// Reads the rows at the moment of OK, not when they were added, so a price typed over in the grid
// is the one handed back. With no rows it returns before chosenModifiers or result is touched.
void App_ModifierSelectionDialog::Accept() {
    if (selectedModifiers.storeRowCount() == 0) {
        showWarning(u"You did not select any modifiers", u"No selection made");
        return;
    }
    // Pairs left by an earlier OK on the same dialog object would otherwise be returned again in
    // front of the new ones.
    chosenModifiers.clear();
    for (int64_t row = 0; row < selectedModifiers.storeRowCount(); ++row) {
        kelProperty pair;
        selectedModifiers.getCellValue(row, u"name", pair.name);
        selectedModifiers.getCellValue(row, u"price", pair.value);
        chosenModifiers.push_back(pair);
    }
    result = 1;
    close();
}

// Leaves chosenModifiers as it is, so after a cancel it may still hold the pairs of an earlier OK;
// result 0 tells the caller not to use them.
void App_ModifierSelectionDialog::Cancel() {
    result = 0;
    close();
}
