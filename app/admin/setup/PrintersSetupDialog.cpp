/*
 * Edits the printers of three roles, one section object for each, and loads and saves them
 * together. Opening builds all sections before the stored records are handed to the section of the
 * same role. Saving asks every section for its record and writes them in one call. The kitchen
 * section takes part in all of this even when its tab is not shown.
 */
#include "app/admin/setup/PrintersSetupDialog.h"

#include <vector>

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelPrinterRecordManager.h"

void PrintersSetupDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Printer Setup");
    setSize(480, 460);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    std::vector<kelString> installed;
    listInstalledPrinters(installed);
    receiptSection.Build(this, u"Station Printer", u"Settings for Customer Receipts", installed);
    kitchenSection.Build(this, u"Kitchen Printer", u"Settings for Kitchen Printouts", installed);
    reportSection.Build(this, u"Report Printer", u"Settings for Back-office Reports", installed);
    tabs.addTab(u"Station Printer", 1, &receiptSection.panel, 0, kelString());
    tabs.addTab(u"Report Printer", 2, &reportSection.panel, 0, kelString());
    // The flag is read only here, so it must be set before doModal.
    if (kitchenTabFlag) tabs.addTab(u"Kitchen Printer", 3, &kitchenSection.panel, 0, kelString());

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {kelTablePanel::stretch, 100, 100}) pane->addColumn(width, -1);
    for (int32_t height : {kelTablePanel::stretch, 15, 30}) pane->addRow(height, -1);
    pane->add(&tabs, 0, 0, 3, 1);
    pane->add(&saveButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);

    std::vector<PrinterSettings> records;
    kelPrinterRecordManager manager;
    // Without loaded records the sections keep the defaults from Build. Loading comes last because
    // Show needs the filled printer and port lists.
    if (!manager.loadPrinters(records)) return;
    for (const PrinterSettings& record : records) {
        // A record whose role matches no section is passed over and is not among the three that
        // SavePrinters hands on.
        for (PrinterSetupSection* section : {&reportSection, &receiptSection, &kitchenSection})
            if (section->role == record.role) section->Show(record);
    }
}

void PrintersSetupDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId()) {
        SavePrinters();
    } else if (source == cancelButton.getId()) {
        Cancel();
    } else {
        for (PrinterSetupSection* section : {&reportSection, &receiptSection, &kitchenSection})
            if (source == section->selectFontButton.getId()) section->SelectFont(this);
    }
}

int32_t PrintersSetupDialog::SavePrinters() {
    // A failed check ends the save before any section is read, and the dialog stays open.
    if (!kelNumberEntry::checkFields(*this)) return 0;
    const std::vector<PrinterSettings> records{receiptSection.Record(), kitchenSection.Record(), reportSection.Record()};
    kelPrinterRecordManager manager;
    if (!manager.savePrinters(records)) {
        showError(u"Error saving printer settings", u"Unknown error");
        return 0;
    }
    // Set only after a successful write, so a result of 1 means that the settings were stored.
    result = 1;
    close();
    return 1;
}

void PrintersSetupDialog::Cancel() {
    result = 0;
    close();
}

void RunPrintersSetupDialog(kelComponent* owner) {
    // kitchenTabFlag keeps its default of 0 here, so a dialog opened this way shows two tabs.
    PrintersSetupDialog dialog;
    dialog.doModal(owner);
}
