/*
 * Sets up the inherited search dialog for the employee table. A choice yields the key with the
 * last name alone, although the list shows first and last name in separate columns, and the last
 * name is also the filter offered by default.
 */
#include "app/shell/search/EmployeeSearchDialog.h"

EmployeeSearchDialog::EmployeeSearchDialog() {
    setTitle(u"Employee Selection");
    SetSearchTable(u"employee", u"LastName", 1);
    SetResultFields(u"keluid", u"lastname");
    AddSearchColumn(u"firstname", u"First<br>Name", 100, 1);
    AddSearchColumn(u"lastname", u"Last<br>Name", 100, 1);
    AddSearchColumn(u"addressline1", u"Address", 200, 1);
    AddSearchColumn(u"telephone", u"Telephone", 100, 16);
    AddFilterField(u"firstname", u"First Name");
    AddFilterField(u"lastname", u"Last Name");
    AddFilterField(u"telephone", u"Telephone");
    AddFilterField(u"DateOfBirth", u"DOB - YYYYMMDD");
    SetDefaultFilterField(u"lastname");
}
