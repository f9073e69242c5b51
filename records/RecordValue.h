// The stored text forms of record members, the same in every table: texts as they are, flags "Y" or
// "N" (read as true when the text equals "Y" ignoring case), numbers with two decimals rounded half
// away from zero (or six decimals unrounded where a column asks), whole numbers as decimal text,
// colours as "r,g,b" (an unreadable colour reads as black). Values come from the database trimmed and
// with NULL as the empty text; an empty number reads as 0.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "records/RecordTable.h"

namespace RecordValue {

kelString Stored(const kelString& member, ColumnForm form);
kelString Stored(bool member, ColumnForm form);
kelString Stored(double member, ColumnForm form);
kelString Stored(int32_t member, ColumnForm form);
kelString Stored(const kelColor& member, ColumnForm form);

// The member from its stored text. An enciphered text is deciphered; a Reset default is plain, so
// Reset passes ColumnForm::Plain.
void Read(kelString& member, const kelString& text, ColumnForm form);
void Read(bool& member, const kelString& text, ColumnForm form);
void Read(double& member, const kelString& text, ColumnForm form);
void Read(int32_t& member, const kelString& text, ColumnForm form);
void Read(kelColor& member, const kelString& text, ColumnForm form);

// True when a stored text is the stored-text cipher's own form under this installation's key (it
// deciphers to a text that enciphers back to it), false for a value that a row holds in the clear (an
// import, a row written by hand or by an older version).
bool IsCipherText(const kelString& stored);

// "varchar" or "decimal", as the database layer's AddColumn takes them.
kelString TypeText(ColumnType type);

} // namespace RecordValue
