#include "gui/controls/kelLabelTextMenu.h"

#include "compat/win32/MessageBox.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/Translation.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelLanguageLabelValuesDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

namespace {

const char16_t* const settingsTable = u"language_settings";
const char16_t* const dictionaryTable = u"language_dictionary";

bool hasTable(IDatabase& database, const char16_t* name) {
    for (const kelString& table : database.GetTableNames()) {
        if (table.equalsIgnoreCase(name)) return true;
    }
    return false;
}

// The application database, with its translation tables made when they are missing.
IDatabase* translationDatabase() {
    IDatabase* database = applicationDatabase();
    if (database == nullptr || database->IsOpen() == 0) return database;
    const bool complete = hasTable(*database, settingsTable) && hasTable(*database, dictionaryTable);
    if (!complete && ensureTranslationTables(*database) == 1) loadLanguageSettings();
    return database;
}

void loadSettingsWhenNeeded() {
    if (isLanguageLoaded() == 0) loadLanguageSettings();
}

// Opens a recordset on the dictionary filtered on the label key; 0 (and nothing left open) when it
// cannot be opened.
int32_t openLabelRow(IDatabase& database, const kelString& key) {
    int32_t id = 0;
    if (database.RecordsetNew(id) == 0) return 0;
    if (database.RecordsetAddFilterColumn(id, kelString(u"label"), kelString(u"="), key) == 0 ||
        database.RecordsetOpen(id, kelString(dictionaryTable), kelString(), 1) == 0) {
        database.RecordsetClose(id);
        return 0;
    }
    return id;
}

// Closes the recordset whatever happened to its last write.
void closeRow(IDatabase& database, int32_t id) {
    if (database.RecordsetClose(id) == 0) {
        database.RecordsetCancelUpdate(id);
        database.RecordsetClose(id);
    }
}

void reportSaveFailure(kelComponent* component, IDatabase* database) {
    kelString message(u"The translation could not be saved.");
    kelString reason;
    if (database == nullptr) {
        reason = kelString(u"There is no database.");
    } else {
        database->GetLastError(reason);
    }
    if (!reason.isEmpty()) {
        message.append(u"\n");
        message.append(reason);
    }
    const kelString title(u"Label Translations");
    kelComponent* owner = component != nullptr ? component : getApplication().getMainWindow();
    if (owner != nullptr) {
        owner->showError(message, title);
    } else {
        MessageBoxW(nullptr, message.getBuffer(), title.getBuffer(), MB_OK | MB_ICONERROR);
    }
}

} // namespace

namespace {

int32_t makeTranslationTables(IDatabase& database) {
    if (!hasTable(database, settingsTable)) {
        if (database.CreateTable(kelString(settingsTable)) == 0) return 0;
        for (const char16_t* column : {u"language_name", u"is_right_to_left", u"date_format"}) {
            if (database.AddColumn(kelString(settingsTable), kelString(column), kelString(u"varchar"), 80,
                                   50) == 0)
                return 0;
        }
        int32_t id = 0;
        if (database.RecordsetNew(id) == 0) return 0;
        int32_t written = 0;
        if (database.RecordsetOpenForAppend(id, kelString(settingsTable)) != 0 &&
            database.RecordsetAddNew(id) != 0) {
            database.RecordsetSetValue(id, kelString(u"language_name"), kelString(u"English"));
            database.RecordsetSetValue(id, kelString(u"is_right_to_left"), kelString(u"N"));
            database.RecordsetSetValue(id, kelString(u"date_format"), kelString(u"MM/DD/YYYY"));
            kelString key, nativeId;
            written = database.RecordsetUpdate(id, key, nativeId);
        }
        closeRow(database, id);
        if (written == 0) return 0;
    }
    if (!hasTable(database, dictionaryTable)) {
        if (database.CreateTable(kelString(dictionaryTable)) == 0) return 0;
        if (database.AddColumn(kelString(dictionaryTable), kelString(u"label"), kelString(u"varchar"), 80,
                               255) == 0 ||
            database.AddColumn(kelString(dictionaryTable), kelString(u"translation"), kelString(u"varchar"),
                               80, 255) == 0)
            return 0;
        for (const char16_t* column : kelLanguageLabelValuesDialog::columnNames()) {
            if (database.AddColumn(kelString(dictionaryTable), kelString(column), kelString(u"varchar"), 80,
                                   255) == 0)
                return 0;
        }
        database.CreateIndex(kelString(dictionaryTable), kelString(u"label"), 0);
    }
    return 1;
}

} // namespace

int32_t ensureTranslationTables(IDatabase& database) {
    if (hasTable(database, settingsTable) && hasTable(database, dictionaryTable)) return 1;
    // Made in one transaction: one write to the disk, and nothing half-made when a step fails.
    const bool own = !database.InTransaction() && database.BeginTransaction();
    const int32_t made = makeTranslationTables(database);
    if (!own) return made;
    if (made && database.CommitTransaction()) return 1;
    database.RollbackTransaction();
    return 0;
}

int32_t loadLabelLanguageValues(const kelString& labelKey, kelDictionary& values) {
    loadSettingsWhenNeeded();
    IDatabase* database = translationDatabase();
    if (database == nullptr) return 0;
    values.clear();
    const int32_t id = openLabelRow(*database, labelKey);
    if (id == 0) return 0;
    if (database->RecordsetMoveFirst(id) != 0) {
        for (const char16_t* column : kelLanguageLabelValuesDialog::columnNames()) {
            kelString text;
            database->RecordsetGetValue(id, kelString(column), text);
            values.set(kelString(column), text);
        }
    }
    closeRow(*database, id);
    return 1;
}

int32_t saveLabelLanguageValues(const kelString& labelKey, const kelDictionary& values) {
    IDatabase* database = translationDatabase();
    if (database == nullptr) return 0;
    loadSettingsWhenNeeded();
    const int32_t id = openLabelRow(*database, labelKey);
    if (id == 0) return 0;
    if (database->RecordsetMoveFirst(id) == 0) {
        if (database->RecordsetAddNew(id) == 0) {
            closeRow(*database, id);
            return 0;
        }
        database->RecordsetSetValue(id, kelString(u"label"), labelKey);
    }

    const kelString language = getLanguageName();
    kelString translation;
    for (const char16_t* column : kelLanguageLabelValuesDialog::columnNames()) {
        kelString text = values.get(kelString(column));
        const bool english = kelString(column).equalsIgnoreCase(u"english");
        if (english && text.isEmpty()) text = makeLabelKey(labelKey);
        if (english || !text.isEmpty()) database->RecordsetSetValue(id, kelString(column), text);
        if (translation.isEmpty() && language.equalsIgnoreCase(column)) translation = text;
    }
    database->RecordsetSetValue(id, kelString(u"translation"), translation);
    getLanguageDictionary().setTranslation(labelKey, translation);

    kelString key, nativeId;
    const int32_t written = database->RecordsetUpdate(id, key, nativeId);
    closeRow(*database, id);
    return written != 0 ? 1 : 0;
}

int32_t saveLabelTranslation(const kelString& label, const kelString& translation) {
    IDatabase* database = translationDatabase();
    if (database == nullptr) return 0;
    loadSettingsWhenNeeded();
    kelString trimmed = translation;
    trimmed.trim();
    if (trimmed.isEmpty()) return 0;

    const kelString key = makeLabelKey(label);
    int32_t written = 0;
    const int32_t id = openLabelRow(*database, key);
    if (id != 0) {
        bool ready = database->RecordsetMoveFirst(id) != 0;
        if (!ready && database->RecordsetAddNew(id) != 0) {
            database->RecordsetSetValue(id, kelString(u"label"), key);
            ready = true;
        }
        if (ready) {
            database->RecordsetSetValue(id, kelString(u"translation"), translation);
            kelString rowKey, nativeId;
            written = database->RecordsetUpdate(id, rowKey, nativeId);
        }
        closeRow(*database, id);
    }
    getLanguageDictionary().setTranslation(key, trimmed);
    return written != 0 ? 1 : 0;
}

int32_t showLabelTextMenu(kelComponent* component, const kelPoint& position, const kelString& label,
                          int32_t showMenu) {
    loadSettingsWhenNeeded();
    const kelString key = makeLabelKey(label);
    if (label.isEmpty() || key.isEmpty()) return 0;
    kelDictionary values;
    loadLabelLanguageValues(key, values);

    if (showMenu != 0) {
        kelWindow* owner = component != nullptr ? component->getWindow() : getApplication().getMainWindow();
        kelContextMenu menu;
        menu.addItem(kelString(u"Change Text"), changeTextCommand);
        menu.addItem(kelString(u"Reset To Default Text"), resetTextCommand);
        const int32_t chosen = menu.show(position.x, position.y, owner);
        if (chosen == resetTextCommand) {
            if (saveLabelTranslation(key, key) == 0) {
                reportSaveFailure(component, applicationDatabase());
                return 0;
            }
            return 1;
        }
        if (chosen != changeTextCommand) return 0;
    }

    kelLanguageLabelValuesDialog dialog;
    dialog.getLabelField().setText(makeLabelKey(key));
    const auto& columns = kelLanguageLabelValuesDialog::columnNames();
    for (int32_t i = 0; i < kelLanguageLabelValuesDialog::languageCount; ++i)
        dialog.getLanguageField(i).setText(values.get(kelString(columns[static_cast<size_t>(i)])));
    dialog.doModal(component != nullptr ? component : getApplication().getMainWindow());
    if (dialog.isAccepted() != 1) return 0;

    for (int32_t i = 0; i < kelLanguageLabelValuesDialog::languageCount; ++i)
        values.set(kelString(columns[static_cast<size_t>(i)]), dialog.getLanguageField(i).getText());
    kelString storedKey;
    dialog.getLabelText(storedKey);
    if (saveLabelLanguageValues(storedKey, values) == 0) {
        reportSaveFailure(component, applicationDatabase());
        return 0;
    }
    return 1;
}
