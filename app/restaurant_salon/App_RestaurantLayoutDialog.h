// "Restaurant Floor Layout Designer": the restaurant's floor as an icon grid in design mode, each item
// one FloorLayoutItem row. The grid asks this dialog before every change, and the dialog stores the
// change at once (an added table through LayoutItemDialog, an edit, a move or resize, a deletion
// after its question); an edit of a table that another station seated or changed while its form was
// open is refused with a box and changes nothing. OK and Cancel only close it. The administration panel's "Floor Layout" runs it
// without arguments; the restaurant home panel draws the same rows.
//
// Life: constructed -> doModal: windowOpening lays out the grid and loads every stored table -> each
// change stored as the grid asks -> OK (result 1), Cancel, Escape, the close box (result 0): closed.
#pragma once

#include <cstdint>

#include "app/restaurant_salon/components/kelIconGrid.h"
#include "app/restaurant_salon/components/kelIconGridDesignListener.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_RestaurantLayoutDialog : public kelDialog, public kelIconGridDesignListener {
public:
    App_RestaurantLayoutDialog();
    ~App_RestaurantLayoutDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    // The grid's questions; each stores the change and answers 1 when it was stored.
    int32_t addItemRequested(int32_t row, int32_t column, kelString& key, kelString& name, kelString& actionName,
                             kelString& imagePath, kelColor& background, kelColor& foreground, int32_t& columnSpan,
                             int32_t& rowSpan) override;
    int32_t editItemRequested(int32_t row, int32_t column, const kelString& key, kelString& name,
                              kelString& actionName, kelString& imagePath, kelColor& background, kelColor& foreground,
                              int32_t& columnSpan, int32_t& rowSpan) override;
    int32_t deleteItemRequested(int32_t row, int32_t column, const kelString& key, const kelString& name,
                                const kelString& actionName) override;
    int32_t itemMoved(int32_t row, int32_t column, const kelString& key, int32_t columnSpan, int32_t rowSpan) override;

    void LoadItems();

    kelIconGrid grid;
    kelButton okButton;
    kelButton cancelButton;
    int32_t result = 0;
};
