// The one credential check of the program, which the login, the export's administrator check, the
// password change and the punch card share: the administrator's fixed name and key, the employees'
// logins, and the refusal texts the login shows.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class Employee;
class kelUserRights;

// Why VerifyUserCredentials refused, as the login shows it.
constexpr const char16_t* invalidLoginText = u"Invalid User/password";
constexpr const char16_t* noPasswordText = u"No password set for this user";
// The administrator's fixed user name (compared ignoring case) and employee key.
constexpr const char16_t* administratorUserName = u"QWOLT";
constexpr const char16_t* administratorKey = u"0";

// 1 when the pair is valid: the administrator's password is the active AdminLogin row's, else the
// default administrator password; an employee's is that of the one active employee of the user name.
// An empty stored password, or several active employees of the name, never log in. On success the
// employee record is filled (for the administrator: reset, with names QWOLT). The rights are left as
// they are. The refusal text, when asked for, is invalidLoginText or noPasswordText.
int32_t VerifyUserCredentials(const kelString& userName, const kelString& password, Employee& employee,
                              kelUserRights& rights, kelString* refusal = nullptr);
