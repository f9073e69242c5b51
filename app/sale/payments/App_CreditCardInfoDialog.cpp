#include "app/sale/payments/App_CreditCardInfoDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

App_CreditCardInfoDialog::App_CreditCardInfoDialog() {
    setOkOnEnter(1);
}

void App_CreditCardInfoDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Credit Card Info");
    setSize(400, 250);
    setCentered(1);
    result = 0;
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 150, 110, 110, kelTablePanel::stretch})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 25, 25, 10, 25})
        pane->addRow(h, -1);
    struct Line {
        kelLabel* label;
        const char16_t* text;
        kelTextField* field;
        int32_t span;
    } lines[] = {
        {&amountLabel, u"Amount:", &amountField, 1},
        {&cardNumberLabel, u"Credit Card#:", &cardNumberField, 2},
        {&expirationLabel, u"Expiration Date:", &expirationField, 1},
        {&zipCodeLabel, u"Zipcode: (Optional)", &zipCodeField, 1},
        {&ccvLabel, u"CCV: (Optional)", &ccvField, 1},
    };
    int32_t row = 0;
    for (const Line& line : lines) {
        line.label->setText(line.text);
        line.label->setAlignment(kelAlignment::right);
        pane->add(line.label, 1, row, 1, 1);
        pane->add(line.field, 2, row, line.span, 1);
        ++row;
    }
    pane->add(&okButton, 2, 6, 1, 1);
    pane->add(&cancelButton, 3, 6, 1, 1);
    amountField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
    kelComponent::setFocus(&amountField);
}

void App_CreditCardInfoDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId())
        Accept();
    else if (event.getSourceId() == cancelButton.getId())
        cancelPressed();
}

void App_CreditCardInfoDialog::Accept() {
    result = 1;
    close();
}

void App_CreditCardInfoDialog::cancelPressed() {
    result = 0;
    close();
}
