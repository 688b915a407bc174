#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/foundation/values/Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    const char* name;
    std::function<void()> log;
    const char* line;
};

const FormatCase kFormatCases[] = {
    {"NoArguments", [] { KOZLog(); }, "[]"},
    {"OneText", [] { KOZLog("KOZStatisticsData test log 2222"); }, R"(["KOZStatisticsData test log 2222"])"},
    {"TextEscapes", [] { KOZLog(std::string("say \"hi\"\\\n")); }, R"(["say \"hi\"\\\n"])"},
    {"MixedKinds", [] { KOZLog("count", 42, -7L, 30.0, 0.5, true); }, R"(["count", 42, -7, 30.0, 0.5, true])"},
    {"UnsignedAndFloat", [] { KOZLog(3u, 1.25f); }, "[3, 1.25]"},
    {"OptionalsAndNull",
     [] { KOZLog(std::optional<int>(), std::optional<std::string>("x"), nullptr); }, R"([nil, "x", nil])"},
    {"NestedList", [] { KOZLog(std::vector<std::string>{"a", "b"}, std::vector<int>{}); }, R"([["a", "b"], []])"},
    {"VariantMap", [] { KOZLog(Variant(Variant::Map{{"page", 1}, {"q", "서울"}})); }, R"([{"page": 1, "q": "서울"}])"},
    {"LargeReal", [] { KOZLog(1e16); }, "[1e+16]"},
};

class KOZLogFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(KOZLogFormatTest, PrintsOneArrayLine) {
    ScopedKOZLogCapture capture;
    GetParam().log();
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(ValueKinds, KOZLogFormatTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RedactCase {
    const char* name;
    const char* input;
    const char* expected;
};

const RedactCase kRedactCases[] = {
    {"HeaderMap", R"({"KOZ-API-Auth-Token": "abc123", "app": "traveler"})",
     R"({"KOZ-API-Auth-Token": "<redacted>", "app": "traveler"})"},
    {"QueryString", "email=a&password=hunter2&keep=1", "email=<redacted>&password=<redacted>&keep=1"},
    {"StarsAloneAreNoMask", "password=****secret&x=1", "password=<redacted>&x=1"},
    {"AlreadyMaskedStays", "KOZ-API-Auth-Token=****(12)&app=traveler", "KOZ-API-Auth-Token=****(12)&app=traveler"},
    {"MailSettingIsNoAddress", "email_subscription=true&user[email]=a@b.example",
     "email_subscription=true&user[email]=<redacted>"},
    {"DeviceAndBankFields", "device_key=d1&bank_code=004&receiver_name=홍&code=KR",
     "device_key=<redacted>&bank_code=<redacted>&receiver_name=<redacted>&code=KR"},
    {"AccessTokenCamel", "accessToken: xyz, next", "accessToken: <redacted>"},
    {"EscapedJSONInText", R"({\"verification_code\":\"123456\"})", R"({\"verification_code\":\"<redacted>\"})"},
    {"AccountNumber", "bank_account_number = 110-222-333333;", "bank_account_number = <redacted>"},
    {"BearerScheme", "Authorization: Bearer abc.def", "Authorization: <redacted>"},
    {"PlainCodeKept", "code: 200, message: ok", "code: 200, message: ok"},
    {"WordWithoutValueKept", "token expired", "token expired"},
    // A secret is masked whole, whatever it holds.
    {"QuoteInQuotedSecret", R"({"password":"Tom\"Jerry-pass","id":1})", R"({"password":"<redacted>","id":1})"},
    {"QuoteInEscapedJSONSecret", R"({\"password\":\"Tom\\\"Jerry-pass\"})", R"({\"password\":\"<redacted>\"})"},
    {"BackslashEndsQuotedSecret", R"({"password":"pass\\","id":1})", R"({"password":"<redacted>","id":1})"},
    {"SingleQuotedSecret", "password: 'pa\\'ss' next", "password: '<redacted>' next"},
    {"QuoteOpensAFormValue", R"(a=1&access_token=", "user[email]":x&b=2)", "a=1&access_token=<redacted>&b=2"},
    {"SeparatorsInFormSecret", "password=pa,ss;wo)r]d}'x y&keep=1", "password=<redacted>&keep=1"},
    {"SeparatorsInColonSecret", "token: pa,ss;wo)r]d}'x y", "token: <redacted>"},
    {"UnclosedQuotedSecret", R"({"token":"abc)", R"({"token":"<redacted>)"},
    {"NumberAfterJSONKey", R"({"verification_code":123456,"id":1})", R"({"verification_code":<redacted>,"id":1})"},
    {"WordAfterJSONKey", R"({"password": pa,ss})", R"({"password": <redacted>)"},
    // The words for no secret stay, and so does a mask.
    {"NullKept", "api-token : null", "api-token : null"},
    {"NilKept", "token=nil&x=1", "token=nil&x=1"},
    {"MaskedQuotedKept", R"x({"token": "****(12)"})x", R"x({"token": "****(12)"})x"},
    {"NullWordPrefixMasked", "token=nullable", "token=<redacted>"},
    {"MaskPrefixIsNoMask", "password=****(1)secret&x=1", "password=<redacted>&x=1"},
    {"QuotedMaskPrefixIsNoMask", R"x({"token":"****(1)secret"})x", R"x({"token":"<redacted>"})x"},
    // Telephone numbers are personal data.
    {"PhoneNumber", "phone_number=010-1234-5678&x=1", "phone_number=<redacted>&x=1"},
    {"MobilePhoneJSON", R"({"mobilePhone":"010 1234 5678"})", R"({"mobilePhone":"<redacted>"})"},
};

class KOZLogRedactTest : public ::testing::TestWithParam<RedactCase> {};

TEST_P(KOZLogRedactTest, MasksValuesOfSecretKeys) {
    EXPECT_EQ(koz_log::redacted(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Secrets, KOZLogRedactTest, ::testing::ValuesIn(kRedactCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KOZLogTest, SecretsInPrintedMapsNeverReachTheLine) {
    ScopedKOZLogCapture capture;
    KOZLog("request header", Variant(Variant::Map{{"KOZ-API-Auth-Token", "s3cr3t"}}));
    KOZLog(std::string(R"(body {"password":"pw1","name":"kim"})"));
    ASSERT_EQ(capture.lines().size(), 2u);
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("pw1"), std::string::npos) << line;
    }
    EXPECT_NE(capture.lines()[1].find("kim"), std::string::npos);
}

TEST(KOZLogTest, EachArgumentIsMaskedBeforeItIsQuoted) {
    ScopedKOZLogCapture capture;
    KOZLog(Variant(Variant::Map{{"password", "Tom\"Jerry-pass"}, {"name", "k\"im"}}));
    KOZLog(std::string("password=Tom\"Jerry-pass"));
    KOZLog(std::string(R"({"password":"Tom\"Jerry-pass"})"), 1);
    KOZLog(std::vector<std::string>{"token: a, b", "ok"});
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   R"([{"name": "k\"im", "password": "<redacted>"}])",
                                   R"(["password=<redacted>"])",
                                   R"(["{\"password\":\"<redacted>\"}", 1])",
                                   R"([["token: <redacted>", "ok"]])",
                               }));
}

TEST(KOZLogTest, CaptureRestoresThePreviousSink) {
    std::vector<std::string> outer;
    auto previous = setKOZLogSink([&](const std::string& line) { outer.push_back(line); });
    {
        ScopedKOZLogCapture inner;
        KOZLog("inner");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    KOZLog("outer");
    setKOZLogSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{R"(["outer"])"});
}

TEST(KOZLogTest, WritesToStandardOutputWithoutASink) {
    ::testing::internal::CaptureStdout();
    KOZLog("plain", 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[\"plain\", 1]\n");
}

}  // namespace
