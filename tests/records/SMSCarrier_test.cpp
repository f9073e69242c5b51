// The SMS carrier's own rules: the name and the domain trimmed and required, the prefix stored as it
// is, and names that need not be unique.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/SMSCarrier.h"

namespace recordtest {
namespace {

class SMSCarrierTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        SMSCarrier::CreateTable(db);
    }
};

TEST_F(SMSCarrierTest, SaveTrimsAndRequiresTheNameAndTheDomain) {
    struct Case {
        const char16_t* name;
        const char16_t* prefix;
        const char16_t* domain;
        const char* error; // empty when stored
        const char* storedName;
        const char* storedPrefix;
    } cases[] = {
        {u"   ", u"", u"txt.example", "Carrier name is not set", "", ""},
        {u"Carrier", u"", u"   ", "Domain name not set", "", ""},
        {u"  Carrier One ", u"", u" txt.example ", "", "Carrier One", ""},
        {u"Carrier One", u" 1", u"txt.example", "", "Carrier One", " 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.name).toUtf8());
        SMSCarrier carrier;
        carrier.CarrierName = c.name;
        carrier.Prefix = c.prefix;
        carrier.EmailDomain = c.domain;
        const int64_t before = rowCount(u"SMSCarrier");
        kelString error;
        EXPECT_EQ(*c.error ? 0 : 1, carrier.Save(error));
        if (*c.error) {
            EXPECT_EQ(error.toUtf8(), c.error);
            EXPECT_EQ(rowCount(u"SMSCarrier"), before);
            continue;
        }
        EXPECT_EQ(carrier.CarrierName.toUtf8(), c.storedName);
        EXPECT_EQ(stored(u"SMSCarrier", carrier.keluid, u"CarrierName").toUtf8(), c.storedName);
        EXPECT_EQ(stored(u"SMSCarrier", carrier.keluid, u"EmailDomain").toUtf8(), "txt.example");
        // Values come back from the database trimmed: the brackets show the prefix as it was written.
        EXPECT_EQ(scalar(u"SELECT '[' || Prefix || ']' FROM SMSCarrier WHERE keluid = ?",
                         {SqlParameter::fromText(carrier.keluid)})
                      .toUtf8(),
                  std::string("[") + c.storedPrefix + "]");
    }
    // Two carriers of the same name were both stored.
    EXPECT_EQ(rowCount(u"SMSCarrier"), 2);
}

} // namespace
} // namespace recordtest
