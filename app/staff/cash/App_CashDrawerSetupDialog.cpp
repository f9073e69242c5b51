/*
 * Lets an administrator edit the cash drawer's settings through a table that ties controls to
 * fields of CashDrawerSettings. The constructor gives the controls their texts and choices;
 * windowOpening checks the right, lays them out and loads the stored values; ScreenTable tells the
 * shared record-screen code what to read, check and write. OK and Cancel go through that code,
 * while the printer box and the test button are handled here. A test writes the settings file just
 * as OK does, but leaves the dialog open.
 */
#include "app/staff/cash/App_CashDrawerSetupDialog.h"

#include "app/staff/StaffRights.h"
#include "app/staff/cash/CashDrawer.h"
#include "app/staff/cash/CashDrawerPorts.h"
#include "core/kelColor.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

App_CashDrawerSetupDialog::App_CashDrawerSetupDialog() {
    printerBox.setText(u"Check this box if your cash drawer is directly connected to your receipt printer (If so, "
                       u"no additional configuration will be required)");
    portSection.setText(u"Configure the cash drawer if it is connected directly to the computer");
    codesCaption.setText(u"Comma-delimited codes to open the cash drawer (Consult your cash drawer manual or "
                         u"manufacturer)");
    codesCaption.setAlignment(kelAlignment::left);
    codesHint.setText(u"Comma-separated list of numbers (ex. 27,112,231,...)");
    codesHint.setAlignment(kelAlignment::left);
    codesHint.setForeground(kelColor(0, 0, 255));
    portCaption.setText(u"Port: ");
    portCaption.setAlignment(kelAlignment::right);
    for (const char16_t* name : CashDrawerPorts::portNames)
        portBox.addItem(name, name, 1);
    portTypeCaption.setText(u"Port Type: ");
    portTypeCaption.setAlignment(kelAlignment::right);
    portTypeBox.addOption(u"Serial Port", 1);
    portTypeBox.addOption(u"USB Port", 3);
    portTypeBox.setHorizontal(0);
    // The choice that stands when there is no settings file to load.
    portTypeBox.selectText(u"Serial Port");
    testButton.setText(u"Test Connection");
    invoiceBox.setText(u"Open the cash drawer when an invoice is fully paid and saved");
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    openDrawerButtonBox.setText(u"Show [Open Drawer] button on invoice screen");
}

void App_CashDrawerSetupDialog::windowOpening(const WindowEvent&) {
    // A refused user's screen returns here, before any control is laid out or any stored setting
    // is read.
    if (!OpenForAdministratorOnly(*this, u"set up the cash drawer")) return;
    setTitle(u"Cash Drawer Setup");
    setSize(850, 400);
    setCentered(1);
    testButton.setImage(kelStandardDialog::imagePath(u"testconnection.gif"), 0);
    okButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    // The controls whose presses actionPerformed has to see. The casts give the braced list one
    // element type; pointers to different control classes would not deduce one.
    for (kelComponent* source : {static_cast<kelComponent*>(&printerBox), static_cast<kelComponent*>(&testButton),
                                 static_cast<kelComponent*>(&okButton), static_cast<kelComponent*>(&cancelButton)})
        source->setActionHandler(this);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 40, 20);
    for (int32_t w : {140, 150, 150, kelTablePanel::stretch, 10, 90})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 25, 25, 25, 25, 30, 15, 30, 30})
        pane->addRow(h, -1);
    // The numbers are column, row, columns spanned and rows spanned: the port type box at 3, 6, 3,
    // 2 covers columns 3 to 5 of rows 6 and 7.
    pane->add(&printerBox, 0, 0, 5, 1);
    pane->add(&portSection, 0, 2, 6, 1);
    pane->add(&codesCaption, 1, 3, 5, 1);
    pane->add(&codesField, 1, 4, 5, 1);
    pane->add(&codesHint, 1, 5, 5, 1);
    pane->add(&portCaption, 0, 6, 1, 1);
    pane->add(&portBox, 1, 6, 1, 1);
    pane->add(&portTypeCaption, 2, 6, 1, 1);
    // The two stacked options take the row of "Test Connection" as well, which has nothing there.
    pane->add(&portTypeBox, 3, 6, 3, 2);
    pane->add(&testButton, 1, 7, 1, 1);
    pane->add(&separator, 0, 8, 6, 1);
    pane->add(&invoiceBox, 0, 9, 5, 1);
    pane->add(&okButton, 5, 9, 1, 1);
    pane->add(&cancelButton, 5, 10, 1, 1);
    ShowSettings();
}

const RecordScreenTable<App_CashDrawerSetupDialog, CashDrawerSettings>&
App_CashDrawerSetupDialog::ScreenTable() {
    using D = App_CashDrawerSetupDialog;
    using S = CashDrawerSettings;
    using enum FieldKind;
    // Built once, on the first call, and shared by later dialogs: it holds member pointers, not
    // controls, so it is not tied to one dialog object.
    static const RecordScreenTable<D, S> table{
        .fields = {{u"", &D::printerBox, &S::printerConnected, Flag},
                   {u"", &D::codesField, &S::openCodes},
                   {u"Port: ", &D::portBox, &S::port},
                   {u"Port Type: ", &D::portTypeBox, &S::portType},
                   {u"", &D::invoiceBox, &S::openOnInvoicePaid, Flag},
                   {u"", &D::openDrawerButtonBox, &S::showOpenDrawerButton, Flag},
                   {u"", &D::reservedBox, &S::reservedText}},
        .record = &D::settings,
        // OK saves and closes, Cancel closes without saving.
        .saveAndCloseButton = &D::okButton,
        .closeButton = &D::cancelButton,
        .prepareSave = &D::CodesFit,
        .saveRecord = &D::WriteSettings,
    };
    return table;
}

void App_CashDrawerSetupDialog::ShowSettings() {
    // Without a file the controls keep the defaults they were built with.
    if (LoadCashDrawerSettings(settings)) ShowRecordFields(*this, settings);
    EnablePortControls();
}

void App_CashDrawerSetupDialog::EnablePortControls() {
    // Ticked gives 0 and switches the controls below off. The test button is not among them and
    // stays usable with either connection.
    const int32_t onPort = printerBox.isChecked() ? 0 : 1;
    for (kelComponent* control :
         {static_cast<kelComponent*>(&codesField), static_cast<kelComponent*>(&portBox),
          static_cast<kelComponent*>(&portTypeBox), static_cast<kelComponent*>(&invoiceBox),
          static_cast<kelComponent*>(&openDrawerButtonBox), static_cast<kelComponent*>(&reservedBox)})
        control->setEnabled(onPort);
}

// Counts characters, not codes: "27,112" counts as 6. A text of exactly maxCodesLength passes.
// After a refusal the focus goes to the field that has to be shortened.
int32_t App_CashDrawerSetupDialog::CodesFit() {
    if (codesField.getText().length() <= CashDrawerSettings::maxCodesLength) return 1;
    showWarning(kelString(u"The codes to open the cash drawer may hold at most ") +
                    kelString(CashDrawerSettings::maxCodesLength) + u" characters; please shorten them.",
                kelString());
    setFocus(&codesField);
    return 0;
}

int32_t App_CashDrawerSetupDialog::SaveCashDrawerSettings() {
    // Filled on a copy, so that the loaded settings stay as they were, and a field without a row
    // in the table is written back with its loaded value.
    CashDrawerSettings entered = settings;
    ReadRecordFields(*this, entered);
    return WriteCashDrawerSettings(entered);
}

// The failure box is shown here, and the caller's error text is left untouched; the 0 reports that
// nothing was saved.
int32_t App_CashDrawerSetupDialog::WriteSettings(CashDrawerSettings& entered, kelString&) {
    if (WriteCashDrawerSettings(entered)) return 1;
    showWarning(u"Error saving the settings.", u"Database Error");
    return 0;
}

void App_CashDrawerSetupDialog::Accept() {
    SaveOnScreen(*this, 1);
}

void App_CashDrawerSetupDialog::TestConnection() {
    // The entries are stored before the drawer is opened, so a Cancel after a test does not take
    // back what the test has written.
    if (!CodesFit() || !SaveCashDrawerSettings()) return;
    OpenCashDrawer(kelString(), kelString());
}

void App_CashDrawerSetupDialog::actionPerformed(const ActionEvent& event) {
    // The shared code gets each press first; one it has dealt with must not run on into the cases
    // below.
    if (RecordScreenAction(*this, event)) return;
    const int64_t source = event.getSourceId();
    if (source == printerBox.getId()) {
        // Switched before the box appears, so that the screen behind the message already shows the
        // new state. Unticking brings the controls back without a message.
        EnablePortControls();
        if (printerBox.isChecked())
            showWarning(u"Make sure your receipt printer is configured to automatically open the cash drawer. Consult "
                        u"your printer manual on how to do that.",
                        kelString());
    } else if (source == testButton.getId()) {
        TestConnection();
    }
}
