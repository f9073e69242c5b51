/*
 * Sets up the inherited search dialog for the Category table, with the name as column, filter and
 * sort key.
 */
#include "app/shell/search/CategorySearchDialog.h"

CategorySearchDialog::CategorySearchDialog(const kelString& categoryType) {
    setTitle(u"Category Selection");
    SetSearchTable(u"Category", kelString(), 1);
    SetResultFields(u"keluid", u"Name");
    AddSearchColumn(u"Name", u"Category Name", 5, 1);
    AddFilterField(u"Name", u"Category Name");
    SetDefaultFilterField(u"Name");
    // An empty type adds no filter, so categories of every type are listed.
    if (!categoryType.isEmpty()) AddPresetFilter(u"CategoryType", u"=", categoryType, 0);
    AddSortableColumn(u"Name");
}
