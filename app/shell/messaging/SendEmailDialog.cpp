/*
 * Collects a recipient, subject, message and optional file, and sends them as one e-mail. The
 * address can come from the opener, from typing or from the customer picker, and all three meet in
 * addressField, which SendEmail reads. SendEmail runs its checks in screen order and stops at the
 * first that fails, before a profile is loaded or anything is sent. The result turns 1 only after
 * a successful send.
 */
#include "app/shell/messaging/SendEmailDialog.h"

#include <vector>

#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelEmail.h"
#include "core/kelFile.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "records/Customer.h"

namespace {

// Blanks, tabs and line breaks only.
bool isBlank(const kelString& text) {
    // An empty text skips the loop and counts as blank. Looking at the characters in place avoids
    // trimming, so the message keeps its own indentation and line breaks.
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
    }
    return true;
}

} // namespace

SendEmailDialog::SendEmailDialog() {
    addressLabel.setText(u"Email Address:");
    subjectLabel.setText(u"Subject:");
    messageLabel.setText(u"Message:");
    attachmentLabel.setText(u"Attachment:");
    customerButton.setText(u"Customer");
    customerButton.setImage(kelStandardDialog::imagePath(u"select.gif"), 0);
    attachButton.setText(u"Attach File");
    attachButton.setImage(kelStandardDialog::imagePath(u"attach.gif"), 0);
    sendButton.setText(u"Send Email");
    sendButton.setImage(kelStandardDialog::imagePath(u"sendemail.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    for (kelButton* button : {&customerButton, &attachButton, &sendButton, &cancelButton})
        button->setActionHandler(this);
}

void SendEmailDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Send Email");
    setSize(650, 330);
    setCentered(1);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(10, 20, 10, 10);
    // Seven rows and five columns. The message starts in row 2 and spans two rows, so it takes in
    // the stretching row 3 and grows with the space there; row 5 is a gap above the buttons.
    for (int32_t h : {30, 30, 30, kelTablePanel::stretch, 30, 10, 30})
        pane->addRow(h, -1);
    for (int32_t w : {160, kelTablePanel::stretch, 120, 5, 120})
        pane->addColumn(w, -1);
    pane->add(&addressLabel, 0, 0, 1, 1);
    pane->add(&addressField, 1, 0, 2, 1);
    pane->add(&customerButton, 4, 0, 1, 1);
    pane->add(&subjectLabel, 0, 1, 1, 1);
    pane->add(&subjectField, 1, 1, 4, 1);
    pane->add(&messageLabel, 0, 2, 1, 1);
    pane->add(&messageArea, 1, 2, 4, 2);
    pane->add(&attachmentLabel, 0, 4, 1, 1);
    pane->add(&attachmentField, 1, 4, 4, 1);
    pane->add(&attachButton, 1, 6, 1, 1);
    pane->add(&sendButton, 2, 6, 1, 1);
    pane->add(&cancelButton, 4, 6, 1, 1);
    // Copied here and not in the constructor, because the opener sets presetAddress on the
    // finished object. A later change to presetAddress does not reach the field.
    addressField.setText(presetAddress);
    // Disabled so that the path comes from AttachFile and is not typed.
    attachmentField.setEnabled(0);
    result = 0;
}

void SendEmailDialog::enterKeyPressed(const KeyEvent& event) {
    // The key is handed on to the message area, and the return keeps the same key press from
    // sending the e-mail as well.
    if (getFocusedComponent() == &messageArea) {
        messageArea.enterKeyPressed(event);
        return;
    }
    SendEmail();
}

void SendEmailDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == customerButton.getId())
        ChooseCustomer();
    else if (source == attachButton.getId())
        AttachFile();
    else if (source == sendButton.getId())
        SendEmail();
    else if (source == cancelButton.getId())
        Cancel();
}

void SendEmailDialog::ChooseCustomer() {
    // With all four flags 0 the picker shows neither the new-customer nor the walk-in button.
    CustomerSearchDialog picker(0, 0, 0, 0);
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display)) return;
    Customer customer;
    if (!customer.FindByKeluid(key)) return;
    // The picker hands back just a key and a display text, hence the record lookup for the
    // address. A customer without an e-mail address empties the field, and SendEmail then asks for
    // one.
    addressField.setText(customer.Email);
}

void SendEmailDialog::AttachFile() {
    std::vector<kelString> chosen;
    // A cancelled choice keeps the earlier attachment; a new one replaces it, as only the first
    // chosen file is used.
    if (!kelFile::browseForFile(this, chosen, 1, u"File to Attach (*.txt)") || chosen.empty()) return;
    attachmentField.setText(chosen[0]);
}

int32_t SendEmailDialog::IsSingleAddress(const kelString& address) {
    // -1 means that no "@" was met yet; otherwise this is the index of the one found.
    int32_t at = -1;
    for (int32_t i = 0; i < address.length(); ++i) {
        const char16_t c = address.charAt(i);
        if (c == u'\r' || c == u'\n' || c == u' ' || c == u'\t' || c == u',' || c == u';' || c == u'<' ||
            c == u'>')
            return 0;
        if (c == u'@') {
            if (at >= 0) return 0;
            at = i;
        }
    }
    // The "@" may be neither first nor last. "a@b" has it at 1 with length 3, and 1 > 0 and 1 < 2
    // hold. "@b" fails the first test with 0, "a@" the second with 1 < 1. A text without "@" fails
    // with -1.
    return at > 0 && at < address.length() - 1 ? 1 : 0;
}

void SendEmailDialog::SendEmail() {
    kelString address = addressField.getText();
    // Trimmed before the address check, which would refuse blanks at the ends.
    address.trim();
    if (address.isEmpty()) {
        showError(u"Please enter a email address or select a customer with a valid email address",
                  kelString());
        return;
    }
    if (!IsSingleAddress(address)) {
        showError(u"Please enter one email address, without \",\", \";\", \"<\" or \">\"", kelString());
        return;
    }
    kelString subject = subjectField.getText();
    // Trims the local copy for the test alone; the send below reads the field again and passes the
    // subject as typed.
    if (subject.trim().isEmpty()) {
        showError(u"Please enter a subject", kelString());
        return;
    }
    const kelString message = messageArea.getText();
    if (isBlank(message)) {
        showError(u"Please enter a message", kelString());
        return;
    }
    EmailProfile profile;
    if (!LoadEmailSettings(profile)) return;
    kelEmail email;
    // The profile has to be applied before send, as it is the only source of account settings in
    // this method.
    ApplyEmailProfile(email, profile);
    if (!attachmentField.getText().isEmpty()) email.addAttachment(attachmentField.getText());
    if (!email.send(address, subjectField.getText(), message)) {
        showError(email.getLastError(), u"Error sending email");
        return;
    }
    showInformation(kelString(u"Email sent to ") + address, u"Email sent...");
    // Set after the send succeeded and before close, so an opener that reads GetResult after
    // doModal sees 1.
    result = 1;
    close();
}

void SendEmailDialog::Cancel() {
    result = 0;
    close();
}
