// The engine of the screens that edit records (setup and editor dialogs), as records/RecordOperations.h
// is the engine of the record classes. A screen states its table once, in its source file (a static
// Screen::ScreenTable()): each field with its caption, its control, the record member it edits, its
// kind, whether it is required and when it is read-only; the cycle's buttons (by default its
// members saveButton, saveAndCloseButton, closeButton, editButton, deleteButton and result); the
// texts of its boxes; and the few steps that are the screen's own. A screen that keeps its controls,
// buttons, table or steps private names the engine its friend (friend RecordScreenAccess;),
// so that the usual names are found all the same. The record is a record class, or a settings
// structure without a key (it then counts as stored). The screen derives from
// RecordScreenDialog (Enter, Escape, the close box and the buttons), and its operations keep their
// names and call these templates:
//
//     void DepartmentDialog::SaveDepartment(int32_t closing) { SaveOnScreen(*this, closing); }
//
// Life of a screen that edits one record (its opener holds it on the stack):
//   constructed (a new, empty record) -> doModal: windowOpening lays it out -> editing:
//   - Save: prepareSave (when given), then the fields are stored into a copy of the record; the first
//     required field left empty refuses with its message, else the record's Save (or the screen's
//     saveRecord) refuses with its own text under saveErrorTitle; a refusal keeps every entry and
//     leaves the record as it was. Saved: the copy becomes the record, recordSaved, then New.
//   - Save and Close (and Enter, where the screen sets setOkOnEnter): the same save; saved:
//     recordSaved, result 1, closed.
//   - New: the record reset, the fields emptied (colours keep theirs), newRecordShown, the focus on
//     the first field.
//   - Edit (or Find): pickRecord loads a record; the fields show it, recordShown, Delete enabled.
//   - Delete: nothing while no saved record is loaded; prepareDelete, then deleteQuestion (Yes goes
//     on); removeRecord (Record::Remove by default): removed, deletedMessage, the record reset and
//     the fields emptied (without newRecordShown), Delete disabled; a failed removal shows
//     removeFailedMessage (nothing when it is empty).
//   - Close (Escape where the screen sets setCancelOnEscape), the close box: with a closeQuestion and
//     fields that differ from the record, Yes saves and closes (a refused save keeps the screen open),
//     No closes; result 0, closed.
// A screen that lists records (a grid of them) uses the steps alone: the field table (a field without
// control is entered elsewhere, say in a prompt), SaveCheckedRecord or SaveScreenRecord, and
// RemoveOnScreen with its question. A screen with a save of its own (the product editor) shows and
// reads its fields through ShowRecordFields and ReadRecordFields and checks the required ones on
// their controls (MarkRequiredFields, RequiredFieldsValid). A form of values (a dialog whose opener
// sets its public values, runs it and reads them back after OK) is its own record
// (RecordScreenTable<Form, Form>): ShowRecordFields(form, form) as it opens, and on OK
// CheckRequiredEntries(form), then ReadRecordFields(form, form), so that a refused OK changes no value.
//
// The boxes of a step stand over the screen; a screen may act for another window while it is not
// open (its step run from the opener, CategoryDialog::DeleteCategory(owner, key)): its member
// actingFor then names that window, and the boxes and pickers stand over it.
#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/kelDateTime.h"
#include "core/kelFormat.h"
#include "core/kelUtilities.h"
#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelColorChooserField.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelNumberEntry.h"
#include "gui/controls/kelRadioButton.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/controls/kelTimeSelector.h"
#include "gui/platform/ActionEvent.h"
#include "core/kelColor.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelDialog.h"

// How a field's entry becomes the record member's value, and back.
enum class FieldKind {
    // Text as typed; a list's selected value.
    Text,
    // Text without leading and trailing blanks; blanks alone count as empty.
    Trimmed,
    // Text as typed, but an empty entry leaves the member as it was (a unit that must not be blank).
    KeptWhenEmpty,
    // A whole number (int32_t); an empty entry stores 0.
    WholeNumber,
    // A decimal number (double), shown with two decimals.
    Amount,
    // A check box over a bool, a whole number (1 checked, 0 not) or a text ("Y" checked, "N" not).
    Flag,
    // A colour chooser (kelColor); it has no empty value.
    Color,
    // A list's selected value (text). A stored value that the list lacks shows no selection, and a
    // list without a selection keeps the stored value, so that a save never writes the selection
    // left over from the record shown before.
    Listed,
    // A count kept as a double and entered as a whole number: shown with its fraction cut toward
    // zero (12.9 shows "12"), read as a whole number ("2.5" is 2).
    WholeCount,
    // A quantity kept as a double with its fraction: shown by formatQuantity (1500.75 shows
    // "1500.75", 15 shows "15") and read back as typed, so that it is stored as shown.
    Quantity,
    // A stored day ("YYYYMMDD") in a date selector that may stand empty (ShowDateOrNone).
    DateOrNone,
    // A stored day shown in a text field in the display form ("01/15/2025"), empty for none; never
    // read back: the day comes from a calendar.
    ShownDate,
};

// When the field takes no entry (its control is disabled); ShownOnly is never read back.
enum class FieldAccess { Editable, ReadOnly, ReadOnlyOnceSaved, ShownOnly };

// The box of a required field left empty; by default "Please enter the " and the caption (without
// its colon) under the screen's saveErrorTitle.
struct FieldMessage {
    const char16_t* text = nullptr;
    const char16_t* title = nullptr;
};

// The controls a field is entered in, named by the screen's member or, for a control in a member
// array, by a function that gives it (a static member of the screen: kelMaskedField& (*)(Screen&)).
template <class Screen, class... C> struct ControlChoice {
    using Named = std::variant<std::monostate, C Screen::*..., C& (*)(Screen&)...>;
    // The control found on one screen.
    using Found = std::variant<std::monostate, C*...>;
};
template <class Screen>
using FieldControls = ControlChoice<Screen, kelTextField, kelMaskedField, kelComboBox, kelCheckBox,
                                    kelColorChooserField, kelDateSelector, kelSpinner, kelTextArea,
                                    kelRadioButton, kelTimeSelector>;

// The record members a field may edit.
template <class Record>
using RecordMember = std::variant<kelString Record::*, int32_t Record::*, double Record::*, bool Record::*,
                                  kelColor Record::*>;

template <class Screen, class Record> struct RecordScreenField {
    // The control; std::monostate for a field entered elsewhere (a prompt). A date selector edits a
    // text member as "YYYYMMDD" (empty where the selector may stand empty), a time selector as
    // "HHMM", a radio button its chosen option's text.
    using Control = typename FieldControls<Screen>::Named;
    using Member = RecordMember<Record>;

    // The caption as the screen shows it ("Category Name:").
    const char16_t* caption = u"";
    Control control;
    Member member;
    FieldKind kind = FieldKind::Text;
    bool required = false;
    FieldAccess access = FieldAccess::Editable;
    FieldMessage missing{};
};

// What the engine reaches of a screen by name: its table, the members a cycle takes by their usual
// names when the table names none (the buttons saveButton, saveAndCloseButton, closeButton,
// editButton and deleteButton, and the result; nullptr when the screen has no such member) and the
// window it acts for. A screen that keeps them private makes this its friend.
struct RecordScreenAccess {
    template <class S> static const auto& Table() { return S::ScreenTable(); }
    template <class S> static constexpr kelButton S::*SaveButton() {
        if constexpr (requires { &S::saveButton; }) return &S::saveButton;
        return nullptr;
    }
    template <class S> static constexpr kelButton S::*SaveAndCloseButton() {
        if constexpr (requires { &S::saveAndCloseButton; }) return &S::saveAndCloseButton;
        return nullptr;
    }
    template <class S> static constexpr kelButton S::*CloseButton() {
        if constexpr (requires { &S::closeButton; }) return &S::closeButton;
        return nullptr;
    }
    template <class S> static constexpr kelButton S::*EditButton() {
        if constexpr (requires { &S::editButton; }) return &S::editButton;
        return nullptr;
    }
    template <class S> static constexpr kelButton S::*DeleteButton() {
        if constexpr (requires { &S::deleteButton; }) return &S::deleteButton;
        return nullptr;
    }
    template <class S> static constexpr int32_t S::*Result() {
        if constexpr (requires { &S::result; }) return &S::result;
        return nullptr;
    }
    template <class S> static kelComponent* ActingFor(S& screen) {
        if constexpr (requires { screen.actingFor; }) return screen.actingFor;
        return nullptr;
    }
};

template <class Screen, class Record> struct RecordScreenTable {
    // In the order of the screen, top to bottom: the first empty required field is the one named.
    std::vector<RecordScreenField<Screen, Record>> fields = {};

    // The record on the screen (nullptr for a screen that lists records) and the result the opener
    // reads (1 after a save that closed).
    Record Screen::*record = nullptr;
    int32_t Screen::*result = RecordScreenAccess::Result<Screen>();

    // The cycle's buttons; nullptr for one the screen does not have.
    kelButton Screen::*saveButton = RecordScreenAccess::SaveButton<Screen>();
    kelButton Screen::*saveAndCloseButton = RecordScreenAccess::SaveAndCloseButton<Screen>();
    kelButton Screen::*closeButton = RecordScreenAccess::CloseButton<Screen>();
    kelButton Screen::*editButton = RecordScreenAccess::EditButton<Screen>();
    kelButton Screen::*deleteButton = RecordScreenAccess::DeleteButton<Screen>();

    // The texts of the boxes: a refused save's title (the record's error text is the message, after
    // addErrorPrefix for a new record and updateErrorPrefix for a stored one), the
    // question before a removal and its title, the note after it, the box of a failed removal (none
    // when empty, empty title), and the question of a close with changes (none when nullptr).
    const char16_t* saveErrorTitle = u"";
    const char16_t* addErrorPrefix = u"";
    const char16_t* updateErrorPrefix = u"";
    const char16_t* deleteQuestion = u"Are you sure you want to permanently delete this record?";
    const char16_t* deleteTitle = u"Confirm Deletion";
    const char16_t* deletedMessage = u"Record deleted";
    const char16_t* removeFailedMessage = u"";
    const char16_t* closeQuestion = nullptr;
    const char16_t* closeTitle = u"Confirm Save?";

    // The screen's own steps, each optional. prepareSave runs before the fields are stored and may
    // stop the save (0); recordSaved follows a successful save (closing 1 when the screen closes
    // next); newRecordShown ends New; pickRecord loads the record to edit (1 when one was loaded) and
    // recordShown follows its showing; prepareDelete may stop a removal before its question (0);
    // removeRecord removes the loaded record (1 when removed) in place of Record::Remove; saveRecord
    // saves the entered record in place of Record::Save (a record written with others in one
    // transaction): 1 when saved, else 0 with the text to show under saveErrorTitle, or 0 with an
    // empty text when the step has told the user itself.
    int32_t (Screen::*prepareSave)() = nullptr;
    void (Screen::*recordSaved)(int32_t closing) = nullptr;
    void (Screen::*newRecordShown)() = nullptr;
    int32_t (Screen::*pickRecord)(Record& record) = nullptr;
    void (Screen::*recordShown)() = nullptr;
    int32_t (Screen::*prepareDelete)() = nullptr;
    int32_t (Screen::*removeRecord)(const kelString& key) = nullptr;
    int32_t (Screen::*saveRecord)(Record& record, kelString& error) = nullptr;
};

// ---- The non-template halves (app/shell/RecordScreen.cpp).

// The message of an empty required field: its own, or "Please enter the " and the caption without
// its trailing colon and blanks.
kelString MissingFieldText(const char16_t* caption, const FieldMessage& missing);
// The count's entry text: the whole units, the fraction cut toward zero.
kelString WholeCountText(double count);
// A stored day in a selector that may stand empty: none (empty, or the "19000101" that stands for
// none) leaves it blank, never today's date.
void ShowDateOrNone(kelDateSelector& selector, const kelString& stored);

// The component whose window owns the screen's boxes and pickers: the window it acts for while it
// is not open, else the screen itself.
template <class Screen> kelComponent& ScreenBoxOwner(Screen& screen) {
    if (kelComponent* owner = RecordScreenAccess::ActingFor(screen)) return *owner;
    return screen;
}

// A record without a key (a settings structure) counts as stored.
template <class Record> bool RecordIsNew(const Record& record) {
    if constexpr (requires { record.keluid.isEmpty(); })
        return record.keluid.isEmpty();
    else
        return false;
}

// ---- The fields.

// The control of the field on the screen; std::monostate for a field without one.
template <class Screen, class Record>
typename FieldControls<Screen>::Found FoundControl(Screen& screen,
                                                   const RecordScreenField<Screen, Record>& f) {
    using Found = typename FieldControls<Screen>::Found;
    return std::visit(
        [&screen](auto control) -> Found {
            using Named = decltype(control);
            if constexpr (std::is_same_v<Named, std::monostate>)
                return Found{};
            else if constexpr (std::is_member_object_pointer_v<Named>)
                return Found{&(screen.*control)};
            else
                return Found{&control(screen)};
        },
        f.control);
}

// 1 when the field is entered in a control of that class.
template <class C, class Screen, class Record>
bool FieldControlIs(const RecordScreenField<Screen, Record>& f) {
    return std::holds_alternative<C Screen::*>(f.control) ||
           std::holds_alternative<C& (*)(Screen&)>(f.control);
}

// The text a control holds: a list's selected value, a date selector's "YYYYMMDD", a time selector's
// "HHMM", a radio button's chosen option, a note's lines joined with CR LF; empty for a check box or
// a colour.
template <class Screen, class Record>
kelString FieldEntry(Screen& screen, const RecordScreenField<Screen, Record>& f) {
    return std::visit(
        [](auto control) -> kelString {
            using C = std::remove_pointer_t<decltype(control)>;
            if constexpr (std::is_same_v<C, kelTextField> || std::is_same_v<C, kelMaskedField> ||
                          std::is_same_v<C, kelTextArea>)
                return control->getText();
            else if constexpr (std::is_same_v<C, kelComboBox>)
                return control->getSelectedValue();
            else if constexpr (std::is_same_v<C, kelDateSelector>)
                return control->getDateText();
            else if constexpr (std::is_same_v<C, kelSpinner>)
                return control->getValue();
            else if constexpr (std::is_same_v<C, kelRadioButton>)
                return control->getSelectedText();
            else if constexpr (std::is_same_v<C, kelTimeSelector>)
                return control->getTime();
            else
                return kelString();
        },
        FoundControl(screen, f));
}

// The number rules of a field of a number kind: an amount keeps two decimals, a quantity any, a
// whole number or count none; false for the other kinds.
bool NumberKindRules(FieldKind kind, kelNumberEntry::Rules& rules);

template <class Screen, class Record>
void ShowFieldEntry(Screen& screen, const RecordScreenField<Screen, Record>& f, const kelString& text) {
    std::visit(
        [&](auto control) {
            using C = std::remove_pointer_t<decltype(control)>;
            if constexpr (std::is_same_v<C, kelTextField>) {
                // A number field takes only what its number can hold, as typed.
                if (kelNumberEntry::Rules rules; NumberKindRules(f.kind, rules)) control->setNumberEntry(rules);
                control->setText(text);
            } else if constexpr (std::is_same_v<C, kelMaskedField> || std::is_same_v<C, kelTextArea>) {
                control->setText(text);
            } else if constexpr (std::is_same_v<C, kelComboBox>) {
                if (f.kind == FieldKind::Listed && control->getList().indexOfValue(text) < 0)
                    control->selectIndex(-1);
                else
                    control->selectValue(text);
            } else if constexpr (std::is_same_v<C, kelDateSelector>) {
                control->setDate(text);
            } else if constexpr (std::is_same_v<C, kelSpinner>) {
                control->setValue(text);
            } else if constexpr (std::is_same_v<C, kelRadioButton>) {
                control->selectText(text);
            } else if constexpr (std::is_same_v<C, kelTimeSelector>) {
                control->setTime(text);
            }
        },
        FoundControl(screen, f));
}

template <class Screen, class Record>
kelComponent* FieldControl(Screen& screen, const RecordScreenField<Screen, Record>& f) {
    return std::visit(
        [](auto control) -> kelComponent* {
            if constexpr (std::is_same_v<decltype(control), std::monostate>)
                return nullptr;
            else
                return control;
        },
        FoundControl(screen, f));
}

// The member type and the control that the field's kind takes: a text for the three text kinds, a
// whole number, a double for Amount, a check box over a bool, a whole number or a text, a colour
// chooser over a colour; a date or time selector and a radio button only over a text.
template <class Screen, class Record> bool FieldKindFits(const RecordScreenField<Screen, Record>& f) {
    using Kind = FieldKind;
    const bool textOnly = FieldControlIs<kelDateSelector>(f) || FieldControlIs<kelTimeSelector>(f) ||
                          FieldControlIs<kelRadioButton>(f);
    switch (f.kind) {
    case Kind::Text:
    case Kind::Trimmed:
    case Kind::KeptWhenEmpty:
        return std::holds_alternative<kelString Record::*>(f.member);
    case Kind::Listed:
        return std::holds_alternative<kelString Record::*>(f.member) && FieldControlIs<kelComboBox>(f);
    case Kind::DateOrNone:
        return std::holds_alternative<kelString Record::*>(f.member) && FieldControlIs<kelDateSelector>(f);
    case Kind::ShownDate:
        return std::holds_alternative<kelString Record::*>(f.member) && FieldControlIs<kelTextField>(f);
    case Kind::WholeCount:
    case Kind::Quantity:
        return std::holds_alternative<double Record::*>(f.member) && !textOnly;
    case Kind::WholeNumber:
        return std::holds_alternative<int32_t Record::*>(f.member) && !textOnly;
    case Kind::Amount:
        return std::holds_alternative<double Record::*>(f.member) && !textOnly;
    case Kind::Flag:
        return !std::holds_alternative<double Record::*>(f.member) &&
               !std::holds_alternative<kelColor Record::*>(f.member) &&
               !FieldControlIs<kelTextField>(f) && !textOnly;
    case Kind::Color:
        return std::holds_alternative<kelColor Record::*>(f.member) && !FieldControlIs<kelTextField>(f) &&
               !textOnly;
    }
    return false;
}

// The field's control shows the member's value.
template <class Screen, class Record>
void ShowField(Screen& screen, const RecordScreenField<Screen, Record>& f, const Record& record) {
    assert(FieldKindFits(f));
    const auto control = FoundControl(screen, f);
    std::visit(
        [&](auto member) {
            const auto& value = record.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, kelString>) {
                if (f.kind == FieldKind::Flag) {
                    if (auto* box = std::get_if<kelCheckBox*>(&control))
                        (*box)->setChecked(value.compareTo(u"Y") == 0 ? 1 : 0);
                } else if (auto* selector = std::get_if<kelDateSelector*>(&control);
                           selector != nullptr && f.kind == FieldKind::DateOrNone) {
                    ShowDateOrNone(**selector, value);
                } else if (f.kind == FieldKind::ShownDate) {
                    ShowFieldEntry(screen, f, value.isEmpty() ? kelString() : formatTextDate(value));
                } else {
                    ShowFieldEntry(screen, f, value);
                }
            } else if constexpr (std::is_same_v<Value, int32_t>) {
                if (f.kind != FieldKind::Flag)
                    ShowFieldEntry(screen, f, kelString(value));
                else if (auto* box = std::get_if<kelCheckBox*>(&control))
                    (*box)->setChecked(value != 0 ? 1 : 0);
            } else if constexpr (std::is_same_v<Value, double>) {
                ShowFieldEntry(screen, f,
                               f.kind == FieldKind::WholeCount ? WholeCountText(value)
                               : f.kind == FieldKind::Quantity ? formatQuantity(value)
                                                               : kelString(value, 2));
            } else if constexpr (std::is_same_v<Value, bool>) {
                if (auto* box = std::get_if<kelCheckBox*>(&control)) (*box)->setChecked(value);
            } else if (auto* chooser = std::get_if<kelColorChooserField*>(&control)) {
                (*chooser)->setColor(value);
            }
        },
        f.member);
}

// The member takes the field's entry; a field without control, or shown only, leaves it.
template <class Screen, class Record>
void ReadField(Screen& screen, const RecordScreenField<Screen, Record>& f, Record& record) {
    assert(FieldKindFits(f));
    const auto control = FoundControl(screen, f);
    if (std::holds_alternative<std::monostate>(control) || f.access == FieldAccess::ShownOnly ||
        f.kind == FieldKind::ShownDate)
        return;
    if (auto* list = std::get_if<kelComboBox*>(&control);
        list != nullptr && f.kind == FieldKind::Listed && (*list)->getSelectedIndex() < 0)
        return;
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, kelString>) {
                if (f.kind == FieldKind::Flag) {
                    if (auto* box = std::get_if<kelCheckBox*>(&control))
                        value = kelString((*box)->isChecked() != 0 ? u"Y" : u"N");
                    return;
                }
                const kelString entry = FieldEntry(screen, f);
                if (f.kind == FieldKind::KeptWhenEmpty && entry.isEmpty()) return;
                value = entry;
                if (f.kind == FieldKind::Trimmed) value.trim();
            } else if constexpr (std::is_same_v<Value, int32_t>) {
                if (f.kind != FieldKind::Flag)
                    value = FieldEntry(screen, f).toInt();
                else if (auto* box = std::get_if<kelCheckBox*>(&control))
                    value = (*box)->isChecked() != 0 ? 1 : 0;
            } else if constexpr (std::is_same_v<Value, double>) {
                value = f.kind == FieldKind::WholeCount ? static_cast<double>(FieldEntry(screen, f).toLong())
                                                        : FieldEntry(screen, f).toDouble();
            } else if constexpr (std::is_same_v<Value, bool>) {
                if (auto* box = std::get_if<kelCheckBox*>(&control)) value = (*box)->isChecked() != 0;
            } else if (auto* chooser = std::get_if<kelColorChooserField*>(&control)) {
                value = (*chooser)->getColor();
            }
        },
        f.member);
}

// The member's value is the same in both records.
template <class Screen, class Record>
bool SameFieldValue(const RecordScreenField<Screen, Record>& f, const Record& a, const Record& b) {
    return std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(a.*member)>;
            if constexpr (std::is_same_v<Value, kelString>)
                return (a.*member).compareTo(b.*member) == 0;
            else if constexpr (std::is_same_v<Value, kelColor>)
                return (a.*member).toString().compareTo((b.*member).toString()) == 0;
            else
                return a.*member == b.*member;
        },
        f.member);
}

// The field has no value: its text, as stored, is empty; a number field with a control is empty when
// its control's text is; a flag or a colour always has one.
template <class Screen, class Record>
bool FieldIsEmpty(Screen& screen, const RecordScreenField<Screen, Record>& f, const Record& record) {
    if (f.kind == FieldKind::Flag) return false;
    if (auto* m = std::get_if<kelString Record::*>(&f.member)) return (record.*(*m)).isEmpty();
    if (std::holds_alternative<int32_t Record::*>(f.member) ||
        std::holds_alternative<double Record::*>(f.member))
        return FieldControl(screen, f) != nullptr && FieldEntry(screen, f).isEmpty();
    return false;
}

// The labels take the fields' captions, in the order of the table.
template <class Screen> void CaptionFieldLabels(std::initializer_list<kelLabel*> labels) {
    const auto& fields = RecordScreenAccess::Table<Screen>().fields;
    size_t i = 0;
    for (kelLabel* label : labels) {
        if (i < fields.size()) label->setText(fields[i++].caption);
    }
}

// Every field shows the record, and takes entries or not by its access.
template <class Screen> void ShowRecordFields(Screen& screen, const auto& record) {
    for (const auto& f : RecordScreenAccess::Table<Screen>().fields) {
        ShowField(screen, f, record);
        if (kelComponent* control = FieldControl(screen, f);
            control != nullptr && f.access != FieldAccess::Editable)
            control->setEnabled(f.access == FieldAccess::ReadOnlyOnceSaved && RecordIsNew(record) ? 1 : 0);
    }
}

// The controls of the required fields are marked, so that each paints itself invalid while empty
// once it was validated.
template <class Screen> void MarkRequiredFields(Screen& screen) {
    for (const auto& f : RecordScreenAccess::Table<Screen>().fields) {
        if (kelComponent* control = FieldControl(screen, f); control != nullptr && f.required)
            control->setRequired(1);
    }
}

// Every required field's control validates itself (an empty one paints as invalid); 1 when all
// passed. No box: the controls show what is missing.
template <class Screen> int32_t RequiredFieldsValid(Screen& screen) {
    int32_t valid = 1;
    for (const auto& f : RecordScreenAccess::Table<Screen>().fields) {
        if (kelComponent* control = FieldControl(screen, f); control != nullptr && f.required)
            valid = control->validate() ? valid : 0;
    }
    return valid;
}

// Every field's entry goes into the record.
template <class Screen> void ReadRecordFields(Screen& screen, auto& record) {
    for (const auto& f : RecordScreenAccess::Table<Screen>().fields)
        ReadField(screen, f, record);
}

// Text and number fields emptied, lists without a selection, check boxes cleared; colours keep theirs.
// Fields read-only once saved take entries again.
template <class Screen> void ClearRecordFields(Screen& screen) {
    for (const auto& f : RecordScreenAccess::Table<Screen>().fields) {
        const auto control = FoundControl(screen, f);
        if (std::holds_alternative<kelColorChooserField*>(control)) continue;
        if (auto* list = std::get_if<kelComboBox*>(&control))
            (*list)->selectIndex(-1);
        else if (auto* box = std::get_if<kelCheckBox*>(&control))
            (*box)->setChecked(0);
        else
            ShowFieldEntry(screen, f, kelString());
        if (kelComponent* control = FieldControl(screen, f);
            control != nullptr && f.access == FieldAccess::ReadOnlyOnceSaved)
            control->setEnabled(1);
    }
}

// 1 when storing the fields would change the record.
template <class Screen> bool RecordFieldsChanged(Screen& screen, const auto& record) {
    auto entered = record;
    ReadRecordFields(screen, entered);
    for (const auto& f : RecordScreenAccess::Table<Screen>().fields) {
        if (!SameFieldValue(f, record, entered)) return true;
    }
    return false;
}

// The box of a number field whose entry is not a number: it names the field and the entry.
kelString NotANumberText(const char16_t* caption, const kelString& entry, bool whole);

// Whether the field's entry stands for its kind's number: empty (stored as 0) or a plain number, a
// whole one for the whole kinds. True for the other kinds and for fields that take no entry.
template <class Screen, class Record>
bool FieldEntryIsNumber(Screen& screen, const RecordScreenField<Screen, Record>& f) {
    kelNumberEntry::Rules rules;
    if (!NumberKindRules(f.kind, rules) || f.access == FieldAccess::ShownOnly) return true;
    if (!FieldControlIs<kelTextField>(f) && !FieldControlIs<kelMaskedField>(f)) return true;
    kelString entry = FieldEntry(screen, f);
    entry.trim();
    if (entry.isEmpty()) return true;
    if (!IsDecimalNumberText(entry)) return false;
    return !rules.whole || entry.toDouble() == static_cast<double>(entry.toLong());
}

// 1 when every number field's entry is a number; else the box of the first that is not (over the
// screen, the focus then on the field) and 0. Entries are only looked at: what was typed stays, so
// that a non-number is never stored as another number.
template <class Screen> int32_t CheckNumberFields(Screen& screen) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    for (const auto& f : table.fields) {
        if (FieldEntryIsNumber(screen, f)) continue;
        kelNumberEntry::Rules rules;
        NumberKindRules(f.kind, rules);
        kelString entry = FieldEntry(screen, f);
        entry.trim();
        ScreenBoxOwner(screen).showError(NotANumberText(f.caption, entry, rules.whole), table.saveErrorTitle);
        if (kelComponent* control = FieldControl(screen, f)) kelComponent::setFocus(control);
        return 0;
    }
    return 1;
}

// 1 when every required field's entry is given, read as its kind reads it: a text (trimmed for a
// trimmed field) or a list's value that is not empty, a whole number above 0; else the box of the
// first field without one over the screen and 0 (a number field that holds no number first, as
// CheckNumberFields tells it). The controls are checked, not a record.
template <class Screen> int32_t CheckRequiredEntries(Screen& screen) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    if (!CheckNumberFields(screen)) return 0;
    for (const auto& f : table.fields) {
        if (!f.required || FieldControl(screen, f) == nullptr) continue;
        kelString entry = FieldEntry(screen, f);
        if (f.kind == FieldKind::Trimmed) entry.trim();
        const bool given = f.kind == FieldKind::WholeNumber ? entry.toInt() > 0 : !entry.isEmpty();
        if (given) continue;
        ScreenBoxOwner(screen).showError(MissingFieldText(f.caption, f.missing),
                                         f.missing.title != nullptr ? f.missing.title : table.saveErrorTitle);
        return 0;
    }
    return 1;
}

// 1 when every number field holds a number (CheckNumberFields) and every required field of the
// record has a value; else the box of the first field that fails over the screen and 0.
template <class Screen> int32_t CheckRequiredFields(Screen& screen, const auto& record) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    if (!CheckNumberFields(screen)) return 0;
    for (const auto& f : table.fields) {
        if (!f.required || !FieldIsEmpty(screen, f, record)) continue;
        ScreenBoxOwner(screen).showError(MissingFieldText(f.caption, f.missing),
                                         f.missing.title != nullptr ? f.missing.title : table.saveErrorTitle);
        return 0;
    }
    return 1;
}

// The record's Save (or the screen's saveRecord); a refusal shows its text, after the prefix of an
// insert or an update, under the screen's saveErrorTitle. 1 when saved.
template <class Screen> int32_t SaveScreenRecord(Screen& screen, auto& record) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    const kelString prefix(RecordIsNew(record) ? table.addErrorPrefix : table.updateErrorPrefix);
    kelString error;
    if (table.saveRecord != nullptr) {
        if ((screen.*table.saveRecord)(record, error)) return 1;
        if (!error.isEmpty()) ScreenBoxOwner(screen).showError(prefix + error, table.saveErrorTitle);
        return 0;
    }
    if constexpr (requires { record.Save(error); }) {
        if (record.Save(error)) return 1;
        ScreenBoxOwner(screen).showError(prefix + error, table.saveErrorTitle);
    }
    return 0;
}

// The required fields checked, then the record's Save; 1 when saved.
template <class Screen> int32_t SaveCheckedRecord(Screen& screen, auto& record) {
    return CheckRequiredFields(screen, record) && SaveScreenRecord(screen, record) ? 1 : 0;
}

// The question, then the removal of the record with the key (the screen's removeRecord, else
// Record::Remove); a failed removal shows removeFailedMessage. 1 when removed.
template <class Screen, class Record> int32_t RemoveOnScreen(Screen& screen, const kelString& key) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    if (ScreenBoxOwner(screen).askQuestion(table.deleteQuestion, table.deleteTitle, kelComponent::askYesNo) !=
        kelComponent::answeredYes)
        return 0;
    int32_t removed = 0;
    if (table.removeRecord != nullptr)
        removed = (screen.*table.removeRecord)(key);
    else if constexpr (requires { Record::Remove(key); })
        removed = Record::Remove(key);
    if (!removed && *table.removeFailedMessage != u'\0')
        ScreenBoxOwner(screen).showError(table.removeFailedMessage, kelString());
    return removed;
}

// ---- The cycle of a screen that edits one record.

// A record class resets itself; a settings structure starts again from its defaults.
template <class Record> void ResetScreenRecord(Record& record) {
    if constexpr (requires { record.Reset(); })
        record.Reset();
    else
        record = Record{};
}

template <class Screen> void NewOnScreen(Screen& screen) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    ResetScreenRecord(screen.*table.record);
    ClearRecordFields(screen);
    if (table.newRecordShown != nullptr) (screen.*table.newRecordShown)();
    for (const auto& f : table.fields) {
        if (kelComponent* control = FieldControl(screen, f)) {
            kelComponent::setFocus(control);
            return;
        }
    }
}

template <class Screen> int32_t SaveOnScreen(Screen& screen, int32_t closing) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    auto& record = screen.*table.record;
    if (table.prepareSave != nullptr && !(screen.*table.prepareSave)()) return 0;
    // Entered into a copy: a refused save leaves the record as it was loaded.
    auto entered = record;
    ReadRecordFields(screen, entered);
    if (!SaveCheckedRecord(screen, entered)) return 0;
    record = entered;
    if (table.recordSaved != nullptr) (screen.*table.recordSaved)(closing);
    if (closing) {
        if (table.result != nullptr) screen.*table.result = 1;
        screen.close();
    } else {
        NewOnScreen(screen);
    }
    return 1;
}

template <class Screen> void EditOnScreen(Screen& screen) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    auto& record = screen.*table.record;
    if (table.pickRecord == nullptr || !(screen.*table.pickRecord)(record)) return;
    ShowRecordFields(screen, record);
    if (table.recordShown != nullptr) (screen.*table.recordShown)();
    if (table.deleteButton != nullptr) (screen.*table.deleteButton).setEnabled(1);
}

// 1 when the record was removed.
template <class Screen> int32_t DeleteOnScreen(Screen& screen) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    auto& record = screen.*table.record;
    using Record = std::remove_cvref_t<decltype(record)>;
    // A settings structure is never removed.
    if constexpr (requires { record.keluid; }) {
        if (record.keluid.isEmpty()) return 0;
        if (table.prepareDelete != nullptr && !(screen.*table.prepareDelete)()) return 0;
        if (!RemoveOnScreen<Screen, Record>(screen, record.keluid)) return 0;
        ScreenBoxOwner(screen).showInformation(table.deletedMessage, kelString());
        ResetScreenRecord(record);
        ClearRecordFields(screen);
        if (table.deleteButton != nullptr) (screen.*table.deleteButton).setEnabled(0);
        return 1;
    }
    return 0;
}

template <class Screen> void CloseScreen(Screen& screen) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    if (table.closeQuestion != nullptr && RecordFieldsChanged(screen, screen.*table.record)) {
        const int32_t answer =
            screen.askQuestion(table.closeQuestion, table.closeTitle, kelComponent::askYesNo);
        if (answer == kelComponent::answeredYes) {
            SaveOnScreen(screen, 1);
            return;
        }
    }
    if (table.result != nullptr) screen.*table.result = 0;
    screen.close();
}

// Runs the step of the cycle button that fired; 0 when the event came from none of them.
template <class Screen> int32_t RecordScreenAction(Screen& screen, const ActionEvent& event) {
    const auto& table = RecordScreenAccess::Table<Screen>();
    const int64_t source = event.getSourceId();
    auto fired = [&](kelButton Screen::*button) {
        return button != nullptr && (screen.*button).getId() == source;
    };
    if (fired(table.saveButton))
        SaveOnScreen(screen, 0);
    else if (fired(table.saveAndCloseButton))
        SaveOnScreen(screen, 1);
    else if (fired(table.closeButton))
        CloseScreen(screen);
    else if (fired(table.editButton))
        EditOnScreen(screen);
    else if (fired(table.deleteButton))
        DeleteOnScreen(screen);
    else
        return 0;
    return 1;
}

// The dialog of a screen that edits one record: okPressed is Save and Close (Enter reaches it only
// where the screen sets setOkOnEnter, as a window's flags are off unless set), cancelPressed and the
// close box are Close, and the cycle's buttons run their steps. A screen with buttons of its own overrides
// actionPerformed and hands the rest to RecordScreenAction.
template <class Screen> class RecordScreenDialog : public kelDialog {
public:
    void okPressed() override { SaveOnScreen(self(), 1); }
    void cancelPressed() override { CloseScreen(self()); }
    void closeRequested() override {
        if (keepOpenOnCloseRequest == 0) CloseScreen(self());
    }
    void actionPerformed(const ActionEvent& event) override { RecordScreenAction(self(), event); }

private:
    Screen& self() { return static_cast<Screen&>(*this); }
};
