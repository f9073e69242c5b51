// The serial numbers of a product over a real SQLite database: what the list shows, a number that
// another product's piece has, a rename carried into every row that names the piece (of this product
// only, all or nothing), and a delete refused for a piece that the sales history names.
#include "app/inventory/product/ProductPartsDialog.h"

#include <gtest/gtest.h>

#include "ProductEditorTest.h"
#include "records/Consignment.h"
#include "records/ProductPart.h"

using namespace producttest;

namespace {

// Two serialized products, so that the same number can stand in rows of both and a test can tell
// whose rows were touched.
class ProductPartsTest : public ProductEditorTest {
protected:
    void SetUp() override {
        ProductEditorTest::SetUp();
        const kelString rings = addCategory(u"Rings");
        p = addItem(u"P", rings, [](Product& x) { x.IsSerialized = true; });
        q = addItem(u"Q", rings, [](Product& x) { x.IsSerialized = true; });
    }
    // Returns the key of the new piece, so that a test can look for the row itself later. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    static kelString addPiece(const kelString& product, const char16_t* number, bool inStock = true) {
        ProductPart piece;
        piece.ProductID = product;
        piece.SerialNumber = number;
        piece.IsInStock = inStock;
        kelString error;
        EXPECT_EQ(piece.Save(error), 1) << u8(error);
        return piece.keluid;
    }
    // A row of the table that names the product's piece by its number.
    void naming(const char16_t* table, const kelString& product, const char16_t* number) {
        // The row is written with plain SQL and only the columns that name the piece. The table
        // name is part of the statement's text, while the values go in through appendText.
        SqlStatement insert(kelString(u"INSERT INTO ") + table + u" (keluid, ProductID, SerialNumber) VALUES (");
        // One counter serves all tables, so the keys run K1, K2, K3 and no two rows get the same
        // one.
        insert.appendText(kelString(u"K") + kelString(++written)).append(u", ").appendText(product).append(u", ");
        insert.appendText(kelString(number)).append(u")");
        ASSERT_EQ(db->Execute(insert), 1) << u8(kelString(table));
    }
    // The serial numbers that the table's rows of the product hold, sorted.
    std::string numbers(const char16_t* table, const kelString& product) {
        // The inner query sorts and the outer one joins, which gives a fixed text such as
        // "A1,A2,SOLD" whatever the order of insertion.
        SqlStatement query(kelString(u"SELECT group_concat(SerialNumber, ',') FROM (SELECT SerialNumber FROM ") +
                           table + u" WHERE ProductID = ");
        query.appendText(product).append(u" ORDER BY SerialNumber)");
        return u8(scalar(query));
    }
    void selectRow(ProductPartsDialog& d, const char16_t* number) {
        // The row is looked up by the number it shows, so the tests do not depend on the grid's
        // order. A number that is not shown stops here, before a position past the end could be
        // selected.
        const std::vector<std::string> shown = cells(d.partsGrid, u"SerialNumber");
        const auto at = std::find(shown.begin(), shown.end(), u8(kelString(number)));
        ASSERT_NE(at, shown.end());
        d.partsGrid.setSelectedRow(at - shown.begin());
    }

    kelString p, q;
    int written = 0;
};

} // namespace

TEST_F(ProductPartsTest, TheListShowsThePiecesInStockAndAddsOnlyNumbersNoOtherPieceHas) {
    addPiece(p, u"A1");
    addPiece(p, u"SOLD", false);
    addPiece(q, u"Q1");
    ProductPartsDialog parts(p);
    step([&] {
        EXPECT_EQ(u8(parts.getTitle()), "Product Parts");
        EXPECT_EQ(cells(parts.partsGrid, u"SerialNumber"), std::vector<std::string>{"A1"});
        EXPECT_EQ(cells(parts.partsGrid, u"IsInStock"), std::vector<std::string>{"Y"});
        click(parts.addPartButton);
    });
    // Q1 belongs to the other product, A1 below to this one. Both are refused, each with its own
    // message, and only A2 is added.
    step([] { answer(u"Q1"); });
    step([&] { click(parts.addPartButton); });
    step([] { answer(u"A1"); });
    step([&] { click(parts.addPartButton); });
    step([] { answer(u"A2"); });
    step([&] {
        EXPECT_EQ(cells(parts.partsGrid, u"SerialNumber"), (std::vector<std::string>{"A1", "A2"}));
        click(parts.closeButton);
    });
    parts.doModal(frame.get());
    EXPECT_EQ(boxes(), ": This Serial Number is assigned to another product | Duplicate serial number: The serial "
                       "number you have entered already exists for this product");
    // The sold piece is still stored. The list only leaves out what is not in stock.
    EXPECT_EQ(numbers(u"ProductPart", p), "A1,A2,SOLD");
}

TEST_F(ProductPartsTest, ARenameReachesEveryRowOfThePieceTogetherOrNotAtAll) {
    addPiece(p, u"A1");
    for (const char16_t* table : {u"OrderDetail", u"Returns", u"OrderFullfilment", u"Consignment"}) {
        naming(table, p, u"A1");
        // Another product's history that holds the same number is not this piece's.
        naming(table, q, u"A1");
    }
    // This row holds a number without a product, so it is written apart from the loop above.
    ASSERT_EQ(db->Execute(kelString(u"INSERT INTO ProductRentalHistory (keluid, SerialNumber) VALUES ('H1', 'A1')")), 1);
    // The first rename fails half-way: nothing changes.
    ASSERT_EQ(db->Execute(kelString(u"CREATE TRIGGER stop BEFORE UPDATE ON Returns BEGIN "
                                    u"SELECT RAISE(ABORT, 'Returns are locked'); END")),
              1);
    ProductPartsDialog parts(p);
    auto rename = [&](const std::u16string& to) {
        // Every call selects A1. That works three times because the first two renames leave the
        // number as it was.
        step([&] {
            selectRow(parts, u"A1");
            click(parts.editPartButton);
        });
        // The new number is copied into the step, since the parameter is gone by the time the step
        // runs.
        step([to] { answer(to); });
    };
    rename(u"a1");  // the same number in other letter case: nothing to ask, nothing to do
    rename(u"B2");
    step([&] {
        EXPECT_EQ(numbers(u"ProductPart", p), "A1");
        EXPECT_EQ(numbers(u"OrderDetail", p), "A1");
        // The trigger is dropped only after the checks above, and before the next rename runs,
        // which then meets no obstacle.
        ASSERT_EQ(db->Execute(kelString(u"DROP TRIGGER stop")), 1);
    });
    rename(u"B2");
    step([&] {
        EXPECT_EQ(cells(parts.partsGrid, u"SerialNumber"), std::vector<std::string>{"B2"});
        click(parts.closeButton);
    });
    parts.doModal(frame.get());
    const std::string confirm = "Confirm renaming of the part serial number: Are you sure you want to rename the "
                                "serial number of this part to B2? This action cannot be reversed!";
    // Three renames give two confirmations. The one to "a1" asks nothing, and the failed one shows
    // the trigger's own text after its question.
    EXPECT_EQ(boxes(), confirm + " | : Returns are locked | " + confirm);
    for (const char16_t* table : {u"ProductPart", u"OrderDetail", u"Returns", u"OrderFullfilment", u"Consignment"}) {
        EXPECT_EQ(numbers(table, p), "B2") << u8(kelString(table));
        // The other product has no piece of its own in ProductPart, only history rows, so there is
        // no A1 to expect there.
        if (kelString(table).compareTo(u"ProductPart") != 0) {
            EXPECT_EQ(numbers(table, q), "A1") << u8(kelString(table));
        }
    }
    EXPECT_EQ(u8(scalar(u"SELECT SerialNumber FROM ProductRentalHistory WHERE keluid = 'H1'")), "B2");
}

TEST_F(ProductPartsTest, APieceTheSalesHistoryNamesStaysAndAnotherGoesWithItsConsignment) {
    addPiece(p, u"SOLD-ONCE");
    naming(u"OrderDetail", p, u"SOLD-ONCE");
    const kelString unsold = addPiece(p, u"NEW-1");
    naming(u"Consignment", p, u"NEW-1");
    ProductPartsDialog parts(p);
    step([&] {
        // The order row is enough to refuse the deletion, before any question is asked.
        selectRow(parts, u"SOLD-ONCE");
        click(parts.deletePartButton);
    });
    step([&] {
        selectRow(parts, u"NEW-1");
        // Both answers are queued before the click, because the questions come up while it is
        // handled and take the answers in this order.
        hl::ScriptMessageBoxAnswer(IDNO);   // keep the (no) sales records
        hl::ScriptMessageBoxAnswer(IDYES);  // delete the piece
        click(parts.deletePartButton);
    });
    step([&] {
        EXPECT_EQ(cells(parts.partsGrid, u"SerialNumber"), std::vector<std::string>{"SOLD-ONCE"});
        parts.partsGrid.setSelectedRow(-1);
        click(parts.closeButton);
    });
    parts.doModal(frame.get());
    EXPECT_EQ(boxes(), ": This serial number appears on sales records and cannot be deleted | Confirm deletion: Do "
                       "you want to delete all sales, returns, and fullfillment records associated with this part | "
                       "Confirm deletion: Are you sure you want to delete this part? This action cannot be reversed!");
    EXPECT_EQ(numbers(u"ProductPart", p), "SOLD-ONCE");
    EXPECT_EQ(numbers(u"OrderDetail", p), "SOLD-ONCE");
    // The consignment row went with its piece even though the question about the sales records was
    // answered with No.
    EXPECT_EQ(rows(u"Consignment"), 0);
    // Looked up by key, so the row itself is gone and not merely hidden from the list as out of
    // stock.
    EXPECT_EQ(rows((kelString(u"ProductPart WHERE keluid = '") + unsold + u"'").getBuffer()), 0);
}
