/*
 * Binds the carrier record to the shared record templates, which do the loading, saving, removing
 * and table creation from the columns declared here; only the save adds checks of its own.
 */
#include "records/SMSCarrier.h"

#include "records/RecordOperations.h"

const RecordTable<SMSCarrier>& SMSCarrier::ColumnTable() {
    using enum ColumnType;
    // Built on the first call and shared afterwards. UpgradeColumns does not look at this table,
    // so a column added here reaches an existing database through a rebuild.
    static const RecordTable<SMSCarrier> table{{
                                                   {u"CarrierName", &SMSCarrier::CarrierName, Varchar, 60},
                                                   {u"Prefix", &SMSCarrier::Prefix, Varchar, 10},
                                                   {u"EmailDomain", &SMSCarrier::EmailDomain, Varchar, 120},
                                               },
                                               {}};
    return table;
}

SMSCarrier::SMSCarrier() {
    Reset();
}

int32_t SMSCarrier::Reset() {
    return ResetRecord(*this);
}

int32_t SMSCarrier::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t SMSCarrier::Save(kelString& error) {
    // A name of blanks only trims to empty and is refused before anything is written; the domain
    // is then still untrimmed.
    if (CarrierName.trim().isEmpty()) {
        error = u"Carrier name is not set";
        return 0;
    }
    if (EmailDomain.trim().isEmpty()) {
        error = u"Domain name not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t SMSCarrier::Remove(const kelString& key) {
    return RemoveRecord<SMSCarrier>(key);
}

int32_t SMSCarrier::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t SMSCarrier::CreateTable(IDatabase& database) {
    return CreateRecordTable<SMSCarrier>(database);
}
