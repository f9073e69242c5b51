// Shows the rows of one query in a read-only grid with "OK" and "Cancel": a customer's sales, returns
// and payments on the dashboards, the lines behind a report's totals. Nothing is chosen or handed
// back. The query comes as a statement with "?" markers and the values bound to them, so openers pass
// keys and dates as values and never inside the text.
//
// Life: constructed with the query -> AddColumn ... (and a title) -> doModal: the grid's table is made
// in the grid cache and the rows are loaded (a query that fails leaves the grid empty, without a box)
// -> OK: result 1 | Cancel: result 0.
#pragma once

#include <cstdint>
#include <vector>

#include "db/SqlStatement.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridCache.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"

class QueryViewerDialog : public kelDialog, public kelMouseHandler {
public:
    explicit QueryViewerDialog(const SqlStatement& query);
    ~QueryViewerDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override {}

    // A shown column, filled from the query's column of the same name.
    void AddColumn(const kelString& field, const kelString& title, int32_t relativeWidth, int32_t type);
    void SetLookupColumn(const kelString& column, const kelString& table, const kelString& keyColumn,
                         const kelString& displayColumn);
    void LoadRows();
    void Accept();
    void Cancel();
    int32_t GetResult() const { return result; }

    kelGridCache& GetGrid() { return grid; }
    kelButton& GetOkButton() { return okButton; }
    kelButton& GetCancelButton() { return cancelButton; }

private:
    int32_t width = 1000;
    SqlStatement query;
    std::vector<kelString> fields;
    kelGridCache grid;
    kelButton okButton;
    kelButton cancelButton;
    int32_t result = 0;
};
