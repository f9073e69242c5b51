// "Email Setup": the administrator edits the e-mail profile (EmailProfile.h). The profile it writes
// always sends by SMTP (use-MAPI "N", no MAPI profile).
//
// The password never shows: both password fields start empty and hide what is typed. Left empty they
// keep the stored password; typed, the two must agree and replace it.
//
// Life: constructed (fields from the stored profile, port "25" without one) -> doModal -> OK:
// SaveEmailSettings; written: result 1, close; refused or not written: a box, stays open with the
// fields as typed | Cancel: result 0, close. The cycle is the record screen's
// (app/shell/setup/RecordScreen.h) over the profile file's record.
#pragma once

#include <cstdint>

#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"

class EmailSettingsDialog : public RecordScreenDialog<EmailSettingsDialog> {
public:
    EmailSettingsDialog();
    ~EmailSettingsDialog() override = default;

    static const RecordScreenTable<EmailSettingsDialog, EmailProfile>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveAndClose(); }
    void actionPerformed(const ActionEvent& event) override;

    void InitControls();
    void SaveAndClose();
    int32_t GetResult() const { return result; }
    // The password the profile holds now; a save with both password fields empty keeps it.
    const kelString& GetStoredPassword() const { return storedPassword; }

    kelLabel hostLabel;
    kelLabel portLabel;
    kelLabel accountLabel;
    kelLabel passwordLabel;
    kelLabel confirmLabel;
    kelLabel fromLabel;
    kelCheckBox sslBox;
    kelTextField hostField;
    kelTextField portField;
    kelTextField accountField;
    kelTextField passwordField;
    kelTextField confirmField;
    kelTextField fromField;
    kelButton helpButton;
    kelButton okButton;
    kelButton cancelButton;

private:
    friend RecordScreenAccess;
    int32_t StoreSettings(EmailProfile& entered, kelString& error);

    // The stored profile (port "25" without one).
    EmailProfile stored;
    kelString storedPassword;
    int32_t result = 0;
};

// Checks the dialog's fields and writes the profile; 1 when the whole file was written. A password
// and a confirmation that differ (letter case counts; blanks at the ends do not), or a password too
// long for its slot, are refused with a box and nothing is written.
int32_t SaveEmailSettings(EmailSettingsDialog& dialog);
