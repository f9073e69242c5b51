// "Customer Quote": the quote panel in its modal window with a title and Save and Cancel. The
// wholesale home panel opens it from "Quote" and ignores its result.
//
// Life: constructed -> doModal: windowOpening (maximised, result 0) -> Save (okPressed): a quote that
// is saved closes with result 1 and savedQuoteId, one that is refused keeps the dialog open | Cancel
// (cancelPressed), Escape, the close box: result 0 and close. Every close first offers to save pending
// changes; a chosen save that fails keeps the dialog open.
#pragma once

#include <cstdint>

#include "app/returns/App_Quote.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/platform/kelDialog.h"

class App_QuoteDialog : public kelDialog {
public:
    App_QuoteDialog();
    ~App_QuoteDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override { return quote.ConfirmSaveChanges(); }
    void okPressed() override { SaveAndClose(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void SaveAndClose();
    void Cancel();
    int32_t getResult() const { return result; }

    App_Quote quote;
    kelLabel titleLabel;
    kelButton saveButton;
    kelButton cancelButton;
    // The keluid of the quote that "Save" stored.
    kelString savedQuoteId;

private:
    int32_t result = 0;
};
