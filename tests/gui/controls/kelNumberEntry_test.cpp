// The check a screen runs before it uses its number fields: every shown, enabled number field of the
// window holds a number or nothing, else a box names the first that does not by its caption (beside
// or above it) and the focus goes there, with what was typed left as it was.
#include "gui/controls/kelNumberEntry.h"

#include "ControlsTestSupport.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "support/ScreenTest.h"

using namespace controlstest;

namespace {

// "Price:" beside its amount, "Count:" beside a whole count, "Deposit:" above a masked amount, and a
// disabled amount that only shows a figure.
struct NumberFieldsScreen : ControlsTest {
    Screen screen{600, 200};
    kelLabel priceLabel, countLabel, depositLabel;
    kelTextField price, count, shownOnly;
    kelMaskedField deposit;

    void SetUp() override {
        ControlsTest::SetUp();
        screen.setTitle(u"Till");
        kelTablePanel* pane = screen.getContentPane();
        for (int32_t width : {100, 120, 120, 120}) pane->addColumn(width, -1);
        for (int32_t row = 0; row < 3; ++row) pane->addRow(30, -1);
        priceLabel.setText(u"Price:");
        countLabel.setText(u"Count:");
        depositLabel.setText(u"Deposit:");
        pane->add(&priceLabel, 0, 0, 1, 1);
        pane->add(&price, 1, 0, 1, 1);
        pane->add(&countLabel, 0, 1, 1, 1);
        pane->add(&count, 1, 1, 1, 1);
        pane->add(&depositLabel, 2, 0, 1, 1);
        pane->add(&deposit, 2, 1, 1, 1);
        pane->add(&shownOnly, 3, 1, 1, 1);
        price.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
        shownOnly.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
        count.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true});
        deposit.setDecimalPlaces(2);
        shownOnly.setEnabled(0);
        screen.repaint();
    }
};

} // namespace

TEST_F(NumberFieldsScreen, ANonNumberIsRefusedByNameAndKeptForCorrecting) {
    struct Case {
        const char* name;
        const char16_t *price, *count, *deposit;
        int32_t passes;
        const char* box;
    } cases[] = {
        {"numbers and an empty field", u"12.50", u"3", u"", 1, ""},
        {"a lone point", u".", u"3", u"1.00", 0,
         "Till: Price must be a number: \".\" is not one. Please correct it and try again."},
        {"a fraction in a whole count", u"1", u"2.5", u"", 0,
         "Till: Count must be a whole number: \"2.5\" is not one. Please correct it and try again."},
        {"a lone minus under its caption", u"1", u"2", u"-", 0,
         "Till: Deposit must be a number: \"-\" is not one. Please correct it and try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        compat::headless::ClearMessageBoxRecords();
        price.setText(c.price);
        count.setText(c.count);
        deposit.setText(c.deposit);
        shownOnly.setText(u"n/a");
        EXPECT_EQ(kelNumberEntry::checkFields(screen), c.passes);
        EXPECT_EQ(corvanta::test::messageBoxes(), c.box);
        EXPECT_EQ(str(price.getText()), c.price) << "what was typed stays";
    }
    // The field refused last has the focus.
    EXPECT_TRUE(deposit.hasFocus());
}

namespace {

// A text that stands for a number or for its beginning as it is typed: an optional minus in front,
// digits and at most one point ("-", "." and "-." are on their way to one; ".-" is none).
bool beginsANumber(const std::u16string& text) {
    size_t at = !text.empty() && text[0] == u'-' ? 1 : 0;
    int points = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == u'.') {
            if (++points > 1) return false;
        } else if (text[at] < u'0' || text[at] > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

// Keys as a clerk presses them in a field for a signed figure with one decimal: after every key the
// field shows a number or the beginning of one, whatever the order of the keys and the place of the
// caret ("H" Home, "E" End, "<" Backspace, ">" Delete, "L" and "R" the caret left and right).
TEST_F(NumberFieldsScreen, ASignedFieldShowsANumberAfterEveryKey) {
    struct Case {
        const char16_t* keys;
        const char16_t* shown;
    } cases[] = {
        {u"-H.", u"-"},      {u"-H5", u"-"},       {u"-R.5", u"-.5"},   {u"5H-", u"-5"},
        {u"5H-H.", u"-5"},   {u"-5H>.", u".5"},     {u".5H-", u"-.5"},   {u"-.5HR<", u".5"},
        {u"12.3H-R.", u"-12.3"}, {u"-1.2HR>.", u"-.2"}, {u"--5", u"-5"}, {u"5-", u"5"},
        {u"1.2L<.", u"1.2"},  {u"-12LL.", u"-12"},
    };
    const kelNumberEntry::Rules signedFigure{.decimalPlaces = 1, .negative = true};
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.keys).toUtf8());
        price.setNumberEntry(signedFigure);
        price.setText(u"");
        kelComponent::setFocus(&price);
        for (const char16_t* k = c.keys; *k != 0; ++k) {
            switch (*k) {
            case u'H': price.homeKeyPressed(key(VK_HOME)); break;
            case u'E': price.endKeyPressed(key(VK_END)); break;
            case u'<': price.backspaceKeyPressed(key(VK_BACK)); break;
            case u'>': price.deleteKeyPressed(key(VK_DELETE)); break;
            case u'L': price.leftKeyPressed(key(VK_LEFT)); break;
            case u'R': price.rightKeyPressed(key(VK_RIGHT)); break;
            default: price.keyTyped(typed(*k));
            }
            EXPECT_TRUE(beginsANumber(str(price.getText()))) << "after " << char(*k) << ": " << price.getText();
        }
        EXPECT_EQ(str(price.getText()), c.shown);
    }
}
