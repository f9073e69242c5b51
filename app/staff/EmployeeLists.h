// The employee pick lists of the staff screens: every active employee as "First Last" with the key as
// its value, sorted by name.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

class kelComboBox;

struct EmployeeName {
    kelString keluid;
    // FirstName, a blank and LastName.
    kelString name;
    kelString DepartmentID;
};

// Every employee whose isActive is not "N", in the order the database gives them.
std::vector<EmployeeName> ActiveEmployees();
// Empties the box and fills it with the active employees, sorted by name; an empty item first when
// asked for.
void FillEmployeeList(kelComboBox& box, int32_t withEmptyItem);
