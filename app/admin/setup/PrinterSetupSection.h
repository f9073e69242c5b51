// One tab of the printer setup: the printer of one printing role (receipts 11, kitchen tickets 12,
// back-office reports 10) with its font, margins and, for receipts and kitchen tickets, its port and
// receipt flag. It shows a stored record and makes one from what it shows. Each role also carries a
// flag that it does not show: isActive for receipts and kitchen tickets, the third flag for reports,
// written back as it was read.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/PrinterSettings.h"

class kelActionHandler;
class kelComponent;

class PrinterSetupSection {
public:
    explicit PrinterSetupSection(int32_t role);

    // Captions, the lists (the installed printers after "No Selection"), the defaults of a role that no
    // record was stored for, and the layout of the panel under the framed title.
    void Build(kelActionHandler* handler, const kelString& frameTitle, const kelString& caption,
               const std::vector<kelString>& installedPrinters);
    // The stored record: the printer and port when listed (else no selection), the flags, the font,
    // the size and the margins as whole numbers.
    void Show(const PrinterSettings& record);
    // The record of what the section shows; "No Selection" or no selection is an empty printer name, a
    // size or margin that is not a number 0.
    PrinterSettings Record();
    // The font dialog over the owner, starting at the shown face and the size's whole part; OK shows
    // the chosen face and size.
    void SelectFont(kelComponent* owner);

    bool HasPort() const { return role != PrinterSettings::reportRole; }

    int32_t role;
    kelLabel printerLabel;
    kelTablePanel panel;
    kelComboBox printerList;
    kelCheckBox receiptBox;
    kelCheckBox hiddenFlagBox;
    kelLabel portLabel;
    kelComboBox portList;
    kelLabel fontNameLabel;
    kelTextField fontNameField;
    kelLabel fontSizeLabel;
    kelMaskedField fontSizeField;
    kelButton selectFontButton;
    kelLabel leftMarginLabel;
    kelLabel topMarginLabel;
    kelLabel rightMarginLabel;
    kelLabel bottomMarginLabel;
    kelSpinner leftMargin;
    kelSpinner topMargin;
    kelSpinner rightMargin;
    kelSpinner bottomMargin;
    kelLabel captionLabel;
};
