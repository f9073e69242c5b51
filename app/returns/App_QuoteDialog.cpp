/*
 * Hosts the quote panel in a window and keeps the outcome in two members, result and savedQuoteId,
 * which hold once the window has closed. Clicks arrive in actionPerformed and go to the same two
 * methods that okPressed and cancelPressed call, so both ways of answering share one path. Storing
 * the quote is left to the panel.
 */
#include "app/returns/App_QuoteDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

App_QuoteDialog::App_QuoteDialog() { setTitle(u"Customer Quote"); }

void App_QuoteDialog::windowOpening(const WindowEvent&) {
    setSize(1400, 1000);
    setMaximized();
    setCentered(1);
    result = 0;
    titleLabel.setText(u"Customer Quote");
    titleLabel.setAlignment(kelAlignment::left);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 14, 1, 0);
    titleLabel.setForeground(kelColor(128, 0, 0));
    saveButton.setText(u"Save");
    saveButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    saveButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The four fixed columns take 480 of the width and the middle one the rest.
    for (int32_t w : {120, 120, kelTablePanel::stretch, 120, 120}) pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30}) pane->addRow(h, -1);
    pane->add(&quote, 0, 0, 5, 1);
    pane->add(&titleLabel, 0, 2, 3, 1);
    pane->add(&saveButton, 3, 2, 1, 1);
    pane->add(&cancelButton, 4, 2, 1, 1);
}

void App_QuoteDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == saveButton.getId())
        SaveAndClose();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
}

void App_QuoteDialog::SaveAndClose() {
    if (!quote.SaveQuote()) return;
    // Read after SaveQuote has succeeded, so a refused save leaves savedQuoteId as it was.
    savedQuoteId = quote.GetLastSavedQuoteId();
    result = 1;
    close();
}

void App_QuoteDialog::Cancel() {
    result = 0;
    close();
}
