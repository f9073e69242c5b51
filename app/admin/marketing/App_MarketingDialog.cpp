#include "app/admin/marketing/App_MarketingDialog.h"

#include "app/shell/CompanyProfile.h"
#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/messaging/SendEmailDialog.h"
#include "app/shell/messaging/SmsSending.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelEmail.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelWindow.h"
#include "records/Customer.h"

namespace {

// What one campaign did, as its closing box counts it.
struct CampaignCount {
    int32_t sent = 0;
    int32_t skipped = 0;
    int32_t failed = 0;
};

kelString summary(const char16_t* what, const char16_t* skippedFor, const CampaignCount& count) {
    return kelString(what) + u" sent: " + kelString(count.sent) + u"\nSkipped (" + skippedFor + u"): " +
           kelString(count.skipped) + u"\nFailed: " + kelString(count.failed);
}

} // namespace

void App_MarketingDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Email/SMS Marketing Campaign");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&emailButton, u"Send Emails", u"sendemail.gif"},
                               {&smsButton, u"Send SMS", u"sendsms.gif"},
                               {&filterButton, u"Filter", u"filter.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    firstNameLabel.setText(u"First Name:");
    lastNameLabel.setText(u"Last Name:");
    customerNameLabel.setText(u"Customer Name:");

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {120, 120, 120, 120, 120, 120, kelTablePanel::stretch, 120}) pane->addColumn(width, -1);
    for (int32_t height : {30, 30, 30, 10, kelTablePanel::stretch, 15, 30}) pane->addRow(height, -1);
    pane->add(&firstNameLabel, 0, 0, 1, 1);
    pane->add(&firstNameField, 1, 0, 2, 1);
    pane->add(&lastNameLabel, 0, 1, 1, 1);
    pane->add(&lastNameField, 1, 1, 2, 1);
    pane->add(&customerNameLabel, 0, 2, 1, 1);
    pane->add(&customerNameField, 1, 2, 2, 1);
    pane->add(&filterButton, 7, 0, 1, 1);
    pane->add(&customerGrid, 0, 4, 8, 1);
    pane->add(&emailButton, 0, 6, 1, 1);
    pane->add(&smsButton, 4, 6, 1, 1);
    pane->add(&closeButton, 7, 6, 1, 1);

    customerGrid.setTitle(u"Email/SMS Marketing");
    customerGrid.setShowRowNumbers(0);
    customerGrid.addColumn(u"Name", u"Customer Name", 30, kelAlignment::left, 0, 1, kelString());
    customerGrid.addColumn(u"FirstName", u"First Name", 30, kelAlignment::left, 0, 1, kelString());
    customerGrid.addColumn(u"LastName", u"Last Name", 30, kelAlignment::left, 0, 1, kelString());
    customerGrid.addColumn(u"AddressLine2", u"City and State", 40, kelAlignment::left, 0, 1, kelString());
    ApplyFilter();
}

void App_MarketingDialog::okPressed() {
    result = 1;
    close();
}

void App_MarketingDialog::cancelPressed() {
    result = 0;
    close();
}

void App_MarketingDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId())
        okPressed();
    else if (source == filterButton.getId())
        ApplyFilter();
    else if (source == emailButton.getId())
        SendEmails();
    else if (source == smsButton.getId())
        SendSms();
}

void App_MarketingDialog::ApplyFilter() {
    customerGrid.clearFilters();
    customerGrid.addFilter(u"IncludeInMarketing", u"<>", u"N", 0, 0);
    struct NameFilter {
        kelTextField* field;
        const char16_t* column;
    };
    for (const NameFilter& f : {NameFilter{&firstNameField, u"FirstName"}, NameFilter{&lastNameField, u"LastName"},
                                NameFilter{&customerNameField, u"Name"}}) {
        kelString text = f.field->getText();
        text.trim();
        if (!text.isEmpty()) customerGrid.addFilter(f.column, u"contains", text, 0, 0);
    }
    customerGrid.open(Customer::TableName(), kelString(), 1);
    customerGrid.repaint();
}

void App_MarketingDialog::SendEmails() {
    const int64_t rows = customerGrid.storeRowCount();
    if (rows <= 0) {
        showError(u"There are no customers to email", u"");
        return;
    }
    kelString message(u"Type the email message here...");
    if (!askNote(this, u"Email Marketing Message", message, u"")) return;
    EmailProfile profile;
    if (!LoadEmailSettings(profile)) {
        showError(u"Error retrieving the email profile", u"");
        return;
    }
    setCursor(kelWindow::CursorWait);
    CompanyProfile company;
    LoadCompanyProfile(GetDatabase(), company);
    const kelString subject = CompanyProfileText(company.companyName);
    kelEmail email;
    ApplyEmailProfile(email, profile);
    CampaignCount count;
    for (int64_t row = 0; row < rows; ++row) {
        kelString address;
        customerGrid.getCellValue(row, u"Email", address);
        address.trim();
        if (!SendEmailDialog::IsSingleAddress(address)) {
            ++count.skipped;
            continue;
        }
        if (email.send(address, subject, message))
            ++count.sent;
        else
            ++count.failed;
    }
    setCursor(kelWindow::CursorArrow);
    showInformation(summary(u"Emails", u"no valid e-mail address", count), u"Email Marketing");
}

void App_MarketingDialog::SendSms() {
    const int64_t rows = customerGrid.storeRowCount();
    if (rows <= 0) {
        showError(u"There are no customers to send SMS to", u"");
        return;
    }
    kelString text;
    int32_t plain = 0;
    if (!askString(this, u"Text of the Message to Send:", text, plain, u"SMS Message") || text.isEmpty()) return;
    // The messages go out through the e-mail profile: without one, none would.
    EmailProfile profile;
    if (!LoadEmailSettings(profile)) {
        showError(u"Error retrieving the email profile", u"");
        return;
    }
    setCursor(kelWindow::CursorWait);
    CampaignCount count;
    for (int64_t row = 0; row < rows; ++row) {
        kelString key, number, error;
        customerGrid.getCellValue(row, u"keluid", key);
        customerGrid.getCellValue(row, u"SMSNumber", number);
        number.trim();
        if (number.isEmpty() || BuildSmsAddress(key, error).isEmpty()) {
            ++count.skipped;
            continue;
        }
        if (SendSmsToCustomer(key, text, error, 0))
            ++count.sent;
        else
            ++count.failed;
    }
    setCursor(kelWindow::CursorArrow);
    showInformation(summary(u"Text messages", u"no SMS number or carrier", count), u"SMS Marketing");
}

void RunMarketingDialog(kelComponent* owner) {
    App_MarketingDialog dialog;
    dialog.doModal(owner);
}
