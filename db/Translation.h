// The translation of the texts the program shows: the current language (table language_settings) and
// the dictionary of translations (table language_dictionary) of the application database, loaded once
// and then read from memory by translate. Without the tables every text shows in English, left to
// right.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "db/kelLanguageDictionary.h"

// Reads the language settings and loads the dictionary; 0 without an application database.
int loadLanguageSettings();
// Refills the dictionary; 0 without an application database or recordset, else the close's result.
int loadLanguageDictionary();
// True for a right-to-left language ("Y" in is_right_to_left, any case).
bool isRightToLeft();
// The text to show for an English text: its translation, or the text itself (without spaces at the
// ends) when it has none.
kelString translate(const kelString& label);

// The global language state.
kelLanguageDictionary& getLanguageDictionary();
kelString getLanguageName();
kelString getLanguageDateFormat();
int32_t isLanguageLoaded();
// Back to the state before any load: English, left to right, nothing loaded.
void resetLanguageState();
