// The label menu: a right click on a caption offers "Change Text" (the translations dialog) and
// "Reset To Default Text". Both write the label's row of table language_dictionary and the
// in-memory dictionary at once. The translation tables are made where they are missing, so that the
// menu works on a new installation; a translation that cannot be saved is reported to the user.
#pragma once

#include <cstdint>

#include "core/kelDictionary.h"
#include "core/kelString.h"
#include "gui/platform/kelPoint.h"

class IDatabase;
class kelComponent;

constexpr int32_t changeTextCommand = 2025;
constexpr int32_t resetTextCommand = 2026;

// 1 when a translation was written. The component (null: the main window) owns the menu and the
// dialog; the point is in screen coordinates; showMenu 0 goes straight to the dialog.
int32_t showLabelTextMenu(kelComponent* component, const kelPoint& position, const kelString& label,
                          int32_t showMenu);

// Fills the values (column name to text) from the label's row; clears them first. 0 without a
// database or when the table cannot be read.
int32_t loadLabelLanguageValues(const kelString& labelKey, kelDictionary& values);
// Writes the eleven language columns (the empty ones other than english are left as stored) and the
// current language's text as the translation; 1 when the row was written.
int32_t saveLabelLanguageValues(const kelString& labelKey, const kelDictionary& values);
// Writes the translation column of the label's row and the in-memory entry (which is set even when
// the database step fails). 1 when the row was written, 0 when it was not (or there was nothing to
// write: a translation of spaces only).
int32_t saveLabelTranslation(const kelString& label, const kelString& translation);

// The same operations under the names the other controls know them by.
inline int32_t loadLabelTranslations(const kelString& labelKey, kelDictionary& values) {
    return loadLabelLanguageValues(labelKey, values);
}
inline int32_t saveLabelTranslations(const kelString& labelKey, const kelDictionary& values) {
    return saveLabelLanguageValues(labelKey, values);
}
inline void resetLabelTranslation(const kelString& label, const kelString& text) {
    saveLabelTranslation(label, text);
}

// Creates language_settings (with one row for English) and language_dictionary in the standard table
// shape where they do not exist. 1 when both exist afterwards. Start-up calls it when it opens the
// application database; the label menu calls it again before it reads or writes.
int32_t ensureTranslationTables(IDatabase& database);
