// The company profile: the first-run defaults written once, every text stored enciphered, loads cut to
// their fields, and the second address line made of city, state and zip code.
#include "app/shell/CompanyProfile.h"

#include <cstring>

#include "ShellFixture.h"
#include "core/kelCipher.h"

using namespace shelltest;

namespace {

class CompanyProfileTest : public ShellTest {
protected:
    kelString stored(const char16_t* column) {
        kelString value = scalar(kelString(u"SELECT ") + column + u" FROM system_locations_table1234 ORDER BY NativeID");
        DecryptField(value);
        return value;
    }
    std::string rowCount() { return scalar(u"SELECT COUNT(*) FROM system_locations_table1234").toUtf8(); }
};

TEST_F(CompanyProfileTest, AFirstLoadWritesTheDefaultsOnceEnciphered) {
    CompanyProfile profile;
    EXPECT_EQ(1, LoadCompanyProfile(&db(), profile));
    EXPECT_EQ("Corvanta", CompanyProfileText(profile.companyName).toUtf8());
    EXPECT_EQ("(999) 999-9999", CompanyProfileText(profile.telephone).toUtf8());
    EXPECT_EQ("(999) 999-9999", CompanyProfileText(profile.fax).toUtf8());
    EXPECT_EQ("1", rowCount());
    // Nothing is stored in clear text.
    EXPECT_NE("Corvanta", scalar(u"SELECT companyname FROM system_locations_table1234").toUtf8());
    EXPECT_EQ("Corvanta", stored(u"companyname").toUtf8());
    EXPECT_EQ("Corvanta", stored(u"locationname").toUtf8());
    CompanyProfile again;
    EXPECT_EQ(1, LoadCompanyProfile(&db(), again));
    EXPECT_EQ("1", rowCount());
    EXPECT_EQ(0, std::memcmp(&profile, &again, sizeof profile));
}

TEST_F(CompanyProfileTest, LoadsAreCutToTheirFieldsAndTheSecondLineIsMadeWhenEmpty) {
    CompanyProfile profile;
    SetCompanyProfileText(profile.companyName, u"  Gem Shop  ");
    SetCompanyProfileText(profile.city, u"Salem");
    SetCompanyProfileText(profile.state, u"OR");
    SetCompanyProfileText(profile.zipCode, u"97301");
    ASSERT_EQ(1, SaveCompanyProfile(&db(), profile));
    CompanyProfile loaded;
    LoadCompanyProfile(&db(), loaded);
    EXPECT_EQ("Gem Shop", CompanyProfileText(loaded.companyName).toUtf8());
    EXPECT_EQ("Salem, OR 97301", CompanyProfileText(loaded.addressLine2).toUtf8());
    EXPECT_EQ("Salem, OR 97301", stored(u"companyaddress2").toUtf8());

    // Texts stored longer than a field holds load as their beginnings.
    CompanyProfile wide;
    SetCompanyProfileText(wide.companyName, u"Gem Shop");
    ASSERT_EQ(1, SaveCompanyProfileEdits(&db(), wide));
    const kelString longSite = kelString(std::u16string(300, u'w').c_str());
    const kelString longState = kelString(std::u16string(60, u's').c_str());
    for (auto [column, value] : {std::pair{u"companywebsite", longSite}, std::pair{u"companystate", longState}}) {
        kelString enciphered = value;
        EncryptField(enciphered);
        ASSERT_EQ(1, db().Execute(kelString(u"UPDATE system_locations_table1234 SET ") + column + u" = ?",
                                  {SqlParameter::fromText(enciphered)}));
    }
    LoadCompanyProfile(&db(), loaded);
    EXPECT_EQ(248, CompanyProfileText(loaded.website).length());
    EXPECT_EQ(48, CompanyProfileText(loaded.state).length());
    // Without city, state and zip code the made line is a comma and two blanks.
    EXPECT_EQ(",  ", CompanyProfileText(loaded.addressLine2).toUtf8());
}

TEST_F(CompanyProfileTest, AnEmptyNameIsNotSavedAndABlankOneBringsTheDefaultsBack) {
    CompanyProfile profile;
    EXPECT_EQ(0, SaveCompanyProfile(&db(), profile));
    EXPECT_EQ("0", rowCount());
    SetCompanyProfileText(profile.companyName, u"   ");
    SetCompanyProfileText(profile.addressLine1, u"1 Main St");
    EXPECT_EQ(1, SaveCompanyProfile(&db(), profile));
    EXPECT_EQ("1", rowCount());
    CompanyProfile loaded;
    LoadCompanyProfile(&db(), loaded);
    EXPECT_EQ("Corvanta", CompanyProfileText(loaded.companyName).toUtf8());
    EXPECT_EQ("1", rowCount());
    ClearCompanyProfile(loaded);
    EXPECT_EQ(0, loaded.companyName[0]);
}

} // namespace
