// The task buttons of a home panel, from a table of captions, commands and pictures, in the menu
// buttons' colours; the command is what the panel's action handler receives.
#pragma once

#include <cstdint>
#include <initializer_list>

class kelButtonGrid;
class kelComponent;
class kelString;

struct DashboardTask {
    const char16_t* caption;
    const char16_t* command;
    const char16_t* image; // a file of the installation's images folder
};

void addDashboardTasks(kelButtonGrid& buttons, std::initializer_list<DashboardTask> tasks);

// The return screens and the layaway screen behind the panels' task commands
// ("CustomerReturnsWithReceipt", "CustomerReturnsNoReceipt", "Layaway"), run modally over the owner;
// they take their customer from the order or the clerk, not from the panel. 0 for any other command.
int32_t runReturnsTask(kelComponent* owner, const kelString& command);

// The customer's history of one kind, the "Type" of a summary row ("Sales", "Returns", "Payments",
// "Refunds"), in the query viewer over the owner. Nothing for an empty or other type.
void showCustomerHistory(kelComponent* owner, const kelString& type, const kelString& customerKey);

// 1 for the shop's walk-in customer, who has no account: no note, no balance, no history of their own.
bool isWalkInCustomer(const kelString& customerKey);

// The note typed for the selected customer, saved on the customer with a box that says how it went; none
// for no customer or the walk-in one, and a customer removed meanwhile (another station) is said so, the
// note staying typed.
void saveCustomerNote(kelComponent& owner, const kelString& customerKey, const kelString& note);
