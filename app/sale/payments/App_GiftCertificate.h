// The gift certificate dialog: issues certificates, finds an issued one by its number to show its
// balance, prints it, and deletes one that has not been spent. A stored certificate is never changed;
// the dialog only inserts new ones. A preview of the printed certificate follows the fields as they
// are typed.
//
// Life of the dialog (the opener holds it on the stack for one modal run):
//   new (no certificate on show): "Save" inserts, then the dialog closes with result 1 ->
//   shown (after a find): "Save" refuses, "Print" works, "Delete" is offered while it is unspent ->
//   a delete returns it to new, with empty fields and today's issue by the logged-in employee.
#pragma once

#include <cstdint>

#include "app/sale/payments/kelGiftCertificate.h"
#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialog.h"
#include "records/GiftCertificate.h"

// Prints the stored certificate with that number on the report printer; nothing for an empty or
// unknown number. 1 when it was printed.
int32_t PrintGiftCertificate(const kelString& certificateNumber);

class App_GiftCertificate : public kelDialog, public kelDataChangeHandler {
public:
    App_GiftCertificate(const kelString& certificateNumber, const kelString& customerKey);
    ~App_GiftCertificate() override = default;

    // The fields a certificate is shown and issued with; the expiration, typed as month, day and
    // year, and the customer are the dialog's own.
    static const RecordScreenTable<App_GiftCertificate, GiftCertificate>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;
    void okPressed() override { Save(); }
    void cancelPressed() override { Cancel(); }

    void BuildControls();
    // 1 when found and shown.
    int32_t LoadCertificate(const kelString& certificateNumber);
    void UpdatePreview();
    void Save();
    void Cancel();
    void FindCertificate();
    void SelectCustomer();
    void PrintCertificate();
    void DeleteCertificate();

    // Month, day and year typed as eight characters become YYYYMMDD; any other length 20991231.
    static kelString ToStoredDate(const kelString& typed);

    kelString companyName;
    kelString issueDate;
    kelString issuingEmployee;
    kelString numberToLoad;
    kelString shownKeluid;
    kelString customerKey;
    int32_t result = 0;

    kelLabel numberLabel;
    kelLabel customerLabel;
    kelLabel issuedToLabel;
    kelLabel balanceLabel;
    kelLabel purchaseValueLabel;
    kelLabel renderValueLabel;
    kelLabel expirationLabel;
    kelTextField numberField;
    kelTextField customerField;
    kelTextField issuedToField;
    kelTextField balanceField;
    kelMaskedField purchaseValueField;
    kelMaskedField renderValueField;
    kelMaskedField expirationField;
    kelGiftCertificate preview;
    kelButton findButton;
    kelButton selectCustomerButton;
    kelButton saveButton;
    kelButton closeButton;
    kelButton printButton;
    kelButton deleteButton;
};
