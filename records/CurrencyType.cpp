/*
 * Maps a name and a description to their table and passes each operation on to the shared record
 * templates. No rule about the content is applied here, so callers check a record before they save
 * it.
 */
#include "records/CurrencyType.h"

#include "records/RecordOperations.h"

const RecordTable<CurrencyType>& CurrencyType::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<CurrencyType> table{
        {
            {u"Name", &CurrencyType::Name, Varchar, 40},
            {u"Description", &CurrencyType::Description, Varchar, 80},
        },
        {}};
    return table;
}

CurrencyType::CurrencyType() {
    Reset();
}

int32_t CurrencyType::Reset() {
    return ResetRecord(*this);
}

int32_t CurrencyType::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

// An empty or repeated name is not tested here; call FindByName on a separate object first, since
// a find overwrites the record it is called on.
int32_t CurrencyType::Save(kelString& error) {
    return SaveRecord(*this, error);
}

int32_t CurrencyType::Remove(const kelString& key) {
    return RemoveRecord<CurrencyType>(key);
}

int32_t CurrencyType::Deactivate(const kelString& key) {
    return DeactivateRecord<CurrencyType>(key);
}

int32_t CurrencyType::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t CurrencyType::FindByName(const kelString& name) {
    return FindRecord(*this, {{u"Name", name}});
}

int32_t CurrencyType::CreateTable(IDatabase& database) {
    return CreateRecordTable<CurrencyType>(database);
}
