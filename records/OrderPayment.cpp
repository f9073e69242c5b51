#include "records/OrderPayment.h"

#include "core/kelDateTime.h"
#include "records/LiveAdjustments.h"
#include "records/PaymentMethod.h"
#include "records/RecordOperations.h"

bool IsPayableAmount(double amount) { return kelString(amount, 2).toDouble() >= MinimumPaymentAmount - 0.000001; }

const RecordTable<OrderPayment>& OrderPayment::ColumnTable() {
    using enum ColumnType;
    using enum ColumnForm;
    static const RecordTable<OrderPayment> table{
        {
            {u"OrderID", &OrderPayment::OrderID, Varchar, 40},
            {u"LayawayItemID", &OrderPayment::LayawayItemID, Varchar, 40},
            {u"CustomerID", &OrderPayment::CustomerID, Varchar, 40},
            {u"EmployeeID", &OrderPayment::EmployeeID, Varchar, 40},
            {u"PaymentType", &OrderPayment::PaymentType, Varchar, 40},
            {u"PaymentMethodName", &OrderPayment::PaymentMethodName, Varchar, 40},
            // Up to 64 UTF-8 bytes of plain text take 88 characters of cipher text.
            {u"PaymentReferenceNo", &OrderPayment::PaymentReferenceNo, Varchar, 100, u"", Enciphered},
            // Its default is today, which Reset fills in.
            {u"PaymentDate", &OrderPayment::PaymentDate, Varchar, 10},
            {u"GatewayTransactionID", &OrderPayment::GatewayTransactionID, Varchar, 100, u"", Enciphered},
            {u"GatewayAuthorizationCode", &OrderPayment::GatewayAuthorizationCode, Varchar, 100, u"",
             Enciphered},
            {u"GatewayCancelAuthorizationCode", &OrderPayment::GatewayCancelAuthorizationCode, Varchar, 100,
             u"", Enciphered},
            {u"GatewayStatusCode", &OrderPayment::GatewayStatusCode, Varchar, 50},
            {u"GatewayErrorText", &OrderPayment::GatewayErrorText, Varchar, 150},
            {u"GatewayAuthorizationType", &OrderPayment::GatewayAuthorizationType, Varchar, 50},
            {u"GatewayID", &OrderPayment::GatewayID, Varchar, 40},
            {u"PaymentAmount", &OrderPayment::PaymentAmount, Decimal, 0},
        },
        {u"OrderID", u"CustomerID", u"PaymentDate"}};
    return table;
}

OrderPayment::OrderPayment() { Reset(); }

int32_t OrderPayment::Reset() {
    ResetRecord(*this);
    PaymentDate = textDateToday();
    return 1;
}

int32_t OrderPayment::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t OrderPayment::Save(kelString& error) { return SaveAs(CurrentEmployeeKey(), error); }

double OrderPayment::OnAccount(const PaymentInfo& payment) {
    // A layaway item was never charged to the customer's account, so paying it off leaves it alone.
    return payment.LayawayItemID.isEmpty() ? payment.PaymentAmount : 0;
}

int32_t OrderPayment::SaveAs(const kelString& employeeKey, kelString& error) {
    if (PaymentDate.length() != 8) {
        error = u"Payment date is invalid";
        return 0;
    }
    if (!IsPayableAmount(PaymentAmount)) {
        error = u"Payment amount cannot be zero";
        return 0;
    }
    if (PaymentType.isEmpty()) {
        error = u"Payment Type is not set";
        return 0;
    }
    PaymentMethodName = PaymentMethod::GetActiveMethodName(PaymentType);
    const kelString takenBy = EmployeeID;
    EmployeeID = employeeKey;
    const kelString oldKey = keluid, oldNumber = NativeID;
    auto refused = [&] {
        EmployeeID = takenBy;
        keluid = oldKey;
        NativeID = oldNumber;
        return 0;
    };

    if (keluid.isEmpty()) {
        if (!InsertRecord(*this, error)) return refused();
        if (!AdjustCustomerBalance(CustomerID, -OnAccount(*this), error)) return refused();
        return 1;
    }
    OrderPayment stored;
    if (!FindRecordByKeluid(stored, keluid)) return refused();
    if (!UpdateRecord(*this, error)) return refused();
    if (!AdjustCustomerBalance(stored.CustomerID, OnAccount(stored), error) ||
        !AdjustCustomerBalance(CustomerID, -OnAccount(*this), error)) {
        return refused();
    }
    return 1;
}

int32_t OrderPayment::Remove(const kelString& key) { return RemoveRecord<OrderPayment>(key); }

int32_t OrderPayment::LoadForOrder(const kelString& orderKey, std::vector<OrderPayment>& payments) {
    LoadRecords(u"OrderID", orderKey, payments);
    return 1;
}

int32_t OrderPayment::CreateTable(IDatabase& database) { return CreateRecordTable<OrderPayment>(database); }
