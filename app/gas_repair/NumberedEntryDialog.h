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
//   - Select Customer / Select Carrier: the key and the name of the one chosen (a shop without any
//     carrier yet is told where to make one, RepairEntryParts.h).
//   - Save (or Enter): the stored entry read again (gone: a box, nothing saved), then the carrier's
//     and the customer's keys, the acting employee and the fields into it, completeEntry, the
//     record's Save over the revision shown (a record that keeps one); refused: its text (a missing
//     carrier's with where to choose or make one), every entry kept (stored meanwhile at another
//     station: the offer to show the stored entry again, locked); saved: the number shown, entrySaved,
//     locked, the saved flag set, "Would you like to print a receipt?" (Yes prints it), result 1,
//     closed.
//   - Print: the receipt of the number shown; none shown says so.
//   - Close, Escape, the close box: with entries that differ from the entry as it was shown (a new
//     one's defaults, a stored one as loaded or found; a carrier or customer chosen, a secret typed)
//     the field table's closeQuestion first, as the other document screens ask: Yes is Save (closed
//     when saved, open with every entry when refused), No drops them; result 0, closed.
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
    // A field outside the field table that is never shown filled (the telephone password): typed, it
    // is an entry a Close would drop.
    kelTextField Screen::*secretField = nullptr;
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
    void closeRequested() override { Cancel(); }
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
        RememberShownEntry();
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
            if (table.carrierNameField != nullptr && error.compareTo(carrierNotSetText) == 0)
                error = error + u"\n\n" + CarrierToChooseText();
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
        const auto& screen = Screen::ScreenTable();
        if (screen.closeQuestion != nullptr && EntriesChanged() &&
            askQuestion(screen.closeQuestion, screen.closeTitle, askYesNo) == answeredYes) {
            SaveEntry();
            return;
        }
        result = 0;
        close();
    }

    // 1 when a Close now would drop something typed or chosen since the entry was shown.
    bool EntriesChanged() {
        const auto& table = Screen::EntryTable();
        if (carrierId.compareTo(shownCarrierId) != 0 || customerId.compareTo(shownCustomerId) != 0) return true;
        if (table.secretField != nullptr && !(self().*table.secretField).getText().isEmpty()) return true;
        return RecordFieldsChanged(self(), shownEntry);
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
        RememberShownEntry();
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
    // The entry as it was shown (RememberShownEntry).
    Record shownEntry;
    kelString shownCarrierId;
    kelString shownCustomerId;

private:
    Screen& self() { return static_cast<Screen&>(*this); }

    // What the fields and the chosen keys hold as the entry is shown: what a Close compares with.
    void RememberShownEntry() {
        shownEntry = Record{};
        ReadRecordFields(self(), shownEntry);
        shownCarrierId = carrierId;
        shownCustomerId = customerId;
    }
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
