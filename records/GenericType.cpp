/*
 * Stores the entries of lookup lists as rows of two text columns. Load and FindByKeluid fill the
 * object, Save checks it before handing it to SaveRecord, and Remove needs only a key and no
 * loaded object.
 */
#include "records/GenericType.h"

#include "records/RecordOperations.h"

const RecordTable<GenericType>& GenericType::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<GenericType> table{{
                                                    {u"TypeName", &GenericType::TypeName, Varchar, 40},
                                                    {u"TypeText", &GenericType::TypeText, Varchar, 255},
                                                },
                                                {u"TypeName"}};
    return table;
}

GenericType::GenericType() {
    Reset();
}

int32_t GenericType::Reset() {
    return ResetRecord(*this);
}

int32_t GenericType::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t GenericType::Save(kelString& error) {
    // Only the list name is checked here; an empty TypeText goes on to SaveRecord. A refusal sets
    // the error text and returns before anything is written.
    if (TypeName.isEmpty()) {
        error = u"TypeName cannot be null";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t GenericType::Remove(const kelString& key) {
    return RemoveRecord<GenericType>(key);
}

int32_t GenericType::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t GenericType::CreateTable(IDatabase& database) {
    return CreateRecordTable<GenericType>(database);
}
