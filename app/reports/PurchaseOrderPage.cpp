/*
 * Builds the page as one string, appending tags and texts from top to bottom, so the order of the
 * calls is the nesting of the tables. The company's texts and the supplier's name are escaped
 * once, before the page is begun, and then written as they are wherever they recur; the texts of
 * the order and its lines are escaped where they are written. An order without lines returns
 * before the company profile or the supplier is loaded.
 */
#include "app/reports/PurchaseOrderPage.h"

#include <cmath>

#include "app/shell/CompanyProfile.h"
#include "core/kelBase64.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "gui/platform/kelApplication.h"
#include "records/PurchaseOrderHeader.h"
#include "records/Supplier.h"

namespace {

// A stored text as page text: names, addresses and SKUs are typed by users and suppliers, so none
// may open an element or an attribute of its own.
kelString escaped(const kelString& text) {
    kelString out;
    // Each character of the source is read once and the output is never read again, so the
    // ampersand of an entity just written is not escaped a second time. For the same reason a text
    // must pass through here only once, or the page would show the entity itself.
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        switch (c) {
        case u'&': out.append(u"&amp;"); break;
        case u'<': out.append(u"&lt;"); break;
        case u'>': out.append(u"&gt;"); break;
        case u'"': out.append(u"&quot;"); break;
        case u'\'': out.append(u"&#39;"); break;
        default: out.append(c); break;
        }
    }
    return out;
}

// A plain pointer, which "+" cannot join to a literal: a fixed text that follows it is wrapped in
// kelString first, while a field such as the company's name already is one.
constexpr const char16_t* largeFont = u"<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
constexpr const char16_t* smallFont = u"<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
// The pieces close their bold with a second "<b>", as the page has always been written.
constexpr const char16_t* fontEnd = u"<b></font>";

// Holds texts that are already escaped; both the heading and the two boxes write them without a
// further look.
struct Company {
    kelString name, line1, line2, telephone;
};

// Adds one half-width cell to a row that the caller opens and closes. The legend goes in
// unescaped, so it has to be a fixed text.
void appendCompanyBox(kelString& page, const char16_t* legend, const Company& company) {
    page.append(u"<td align=\"center\" style=\"width:50%;\">");
    page.append(u"<fieldset>");
    page.append(kelString(u"<legend><b>") + legend + u"</b></legend>");
    page.append(u"<b>" + company.name + u"</b><br/>");
    page.append(company.line1 + u"<br/>");
    page.append(company.line2 + u"<br/>");
    page.append(company.telephone);
    page.append(u"</fieldset>");
    page.append(u"</td>");
}

// Cuts towards zero instead of rounding: 2.75 gives "2" and -2.75 gives "-2". NaN and the
// infinities give "0", because converting them to an integer is undefined.
kelString wholeNumber(double quantity) {
    return kelString(static_cast<long long>(std::isfinite(quantity) ? std::trunc(quantity) : 0));
}

} // namespace

kelString BuildPurchaseOrderHtml(const PurchaseOrderHeader& order) {
    if (order.GetDetailCount() == 0) return kelString();
    CompanyProfile profile;
    LoadCompanyProfile(getApplication().getDatabase(), profile);
    const Company company{escaped(CompanyProfileText(profile.companyName)),
                          escaped(CompanyProfileText(profile.addressLine1)),
                          escaped(CompanyProfileText(profile.addressLine2)),
                          escaped(CompanyProfileText(profile.telephone))};
    Supplier supplier;
    kelString supplierName;
    // When no supplier is found the name stays empty and the page is still built, with nothing
    // after its label.
    if (supplier.FindByKeluid(order.SupplierID)) supplierName = escaped(supplier.Name);

    kelString page;
    page.append(u"<html><head><meta charset=\"utf-8\"><title></title></head><body>");
    page.append(u"<center>");
    page.append(u"<table style=\"width:90%;\">");
    page.append(u"<tr><td width=\"100%\">");
    page.append(u"<table width=\"100%\">");
    page.append(u"<tr>");
    page.append(u"<td align=\"left\">");
    kelString logo;
    const kelString logoPath = getApplication().getImagesFolder() + getPathSeparator() + u"logo.gif";
    // On success the text is a finished image element, so it is appended without escaping;
    // otherwise the company's four texts fill the same cell.
    if (imageFileToHtmlImg(logoPath.toUtf8(), logo)) {
        page.append(logo);
    } else {
        page.append(u"<p>");
        page.append(largeFont + company.name + u"<b></font><br/>");
        page.append(smallFont + company.line1 + u"<b></font><br/>");
        page.append(smallFont + company.line2 + u"<b></font><br/>");
        page.append(smallFont + company.telephone + fontEnd);
        page.append(u"</p>");
    }
    page.append(u"</td>");
    page.append(u"<td align=\"right\">");
    page.append(u"<p>");
    page.append(largeFont + kelString(u"PURCHASE ORDER") + u"<b></font><br/>");
    page.append(smallFont + kelString(u"DATE:     ") + escaped(formatTextDate(order.OrderDate)) + u"<b></font><br/>");
    page.append(smallFont + kelString(u"ORDER ID: ") + escaped(order.GetNativeID()) + u"<b></font><br/>");
    page.append(smallFont + kelString(u"SUPPLIER: ") + supplierName + fontEnd);
    page.append(u"</p>");
    page.append(u"</td>");
    page.append(u"</tr>");
    page.append(u"<tr>");
    page.append(u"<td align=\"left\" height=\"20px\"></td>");
    page.append(u"<td align=\"right\" height=\"20px\"></td>");
    page.append(u"</tr>");
    page.append(u"<tr>");
    page.append(u"<td colspan=\"100%\"><hr></td>");
    page.append(u"</tr>");

    page.append(u"<tr>");
    // Both boxes show the same company: the one that pays is also the one that receives.
    appendCompanyBox(page, u"BILL TO:", company);
    appendCompanyBox(page, u"SHIP TO:", company);
    page.append(u"</tr>");

    page.append(u"</table>");
    page.append(u"</td></tr>");
    page.append(u"<tr>");
    page.append(u"<td colspan=\"100%\"><hr></td>");
    page.append(u"</tr>");

    page.append(u"<tr><td width=\"100%\">");
    page.append(u"<table width=\"100%\" border=\"0\">");
    page.append(u"<tr style=\"background-color:#555555;color:#FFFFFF;\">");
    page.append(u"<td width=\"20%\" align=\"center\"><b>SUPPLIER SKU</b></td>");
    page.append(u"<td width=\"35%\" align=\"center\"><b>DESCRIPTION</b></td>");
    page.append(u"<td width=\"15%\" align=\"center\"><b>QTY</b></td>");
    page.append(u"<td width=\"15%\" align=\"center\"><b>PRICE</b></td>");
    page.append(u"<td width=\"15%\" align=\"center\"><b>TOTAL</b></td>");
    page.append(u"</tr>");
    for (const PurchaseOrderLine& line : order.lines) {
        page.append(u"<tr>");
        page.append(u"<td width=\"20%\" align=\"left\">" + escaped(line.SupplierSku) + u"</td>");
        page.append(u"<td width=\"35%\" align=\"left\">" + escaped(line.Name) + u"</td>");
        // Only the shown quantity loses its fraction: 2.5 units at 4.00 print as 2, 4.00 and
        // 10.00, so a row's total can differ from the product of the two figures beside it.
        page.append(u"<td width=\"15%\" align=\"right\">" + wholeNumber(line.OrderQuantity) + u"</td>");
        page.append(u"<td width=\"15%\" align=\"right\">" + kelString(line.UnitCost, 2) + u"</td>");
        // The total is of the full quantity, fractions included, as the line was priced.
        page.append(u"<td width=\"15%\" align=\"right\">" + kelString(line.UnitCost * line.OrderQuantity, 2) +
                    u"</td>");
        page.append(u"</tr>");
    }
    page.append(u"</table>");
    page.append(u"</td></tr>");
    page.append(u"<tr>");
    page.append(u"<td colspan=\"100%\"><hr></td>");
    page.append(u"</tr>");
    page.append(u"</table>");
    page.append(u"</center>");
    page.append(u"</body>");
    page.append(u"</html>");
    return page;
}
