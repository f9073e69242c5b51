// A named group of the catalogue with its button colours and place among the buttons. Type "STOCK"
// groups products, type "MODIFIER" groups modifiers; names are unique among the active categories of
// one type, ignoring letter case.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Category {
public:
    kelString keluid;
    kelString NativeID;
    kelString CategoryType;
    kelString Name;
    kelColor BackgroundColor;
    kelColor ForegroundColor;
    int32_t SortOrder = 0;

    Category();
    static kelString TableName() { return kelString(u"Category"); }
    static const RecordTable<Category>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // An empty type is saved (and kept in the record) as "STOCK".
    int32_t Save(kelString& error);
    // Deletes the row; products or modifiers that refer to it keep the key.
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByNameAndCategoryType(const kelString& name, const kelString& type);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
