// The serial-numbered pieces of one product that are in stock ("Product Parts"): add a serial number,
// rename one (carried into every row that names the piece), delete one that no sale, return or
// shipment names, and edit the consignment of one. Each action writes at once; the grid follows.
#pragma once

#include <cstdint>

#include "app/shell/setup/ListScreen.h"
#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "records/ProductPart.h"

class ProductPartsDialog : public kelDialog {
public:
    explicit ProductPartsDialog(const kelString& productKey);
    ~ProductPartsDialog() override = default;

    // The pieces on the list engine (app/shell/setup/ListScreen.h): a number asked in the text prompt,
    // stored by a save (a new piece) or a rename (a listed one).
    static const ListScreenTable<ProductPartsDialog, ProductPart>& ListTable();
    static const RecordScreenTable<ProductPartsDialog, ProductPart>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    void Accept();
    void AddPart();
    void EditPart();
    void DeletePart();
    void EditConsignment();

    kelString productId;
    kelGridMemory partsGrid;
    kelButton closeButton;
    kelButton addPartButton;
    kelButton editPartButton;
    kelButton deletePartButton;
    kelButton consignmentButton;
    int32_t result = 0;

private:
    void Load();
    // 1 while the dialog has a product; else its box and 0.
    int32_t HasProduct(const ListBox& noProduct);
    // The number of a new piece, or the new number of the row's, which the question confirms.
    ListEntry AskNumber(ProductPart& piece, const ListRow& row);
    // 1 after the box when another piece of the product has the entered number.
    int32_t IsTakenNumber(const ProductPart& piece);
    int32_t StorePiece(ProductPart& piece, kelString& error);
    // Before the deletion's question: the piece must be there and named by no sale; then the
    // question about its records, whose answer changes nothing.
    int32_t MayDelete(ListAction action, const ListRow& row);
    int32_t RemovePiece(const kelString& key);

    // The number that the prompt took.
    kelString enteredNumber;
};
