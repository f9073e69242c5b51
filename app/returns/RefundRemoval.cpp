/*
 * Deletes a refund and corrects its customer's balance inside one transaction.
 */
#include "app/returns/RefundRemoval.h"

#include "db/IDatabase.h"
#include "gui/platform/kelApplication.h"
#include "records/LiveAdjustments.h"
#include "records/RecordTransaction.h"
#include "records/Refund.h"

int32_t RemoveRefundWithBalance(const kelString& refundKey, kelString& error) {
    error = kelString();
    Refund refund;
    if (!refund.FindByKeluid(refundKey)) return 0;
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // The stored amount is negated: a refund of 25.00 changes the balance by -25.00. A failure
    // from here on returns without reaching Commit, which the both-or-neither rule rests on.
    if (!AdjustCustomerBalance(refund.CustomerID, -refund.RefundAmount, error)) return 0;
    if (!Refund::Remove(refund.keluid)) {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    return transaction.Commit(error);
}
