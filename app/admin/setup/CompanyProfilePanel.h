// The form of the company profile dialog: the company's name and address as they head every receipt,
// and below them the name, both address lines, the telephone, fax and e-mail address to edit (each
// cut to what the profile holds; the telephone in the shop's telephone format, kept as it shows). "Save" writes them when any differs from what was loaded (letter
// case counts: "Shop@x.com" is not "shop@x.com") and closes the dialog; without a change it says
// "Nothing has changed" and stays; an empty company name is refused (the profile would go back to
// the first-run defaults). Every later printout loads the profile again, so the next receipt shows
// what was saved. The cycle is the record screen's (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelSeparator.h"

class CompanyProfilePanel : public kelTablePanel, public kelActionHandler {
public:
    // What the profile holds of each edited text, at most.
    static constexpr int32_t companyNameWidth = 98;
    static constexpr int32_t addressLineWidth = 98;
    static constexpr int32_t telephoneWidth = 48;
    static constexpr int32_t faxWidth = 48;
    static constexpr int32_t emailWidth = 98;

    // The texts the panel edits, as loaded when it was filled (the change test compares with them).
    struct Entries {
        kelString companyName;
        kelString addressLine1;
        kelString addressLine2;
        kelString telephone;
        kelString fax;
        kelString email;
    };

    CompanyProfilePanel();
    ~CompanyProfilePanel() override = default;

    static const RecordScreenTable<CompanyProfilePanel, Entries>& ScreenTable();

    void BuildPanel();
    // 1 when the profile was written (the dialog then closes); 0 when nothing changed or the write
    // failed, the dialog open with the entries as typed.
    int32_t SaveProfile();
    void actionPerformed(const ActionEvent& event) override;

    kelLabel telephoneLabel;
    kelLabel faxLabel;
    kelLabel emailLabel;
    kelLabel companyNameLabel;
    kelLabel addressLine1Label;
    kelLabel addressLine2Label;
    kelTextField emailField;
    kelTextField faxField;
    kelLabel headingLabel;
    kelSeparator separator;
    // In the shop's telephone format, and stored and printed as it shows there.
    kelMaskedField telephoneField;
    kelLabel companyNameCaption;
    kelTextField companyNameField;
    kelLabel addressLine1Caption;
    kelTextField addressLine1Field;
    kelLabel addressLine2Caption;
    kelTextField addressLine2Field;
    kelButton saveButton;
    kelButton cancelButton;

private:
    int32_t EntriesChanged();
    int32_t StoreProfile(Entries& entered, kelString& error);

    Entries loaded;
};
