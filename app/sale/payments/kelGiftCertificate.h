// A gift certificate as it is shown and printed: one drawing routine serves the preview of the gift
// certificate dialog and the printed page, and scales with the rectangle it is given. The left half
// is a dark blue card with the logo, the business and the amount, the right half the white form with
// the purchaser, the number, the expiry and the issuer, and a green band below holds the signature
// line. Printing goes to the printer of the reports role, one certificate in the top third of a page.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelComponent.h"

class kelDrawable;

class kelGiftCertificate : public kelComponent {
public:
    static const kelColor darkBlue;
    static const kelColor white;
    static const kelColor green;
    static const kelColor grey;
    static const kelColor yellow;
    static const kelColor orange;
    static const kelColor black;

    kelGiftCertificate();
    ~kelGiftCertificate() override = default;

    static kelString className() { return kelString(u"kelGiftCertificate"); }

    // The expiration date in stored form (YYYYMMDD) or display form; the value the text of an amount.
    // The issue date is kept and not drawn. Repaints.
    void setCertificateData(const kelString& logoPath, const kelString& companyName,
                            const kelString& certificateNumber, const kelString& issuedToName,
                            const kelString& customer, const kelString& issuer, const kelString& expirationDate,
                            const kelString& issueDate, const kelString& value);

    // Draws the certificate into the rectangle (integer arithmetic, divisions truncate).
    void drawCertificate(kelDrawable* g, const kelRect& area);
    void paint(kelDrawable* g, const kelRect& area) override;
    // 1 when the page went to the printer; 0 when no printer was had or printing failed, which is
    // not told.
    int32_t printCertificate();

    // "$" and the value with two decimals; a value that is no number gives $0.00.
    kelString amountText() const;

    kelString getLogoPath() const { return logoPath; }
    kelString getCompanyName() const { return companyName; }
    kelString getCertificateNumber() const { return certificateNumber; }
    kelString getIssuedToName() const { return issuedToName; }
    kelString getCustomer() const { return customer; }
    kelString getIssuer() const { return issuer; }
    kelString getExpirationDate() const { return expirationDate; }
    kelString getIssueDate() const { return issueDate; }
    kelString getValue() const { return value; }

private:
    kelString logoPath;
    kelString companyName;
    kelString certificateNumber;
    kelString issuedToName;
    kelString customer;
    kelString issuer;
    kelString expirationDate;
    kelString issueDate;
    kelString value;
};
