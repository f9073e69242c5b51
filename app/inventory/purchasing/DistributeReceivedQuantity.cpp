/*
 * Spreads a change in received units over an order's lines for one product, working through them
 * in NativeID order until the units are used up. The lines are first read into a list, then each
 * affected one is opened again by its key and written. No transaction is opened here, so a caller
 * that needs all lines or none has to provide it.
 */
#include "app/inventory/purchasing/DistributeReceivedQuantity.h"

#include <cstdlib>
#include <vector>

#include "records/PurchaseOrderDetail.h"
#include "records/RecordRecordset.h"

namespace {

struct OpenLine {
    kelString key;
    int32_t received = 0;
    int32_t ordered = 0;
};

// The order's lines of the product, as they were written.
std::vector<OpenLine> linesOf(const kelString& orderKey, const kelString& productKey) {
    std::vector<OpenLine> lines;
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"OrderID", u"=", orderKey) || !recordset.AddFilter(u"ProductID", u"=", productKey) ||
        !recordset.Open(PurchaseOrderDetail::TableName(), u"NativeID", 1))
        return lines;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        OpenLine line;
        kelString received, ordered;
        // A line whose received quantity cannot be read is left alone.
        if (!recordset.GetValue(u"keluid", line.key) || !recordset.GetValue(u"ReceivedQuantity", received)) continue;
        recordset.GetValue(u"OrderQuantity", ordered);
        line.received = received.toLong();
        line.ordered = ordered.toLong();
        lines.push_back(line);
    }
    return lines;
}

// Finds the line afresh by its key and returns 0 when it is no longer there, which stops the
// distribution.
int32_t writeReceived(const kelString& lineKey, int32_t received) {
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"keluid", u"=", lineKey) || !recordset.Open(PurchaseOrderDetail::TableName()) ||
        !recordset.MoveFirst())
        return 0;
    if (!recordset.SetValue(u"ReceivedQuantity", kelString(static_cast<double>(received), 2))) return 0;
    kelString key, nativeId;
    return recordset.Update(key, nativeId);
}

} // namespace

int32_t DistributeReceivedQuantity(const kelString& orderKey, const kelString& productKey, int32_t change) {
    if (change == 0 || orderKey.isEmpty() || productKey.isEmpty()) return 1;
    const bool takingBack = change < 0;
    // Widened to 64 bits before the sign is dropped, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    int64_t remainder = std::llabs(static_cast<long long>(change));
    for (const OpenLine& line : linesOf(orderKey, productKey)) {
        if (remainder <= 0) break;
        int64_t received = line.received;
        if (takingBack) {
            if (received <= 0) continue;
            // Taking back 8 from lines with 4 and 5 received empties the first and leaves 1 on the
            // second; no line drops below zero.
            const int64_t taken = received >= remainder ? remainder : received;
            received -= taken;
            remainder -= taken;
        } else {
            // Adding 8 to lines of 10 ordered with 4 received and 5 ordered with none gives 6 to
            // the first and 2 to the second. A line already full or over-received is passed over.
            const int64_t open = static_cast<int64_t>(line.ordered) - received;
            if (open <= 0) continue;
            const int64_t given = open >= remainder ? remainder : open;
            received += given;
            remainder -= given;
        }
        if (!writeReceived(line.key, static_cast<int32_t>(received))) return 0;
    }
    // Units that no line could take are not booked on any line, and the result is still 1.
    return 1;
}
