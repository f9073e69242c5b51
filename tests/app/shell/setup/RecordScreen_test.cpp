// The record-screen engine over a small product screen of the test's own and a real Product table:
// every kind of field carried both ways, the first empty required field refusing a save with its
// caption, a field read-only once saved, a close that asks to save changes, a date that may stand
// empty, a screen's own save step in place of the record's, a screen that keeps its controls and
// buttons private, and a form of values that is its own record.
#include "app/shell/MasterDataTest.h"

#include "app/shell/setup/RecordScreen.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

using namespace masterdata;

namespace {

// The engine base is given the screen's own type and works from its static ScreenTable: the table
// names the controls and record members, and the engine uses them to show, compare, check and read
// the fields. The screen itself only supplies buttons, layout, a result and a way to pick a
// record.
class ProductScreen : public RecordScreenDialog<ProductScreen> {
public:
    ProductScreen() {
        // The same 1 goes to the two layout calls in windowOpening; the three calls must agree on
        // which set of buttons the screen has.
        PrepareRecordSetupButtons(this, 1, editButton, u"Edit Product", saveButton, saveAndCloseButton,
                                  closeButton, deleteButton);
        // labels[i] belongs to field i of the table, here for its caption and in windowOpening for
        // its row. A seventh field needs a seventh label, or the layout loop runs past the array.
        CaptionFieldLabels<ProductScreen>(
            {&labels[0], &labels[1], &labels[2], &labels[3], &labels[4], &labels[5]});
        // The second argument is the value that goes to CategoryID; the first is only the text
        // shown.
        categoryList.addItem(u"Rings", u"C-RINGS", 0);
        categoryList.addItem(u"Chains", u"C-CHAINS", 0);
        priceField.setDecimalPlaces(2);
        sortField.setDecimalPlaces(0);
    }
    // The table is built once, on the first call, and shared by all instances. That works because
    // it holds pointers to members, not to the controls of one screen.
    static const RecordScreenTable<ProductScreen, Product>& ScreenTable() {
        using enum FieldKind;
        using S = ProductScreen;
        using P = Product;
        // The order of the fields is the order of checking, so an empty Sku is reported before an
        // empty name. Category is not marked as required, which lets an empty one through to the
        // record's own refusal in Product::Save.
        static const RecordScreenTable<S, P> table{
            .fields = {{u"Sku:", &S::skuField, &P::Sku, Trimmed, true, FieldAccess::ReadOnlyOnceSaved},
                       {u"Product Name:", &S::nameField, &P::Name, Text, true},
                       {u"Category:", &S::categoryList, &P::CategoryID},
                       {u"Price:", &S::priceField, &P::Price, Amount},
                       {u"Sort Order:", &S::sortField, &P::SortOrder, WholeNumber},
                       {u"Tax Exempt:", &S::taxExemptBox, &P::IsTaxExempt, Flag}},
            .record = &S::product,
            .saveErrorTitle = u"Error saving the product",
            .closeQuestion = u"Save the changes to this product?",
            .pickRecord = &S::PickProduct,
        };
        return table;
    }
    void windowOpening(const WindowEvent&) override {
        setTitle(u"Product Setup");
        setCentered(1);
        kelTablePanel* pane = getContentPane();
        int32_t row = LayOutSetupTop(pane, 1, editButton, deleteButton);
        // The rows come from the table, so a field added there gets its row here without further
        // layout code.
        const auto& fields = ScreenTable().fields;
        for (size_t i = 0; i < fields.size(); ++i)
            row = AddCaptionedRow(pane, row, &labels[i], FieldControl(*this, fields[i]), 2);
        pane->addRow(30, -1);
        LayOutSetupButtons(pane, row, 1, saveAndCloseButton, saveButton, closeButton);
        setSize(600, (row + 5) * 25);
        // Nothing saved is loaded when the window opens, so there is nothing to delete; loading a
        // product through Edit enables the button.
        deleteButton.setEnabled(0);
    }
    // Takes the place of a search window: a test sets pickKey before it clicks Edit, and the
    // product found is loaded into the record that the engine passes in.
    int32_t PickProduct(Product& picked) { return picked.FindByKeluid(pickKey); }

    kelButton editButton, saveButton, saveAndCloseButton, closeButton, deleteButton;
    kelLabel labels[6];
    kelTextField skuField, nameField;
    kelComboBox categoryList;
    kelMaskedField priceField, sortField;
    kelCheckBox taxExemptBox;
    int32_t result = 0;
    Product product;
    // The product that Edit loads.
    kelString pickKey;
};

// A screen with a date that may stand empty and a save step of its own: "HOLD" is refused by the step
// with a box of its own, "LATE" with a text for the engine to show; anything else goes to Product::Save.
class DatedProductScreen : public RecordScreenDialog<DatedProductScreen> {
public:
    DatedProductScreen() {
        PrepareRecordSetupButtons(this, 0, editButton, u"Edit", saveButton, saveAndCloseButton, closeButton,
                                  deleteButton);
        // Lets the selector stand without a date, which the test needs both for showing an empty
        // ReleaseDate and for reading one back.
        releaseField.setEmptyAllowed(1);
    }
    static const RecordScreenTable<DatedProductScreen, Product>& ScreenTable() {
        using enum FieldKind;
        using S = DatedProductScreen;
        using P = Product;
        // No field is required, so each entry reaches the save step. There is no closeQuestion
        // either, and Close after a refusal then leaves without asking, although the fields are
        // filled.
        static const RecordScreenTable<S, P> table{
            .fields = {{u"Sku:", &S::skuField, &P::Sku, Trimmed},
                       {u"Product Name:", &S::nameField, &P::Name},
                       {u"Release Date:", &S::releaseField, &P::ReleaseDate}},
            .record = &S::product,
            .saveErrorTitle = u"Error saving the product",
            .saveRecord = &S::StoreProduct,
        };
        return table;
    }
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = getContentPane();
        int32_t row = LayOutSetupTop(pane, 0, editButton, deleteButton);
        // The casts give the list one element type; a braced list of pointers to different control
        // classes would not compile in this loop.
        for (kelComponent* field : {static_cast<kelComponent*>(&skuField), static_cast<kelComponent*>(&nameField),
                                    static_cast<kelComponent*>(&releaseField)})
            row = AddCaptionedRow(pane, row, &caption, field, 2);
        pane->addRow(30, -1);
        LayOutSetupButtons(pane, row, 0, saveAndCloseButton, saveButton, closeButton);
        setSize(600, 300);
    }
    // Returns 1 when stored and 0 when refused. On 0 the engine shows error under the table's
    // title if it was filled, as for LATE; left empty, as for HOLD, it means that the step has
    // already told the user and no second box follows.
    int32_t StoreProduct(Product& entered, kelString& error) {
        // Noted before any branch, so the test can see what the step received even when it
        // refuses: " R-9 " arrives as "R-9".
        stepSaw = entered.Sku;
        if (entered.Sku.equalsIgnoreCase(u"HOLD")) {
            // The second argument is the box's title; being empty, it makes the recorded box read
            // ": Held back".
            showWarning(u"Held back", kelString());
            return 0;
        }
        if (entered.Sku.equalsIgnoreCase(u"LATE")) {
            error = u"Too late";
            return 0;
        }
        // The screen has no control for the category, and Product::Save refuses a product without
        // one, so the step supplies it before saving.
        entered.CategoryID = u"C-RINGS";
        return entered.Save(error);
    }

    kelButton editButton, saveButton, saveAndCloseButton, closeButton, deleteButton;
    kelLabel caption;
    kelTextField skuField, nameField;
    kelDateSelector releaseField;
    int32_t result = 0;
    Product product;
    kelString stepSaw;
};

// A screen that keeps its controls, buttons, result and table private; the test reaches them only
// through the accessors below, the engine through its friend.
class PrivateProductScreen : public RecordScreenDialog<PrivateProductScreen> {
public:
    PrivateProductScreen() {
        PrepareRecordSetupButtons(this, 1, editButton, u"Edit", saveButton, saveAndCloseButton, closeButton,
                                  deleteButton);
    }
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = getContentPane();
        int32_t row = LayOutSetupTop(pane, 1, editButton, deleteButton);
        row = AddCaptionedRow(pane, row, &caption, &skuField, 2);
        row = AddCaptionedRow(pane, row, &caption, &nameField, 2);
        pane->addRow(30, -1);
        LayOutSetupButtons(pane, row, 1, saveAndCloseButton, saveButton, closeButton);
        setSize(600, 300);
    }
    kelTextField& sku() { return skuField; }
    kelTextField& name() { return nameField; }
    kelButton& saveAndClose() { return saveAndCloseButton; }
    kelButton& closing() { return closeButton; }
    int32_t Result() const { return result; }

private:
    // The engine gets at the private table, controls, buttons and result through this friend;
    // without it the base could not be compiled for this class.
    friend RecordScreenAccess;
    static const RecordScreenTable<PrivateProductScreen, Product>& ScreenTable() {
        using S = PrivateProductScreen;
        // The pointers to private members can be formed here because the table is built inside the
        // class. Only the Sku is required, so an empty one is refused before StoreProduct is
        // called.
        static const RecordScreenTable<S, Product> table{
            .fields = {{u"Sku:", &S::skuField, &Product::Sku, FieldKind::Trimmed, true},
                       {u"Product Name:", &S::nameField, &Product::Name}},
            .record = &S::product,
            .saveErrorTitle = u"Error saving the product",
            .saveRecord = &S::StoreProduct,
        };
        return table;
    }
    int32_t StoreProduct(Product& entered, kelString& error) {
        entered.CategoryID = u"C-RINGS";
        return entered.Save(error);
    }

    kelButton editButton, saveButton, saveAndCloseButton, closeButton, deleteButton;
    kelLabel caption;
    kelTextField skuField, nameField;
    int32_t result = 0;
    Product product;
};

// A form of values: the opener sets name and count, runs it and reads them after OK.
class CountForm : public kelStandardDialog {
public:
    static const RecordScreenTable<CountForm, CountForm>& ScreenTable() {
        using F = CountForm;
        using enum FieldKind;
        // The form is both screen and record, so each entry links a control to a value of the same
        // object. Name has no message of its own and is reported as "Please enter the Name", made
        // from its caption; Count brings its own text and title. Without a save there is no need
        // for a record member or an error title.
        static const RecordScreenTable<F, F> table{
            .fields = {{u"Name:", &F::nameField, &F::name, Trimmed, true},
                       {u"Count:", &F::countField, &F::count, WholeNumber, true, FieldAccess::Editable,
                        {u"Please enter a count", u"Count"}}},
        };
        return table;
    }
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = beginContents(400, 200, 10, 10, 10, 10);
        pane->addColumn(200, -1);
        for (int32_t i = 0; i < 3; ++i)
            pane->addRow(25, -1);
        pane->add(&nameField, 0, 0, 1, 1);
        pane->add(&countField, 0, 1, 1, 1);
        pane->add(&okButton, 0, 2, 1, 1);
        // Copies the values that the opener set before doModal into the controls; an opener that
        // sets them later would not see them shown.
        ShowRecordFields(*this, *this);
    }
    void okPressed() override {
        // The check comes before the read because the read writes straight into name and count. In
        // the other order a refused OK would already have overwritten the opener's values.
        if (!CheckRequiredEntries(*this)) return;
        ReadRecordFields(*this, *this);
        accept();
    }

    kelTextField nameField;
    // A plain text field accepts "x", so the test can show that the rule for whole numbers comes
    // from the field's kind in the table and not from the control.
    kelTextField countField;
    kelString name;
    int32_t count = 0;
};

class RecordScreens : public MasterDataTest {
protected:
    // Saves through the record, past any screen, to give a test a product that already exists. The
    // category is set because Save refuses a product without one.
    kelString product(const char16_t* sku, const char16_t* name) {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = u"C-RINGS";
        p.Price = 12.5;
        kelString error;
        EXPECT_EQ(p.Save(error), 1) << u8(error);
        return p.keluid;
    }
    // Loads the product afresh, so a test compares what was stored and not what a screen still
    // holds. If the key is not found, the expectation fails and an empty product is returned.
    static Product stored(const kelString& key) {
        Product p;
        EXPECT_EQ(p.FindByKeluid(key), 1);
        return p;
    }
};

} // namespace

TEST_F(RecordScreens, EveryKindOfFieldGoesToTheRecordAndBackAndEachChangeIsSeen) {
    Product shown;
    // A key set by hand is enough for the record to count as saved, which makes the Sku read-only;
    // this test neither saves nor loads a product.
    shown.keluid = u"P-1";
    shown.Sku = u"R-1";
    shown.Name = u"Opal ring";
    shown.CategoryID = u"C-CHAINS";
    // One decimal is given and the field shows two, so the trip through the control must keep the
    // amount without counting as a change.
    shown.Price = 1234.5;
    shown.SortOrder = 7;
    shown.IsTaxExempt = true;
    ProductScreen screen;
    ShowRecordFields(screen, shown);
    EXPECT_EQ(screen.skuField.isEnabled(), 0) << "read-only once saved";
    EXPECT_FALSE(RecordFieldsChanged(screen, shown));
    // A fresh record, so the values checked below can only have come from the controls, the
    // disabled Sku field among them.
    Product read;
    ReadRecordFields(screen, read);
    EXPECT_EQ(u8(read.Sku), "R-1");
    EXPECT_EQ(u8(read.Name), "Opal ring");
    EXPECT_EQ(u8(read.CategoryID), "C-CHAINS");
    EXPECT_DOUBLE_EQ(read.Price, 1234.5);
    EXPECT_EQ(read.SortOrder, 7);
    EXPECT_TRUE(read.IsTaxExempt);

    struct Case {
        const char* field;
        std::function<void(ProductScreen&)> change;
    } cases[] = {
        {"sku", [](ProductScreen& s) { s.skuField.setText(u"R-2"); }},
        {"name", [](ProductScreen& s) { s.nameField.setText(u"Ruby ring"); }},
        {"category", [](ProductScreen& s) { s.categoryList.selectValue(u"C-RINGS"); }},
        {"price", [](ProductScreen& s) { s.priceField.setText(u"1234.51"); }},
        {"sort order", [](ProductScreen& s) { s.sortField.setText(u"8"); }},
        {"flag", [](ProductScreen& s) { s.taxExemptBox.setChecked(0); }},
    };
    // Showing the record again puts every control back, so in each round exactly one field differs
    // and a failure names the field whose change went unseen. The price case differs by a single
    // cent.
    for (const Case& c : cases) {
        ShowRecordFields(screen, shown);
        c.change(screen);
        EXPECT_TRUE(RecordFieldsChanged(screen, shown)) << c.field;
    }

    // Blanks around a trimmed text are no change; the fields emptied take entries again.
    ShowRecordFields(screen, shown);
    screen.skuField.setText(u"  R-1 ");
    EXPECT_FALSE(RecordFieldsChanged(screen, shown));
    ClearRecordFields(screen);
    // Cleared fields stand for a new product, so the Sku that was locked for the saved one must
    // take an entry again.
    EXPECT_EQ(screen.skuField.isEnabled(), 1);
    EXPECT_EQ(u8(screen.categoryList.getSelectedValue()), "");
    EXPECT_EQ(screen.taxExemptBox.isChecked(), 0);
}

TEST_F(RecordScreens, TheFirstEmptyRequiredFieldRefusesASaveByItsCaptionAndEntriesStay) {
    ProductScreen screen;
    // Sku and name are both empty here, but only the Sku is reported: the check stops at the first
    // field that fails.
    step([&] { click(screen.saveButton); });
    step([&] {
        typeInto(screen.skuField, u"   ");
        typeInto(screen.nameField, u"Opal ring");
        click(screen.saveButton); // blanks are no Sku
    });
    step([&] {
        typeInto(screen.skuField, u" R-1 ");
        click(screen.saveButton); // the record's own refusal: no category
    });
    step([&] {
        // Trimming happens on the way to the record and leaves the field alone: the screen still
        // shows " R-1 ", while the product is later found under 'R-1'.
        EXPECT_EQ(u8(screen.skuField.getText()), " R-1 ");
        EXPECT_EQ(u8(screen.nameField.getText()), "Opal ring");
        screen.categoryList.selectValue(u"C-RINGS");
        screen.priceField.setText(u"12.50");
        click(screen.taxExemptBox);
        click(screen.saveButton);
    });
    step([&] {
        // Saved, and ready for the next new product.
        EXPECT_EQ(u8(screen.skuField.getText()), "");
        EXPECT_EQ(screen.taxExemptBox.isChecked(), 0);
        // The key exists only after the save in the step before, so it is looked up here, just
        // ahead of the click on Edit that uses it.
        screen.pickKey = scalar(u"SELECT keluid FROM Product WHERE Sku = 'R-1'");
        click(screen.editButton);
    });
    step([&] {
        EXPECT_EQ(u8(screen.nameField.getText()), "Opal ring");
        EXPECT_EQ(screen.skuField.isEnabled(), 0);
        EXPECT_EQ(screen.deleteButton.isEnabled(), 1);
        click(screen.closeButton); // nothing changed: no question
    });
    screen.doModal(frame.get());
    EXPECT_EQ(boxes(),
              "Error saving the product: Please enter the Sku | Error saving the product: Please enter "
              "the Sku | Error saving the product: Category is not set");
    // A plain Save does not set the result; the screen was left by Close with nothing changed,
    // which gives 0 even though a product was stored.
    EXPECT_EQ(screen.result, 0);
    const Product saved = stored(screen.pickKey);
    EXPECT_EQ(u8(saved.Sku), "R-1");
    EXPECT_DOUBLE_EQ(saved.Price, 12.5);
    EXPECT_TRUE(saved.IsTaxExempt);
}

// A number field that holds no number refuses the save by its caption and keeps what was typed:
// "4x.00" was stored as 4, "2.5" in a whole number as 2.
TEST_F(RecordScreens, ANumberFieldThatHoldsNoNumberRefusesTheSaveAndKeepsTheEntry) {
    ProductScreen screen;
    step([&] {
        typeInto(screen.skuField, u"R-1");
        typeInto(screen.nameField, u"Opal ring");
        screen.categoryList.selectValue(u"C-RINGS");
        screen.priceField.setText(u"4x.00");
        click(screen.saveButton);
    });
    step([&] {
        EXPECT_EQ(u8(screen.priceField.getText()), "4x.00");
        EXPECT_TRUE(screen.priceField.hasFocus()) << "the field to mend has the caret";
        // Mending the price and spoiling the sort order in one step shows that the next save gets
        // past the price and stops at the following bad field, again with a single box.
        screen.priceField.setText(u"4.00");
        screen.sortField.setText(u"2.5");
        click(screen.saveButton);
    });
    step([&] {
        EXPECT_EQ(u8(screen.sortField.getText()), "2.5");
        screen.sortField.setText(u"2");
        // Save and Close ends the modal run once the save succeeds; after a plain Save the screen
        // would stay open for the next product.
        click(screen.saveAndCloseButton);
    });
    screen.doModal(frame.get());
    EXPECT_EQ(boxes(),
              "Error saving the product: Price must be a number: \"4x.00\" is not one. Please correct it and "
              "save again. | Error saving the product: Sort Order must be a whole number: \"2.5\" is not one. "
              "Please correct it and save again.");
    // One product after three attempts: the two refused saves stored nothing, not even the fields
    // that were valid.
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) FROM Product")), "1");
    EXPECT_EQ(u8(scalar(u"SELECT Price || '/' || SortOrder FROM Product")), "4/2");
}

TEST_F(RecordScreens, ClosingWithChangesAsksAndAnswersYesSaveNoDropAndARefusalKeepsTheScreen) {
    // closeBox leaves by the window's own close box instead of the Close button, and both must
    // ask. The last case traces a refusal: Yes tries to save, the empty name is refused, OK
    // dismisses that box and the screen stays; the second Close asks again and No drops the
    // change, so the result is 0 and "Opal ring" remains.
    struct Case {
        const char16_t* name;
        bool closeBox;
        std::vector<int> answers;
        int32_t result;
        const char* storedName;
        const char* boxes;
    } cases[] = {
        {u"Ruby ring", false, {IDNO}, 0, "Opal ring", "Confirm Save?: Save the changes to this product?"},
        {u"Ruby ring", false, {IDYES}, 1, "Ruby ring", "Confirm Save?: Save the changes to this product?"},
        {u"Ruby ring", true, {IDYES}, 1, "Ruby ring", "Confirm Save?: Save the changes to this product?"},
        {u"",
         false,
         {IDYES, IDOK, IDNO},
         0,
         "Opal ring",
         "Confirm Save?: Save the changes to this product? | Error saving the product: Please enter the "
         "Product Name | Confirm Save?: Save the changes to this product?"},
    };
    for (const Case& c : cases) {
        const kelString key = product(u"R-1", u"Opal ring");
        // Boxes are collected across rounds, and the product helper runs first, so clearing here
        // leaves only what this case's screen raises.
        hl::ClearMessageBoxRecords();
        for (int answer : c.answers)
            hl::ScriptMessageBoxAnswer(answer);
        ProductScreen screen;
        screen.pickKey = key;
        step([&] { click(screen.editButton); });
        step([&] {
            typeInto(screen.nameField, c.name);
            if (!c.closeBox) click(screen.closeButton);
        });
        if (c.closeBox) step([] { closeBox(); });                           // once the typing has arrived
        // More than one answer marks the case with the refusal; it needs a second click on Close,
        // or doModal would not return.
        if (c.answers.size() > 1) step([&] { click(screen.closeButton); }); // still open after the refusal
        screen.doModal(frame.get());
        EXPECT_EQ(screen.result, c.result) << u8(c.name);
        EXPECT_EQ(u8(stored(key).Name), c.storedName);
        EXPECT_EQ(boxes(), c.boxes);
        // Each round creates R-1 again, so the product of this round has to go first.
        ASSERT_EQ(db().Execute(u"DELETE FROM Product"), 1);
    }
}

TEST_F(RecordScreens, ADateMayStandEmptyAndAScreensOwnSaveStepReplacesTheRecordsSave) {
    DatedProductScreen screen;
    Product shown;
    shown.ReleaseDate = u"20240301";
    ShowRecordFields(screen, shown);
    EXPECT_EQ(u8(screen.releaseField.getDateText()), "20240301");
    shown.ReleaseDate = kelString();
    // The control still shows 20240301 while the record's date is now empty; a date against no
    // date must count as a change.
    EXPECT_TRUE(RecordFieldsChanged(screen, shown));
    ShowRecordFields(screen, shown);
    EXPECT_EQ(screen.releaseField.isEmpty(), 1) << "an empty date shows no date, not today";
    Product read;
    // Starts with a date so that the read is seen to write the empty value over it, and not to
    // skip an empty field.
    read.ReleaseDate = u"19991231";
    ReadRecordFields(screen, read);
    EXPECT_EQ(u8(read.ReleaseDate), "");

    // products is the total in the table after the round, not the number added. The rows are not
    // cleared in between, so the case that saves stands last.
    struct Case {
        const char16_t* sku;
        const char* box;
        int64_t products;
    } cases[] = {{u"HOLD", ": Held back", 0}, {u"LATE", "Error saving the product: Too late", 0}, {u" R-9 ", "", 1}};
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        DatedProductScreen saving;
        step([&] {
            typeInto(saving.skuField, c.sku);
            typeInto(saving.nameField, u"Pearl");
            saving.releaseField.setDate(u"20250110");
            click(saving.saveAndCloseButton);
        });
        // A refusal keeps the screen open, so it needs a Close to end doModal; the saving case
        // closes by itself and gets no further step.
        if (*c.box) step([&] { click(saving.closeButton); });
        saving.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box) << u8(kelString(c.sku));
        EXPECT_EQ(u8(saving.stepSaw), u8(kelString(c.sku).trim())) << "the step sees the entered record";
        EXPECT_EQ(count(u"Product"), c.products);
        EXPECT_EQ(saving.result, *c.box ? 0 : 1);
        if (!*c.box) {
            // The screen's record still holds the saved product after the window has closed, where
            // an opener can read it.
            EXPECT_EQ(u8(saving.product.Sku), "R-9");
        }
    }
    EXPECT_EQ(u8(scalar(u"SELECT ReleaseDate FROM Product")), "20250110");
}

TEST_F(RecordScreens, AScreenThatKeepsItsButtonsAndResultPrivateRunsTheCycleThroughTheEnginesFriend) {
    PrivateProductScreen screen;
    step([&] { click(screen.saveAndClose()); }); // the required Sku is found and checked
    step([&] {
        typeInto(screen.sku(), u" P-7 ");
        typeInto(screen.name(), u"Jade ring");
        click(screen.saveAndClose());
    });
    screen.doModal(frame.get());
    EXPECT_EQ(boxes(), "Error saving the product: Please enter the Sku");
    EXPECT_EQ(screen.Result(), 1) << "the private result is the one the cycle sets";
    EXPECT_EQ(u8(scalar(u"SELECT Sku || '/' || Name FROM Product")), "P-7/Jade ring");

    // The required Sku is empty here too, but Close checks nothing and saves nothing: no field was
    // touched, the result stays 0 and the count stays at the one product saved above.
    PrivateProductScreen closed;
    step([&] { click(closed.closing()); });
    closed.doModal(frame.get());
    EXPECT_EQ(closed.Result(), 0);
    EXPECT_EQ(count(u"Product"), 1);
}

TEST_F(RecordScreens, AFormOfValuesTakesItsEntriesOnlyOnceEveryRequiredOneIsGiven) {
    // A required whole number treats 0 like no entry, and "x" gets the same message. In the first
    // case the count 4 is valid, yet the stored count stays 2, because one refused field keeps all
    // of them from being read. " Pearls " is trimmed on the way into name.
    struct Case {
        const char16_t* name;
        const char16_t* count;
        const char* box;
        const char* storedName;
        int32_t storedCount;
    } cases[] = {
        {u"   ", u"4", ": Please enter the Name", "Old", 2},
        {u"Pearls", u"0", "Count: Please enter a count", "Old", 2},
        {u"Pearls", u"x", "Count: Please enter a count", "Old", 2},
        {u" Pearls ", u"5", "", "Pearls", 5},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        CountForm form;
        form.name = u"Old";
        form.count = 2;
        step([&] {
            EXPECT_EQ(u8(form.nameField.getText()), "Old");
            EXPECT_EQ(u8(form.countField.getText()), "2");
            typeInto(form.nameField, c.name);
            typeInto(form.countField, c.count);
            // Return acts as OK and leads to okPressed; after a refusal the form is still open,
            // and the Escape queued below ends it without accepting.
            press(VK_RETURN);
        });
        if (*c.box) step([&] { press(VK_ESCAPE); });
        form.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box) << u8(kelString(c.name));
        EXPECT_EQ(u8(form.name), c.storedName) << "a refused OK changes no value";
        EXPECT_EQ(form.count, c.storedCount);
        EXPECT_EQ(form.isAccepted(), *c.box ? 0 : 1);
    }
}
