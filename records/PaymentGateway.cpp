#include "records/PaymentGateway.h"

#include "core/kelCipher.h"
#include "records/RecordOperations.h"

static_assert(kelCipher::storedLength(PaymentGateway::credentialMaxLength) <= 255);

const RecordTable<PaymentGateway>& PaymentGateway::ColumnTable() {
    using enum ColumnType;
    using enum ColumnForm;
    static const RecordTable<PaymentGateway> table{
        {
            {u"Code", &PaymentGateway::Code, Varchar, 80, u"", Plain, ColumnWrite::OnInsert},
            {u"AccessTokenId", &PaymentGateway::AccessTokenId, Varchar, 255, u"", Enciphered},
            {u"AccessPassword", &PaymentGateway::AccessPassword, Varchar, 255, u"", Enciphered},
            {u"IsDefault", &PaymentGateway::IsDefault, Varchar, 1},
            {u"IsTestAccount", &PaymentGateway::IsTestAccount, Varchar, 1},
        },
        {}};
    return table;
}

PaymentGateway::PaymentGateway() {
    Reset();
}

int32_t PaymentGateway::Reset() {
    return ResetRecord(*this);
}

int32_t PaymentGateway::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t PaymentGateway::Save(kelString& error) {
    if (Code.isEmpty()) {
        error = u"Payment gateway code is not set";
        return 0;
    }
    const kelString tooLong =
        kelString(u" is longer than ") + kelString(credentialMaxLength) + u" characters";
    if (AccessTokenId.length() > credentialMaxLength) {
        error = kelString(u"The login id") + tooLong;
        return 0;
    }
    if (AccessPassword.length() > credentialMaxLength) {
        error = kelString(u"The transaction key") + tooLong;
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t PaymentGateway::LoadActive() {
    return LoadActiveRecord(*this);
}

int32_t PaymentGateway::CreateTable(IDatabase& database) {
    return CreateRecordTable<PaymentGateway>(database);
}
