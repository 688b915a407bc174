#include "tests/support/CaseTable.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

JSON parse(const char* text) {
    auto value = JSON::parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(JSON());
}

// The record's getters in one line: "client guide user verify", a nested
// record shown by its token or id, "-" when it is not built.
std::string describe(const KOZAuthProtocol& auth) {
    auto client = auth.apiClient();
    auto guide = auth.guide();
    auto user = auth.user();
    return (client ? client->token().value_or("?") : "-") + " " + (guide ? std::to_string(guide->ID()) : "-") + " " +
           (user ? std::to_string(user->ID()) : "-") + " " + std::to_string(auth.verificationUserId());
}

struct AuthCase {
    const char* name;
    const char* json;
    const char* expected;  // describe(), or "no record"
};

const AuthCase kAuthCases[] = {
    {"FullAnswer",
     R"({"api_client":{"token":"tk"},"guide":{"id":5},"user":{"id":3},"verification_user_id":9})", "tk 5 3 9"},
    {"OnlyOtherKeysStillARecord", R"({"message":"hi"})", "- - - 0"},
    {"NullAndEmptyNestedRecordsAreNone", R"({"api_client":null,"guide":{},"user":[]})", "- - - 0"},
    {"AnonymousClientHasNoUser", R"({"api_client":{"token":"anon"}})", "anon - - 0"},
    {"VerificationIdAsTextIsRead", R"({"verification_user_id":"12"})", "- - - 12"},
    {"VerificationIdOfAnotherKindIsZero", R"({"verification_user_id":{"id":1}})", "- - - 0"},
    {"GuideWrappedInItsOwnKeyIsUnwrapped", R"({"guide":{"guide":{"id":8}}})", "- 8 - 0"},
    {"ClientWithoutTokenIsStillAClient", R"({"api_client":{"push_settings":{"event":true}}})", "? - - 0"},
    {"NullAnswer", "null", "no record"},
    {"EmptyObjectAnswer", "{}", "no record"},
    {"EmptyArrayAnswer", "[]", "no record"},
};

class KOZAuthGettersTest : public CaseTest<AuthCase> {};

CASE_TEST(KOZAuthGettersTest, ReadsTheAnswer) {
    const AuthCase& c = GetParam();
    auto auth = makeModel<KOZAuth>(parse(c.json));
    EXPECT_EQ(auth ? describe(*auth) : std::string("no record"), c.expected);
}

INSTANTIATE_CASES(Answers, KOZAuthGettersTest, kAuthCases,
                  [](const auto& info) { return std::string(info.param.name); });

// What is stored on the device must restore the answer exactly: nulls,
// lists, nested maps and unknown keys kept.
TEST(KOZAuthTest, JsonObjectIsTheWholeAnswerAsPlainValues) {
    auto auth = makeModel<KOZAuth>(
        parse(R"({"api_client":{"token":"t","push_settings":null},"user":{"id":3,"tags":[1,"x",true]},"n":2.5})"));
    ASSERT_TRUE(auth);
    Variant expected(Variant::Map{
        {"api_client", Variant(Variant::Map{{"token", Variant("t")}, {"push_settings", Variant()}})},
        {"user", Variant(Variant::Map{{"id", Variant(3)},
                                      {"tags", Variant(Variant::List{Variant(1), Variant("x"), Variant(true)})}})},
        {"n", Variant(2.5)},
    });
    EXPECT_EQ(auth->jsonObject(), expected);
    // And it turns back into the same record.
    EXPECT_EQ(JSON::fromVariant(auth->jsonObject()), auth->json());
}

// Nothing is cached: a changed record reads anew, and each call builds a
// new nested record.
TEST(KOZAuthTest, ReadsTheJsonAtEveryCall) {
    auto auth = makeModel<KOZAuth>(parse(R"({"user":{"id":3}})"));
    ASSERT_TRUE(auth);
    EXPECT_NE(auth->user(), auth->user());
    auth->mutableJson().set("user", parse(R"({"id":4})"));
    auth->mutableJson().set("verification_user_id", JSON(5));
    ASSERT_TRUE(auth->user());
    EXPECT_EQ(auth->user()->ID(), 4);
    EXPECT_EQ(auth->verificationUserId(), 5);
    EXPECT_EQ(auth->jsonObject().map()->size(), 2u);
}

}  // namespace
