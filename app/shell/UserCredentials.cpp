#include "app/shell/UserCredentials.h"

#include "core/kelCipher.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/RecordRecordset.h"

int32_t VerifyUserCredentials(const kelString& userName, const kelString& password, Employee& employee,
                              kelUserRights&, kelString* refusal) {
    if (refusal) *refusal = kelString(invalidLoginText);
    const bool administrator = userName.equalsIgnoreCase(administratorUserName);
    kelString stored;
    {
        RecordRecordset recordset;
        if (!recordset.IsCreated()) return 0;
        if (administrator) {
            recordset.AddFilter(u"isActive", u"<>", u"N");
            if (!recordset.Open(AdminLogin::TableName())) return 0;
            if (recordset.MoveFirst()) {
                recordset.GetValue(u"password", stored);
                DecryptField(stored);
            } else {
                stored = AdminLogin::DefaultPassword();
            }
        } else {
            if (userName.isEmpty()) return 0;
            recordset.AddFilter(u"username", u"=", userName);
            recordset.AddFilter(u"isActive", u"<>", u"N");
            if (!recordset.Open(Employee::TableName()) || !recordset.MoveFirst()) return 0;
            // Which of several employees of one name would be a guess: none of them logs in.
            int64_t count = 0;
            recordset.GetRowCount(count);
            if (count != 1) return 0;
            recordset.GetValue(u"password", stored);
            DecryptField(stored);
        }
    }
    // An empty stored password would match an empty typed one.
    if (stored.isEmpty()) {
        if (refusal && !administrator) *refusal = kelString(noPasswordText);
        return 0;
    }
    if (!stored.equalsIgnoreCase(password)) return 0;
    if (administrator) {
        employee.Reset();
        employee.FirstName = employee.LastName = employee.UserName = kelString(administratorUserName);
    } else if (!employee.FindByUserName(userName)) {
        return 0;
    }
    if (refusal) *refusal = kelString();
    return 1;
}
