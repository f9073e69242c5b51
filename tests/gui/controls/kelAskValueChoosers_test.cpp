// The amount-or-percentage question and the colour and font choosers on the real window layer:
// their checks keep the dialog open with the right box, OK writes the answer back, Cancel leaves
// the caller's values alone.
#include "AskDialogSupport.h"

#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelFontFamilies.h"
#include "gui/controls/kelGetAmountOrPercentageDialog.h"
#include "gui/controls/kelGetColorDialog.h"
#include "gui/controls/kelGetFontDialog.h"

using namespace askdialogs;

namespace {

using AmountDialog = kelGetAmountOrPercentageDialog;

// Types an amount and sets a percentage, then presses Enter.
void answer(const std::u16string& amount, const char16_t* percentage) {
    // Stands outside the fixture, hence the calls by class name. It returns nothing because ASSERT
    // can only be used in a function that returns void.
    auto* d = AskDialogs::open<AmountDialog>();
    ASSERT_NE(d, nullptr);
    // An empty amount types nothing, so the amount field keeps what the dialog put there.
    if (!amount.empty()) {
        AskDialogs::click(d->amountField);
        hl::TypeText(amount);
    }
    d->percentageSpinner.setValue(percentage);
    hl::PressKey(VK_RETURN);
}

} // namespace

TEST_F(AskDialogs, AmountOrPercentageTakesOneOfTheTwo) {
    struct Case {
        std::u16string amount;
        const char16_t* percentage;
        int32_t result;
        double amountOut;
        int32_t flagOut;
    } cases[] = {
        {u"", u"10", 1, 10, 1},     // a percentage alone, the empty amount counting as 0
        {u"0.01", u"10", 1, 10, 1}, // 0.01 is not an amount beside a percentage
        {u"12.5", u"0", 1, 12.5, 0},
        {u"0.01", u"0", 0, 0.01, 0}, // accepted, but nothing above 0.01 was asked for
    };
    for (const Case& c : cases) {
        // No case expects 99 or 7, so the checks below can pass only if the call wrote both
        // outputs.
        double amount = 99;
        int32_t flag = 7;
        then([&] { answer(c.amount, c.percentage); });
        // The last case answers 0 although Enter was accepted and 0.01 is written back. A caller
        // therefore cannot read 0 as proof that the amount was left alone.
        EXPECT_EQ(askAmountOrPercentage(nullptr, 0, 100, 2, u"Discount", amount, flag, u"Discount"), c.result)
            << kelString(c.amount) << " " << kelString(c.percentage);
        EXPECT_DOUBLE_EQ(amount, c.amountOut);
        EXPECT_EQ(flag, c.flagOut);
    }
    // Covers the four cases together, as the records are not cleared between them.
    EXPECT_EQ(boxes(), "");
}

TEST_F(AskDialogs, AmountOrPercentageRefusesBothAndAmountsOutOfRange) {
    double amount = 150;
    int32_t flag = 1;
    then([&] {
        auto* d = open<AmountDialog>();
        ASSERT_NE(d, nullptr);
        // The limits carry no decimals here, where 0 decimals are asked for.
        EXPECT_EQ(str(d->hintLabel.getText()), u"[Min Value = 0]  [Max Value = 100]");
        EXPECT_EQ(d->amountField.getText().toDouble(), 150); // not a percentage: into the amount field
        EXPECT_EQ(d->percentageSpinner.getValue().toLong(), 0);
        // The preset 150 is above the maximum of 100, which brings the first box and keeps the
        // dialog open.
        press(VK_RETURN);
    });
    // The amount of 5 is within the range, so this refusal comes only from the 10 percent given
    // beside it.
    then([&] {
        typeInto(open<AmountDialog>()->amountField, u"5");
        open<AmountDialog>()->percentageSpinner.setValue(u"10");
        press(VK_RETURN);
    });
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askAmountOrPercentage(nullptr, 0, 100, 0, u"Discount", amount, flag, u"Discount"), 0);
    EXPECT_EQ(boxes(), "Please enter a new amount.: Amount is outside of the allowed range. | "
                       "Too many entries.: Please enter an amount or a ratio, but not both.");
    // Two refusals and an Escape later the outputs are as they were, including the flag of 1,
    // though the dialog had treated 150 as an amount.
    EXPECT_EQ(amount, 150);
    EXPECT_EQ(flag, 1);

    // A value that can be a percentage goes into the spinner when the flag is 1, and an Enter
    // without changes gives the same pair back.
    double percent = 25;
    int32_t asPercent = 1;
    then([&] {
        EXPECT_EQ(str(open<AmountDialog>()->percentageSpinner.getValue()), u"25");
        press(VK_RETURN);
    });
    EXPECT_EQ(askAmountOrPercentage(nullptr, 0, 100, 0, u"Discount", percent, asPercent, u"Discount"), 1);
    EXPECT_EQ(percent, 25);
    EXPECT_EQ(asPercent, 1);
}

// The sale screen's surcharge asks with two decimals: its amount is preset as money is shown.
TEST_F(AskDialogs, AnAmountIsPresetWithTheDecimalsAskedFor) {
    struct Case {
        double amount;
        int32_t decimals;
        const char16_t* shown;
    } cases[] = {{0, 2, u"0.00"}, {12.5, 2, u"12.50"}, {150, 0, u"150"}};
    for (const Case& c : cases) {
        double amount = c.amount;
        int32_t flag = 0;
        std::u16string shown;
        // The text has to be copied while the dialog is open. Escape then ends it without an
        // answer, as only the preset matters.
        then([&] {
            shown = str(open<AmountDialog>()->amountField.getText());
            press(VK_ESCAPE);
        });
        askAmountOrPercentage(nullptr, 0, 1000, c.decimals, u"Amount:", amount, flag, u"Surcharge");
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(AskDialogs, ColourComesFromASwatchOrTheThreeFields) {
    kelColor colour(1, 2, 3);
    kelColor swatch;
    then([&] {
        auto* d = open<kelGetColorDialog>();
        ASSERT_NE(d, nullptr);
        // Looked up by index before the click, so the later steps can compare the fields with the
        // swatch's real colour. The variable lives outside the steps because they share it.
        ASSERT_EQ(d->colorChart.getColorAt(5, swatch), 1);
        const kelRect r = d->colorChart.getCellBounds(5);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    });
    then([&] {
        // Reads one channel from the fields and another from the preview, which shows that the
        // click reached both.
        auto* d = open<kelGetColorDialog>();
        EXPECT_EQ(d->redField.getText().toLong(), swatch.red);
        EXPECT_EQ(d->previewLabel.getBackground().blue, swatch.blue);
        press(VK_RETURN); // Enter does not answer this dialog
    });
    then([&] { click(open<kelGetColorDialog>()->getOkButton()); });
    EXPECT_EQ(askColor(frame.get(), colour), 1);
    // Each channel is at most 255, so red * 65536 + green * 256 + blue is a different number for
    // each colour, and one comparison is enough.
    EXPECT_EQ(colour.red * 65536 + colour.green * 256 + colour.blue,
              swatch.red * 65536 + swatch.green * 256 + swatch.blue);

    // A value above 255, a letter or three blank fields are refused. Three zeros are a valid
    // black, and a blank field beside a filled one counts as 0, as in 255, blank, 0.
    struct Case {
        std::u16string red, green, blue;
        bool accepted;
        int32_t r, g, b;
    } cases[] = {
        {u"256", u"0", u"0", false, 0, 0, 0}, {u"", u"", u"", false, 0, 0, 0},
        {u"0", u"x", u"0", false, 0, 0, 0},   {u"0", u"0", u"0", true, 0, 0, 0},
        {u"255", u"", u"0", true, 255, 0, 0},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        // Differs from the accepted results, so a refused dialog that still wrote its colour would
        // be noticed.
        kelColor out(9, 9, 9);
        then([&] {
            auto* d = open<kelGetColorDialog>();
            typeInto(d->redField, c.red);
            typeInto(d->greenField, c.green);
            typeInto(d->blueField, c.blue);
        });
        // Runs as a second step, after the typing has been handled. For a red of 256 the preview
        // shows 255, even though OK then refuses the number.
        then([&] {
            if (!c.red.empty()) {
                // The preview follows the typing, each channel held to 0 to 255.
                EXPECT_EQ(open<kelGetColorDialog>()->previewLabel.getBackground().red,
                          std::min(kelString(c.red).toLong(), 255));
            }
            click(open<kelGetColorDialog>()->getOkButton());
        });
        // A refusal leaves the dialog open, and askColor would not return without this Cancel. An
        // accepted dialog is gone by then, so it gets no such step.
        if (!c.accepted) then([&] { click(open<kelGetColorDialog>()->getCancelButton()); });
        EXPECT_EQ(askColor(frame.get(), out), c.accepted ? 1 : 0)
            << kelString(c.red) << "," << kelString(c.green);
        // The box has an empty title, which is why the expected text begins with the colon.
        EXPECT_EQ(boxes(), c.accepted ? "" : ": No color selected");
        if (c.accepted)
            EXPECT_EQ(out.red * 65536 + out.green * 256 + out.blue, c.r * 65536 + c.g * 256 + c.b);
        else
            EXPECT_EQ(out.red, 9);
    }
}

TEST_F(AskDialogs, FontWantsAnInstalledNameAndASizeAbove7) {
    // Needs at least one font family to be found; the preset name must be among them for the list
    // to select it.
    ASSERT_FALSE(getFontFamilyNames().empty());
    kelString name(u"Liberation Sans");
    double size = 6;
    int32_t bold = 1, italic = 0, underlined = 1;
    then([&] {
        auto* d = open<kelGetFontDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(str(d->fontList.getSelectedText()), u"Liberation Sans");
        EXPECT_EQ(str(d->sizeField.getText()), u"10"); // 6 is no size to offer
        EXPECT_EQ(d->boldBox.isChecked(), 1);
        EXPECT_EQ(d->italicBox.isChecked(), 0);
        EXPECT_EQ(d->underlinedBox.isChecked(), 1);
        // The limit itself is refused, and the 8 typed in the next step is the smallest whole size
        // that passes.
        typeInto(d->sizeField, u"7");
    });
    then([&] { click(open<kelGetFontDialog>()->getOkButton()); });
    then([&] { typeInto(open<kelGetFontDialog>()->sizeField, u"8"); });
    // Turns italic from 0 to 1 while bold and underlined keep their given 1, so the three digits
    // below read 111.
    then([&] { click(open<kelGetFontDialog>()->italicBox); });
    then([&] { click(open<kelGetFontDialog>()->getOkButton()); });
    EXPECT_EQ(askFont(frame.get(), name, size, bold, italic, underlined), 1);
    EXPECT_EQ(boxes(), ": Please select a font size that is greater than 7");
    EXPECT_EQ(size, 8);
    EXPECT_EQ(bold * 100 + italic * 10 + underlined, 111);

    hl::ClearMessageBoxRecords();
    // A name that is not in the list selects nothing, so OK asks for a font name. After Cancel the
    // unknown name and the size of 8 are still the caller's.
    kelString unknown(u"No Such Font");
    then([&] {
        EXPECT_EQ(str(open<kelGetFontDialog>()->fontList.getSelectedText()), u"");
        click(open<kelGetFontDialog>()->getOkButton());
    });
    then([&] { click(open<kelGetFontDialog>()->getCancelButton()); });
    EXPECT_EQ(askFont(frame.get(), unknown, size, bold, italic, underlined), 0);
    EXPECT_EQ(boxes(), ": Please select a font name");
    EXPECT_EQ(str(unknown), u"No Such Font");
    EXPECT_EQ(size, 8);
}
