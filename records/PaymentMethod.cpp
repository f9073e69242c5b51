#include "records/PaymentMethod.h"

#include "records/RecordOperations.h"

const RecordTable<PaymentMethod>& PaymentMethod::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<PaymentMethod> table{
        {
            {u"Code", &PaymentMethod::Code, Varchar, 80},
            {u"Name", &PaymentMethod::Name, Varchar, 80},
            {u"PaymentType", &PaymentMethod::PaymentType, Varchar, 30},
        },
        {}};
    return table;
}

PaymentMethod::PaymentMethod() { Reset(); }

int32_t PaymentMethod::Reset() { return ResetRecord(*this); }

int32_t PaymentMethod::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t PaymentMethod::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t PaymentMethod::FindActiveByPaymentType(const kelString& paymentType) {
    return FindRecord(*this, {{u"PaymentType", paymentType}});
}

int32_t PaymentMethod::Save(kelString& error) {
    if (Name.isEmpty()) {
        error = u"Payment method name is not set";
        return 0;
    }
    if (PaymentType.isEmpty()) {
        error = u"Payment type must be set";
        return 0;
    }
    PaymentMethod other;
    if (other.FindActiveByPaymentType(PaymentType) && !other.keluid.equalsIgnoreCase(keluid)) {
        error = u"A payment method for the selected payment type already exists";
        return 0;
    }
    Code = Name;
    Code.replaceAll(kelString(u" "), kelString());
    Code.toLower();
    return SaveRecord(*this, error);
}

int32_t PaymentMethod::Deactivate(const kelString& key) { return DeactivateRecord<PaymentMethod>(key); }

int32_t PaymentMethod::CreateTable(IDatabase& database) { return CreateRecordTable<PaymentMethod>(database); }

int32_t PaymentMethod::GetPaymentTypes(std::vector<kelString>& types) {
    types.assign({kelString(u"Cash"), kelString(u"CreditCard"), kelString(u"Check"), kelString(u"GiftCard"),
                  kelString(u"Transfer"), kelString(u"Other")});
    return 1;
}

int32_t PaymentMethod::LoadActiveList(std::vector<PaymentMethod>& methods) {
    methods.clear();
    RecordRecordset recordset;
    if (!recordset.Open(TableName())) return 1;
    for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
        PaymentMethod method;
        method.Load(recordset.Id());
        methods.push_back(method);
    }
    return 1;
}

int32_t PaymentMethod::FindActiveOfType(const kelString& paymentType, PaymentMethod& method) {
    std::vector<PaymentMethod> methods;
    LoadActiveList(methods);
    for (const PaymentMethod& candidate : methods) {
        if (candidate.PaymentType.equalsIgnoreCase(paymentType)) {
            method = candidate;
            return 1;
        }
    }
    return 0;
}

int32_t PaymentMethod::FindCash(PaymentMethod& method) { return FindActiveOfType(kelString(u"Cash"), method); }

int32_t PaymentMethod::FindGiftCard(PaymentMethod& method) {
    return FindActiveOfType(kelString(u"GiftCard"), method);
}

kelString PaymentMethod::GetActiveMethodName(const kelString& paymentType) {
    PaymentMethod method;
    return method.FindActiveByPaymentType(paymentType) ? method.Name : kelString();
}
