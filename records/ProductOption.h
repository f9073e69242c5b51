// One selection of an option set: the set (ProductOptionName, which a product names to offer it at the
// sale), the group within the set, the selection with its price. Groups and sets have no rows of their
// own; a group lives while one of its selections does, and is renamed or removed as a whole here.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class ProductOption {
public:
    kelString keluid;
    kelString NativeID;
    kelString ProductOptionName;
    kelString GroupName;
    kelString OptionName;
    kelString OptionDescription;
    double OptionPrice = 0;
    // Repeated on every selection of the group; RenameGroup sets it for the whole group.
    bool IsMultiSelect = false;
    bool IsDefaultSelection = false;

    ProductOption();
    static kelString TableName() { return kelString(u"ProductOption"); }
    static const RecordTable<ProductOption>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByProductOptionNameAndGroupName(const kelString& setName, const kelString& groupName);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // Deletes every selection of the group. The names are compared as stored (spaces and letter case
    // count); a name that is blank once trimmed gives 0 and deletes nothing. 1 when the statement ran.
    static int32_t RemoveGroup(const kelString& setName, const kelString& groupName);
    // Renames the group on every selection and sets its multi-selection flag (non-zero "Y"). Names as
    // in RemoveGroup; the caller checks beforehand that the new name is free in the set.
    static int32_t RenameGroup(const kelString& setName, const kelString& oldGroupName, const kelString& newGroupName,
                               int32_t multiSelect);
    // Every non-empty set name once, deactivated rows included, in the database's order; empty when the
    // query cannot run.
    static std::vector<kelString> GetProductOptionNames();
};
