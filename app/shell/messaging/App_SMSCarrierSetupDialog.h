// "SMS Carrier Setup": the carriers whose e-mail-to-SMS gateways carry the text messages to
// customers are added, edited and deleted here. Enter and Escape do nothing; the dialog has no result.
//
// Every change is made in the table first; the grid follows only a successful save or removal, and
// every failure is shown in a box over the dialog.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"
#include "records/SMSCarrier.h"

class App_SMSCarrierSetupDialog : public kelDialog, public kelMouseHandler {
public:
    App_SMSCarrierSetupDialog();
    ~App_SMSCarrierSetupDialog() override = default;

    // The carrier prompt's fields and the texts of the boxes (app/shell/setup/RecordScreen.h).
    static const RecordScreenTable<App_SMSCarrierSetupDialog, SMSCarrier>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    void Init();
    void AddCarrier();
    void EditSelected();
    void DeleteSelected();

    kelGridMemory grid;
    kelButton addButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;

private:
    // The carrier prompt, then the checks and the save; 0 when cancelled or refused.
    int32_t AskAndSaveCarrier(SMSCarrier& carrier);
    void ShowCarrier(int64_t row, const SMSCarrier& carrier);
};
