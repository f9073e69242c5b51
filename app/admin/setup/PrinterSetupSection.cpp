/*
 * Turns one printer record into controls and back again for a single printing role. Build has to
 * run first, since it fills the lists that Show selects from and sets the defaults that stay when
 * no record is shown. Record then reads every control into a new record, and HasPort decides in
 * all three which flags and port apply. SelectFont changes only the shown face and size, which
 * reach a record through the next Record call.
 */
#include "app/admin/setup/PrinterSetupSection.h"

#include <algorithm>
#include <cmath>

#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

namespace {

constexpr const char16_t* noSelectionText = u"No Selection";
constexpr const char16_t* noSelectionValue = u"NOSELECTION";

kelString wholeNumber(double value) {
    // Rounds to the nearest whole number, halves away from zero: 10.4 gives "10" and 10.5 gives
    // "11". The clamp comes first so that a huge stored value still fits the 32-bit cast.
    return kelString(static_cast<int32_t>(std::lround(std::clamp(value, -2147483648.0, 2147483647.0))));
}

} // namespace

PrinterSetupSection::PrinterSetupSection(int32_t printingRole) : role(printingRole) {}

void PrinterSetupSection::Build(kelActionHandler* handler, const kelString& frameTitle, const kelString& caption,
                                const std::vector<kelString>& installedPrinters) {
    selectFontButton.setText(u"Select Font");
    selectFontButton.setImage(kelStandardDialog::imagePath(u"select.gif"), 0);
    selectFontButton.setBackground(kelColor(0, 128, 128));
    selectFontButton.setForeground(kelColor(255, 255, 255));
    // The handler gets the clicks and finds the section by the id of this button, as each section
    // has its own.
    selectFontButton.setActionHandler(handler);
    receiptBox.setText(u"Is Receipt Printer");
    hiddenFlagBox.setText(u"Is Active");
    fontNameLabel.setText(u"Font Name:");
    fontSizeLabel.setText(u"Font Size:");
    portLabel.setText(u"Port:");
    printerLabel.setText(u"Printer: ");
    printerLabel.setAlignment(kelAlignment::right);
    leftMarginLabel.setText(u"Margins-Left:");
    topMarginLabel.setText(u"Top:");
    rightMarginLabel.setText(u"Right:");
    bottomMarginLabel.setText(u"Bottom:");
    // The face can be changed only through the font dialog, not by typing.
    fontNameField.setEnabled(0);

    printerList.removeAllItems();
    printerList.addItem(noSelectionText, noSelectionValue, 0);
    for (const kelString& name : installedPrinters) printerList.addItem(name, name, 0);
    portList.removeAllItems();
    for (const char16_t* port : {u"COM1", u"COM2", u"COM3", u"COM4", u"LPT1", u"LPT2", u"LPT3", u"LPT4"})
        portList.addItem(port, port, 1);

    captionLabel.setText(caption);
    captionLabel.setAlignment(kelAlignment::centre);
    captionLabel.setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize() + 2, 1, 0);
    fontSizeField.setDecimalPlaces(2);
    for (kelSpinner* margin : {&leftMargin, &topMargin, &rightMargin, &bottomMargin}) margin->setFreeText();

    // This box is never added to the panel; it only carries the role's flag from Show to Record.
    // The values set here are what Record returns for a role whose record was never shown.
    hiddenFlagBox.setChecked(0);
    fontNameField.setText(kelApplication::getDefaultFontName());
    fontSizeField.setText(kelString(kelApplication::getDefaultFontSize()));

    panel.setBorderTitle(frameTitle);
    for (int32_t width : {100, 100, kelTablePanel::stretch, 100}) panel.addColumn(width, -1);
    // Rows 2 and 5 stay empty as gaps. Row 1 is filled only for a role with a port and is
    // otherwise blank, so the rows below keep the same place on every tab.
    for (int32_t height : {25, 25, 25, 30, 30, 25, 25, 25, kelTablePanel::stretch}) panel.addRow(height, -1);
    panel.add(&printerLabel, 0, 0, 1, 1);
    panel.add(&printerList, 1, 0, 3, 1);
    if (HasPort()) {
        panel.add(&portLabel, 0, 1, 1, 1);
        panel.add(&portList, 1, 1, 1, 1);
        panel.add(&receiptBox, 2, 1, 2, 1);
    }
    panel.add(&fontNameLabel, 0, 3, 1, 1);
    panel.add(&fontNameField, 1, 3, 3, 1);
    panel.add(&fontSizeLabel, 0, 4, 1, 1);
    panel.add(&fontSizeField, 1, 4, 1, 1);
    panel.add(&selectFontButton, 2, 4, 2, 1);
    panel.add(&leftMarginLabel, 0, 6, 1, 1);
    panel.add(&leftMargin, 1, 6, 1, 1);
    panel.add(&topMarginLabel, 2, 6, 1, 1);
    panel.add(&topMargin, 3, 6, 1, 1);
    panel.add(&rightMarginLabel, 0, 7, 1, 1);
    panel.add(&rightMargin, 1, 7, 1, 1);
    panel.add(&bottomMarginLabel, 2, 7, 1, 1);
    panel.add(&bottomMargin, 3, 7, 1, 1);
    panel.add(&captionLabel, 0, 8, 4, 1);
}

void PrinterSetupSection::Show(const PrinterSettings& record) {
    // A name that is no longer installed leaves the list without a selection.
    printerList.selectIndex(-1);
    // The selection was cleared first, so an empty name shows no selection at all rather than the
    // "No Selection" entry; Record makes an empty name of both.
    if (!record.printerName.isEmpty()) printerList.selectText(record.printerName);
    if (HasPort()) {
        receiptBox.setChecked(record.isReceiptPrinter);
        hiddenFlagBox.setChecked(record.isActive);
        portList.selectIndex(-1);
        if (!record.port.isEmpty()) portList.selectText(record.port);
    } else {
        // The one hidden box stands for a different flag here: thirdFlag for reports, isActive for
        // the other roles. Record must use the same split, or a load and save would move the flag.
        hiddenFlagBox.setChecked(record.thirdFlag);
    }
    fontNameField.setText(record.fontName);
    // Fractions are lost on display and so in the next save: a stored size of 9.5 shows "10" and
    // is read back as 10.
    fontSizeField.setText(wholeNumber(record.fontSize));
    leftMargin.setValue(wholeNumber(record.leftMargin));
    topMargin.setValue(wholeNumber(record.topMargin));
    rightMargin.setValue(wholeNumber(record.rightMargin));
    bottomMargin.setValue(wholeNumber(record.bottomMargin));
}

PrinterSettings PrinterSetupSection::Record() {
    PrinterSettings record;
    record.role = role;
    const kelString name = printerList.getSelectedText();
    // Both the shown text and the inner value of the entry are matched, so neither can be stored
    // as a printer name.
    record.printerName = name.equalsIgnoreCase(noSelectionText) || name.equalsIgnoreCase(noSelectionValue) ? kelString()
                                                                                                           : name;
    if (HasPort()) {
        record.isReceiptPrinter = receiptBox.isChecked() ? 1 : 0;
        record.isActive = hiddenFlagBox.isChecked() ? 1 : 0;
        record.thirdFlag = 0;
        record.port = portList.getSelectedText();
    } else {
        // The report role has no controls for these, so they get fixed values whatever the stored
        // record held; only thirdFlag is carried over.
        record.isReceiptPrinter = 0;
        record.thirdFlag = hiddenFlagBox.isChecked() ? 1 : 0;
        record.isActive = 1;
        record.port = kelString();
    }
    record.fontName = fontNameField.getText();
    record.fontSize = fontSizeField.getText().toDouble();
    record.leftMargin = leftMargin.getValue().toDouble();
    record.topMargin = topMargin.getValue().toDouble();
    record.rightMargin = rightMargin.getValue().toDouble();
    record.bottomMargin = bottomMargin.getValue().toDouble();
    return record;
}

void PrinterSetupSection::SelectFont(kelComponent* owner) {
    kelString face = fontNameField.getText();
    // The whole part is taken, not the rounded value: "9.75" opens the dialog at 9.
    double size = fontSizeField.getText().toLong();
    // askFont needs these three, but the record has no place for them here, so the chosen styles
    // are dropped.
    int32_t bold = 0, italic = 0, underlined = 0;
    // On cancel the fields keep their texts.
    if (!askFont(owner, face, size, bold, italic, underlined)) return;
    fontNameField.setText(face);
    fontSizeField.setText(wholeNumber(size));
    fontNameField.repaint();
    fontSizeField.repaint();
}
