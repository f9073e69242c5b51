// The consignment of a product and of its pieces over a real SQLite database, through the editor's
// "Consignment Detail" and the serial-number list's "Consignment": the owner that a checked box
// needs, the row with the piece's flag written together, a cleared box removing both, and Cancel
// changing nothing.
#include "app/inventory/product/ProductConsignmentDialog.h"

#include <gtest/gtest.h>

#include "ProductEditorTest.h"
#include "app/inventory/product/ProductDialog.h"
#include "app/inventory/product/ProductPartsDialog.h"
#include "records/ProductPart.h"

using namespace producttest;

namespace {

// Drives the consignment dialog by queued steps that run one after another while a modal call is
// open, then compares the Consignment row, the stored flag and the message boxes. Each test starts
// from a serialized product RING with one stored piece, R-100. A step that opens a dialog ends
// with the click, and the next step works in the dialog it opened, so steps are queued before the
// modal call and in the order of the screens.
class ConsignmentTest : public ProductEditorTest {
protected:
    void SetUp() override {
        ProductEditorTest::SetUp();
        ring = addItem(u"RING", addCategory(u"Rings"), [](Product& p) { p.IsSerialized = true; });
        ProductPart piece;
        piece.ProductID = ring;
        piece.SerialNumber = u"R-100";
        kelString error;
        ASSERT_EQ(piece.Save(error), 1) << u8(error);
        pieceKey = piece.keluid;
    }
    // Fills the open dialog without closing it; the caller then picks Return, Escape or okPressed.
    // It is static so that steps written as lambdas without a capture can call it.
    static void fill(bool consigned, const std::u16string& owner, const std::u16string& price) {
        auto* d = open<ProductConsignmentDialog>();
        ASSERT_NE(d, nullptr);
        d->consignmentBox.setChecked(consigned ? 1 : 0);
        d->ownerNameField.setText(kelString(owner));
        d->ownerIdentificationField.setText(u"ID 77");
        d->minimumPriceField.setText(kelString(price));
    }
    std::string pieceFlag() { return u8(column(u"ProductPart", pieceKey, u"IsConsignment")); }
    // IFNULL matters for the product's own row, which has no serial number: in SQLite a NULL
    // joined with || makes the whole text NULL, and group_concat would skip the row. A piece reads
    // "R-100:Mrs Hale:120.5", the product ":Estate of J. Marsh:80".
    std::string consignments() {
        return u8(scalar(u"SELECT group_concat(IFNULL(SerialNumber, '') || ':' || OwnerName || ':' || "
                         u"MinimumSellingPrice, ' ') FROM Consignment"));
    }

    kelString ring, pieceKey;
};

} // namespace

TEST_F(ConsignmentTest, APieceOnConsignmentNeedsAnOwnerAndClearingTheBoxRemovesItsRow) {
    ProductPartsDialog parts(ring);
    step([&] { click(parts.consignmentButton); });
    step([] {
        EXPECT_EQ(u8(open<ProductConsignmentDialog>()->getTitle()), "Part Consignment Detail");
        fill(true, u"", u"120.5");
        press(VK_RETURN);
    });
    // No click comes first, because the refused Return must have left the same dialog open.
    step([] {
        ASSERT_NE(open<ProductConsignmentDialog>(), nullptr) << "the dialog stays open";
        fill(true, u"Mrs Hale", u"120.5");
        press(VK_RETURN);
    });
    step([&] {
        EXPECT_EQ(cells(parts.partsGrid, u"IsConsignment"), std::vector<std::string>{"Y"});
        EXPECT_EQ(pieceFlag(), "Y");
        EXPECT_EQ(consignments(), "R-100:Mrs Hale:120.5");
        click(parts.consignmentButton);
    });
    step([] {
        auto* d = open<ProductConsignmentDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->consignmentBox.isChecked(), 1);
        EXPECT_EQ(u8(d->ownerNameField.getText()), "Mrs Hale");
        // The price stored as 120.5 is shown again with two decimals.
        EXPECT_EQ(u8(d->minimumPriceField.getText()), "120.50");
        d->consignmentBox.setChecked(0);
        d->okPressed();
    });
    step([&] {
        EXPECT_EQ(cells(parts.partsGrid, u"IsConsignment"), std::vector<std::string>{"N"});
        click(parts.closeButton);
    });
    parts.doModal(frame.get());
    // The single box belongs to the missing owner; storing the row and removing it later both pass
    // without a message.
    EXPECT_EQ(boxes(), ": Please enter the owner name");
    EXPECT_EQ(pieceFlag(), "N");
    EXPECT_EQ(rows(u"Consignment"), 0);
}

TEST_F(ConsignmentTest, TheProductsOwnConsignmentFollowsTheEditorsBoxAndCancelChangesNothing) {
    ProductDialog editor;
    editor.product.FindByKeluid(ring);
    step([&] {
        editor.ShowProduct();
        click(editor.consignmentDetailButton);
    });
    step([] {
        EXPECT_EQ(u8(open<ProductConsignmentDialog>()->getTitle()), "Product Consignment Detail");
        fill(true, u"Estate of J. Marsh", u"80");
        press(VK_ESCAPE);
    });
    step([&] {
        // Escape came after the fields were filled, so this shows that typed values alone write
        // nothing.
        EXPECT_EQ(rows(u"Consignment"), 0);
        EXPECT_EQ(editor.consignmentBox.isChecked(), 0);
        click(editor.consignmentDetailButton);
    });
    step([] {
        fill(true, u"Estate of J. Marsh", u"80");
        open<ProductConsignmentDialog>()->okPressed();
    });
    step([&] {
        EXPECT_EQ(editor.consignmentBox.isChecked(), 1);
        // The editor's box only reflects the consignment; being disabled, it cannot be ticked
        // without the owner that the detail dialog demands.
        EXPECT_EQ(editor.consignmentBox.isEnabled(), 0);
        click(editor.saveButton);
    });
    step([&] { click(editor.closeButton); });
    editor.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Successfully Saved!");
    EXPECT_EQ(consignments(), ":Estate of J. Marsh:80");
    EXPECT_EQ(u8(column(u"Product", ring, u"IsConsignment")), "Y");
    // Consigning the product does not spread to its pieces: R-100 keeps its own flag.
    EXPECT_EQ(pieceFlag(), "N");
}

TEST_F(ConsignmentTest, APieceWhoseFlagCannotBeWrittenKeepsNoConsignmentRow) {
    // The trigger refuses updates of ProductPart only, so the piece inserted by SetUp stands and a
    // Consignment row could still be written.
    ASSERT_EQ(db->Execute(kelString(u"CREATE TRIGGER keep BEFORE UPDATE ON ProductPart BEGIN "
                                    u"SELECT RAISE(ABORT, 'the piece is locked'); END")),
              1);
    // Neither 0 nor 1, so that any write to the result by the failed call would show.
    int32_t consigned = -1;
    step([&] {
        fill(true, u"Mrs Hale", u"10");
        open<ProductConsignmentDialog>()->okPressed();
    });
    EXPECT_EQ(EditProductConsignment(frame.get(), ring, pieceKey, consigned), 0);
    EXPECT_EQ(consigned, -1);
    EXPECT_NE(boxes().find("the piece is locked"), std::string::npos) << boxes();
    EXPECT_EQ(rows(u"Consignment"), 0) << "the row goes back with the piece's flag";
    EXPECT_EQ(pieceFlag(), "N");
}
