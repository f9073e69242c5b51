// The three popup menus of the administration panel: "Employees", "Utilities" and "Reports". Each is
// built anew at every press, dropped down at the pressed button's lower-left corner, and gone once its
// choice has been handled; nothing is remembered between two openings. An entry asks its prompts
// first (a picker before a date; a cancelled one ends the entry without a word), then runs its screen
// or report over the panel. Dismissing a menu does nothing. An entry whose report or screen is not
// part of the program yet stands greyed.
#pragma once

#include <cstdint>

class App_AdminPanel;
class kelButton;
class kelPopupMenu;

void ShowEmployeesMenu(App_AdminPanel& panel, kelButton& button);
void ShowUtilitiesMenu(App_AdminPanel& panel, kelButton& button);
void ShowReportsMenu(App_AdminPanel& panel, kelButton& button);

// The popup shown at the button's lower-left corner over the panel's window; the chosen id, 0 when
// none.
int32_t ShowAdminMenu(App_AdminPanel& panel, kelButton& button, kelPopupMenu& menu);
