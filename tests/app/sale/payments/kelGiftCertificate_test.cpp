// The gift certificate drawing on a memory surface (its three areas by the rectangle's arithmetic and
// the surface's fill rule) and on the "PDF" printer (its texts read back with pdftotext, the page's
// top third only), and the preview's own paint.
#include <gtest/gtest.h>

#include <string>

#include "app/sale/payments/kelGiftCertificate.h"
#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Display.h"
#include "compat/win32/Print.h"
#include "core/kelDateTime.h"
#include "gui/platform/MemorySurface.h"
#include "gui/platform/kelApplication.h"
#include "support/ApplicationGuard.h"
#include "support/HeadlessDisplay.h"
#include "support/PrintingGuard.h"
#include "support/TempHome.h"

namespace {

bool is(const MemorySurface& s, int x, int y, const kelColor& c) {
    return s.is(x, y, c.red, c.green, c.blue);
}

class GiftCertificateDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.started());
        const std::string data = home.root().string() + "/Corvanta";
        getApplication().init(kelString::fromUtf8(data), kelString::fromUtf8(data + "/images"),
                              kelString::fromUtf8(data + "/VelJewelry.ini"));
    }
    void fill(kelGiftCertificate& certificate, const char16_t* expiration, const char16_t* value = u"25") {
        certificate.setCertificateData(kelString::fromUtf8(home.root().string() + "/no-logo.gif"), u"Corvanta Books",
                                       u"1042", u"Ann Lee", u"Bob Ray", u"Carl Day", expiration, u"20250115", value);
    }
    // The text of the one page printed, with the job's record.
    std::string print(kelGiftCertificate& certificate) {
        compat::ScriptPrintDialogAnswer(u"PDF"); // no printer is stored for the reports role
        EXPECT_EQ(certificate.printCertificate(), 1);
        EXPECT_EQ(compat::PrintJobRecords().size(), 1u);
        if (compat::PrintJobRecords().empty()) return {};
        const auto& job = compat::PrintJobRecords().back();
        EXPECT_EQ(job.printer, u"PDF");
        EXPECT_EQ(job.pages, 1);
        pdf = job.pdfPath;
        return corvanta::test::pdfText(pdf);
    }
    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::HeadlessDisplay display;
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
    std::string pdf;
};

} // namespace

TEST_F(GiftCertificateDrawing, TheCardTheFormAndTheBandTakeTheirShareOfTheRectangle) {
    MemorySurface surface(800, 500);
    const kelColor mark(1, 2, 3);
    surface->fillRectWithColor(kelRect(0, 0, 801, 501), mark);
    kelGiftCertificate certificate;
    fill(certificate, u"20991231");
    certificate.drawCertificate(&*surface, kelRect(0, 0, 800, 500));

    // Fills leave out their last column and row: the card (0, 0, 400, 400) covers 0..398, the form
    // (400, 0, 400, 400) 400..798, the band (0, 399, 800, 101) rows 399..498.
    struct Probe {
        int x, y;
        kelColor colour;
    } probes[] = {
        {0, 0, kelGiftCertificate::darkBlue},      {398, 0, kelGiftCertificate::darkBlue},
        {0, 398, kelGiftCertificate::darkBlue},    {398, 398, kelGiftCertificate::darkBlue},
        {400, 0, kelGiftCertificate::white},       {798, 0, kelGiftCertificate::white},
        {400, 398, kelGiftCertificate::white},     {798, 398, kelGiftCertificate::white},
        {0, 399, kelGiftCertificate::green},       {798, 399, kelGiftCertificate::green},
        {0, 498, kelGiftCertificate::green},       {798, 498, kelGiftCertificate::green},
        {400, 399, kelGiftCertificate::green},     {799, 200, mark},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(is(surface, p.x, p.y, p.colour)) << p.x << "," << p.y;

    // The logo square: 20 pixels in from the card's corner, one 16-point line high, outlined in grey
    // and left empty when the logo cannot be read.
    EXPECT_TRUE(is(surface, 20, 20, kelGiftCertificate::grey));
    int side = 0;
    while (is(surface, 20 + side, 20, kelGiftCertificate::grey))
        ++side;
    EXPECT_GT(side, 15);
    EXPECT_TRUE(is(surface, 20 + side / 2, 20 + side / 2, kelGiftCertificate::darkBlue));
    EXPECT_TRUE(is(surface, 20, 20 + side - 1, kelGiftCertificate::grey));
    EXPECT_EQ(certificate.amountText().toUtf8(), "$25.00");
}

TEST_F(GiftCertificateDrawing, ThePrintoutHoldsEveryTextInTheTopThirdOfThePage) {
    kelGiftCertificate certificate;
    fill(certificate, u"20991231");
    const std::string text = print(certificate);
    EXPECT_EQ(count(text, "$25.00"), 2u) << text; // the amount line and the sentence
    for (const char* part : {"Corvanta Books", "This certificate entitles the bearer to", "Gift", "Certificate",
                             "PURCHASED FOR: Ann Lee", "PURCHASED BY: Bob Ray", "CERTIFICATE No.: 1042",
                             "EXPIRATION DATE: 12/31/2099", "ISSUED BY: Carl Day", "Approved By", "Signature:"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

    // The page of 5100 x 6600 device units with margins of 5 %: the certificate ends a third down.
    const auto top = corvanta::test::renderPdf(pdf, 1, 255, 400, 4590, 200, home.root().string());
    ASSERT_GT(top.width, 0);
    EXPECT_GT(top.inkInRow(100), 1500) << "the dark card spans half the page";
    const auto below = corvanta::test::renderPdf(pdf, 1, 0, 330 + 5940 / 3 + 20, 5100, 400, home.root().string());
    ASSERT_GT(below.width, 0);
    int ink = 0;
    for (int y = 0; y < below.height; ++y)
        ink += below.inkInRow(y);
    EXPECT_EQ(ink, 0);
}

TEST_F(GiftCertificateDrawing, ADisplayedExpiryStaysAndANonNumberValueIsNothing) {
    kelGiftCertificate certificate;
    fill(certificate, u"12/31/2099", u"abc");
    const std::string text = print(certificate);
    EXPECT_NE(text.find("EXPIRATION DATE: 12/31/2099"), std::string::npos) << text;
    EXPECT_EQ(count(text, "$0.00"), 2u) << text;
}

TEST_F(GiftCertificateDrawing, ACancelledPrintDialogPrintsNothing) {
    kelGiftCertificate certificate;
    fill(certificate, u"20991231");
    compat::ScriptPrintDialogCancel();
    EXPECT_EQ(certificate.printCertificate(), 0);
    EXPECT_TRUE(compat::PrintJobRecords().empty());
}
