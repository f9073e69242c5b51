/*
 * Holds the language settings and the dictionary in one state object and fills them from the
 * application database on first use. translate and isRightToLeft call loadLanguageSettings while
 * loaded is 0, and it goes on to loadLanguageDictionary. The plain getters load nothing, so before
 * a load they give the defaults.
 */
#include "db/Translation.h"

#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"

namespace {

struct LanguageState {
    int32_t loaded = 0;
    kelString languageName;
    kelString rightToLeft{u"N"};
    kelString dateFormat{u"MM/DD/YYYY"};
    kelLanguageDictionary dictionary;
};

LanguageState& state() {
    static LanguageState languageState;
    return languageState;
}

}  // namespace

// A reference into the shared state: a reload or a reset changes what its holder sees.
kelLanguageDictionary& getLanguageDictionary() { return state().dictionary; }
kelString getLanguageName() { return state().languageName; }
kelString getLanguageDateFormat() { return state().dateFormat; }
int32_t isLanguageLoaded() { return state().loaded; }
void resetLanguageState() { state() = LanguageState(); }

int loadLanguageSettings() {
    IDatabase* database = applicationDatabase();
    // loaded is left as it was, so after a first failed try the next translate or isRightToLeft
    // tries again.
    if (!database) return 0;
    LanguageState& language = state();
    language.rightToLeft = kelString(u"N");
    language.dateFormat = kelString(u"MM/DD/YYYY");
    int32_t id = 0;
    // A failed open or an empty table leaves the defaults, and loaded is still set, so the tables
    // are not tried again for each text.
    if (database->RecordsetNew(id)) {
        if (database->RecordsetOpen(id, kelString(u"language_settings"), kelString(), 1) &&
            database->RecordsetMoveFirst(id)) {
            database->RecordsetGetValue(id, kelString(u"language_name"), language.languageName);
            database->RecordsetGetValue(id, kelString(u"is_right_to_left"), language.rightToLeft);
            database->RecordsetGetValue(id, kelString(u"date_format"), language.dateFormat);
        }
        database->RecordsetClose(id);
    }
    // Set before the dictionary loads, so that the two loaders do not call each other again.
    language.loaded = 1;
    return loadLanguageDictionary();
}

int loadLanguageDictionary() {
    IDatabase* database = applicationDatabase();
    if (!database) return 0;
    if (!state().loaded) loadLanguageSettings();
    kelLanguageDictionary& dictionary = state().dictionary;
    // loadLanguageSettings may just have filled it through its own call of this function.
    dictionary.clear();
    int32_t id = 0;
    if (!database->RecordsetNew(id)) return 0;
    if (database->RecordsetOpen(id, kelString(u"language_dictionary"), kelString(), 1) &&
        database->RecordsetMoveFirst(id)) {
        // RecordsetMoveFirst already stands on the first row, so that row is read before the first
        // move.
        do {
            kelString label, translation;
            database->RecordsetGetValue(id, kelString(u"label"), label);
            database->RecordsetGetValue(id, kelString(u"translation"), translation);
            dictionary.setTranslation(label, translation);
        } while (database->RecordsetMoveNext(id));
    }
    return database->RecordsetClose(id);
}

bool isRightToLeft() {
    if (!state().loaded) loadLanguageSettings();
    return state().rightToLeft.equalsIgnoreCase(u"Y");
}

kelString translate(const kelString& label) {
    if (!state().loaded) loadLanguageSettings();
    if (label.isEmpty()) return kelString();
    kelString result = state().dictionary.translate(label);
    result.trim();
    // A translation that trims to nothing counts as none; the label comes back as passed.
    return result.isEmpty() ? label : result;
}
