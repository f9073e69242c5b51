// The one row of the built-in administrator's login: the fixed user name and the password, stored
// enciphered and held here in plain text. The change-password screen saves it; the login compares the
// administrator's password with it, and with the default administrator password while no row exists.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;
class kelIniFile;

class AdminLogin {
public:
    kelString keluid;
    kelString NativeID;
    kelString UserName;
    kelString Password;

    AdminLogin();
    static kelString TableName() { return kelString(u"AdminLogin"); }
    static const RecordTable<AdminLogin>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    int32_t LoadActive();
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // The default administrator password, a setting of the installation (key DefaultPassword of
    // section Administrator in the settings file, kept enciphered like the database password; a clear
    // value is read as it stands). Empty when the installation has none, and then no default login.
    static kelString DefaultPassword();
    // Stores the setting enciphered in the settings file. 1 on success.
    static int32_t SetDefaultPassword(const kelString& password);
    // Start-up: a settings file without the setting gets the value of the shipped settings file (the
    // installation's defaults), and a value written in clear text is stored enciphered. 1 when the
    // settings file holds the setting afterwards.
    static int32_t InstallDefaultPassword(const kelString& shippedSettingsFile);
    // The same on the settings file's contents in memory, which start-up saves once; 1 when they changed.
    static int32_t InstallDefaultPassword(kelIniFile& settings, const kelString& shippedSettingsFile);
};
