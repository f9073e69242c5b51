// The entry dialogs of repairs and airtime payments (App_RepairOrderDialog, App_GeneralRepair,
// App_AirtimePaymentDialog): one stored entry known by its number, taken in once and found again by
// it. This base holds what they share: Save, Close, Select Customer, Find and Print (and Select
// Carrier where the entry has a carrier), their dispatch, the keys of the chosen customer and carrier,
// and the save's tail. The screen gives its layout, its SetEntryEnabled, its field table
// (ScreenTable, app/shell/setup/RecordScreen.h) and its EntryTable: the number field, the receipt,
// Find's boxes, the carrier's controls and its own steps.
//
// Life (the opener holds the dialog on the stack for one modal run):
//   constructed with the number to show ("" for a new entry) -> doModal: windowOpening lays it out,
//   then OpenEntry: result 0, the given customer's name; a new entry takes entries (newEntryShown,
//   then unlocked), a numbered one is shown (entryShown) and locked -> editing:
//   - Find: the typed number's entry shown and locked; no number, or none found, says so.
//   - Select Customer / Select Carrier: the key and the name of the one chosen.
//   - Save (or Enter): the stored entry read again (gone: a box, nothing saved), then the carrier's
//     and the customer's keys, the acting employee and the fields into it, completeEntry, the
//     record's Save over the revision shown (a record that keeps one); refused: its text, every entry
//     kept (stored meanwhile at another station: the offer to show the stored entry again, locked);
//     saved: the number shown, entrySaved,
//     locked, the saved flag set, "Would you like to print a receipt?" (Yes prints it), result 1,
//     closed.
//   - Print: the receipt of the number shown; none shown says so.
//   - Close, Escape, the close box: result 0, closed.
#pragma once

#include <cstdint>

#include "app/gas_repair/RepairEntryParts.h"
#include "app/shell/ChangedElsewherePrompt.h"
#include "app/shell/setup/RecordScreen.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelDialog.h"

template <class Screen, class Record> struct NumberedEntry {
    // The field that shows the entry's number, and the receipt printed for a number.
    kelTextField Screen::*numberField = nullptr;
    void (*printReceipt)(const kelString& number) = nullptr;
    // Find's box without a number, and the title of its "Not found!".
    const char16_t* askForNumber = u"";
    const char16_t* notFoundTitle = u"";
    // The carrier's button and name field; nullptr for an entry without a carrier.
    kelButton Screen::*selectCarrierButton = nullptr;
    kelTextField Screen::*carrierNameField = nullptr;
    // The screen's own steps, each optional: a new entry's defaults; a stored entry shown; its rules
    // on the entered record before the record's Save; after a save, before the entry is locked.
    void (Screen::*newEntryShown)() = nullptr;
    void (Screen::*entryShown)(const Record& record) = nullptr;
    void (Screen::*completeEntry)(Record& record) = nullptr;
    void (Screen::*entrySaved)() = nullptr;
};

template <class Screen, class Record> class NumberedEntryDialog : public kelDialog {
public:
    void okPressed() override { SaveEntry(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override {
        const auto& table = Screen::EntryTable();
        const int64_t source = event.getSourceId();
        if (source == saveButton.getId())
            SaveEntry();
        else if (source == closeButton.getId())
            Cancel();
        else if (table.selectCarrierButton != nullptr &&
                 source == (self().*table.selectCarrierButton).getId())
            PickCarrier(this, carrierId, self().*table.carrierNameField);
        else if (source == selectCustomerButton.getId())
            PickCustomer(this, customerId, customerNameField);
        else if (source == findButton.getId())
            FindEntry();
        else if (source == printButton.getId())
            PrintEntryByNumber(*this, numberText(), table.printReceipt);
    }

    int32_t GetResult() const { return result; }
    // 1 once an entry was saved in this run; the home panel then lists its entries again.
    int32_t GetSavedFlag() const { return savedFlag; }
    const kelString& GetKeluid() const { return keluid; }
    const kelString& GetCarrierId() const { return carrierId; }
    const kelString& GetCustomerId() const { return customerId; }

    // Shows the stored entry with the number; 1 when it was found. The enabled states are left to
    // the caller.
    int32_t LoadEntry(const kelString& number) {
        const auto& table = Screen::EntryTable();
        Record record;
        if (!record.FindByNativeID(number)) return 0;
        (self().*table.numberField).setText(number);
        if (table.carrierNameField != nullptr) carrierId = record.CarrierID;
        customerId = record.CustomerID;
        ShowRecordFields(self(), record);
        keluid = record.keluid;
        if (table.carrierNameField != nullptr)
            ShowCarrierName(record.CarrierID, self().*table.carrierNameField);
        ShowCustomerName(record.CustomerID, customerNameField);
        if constexpr (requires { record.Revision; }) shownRevision = record.Revision;
        if (table.entryShown != nullptr) (self().*table.entryShown)(record);
        return 1;
    }

    void SaveEntry() {
        // What the number fields hold is a number before anything is read or stored.
        if (!kelNumberEntry::checkFields(self())) return;
        const auto& table = Screen::EntryTable();
        Record record;
        if (!keluid.isEmpty() && !record.FindByKeluid(keluid)) {
            showError(u"Error retrieving record from the database", u"");
            return;
        }
        // Written only over the entry as it was shown.
        if constexpr (requires { record.Revision; })
            if (!keluid.isEmpty()) record.Revision = shownRevision;
        if (table.carrierNameField != nullptr) record.CarrierID = carrierId;
        record.CustomerID = customerId;
        record.EmployeeID = CurrentEmployeeKey();
        ReadRecordFields(self(), record);
        if (table.completeEntry != nullptr) (self().*table.completeEntry)(record);
        kelString error;
        if (!record.Save(error)) {
            if (OfferToLoadAgain(*this, error, kelString(u""), u"entry") && LoadEntry(record.NativeID))
                self().SetEntryEnabled(0);
            return;
        }
        keluid = record.keluid;
        (self().*table.numberField).setText(record.NativeID);
        if (table.entrySaved != nullptr) (self().*table.entrySaved)();
        self().SetEntryEnabled(0);
        savedFlag = 1;
        if (askQuestion(u"Would you like to print a receipt?", u"Confirm Printing", askYesNo) == answeredYes)
            table.printReceipt(record.NativeID);
        result = 1;
        close();
    }

    void Cancel() {
        result = 0;
        close();
    }

    kelTextField customerNameField;
    kelButton findButton;
    kelButton selectCustomerButton;
    kelButton saveButton;
    kelButton closeButton;
    kelButton printButton;

protected:
    // The number to show and the customer's key ("" for none).
    explicit NumberedEntryDialog(const kelString& nativeId, const kelString& customerKey = kelString())
        : recordId(nativeId), customerId(customerKey) {}

    // The end of windowOpening: the new entry, or the numbered one shown and locked.
    void OpenEntry() {
        const auto& table = Screen::EntryTable();
        result = 0;
        savedFlag = 0;
        ShowCustomerName(customerId, customerNameField);
        keluid = kelString();
        if (recordId.isEmpty()) {
            if (table.newEntryShown != nullptr) (self().*table.newEntryShown)();
            self().SetEntryEnabled(1);
        } else {
            LoadEntry(recordId);
            self().SetEntryEnabled(0);
        }
    }

    // "Print" follows whether a stored entry is shown.
    void EnablePrint() { printButton.setEnabled(keluid.isEmpty() ? 0 : 1); }

    kelString recordId;
    kelString keluid;
    kelString carrierId;
    kelString customerId;
    int32_t result = 0;
    int32_t savedFlag = 0;
    // The stored revision of the entry shown, for a record that keeps one.
    int32_t shownRevision = 0;

private:
    Screen& self() { return static_cast<Screen&>(*this); }
    kelString numberText() { return (self().*Screen::EntryTable().numberField).getText(); }

    // A stored entry keeps what it was taken with, whichever way the dialog was opened.
    void FindEntry() {
        const auto& table = Screen::EntryTable();
        if (!FindEntryByNumber(*this, numberText(), table.askForNumber, table.notFoundTitle,
                               [this](const kelString& number) { return LoadEntry(number); }))
            return;
        self().SetEntryEnabled(0);
    }
};
