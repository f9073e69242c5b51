/*
 * Keeps priced extras as rows of one table: a single column map drives the shared record templates
 * that clear, load, save, find and remove them. Save alone adds checks of its own before it hands
 * over.
 */
#include "records/Modifier.h"

#include "records/RecordOperations.h"

const RecordTable<Modifier>& Modifier::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Modifier> table{
        {
            {u"CategoryID", &Modifier::CategoryID, Varchar, 40},
            {u"Name", &Modifier::Name, Varchar, 60},
            {u"Price", &Modifier::Price, Decimal, 0},
        },
        {}};
    return table;
}

Modifier::Modifier() { Reset(); }

int32_t Modifier::Reset() { return ResetRecord(*this); }

int32_t Modifier::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t Modifier::Save(kelString& error) {
    // The name is checked first, so with both missing its text is the one returned. Price is not
    // checked here.
    if (Name.isEmpty()) {
        error = u"Modifier Name is not set";
        return 0;
    }
    if (CategoryID.isEmpty()) {
        error = u"Category ID is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t Modifier::Remove(const kelString& key) { return RemoveRecord<Modifier>(key); }

int32_t Modifier::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t Modifier::CreateTable(IDatabase& database) { return CreateRecordTable<Modifier>(database); }
