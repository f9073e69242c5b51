// Edits one lookup list of table GenericType: the rows whose TypeName is the list's type name, each
// holding one entry in TypeText ("Job Titles" of type "JobTitleType", "Customer Consent Terms" of type
// "CustomerConsentTermType"). The opener gives the type name, the title and what one entry is called.
//
// Life: constructed (the entries loaded) -> doModal -> Add, Edit (also a double click) and Delete
// change the table and then the grid; a refused save or removal changes neither and says nothing |
// Close: result 0 | Enter: result 1.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"

class GenericType;

class GenericTypesDialog : public kelDialog, public kelMouseHandler {
public:
    GenericTypesDialog(const kelString& typeName, const kelString& title, const kelString& caption);
    ~GenericTypesDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    void LoadTypes();
    void AddType();
    void EditSelected();
    void DeleteSelected();
    int32_t GetResult() const { return result; }

    kelGridMemory grid;
    kelButton addButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;

private:
    // The entry in the grid's row; nothing for a row that could not be added.
    void ShowEntry(int64_t row, const GenericType& entry);

    kelString typeName;
    kelString title;
    kelString caption;
    int32_t result = 0;
};
