// The serial-numbered pieces of one product that are in stock ("Product Parts"): add a serial number,
// rename one (carried into every row that names the piece), delete one that no sale, return or
// shipment names, and edit the consignment of one. Each action writes at once; the grid follows.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"

class ProductPart;

class ProductPartsDialog : public kelDialog {
public:
    explicit ProductPartsDialog(const kelString& productKey);
    ~ProductPartsDialog() override = default;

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
    void AddRow(const ProductPart& piece);
    // The selected row's piece; -1 after the box when there is no product, no row, or no such piece.
    int64_t SelectedPiece(const char16_t* noProduct, const char16_t* noRow, ProductPart& piece);
    // 1 when the product has no other piece with the number; else the box and 0.
    int32_t IsNewNumber(const kelString& serialNumber);
};
