/*
 * Reads and writes the administrator's login row by passing the object to the shared record
 * functions, which work from the columns in ColumnTable. The default password comes from somewhere
 * else: InstallationPassword, addressed by the section and key constants below. Reset joins the
 * two, so a newly constructed object already carries the installation's password.
 */
#include "records/AdminLogin.h"

#include "records/InstallationPassword.h"
#include "records/RecordOperations.h"

namespace {
constexpr const char16_t* settingsSection = u"Administrator";
constexpr const char16_t* settingsKey = u"DefaultPassword";
} // namespace

const RecordTable<AdminLogin>& AdminLogin::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<AdminLogin> table{
        {
            {u"UserName", &AdminLogin::UserName, Varchar, 100, u"QWOLT"},
            // Its default is the installation's setting, which Reset fills in.
            {u"Password", &AdminLogin::Password, Varchar, 100, u"", ColumnForm::Enciphered},
        },
        {u"UserName"}};
    return table;
}

AdminLogin::AdminLogin() {
    Reset();
}

int32_t AdminLogin::Reset() {
    ResetRecord(*this);
    // Must follow ResetRecord, which puts the column defaults into the fields and would otherwise
    // overwrite the password read here.
    Password = DefaultPassword();
    return 1;
}

int32_t AdminLogin::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

// Refuses an empty name or password before anything is written. After Reset on an installation
// with no default password, a caller therefore has to set Password before saving.
int32_t AdminLogin::Save(kelString& error) {
    if (UserName.isEmpty()) {
        error = u"User name is not set";
        return 0;
    }
    if (Password.isEmpty()) {
        error = u"Password is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t AdminLogin::LoadActive() {
    return LoadActiveRecord(*this);
}

int32_t AdminLogin::CreateTable(IDatabase& database) {
    return CreateRecordTable<AdminLogin>(database);
}

kelString AdminLogin::DefaultPassword() { return InstallationPassword::Read(settingsSection, settingsKey); }

int32_t AdminLogin::SetDefaultPassword(const kelString& password) {
    return InstallationPassword::Store(settingsSection, settingsKey, password);
}

int32_t AdminLogin::InstallDefaultPassword(const kelString& shippedSettingsFile) {
    return InstallationPassword::Install(settingsSection, settingsKey, shippedSettingsFile);
}

int32_t AdminLogin::InstallDefaultPassword(kelIniFile& settings, const kelString& shippedSettingsFile) {
    return InstallationPassword::Install(settings, settingsSection, settingsKey, shippedSettingsFile);
}
