/*
 * Lists the pieces of one product and runs add, rename and delete through the list engine, driven
 * by two static tables. ListTable gives the columns and the steps around an entry: AskNumber,
 * IsTakenNumber and MayDelete. ScreenTable gives the steps that write: StorePiece and RemovePiece.
 * The typed number passes between these steps in enteredNumber, so AskNumber has to come before
 * the two that read it. The consignment is edited outside these tables and updates just one cell
 * of the grid.
 */
#include "app/inventory/product/ProductPartsDialog.h"

#include "app/inventory/product/ProductConsignmentDialog.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelTablePanel.h"

namespace {

// Both the loading of rows and EditConsignment use this form, so a check cell always gets the same
// two texts.
kelString flagText(bool flag) { return kelString(flag ? u"Y" : u"N"); }

} // namespace

const ListScreenTable<ProductPartsDialog, ProductPart>& ProductPartsDialog::ListTable() {
    using D = ProductPartsDialog;
    using C = kelGridColumn;
    static const ListScreenTable<D, ProductPart> table{
        .grid = &D::partsGrid,
        .columns = {{u"SerialNumber", u"Serial#", 50, [](const ProductPart& p) { return p.SerialNumber; }},
                    {u"IsInStock", u"In Stock", 25, [](const ProductPart& p) { return flagText(p.IsInStock); },
                     kelAlignment::centre, C::typeCheck},
                    {u"IsConsignment", u"Consignment", 25,
                     [](const ProductPart& p) { return flagText(p.IsConsignment); }, kelAlignment::centre, C::typeCheck},
                    {u"itemid", u"itemid", 30}},
        .editNothingSelected = {u"Please select the part you wish to edit", u"", true},
        .deleteNothingSelected = {u"Please select the part you wish to delete", u"", true},
        .recordMissing = {u"Error retrieving the selected part record from the database"},
        .mayChange = &D::MayDelete,
        .enterRecord = &D::AskNumber,
        .refuseEntry = &D::IsTakenNumber,
    };
    return table;
}

const RecordScreenTable<ProductPartsDialog, ProductPart>& ProductPartsDialog::ScreenTable() {
    using D = ProductPartsDialog;
    // The save step is set here because a listed piece must be renamed, not just saved again.
    static const RecordScreenTable<D, ProductPart> table{
        .deleteQuestion = u"Are you sure you want to delete this part? This action cannot be reversed!",
        .deleteTitle = u"Confirm deletion",
        .removeRecord = &D::RemovePiece,
        .saveRecord = &D::StorePiece,
    };
    return table;
}

ProductPartsDialog::ProductPartsDialog(const kelString& productKey) : productId(productKey) {}

void ProductPartsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Product Parts");
    setSize(700, 500);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"},
                               {&addPartButton, u"Add Part", u"add.gif"},
                               {&editPartButton, u"Edit Part", u"edit.gif"},
                               {&deletePartButton, u"Delete Part", u"delete.gif"},
                               {&consignmentButton, u"Consignment", u"associate.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The middle column, 10 wide, stays empty as a gap between the grid and the buttons.
    for (int32_t width : {kelTablePanel::stretch, 10, 140}) pane->addColumn(width, -1);
    for (int32_t height : {30, 30, 30, 30, kelTablePanel::stretch, 30, 30}) pane->addRow(height, -1);
    // The grid spans all seven rows; the stretching row beside it keeps Close at the bottom, away
    // from the four action buttons.
    pane->add(&partsGrid, 0, 0, 1, 7);
    pane->add(&addPartButton, 2, 0, 1, 1);
    pane->add(&editPartButton, 2, 1, 1, 1);
    pane->add(&deletePartButton, 2, 2, 1, 1);
    pane->add(&consignmentButton, 2, 3, 1, 1);
    pane->add(&closeButton, 2, 6, 1, 1);

    partsGrid.setTitle(u"Product Parts");
    partsGrid.setShowRowNumbers(0);
    // The columns have to exist before Load puts rows into them.
    AddListColumns(*this, ListTable());
    Load();
}

void ProductPartsDialog::Load() {
    // The test is against "N" and not for "Y", so a piece whose flag holds some other text is
    // listed too.
    LoadListRows(*this, ListTable(), {{u"ProductID", u"=", productId}, {u"IsInStock", u"<>", u"N"}});
}

void ProductPartsDialog::Accept() {
    result = 1;
    close();
}

// Close ends here as well. A result of 0 takes nothing back, since the changes were written when
// they were made.
void ProductPartsDialog::cancelPressed() {
    result = 0;
    close();
}

void ProductPartsDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId())
        cancelPressed();
    else if (source == addPartButton.getId())
        AddPart();
    else if (source == editPartButton.getId())
        EditPart();
    else if (source == deletePartButton.getId())
        DeletePart();
    else if (source == consignmentButton.getId())
        EditConsignment();
}

// The caller passes the box, so each action can explain in its own words why it needs a product.
int32_t ProductPartsDialog::HasProduct(const ListBox& noProduct) {
    if (!productId.isEmpty()) return 1;
    ShowListBox(*this, noProduct);
    return 0;
}

void ProductPartsDialog::AddPart() {
    if (HasProduct({u"Product ID not set"})) AddOnList(*this);
}

void ProductPartsDialog::EditPart() {
    if (HasProduct({u"You must select an existing product in order to edit a part", u"No product is currently selected",
                    true}))
        EditOnList(*this);
}

void ProductPartsDialog::DeletePart() {
    if (HasProduct({u"You must select an existing product in order to delete a part",
                    u"No product is currently selected", true}))
        DeleteOnList(*this);
}

void ProductPartsDialog::EditConsignment() {
    ListRow row;
    ProductPart piece;
    // The order matters: SelectListRow fills the row that LoadListRecord then uses to fill the
    // piece. The first step that fails ends the action.
    if (!HasProduct({u"You must select an existing product in order to edit a part", u"No product is currently selected",
                     true}) ||
        !SelectListRow(*this, ListTable(), {u"Please select a part first", u"", true}, row) ||
        !LoadListRecord(*this, ListTable(), row, piece))
        return;
    int32_t consigned = 0;
    // The call reports the new state in consigned, and the cell is touched only when it returns
    // nonzero; otherwise the grid keeps what it showed.
    if (EditProductConsignment(this, productId, piece.keluid, consigned))
        partsGrid.setCellValue(row.index, u"IsConsignment", flagText(consigned != 0));
}

ListEntry ProductPartsDialog::AskNumber(ProductPart& piece, const ListRow& row) {
    // A negative index means that there is no row yet, so the piece is a new one.
    const bool adding = row.index < 0;
    kelString number;
    int32_t hidden = 0;
    // A cancelled prompt and an empty number both drop the entry without a box.
    if (!askString(this, adding ? u"Enter the new part serial number:" : u"Enter the part new serial number:", number,
                   hidden, adding ? u"Part Serial Number" : u"New Serial Number") ||
        number.isEmpty())
        return ListEntry::Dropped;
    // A new piece takes its number now. A listed one keeps the old number in the piece, and the
    // new one waits in enteredNumber for the rename. The comparison ignores case and comes before
    // the question, so entering "ab1" for "AB1" is dropped without asking.
    if (adding) {
        piece.ProductID = productId;
        piece.SerialNumber = number;
    } else if (number.equalsIgnoreCase(piece.SerialNumber) ||
               askQuestion(kelString(u"Are you sure you want to rename the serial number of this part to ") + number +
                               u"? This action cannot be reversed!",
                           u"Confirm renaming of the part serial number", askYesNo) != answeredYes) {
        return ListEntry::Dropped;
    }
    enteredNumber = number;
    return ListEntry::Entered;
}

// Searches for enteredNumber and leaves the piece unused, because during a rename the piece still
// has its old number and would find itself. Renaming "A1" to "B2" looks for "B2" among the pieces
// of this product.
int32_t ProductPartsDialog::IsTakenNumber(const ProductPart&) {
    ProductPart same;
    if (!same.FindByProductIDAndSerialNumber(productId, enteredNumber)) return 0;
    showError(u"The serial number you have entered already exists for this product", u"Duplicate serial number");
    return 1;
}

// An empty keluid marks a piece not stored yet: AskNumber has put the number into it, so a plain
// save is enough.
int32_t ProductPartsDialog::StorePiece(ProductPart& piece, kelString& error) {
    // A listed piece takes its new number into every row that names it.
    return piece.keluid.isEmpty() ? piece.Save(error) : piece.Rename(enteredNumber, error);
}

int32_t ProductPartsDialog::MayDelete(ListAction action, const ListRow& row) {
    // The engine's table names this check for changes in general, so actions other than a deletion
    // must be let through.
    if (action != ListAction::Delete) return 1;
    ProductPart piece;
    // The record is read because the sales check needs its serial number.
    if (!LoadListRecord(*this, ListTable(), row, piece)) return 0;
    // A piece that the sales history names stays, and so does that history.
    if (ProductPart::IsNamedBySales(productId, piece.SerialNumber)) {
        showError(u"This serial number appears on sales records and cannot be deleted", kelString());
        return 0;
    }
    // No sale, return or shipment names the piece, so the answer changes nothing that stays.
    askQuestion(u"Do you want to delete all sales, returns, and fullfillment records associated with this part",
                u"Confirm deletion", askYesNo);
    return 1;
}

int32_t ProductPartsDialog::RemovePiece(const kelString& key) {
    ProductPart piece;
    // Only the key arrives here, so the piece is read again; it may have been removed while the
    // questions stood open.
    if (!piece.FindByKeluid(key)) {
        ShowListBox(*this, ListTable().recordMissing);
        return 0;
    }
    kelString error;
    if (piece.RemoveWithConsignment(error)) return 1;
    // The reason given by the failed removal is shown here, and the 0 reports the failure to the
    // caller.
    showError(error, kelString());
    return 0;
}
