/*
 * Stores and finds gas station pumps by handing the record, with its column list, to the shared
 * record templates. The one rule added here is that a pump needs a number before it can be saved.
 */
#include "records/FuelPump.h"

#include "records/RecordOperations.h"

const RecordTable<FuelPump>& FuelPump::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<FuelPump> table{{
                                                 {u"PumpNo", &FuelPump::PumpNo, Varchar, 20},
                                                 {u"Description", &FuelPump::Description, Varchar, 60},
                                                 {u"Location", &FuelPump::Location, Varchar, 40},
                                             },
                                             {}};
    return table;
}

FuelPump::FuelPump() {
    Reset();
}

int32_t FuelPump::Reset() {
    return ResetRecord(*this);
}

int32_t FuelPump::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t FuelPump::Save(kelString& error) {
    // Tested before the database is involved: the caller gets 0 with the text in error, and the
    // record stays as it was.
    if (PumpNo.isEmpty()) {
        error = u"Pump number is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

// Works by key alone, so no pump has to be loaded first, and a FuelPump object already in memory
// is not changed.
int32_t FuelPump::Deactivate(const kelString& key) {
    return DeactivateRecord<FuelPump>(key);
}

int32_t FuelPump::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t FuelPump::FindByPumpNo(const kelString& pumpNo) {
    return FindRecord(*this, {{u"PumpNo", pumpNo}});
}

int32_t FuelPump::CreateTable(IDatabase& database) {
    return CreateRecordTable<FuelPump>(database);
}
