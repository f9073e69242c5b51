/*
 * Decides whether a rental unit may go on an order, and books a rented unit back in. Both
 * operations look the unit up by product and serial number and judge it with IsRentedOut, which
 * compares two timestamps on the ProductPart row, so no separate rented flag has to be kept in
 * step. A return runs in stages: checks, the clerk's questions, then one transaction that claims
 * the unit, tests it again and saves it with its history row.
 */
#include "records/Rentals.h"

#include "core/kelDateTime.h"
#include "core/kelWalkInCustomer.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/RecordClaim.h"
#include "records/RecordHooks.h"
#include "records/RecordTransaction.h"

// Text order equals time order because the stamps have a fixed width with the year first. A start
// of 20240105090000 against a return of 20240103170000 is out; equal stamps, or both empty, are
// not.
bool IsRentedOut(const ProductPart& unit) {
    return unit.RentalStartDateTime.compareToIgnoreCase(unit.RentalLastReturnDateTime) > 0;
}

int32_t CheckRentalForOrder(kelComponent* owner, bool isRental, const kelString& productKey,
                            const kelString& serialNumber, const kelString& customerKey, kelString& warning) {
    warning = kelString();
    if (!isRental) return 1;
    // This case only fills the warning and does not end the check: the question about an
    // unreturned unit may still follow, and the result can be 1 with a warning set.
    if (!customerKey.isEmpty() && customerKey.equalsIgnoreCase(walkInCustomerKey)) {
        warning =
            u"Rental products cannot be rented to walk-in customers, you will not be able to save this order "
            u"unless you select/enter a non-walkin customer";
    }
    ProductPart unit;
    if (unit.FindByProductIDAndSerialNumber(productKey, serialNumber) && IsRentedOut(unit)) {
        const int32_t answer = askRecordYesNo(
            owner,
            kelString(
                u"This rental product you are adding to this order appears to have never been returned by "
                u"the previous renter, are you sure you want to add it anyway?"),
            kelString(u"Warning: Attempting to rent out an un-returned rental"));
        if (answer != 1) return 0;
    }
    return 1;
}

int32_t ReturnRental(kelComponent* owner, const kelString& productKey, const kelString& serialNumber,
                     const kelString& returnDateTime) {
    const kelString failureTitle(u"Error returning this rental product");
    ProductPart unit;
    if (!unit.FindByProductIDAndSerialNumber(productKey, serialNumber)) {
        showRecordMessage(owner, RecordMessage::error, kelString(u"The SKU you have entered is invalid"),
                          kelString());
        return 0;
    }
    if (!IsRentedOut(unit)) {
        showRecordMessage(owner, RecordMessage::error,
                          kelString(u"This product does not appear to have been rented out"), failureTitle);
        return 0;
    }
    // Fixed once here, so the history row, the elapsed time and the unit carry the same moment
    // however long the clerk takes to answer.
    const kelString returnedAt = returnDateTime.isEmpty() ? textTimestampNow() : returnDateTime;

    ProductRentalHistory history;
    history.SerialNumber = serialNumber;
    history.RentedByCustomerID = unit.RentedByCustomerID;
    history.RentalDateTime = unit.RentalStartDateTime;
    history.RentalReturnDateTime = returnedAt;
    history.RentalLateFeeAmount = 0;

    // The questions come before anything is written, so that no transaction stays open while the clerk
    // answers them.
    const kelString start = unit.RentalStartDateTime;
    int32_t hours = 0, minutes = 0, seconds = 0, unused = 0;
    // Each stamp splits into 8 date digits and 6 time digits: 20240105090000 gives 20240105 and
    // 090000. The question below divides the hours as a total, so 50 reads as 2 days, 2 hours.
    elapsedTime(start.left(8), start.substring(8, 6), returnedAt.left(8), returnedAt.substring(8, 6), hours,
                minutes, seconds, unused);
    const kelString question = kelString(u"This rental has been out for ") + kelString(hours / 24) +
                               u" days, " + kelString(hours % 24) + u"hours, and " + kelString(minutes) +
                               u" minutes. Would you like to apply any late fees charges?";
    if (askRecordYesNo(owner, question, kelString(u"Late Fee Warning"))) {
        // Declining either question leaves the fee at the 0 set above, and the return still goes
        // ahead.
        kelString fee;
        if (askRecordNumber(owner, 0.0, 99999.0, 2, kelString(u"Late fee amount"), fee,
                            kelString(u"Enter late fee amount"))) {
            history.RentalLateFeeAmount = fee.toDouble();
        }
    }

    // The unit back in stock and its history row are stored together or not at all: a unit returned
    // without its history row would lose the rental and its fee.
    unit.RentalLastReturnDateTime = returnedAt;
    unit.IsInStock = true;
    kelString error;
    RecordTransaction transaction;
    // The unit claimed and looked at again: a return another station stored meanwhile is not stored
    // twice, with its fee.
    auto stillOut = [&] {
        ProductPart stored;
        if (!ClaimRecord(stored, unit.keluid, removedElsewhereText, error)) return false;
        // The start must match too: a unit returned and rented out again meanwhile is out, but on
        // another rental than the one the clerk answered for.
        if (IsRentedOut(stored) && stored.RentalStartDateTime.compareTo(start) == 0) return true;
        error = u"This rental has been returned at another station meanwhile; nothing was saved";
        return false;
    };
    // The chain stops at the first failure, so nothing is saved unless the claim and second test
    // passed, and Commit is reached only after both saves.
    if (!transaction.IsBegun() || !stillOut() || !unit.Save(error) || !history.Save(error) ||
        !transaction.Commit(error)) {
        // A save that could not even begin leaves the reason with the database.
        if (error.isEmpty()) {
            if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        }
        if (error.isEmpty()) error = u"The rental unit could not be stored";
        showRecordMessage(owner, RecordMessage::error, error, failureTitle);
        return 0;
    }
    showRecordMessage(owner, RecordMessage::information, kelString(u"This product is now available for rental"),
                      kelString(u"Returned successfully"));
    return 1;
}
