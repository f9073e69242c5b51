/*
 * Binds a category to its table and guards what gets stored. One static column table drives the
 * shared record templates that reset, load, find and delete. Save alone adds rules: it wants a
 * name, and a pair of name and type that no other category holds, before it calls SaveRecord.
 */
#include "records/Category.h"

#include "records/RecordOperations.h"

const RecordTable<Category>& Category::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Category> table{
        {
            {u"CategoryType", &Category::CategoryType, Varchar, 20, u"STOCK"},
            {u"Name", &Category::Name, Varchar, 80},
            {u"BackgroundColor", &Category::BackgroundColor, Varchar, 15, u"0,0,0"},
            {u"ForegroundColor", &Category::ForegroundColor, Varchar, 15, u"0,0,0"},
            {u"SortOrder", &Category::SortOrder, Decimal},
        },
        {u"Name", u"SortOrder"}};
    return table;
}

Category::Category() {
    Reset();
}

int32_t Category::Reset() {
    return ResetRecord(*this);
}

int32_t Category::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t Category::Save(kelString& error) {
    if (Name.isEmpty()) {
        error = u"Category name is not set";
        return 0;
    }
    // The default must be set before the lookup: a record "Tea" with no type is then compared with
    // the "STOCK" categories it is about to join.
    if (CategoryType.isEmpty()) CategoryType = u"STOCK";
    // The search fills a second object, so the values to be saved stay untouched. A match with the
    // record's own keluid is the row being updated, not a clash.
    Category same;
    if (same.FindByNameAndCategoryType(Name, CategoryType) && !same.keluid.equalsIgnoreCase(keluid)) {
        error = u"Another category with the same name already exists";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t Category::Remove(const kelString& key) {
    return RemoveRecord<Category>(key);
}

int32_t Category::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t Category::FindByNameAndCategoryType(const kelString& name, const kelString& type) {
    return FindRecord(*this, {{u"Name", name}, {u"CategoryType", type}});
}

int32_t Category::CreateTable(IDatabase& database) {
    return CreateRecordTable<Category>(database);
}
