// "Printer Setup": the printers of the three printing roles in "kelPrinters.dat", one tab each:
// "Station Printer" (customer receipts, role 11), "Report Printer" (back-office reports, role 10) and
// "Kitchen Printer" (kitchen printouts, role 12; its tab is shown only when the kitchen flag is set,
// yet it is always loaded and saved, so its stored record survives every save).
//
// Life: doModal: the installed printers listed, the file's records shown, each in its role's tab (a
// later record of a role over an earlier one; no file: the defaults) -> "Save" (or Enter) writes the
// three records whole in the order 11, 12, 10 and closes with result 1; a failed write says so and
// keeps every entry | "Cancel": result 0, nothing written.
#pragma once

#include <cstdint>

#include "app/admin/setup/PrinterSetupSection.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelTabbedPane.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"

class kelComponent;

class PrintersSetupDialog : public kelDialog, public kelSelectionHandler {
public:
    PrintersSetupDialog() = default;
    ~PrintersSetupDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override { return 1; }
    void okPressed() override { SavePrinters(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    void selectionChanged(const SelectionEvent& event) override {}

    // 1 when the file was written (the dialog then closes).
    int32_t SavePrinters();
    void Cancel();
    int32_t GetResult() const { return result; }

    int32_t kitchenTabFlag = 0;
    kelTabbedPane tabs;
    PrinterSetupSection reportSection{PrinterSettings::reportRole};
    PrinterSetupSection receiptSection{PrinterSettings::receiptRole};
    PrinterSetupSection kitchenSection{PrinterSettings::kitchenRole};
    kelButton saveButton;
    kelButton cancelButton;

private:
    int32_t result = 0;
};

void RunPrintersSetupDialog(kelComponent* owner = nullptr);
