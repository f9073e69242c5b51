/*
 * Edits one stored e-mail profile through a table that pairs on-screen controls with profile
 * members. The constructor loads the profile and fills the fields; windowOpening then lays the
 * controls out and resets the result. The password stays outside the table: it is held apart in
 * storedPassword and merged back when SaveEmailSettings builds a new profile from the screen. The
 * table names StoreSettings as its save step, and that passes the work on to SaveEmailSettings.
 */
#include "app/shell/messaging/EmailSettingsDialog.h"

#include "app/shell/messaging/EmailProfile.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

namespace {

const char16_t* const helpText =
    u"To send through an account at a public webmail provider:\n"
    u"1. Check \"Use SSL (Enable Secure Connection)\".\n"
    u"2. Enter the provider's SMTP server as Server/Host, and port 465 or 587.\n"
    u"3. Enter the account's e-mail address and its password.\n"
    u"4. Enter the same address as From Email.\n"
    u"If sending still fails with these settings, allow less secure applications to use the account in "
    u"the account's settings at the provider.";

} // namespace

EmailSettingsDialog::EmailSettingsDialog() {
    InitControls();
}

// The static table is built once, on the first call, and serves every instance, because it holds
// member pointers and not the controls of one dialog.
const RecordScreenTable<EmailSettingsDialog, EmailProfile>& EmailSettingsDialog::ScreenTable() {
    using D = EmailSettingsDialog;
    using P = EmailProfile;
    // The password is never shown: SaveEmailSettings takes it from the two password fields.
    static const RecordScreenTable<D, P> table{
        .fields = {{u"Use SSL (Enable Secure Connection)", &D::sslBox, &P::useSsl, FieldKind::Flag},
                   {u"Server/Host:", &D::hostField, &P::host},
                   {u"Port No:", &D::portField, &P::port},
                   {u"Email Address:", &D::accountField, &P::accountAddress},
                   {u"From Email:", &D::fromField, &P::fromAddress}},
        .record = &D::stored,
        // OK saves and closes, Cancel closes.
        .saveAndCloseButton = &D::okButton,
        .closeButton = &D::cancelButton,
        .saveRecord = &D::StoreSettings,
    };
    return table;
}

void EmailSettingsDialog::InitControls() {
    helpButton.setText(u"Help");
    helpButton.setImage(kelStandardDialog::imagePath(u"help.gif"), 0);
    okButton.setText(u"OK");
    okButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    for (kelButton* button : {&helpButton, &okButton, &cancelButton})
        button->setActionHandler(this);
    // Takes its caption from row 0 of the table, so the SSL row has to stay first there.
    sslBox.setText(ScreenTable().fields[0].caption);
    passwordField.setPasswordMode();
    confirmField.setPasswordMode();
    // Apart from the two password captions, these texts also stand in ScreenTable; a caption
    // changed here has to be changed there too, or the two differ.
    const struct {
        kelLabel* label;
        const char16_t* text;
    } captions[] = {{&hostLabel, u"Server/Host:"},         {&portLabel, u"Port No:"},
                    {&accountLabel, u"Email Address:"},    {&passwordLabel, u"Password:"},
                    {&confirmLabel, u"Confirm Password:"}, {&fromLabel, u"From Email:"}};
    for (const auto& caption : captions) {
        caption.label->setText(caption.text);
        caption.label->setAlignment(kelAlignment::right);
    }
    hostField.setMaxLength(250);
    portField.setMaxLength(20);
    accountField.setMaxLength(100);
    passwordField.setMaxLength(100);
    confirmField.setMaxLength(100);
    fromField.setMaxLength(250);
    // Set before the load, so that a stored profile's port replaces it and a failed load leaves 25
    // on the screen.
    portField.setText(u"25");

    // Without a profile storedPassword stays empty, so a save with both password fields empty then
    // carries an empty password.
    if (!LoadEmailSettings(stored)) return;
    ShowRecordFields(*this, stored);
    // The stored password is kept, not shown.
    storedPassword = stored.password;
}

void EmailSettingsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Email Setup");
    setCentered(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setBorderTitle(u"SMTP Account Information");
    pane->setMargins(20, 20, 20, 20);
    // Five columns and nine rows. Rows 0 to 6 hold the fields, row 7 is a 10-high gap and row 8
    // holds the buttons. The numbers given to add are column, row, columns spanned and rows
    // spanned: the host field at 1, 1 with span 4 covers columns 1 to 4 of row 1.
    for (int32_t w : {210, 90, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t i = 0; i < 7; ++i)
        pane->addRow(30, -1);
    pane->addRow(10, -1);
    pane->addRow(30, -1);
    pane->add(&sslBox, 1, 0, 3, 1);
    pane->add(&hostLabel, 0, 1, 1, 1);
    pane->add(&hostField, 1, 1, 4, 1);
    pane->add(&portLabel, 0, 2, 1, 1);
    pane->add(&portField, 1, 2, 1, 1);
    pane->add(&accountLabel, 0, 3, 1, 1);
    pane->add(&accountField, 1, 3, 4, 1);
    pane->add(&passwordLabel, 0, 4, 1, 1);
    pane->add(&passwordField, 1, 4, 2, 1);
    pane->add(&confirmLabel, 0, 5, 1, 1);
    pane->add(&confirmField, 1, 5, 2, 1);
    pane->add(&fromLabel, 0, 6, 1, 1);
    pane->add(&fromField, 1, 6, 4, 1);
    pane->add(&helpButton, 1, 8, 1, 1);
    pane->add(&okButton, 3, 8, 1, 1);
    pane->add(&cancelButton, 4, 8, 1, 1);
    setSize(650, 375);
}

void EmailSettingsDialog::actionPerformed(const ActionEvent& event) {
    // The record screen's handler goes first and ends the call when it has dealt with the event.
    // Help is no button of the table, so it is handled here.
    if (RecordScreenAction(*this, event)) return;
    if (event.getSourceId() == helpButton.getId()) showInformation(helpText, u"Email Settings Help...");
}

void EmailSettingsDialog::SaveAndClose() {
    SaveOnScreen(*this, 1);
}

// Both arguments stay unused: the record of the table lacks the typed password, so
// SaveEmailSettings reads the controls itself.
int32_t EmailSettingsDialog::StoreSettings(EmailProfile&, kelString&) {
    if (SaveEmailSettings(*this)) return 1;
    showWarning(u"Error saving the settings.", u"Database Error");
    return 0;
}

int32_t SaveEmailSettings(EmailSettingsDialog& dialog) {
    kelString password = dialog.passwordField.getText();
    kelString confirmation = dialog.confirmField.getText();
    password.trim();
    confirmation.trim();
    // Runs on the trimmed texts: " abc " and "abc" agree, "abc" with an empty confirmation is
    // refused, and two fields of blanks count as nothing typed.
    if ((!password.isEmpty() || !confirmation.isEmpty()) && password.compareTo(confirmation) != 0) {
        dialog.showError(u"Confirmed password and password do not match.", u"Password mismatch");
        return 0;
    }
    // Nothing typed keeps the password the profile has.
    if (password.isEmpty()) password = dialog.GetStoredPassword();
    if (!PasswordFitsEmailProfile(password)) {
        dialog.showError(u"The password is too long", u"Password too long");
        return 0;
    }
    EmailProfile profile;
    // Fills just the members listed in the table; the password and the MAPI flag have no row there
    // and are set by hand below.
    ReadRecordFields(dialog, profile);
    profile.password = password;
    profile.useMapi = u"N";
    return WriteEmailSettings(profile);
}
