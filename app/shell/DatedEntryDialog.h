// The entry form of one dated record that refunds, paid-outs, cash tips, time off, payroll, punches
// and appointment requests share: "OK" and "Cancel", and where the family has one the date row
// ("Select Date" with the date in a disabled, centred field, content margins 20 and the columns 180,
// 120, free, 80 and 80). A family's entry dialog derives from it, lays out its rows, and checks its
// inputs in Accept in a fixed order, showing the first failure in an error box with an empty title.
//
// Each family states its values once, in its field table (a static EntryFields(): the value member
// the opener sets and reads, the control that shows and takes it, none for a value a picker or the
// calendar sets, and the record member it comes from and goes back to). ShowEntryFields and
// ReadEntryFields carry the values to the controls and back, TakeEntryValues and PutEntryValues to a
// record and back; the fields are the record-screen engine's (app/shell/setup/RecordScreen.h), over
// the entry's own members.
//
// Life (kelStandardDialog's): constructed, values set by the opener -> doModal: windowOpening shows
// them, accepted 0 -> OK or Enter: Accept refuses with a box and stays open, or stores the inputs in
// the public members, accepted 1 and close | Cancel or Escape: accepted 0 and close -> the opener
// reads the members only when accepted is 1. The dialog writes nothing to the database.
#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelTablePanel;

// One value of an entry: the record-screen field over the entry's own member, and the record's member.
template <class Entry, class Record> struct EntryField {
    RecordScreenField<Entry, Entry> value;
    RecordMember<Record> stored;
};

class DatedEntryDialog : public kelStandardDialog {
public:
    DatedEntryDialog();
    ~DatedEntryDialog() override = default;

    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    // The checks; all passed: the members set, accepted 1 and close.
    virtual void Accept() = 0;
    void Cancel();

    kelTextField dateField;
    kelButton selectDateButton;

protected:
    // Title, size and centring, accepted 0, the three buttons and the five columns; the content pane.
    kelTablePanel* BeginEntry(const kelString& title, int32_t width, int32_t height);
    // The caption, the date field and "Select Date" over the last three columns of the row.
    void PlaceDateRow(kelTablePanel* pane, kelLabel& caption, int32_t row);
    // OK in column 3 and Cancel in column 4 of the row.
    void PlaceButtonRow(kelTablePanel* pane, int32_t row);
    // The date in display form; an empty date leaves the field empty.
    void ShowDate(const kelString& date);
    // The calendar from the date (empty title); a chosen date goes into the date and the field.
    int32_t ChooseDate(kelString& date);
    // "Select Date" was pressed.
    virtual void SelectDatePressed() {}
    // Events of the family's own controls.
    virtual void OtherEntryAction(const ActionEvent& event) {}

private:
    void otherAction(const ActionEvent& event) override;
};

// The labels take the values' captions, in the order of the table.
template <class Entry> void CaptionEntryLabels(std::initializer_list<kelLabel*> labels) {
    const auto& fields = Entry::EntryFields();
    size_t i = 0;
    for (kelLabel* label : labels) {
        if (i < fields.size()) label->setText(fields[i++].value.caption);
    }
}

// Every value into its control, in the order of the table.
template <class Entry> void ShowEntryFields(Entry& entry) {
    for (const auto& f : Entry::EntryFields())
        ShowField(entry, f.value, entry);
}

// Every control's entry into its value; values without a control keep theirs.
template <class Entry> void ReadEntryFields(Entry& entry) {
    for (const auto& f : Entry::EntryFields())
        ReadField(entry, f.value, entry);
}

// The value in the other member: the same type, or a number and a flag into each other.
template <class To, class From> void AssignEntryValue(To& to, const From& from) {
    if constexpr (std::is_same_v<To, From>)
        to = from;
    else if constexpr (std::is_arithmetic_v<To> && std::is_arithmetic_v<From>)
        to = static_cast<To>(from);
    else
        assert(!"an entry value and its record member of other types");
}

// The record's values into the entry's members.
template <class Entry, class Record> void TakeEntryValues(Entry& entry, const Record& record) {
    for (const auto& f : Entry::EntryFields())
        std::visit([&](auto value, auto stored) { AssignEntryValue(entry.*value, record.*stored); },
                   f.value.member, f.stored);
}

// The entry's values into the record; the record's other members stay.
template <class Entry, class Record> void PutEntryValues(const Entry& entry, Record& record) {
    for (const auto& f : Entry::EntryFields())
        std::visit([&](auto value, auto stored) { AssignEntryValue(record.*stored, entry.*value); },
                   f.value.member, f.stored);
}
