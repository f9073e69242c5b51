/*
 * Builds the company profile form and stores its edits. The constructor does the whole set-up: it
 * captions and places the controls, reads the telephone mask and the stored profile, and remembers
 * the shown texts in loaded. Saving runs through the shared record screen code, which finds the
 * buttons and two hooks in ScreenTable: EntriesChanged decides whether there is anything to store,
 * and StoreProfile merges the entries into a freshly read profile.
 */
#include "app/admin/setup/CompanyProfilePanel.h"

#include "app/shell/CompanyProfile.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "db/DatabaseHooks.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/BusinessSettings.h"

namespace {

const kelColor blue(0, 0, 255);

} // namespace

// The database must be ready before a panel is constructed, because BuildPanel reads from it at
// once. A dialog that holds the panel as a member therefore causes these reads before its window
// opens.
CompanyProfilePanel::CompanyProfilePanel() {
    BuildPanel();
}

const RecordScreenTable<CompanyProfilePanel, CompanyProfilePanel::Entries>&
CompanyProfilePanel::ScreenTable() {
    using P = CompanyProfilePanel;
    using E = Entries;
    static const RecordScreenTable<P, E> table{
        .fields = {{u"Company Name:", &P::companyNameField, &E::companyName, FieldKind::Trimmed, true},
                   {u"Address Line 1:", &P::addressLine1Field, &E::addressLine1},
                   {u"Address Line 2:", &P::addressLine2Field, &E::addressLine2},
                   {u"Telephone:", &P::telephoneField, &E::telephone},
                   {u"Fax:", &P::faxField, &E::fax},
                   {u"Email Address:", &P::emailField, &E::email}},
        .record = &P::loaded,
        // "Save" saves and closes, "Cancel" closes.
        .saveButton = nullptr,
        .saveAndCloseButton = &P::saveButton,
        .closeButton = &P::cancelButton,
        .prepareSave = &P::EntriesChanged,
        .saveRecord = &P::StoreProfile,
    };
    return table;
}

void CompanyProfilePanel::BuildPanel() {
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    const kelString face = kelApplication::getDefaultFontName();
    const int32_t size = kelApplication::getDefaultFontSize();
    headingLabel.setText(u"Company Information");
    headingLabel.setAlignment(kelAlignment::left);
    headingLabel.setFont(face, size + 2, 1, 0);
    headingLabel.setForeground(blue);
    separator.setText(u"You can edit the information below");
    separator.setForeground(blue);
    for (kelLabel* label : {&companyNameLabel, &addressLine1Label, &addressLine2Label}) {
        label->setAlignment(kelAlignment::left);
        label->setFont(face, size + 1, 1, 0);
    }
    // Captions are matched by position, so the labels must stand in the order of the fields in
    // ScreenTable.
    CaptionFieldLabels<CompanyProfilePanel>({&companyNameCaption, &addressLine1Caption, &addressLine2Caption,
                                             &telephoneLabel, &faxLabel, &emailLabel});
    for (kelLabel* label : {&companyNameCaption, &addressLine1Caption, &addressLine2Caption, &telephoneLabel,
                            &faxLabel, &emailLabel})
        label->setAlignment(kelAlignment::right);
    companyNameField.setMaxLength(companyNameWidth);
    addressLine1Field.setMaxLength(addressLineWidth);
    addressLine2Field.setMaxLength(addressLineWidth);
    BusinessSettings settings;
    settings.LoadActive();
    // The telephone field follows the mask of the business settings, which is why they are loaded
    // before the field is set up.
    telephoneField.setMask(settings.TelephoneMask);
    faxField.setMaxLength(faxWidth);
    emailField.setMaxLength(emailWidth);

    setMargins(20, 20, 20, 20);
    for (int32_t width : {180, 100, 100, kelTablePanel::stretch, 100, 100}) addColumn(width, -1);
    for (int32_t height : {25, 23, 23, 20, 25, 25, 25, 25, 25, 25, 20, 30, kelTablePanel::stretch})
        addRow(height, -1);
    add(&headingLabel, 0, 0, 1, 1);
    add(&companyNameLabel, 1, 0, 5, 1);
    add(&addressLine1Label, 1, 1, 5, 1);
    add(&addressLine2Label, 1, 2, 5, 1);
    add(&separator, 0, 3, 6, 1);
    const struct {
        kelLabel* caption;
        kelComponent* field;
        int32_t span;
    } rows[] = {{&companyNameCaption, &companyNameField, 5}, {&addressLine1Caption, &addressLine1Field, 5},
                {&addressLine2Caption, &addressLine2Field, 5}, {&telephoneLabel, &telephoneField, 2},
                {&faxLabel, &faxField, 2},                     {&emailLabel, &emailField, 5}};
    // The six fields fill rows 4 to 9, below the headings and the separator. After the loop row is
    // 10, the gap of 20, so row + 1 puts the buttons in row 11.
    int32_t row = 4;
    for (const auto& r : rows) {
        add(r.caption, 0, row, 1, 1);
        add(r.field, 1, row++, r.span, 1);
    }
    add(&saveButton, 4, row + 1, 1, 1);
    add(&cancelButton, 5, row + 1, 1, 1);

    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);
    companyNameLabel.setText(CompanyProfileText(profile.companyName));
    addressLine1Label.setText(CompanyProfileText(profile.addressLine1));
    addressLine2Label.setText(CompanyProfileText(profile.addressLine2));
    // Filled by position: the texts must stand in the order in which Entries declares its members.
    Entries stored{CompanyProfileText(profile.companyName), CompanyProfileText(profile.addressLine1),
                   CompanyProfileText(profile.addressLine2), CompanyProfileText(profile.telephone),
                   CompanyProfileText(profile.fax),          CompanyProfileText(profile.email)};
    ShowRecordFields(*this, stored);
    // The texts as the fields hold them, for the change test.
    ReadRecordFields(*this, loaded);
}

int32_t CompanyProfilePanel::SaveProfile() {
    return SaveOnScreen(*this, 1);
}

// Runs before the store: 1 lets the save go on, 0 ends it after the message, so an unchanged form
// writes nothing.
int32_t CompanyProfilePanel::EntriesChanged() {
    if (RecordFieldsChanged(*this, loaded)) return 1;
    showInformation(u"Nothing has changed", u"");
    return 0;
}

int32_t CompanyProfilePanel::StoreProfile(Entries& entered, kelString&) {
    // The rest of the profile as it is stored now, not as it was when the dialog opened.
    CompanyProfile profile;
    // Without the stored profile there is nothing to merge the entries into, so a failed read ends
    // the save before any write.
    if (!LoadCompanyProfile(GetDatabase(), profile)) return 0;
    // These widths are the same constants BuildPanel sets as limits on the fields; the two uses
    // must stay in step.
    SetCompanyProfileText(profile.companyName, entered.companyName, companyNameWidth);
    SetCompanyProfileText(profile.addressLine1, entered.addressLine1, addressLineWidth);
    SetCompanyProfileText(profile.addressLine2, entered.addressLine2, addressLineWidth);
    // A new number as the field lays it out ("(503) 555-0199"), not its bare digits; an untouched one
    // as it is stored, in whatever form it was entered before.
    if (entered.telephone.compareTo(loaded.telephone) != 0)
        SetCompanyProfileText(profile.telephone, telephoneField.getLaidOutText(), telephoneWidth);
    SetCompanyProfileText(profile.fax, entered.fax, faxWidth);
    SetCompanyProfileText(profile.email, entered.email, emailWidth);
    if (!SaveCompanyProfileEdits(GetDatabase(), profile)) {
        showWarning(u"Error saving the information to the database", u"Database error");
        return 0;
    }
    return 1;
}

// The shared handler matches the event against the buttons named in ScreenTable, so a new button
// has to be entered there to have an effect.
void CompanyProfilePanel::actionPerformed(const ActionEvent& event) {
    RecordScreenAction(*this, event);
}
