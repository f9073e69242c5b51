// The shared operations of the record classes, run over every record class: the table that CreateTable
// builds against the class's column table, the upgrade of an older table, Reset, Load by column name,
// the insert and update of Save, and FindByKeluid, the latest-first LoadActive, Remove and Deactivate.
// Each test runs what the class has (a class without Remove leaves that part out). A class is added
// with one line in the RecordClasses<Family>_test.cpp of its family (staff, sales, catalogue, stock,
// fuel, shop), which keeps each of them quick to compile.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "RecordDatabaseTest.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"

namespace recordtest {

// What the shared tests need to know of a class beyond its column table. Specialise it (next to the
// class's line in its RecordClasses<Family>_test.cpp) only for a class that differs.
template <class T> struct RecordShapeOptions {
    // False for a class whose Save is not the common insert and update; its own tests cover it.
    static constexpr bool commonSave = true;
    // Makes sample values fit the class's rules: its validations before its Save, and the repairs of
    // its Load for rows written behind its back.
    static void Prepare(T&) {}
    // Creates the other tables that the class's operations write to (a receipt moves a product's stock).
    static void PrepareDatabase(IDatabase&) {}
};

// For a Prepare whose class moves the stock or the balance of the row its sample names: that row, made
// in the application database when it is not there, so that the move finds it.
inline void storeNamedRow(const char16_t* table, const kelString& key) {
    IDatabase* database = GetDatabase();
    if (database == nullptr || key.isEmpty()) return;
    SqlStatement named(kelString(table) + u" WHERE keluid = ");
    named.appendText(key);
    auto* engine = dynamic_cast<kelDatabase*>(database);
    if (engine != nullptr && corvanta::test::count(*engine, named.text, named.parameters) > 0) return;
    SqlStatement insert(kelString(u"INSERT INTO ") + table + u"(keluid, isactive) VALUES(");
    insert.appendText(key).append(u", 'Y')");
    EXPECT_EQ(1, database->Execute(insert)) << database->GetLastError();
}

// False (in a specialisation) for a class whose FindByKeluid reads over what the object holds instead of
// resetting it first; its own tests cover the find.
template <class T>
constexpr bool commonFind() {
    if constexpr (requires { RecordShapeOptions<T>::commonFind; }) return RecordShapeOptions<T>::commonFind;
    else return true;
}

// A specialisation need not declare PrepareDatabase when the class writes only its own table.
template <class T>
concept HasPrepareDatabase = requires(IDatabase& database) { RecordShapeOptions<T>::PrepareDatabase(database); };
template <class T>
concept HasReset = requires(T record) {
    record.Reset();
};
template <class T>
concept HasLoad = requires(T record, int32_t id) {
    record.Load(id);
};
template <class T>
concept HasSave = requires(T record, kelString error) {
    record.Save(error);
};
template <class T>
concept HasFindByKeluid = requires(T record, const kelString key) {
    record.FindByKeluid(key);
};
template <class T>
concept HasRemove = requires(const kelString key) {
    T::Remove(key);
};
template <class T>
concept HasDeactivate = requires(const kelString key) {
    T::Deactivate(key);
};
template <class T>
concept HasLoadActive = requires(T record) {
    record.LoadActive();
};

// Samples of a later round reuse the values of an earlier one; a counter keeps unique values unique.
inline kelString uniqueSample(const kelString& value) {
    static int32_t counter = 0;
    return value + u"-" + kelString(++counter);
}

// A member value that differs per column and per round (1 or 2), and fits the column.
inline kelString sampleText(int32_t round, int32_t index, int32_t length) {
    kelString value = kelString(u"r") + kelString(round) + u"c" + kelString(index);
    if (length >= value.length()) return value;
    // Short columns (flags, hours) get a letter that still differs from round to round.
    value = kelString(static_cast<char16_t>(u'A' + (index + 13 * round) % 26)) + kelString(index);
    return value.left(length);
}

template <class T> void fillSample(T& record, int32_t round) {
    int32_t index = 0;
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        ++index;
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, kelString T::*>) {
                    record.*member = column.type == ColumnType::Decimal
                                         ? kelString(round * 100 + index + 0.25, 2)
                                         : sampleText(round, index, column.length);
                } else if constexpr (std::is_same_v<Member, bool T::*>) {
                    record.*member = round == 1;
                } else if constexpr (std::is_same_v<Member, double T::*>) {
                    record.*member = round * 100 + index + 0.25;
                } else if constexpr (std::is_same_v<Member, int32_t T::*>) {
                    record.*member = round * 100 + index;
                } else if constexpr (std::is_same_v<Member, kelColor T::*>) {
                    record.*member = kelColor(round * 10 + index, round * 20 + index, round * 30 + index);
                }
            },
            column.member);
    }
}

// The record as its row holds it after an update: the columns written on insert only keep what the
// insert wrote.
template <class T>
T afterUpdate(const T& updated, const T& inserted) {
    T expected = updated;
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        if (column.write != ColumnWrite::OnInsert) continue;
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) expected.*member = inserted.*member;
            },
            column.member);
    }
    return expected;
}

// A save never writes a load-only column: on a new row it keeps its default.
template <class T>
void loadOnlyAsANewRowHasThem(T& record) {
    const T fresh;
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        if (column.form != ColumnForm::LoadOnly) continue;
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) record.*member = fresh.*member;
            },
            column.member);
    }
}

// Every column's member, and keluid and NativeID, the same in both records.
template <class T> void expectSameRecord(const T& expected, const T& actual) {
    EXPECT_EQ(expected.keluid.toUtf8(), actual.keluid.toUtf8());
    EXPECT_EQ(expected.NativeID.toUtf8(), actual.NativeID.toUtf8());
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, kelColor T::*>) {
                    EXPECT_EQ((expected.*member).toString().toUtf8(), (actual.*member).toString().toUtf8())
                        << kelString(column.name);
                } else if constexpr (std::is_same_v<Member, kelString T::*>) {
                    EXPECT_EQ((expected.*member).toUtf8(), (actual.*member).toUtf8())
                        << kelString(column.name);
                } else if constexpr (!std::is_same_v<Member, std::monostate>) {
                    EXPECT_EQ(expected.*member, actual.*member) << kelString(column.name);
                }
            },
            column.member);
    }
}

// The table that T::CreateTable builds, as the database has it: the layer's own columns, then the
// declared ones in order with their types and lengths; and its indexes (tableIndexes, the names of the
// indexes the database has on it).
template <class T> void expectTableBuilt(IDatabase& db, const std::set<std::string>& tableIndexes) {
    const kelString table = T::TableName();
    SCOPED_TRACE(table.toUtf8());
    const std::vector<RecordsetColumn> built = db.GetTableColumns(table);
    const char16_t* own[] = {u"NativeID",       u"keluid",     u"lastupdatedate", u"lastupdatetime",
                             u"updatedatetime", u"locationid", u"isactive",       u"CreatedDate"};
    const auto& declared = T::ColumnTable().columns;
    ASSERT_EQ(built.size(), std::size(own) + declared.size());
    for (size_t i = 0; i < std::size(own); ++i)
        EXPECT_TRUE(built[i].name.equalsIgnoreCase(own[i]));
    for (size_t i = 0; i < declared.size(); ++i) {
        const RecordsetColumn& column = built[std::size(own) + i];
        SCOPED_TRACE(kelString(declared[i].name).toUtf8());
        EXPECT_EQ(column.name.toUtf8(), kelString(declared[i].name).toUtf8());
        if (declared[i].type == ColumnType::Varchar) {
            EXPECT_GE(declared[i].length, 1);
            EXPECT_LE(declared[i].length, 1024);
            EXPECT_EQ(column.typeName.toUtf8(), "varchar(" + std::to_string(declared[i].length) + ")");
            EXPECT_EQ(column.size, declared[i].length);
        } else {
            EXPECT_EQ(column.typeName.toUtf8(), "decimal(30,2)");
            EXPECT_EQ(declared[i].length, 0);
        }
    }
    // The database layer's own: the key, the date, and the recordsets' default order.
    std::set<std::string> indexes{table.toUtf8() + "_keluid", table.toUtf8() + "_lastupdatedate",
                                  table.toUtf8() + "_order"};
    // An index over several columns is named after all of them.
    for (const char16_t* index : T::ColumnTable().indexes) {
        std::string name = table.toUtf8() + "_" + kelString(index).toUtf8();
        std::replace(name.begin(), name.end(), ',', '_');
        indexes.insert(name);
    }
    // Indexes of some rows, where the engine makes them.
    if (db.MakesPartialIndexes())
        for (const auto& partial : T::ColumnTable().partialIndexes)
            indexes.insert(table.toUtf8() + "_" + kelString(partial.name).toUtf8());
    EXPECT_EQ(tableIndexes, indexes);
}

template <class T> class RecordShape : public RecordDatabaseTest {
protected:
    kelString table = T::TableName();

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, T::CreateTable(db));
        if constexpr (HasPrepareDatabase<T>) RecordShapeOptions<T>::PrepareDatabase(db);
    }

    // A row written behind the class's back, holding the sample of the round (load-only columns
    // included); gives its key.
    kelString insertSample(int32_t round, T& sample, kelString* nativeId = nullptr) {
        fillSample(sample, round);
        RecordShapeOptions<T>::Prepare(sample);
        ColumnValueList values;
        for (const RecordColumn<T>& column : T::ColumnTable().columns) {
            if (std::holds_alternative<std::monostate>(column.member)) continue;
            values.push_back({kelString(column.name), StoredText(sample, column)});
        }
        kelString number;
        const kelString key = insertRow(table, values, &number);
        sample.keluid = key;
        sample.NativeID = number;
        if (nativeId) *nativeId = number;
        return key;
    }

    // The active row with the key, loaded through the class's Load from a recordset of our own.
    T loadByKey(const kelString& key) {
        T loaded;
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        db.RecordsetAddFilterColumn(id, kelString(u"keluid"), kelString(u"="), key, 0, 0);
        EXPECT_EQ(1, db.RecordsetOpen(id, table, kelString(), 1));
        EXPECT_EQ(1, db.RecordsetMoveFirst(id)) << "no active row " << key;
        if constexpr (HasLoad<T>) {
            EXPECT_EQ(1, loaded.Load(id));
        } else if constexpr (HasReset<T>) {
            // A class whose rows are written and never read back (a history) is read by its column table.
            LoadRecord(loaded, id);
        }
        db.RecordsetClose(id);
        return loaded;
    }

    void expectBuiltTable() { expectTableBuilt<T>(db, indexNames(table)); }
};

TYPED_TEST_SUITE_P(RecordShape);

TYPED_TEST_P(RecordShape, CreateTableBuildsTheColumnTableAndASecondRunChangesNothing) {
    this->expectBuiltTable();
    EXPECT_EQ(1, TypeParam::CreateTable(this->db));
    this->expectBuiltTable();
}

TYPED_TEST_P(RecordShape, CreateTableUpgradesAnOlderTableAndKeepsItsRows) {
    // The table as an older program built it: without the last column and the class's indexes, and
    // with a column that this program no longer declares.
    const kelString old = this->table;
    ASSERT_EQ(1, this->db.Execute(kelString(u"DROP TABLE ") + old));
    ASSERT_EQ(1, this->db.CreateTable(old));
    const auto& declared = TypeParam::ColumnTable().columns;
    for (size_t i = 0; i + 1 < declared.size(); ++i) {
        const int32_t length = declared[i].type == ColumnType::Varchar ? declared[i].length : 0;
        ASSERT_EQ(1, this->db.AddColumn(old, kelString(declared[i].name),
                                        RecordValue::TypeText(declared[i].type), 80, length));
    }
    ASSERT_EQ(1, this->db.AddColumn(old, kelString(u"RetiredColumn"), kelString(u"varchar"), 80, 10));
    const kelString key = this->insertRow(old, {{kelString(u"RetiredColumn"), kelString(u"kept")}});

    EXPECT_EQ(1, TypeParam::CreateTable(this->db));

    const std::vector<RecordsetColumn> built = this->db.GetTableColumns(old);
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back().name.toUtf8(), kelString(declared.back().name).toUtf8());
    EXPECT_EQ(this->stored(old, key, kelString(u"RetiredColumn")).toUtf8(), "kept");
    EXPECT_EQ(this->rowCount(old), 1);
    for (const char16_t* index : TypeParam::ColumnTable().indexes) {
        std::string name = old.toUtf8() + "_" + kelString(index).toUtf8();
        std::replace(name.begin(), name.end(), ',', '_');
        EXPECT_EQ(this->indexNames(old).count(name), 1u);
    }
}

TYPED_TEST_P(RecordShape, ResetGivesBackWhatTheConstructorGave) {
    if constexpr (!HasReset<TypeParam>) {
        GTEST_SKIP() << "no record objects";
    } else {
        // Defaults of the moment (today's date) stay the same between the two.
        this->at(2024, 3, 2, 9, 30);
        const TypeParam fresh;
        EXPECT_TRUE(fresh.keluid.isEmpty());
        EXPECT_TRUE(fresh.NativeID.isEmpty());
        TypeParam used;
        fillSample(used, 1);
        used.keluid = u"20240101120000000999";
        used.NativeID = u"7";
        EXPECT_EQ(1, used.Reset());
        expectSameRecord(fresh, used);
    }
}

TYPED_TEST_P(RecordShape, LoadReadsEveryColumnByName) {
    if constexpr (!HasLoad<TypeParam>) {
        GTEST_SKIP() << "no record objects";
    } else {
        TypeParam sample;
        const kelString key = this->insertSample(1, sample);
        expectSameRecord(sample, this->loadByKey(key));
        // An enciphered column holds no plain text.
        for (const RecordColumn<TypeParam>& column : TypeParam::ColumnTable().columns) {
            const auto* member = std::get_if<kelString TypeParam::*>(&column.member);
            if (column.form != ColumnForm::Enciphered || member == nullptr) continue;
            const kelString raw = this->stored(this->table, key, kelString(column.name));
            EXPECT_FALSE(raw.isEmpty());
            EXPECT_NE(raw.toUtf8(), (sample.**member).toUtf8());
        }
    }
}

TYPED_TEST_P(RecordShape, LoadLeavesTheDefaultOfAColumnTheTableLacks) {
    if constexpr (!HasLoad<TypeParam>) {
        GTEST_SKIP() << "no record objects";
    } else {
        const auto& declared = TypeParam::ColumnTable().columns;
        const kelString lacking(declared.back().name);
        ASSERT_EQ(1, this->db.DropIndex(this->table, this->table + u"_" + lacking)) << this->db.GetLastError();
        // An older table has none of the indexes of some rows either (one of them may name the column).
        for (const auto& partial : TypeParam::ColumnTable().partialIndexes) {
            ASSERT_EQ(1, this->db.DropIndex(this->table, this->table + u"_" + partial.name)) << this->db.GetLastError();
            if (this->onMariaDb()) {
                ASSERT_EQ(1, this->db.Execute(kelString(u"ALTER TABLE ") + this->table + u" DROP COLUMN IF EXISTS " +
                                              partial.name + kelDatabase::partialIndexColumnSuffix));
            }
        }
        ASSERT_EQ(1, this->db.Execute(kelString(u"ALTER TABLE ") + this->table + u" DROP COLUMN " + lacking));
        TypeParam sample;
        const kelString key = this->insertSample(1, sample);
        TypeParam expected = sample;
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    expected.*member = TypeParam().*member;
            },
            declared.back().member);
        expectSameRecord(expected, this->loadByKey(key));
    }
}

TYPED_TEST_P(RecordShape, SaveInsertsUpdatesAndNeverRevivesARetiredRow) {
    if constexpr (!HasSave<TypeParam> || !RecordShapeOptions<TypeParam>::commonSave) {
        GTEST_SKIP() << "no common save";
    } else {
        TypeParam record;
        fillSample(record, 1);
        RecordShapeOptions<TypeParam>::Prepare(record);
        loadOnlyAsANewRowHasThem(record);
        kelString error;
        ASSERT_EQ(1, record.Save(error)) << error;
        EXPECT_GE(record.GetKeluid().length(), 18);
        EXPECT_FALSE(record.GetNativeID().isEmpty());
        EXPECT_EQ(this->rowCount(this->table), 1);
        expectSameRecord(record, this->loadByKey(record.keluid));

        const kelString key = record.keluid;
        const TypeParam inserted = record;
        fillSample(record, 2);
        RecordShapeOptions<TypeParam>::Prepare(record);
        loadOnlyAsANewRowHasThem(record);
        ASSERT_EQ(1, record.Save(error)) << error;
        EXPECT_EQ(record.keluid.toUtf8(), key.toUtf8());
        EXPECT_EQ(this->rowCount(this->table), 1);
        expectSameRecord(afterUpdate(record, inserted), this->loadByKey(key));

        // Reset on a stored record makes the next save a new row.
        TypeParam copy = record;
        copy.Reset();
        fillSample(copy, 3);
        RecordShapeOptions<TypeParam>::Prepare(copy);
        ASSERT_EQ(1, copy.Save(error)) << error;
        EXPECT_NE(copy.keluid.toUtf8(), key.toUtf8());
        EXPECT_EQ(this->rowCount(this->table), 2);

        // A row deactivated meanwhile stays retired: nothing is written, and the refusal says that it
        // was removed, never an empty text.
        const kelString stamp = this->stored(this->table, key, kelString(u"updatedatetime"));
        ASSERT_EQ(1, DeactivateRecordRows(this->table, key));
        fillSample(record, 4);
        RecordShapeOptions<TypeParam>::Prepare(record);
        error = kelString();
        EXPECT_EQ(0, record.Save(error));
        EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
        EXPECT_EQ(this->stored(this->table, key, kelString(u"isactive")).toUtf8(), "N");
        EXPECT_EQ(this->stored(this->table, key, kelString(u"updatedatetime")).toUtf8(), stamp.toUtf8());
        EXPECT_EQ(this->rowCount(this->table), 2);
    }
}

TYPED_TEST_P(RecordShape, FindsRemoveAndDeactivateSeeActiveRowsOnly) {
    if constexpr (!HasFindByKeluid<TypeParam> && !HasLoadActive<TypeParam> && !HasRemove<TypeParam> &&
                  !HasDeactivate<TypeParam>) {
        GTEST_SKIP() << "neither finds nor Remove nor Deactivate";
    } else {
        const kelString clear = kelString(u"DELETE FROM ") + this->table;
        if constexpr (HasFindByKeluid<TypeParam> && commonFind<TypeParam>()) {
            SCOPED_TRACE("FindByKeluid");
            TypeParam sample, other;
            const kelString key = this->insertSample(1, sample);
            this->insertSample(2, other);
            TypeParam found;
            ASSERT_EQ(1, found.FindByKeluid(key));
            expectSameRecord(sample, found);

            EXPECT_EQ(0, found.FindByKeluid(kelString(u"no such key")));
            expectSameRecord(TypeParam(), found);

            ASSERT_EQ(1, DeactivateRecordRows(this->table, key));
            found = sample;
            EXPECT_EQ(0, found.FindByKeluid(key));
            expectSameRecord(TypeParam(), found);
            ASSERT_EQ(1, this->db.Execute(clear));
        }
        if constexpr (HasLoadActive<TypeParam>) {
            SCOPED_TRACE("LoadActive, latest first by the whole stamp");
            TypeParam earlyInTheDay, lateOnTheDayBefore, sameStamp;
            this->at(2024, 3, 2, 8, 0);
            const kelString early = this->insertSample(1, earlyInTheDay);
            this->at(2024, 3, 1, 23, 0);
            this->insertSample(2, lateOnTheDayBefore);
            TypeParam loaded;
            ASSERT_EQ(1, loaded.LoadActive());
            EXPECT_EQ(loaded.keluid.toUtf8(), early.toUtf8());

            // The same stamp to the millisecond: the row stored last wins.
            this->at(2024, 3, 2, 8, 0);
            const kelString last = this->insertSample(2, sameStamp);
            ASSERT_EQ(1, loaded.LoadActive());
            EXPECT_EQ(loaded.keluid.toUtf8(), last.toUtf8());

            ASSERT_EQ(1, DeactivateRecordRows(this->table, last));
            ASSERT_EQ(1, loaded.LoadActive());
            EXPECT_EQ(loaded.keluid.toUtf8(), early.toUtf8());
            ASSERT_EQ(1, this->db.Execute(clear));
        }
        if constexpr (HasRemove<TypeParam>) {
            SCOPED_TRACE("Remove");
            TypeParam gone, kept;
            const kelString key = this->insertSample(1, gone);
            const kelString keptKey = this->insertSample(2, kept);
            EXPECT_EQ(1, TypeParam::Remove(key));
            EXPECT_EQ(this->rowCount(this->table), 1);
            EXPECT_EQ(this->stored(this->table, keptKey, kelString(u"keluid")).toUtf8(), keptKey.toUtf8());
            EXPECT_EQ(1, TypeParam::Remove(kelString(u"no such key")));
            EXPECT_EQ(this->rowCount(this->table), 1);
            ASSERT_EQ(1, this->db.Execute(clear));
        }
        if constexpr (HasDeactivate<TypeParam>) {
            SCOPED_TRACE("Deactivate");
            TypeParam sample;
            const kelString key = this->insertSample(1, sample);
            const kelString stamp = this->stored(this->table, key, kelString(u"updatedatetime"));
            EXPECT_EQ(1, TypeParam::Deactivate(key));
            EXPECT_EQ(this->stored(this->table, key, kelString(u"isactive")).toUtf8(), "N");
            EXPECT_EQ(this->stored(this->table, key, kelString(u"updatedatetime")).toUtf8(), stamp.toUtf8());
            EXPECT_EQ(this->rowCount(this->table), 1);
            if constexpr (HasFindByKeluid<TypeParam>) {
                TypeParam found;
                EXPECT_EQ(0, found.FindByKeluid(key));
            }
            EXPECT_EQ(1, TypeParam::Deactivate(kelString(u"no such key")));
        }
    }
}

REGISTER_TYPED_TEST_SUITE_P(RecordShape, CreateTableBuildsTheColumnTableAndASecondRunChangesNothing,
                            CreateTableUpgradesAnOlderTableAndKeepsItsRows,
                            ResetGivesBackWhatTheConstructorGave, LoadReadsEveryColumnByName,
                            LoadLeavesTheDefaultOfAColumnTheTableLacks,
                            SaveInsertsUpdatesAndNeverRevivesARetiredRow,
                            FindsRemoveAndDeactivateSeeActiveRowsOnly);

} // namespace recordtest
