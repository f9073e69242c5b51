// "Cash Drawer Setup": how the till's cash drawer is connected, edited over "kelDrawer.dat" (on the
// receipt printer, or on a port with its opening codes), with "Test Connection", which saves what is
// on screen and opens the drawer. For an administrator only; the administration panel opens it and
// reads nothing back.
//
// Life: constructed -> doModal: windowOpening (a user who is no administrator is refused and the dialog
// closes) shows the stored settings or the defaults -> the printer box switches the port controls off
// and on -> OK saves and closes, or says the save failed and stays | Test Connection saves and opens
// the drawer | Cancel, cancelPressed or the close box: closed without saving. Enter and Escape go to
// the focused control. The cycle is the record screen's (app/shell/setup/RecordScreen.h) over the
// settings file's record.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "app/staff/cash/CashDrawerSettings.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelRadioButton.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSeparator.h"

class App_CashDrawerSetupDialog : public RecordScreenDialog<App_CashDrawerSetupDialog> {
public:
    App_CashDrawerSetupDialog();
    ~App_CashDrawerSetupDialog() override = default;

    static const RecordScreenTable<App_CashDrawerSetupDialog, CashDrawerSettings>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Accept(); }

    // The stored settings into the controls (the defaults when there are none).
    void ShowSettings();
    // The controls into "kelDrawer.dat"; 1 when written whole.
    int32_t SaveCashDrawerSettings();
    // OK: saves and closes; a failed save says so and the dialog stays.
    void Accept();
    void TestConnection();

    kelCheckBox printerBox;
    kelSeparator portSection;
    kelLabel codesCaption;
    kelTextField codesField;
    kelLabel codesHint;
    kelLabel portCaption;
    kelComboBox portBox;
    kelLabel portTypeCaption;
    kelRadioButton portTypeBox;
    kelButton testButton;
    kelSeparator separator;
    kelCheckBox invoiceBox;
    kelButton okButton;
    kelButton cancelButton;
    // Never placed on screen: they carry showOpenDrawerButton and reservedText through a save.
    kelCheckBox openDrawerButtonBox;
    kelComboBox reservedBox;

private:
    // The controls that only a drawer on a port needs follow the printer box.
    void EnablePortControls();
    // A codes text the file cannot hold is refused with a box; 1 when it fits.
    int32_t CodesFit();
    int32_t WriteSettings(CashDrawerSettings& entered, kelString& error);

    // The stored settings, or the defaults.
    CashDrawerSettings settings;
};
