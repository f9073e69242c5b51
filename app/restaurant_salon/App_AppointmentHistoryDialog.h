// "Customer Appointment History": every appointment of one customer, oldest day first, of every
// status, read only, with Close. The customer key reaches the query as a bound value.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"

class App_AppointmentHistoryDialog : public kelDialog {
public:
    explicit App_AppointmentHistoryDialog(const kelString& customerKey);
    ~App_AppointmentHistoryDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    kelString customerKey;
    kelGridDatabase history;
    kelButton closeButton;
    int32_t result = 0;
};
