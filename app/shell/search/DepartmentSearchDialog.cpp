/*
 * Sets up the inherited search dialog for the Department table, showing, filtering by and
 * returning the name with its key.
 */
#include "app/shell/search/DepartmentSearchDialog.h"

DepartmentSearchDialog::DepartmentSearchDialog() {
    setTitle(u"Department Selection");
    SetSearchTable(u"Department", kelString(), 1);
    SetResultFields(u"keluid", u"Name");
    AddSearchColumn(u"Name", u"Department Name", 5, 1);
    AddFilterField(u"Name", u"Department Name");
    SetDefaultFilterField(u"Name");
}
