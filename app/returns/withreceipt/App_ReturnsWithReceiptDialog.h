// "Customer Returns with Receipt": the return with a receipt (App_ReturnsWithReceipt) with "Print" and
// "Close". The home panels open it with no customer and read nothing back; every return and refund is
// already stored, so Close, Enter and Escape close without a question.
#pragma once

#include <cstdint>

#include "app/returns/withreceipt/App_ReturnsWithReceipt.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_ReturnsWithReceiptDialog : public kelDialog {
public:
    App_ReturnsWithReceiptDialog() = default;
    ~App_ReturnsWithReceiptDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    int32_t windowClosing(const WindowEvent&) override { return 1; }

    void Accept();
    void Cancel();

    App_ReturnsWithReceipt returnsPanel;
    kelButton printButton;
    kelButton closeButton;
    // 1 after the accepting close (Enter), 0 otherwise.
    int32_t result = 0;
};
