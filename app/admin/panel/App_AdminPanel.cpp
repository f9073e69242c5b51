/*
 * Builds the panel's buttons from AdminButtonTable and routes their events back to the table's
 * actions. The table, buttons and placed run in parallel: index i means the same entry in all
 * three. The constructor sets up every button first, then lays out those the edition shows and
 * records that in placed, which actionPerformed checks before it fires anything.
 */
#include "app/admin/panel/App_AdminPanel.h"

#include "app/shell/ExitEventListener.h"
#include "core/App_Software.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

App_AdminPanel::App_AdminPanel() {
    InitButtons();
    LayoutButtons();
}

void App_AdminPanel::InitButtons() {
    titleLabel.setText(u"System Administration");
    titleLabel.setAlignment(kelAlignment::centre);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 24, 1, 1);
    const auto& table = AdminButtonTable();
    for (size_t i = 0; i < table.size(); ++i) {
        kelButton& button = buttons[i];
        button.setText(table[i].caption);
        button.setActionHandler(this);
        button.setImage(kelStandardDialog::imagePath(table[i].image), 0);
        button.setCaptionAlignment(3);
        button.setEnabled(table[i].open != nullptr ? 1 : 0);
    }
    // Only the visible text changes. GetButton compares the table's captions, so "Suppliers" still
    // finds this button afterwards; the table must keep that caption, as the result is used
    // unchecked.
    if (GetSoftware()->IsCellular()) GetButton(u"Suppliers")->setText(u"Suppliers and Carriers");
}

void App_AdminPanel::LayoutButtons() {
    setMargins(0, 0, 0, 0);
    addColumn(25, -1);
    // Makes columns 1 to 8 as four pairs of button column and gap; the fifth button column follows
    // without a gap.
    for (int32_t shared = 0; shared < 4; ++shared) {
        addColumn(stretch, -1);
        addColumn(10, -1);
    }
    addColumn(stretch, -1);
    addColumn(25, -1);
    addRow(80, -1);
    for (int32_t row = 1; row < 20; ++row) addRow(row % 2 == 1 ? stretch : 5, -1);
    addRow(stretch, -1);
    add(&titleLabel, 0, 0, 11, 1);
    const auto& table = AdminButtonTable();
    for (size_t i = 0; i < table.size(); ++i) {
        // The edition test runs once, here; later checks read the stored answer.
        placed[i] = table[i].shown == nullptr || table[i].shown() ? 1 : 0;
        if (placed[i]) add(&buttons[i], table[i].column, table[i].row, 1, 1);
    }
}

kelButton* App_AdminPanel::GetButton(const kelString& caption) {
    const auto& table = AdminButtonTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (caption.equalsIgnoreCase(table[i].caption)) return &buttons[i];
    return nullptr;
}

int32_t App_AdminPanel::IsPlaced(const kelButton& button) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (&buttons[i] == &button) return placed[i];
    return 0;
}

const AdminButton& App_AdminPanel::EntryOf(const kelButton& button) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (&buttons[i] == &button) return AdminButtonTable()[i];
    // A button that is not one of the panel's own gets the exit entry.
    return AdminButtonTable()[AdminExitButton];
}

void App_AdminPanel::actionPerformed(const ActionEvent& event) {
    const auto& table = AdminButtonTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (event.getSourceId() != static_cast<int64_t>(buttons[i].getId())) continue;
        if (placed[i] && table[i].open != nullptr) table[i].open(*this, buttons[i]);
        return;
    }
}

void App_AdminPanel::ExitAdministration() {
    if (exitEventListener != nullptr) exitEventListener->ExitAdministration(getId());
}
