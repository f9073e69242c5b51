// What the entry dialogs of repairs and airtime payments share: their buttons' look, the carrier and
// customer pickers behind "Select Carrier" and "Select Customer", "Find" and "Print" by the number in
// the dialog's number field, and the names of the stored carrier and customer.
#pragma once

#include <functional>
#include <initializer_list>

#include "core/kelString.h"

class kelActionHandler;
class kelButton;
class kelComponent;
class kelTextField;

struct EntryButton {
    kelButton& button;
    const char16_t* caption;
    // A file of the images folder.
    const char16_t* image;
};
void SetUpEntryButtons(kelActionHandler* handler, std::initializer_list<EntryButton> buttons);

// The supplier picker without its "New Supplier": on a choice the key and the shown name take it; 1
// then, else 0 and both are left. A shop without any carrier yet gets, in place of an empty list, the
// box that says where one is made (NoCarrierYetText).
int32_t PickCarrier(kelComponent* owner, kelString& carrierId, kelTextField& nameField);
// The refusal of the entry records (repair order, airtime payment) when no carrier is chosen.
inline constexpr const char16_t* carrierNotSetText = u"Carrier ID is not set";
// Carriers are the shop's suppliers, which an administrator makes under System Administration: where,
// for a shop that has none yet.
kelString NoCarrierYetText();
// What the clerk does about an entry refused for its carrier: choose one, or where one is made first.
kelString CarrierToChooseText();
// The customer picker with "New Customer", without the walk-in customer; as PickCarrier.
int32_t PickCustomer(kelComponent* owner, kelString& customerId, kelTextField& nameField);

// The name of the stored supplier or customer with the key into the field; a key that no row has
// leaves the field as it is.
void ShowCarrierName(const kelString& carrierId, kelTextField& nameField);
void ShowCustomerName(const kelString& customerId, kelTextField& nameField);

// "Find": the stored entry with the number the clerk typed, shown by load (1 when found). An empty number
// asks for one (askForNumber) and one that load does not find says "Not found!" under notFoundTitle, in a
// box over the dialog. 1 when the entry is shown.
int32_t FindEntryByNumber(kelComponent& dialog, const kelString& number, const char16_t* askForNumber,
                          const char16_t* notFoundTitle, const std::function<int32_t(const kelString&)>& load);
// "Print": the receipt of the entry whose number the dialog shows; none shown says so.
void PrintEntryByNumber(kelComponent& dialog, const kelString& number, void (*print)(const kelString&));
