// What the entry dialogs of repairs and airtime payments share: their buttons' look, the carrier and
// customer pickers behind "Select Carrier" and "Select Customer", the names of the stored carrier and
// customer, and a stored date shown in a date selector.
#pragma once

#include <initializer_list>

#include "core/kelString.h"

class kelActionHandler;
class kelButton;
class kelComponent;
class kelDateSelector;
class kelTextField;

struct EntryButton {
    kelButton& button;
    const char16_t* caption;
    // A file of the images folder.
    const char16_t* image;
};
void SetUpEntryButtons(kelActionHandler* handler, std::initializer_list<EntryButton> buttons);

// The supplier picker without its "New Supplier": on a choice the key and the shown name take it; 1
// then, else 0 and both are left.
int32_t PickCarrier(kelComponent* owner, kelString& carrierId, kelTextField& nameField);
// The customer picker with "New Customer", without the walk-in customer; as PickCarrier.
int32_t PickCustomer(kelComponent* owner, kelString& customerId, kelTextField& nameField);

// The name of the stored supplier or customer with the key into the field; a key that no row has
// leaves the field as it is.
void ShowCarrierName(const kelString& carrierId, kelTextField& nameField);
void ShowCustomerName(const kelString& customerId, kelTextField& nameField);

// A stored "YYYYMMDD" date into a selector that may stand empty: none (empty, or the "19000101"
// that stands for none) leaves it blank, never today's date.
void ShowStoredDate(kelDateSelector& selector, const kelString& stored);
