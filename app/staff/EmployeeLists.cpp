#include "app/staff/EmployeeLists.h"

#include "gui/controls/kelComboBox.h"
#include "records/Employee.h"
#include "records/RecordRecordset.h"

std::vector<EmployeeName> ActiveEmployees() {
    std::vector<EmployeeName> employees;
    RecordRecordset recordset;
    if (!recordset.Open(Employee::TableName())) return employees;
    // The columns the lists show, not the whole record: no password is deciphered for a list.
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, first, last, department;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(u"FirstName", first);
        recordset.GetValue(u"LastName", last);
        recordset.GetValue(u"DepartmentID", department);
        employees.push_back({key, first + u" " + last, department});
    }
    return employees;
}

void FillEmployeeList(kelComboBox& box, int32_t withEmptyItem) {
    box.removeAllItems();
    if (withEmptyItem) box.addItem(kelString(), kelString(), 0);
    for (const EmployeeName& employee : ActiveEmployees())
        box.addItem(employee.name, employee.keluid, 1);
}
