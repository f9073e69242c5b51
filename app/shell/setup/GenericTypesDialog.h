// Edits one lookup list of table GenericType: the rows whose TypeName is the list's type name, each
// holding one entry in TypeText ("Job Titles" of type "JobTitleType", "Customer Consent Terms" of type
// "CustomerConsentTermType"). The opener gives the type name, the title and what one entry is called.
// The list runs on the list engine (ListScreen.h); an entry is asked in the text prompt.
//
// Life: constructed (the entries loaded) -> doModal -> Add, Edit (also a double click) and Delete
// change the table and then the grid; a refused save or removal changes neither and says nothing |
// Close: result 0 | Enter: result 1.
#pragma once

#include <cstdint>

#include "app/shell/setup/ListScreen.h"
#include "records/GenericType.h"

class GenericTypesDialog : public ListScreenDialog<GenericTypesDialog, GenericType> {
public:
    GenericTypesDialog(const kelString& typeName, const kelString& title, const kelString& caption);
    ~GenericTypesDialog() override = default;

    // The list's table is this list's: its column is titled with the caption.
    const ListScreenTable<GenericTypesDialog, GenericType>& ListTable() const { return listTable; }
    static const RecordScreenTable<GenericTypesDialog, GenericType>& ScreenTable();

    void LoadTypes();
    void AddType() { AddOnList(*this); }
    void EditSelected() { EditOnList(*this); }
    void DeleteSelected() { DeleteOnList(*this); }
    int32_t GetResult() const { return result; }

    kelGridMemory grid;

private:
    // The text prompt, titled "Add " or "Edit " and the caption; an edited entry starts from the
    // row's text.
    ListEntry AskEntry(GenericType& entry, const ListRow& row);
    // A refused save changes nothing and says nothing.
    int32_t SaveQuietly(GenericType& entry, kelString& error);

    kelString typeName;
    kelString title;
    kelString caption;
    ListScreenTable<GenericTypesDialog, GenericType> listTable;
};
