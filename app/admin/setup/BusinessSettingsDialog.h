// "Business Settings": the one settings row (BusinessSettings) in five tabs: the opening hours of each
// weekday, four printer margins, the date format, telephone mask and currency, the invoice note, and
// the units with the edition switches (the restaurant's reservation system, the salon's waiting list,
// each shown in its edition only and otherwise written back as stored).
//
// Life: constructed (controls captioned) -> doModal: laid out, the row loaded (stored with the
// defaults first when there is none), the controls filled -> editing: "Save" stores the row and says
// "Saved Successfully!", any number of times -> "Save and Close" (or Enter) after a successful save:
// result 1, closed | "Cancel" (or Escape): result 0, closed; what "Save" stored stays stored.
// A refused or failed save shows one error box and keeps every entry; the row as loaded stays in
// place until a save succeeds. The form's fields are a field table (app/shell/setup/RecordScreen.h);
// the hours are the grid's rows.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelTabbedPane.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "records/BusinessSettings.h"

class kelComponent;

class BusinessSettingsDialog : public kelDialog {
public:
    BusinessSettingsDialog();
    ~BusinessSettingsDialog() override = default;

    // The form's fields with their columns, and the title of a refused save.
    static const RecordScreenTable<BusinessSettingsDialog, BusinessSettings>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override { return 1; }
    void okPressed() override { SaveSettings(1); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    int32_t SetupControls();
    void LoadSettings();
    // The controls into the record; 1 when every check passed, else 0 after the first refusal's box.
    int32_t ReadAndValidate(BusinessSettings& entered);
    // 1 when the row was stored.
    int32_t SaveSettings(int32_t closing);
    void Cancel();
    int32_t GetResult() const { return result; }

    // A time cell as hour and minute: split at ":" (a missing part is 0, leading zeros ignored); a part
    // that is not digits gives -1, out of every range.
    static void SplitTimeCell(const kelString& text, int32_t& hour, int32_t& minute);

    BusinessSettings settings;
    kelButton saveAndCloseButton;
    kelButton saveButton;
    kelButton cancelButton;
    kelTabbedPane tabs;
    kelTablePanel hoursPanel;
    kelTablePanel marginsPanel;
    kelTablePanel formatsPanel;
    kelTablePanel invoicePanel;
    kelTablePanel otherPanel;
    kelGridMemory hoursGrid;
    kelLabel marginsHeading;
    kelLabel leftMarginLabel;
    kelLabel topMarginLabel;
    kelLabel rightMarginLabel;
    kelLabel bottomMarginLabel;
    kelLabel dateFormatLabel;
    kelLabel firstSlash;
    kelLabel secondSlash;
    kelLabel telephoneMaskLabel;
    kelLabel telephoneHint;
    kelLabel currencyNameLabel;
    kelLabel currencySymbolLabel;
    kelLabel invoiceNoteLabel;
    kelLabel weightUnitLabel;
    kelLabel sizeUnitLabel;
    kelLabel volumeUnitLabel;
    kelComboBox datePartOne;
    kelComboBox datePartTwo;
    kelComboBox datePartThree;
    kelTextField telephoneMaskField;
    kelTextField currencyNameField;
    kelTextField currencySymbolField;
    kelTextField weightUnitField;
    kelTextField sizeUnitField;
    kelTextField volumeUnitField;
    kelSpinner leftMargin;
    kelSpinner topMargin;
    kelSpinner rightMargin;
    kelSpinner bottomMargin;
    kelTextArea invoiceNote;
    kelCheckBox reservationSystemBox;
    kelCheckBox waitingListBox;

private:
    void LayOut();
    // The hours of every grid row into the record; 0 after the first refusal's box.
    int32_t ReadHours(BusinessSettings& entered);

    int32_t result = 0;
};

void RunBusinessSettingsDialog(kelComponent* owner = nullptr);
