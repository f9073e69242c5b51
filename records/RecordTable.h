// The column table of a record class: every declared column of its table once, in create order, with
// the member that holds it, its type and length, its Reset default and its stored form, and then the
// table's own indexes. The shared record operations (records/RecordOperations.h) do everything that
// is common to the record classes from this one table; a class states it in its source file.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"

// The two types of declared columns: text of 1 to 1024 characters, or a decimal number with two
// digits after the point (no length).
enum class ColumnType { Varchar, Decimal };

// How the member reaches its column, beyond the stored form of its type (records/RecordValue.h).
enum class ColumnForm {
    Plain,
    // The column holds the stored-text cipher's copy (EncryptField); the member keeps the plain text.
    Enciphered,
    // A double written in plain fixed-point form with six decimals instead of rounded to two.
    SixDecimals,
    // Read by Load like any column, never written by the record's saves: a column that other programs
    // or older versions keep, whose stored value a save must leave as it is.
    LoadOnly,
};

// When a write sets the column. A figure that bookkeeping keeps up to date behind the record's back
// (a product's stock count, a customer's balance) is written by the insert only, so that saving an
// object loaded before a sale or a payment cannot put the old figure back.
enum class ColumnWrite {
    Always,
    OnInsert,
};

template <class T> struct RecordColumn {
    // The member that holds the column's value: a text, a flag, a number, a whole number or a colour.
    // std::monostate only for a table that has no record objects.
    using Member =
        std::variant<std::monostate, kelString T::*, bool T::*, double T::*, int32_t T::*, kelColor T::*>;

    const char16_t* name = u"";
    Member member;
    ColumnType type = ColumnType::Varchar;
    // Characters of a Varchar column; 0 for Decimal.
    int32_t length = 0;
    // The Reset default in stored text form ("STOCK", "Y", "20.0", "0,0,0"); empty means empty, false
    // or zero.
    const char16_t* defaultValue = u"";
    ColumnForm form = ColumnForm::Plain;
    ColumnWrite write = ColumnWrite::Always;
};

template <class T> struct RecordTable {
    std::vector<RecordColumn<T>> columns;
    // Columns with a plain (not unique) index of the table's own, in create order; the database layer
    // indexes keluid and lastupdatedate itself.
    std::vector<const char16_t*> indexes;
    // Those of the indexes that compare texts ignoring letter case (IDatabase::CreateFoldedIndex), so
    // that the finds of what is typed or scanned at the counter (a Sku, a last name) are answered by
    // them. An index that a list is ordered by stays plain: it answers that order.
    std::vector<const char16_t*> foldedIndexes = {};
    // The columns whose parts the "contains" searches look for (the Sku and the name typed at the
    // counter): one substring index over them (IDatabase::CreateSubstringIndex), where the engine has
    // one.
    std::vector<const char16_t*> substringIndex = {};
    // Indexes of only the rows that meet a condition, where the engine has them
    // (IDatabase::CreatePartialIndex): a list of the few rows still waiting among all ever written
    // reads those alone; a unique one keeps one such row per value (the open shift of each user). A
    // query states the condition in the same words to be answered by it.
    struct PartialIndex {
        const char16_t* name;       // after the table's name and "_"
        const char16_t* columns;    // in order, joined by ","
        const char16_t* condition;  // the rows kept, in SQL
        // The same rows in a server's words (IDatabase::CreatePartialIndex): its number columns hold
        // no text.
        const char16_t* serverCondition = u"";
        // No two of the rows hold the same values in the columns.
        bool unique = false;
    };
    std::vector<PartialIndex> partialIndexes = {};
};
