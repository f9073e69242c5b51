/*
 * Turns a customer key into a gateway address and sends a text message there as an ordinary
 * e-mail. BuildSmsAddress goes from the customer record to its carrier record and reports the
 * first gap it finds; SendSmsToCustomer builds on it, then checks the number, loads the profile
 * and sends. Failures come back as a 0 or an empty address together with an error text.
 */
#include "app/shell/messaging/SmsSending.h"

#include "app/shell/messaging/EmailProfile.h"
#include "core/kelEmail.h"
#include "gui/controls/kelComboBox.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Customer.h"
#include "records/RecordRecordset.h"
#include "records/SMSCarrier.h"

void FillSmsCarrierList(kelComboBox& list) {
    // Cleared before the recordset is opened, so a refill adds no duplicates and a failed open
    // leaves no old entries.
    list.removeAllItems();
    RecordRecordset recordset;
    if (!recordset.Open(SMSCarrier::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        // A fresh object for each row, so no field carries over from the carrier before.
        SMSCarrier carrier;
        carrier.Load(recordset.Id());
        list.addItem(carrier.CarrierName, carrier.keluid, 1);
    }
}

kelString BuildSmsAddress(const kelString& customerKey, kelString& error) {
    Customer customer;
    if (!customer.FindByKeluid(customerKey)) {
        error = kelString(u"Error retrieving the record of the customer with id = ") + customerKey;
        return kelString();
    }
    if (customer.SMSCarrierID.isEmpty()) {
        error = u"There is no carrier setup for the selected customer";
        return kelString();
    }
    SMSCarrier carrier;
    if (!carrier.FindByKeluid(customer.SMSCarrierID)) {
        error = kelString(u"Error loading the record of the SMS carrier with ID = ") + customer.SMSCarrierID;
        return kelString();
    }
    if (carrier.EmailDomain.isEmpty()) {
        error = kelString(u"The domain name for the SMS Carrier [") + carrier.CarrierName +
                u"] is not specified in the setup";
        return kelString();
    }
    // Prefix "1", number "555" and domain "D" give "1555@D". The number is not checked here, so an
    // empty one still gives a text, "1@D".
    return carrier.Prefix + customer.SMSNumber + u"@" + carrier.EmailDomain;
}

int32_t SendSmsToCustomer(const kelString& customerKey, const kelString& message, kelString& error,
                          int32_t showMessages) {
    const kelString address = BuildSmsAddress(customerKey, error);
    if (address.isEmpty()) return 0;
    // A gateway address without a number reaches no phone.
    Customer customer;
    // Read a second time because BuildSmsAddress returns the address alone, from which a lacking
    // number cannot be told.
    customer.FindByKeluid(customerKey);
    kelString number = customer.SMSNumber;
    if (number.trim().isEmpty()) {
        error = u"The selected customer has no SMS number";
        return 0;
    }
    EmailProfile profile;
    if (!LoadEmailSettings(profile)) {
        error = u"Error retrieving the email profile";
        return 0;
    }
    kelEmail email;
    ApplyEmailProfile(email, profile);
    kelComponent* mainWindow = getApplication().getMainWindow();
    if (!email.send(address, kelString(), message)) {
        // The caller gets the error text whether or not a box is shown. On success the text is
        // left as it was, so callers have to go by the return value.
        error = email.getLastError();
        if (showMessages) showErrorMessage(mainWindow, error, u"Error sending the sms message");
        return 0;
    }
    if (showMessages) showInformationMessage(mainWindow, u"Message Sent", u"Message Delivered");
    return 1;
}
