// The purchase-order page over a real SQLite database: the whole text of a page without a logo, the
// logo in place of the company block, every stored text escaped, and no page for an order without
// lines.
#include "app/reports/PurchaseOrderPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/sale/SaleDatabaseTest.h"
#include "app/shell/CompanyProfile.h"
#include "core/kelBase64.h"
#include "records/PurchaseOrderHeader.h"
#include "records/Supplier.h"

using namespace saletest;

namespace {

// The tests save a company profile, a supplier and an order in the fixture's database, build the
// order's HTML page from them and compare its text. The profile is not part of the order, so
// setCompany has to run before BuildPurchaseOrderHtml for the company to appear on the page. Two
// text helpers, between and occurrences, let a test check one cell or count a fragment instead of
// spelling out the whole page.
class PurchaseOrderPage : public SaleDatabaseTest {
protected:
    void setCompany(const char16_t* name, const char16_t* line1, const char16_t* line2, const char16_t* telephone) {
        CompanyProfile profile;
        SetCompanyProfileText(profile.companyName, name);
        SetCompanyProfileText(profile.addressLine1, line1);
        SetCompanyProfileText(profile.addressLine2, line2);
        SetCompanyProfileText(profile.telephone, telephone);
        // ASSERT_EQ returns from this helper only: after a failed save the test is marked failed
        // but its body still runs on.
        ASSERT_EQ(SaveCompanyProfile(db, profile), 1);
    }
    // A saved order of the supplier with the lines given as SKU, name, quantity and cost.
    static PurchaseOrderHeader savedOrder(const char16_t* supplierName,
                                          std::initializer_list<std::tuple<const char16_t*, const char16_t*, double, double>> lines) {
        // The supplier is saved before the order because the order refers to it by keluid alone;
        // the name on the page has to be found through that key.
        Supplier supplier;
        supplier.Name = supplierName;
        kelString error;
        // EXPECT and not ASSERT, since ASSERT's bare return does not compile in a function that
        // returns a value. A failed save therefore still hands back an order.
        EXPECT_EQ(supplier.Save(error), 1) << u8(error);
        PurchaseOrderHeader order;
        order.SupplierID = supplier.keluid;
        // An empty list adds no detail, and the save below is expected to succeed all the same.
        for (const auto& [sku, name, quantity, cost] : lines)
            order.AddDetail(u"P-1", sku, sku, name, quantity, cost);
        EXPECT_EQ(order.Save(error), 1) << u8(error);
        return order;
    }
    // The text between the first occurrences of the two marks.
    static std::string between(const std::string& text, const std::string& from, const std::string& to) {
        const size_t start = text.find(from);
        // A missing mark comes back as text naming it, so the failed comparison shows which mark
        // was absent.
        if (start == std::string::npos) return "<no " + from + ">";
        // The search resumes behind the first mark. With "a[b]c" and the marks "[" and "]", start
        // is 1, end is 3 and the result is "b".
        const size_t end = text.find(to, start + from.size());
        return end == std::string::npos ? "<no " + to + ">" : text.substr(start + from.size(), end - start - from.size());
    }
    static size_t occurrences(const std::string& text, const std::string& part) {
        size_t n = 0;
        // Advancing by one character counts overlapping matches too: "aa" occurs twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(PurchaseOrderPage, WithoutALogoThePageIsTheCompanyBlockTheHeadingBothBoxesAndTheLines) {
    setCompany(u"Corner Shop", u"1 Main St", u"Springfield", u"555-0100");
    // The second line also pins where rounding happens: 10 at 0.125 totals 1.25, while the shown
    // price of 0.13 would give 1.30. 0.125 is exact in binary, so it is a true tie, which rounding
    // half to even would show as 0.12.
    const PurchaseOrderHeader order = savedOrder(u"Acme", {{u"S-1", u"Widget", 2.5, 4}, {u"S-2", u"Bolt", 10, 0.125}});
    // Read from the order, so the expected text follows whatever number it carries.
    const std::string number = u8(order.NativeID);
    const std::string small = "<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
    const std::string large = "<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
    // Shared by both boxes, which differ only in their legends.
    const std::string box = "<b>Corner Shop</b><br/>1 Main St<br/>Springfield<br/>555-0100</fieldset></td>";
    const std::string expected =
        "<html><head><meta charset=\"utf-8\"><title></title></head><body><center><table style=\"width:90%;\">"
        "<tr><td width=\"100%\"><table width=\"100%\"><tr><td align=\"left\"><p>" +
        large + "Corner Shop<b></font><br/>" + small + "1 Main St<b></font><br/>" + small +
        "Springfield<b></font><br/>" + small + "555-0100<b></font></p></td><td align=\"right\"><p>" + large +
        "PURCHASE ORDER<b></font><br/>" + small + "DATE:     01/15/2025<b></font><br/>" + small + "ORDER ID: " +
        number + "<b></font><br/>" + small +
        "SUPPLIER: Acme<b></font></p></td></tr><tr><td align=\"left\" height=\"20px\"></td>"
        "<td align=\"right\" height=\"20px\"></td></tr><tr><td colspan=\"100%\"><hr></td></tr>"
        "<tr><td align=\"center\" style=\"width:50%;\"><fieldset><legend><b>BILL TO:</b></legend>" +
        box + "<td align=\"center\" style=\"width:50%;\"><fieldset><legend><b>SHIP TO:</b></legend>" + box +
        "</tr></table></td></tr><tr><td colspan=\"100%\"><hr></td></tr><tr><td width=\"100%\">"
        "<table width=\"100%\" border=\"0\"><tr style=\"background-color:#555555;color:#FFFFFF;\">"
        "<td width=\"20%\" align=\"center\"><b>SUPPLIER SKU</b></td>"
        "<td width=\"35%\" align=\"center\"><b>DESCRIPTION</b></td>"
        "<td width=\"15%\" align=\"center\"><b>QTY</b></td>"
        "<td width=\"15%\" align=\"center\"><b>PRICE</b></td>"
        "<td width=\"15%\" align=\"center\"><b>TOTAL</b></td></tr>"
        // 2.5 units show as 2, and the total is of the 2.5 (10.00); 0.125 shows rounded half away.
        "<tr><td width=\"20%\" align=\"left\">S-1</td><td width=\"35%\" align=\"left\">Widget</td>"
        "<td width=\"15%\" align=\"right\">2</td><td width=\"15%\" align=\"right\">4.00</td>"
        "<td width=\"15%\" align=\"right\">10.00</td></tr>"
        "<tr><td width=\"20%\" align=\"left\">S-2</td><td width=\"35%\" align=\"left\">Bolt</td>"
        "<td width=\"15%\" align=\"right\">10</td><td width=\"15%\" align=\"right\">0.13</td>"
        "<td width=\"15%\" align=\"right\">1.25</td></tr>"
        "</table></td></tr><tr><td colspan=\"100%\"><hr></td></tr></table></center></body></html>";
    EXPECT_EQ(u8(BuildPurchaseOrderHtml(order)), expected);
}

TEST_F(PurchaseOrderPage, WithALogoTheHeadingCellIsOnlyTheImageAndBothBoxesStillShowTheCompany) {
    setCompany(u"Corner Shop", u"1 Main St", u"Springfield", u"555-0100");
    // The explicit length keeps the zero bytes; built from the bare literal, the string would end
    // at the first of them, after seven characters.
    const std::string gif = std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13);
    // The temporary stream closes at the end of this statement, so the logo is complete on disk
    // before the page is built.
    std::ofstream(dataFolder / "images" / "logo.gif", std::ios::binary) << gif;
    const std::string page = u8(BuildPurchaseOrderHtml(savedOrder(u"Acme", {{u"S-1", u"Widget", 1, 1}})));
    std::string base64;
    base64EncodeToUtf8(base64, reinterpret_cast<const uint8_t*>(gif.data()), gif.size());
    // The first left-aligned cell without further attributes is the heading's, so equality means
    // that it holds the image and nothing else.
    EXPECT_EQ(between(page, "<td align=\"left\">", "</td><td align=\"right\">"),
              "<img src=\"data:image/gif;base64," + base64 + "\" alt=\"Image\" />");
    // A company block left in the heading would make this three.
    EXPECT_EQ(occurrences(page, "Corner Shop"), 2u) << "once in each box, not in the heading";
    EXPECT_EQ(occurrences(page, "<b>Corner Shop</b><br/>1 Main St<br/>Springfield<br/>555-0100</fieldset>"), 2u);
}

TEST_F(PurchaseOrderPage, EveryStoredTextIsEscaped) {
    // Together the texts of this test hold all five characters to escape: &, <, >, double and
    // single quote.
    setCompany(u"Tom & \"Jerry's\"", u"<i>Back</i> lane", u"Town", u"555 > 0");
    const std::string page = u8(BuildPurchaseOrderHtml(
        savedOrder(u"<b>A&B</b>", {{u"<sku>", u"<script>alert('x')</script>", 1, 1}})));
    // "&lt;" and not "&amp;lt;" shows that the text is escaped exactly once.
    EXPECT_NE(page.find("SUPPLIER: &lt;b&gt;A&amp;B&lt;/b&gt;<b></font>"), std::string::npos) << page;
    EXPECT_NE(page.find("<b>Tom &amp; &quot;Jerry&#39;s&quot;</b><br/>&lt;i&gt;Back&lt;/i&gt; lane<br/>Town<br/>"
                        "555 &gt; 0</fieldset>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(">&lt;sku&gt;</td><td width=\"35%\" align=\"left\">&lt;script&gt;alert(&#39;x&#39;)"
                        "&lt;/script&gt;</td>"),
              std::string::npos)
        << page;
    // The page has bold tags of its own, so the supplier's raw name is sought with the letters
    // that follow its tag.
    for (const char* raw : {"<b>A&B", "<script>", "<i>", "<sku>", "Tom & \""})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
}

TEST_F(PurchaseOrderPage, AnOrderWithoutLinesHasNoPage) {
    // The order has a supplier and is saved, so only the absence of lines can account for the
    // empty result.
    const PurchaseOrderHeader empty = savedOrder(u"Acme", {});
    EXPECT_EQ(u8(BuildPurchaseOrderHtml(empty)), "");
}

} // namespace
