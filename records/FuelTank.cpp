/*
 * Stores and finds the gas station's tanks through the shared record templates, driven by one
 * column list. Before a save it insists on a tank number and a fuel type.
 */
#include "records/FuelTank.h"

#include "records/RecordOperations.h"

const RecordTable<FuelTank>& FuelTank::ColumnTable() {
    using enum ColumnType;
    using F = FuelTank;
    // InitialInventory is the only number here and the only column with a form of its own; its
    // empty default text is written out because the form comes after it in the entry. The figures
    // from TankType to Depth are text columns, so they must fit the widths given.
    static const RecordTable<FuelTank> table{
        {
            {u"TankNo", &F::TankNo, Varchar, 20},
            {u"Description", &F::Description, Varchar, 50},
            {u"InitialInventory", &F::InitialInventory, Decimal, 0, u"", ColumnForm::SixDecimals},
            {u"FuelTypeID", &F::FuelTypeID, Varchar, 40},
            {u"TankType", &F::TankType, Varchar, 30},
            {u"TankVolume", &F::TankVolume, Varchar, 20},
            {u"DealerDailyPercentage", &F::DealerDailyPercentage, Varchar, 20},
            {u"DealerDailyVolume", &F::DealerDailyVolume, Varchar, 20},
            {u"FederalDailyPercentage", &F::FederalDailyPercentage, Varchar, 20},
            {u"FederalDailyVolume", &F::FederalDailyVolume, Varchar, 20},
            {u"LocalDailyPercentage", &F::LocalDailyPercentage, Varchar, 20},
            {u"LocalDailyVolume", &F::LocalDailyVolume, Varchar, 20},
            {u"MaximumWater", &F::MaximumWater, Varchar, 20},
            {u"OilDailyPercentage", &F::OilDailyPercentage, Varchar, 20},
            {u"OilDailyVolume", &F::OilDailyVolume, Varchar, 20},
            {u"Position", &F::Position, Varchar, 40},
            {u"Depth", &F::Depth, Varchar, 20},
        },
        {}};
    return table;
}

FuelTank::FuelTank() {
    Reset();
}

int32_t FuelTank::Reset() {
    return ResetRecord(*this);
}

int32_t FuelTank::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t FuelTank::Save(kelString& error) {
    // The checks run in order and stop at the first failure: a tank with neither number nor fuel
    // type reports only the missing number.
    if (TankNo.isEmpty()) {
        error = u"Tank Number is not set";
        return 0;
    }
    // Only an empty key is refused here; whether the key belongs to a stored grade is not looked
    // up at this point.
    if (FuelTypeID.isEmpty()) {
        error = u"Fuel Type is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t FuelTank::Deactivate(const kelString& key) {
    return DeactivateRecord<FuelTank>(key);
}

int32_t FuelTank::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t FuelTank::FindByTankNo(const kelString& tankNo) {
    return FindRecord(*this, {{u"TankNo", tankNo}});
}

int32_t FuelTank::CreateTable(IDatabase& database) {
    return CreateRecordTable<FuelTank>(database);
}
