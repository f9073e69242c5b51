// "Send Email": composes one e-mail to a customer (or any one address) with at most one attached
// file and sends it through the e-mail profile. The opener may preset the recipient.
//
// Life: constructed -> the opener sets the preset address -> doModal: result 0 -> Send (the button,
// Enter outside the message) checks the recipient, subject and message, sends; sent: a box, result 1,
// close; refused or failed: a box, stays open with everything as typed | Cancel: result 0, close.
// The dialog never closes with result 1 without having sent.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class SendEmailDialog : public kelDialog {
public:
    SendEmailDialog();
    ~SendEmailDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SendEmail(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    // Enter sends, except in the message, where it breaks the line.
    void enterKeyPressed(const KeyEvent& event) override;

    void SendEmail();
    void Cancel();
    void ChooseCustomer();
    void AttachFile();
    int32_t GetResult() const { return result; }

    // One recipient: one "@", nothing before or after it missing, no line break, blank, ",", ";", "<"
    // or ">" (which would name further recipients or a display name).
    static int32_t IsSingleAddress(const kelString& address);

    kelString presetAddress;

    kelLabel addressLabel;
    kelLabel subjectLabel;
    kelLabel messageLabel;
    kelLabel attachmentLabel;
    kelTextField addressField;
    kelTextField subjectField;
    kelTextField attachmentField;
    kelTextArea messageArea;
    kelButton customerButton;
    kelButton attachButton;
    kelButton sendButton;
    kelButton cancelButton;

private:
    int32_t result = 0;
};
