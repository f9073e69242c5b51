// The gateway account's own rules: credentials only enciphered at rest, a code required and kept by
// updates, the flags read from "Y" in either case, and the account in use the first active row.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/PaymentGateway.h"

namespace recordtest {
namespace {

// Saves gateway accounts and looks at them from two sides: the raw column text, read with stored,
// and the object that LoadActive fills. SetUp adds the PaymentGateway table once the base fixture
// is ready. Most tests start from saved(), whose returned account carries its key, so that saving
// it again updates the same row.
class PaymentGatewayTest : public RecordDatabaseTest {
protected:
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // before db is used.
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        PaymentGateway::CreateTable(db);
    }
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // after a failed save the test therefore goes on.
    PaymentGateway saved(const kelString& login, const kelString& key) {
        PaymentGateway account;
        account.Code = u"Authorize.Net";
        account.AccessTokenId = login;
        account.AccessPassword = key;
        account.IsDefault = true;
        kelString error;
        EXPECT_EQ(1, account.Save(error)) << error;
        return account;
    }
};

TEST_F(PaymentGatewayTest, CredentialsAreStoredEncipheredAndLoadedPlain) {
    const PaymentGateway account = saved(u"merchant01", u"9aP9kW7bK2gB4gD5");
    // Both credentials are searched for in both columns, so one written to the wrong column in
    // plain text is found too.
    for (const char16_t* column : {u"AccessTokenId", u"AccessPassword"}) {
        const kelString raw = stored(u"PaymentGateway", account.keluid, column);
        EXPECT_FALSE(raw.isEmpty());
        EXPECT_EQ(raw.toUtf8().find("merchant01"), std::string::npos);
        EXPECT_EQ(raw.toUtf8().find("9aP9kW7bK2gB4gD5"), std::string::npos);
    }
    EXPECT_EQ(stored(u"PaymentGateway", account.keluid, u"IsDefault").toUtf8(), "Y");
    // saved() does not set IsTestAccount, so this is the default of a new account.
    EXPECT_EQ(stored(u"PaymentGateway", account.keluid, u"IsTestAccount").toUtf8(), "N");

    PaymentGateway loaded;
    ASSERT_EQ(1, loaded.LoadActive());
    EXPECT_EQ(loaded.AccessTokenId.toUtf8(), "merchant01");
    EXPECT_EQ(loaded.AccessPassword.toUtf8(), "9aP9kW7bK2gB4gD5");
    EXPECT_TRUE(loaded.IsDefault);
}

TEST_F(PaymentGatewayTest, SaveNeedsACodeAndAnUpdateKeepsTheStoredOne) {
    PaymentGateway account;
    kelString error;
    EXPECT_EQ(0, account.Save(error));
    EXPECT_EQ(error.toUtf8(), "Payment gateway code is not set");
    EXPECT_EQ(rowCount(u"PaymentGateway"), 0);

    // The object takes over the stored account with its key, which makes the next save an update.
    account = saved(u"merchant01", u"key1");
    // Changed together with two other fields: those arriving in the row shows that the update ran
    // and left out only the code.
    account.Code = u"Other Gateway";
    account.AccessTokenId = u"merchant02";
    account.IsTestAccount = true;
    ASSERT_EQ(1, account.Save(error)) << error;
    EXPECT_EQ(rowCount(u"PaymentGateway"), 1);
    PaymentGateway loaded;
    ASSERT_EQ(1, loaded.LoadActive());
    EXPECT_EQ(loaded.Code.toUtf8(), "Authorize.Net");
    EXPECT_EQ(loaded.AccessTokenId.toUtf8(), "merchant02");
    EXPECT_TRUE(loaded.IsTestAccount);

    // Credentials longer than their columns hold enciphered are refused, not cut.
    kelString longest;
    // At the limit of 58 characters the key is stored and its enciphered text still fits 255; the
    // 59th, appended further down, is refused.
    for (int32_t i = 0; i < PaymentGateway::credentialMaxLength; ++i)
        longest.append(u"k");
    account.AccessPassword = longest;
    ASSERT_EQ(1, account.Save(error)) << error;
    ASSERT_EQ(1, loaded.LoadActive());
    EXPECT_EQ(loaded.AccessPassword.toUtf8(), longest.toUtf8());
    EXPECT_LE(stored(u"PaymentGateway", account.keluid, u"AccessPassword").length(), 255);
    account.AccessPassword.append(u"k");
    EXPECT_EQ(0, account.Save(error));
    EXPECT_EQ(error.toUtf8(), "The transaction key is longer than 58 characters");
}

TEST_F(PaymentGatewayTest, TheFlagsLoadFromYInEitherCase) {
    for (const auto& [text, set] : {std::pair{u"y", true}, std::pair{u"Y", true}, std::pair{u"N", false},
                                    std::pair{u"1", false}, std::pair{u"", false}}) {
        // LoadActive takes the first active row, so the row of the previous round must go first.
        ASSERT_EQ(1, db.Execute(u"DELETE FROM PaymentGateway"));
        // Written straight to the table, so that the column holds exactly the text under test.
        insertRow(u"PaymentGateway", {{kelString(u"Code"), kelString(u"Authorize.Net")},
                                      {kelString(u"IsTestAccount"), kelString(text)},
                                      {kelString(u"IsDefault"), kelString(text)}});
        PaymentGateway loaded;
        ASSERT_EQ(1, loaded.LoadActive());
        EXPECT_EQ(loaded.IsTestAccount, set) << kelString(text);
        EXPECT_EQ(loaded.IsDefault, set) << kelString(text);
    }
}

TEST_F(PaymentGatewayTest, TheAccountInUseIsTheFirstActiveRowWhateverIsDefaultSays) {
    PaymentGateway empty;
    // A failed load must also clear the object, or an old account would seem to be in use.
    empty.Code = u"left over";
    EXPECT_EQ(0, empty.LoadActive());
    EXPECT_TRUE(empty.Code.isEmpty());
    EXPECT_FALSE(empty.IsDefault);
    EXPECT_FALSE(empty.IsTestAccount);

    // The clock is moved between the saves so that the two rows have different dates.
    at(2024, 3, 1);
    const PaymentGateway older = saved(u"older", u"k1");
    at(2024, 3, 2);
    PaymentGateway newer = saved(u"newer", u"k2");
    // Now only the older row says it is the default, yet the newer one is loaded: the first row
    // here is the one saved last.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE PaymentGateway SET IsDefault = 'N' WHERE keluid = '") +
                            newer.keluid + u"'"));
    PaymentGateway loaded;
    ASSERT_EQ(1, loaded.LoadActive());
    EXPECT_EQ(loaded.keluid.toUtf8(), newer.keluid.toUtf8());
}

} // namespace
} // namespace recordtest
