/*
 * Binds the supplier's fields to named, sized columns and passes every operation to the shared
 * record functions, which work from that binding. The one rule added here is Save's check of the
 * name.
 */
#include "records/Supplier.h"

#include "records/RecordOperations.h"

const RecordTable<Supplier>& Supplier::ColumnTable() {
    using enum ColumnType;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const RecordTable<Supplier> table{
        {
            {u"Name", &Supplier::Name, Varchar, 40},
            {u"ContactName", &Supplier::ContactName, Varchar, 40},
            {u"ContactTelephone", &Supplier::ContactTelephone, Varchar, 20},
            {u"ContactEmail", &Supplier::ContactEmail, Varchar, 60},
            {u"AddressLine1", &Supplier::AddressLine1, Varchar, 70},
            {u"AddressLine2", &Supplier::AddressLine2, Varchar, 70},
            {u"Website", &Supplier::Website, Varchar, 100},
            {u"AccountNumber", &Supplier::AccountNumber, Varchar, 40},
            {u"PaymentTerm", &Supplier::PaymentTerm, Varchar, 10},
        },
        {u"Name", u"AccountNumber"}};
    return table;
}

Supplier::Supplier() { Reset(); }

int32_t Supplier::Reset() { return ResetRecord(*this); }

int32_t Supplier::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t Supplier::Save(kelString& error) {
    // Checked first, so a supplier with an empty name gives 0 and a message before SaveRecord is
    // reached.
    if (Name.isEmpty()) {
        error = u"Supplier name is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t Supplier::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

// Names may repeat, so a hit does not show that the name is unique.
int32_t Supplier::FindByName(const kelString& name) { return FindRecord(*this, {{u"Name", name}}); }

int32_t Supplier::CreateTable(IDatabase& database) { return CreateRecordTable<Supplier>(database); }
