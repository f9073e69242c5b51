// The window that hosts one dated list (DatedListPanel): the panel over the whole width and a "Close"
// button under it, 1200 by 720 and centred. A family's host dialog derives from it, owns its panel
// and hands it over in its constructor.
//
// Life: constructed (panel loaded) -> doModal: windowOpening, result 0 -> "Close" (okPressed): result
// 1 and close | cancelPressed: result 0 and close | the close box: closes, the result stays.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class DatedListPanel;

class DatedListDialog : public kelDialog {
public:
    DatedListDialog(const kelString& title, DatedListPanel& panel);
    ~DatedListDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    int32_t result = 0;
    kelButton closeButton;

private:
    kelString windowTitle;
    DatedListPanel& panel;
};
