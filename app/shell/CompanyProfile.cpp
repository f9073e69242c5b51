#include "app/shell/CompanyProfile.h"

#include <algorithm>

#include "core/App_Software.h"
#include "core/kelCipher.h"
#include "db/IDatabase.h"
#include "db/LocationRecord.h"
#include "db/kelDatabase.h"

namespace {

// The field, its column's member of the record, and how much of a stored text a load keeps.
struct ProfileField {
    char16_t* text;
    size_t capacity;
    kelString LocationRecord::*column;
};

template <size_t N> ProfileField field(char16_t (&text)[N], kelString LocationRecord::*column) {
    return {text, N, column};
}

std::vector<ProfileField> fieldsOf(CompanyProfile& p) {
    return {field(p.companyName, &LocationRecord::companyName),   field(p.addressLine1, &LocationRecord::companyAddress),
            field(p.addressLine2, &LocationRecord::companyAddress2), field(p.city, &LocationRecord::companyCity),
            field(p.state, &LocationRecord::companyState),         field(p.zipCode, &LocationRecord::companyZipCode),
            field(p.telephone, &LocationRecord::companyTelephone), field(p.fax, &LocationRecord::companyFax),
            field(p.email, &LocationRecord::companyEmail),         field(p.website, &LocationRecord::companyWebsite)};
}

void setText(const ProfileField& f, const kelString& text, size_t keep) {
    const size_t length = std::min({static_cast<size_t>(text.length()), keep, f.capacity - 1});
    for (size_t i = 0; i < length; ++i) f.text[i] = text.charAt(static_cast<int32_t>(i));
    f.text[length] = 0;
}

kelString trimmed(const char16_t* text) {
    kelString value = CompanyProfileText(text);
    value.trim();
    return value;
}

// The address line made of city, state and zip code, for a profile without a second line.
kelString cityLine(const kelString& city, const kelString& state, const kelString& zip) {
    return city + u", " + state + u" " + zip;
}

int32_t writeProfile(IDatabase* database, const CompanyProfile& profile) {
    auto* layer = dynamic_cast<kelDatabase*>(database);
    if (layer == nullptr) return 0;
    CompanyProfile copy;
    CopyCompanyProfile(profile, copy);
    LocationRecord record;
    for (const ProfileField& f : fieldsOf(copy)) record.*f.column = trimmed(f.text);
    if (record.companyAddress2.isEmpty())
        record.companyAddress2 = cityLine(record.companyCity, record.companyState, record.companyZipCode);
    record.locationName = record.companyName;
    for (kelString* text : {&record.locationName, &record.companyName, &record.companyAddress, &record.companyAddress2,
                            &record.companyCity, &record.companyState, &record.companyZipCode,
                            &record.companyTelephone, &record.companyFax, &record.companyEmail,
                            &record.companyWebsite})
        EncryptField(*text);
    return layer->SaveSystemLocation(record);
}

} // namespace

kelString CompanyProfileText(const char16_t* text) {
    size_t length = 0;
    while (text[length] != 0) ++length;
    return kelString(text, static_cast<int32_t>(length));
}

int32_t LoadCompanyProfile(IDatabase* database, CompanyProfile& profile) {
    LocationRecord record;
    if (auto* layer = dynamic_cast<kelDatabase*>(database)) layer->LoadSystemLocation(record);
    ClearCompanyProfile(profile);
    kelString storedName = record.companyName;
    DecryptField(storedName);
    storedName.trim();
    if (record.locationId.toInt() > 0 && !storedName.isEmpty()) {
        for (const ProfileField& f : fieldsOf(profile)) {
            kelString text = record.*f.column;
            DecryptField(text);
            setText(f, text, f.capacity - 2);
        }
        if (profile.addressLine2[0] == 0)
            SetCompanyProfileText(profile.addressLine2, cityLine(CompanyProfileText(profile.city),
                                                                 CompanyProfileText(profile.state),
                                                                 CompanyProfileText(profile.zipCode)),
                                  98);
        return 1;
    }
    SetDefaultCompanyProfile(profile);
    // A database that cannot be written still gives the caller the defaults.
    SaveCompanyProfile(database, profile);
    return 1;
}

int32_t SaveCompanyProfile(IDatabase* database, const CompanyProfile& profile) {
    if (profile.companyName[0] == 0) return 0;
    return writeProfile(database, profile);
}

int32_t SaveCompanyProfileEdits(IDatabase* database, const CompanyProfile& profile) {
    return writeProfile(database, profile);
}

void SetDefaultCompanyProfile(CompanyProfile& profile) {
    // The product's own address block, until the shop enters its own in the company profile dialog.
    const App_Software* software = GetSoftware();
    SetCompanyProfileText(profile.companyName, software->GetProductName());
    SetCompanyProfileText(profile.addressLine1, software->GetAddressLine1());
    SetCompanyProfileText(profile.addressLine2, software->GetAddressLine2());
    SetCompanyProfileText(profile.city, kelString());
    SetCompanyProfileText(profile.state, kelString());
    SetCompanyProfileText(profile.zipCode, kelString());
    SetCompanyProfileText(profile.telephone, kelString(u"(999) 999-9999"));
    SetCompanyProfileText(profile.fax, kelString(u"(999) 999-9999"));
    SetCompanyProfileText(profile.email, software->GetSupportEmail());
    SetCompanyProfileText(profile.website, software->GetWebAddress());
}

void CopyCompanyProfile(const CompanyProfile& source, CompanyProfile& target) {
    if (&source != &target) target = source;
}

void ClearCompanyProfile(CompanyProfile& profile) { profile = CompanyProfile(); }
