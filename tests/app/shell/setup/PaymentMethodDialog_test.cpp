// The payment method setup over a real PaymentMethod table: adding one method per type, renaming and
// retiring with the Cash and GiftCard methods kept, and the button pictures kept inside the images
// folder.
#include "app/shell/MasterDataTest.h"

#include "app/shell/setup/PaymentMethodDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "records/PaymentMethod.h"

using namespace masterdata;

namespace {

// Methods are put in place through the record, the dialog is driven by queued steps during
// doModal, and the outcome is read back by SQL, so what the grid shows and what the table holds
// are checked apart.
class PaymentMethods : public MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        PaymentMethod::CreateTable(db());
    }
    // Code is left unset on purpose: the tests expect it to be derived from the name on saving, as
    // "cash" for "Cash".
    kelString method(const char16_t* name, const char16_t* type) {
        PaymentMethod m;
        m.Name = name;
        m.PaymentType = type;
        kelString error;
        EXPECT_EQ(m.Save(error), 1) << u8(error);
        return m.keluid;
    }
    // A press on the button of the method grid that has the key.
    static void pressMethod(PaymentMethodDialog& dialog, const kelString& key) {
        // The key is turned into an index and then into bounds, so a press does not depend on the
        // order of the buttons. A failed ASSERT leaves only this helper, not the step that called
        // it.
        const kelRect r = dialog.methodGrid.getItemBounds(dialog.methodGrid.indexOfKey(key));
        ASSERT_GT(r.width, 0);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The inner SELECT puts the rows in NativeID order before they are joined. Retired methods are
    // left out, and so would be a row whose isactive is NULL, because the comparison is then not
    // true.
    std::string active() {
        return u8(
            scalar(u"SELECT group_concat(Name || ':' || Code || ':' || PaymentType, ',') FROM (SELECT * FROM "
                   u"PaymentMethod WHERE isactive <> 'N' ORDER BY NativeID)"));
    }
};

} // namespace

TEST_F(PaymentMethods, AMethodIsAddedPerTypeWithItsCodeFromTheName) {
    method(u"Cash", u"Cash");
    PaymentMethodDialog dialog;
    std::vector<std::string> types;
    // All six types are offered although a Cash method already exists; a type in use is refused
    // only when Add is clicked.
    for (int32_t i = 0; i < dialog.typeList.getItemCount(); ++i) {
        kelString text, value;
        dialog.typeList.getItem(i, text, value);
        types.push_back(u8(text));
    }
    EXPECT_EQ(types,
              (std::vector<std::string>{"Cash", "Check", "CreditCard", "GiftCard", "Other", "Transfer"}));
    EXPECT_EQ(u8(dialog.typeList.getSelectedValue()), "");
    step([&] {
        // Neither a name nor a type is given here, yet only the name is reported: blanks count as
        // no name, and the name is checked first.
        typeInto(dialog.nameField, u"   ");
        click(dialog.addButton);
    });
    step([&] {
        // The two inner blanks stay in the name but not in the code: "Gift  Card" is stored with
        // the code giftcard.
        typeInto(dialog.nameField, u"Gift  Card");
        click(dialog.addButton); // no type
    });
    step([&] {
        // The name is not typed again, because the refusal before left it in the field.
        dialog.typeList.selectValue(u"GiftCard");
        click(dialog.addButton);
    });
    step([&] {
        EXPECT_EQ(u8(dialog.nameField.getText()), "");
        EXPECT_EQ(u8(dialog.typeList.getSelectedValue()), "");
        // The caret waits in the name field for the next method, after the click on the button.
        EXPECT_TRUE(dialog.nameField.hasFocus());
        // The name is new, so the refusal that follows can come only from the type, which the
        // first method already uses.
        typeInto(dialog.nameField, u"Till");
        dialog.typeList.selectValue(u"Cash");
        click(dialog.addButton);
    });
    step([&] {
        EXPECT_EQ(u8(dialog.nameField.getText()), "Till") << "a refusal keeps the entries";
        EXPECT_EQ(dialog.methodGrid.getItemCount(), 2);
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(
        boxes(),
        "No name entered: Please enter the name of the payment method you wish to add | No payment type "
        "selected: Please select the payment type to associate with this new payment method | Error: A "
        "payment method for the selected payment type already exists");
    EXPECT_EQ(active(), "Cash:cash:Cash,Gift  Card:giftcard:GiftCard");
    EXPECT_EQ(dialog.GetResult(), 0);
}

TEST_F(PaymentMethods, CashAndGiftCardStayAndOthersAreRenamedAndRetired) {
    const kelString cash = method(u"Cash", u"Cash");
    method(u"Gift Card", u"GiftCard");
    const kelString check = method(u"Check", u"Check");
    // Its type is Other, so the type alone would not protect it; the refusal to deactivate it
    // shows that "cash" in other letters counts as well.
    const kelString sameName = method(u"CASH", u"Other");
    PaymentMethodDialog dialog;
    step([&] { click(dialog.deleteButton); }); // nothing pressed yet
    step([&] { pressMethod(dialog, cash); });
    step([&] {
        EXPECT_EQ(u8(dialog.GetSelectedKey()), u8(cash));
        click(dialog.deleteButton);
        click(dialog.renameButton);
    });
    step([&] { pressMethod(dialog, sameName); });
    step([&] { click(dialog.deleteButton); });
    step([&] { pressMethod(dialog, check); });
    step([&] { click(dialog.renameButton); });
    // The prompt opens empty, not with the old name, so OK at once sends an empty name and the
    // record refuses it. The selection survives, as the next step clicks Rename without pressing a
    // method again.
    step([&] { click(open<kelGetStringDialog>()->getOkButton()); }); // an empty name
    step([&] { click(dialog.renameButton); });
    step([&] {
        auto* prompt = open<kelGetStringDialog>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(u8(prompt->getTitle()), "Please enter the new name");
        typeInto(prompt->entryField, u"Bank Check");
        click(prompt->getOkButton());
    });
    step([&] {
        kelString caption, image;
        kelColor background, text;
        ASSERT_EQ(dialog.methodGrid.getItem(check, caption, image, background, text), 1);
        EXPECT_EQ(u8(caption), "Bank Check");
        // The answer is scripted before the click because the question comes up while that click
        // is handled.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.deleteButton);
    });
    step([&] {
        EXPECT_EQ(dialog.methodGrid.indexOfKey(check), -1);
        click(dialog.deleteButton); // nothing selected after a deletion
    });
    step([&] { click(dialog.closeButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(
        boxes(),
        "Nothing selected: Please select the payment method you wish to deactivate | Warning: You cannot "
        "deactivate the CASH, or GiftCard payment methods. | Warning: You cannot rename the CASH, or "
        "GiftCard payment methods. | Warning: You cannot deactivate the CASH, or GiftCard payment "
        "methods. | Error: Payment method name is not set | Confirm Deactivation: Are you sure you want "
        "to deactivate the selected payment method? | Nothing selected: Please select the payment "
        "method you wish to deactivate");
    EXPECT_EQ(active(), "Cash:cash:Cash,Gift Card:giftcard:GiftCard,CASH:cash:Other");
    // The retired method is read by its key, since active() leaves it out. The row remains with
    // isactive N, and its code followed the new name: "Bank Check" gives bankcheck.
    EXPECT_EQ(u8(scalar(u"SELECT Name || ':' || Code || ':' || isactive FROM PaymentMethod WHERE keluid = ?",
                        {SqlParameter::fromText(check)})),
              "Bank Check:bankcheck:N");
}

TEST_F(PaymentMethods, AButtonPictureIsTakenOnlyForACodeOfLettersAndDigits) {
    // The code becomes part of a file name, so a slash or a dot in it gives an empty path instead
    // of one that could lead out of the images folder; visa2 gives visa2.gif in that folder.
    struct Case {
        const char16_t* code;
        bool picture;
    } cases[] = {{u"giftcard", true}, {u"visa2", true},     {u"../../secret", false},
                 {u"a/b", false},     {u"cash.old", false}, {u"", false}};
    for (const Case& c : cases) {
        const kelString path = PaymentMethodDialog::ButtonImagePath(c.code);
        if (c.picture)
            EXPECT_EQ(u8(path), (dataFolder / "images").string() + "/" + u8(c.code) + ".gif");
        else
            EXPECT_EQ(u8(path), "") << u8(c.code);
    }
}
