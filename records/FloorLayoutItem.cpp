/*
 * Ties floor map cells to their database table through one column list, and passes resetting,
 * saving, finding and removing to the shared record templates. What it adds itself is small:
 * colours that cannot be parsed go back to their defaults after a load, and a search with an empty
 * order key ends before it reaches the database. Saving relies on the Revision that the cell
 * carries, so a stored cell has to be loaded or found before it is changed and saved.
 */
#include "records/FloorLayoutItem.h"

#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"
#include "records/RecordRevision.h"

const RecordTable<FloorLayoutItem>& FloorLayoutItem::ColumnTable() {
    using enum ColumnType;
    // Built on the first call and shared by reference afterwards. The colour defaults given here
    // are also what Load falls back on.
    static const RecordTable<FloorLayoutItem> table{
        {
            {u"Name", &FloorLayoutItem::Name, Varchar, 30},
            {u"ActionName", &FloorLayoutItem::ActionName, Varchar, 30},
            {u"ImagePath", &FloorLayoutItem::ImagePath, Varchar, 255},
            {u"BackgroundColor", &FloorLayoutItem::BackgroundColor, Varchar, 15, u"255,255,255"},
            {u"ForegroundColor", &FloorLayoutItem::ForegroundColor, Varchar, 15, u"0,0,0"},
            {u"StartRow", &FloorLayoutItem::StartRow, Decimal, 0, u"1"},
            {u"StartColumn", &FloorLayoutItem::StartColumn, Decimal, 0, u"1"},
            {u"RowSpan", &FloorLayoutItem::RowSpan, Decimal, 0, u"1"},
            {u"ColumnSpan", &FloorLayoutItem::ColumnSpan, Decimal, 0, u"1"},
            {u"Status", &FloorLayoutItem::Status, Varchar, 30, u"Available"},
            {u"GuestCount", &FloorLayoutItem::GuestCount, Decimal, 0},
            {u"GuestName", &FloorLayoutItem::GuestName, Varchar, 30},
            {u"OrderID", &FloorLayoutItem::OrderID, Varchar, 40},
            RevisionColumn(&FloorLayoutItem::Revision),
        },
        {}};
    return table;
}

FloorLayoutItem::FloorLayoutItem() {
    Reset();
}

int32_t FloorLayoutItem::Reset() {
    return ResetRecord(*this);
}

int32_t FloorLayoutItem::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    // The shared read makes an unreadable colour black; here each keeps its own default instead.
    IDatabase* database = GetDatabase();
    if (database == nullptr) return 1;
    const FloorLayoutItem defaults;
    kelString stored;
    kelColor parsed;
    // The parsed colour serves only as a test: a readable text keeps what LoadRecord stored, and a
    // value that cannot be fetched changes nothing. With "300,0,0" stored, parse fails and the
    // background returns to 255,255,255.
    if (database->RecordsetGetValue(recordsetId, kelString(u"BackgroundColor"), stored) &&
        !kelColor::parse(stored, parsed)) {
        BackgroundColor = defaults.BackgroundColor;
    }
    if (database->RecordsetGetValue(recordsetId, kelString(u"ForegroundColor"), stored) &&
        !kelColor::parse(stored, parsed)) {
        ForegroundColor = defaults.ForegroundColor;
    }
    return 1;
}

int32_t FloorLayoutItem::Save(kelString& error) {
    if (Name.isEmpty()) {
        error = u"Name is not set";
        return 0;
    }
    if (ActionName.isEmpty()) {
        error = u"Action Name is not set";
        return 0;
    }
    return SaveRecordAsLoaded(*this, error);
}

int32_t FloorLayoutItem::Remove(const kelString& key) {
    return RemoveRecord<FloorLayoutItem>(key);
}

int32_t FloorLayoutItem::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t FloorLayoutItem::FindByOrderID(const kelString& orderKey) {
    if (orderKey.isEmpty()) {
        // Clears the cell held before, so that a failed search does not leave an earlier table's
        // data in the object.
        Reset();
        return 0;
    }
    return FindRecord(*this, {{u"OrderID", orderKey}});
}

int32_t FloorLayoutItem::LoadAll(std::vector<FloorLayoutItem>& out) {
    out.clear();
    RecordRecordset recordset;
    if (!recordset.Open(TableName())) return 0;
    for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
        // A new cell for each row keeps values from carrying over. A table without rows skips the
        // loop and still returns 1.
        FloorLayoutItem cell;
        cell.Load(recordset.Id());
        out.push_back(cell);
    }
    return 1;
}

int32_t FloorLayoutItem::CreateTable(IDatabase& database) {
    return CreateRecordTable<FloorLayoutItem>(database);
}
