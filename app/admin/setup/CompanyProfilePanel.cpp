#include "app/admin/setup/CompanyProfilePanel.h"

#include "app/shell/CompanyProfile.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "db/DatabaseHooks.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

namespace {

const kelColor blue(0, 0, 255);

} // namespace

CompanyProfilePanel::CompanyProfilePanel() {
    BuildPanel();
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
    telephoneLabel.setText(u"Telephone:");
    faxLabel.setText(u"Fax:");
    emailLabel.setText(u"Email Address:");
    for (kelLabel* label : {&telephoneLabel, &faxLabel, &emailLabel}) label->setAlignment(kelAlignment::right);
    telephoneField.setMaxLength(telephoneWidth);
    faxField.setMaxLength(faxWidth);
    emailField.setMaxLength(emailWidth);

    setMargins(20, 20, 20, 20);
    for (int32_t width : {180, 100, 100, kelTablePanel::stretch, 100, 100}) addColumn(width, -1);
    for (int32_t height : {25, 23, 23, 20, 25, 25, 25, 20, 30, kelTablePanel::stretch}) addRow(height, -1);
    add(&headingLabel, 0, 0, 1, 1);
    add(&companyNameLabel, 1, 0, 5, 1);
    add(&addressLine1Label, 1, 1, 5, 1);
    add(&addressLine2Label, 1, 2, 5, 1);
    add(&separator, 0, 3, 6, 1);
    add(&telephoneLabel, 0, 4, 1, 1);
    add(&telephoneField, 1, 4, 2, 1);
    add(&faxLabel, 0, 5, 1, 1);
    add(&faxField, 1, 5, 2, 1);
    add(&emailLabel, 0, 6, 1, 1);
    add(&emailField, 1, 6, 5, 1);
    add(&saveButton, 4, 8, 1, 1);
    add(&cancelButton, 5, 8, 1, 1);

    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);
    companyNameLabel.setText(CompanyProfileText(profile.companyName));
    addressLine1Label.setText(CompanyProfileText(profile.addressLine1));
    addressLine2Label.setText(CompanyProfileText(profile.addressLine2));
    telephoneField.setText(CompanyProfileText(profile.telephone));
    faxField.setText(CompanyProfileText(profile.fax));
    emailField.setText(CompanyProfileText(profile.email));
    loadedTelephone = telephoneField.getText();
    loadedFax = faxField.getText();
    loadedEmail = emailField.getText();
}

int32_t CompanyProfilePanel::SaveProfile() {
    const kelString telephone = telephoneField.getText(), fax = faxField.getText(), email = emailField.getText();
    if (telephone.compareTo(loadedTelephone) == 0 && fax.compareTo(loadedFax) == 0 && email.compareTo(loadedEmail) == 0) {
        showInformation(u"Nothing has changed", u"");
        return 0;
    }
    // The rest of the profile as it is stored now, not as it was when the dialog opened.
    CompanyProfile profile;
    if (!LoadCompanyProfile(GetDatabase(), profile)) return 0;
    SetCompanyProfileText(profile.telephone, telephone, telephoneWidth);
    SetCompanyProfileText(profile.fax, fax, faxWidth);
    SetCompanyProfileText(profile.email, email, emailWidth);
    if (!SaveCompanyProfileEdits(GetDatabase(), profile)) {
        showWarning(u"Error saving the information to the database", u"Database error");
        return 0;
    }
    close();
    return 1;
}

void CompanyProfilePanel::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == saveButton.getId())
        SaveProfile();
    else if (event.getSourceId() == cancelButton.getId())
        close();
}
