// The form of the company profile dialog: the company's name and address as they head every receipt,
// and its telephone, fax and e-mail address to edit. "Save" writes the three when any of them differs
// from what was loaded (letter case counts: "Shop@x.com" is not "shop@x.com") and closes the dialog;
// without a change it says "Nothing has changed" and stays. Every later printout loads the profile
// again, so the next receipt shows what was saved.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelSeparator.h"

class CompanyProfilePanel : public kelTablePanel, public kelActionHandler {
public:
    // What the profile holds of each edited text, at most.
    static constexpr int32_t telephoneWidth = 48;
    static constexpr int32_t faxWidth = 48;
    static constexpr int32_t emailWidth = 98;

    CompanyProfilePanel();
    ~CompanyProfilePanel() override = default;

    void BuildPanel();
    // 1 when the profile was written (the dialog then closes); 0 when nothing changed or the write
    // failed, the dialog open with the entries as typed.
    int32_t SaveProfile();
    void actionPerformed(const ActionEvent& event) override;

    kelString loadedTelephone;
    kelString loadedFax;
    kelString loadedEmail;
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
    kelTextField telephoneField;
    kelButton saveButton;
    kelButton cancelButton;
};
