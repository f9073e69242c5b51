/*
 * Edits one fuel type, which may be a blend of up to two grades, and checks the blend before the
 * entry is accepted. The constructor fills the category list with fixed texts and both grade lists
 * with the active fuel types. CheckEntry then works on the entered record, not on the controls: it
 * sets the code, clears percentages that do not count and tests the sum of the rest.
 */
#include "app/gas_repair/setup/FuelTypeDialog.h"

#include <cmath>

#include "records/RecordRecordset.h"

namespace {

// The shares of a blend are decimals; their sum may miss 100 by rounding, never by more.
constexpr double blendTolerance = 0.005;

} // namespace

const RecordScreenTable<FuelTypeDialog, FuelType>& FuelTypeDialog::ScreenTable() {
    using D = FuelTypeDialog;
    using enum FieldKind;
    // The blend fields are not marked required, because whether they are needed depends on
    // IsBlended; CheckEntry decides that.
    static const RecordScreenTable<D, FuelType> table{
        .fields = {{.caption = u"Name:",
                    .control = &D::nameField,
                    .member = &FuelType::Name,
                    .kind = Trimmed,
                    .required = true,
                    .missing = {u"Please enter the name of the fuel type", u""}},
                   {.caption = u"Fuel Category:",
                    .control = &D::categoryList,
                    .member = &FuelType::FuelCategory,
                    .required = true,
                    .missing = {u"Please select the fuel category", u""}},
                   {.caption = u"This Fuel Is a Blend of the Following Grade(s):",
                    .control = &D::blendedBox,
                    .member = &FuelType::IsBlended,
                    .kind = Flag},
                   {.caption = u"Blend Grade-1:", .control = &D::grade1List, .member = &FuelType::Blend1ID},
                   {.caption = u"%:", .control = &D::grade1PercentField, .member = &FuelType::Blend1Percent, .kind = Amount},
                   {.caption = u"Blend Grade-2:", .control = &D::grade2List, .member = &FuelType::Blend2ID},
                   {.caption = u"%:", .control = &D::grade2PercentField, .member = &FuelType::Blend2Percent, .kind = Amount}},
    };
    return table;
}

FuelTypeDialog::FuelTypeDialog() { InitControls(); }

void FuelTypeDialog::InitControls() {
    // Six labels serve seven fields, as the check box carries its own text. From there on the
    // label numbers lag one behind the table: Blend Grade-1 is entry 3 but labels[2].
    const char16_t* const captions[6] = {u"Name:", u"Fuel Category:", u"Blend Grade-1:", u"%:", u"Blend Grade-2:", u"%:"};
    for (int32_t i = 0; i < 6; ++i) labels[i].setText(captions[i]);
    blendedBox.setText(u"This Fuel Is a Blend of the Following Grade(s):");
    // Each text is both shown and used as the item's value, so rewording one also changes what
    // FuelCategory holds.
    for (const char16_t* category : {u"UNLEADED", u"DIESEL", u"NATURAL GAS", u"OTHER"})
        categoryList.addItem(category, category, 1);
    grade1List.removeAllItems();
    grade2List.removeAllItems();
    RecordRecordset recordset;
    // An early return leaves both grade lists empty, as does a table without active fuel types.
    // The dialog still opens then, which is how the first fuel type can be entered, as one that is
    // not a blend.
    if (!recordset.AddFilter(u"IsActive", u"<>", u"N") || !recordset.Open(FuelType::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        FuelType grade;
        grade.Load(recordset.Id());
        grade1List.addItem(grade.Name, grade.keluid, 1);
        grade2List.addItem(grade.Name, grade.keluid, 1);
    }
}

void FuelTypeDialog::LayOutEntry(kelTablePanel& pane) {
    setSize(500, 340);
    setTitle(u"Fuel Type");
    pane.setMargins(20, 20, 20, 20);
    for (int32_t w : {120, 100, 100, 40, 60}) pane.addColumn(w, -1);
    for (int32_t h : {30, 30, 30, 30, 30, 20, 30}) pane.addRow(h, -1);
    pane.add(&labels[0], 0, 0, 1, 1);
    pane.add(&nameField, 1, 0, 4, 1);
    pane.add(&labels[1], 0, 1, 1, 1);
    pane.add(&categoryList, 1, 1, 2, 1);
    pane.add(&blendedBox, 1, 2, 4, 1);
    pane.add(&labels[2], 0, 3, 1, 1);
    pane.add(&grade1List, 1, 3, 2, 1);
    pane.add(&labels[3], 3, 3, 1, 1);
    pane.add(&grade1PercentField, 4, 3, 1, 1);
    pane.add(&labels[4], 0, 4, 1, 1);
    pane.add(&grade2List, 1, 4, 2, 1);
    pane.add(&labels[5], 3, 4, 1, 1);
    pane.add(&grade2PercentField, 4, 4, 1, 1);
    pane.add(&okButton, 1, 6, 1, 1);
    pane.add(&cancelButton, 2, 6, 1, 1);
}

// Returns 1 to accept and 0 to refuse after a message. The record comes by reference, so the
// values set here are part of what is accepted.
int32_t FuelTypeDialog::CheckEntry(FuelType& entered) {
    // The list shows the grade by its name, so its code follows the name.
    entered.Code = entered.Name;
    // Percentages typed before the box was unticked are dropped here, while the chosen grades stay
    // in the record as entered.
    if (!entered.IsBlended) {
        entered.Blend1Percent = 0.0;
        entered.Blend2Percent = 0.0;
        return 1;
    }
    if (entered.Blend1ID.isEmpty() && entered.Blend2ID.isEmpty()) {
        showError(u"You indicated this fuel is a blend of other fuels, you must specify the fuel types that are "
                  u"blended to make up this fuel",
                  u"");
        return 0;
    }
    // A percentage without a grade must not count, so this comes before the sum. With 60 for the
    // first grade and 40 beside an empty second one, the sum is 60 and the entry is refused; a
    // single grade needs 100.
    if (entered.Blend1ID.isEmpty()) entered.Blend1Percent = 0.0;
    if (entered.Blend2ID.isEmpty()) entered.Blend2Percent = 0.0;
    // The distance from 100 is compared because sums of doubles are seldom exact: 100.002 is off
    // by 0.002 and passes, 99.99 is off by 0.01 and is refused.
    if (std::fabs(entered.Blend1Percent + entered.Blend2Percent - 100.0) > blendTolerance) {
        showError(u"The total percentage of the blend must be 100", u"");
        return 0;
    }
    return 1;
}
