// "Customer Setup": creates a customer, finds and edits one, and can hand the chosen customer back to
// its opener. Three flags decide the buttons: "Find Customer", whether "Save" closes (then "Save and
// Close" is not shown), and "Select".
//
// Life: constructed (an empty new customer, preset to "Include In Marketing") -> RunForCustomer or
// doModal: windowOpening lays the screen out and shows the customer -> Save: refused keeps every
// entry; saved sets the selection to the saved customer, then closes (result 1) or starts an empty
// new customer | Find Customer shows the picked one (and selects it) | Select hands back the loaded
// customer (result 1) | Close: result 0 -> the opener reads GetSelection, which looks at the
// selection only.
//
// The card on file is never shown in full: the field shows its last four digits; a number typed over
// them replaces it, a field left as shown keeps the stored one. The two dates may stand empty: a
// customer gets a date of birth or an anniversary only when one is entered. The cycle is the record
// screen's (RecordScreen.h), its Save closing where saveClosesFlag is set.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelPicture.h"
#include "gui/controls/kelTextField.h"
#include "records/Customer.h"

class CustomerDialog : public RecordScreenDialog<CustomerDialog> {
public:
    CustomerDialog(int32_t findFlag, int32_t saveClosesFlag, int32_t selectFlag);
    ~CustomerDialog() override = default;

    static const RecordScreenTable<CustomerDialog, Customer>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;

    // Loads the customer of a non-empty key first (a key that does not load leaves a new customer),
    // runs the dialog over the parent and answers the result.
    int32_t RunForCustomer(kelComponent* parent, const kelString& customerKey);
    // 0 while no customer was saved, found or selected; else its key and name and 1.
    int32_t GetSelection(kelString& key, kelString& name) const;

    void SaveCustomer(int32_t closing);
    void Cancel();
    void ShowCustomer();

    // The card number as its field shows a stored one: a "*" for each digit but the last four.
    static kelString MaskedCardNumber(const kelString& number);

    const Customer& GetCustomer() const { return customer; }
    int32_t GetResult() const { return result; }

    // The controls, for the screen's tests.
    kelTextField firstNameField;
    kelTextField lastNameField;
    kelTextField middleNameField;
    kelTextField companyNameField;
    kelTextField addressLine1Field;
    kelTextField addressLine2Field;
    kelTextField shipToLine1Field;
    kelTextField shipToLine2Field;
    kelTextField emailField;
    kelTextField websiteField;
    kelTextField customerSinceField;
    kelTextField lastActivityField;
    kelTextField cardNumberField;
    kelTextField cardExpiryField;
    kelTextField cardOwnerField;
    kelMaskedField telephoneField;
    kelMaskedField mobilePhoneField;
    kelMaskedField smsNumberField;
    kelMaskedField balanceField;
    kelMaskedField creditLimitField;
    kelComboBox cardTypeList;
    kelComboBox marketingMethodList;
    kelComboBox smsCarrierList;
    kelTextField noteField;
    kelDateSelector dateOfBirthField;
    kelDateSelector anniversaryField;
    kelCheckBox includeInMarketingBox;
    kelCheckBox chargeWholesaleBox;
    kelPicture picture;
    kelButton findButton;
    kelButton saveButton;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    kelButton selectButton;

private:
    friend RecordScreenAccess;
    void PrepareFields();
    int32_t FindCustomer(Customer& found);
    void SelectLoaded();
    void TakeSelection(int32_t closing);
    // The card number as typed over the shown one, the first day of a new customer, and each SMS and
    // mobile number filling the other; then the record's save.
    int32_t StoreCustomer(Customer& entered, kelString& error);

    Customer customer;
    int32_t findFlag = 0;
    int32_t saveClosesFlag = 0;
    int32_t selectFlag = 0;
    kelLabel labels[26];
    // What the card field showed for the stored number; a field still showing it was not typed over.
    kelString shownCardNumber;
    int32_t result = 0;
    kelString selectedKey;
    kelString selectedName;
};
