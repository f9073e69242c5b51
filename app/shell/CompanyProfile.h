// The business's name and address block: it heads receipts, purchase orders and reports and names the
// business on gift certificates. It is kept in the one row of the layer's system location table, every
// text enciphered, and handed around as a fixed-size structure. The main frame loads it once when it
// opens, which writes the first-run defaults on the very first start.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/kelString.h"

class IDatabase;

// Zero-terminated texts of fixed capacity (in characters, the terminator included); a load keeps at
// most capacity - 2 characters of each.
struct CompanyProfile {
    char16_t companyName[100] = {};
    char16_t addressLine1[100] = {};
    char16_t addressLine2[100] = {};
    char16_t city[100] = {};
    char16_t state[50] = {};
    char16_t zipCode[50] = {};
    char16_t telephone[50] = {};
    char16_t fax[50] = {};
    char16_t email[100] = {};
    char16_t website[250] = {};
};

// Fills the profile from the stored row; without a row (or one without company name) the first-run
// defaults are given and saved. Always 1.
int32_t LoadCompanyProfile(IDatabase* database, CompanyProfile& profile);
// 0 without writing when the company name is empty; otherwise the result of the row's write.
int32_t SaveCompanyProfile(IDatabase* database, const CompanyProfile& profile);
// The same without the check: the company profile dialog saves through it.
int32_t SaveCompanyProfileEdits(IDatabase* database, const CompanyProfile& profile);
void SetDefaultCompanyProfile(CompanyProfile& profile);
void CopyCompanyProfile(const CompanyProfile& source, CompanyProfile& target);
void ClearCompanyProfile(CompanyProfile& profile);

// A field as text, and a text into a field (cut to fit).
kelString CompanyProfileText(const char16_t* field);
template <size_t N> void SetCompanyProfileText(char16_t (&field)[N], const kelString& text, size_t keep = N - 1) {
    const size_t length = std::min<size_t>({static_cast<size_t>(text.length()), keep, N - 1});
    for (size_t i = 0; i < length; ++i) field[i] = text.charAt(static_cast<int32_t>(i));
    field[length] = 0;
}
