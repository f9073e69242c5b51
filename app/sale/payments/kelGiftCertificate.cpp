/*
 * Lays out and draws a gift certificate from texts that setCertificateData stores. drawCertificate
 * works on a kelDrawable, which may be the screen context handed to paint or the printer opened by
 * printCertificate, so a change to the layout shows in both. Areas and margins follow the given
 * rectangle, while font sizes and the gaps between rows are fixed, so row heights are measured
 * from the font in use. The font and text colour are state of the drawable, which makes the order
 * of the drawing calls matter.
 */
#include "app/sale/payments/kelGiftCertificate.h"

#include "core/kelDateTime.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelPrinter.h"

const kelColor kelGiftCertificate::darkBlue(0, 64, 96);
const kelColor kelGiftCertificate::white(255, 255, 255);
const kelColor kelGiftCertificate::green(145, 188, 14);
const kelColor kelGiftCertificate::grey(128, 128, 128);
const kelColor kelGiftCertificate::yellow(255, 255, 0);
const kelColor kelGiftCertificate::orange(237, 125, 49);
const kelColor kelGiftCertificate::black(0, 0, 0);

namespace {

// Line heights and text widths measured afterwards are those of this font, so call it before
// getLineHeight or getTextWidth.
void useFont(kelDrawable* g, int size) {
    g->setFont(kelDrawable::getDefaultFontName(), size, 1, 0, 0);
}

// One line of text, left aligned and vertically centred in the box.
void drawOneLine(kelDrawable* g, const kelString& text, const kelRect& box, const kelColor& colour) {
    // The colour stays set on the drawable after the return.
    g->setTextColor(colour);
    g->drawText(text, box, kelAlignment::left, 1, 1);
}

} // namespace

kelGiftCertificate::kelGiftCertificate() {
    componentClassName = className();
}

// All nine arguments are of one type, so a swapped pair compiles and shows up as a wrong
// certificate. Purchaser is kept as customer and issuedBy as issuer.
void kelGiftCertificate::setCertificateData(const kelString& logo, const kelString& company, const kelString& number,
                                            const kelString& issuedTo, const kelString& purchaser,
                                            const kelString& issuedBy, const kelString& expiration,
                                            const kelString& issued, const kelString& amount) {
    logoPath = logo;
    companyName = company;
    certificateNumber = number;
    issuedToName = issuedTo;
    customer = purchaser;
    issuer = issuedBy;
    expirationDate = expiration;
    issueDate = issued;
    value = amount;
    repaint();
}

kelString kelGiftCertificate::amountText() const {
    // The stored text is parsed at each call: "25" gives "$25.00".
    return kelString(u"$") + kelString(value.toDouble(), 2);
}

void kelGiftCertificate::drawCertificate(kelDrawable* g, const kelRect& area) {
    const int32_t x = area.x, y = area.y, w = area.width, h = area.height;
    // Kept because the text calls below change the colour; it is put back at the end. The font is
    // not put back.
    const kelColor textBefore = g->getTextColor();

    // The three areas: the card, the form beside it, the band below both.
    const kelRect card(x, y, w / 2, h * 80 / 100);
    // The form takes what the card leaves of the width and the band what it leaves of the height,
    // so truncated divisions lose nothing at the outer edges. An area 801 wide gives a card of
    // 400, and the form gets the odd unit.
    const int32_t formLeft = card.getRight() + 1;
    const kelRect form(formLeft, y, area.getRight() - formLeft + 1, card.height);
    const kelRect band(x, card.getBottom(), w, area.getBottom() - card.getBottom() + 1);
    g->fillRectWithColor(card, darkBlue);
    g->fillRectWithColor(form, white);
    g->fillRectWithColor(band, green);

    // Margins are a twentieth of the card: 20 for a card 400 wide, 0 for one under 20.
    const int32_t mx = card.width / 20, my = card.height / 20;
    const kelString amount = amountText();

    useFont(g, 16);
    // Measured while size 16 is selected. It sets the side of the logo square and the height of
    // the name, the amount and the form's heading.
    const int32_t h16 = g->getLineHeight();
    const kelRect logo(x + mx, y + my, h16, h16);
    kelRect drawn;
    g->drawImage(logoPath, logo, 0, drawn, kelAlignment::centre);
    g->drawRectWithColor(logo, grey);

    const int32_t nameLeft = logo.getRight() + mx;
    kelRect nameBox(nameLeft, logo.y, card.getRight() - 2 * mx - nameLeft + 1, h16);
    drawOneLine(g, companyName, nameBox, white);
    kelRect amountBox = nameBox;
    amountBox.y = nameBox.getBottom() + 10;
    drawOneLine(g, amount, amountBox, green);

    useFont(g, 10);
    const int32_t h10 = g->getLineHeight();
    // Leaves room for three lines of the smaller font, whose height was measured just above.
    const kelRect sentence(x + mx, amountBox.getBottom(), card.width - 2 * mx, 3 * h10);
    g->setTextColor(yellow);
    g->drawWrappedText(kelString(u"This certificate entitles the bearer to ") + amount +
                           u" in complementary services and purchases.",
                       sentence, kelAlignment::left);

    const int32_t mx2 = form.width / 20, my2 = form.height / 20;
    useFont(g, 16);
    const kelRect heading(form.x + 2 * mx2, form.y + 2 * my2, form.width - 4 * mx2, h16);
    const kelString gift(u"Gift ");
    drawOneLine(g, gift, heading, orange);
    // The heading is two texts because it has two colours. The width of "Gift " includes its
    // trailing space, so the second word starts after the gap; size 16 must still be selected
    // here.
    const int32_t rest = heading.x + g->getTextWidth(gift);
    drawOneLine(g, u"Certificate", kelRect(rest, heading.y, form.getRight() - rest + 1, h16), darkBlue);

    useFont(g, 10);
    // The colours are pointers to the class's static constants, which outlive this table.
    struct FormLine {
        kelString text;
        const kelColor* colour;
        bool underlined;
    } lines[] = {
        {kelString(u"PURCHASED FOR: ") + issuedToName, &orange, true},
        {kelString(u"PURCHASED  BY: ") + customer, &orange, true},
        {kelString(u"CERTIFICATE No.: ") + certificateNumber, &darkBlue, false},
        {kelString(u"EXPIRATION DATE: ") + formatTextDate(expirationDate), &darkBlue, true},
        {kelString(u"ISSUED BY: ") + issuer, &darkBlue, true},
    };
    // Inset by three margins on the left and two on the right: a form 400 wide has a margin of 20,
    // so the rows start 60 in and are 300 wide.
    kelRect line(form.x + 3 * mx2, heading.getBottom() + my2, form.width - 5 * mx2, h10);
    for (const FormLine& entry : lines) {
        drawOneLine(g, entry.text, line, *entry.colour);
        if (entry.underlined) g->drawLineWithColor(line.x, line.getBottom(), line.getRight(), line.getBottom(), grey);
        line.y = line.getBottom() + 10;
    }

    g->setTextColor(black);
    g->drawText(u"Approved By ___________________________  Signature: ____________________", band,
                kelAlignment::centre, 1, 1);
    g->setTextColor(textBefore);
}

void kelGiftCertificate::paint(kelDrawable* g, const kelRect& area) {
    // Done before the visibility test, so a hidden component still gets its background.
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->fillComponentBackground(area);
    useFont(g, kelDrawable::getDefaultFontSize());
    drawCertificate(g, area);
    // Drawn last, as the fills of the certificate would cover it. The printed page gets no such
    // frame.
    g->drawRectWithColor(area, grey);
}

int32_t kelGiftCertificate::printCertificate() {
    PrinterSettings settings;
    getApplication().getReportPrinterSettings(settings);
    kelPrinter printer;
    if (!printer.open(settings.printerName)) return 0;
    kelRect page;
    printer.getPageRect(page, static_cast<int32_t>(settings.leftMargin), static_cast<int32_t>(settings.topMargin),
                        static_cast<int32_t>(settings.rightMargin), static_cast<int32_t>(settings.bottomMargin));
    if (!printer.startDocument()) return 0;
    if (!printer.startPage()) {
        // From startDocument on, a failure must abort the document, so that no unfinished job is
        // left open. The earlier returns have nothing to abort.
        printer.abortDocument();
        return 0;
    }
    // The size comes from the page and not from the component, so the certificate prints the same
    // whatever its size on the screen.
    drawCertificate(&printer, kelRect(page.x, page.y, page.width, page.height / 3));
    if (!printer.endPage()) {
        printer.abortDocument();
        return 0;
    }
    return printer.endDocument() ? 1 : 0;
}
