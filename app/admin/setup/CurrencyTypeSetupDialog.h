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

#include "app/shell/setup/ListScreen.h"
#include "records/CurrencyType.h"

class kelComponent;

// The list on the list engine (app/shell/setup/ListScreen.h): Add and Edit ask in the two-value
// prompt, the rows carry what Edit starts from.
class CurrencyTypeSetupDialog : public ListScreenDialog<CurrencyTypeSetupDialog, CurrencyType> {
public:
    CurrencyTypeSetupDialog();
    ~CurrencyTypeSetupDialog() override = default;

    static const ListScreenTable<CurrencyTypeSetupDialog, CurrencyType>& ListTable();
    // The two values of the prompt and the texts of the boxes.
    static const RecordScreenTable<CurrencyTypeSetupDialog, CurrencyType>& ScreenTable();

    int32_t windowClosing(const WindowEvent& event) override { return 1; }

    int32_t LoadGrid() { return LoadRows(); }
    void AddType() { AddOnList(*this); }
    void EditSelected() { EditOnList(*this); }
    void DeleteSelected() { DeleteOnList(*this); }
    int32_t GetResult() const { return result; }

    kelGridMemory list;

private:
    // The type of the row as the row shows it (the stored one is read only when it is saved).
    int32_t RowType(const ListRow& row, CurrencyType& type);
    // The prompt over the dialog, starting with the type's texts; nothing when cancelled or the name
    // left empty.
    ListEntry AskType(CurrencyType& type, const ListRow& row);
    // An edited type over its stored row (gone meanwhile: nothing happens), then the required name
    // and the save.
    int32_t StoreType(CurrencyType& type, kelString& error);
    // Deactivates a type that daily income names, else deletes it.
    int32_t RemoveType(const kelString& key);
};

void RunCurrencyTypeSetupDialog(kelComponent* owner = nullptr);
