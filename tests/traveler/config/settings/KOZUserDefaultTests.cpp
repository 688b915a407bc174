#include "traveler/config/settings/KOZUserDefault.h"

#include "platform/foundation/system/UserDefaults.h"
#include "platform/json/JSON.h"
#include "platform/json/KeyedArchiver.h"
#include "platform/security/Keychain.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Unwritable.h"
#include "traveler/config/settings/KOZKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// What each typed getter gives for one stored value.
struct ReadCase {
    const char* name;
    std::optional<Variant> stored;  // nothing: the key was never written
    std::optional<std::string> string;
    std::optional<bool> boolean;
    std::optional<std::int64_t> integer;
    std::optional<double> doubleValue;
    std::optional<float> floatValue;
    std::optional<Date> date;
    std::optional<Data> data;
};

const Date kDate{1'700'000'000.5};
const Data kBytes{0x00, 0xFF, 0x10};

const ReadCase kReadCases[] = {
    {"NeverWritten", {}, {}, {}, {}, {}, {}, {}, {}},
    {"Text", Variant("abc"), "abc", {}, {}, {}, {}, {}, {}},
    {"DigitsAreNotANumber", Variant("5"), "5", {}, {}, {}, {}, {}, {}},
    {"EmptyText", Variant(""), "", {}, {}, {}, {}, {}, {}},
    {"Integer", Variant(5), {}, {}, 5, 5.0, 5.0f, {}, {}},
    {"IntegerOneIsAlsoAFlag", Variant(1), {}, true, 1, 1.0, 1.0f, {}, {}},
    {"IntegerZeroIsAlsoAFlag", Variant(0), {}, false, 0, 0.0, 0.0f, {}, {}},
    {"Real", Variant(2.5), {}, {}, {}, 2.5, 2.5f, {}, {}},
    {"WholeReal", Variant(3.0), {}, {}, 3, 3.0, 3.0f, {}, {}},
    {"RealBeyondFloat", Variant(1e300), {}, {}, {}, 1e300, {}, {}, {}},
    {"Flag", Variant(true), {}, true, 1, 1.0, 1.0f, {}, {}},
    {"Date", Variant(kDate), {}, {}, {}, {}, {}, kDate, {}},
    {"Data", Variant(kBytes), {}, {}, {}, {}, {}, {}, kBytes},
    {"ListOfTexts", Variant(Variant::List{Variant("a")}), {}, {}, {}, {}, {}, {}, {}},
    {"Map", Variant(Variant::Map{{"a", Variant(1)}}), {}, {}, {}, {}, {}, {}, {}},
};

class KOZUserDefaultReadTest : public CaseTest<ReadCase> {
protected:
    ScopedTempHome home_;
};

// A value of another type reads as nothing, never as a made-up value or a crash.
CASE_TEST(KOZUserDefaultReadTest, EachGetterGivesItsTypeOrNothing) {
    const ReadCase& c = GetParam();
    const KOZKeys key = KOZKeys::lastestHotelSearchConditions;
    if (c.stored) KOZUserDefault::setValue(key, *c.stored);

    EXPECT_EQ(KOZUserDefault::hasKey(key), c.stored.has_value());
    EXPECT_EQ(KOZUserDefault::string(key), c.string);
    EXPECT_EQ(KOZUserDefault::boolean(key), c.boolean);
    EXPECT_EQ(KOZUserDefault::integer(key), c.integer);
    EXPECT_EQ(KOZUserDefault::doubleValue(key), c.doubleValue);
    EXPECT_EQ(KOZUserDefault::floatValue(key), c.floatValue);
    EXPECT_EQ(KOZUserDefault::date(key), c.date);
    EXPECT_EQ(KOZUserDefault::data(key), c.data);
    EXPECT_EQ(KOZUserDefault::value<Variant>(key), c.stored);
}

INSTANTIATE_CASES(StoredValues, KOZUserDefaultReadTest, kReadCases,
                  [](const auto& info) { return std::string(info.param.name); });

class KOZUserDefaultTest : public ::testing::Test {
protected:
    ScopedTempHome home_;
};

TEST_F(KOZUserDefaultTest, CollectionsReadOnlyWhenEveryElementFits) {
    const KOZKeys key = KOZKeys::recentlyHotelSearchQueries;
    KOZUserDefault::setValue(key, Variant(Variant::List{Variant("a"), Variant("b")}));
    EXPECT_EQ(KOZUserDefault::value<std::vector<std::string>>(key), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(KOZUserDefault::value<std::vector<Variant::Map>>(key).has_value());
    EXPECT_FALSE(KOZUserDefault::value<Variant::Map>(key).has_value());

    Variant::Map entry{{"name", Variant("Paris")}};
    KOZUserDefault::setValue(key, Variant(Variant::List{Variant(entry), Variant("stray")}));
    EXPECT_FALSE(KOZUserDefault::value<std::vector<Variant::Map>>(key).has_value());
    EXPECT_FALSE(KOZUserDefault::value<std::vector<std::string>>(key).has_value());
    EXPECT_EQ(KOZUserDefault::value<Variant::List>(key)->size(), 2u);

    KOZUserDefault::setValue(key, Variant(Variant::List{Variant(entry)}));
    EXPECT_EQ(KOZUserDefault::value<std::vector<Variant::Map>>(key), std::vector<Variant::Map>{entry});
}

TEST_F(KOZUserDefaultTest, WritesReplaceAnyTypeAndClearingTouchesOnlyItsKey) {
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, Variant("CODE"));
    KOZUserDefault::setInteger(KOZKeys::launchCount, 5);
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    EXPECT_EQ(KOZUserDefault::integer(KOZKeys::launchCount), 5);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::launchCount), std::nullopt);

    KOZUserDefault::setInteger(KOZKeys::inviteFriendCode, 7);  // a text replaced by a number
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), std::nullopt);
    EXPECT_EQ(KOZUserDefault::integer(KOZKeys::inviteFriendCode), 7);

    KOZUserDefault::setValueClear(KOZKeys::inviteFriendCode);
    KOZUserDefault::removeValue(KOZKeys::launchCount);
    KOZUserDefault::removeValue(KOZKeys::pushToken);  // holds nothing: nothing happens
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::inviteFriendCode));
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::launchCount));
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedTutorial), true);
}

TEST_F(KOZUserDefaultTest, ValuesOutliveTheProcessUnderTheirKeyTexts) {
    KOZUserDefault::setValue(KOZKeys::wishlistOrderType, Variant("offers"));
    UserDefaults::reopenStandardForTesting();
    EXPECT_EQ(UserDefaults::standard().string("wishlistOrderType"), "offers");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::wishlistOrderType), "offers");
}

// The two credentials live in the keychain, one item per key, never in the
// plain store.
class KOZUserDefaultCredentialTest : public ::testing::Test {
protected:
    static std::optional<KeychainItem> item(const char* account) {
        return Keychain::standard().find(
            {.service = std::string(Keychain::kDefaultService), .account = std::string(account)});
    }
    ScopedTempHome home_;
};

TEST_F(KOZUserDefaultCredentialTest, TokenIsWrittenToTheKeychainOnly) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("secret-token"));
    EXPECT_FALSE(UserDefaults::standard().hasKey("Token"));
    auto kept = item("Token");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(stringFromData(kept->data), "secret-token");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "secret-token");
    EXPECT_TRUE(KOZUserDefault::hasKey(KOZKeys::token));
    // A credential is text or data; it never reads as a number or a flag.
    EXPECT_EQ(KOZUserDefault::integer(KOZKeys::token), std::nullopt);
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::token), std::nullopt);
    EXPECT_EQ(KOZUserDefault::data(KOZKeys::token), std::nullopt);

    KOZUserDefault::setValue(KOZKeys::token, Variant("renewed"));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "renewed");
}

TEST_F(KOZUserDefaultCredentialTest, ArchivedAuthenticationRecordRoundTripsAsData) {
    auto json = JSON::parse(R"({"token":"t","user":{"id":7}})");
    ASSERT_TRUE(json.has_value());
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(KeyedArchiver::archive(*json)));
    EXPECT_FALSE(UserDefaults::standard().hasKey("AuthJSON"));
    ASSERT_TRUE(item("AuthJSON").has_value());

    auto bytes = KOZUserDefault::data(KOZKeys::authJSON);
    ASSERT_TRUE(bytes.has_value());
    auto restored = KeyedArchiver::unarchive(*bytes);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, *json);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::authJSON), std::nullopt);  // data stays data
}

TEST_F(KOZUserDefaultCredentialTest, ValueLeftInThePlainStoreMovesAtFirstRead) {
    EXPECT_TRUE(UserDefaults::standard().set("Token", Variant("legacy-token")));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "legacy-token");
    EXPECT_FALSE(UserDefaults::standard().hasKey("Token"));
    ASSERT_TRUE(item("Token").has_value());
    EXPECT_EQ(stringFromData(item("Token")->data), "legacy-token");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "legacy-token");  // now from the keychain
}

TEST_F(KOZUserDefaultCredentialTest, AnyReadMovesTheArchiveIncludingHasKey) {
    EXPECT_TRUE(UserDefaults::standard().set("AuthJSON", Variant(Data{1, 2, 3})));
    EXPECT_TRUE(KOZUserDefault::hasKey(KOZKeys::authJSON));
    EXPECT_FALSE(UserDefaults::standard().hasKey("AuthJSON"));
    EXPECT_EQ(KOZUserDefault::data(KOZKeys::authJSON), (Data{1, 2, 3}));
}

TEST_F(KOZUserDefaultCredentialTest, KeychainCopyWinsOverAStaleStoreCopy) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("current"));
    EXPECT_TRUE(UserDefaults::standard().set("Token", Variant("stale")));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "current");
    EXPECT_FALSE(UserDefaults::standard().hasKey("Token"));
}

TEST_F(KOZUserDefaultCredentialTest, NonCredentialValueUnderACredentialNameIsDropped) {
    EXPECT_TRUE(UserDefaults::standard().set("Token", Variant(42)));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::nullopt);
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::token));
    EXPECT_FALSE(UserDefaults::standard().hasKey("Token"));
    EXPECT_FALSE(item("Token").has_value());
}

TEST_F(KOZUserDefaultCredentialTest, NumberWriteIsRefusedAndKeepsTheToken) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("keep-me"));
    KOZUserDefault::setInteger(KOZKeys::token, 3);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "keep-me");
    EXPECT_FALSE(UserDefaults::standard().hasKey("Token"));
}

TEST_F(KOZUserDefaultCredentialTest, RemovingClearsKeychainAndStore) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("t"));
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(Data{9}));
    KOZUserDefault::removeValue(KOZKeys::token);
    KOZUserDefault::setValueClear(KOZKeys::authJSON);
    EXPECT_FALSE(item("Token").has_value());
    EXPECT_FALSE(item("AuthJSON").has_value());
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::token));
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::authJSON));
}

// A credential the disk refused holds for the run, and the next write of any
// key (a plain setting here) keeps it; a stale copy in the plain store stays
// until then, so the credential is never only in memory.
TEST_F(KOZUserDefaultCredentialTest, AHeldCredentialIsKeptByTheNextWriteOfAnyKeyAndAStaleCopyWaitsForIt) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("current"));
    {
        ScopedUnwritable unwritable(home_.path());
        if (!unwritable.holds()) GTEST_SKIP() << "no way to make a folder unwritable here";
        testing::internal::CaptureStderr();
        KOZUserDefault::setValue(KOZKeys::token, Variant("renewed"));
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(UserDefaults::standard().set("Token", Variant("stale")));
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "renewed") << "the run reads its own change";
        EXPECT_TRUE(UserDefaults::standard().hasKey("Token")) << "the stale copy waits for the keychain";
        EXPECT_FALSE(KOZUserDefault::changesKept());
        EXPECT_FALSE(KOZUserDefault::credentialsKept());
    }
    testing::internal::CaptureStderr();
    KOZUserDefault::setValue(KOZKeys::wishlistOrderType, Variant("offers"));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(KOZUserDefault::changesKept());
    EXPECT_EQ(Keychain(home_.path() + "/keychain.json").string("Token"), "renewed") << "nothing held: read from the file";
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "renewed");
    EXPECT_FALSE(UserDefaults::standard().hasKey("Token")) << "the stale copy goes once the keychain keeps its own";
}

// A keychain file that lists the token twice (as a run before this fix
// could leave it) is read as its first; a log-out then removes every copy,
// is kept, and the next start is signed out.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(KOZUserDefaultCredentialTest, ALogOutOfAKeychainListingTheTokenTwiceIsKept) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("signed in"));
    const std::string file = home_.path() + "/keychain.json";
    std::string text = readText(file);
    const auto items = text.find("[");
    const auto end = text.rfind("]");
    ASSERT_NE(items, std::string::npos);
    const std::string item = text.substr(items + 1, end - items - 1);
    text.replace(items + 1, end - items - 1, item + "," + item);
    std::ofstream(file) << text;
    testing::internal::CaptureStderr();
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "signed in");
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(Data{1, 2, 3}));
    KOZUserDefault::removeValue(KOZKeys::token);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
    EXPECT_TRUE(KOZUserDefault::credentialsKept());
    EXPECT_EQ(Keychain(file).string("Token"), std::nullopt) << "the next start is signed out";
    EXPECT_EQ(Keychain(file).data("AuthJSON"), (Data{1, 2, 3}));
}

// The device's push token and the Facebook token are credentials too: an
// older version's copy in the plain store moves to the keychain at the first
// read, and nothing of them is written to the store again.
struct DeviceSecretCase {
    const char* name;
    KOZKeys key;
};

const DeviceSecretCase kDeviceSecretCases[] = {
    {"PushToken", KOZKeys::pushToken},
    {"FacebookToken", KOZKeys::facebookToken},
};

class KOZUserDefaultDeviceSecretTest : public KOZUserDefaultCredentialTest,
                                       public WithCase<DeviceSecretCase> {};

CASE_TEST(KOZUserDefaultDeviceSecretTest, KeptInTheKeychainAndMovedOutOfThePlainStore) {
    const KOZKeys& key = GetParam().key;
    const std::string account = key.stringValue();
    EXPECT_TRUE(UserDefaults::standard().set(account, Variant("legacy")));
    EXPECT_TRUE(KOZUserDefault::hasKey(key));
    EXPECT_FALSE(UserDefaults::standard().hasKey(account));
    ASSERT_TRUE(item(account.c_str()).has_value());
    EXPECT_EQ(stringFromData(item(account.c_str())->data), "legacy");
    EXPECT_EQ(KOZUserDefault::string(key), "legacy");

    KOZUserDefault::setValue(key, Variant("ab01ff"));
    EXPECT_FALSE(UserDefaults::standard().hasKey(account));
    EXPECT_EQ(KOZUserDefault::string(key), "ab01ff");
    UserDefaults::reopenStandardForTesting();
    EXPECT_EQ(KOZUserDefault::string(key), "ab01ff");

    KOZUserDefault::removeValue(key);
    EXPECT_FALSE(item(account.c_str()).has_value());
    EXPECT_FALSE(KOZUserDefault::hasKey(key));
}

INSTANTIATE_CASES(DeviceSecrets, KOZUserDefaultDeviceSecretTest, kDeviceSecretCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Storing "nothing" removes the key, for plain settings and credentials alike.
TEST_F(KOZUserDefaultTest, AbsentValueRemovesTheKey) {
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::optional<std::string>("CODE"));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), "CODE");
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::optional<std::string>());
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::inviteFriendCode));

    KOZUserDefault::setInteger(KOZKeys::launchCount, 3);
    KOZUserDefault::setValue(KOZKeys::launchCount, Variant());
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::launchCount));

    KOZUserDefault::setValue(KOZKeys::token, Variant("t"));
    KOZUserDefault::setValue(KOZKeys::token, std::optional<std::string>());
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::token));
}

}  // namespace
