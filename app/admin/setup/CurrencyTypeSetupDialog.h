// "Income Types": the list of the income types (CurrencyType) that the daily income entries name.
// "Add" and "Edit" (also a double click) ask for a name and a description; a name that another type
// has is refused ("This currency type already exists"), an empty description takes the name. "Delete"
// asks first; a type that daily income rows name is deactivated, so those rows keep their type, any
// other is deleted. Every change goes to the table at once and the list follows it; a failed save
// shows the database's error text.
//
// Life: constructed (the list loaded) -> doModal -> Add, Edit, Delete any number of times -> Close:
// result 0 | OK action: result 1.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"
#include "records/CurrencyType.h"

class kelComponent;

class CurrencyTypeSetupDialog : public kelDialog, public kelMouseHandler {
public:
    CurrencyTypeSetupDialog();
    ~CurrencyTypeSetupDialog() override = default;

    // The two values of the prompt and the texts of the boxes.
    static const RecordScreenTable<CurrencyTypeSetupDialog, CurrencyType>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override { return 1; }
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    int32_t LoadGrid();
    void AddType();
    void EditSelected();
    void DeleteSelected();
    int32_t GetResult() const { return result; }

    kelGridMemory list;
    kelButton addButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;

private:
    // The prompt over the dialog, starting with the texts; 0 when cancelled or the name left empty.
    int32_t AskType(kelString& name, kelString& description);
    // A type of the name that is not the one with the key; 1 after its box.
    int32_t RefuseDuplicate(const kelString& name, const kelString& ownKey);
    void ShowType(int64_t row, const CurrencyType& type);
    // Deactivates a type that daily income names, else deletes it.
    int32_t RemoveType(const kelString& key);

    int32_t result = 0;
};

void RunCurrencyTypeSetupDialog(kelComponent* owner = nullptr);
