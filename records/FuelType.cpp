/*
 * Stores and finds fuel grades, plain or blended, through the shared record templates and one
 * column list. A save needs a name and fills in a missing code from it before the record is
 * written.
 */
#include "records/FuelType.h"

#include "records/RecordOperations.h"

const RecordTable<FuelType>& FuelType::ColumnTable() {
    using enum ColumnType;
    // Code and Name have the same width, so a name that fits its own column also fits when it is
    // copied into Code.
    static const RecordTable<FuelType> table{{
                                                 {u"Code", &FuelType::Code, Varchar, 40},
                                                 {u"Name", &FuelType::Name, Varchar, 40},
                                                 {u"IsBlended", &FuelType::IsBlended, Varchar, 1},
                                                 {u"Blend1ID", &FuelType::Blend1ID, Varchar, 40},
                                                 {u"Blend1Percent", &FuelType::Blend1Percent, Decimal},
                                                 {u"Blend2ID", &FuelType::Blend2ID, Varchar, 40},
                                                 {u"Blend2Percent", &FuelType::Blend2Percent, Decimal},
                                                 {u"FuelCategory", &FuelType::FuelCategory, Varchar, 20},
                                             },
                                             {}};
    return table;
}

FuelType::FuelType() {
    Reset();
}

int32_t FuelType::Reset() {
    return ResetRecord(*this);
}

int32_t FuelType::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t FuelType::Save(kelString& error) {
    if (Name.isEmpty()) {
        error = u"Please enter the name of the fuel type";
        return 0;
    }
    // Comes after the name check, so Code is never empty when the record is saved. A grade named
    // "Diesel" without a code is stored with the code "Diesel", and the object keeps that code
    // even if the save then fails.
    if (Code.isEmpty()) Code = Name;
    return SaveRecord(*this, error);
}

int32_t FuelType::Deactivate(const kelString& key) {
    return DeactivateRecord<FuelType>(key);
}

int32_t FuelType::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t FuelType::FindByName(const kelString& name) {
    return FindRecord(*this, {{u"Name", name}});
}

int32_t FuelType::CreateTable(IDatabase& database) {
    return CreateRecordTable<FuelType>(database);
}
