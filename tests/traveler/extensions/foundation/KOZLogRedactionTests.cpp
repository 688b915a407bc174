#include "traveler/extensions/foundation/KOZLogRedaction.h"

#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
    const char* name;
    std::string input;
    std::string shown;  // all that may appear
};

std::string caseName(const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; }

// ---- Links, as the opened-link, navigator and payment-return lines show them -----

const LineCase kLinkCases[] = {
    {"CouponCode", "koz://coupons?code=WELCOME2024", "koz://coupons?code=****"},
    {"InviteCode", "koz://signup?invite_friend_code=FRIEND77", "koz://signup?invite_friend_code=****"},
    {"CardReturnHoldsAnAddress", "koz://card?ispResult=https://pay.example/isp?card=4111111111111111&result=ok",
     "koz://card?ispResult=https://pay.example/isp?card=****&result=****(2)"},
    {"BankPayReturn", "koz://pay?bankpaycode=BP123456&card_number=4111-1111-1111-1111",
     "koz://pay?bankpaycode=****&card_number=****"},
    {"EncodedAddressWithTokenAndPassword",
     "koz://web?url=https%3A%2F%2Fweb.example%2Fauth%3Faccess_token%3Dtok123%26password%3Dhunter2",
     "koz://web?url=https://web.example/auth?access_token=****&password=****"},
    {"PlainAddressWithAMailUnderUser", "koz://web?url=https://web.example/p?user=kim@mail.example&page=2",
     "koz://web?url=https://web.example/p?user=****(16)&page=2"},
    {"Position", "koz://offers?lat=37.5665&lng=126.978&order=distance&page=1",
     "koz://offers?lat=****&lng=****&order=distance&page=1"},
    {"SearchTerm", "koz://search?q=%EC%84%9C%EC%9A%B8", "koz://search?q=****(18)"},
    {"HarmlessKeysShowTheirValues", "koz://lodgings?country=japan&city=tokyo&type=hotel&per=20&ignore_wait_confirm=true",
     "koz://lodgings?country=japan&city=tokyo&type=hotel&per=20&ignore_wait_confirm=true"},
    {"PathNamesTheScreenAndItsId", "koz://reservations/12/reviews/create", "koz://reservations/12/reviews/create"},
    {"HarmlessKeyWithAnOddValue", "koz://offers?id=%3Cscript%3E&city=%EC%84%9C%EC%9A%B8",
     "koz://offers?id=****(12)&city=****(18)"},
    {"EncodedFormKeysAreJudgedDecoded", "koz://x?user%5Bemail%5D=a@b.example&categories%5B%5D=tour",
     "koz://x?user%5Bemail%5D=****&categories%5B%5D=tour"},
    {"UserInformationAndFragment", "https://kim:pw@web.example/p#access_token=abc",
     "https://****@web.example/p#access_token=****"},
    {"FragmentWithoutPairs", "https://web.example/p#section2", "https://web.example/p#****(8)"},
    {"BareWordInAQuery", "koz://x?SECRET&page=1", "koz://x?****(6)&page=1"},
    {"BadEscape", "koz://search?q=%E", "koz://search?q=****(2)"},
    {"AddressTooDeepShowsItsLength",
     "a://x?u=b://x?u=c://x?u=d://x?u=e://x?u=f://x", "a://x?u=b://x?u=c://x?u=d://x?u=e://x?u=****(5)"},
    {"NoQuery", "koz://main", "koz://main"},
    {"Empty", "", ""},
};

class RedactedLinkTest : public CaseTest<LineCase> {};

CASE_TEST(RedactedLinkTest, ShowsOnlyHarmlessValues) { EXPECT_EQ(koz_log::redactedLink(GetParam().input), GetParam().shown); }

INSTANTIATE_CASES(Links, RedactedLinkTest, kLinkCases, caseName);

// ---- Request parameters and payloads ---------------------------------------------

TEST(KOZLogRedactionTest, ParametersShowIdsKindsOrdersPagesAndFlagsOnly) {
    const Variant::Map parameters{
        {"code", "WELCOME"},
        {"invite_friend_code", "F77"},
        {"page", 2},
        {"per", 20},
        {"order", "popular"},
        {"lat", 37.5},
        {"ignore_wait_confirm", "true"},
        {"newsletter", false},
        {"user[email]", "a@b.example"},
        {"categories[]", Variant::List{"tour", "ticket"}},
        {"q", "서울 타워"},
    };
    EXPECT_EQ(koz_log::redactedParameters(parameters),
              R"(categories[]=["tour", "ticket"]&code=****&ignore_wait_confirm=true&invite_friend_code=****&)"
              "lat=****&newsletter=false&order=popular&page=2&per=20&q=****(13)&user[email]=****");
}

TEST(KOZLogRedactionTest, PayloadsAreJudgedByTheKeyEachValueSitsUnder) {
    const Variant payload(Variant::Map{
        {"aps", Variant::Map{{"alert", "쿠폰 WELCOME 도착"}, {"path", "koz://coupons?code=WELCOME"}}},
        {"offer_id", 12},
        {"mobile", 1012345678},
        {"sent", Variant(Date(0))},
        {"tags", Variant::List{"a@b.example"}},
    });
    EXPECT_EQ(koz_log::redactedValue(payload).describe(),
              R"x({"aps": {"alert": "****(21)", "path": "koz://coupons?code=****"}, "mobile": "****(10)", )x"
              R"x("offer_id": 12, "sent": "****(8)", "tags": ["****(11)"]})x");
}

// ---- Secrets: no length, wherever they sit ------------------------------------------

struct SecretKeyCase {
    const char* name;
    const char* key;
};

// One row per kind of secret key the outside data carries.
const SecretKeyCase kSecretKeyCases[] = {
    {"Password", "password"},
    {"AccessToken", "access_token"},
    {"ApiAuthTokenHeader", "KOZ-API-Auth-Token"},
    {"Authorization", "Authorization"},
    {"ApiKey", "api_key"},
    {"VerificationCode", "verification_code"},
    {"BracketedVerifyCode", "user[verify_code]"},
    {"CouponCode", "coupon_code"},
    {"PlainCode", "code"},
    {"InviteFriendCode", "invite_friend_code"},
    {"InvitationCode", "invitationCode"},
    {"BankPayCode", "bankpaycode"},
    {"Card", "card"},
    {"CardNumber", "card_number"},
    {"BracketedCardField", "card[number]"},
    {"CardCheck", "cvc"},
    {"AccountNumber", "account_number"},
    {"BankAccount", "account"},
    {"BankCode", "bank_code"},
    {"DeviceKey", "device_key"},
    {"PushKey", "push_key"},
    {"PushToken", "pushToken"},
    {"Email", "user[email]"},
    {"EncodedEmail", "user%5Bemail%5D"},
    {"Phone", "phone_number"},
    {"Latitude", "lat"},
};

class SecretKeyTest : public CaseTest<SecretKeyCase> {};

CASE_TEST(SecretKeyTest, ShowsThatASecretWasThereButNotItsLength) {
    const std::string key = GetParam().key;
    EXPECT_EQ(koz_log::redactedForm(key + "=S3CRET-4711&page=2"), key + "=****&page=2");
    EXPECT_EQ(koz_log::redactedForm(key + "=https://web.example/p?page=2"), key + "=****");
    EXPECT_EQ(koz_log::redactedValue(Variant(1234567890), key).describe(), R"("****")");
    EXPECT_EQ(koz_log::redactedValue(Variant(Date(0)), key).describe(), R"("****")");
    auto body = JSON::parse(R"({")" + key + R"(":"S3CRET-4711"})");
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(koz_log::redactedBody(*body), std::to_string(body->rawString().size()) + " bytes {" + key + ": ****}");
    auto number = JSON::parse(R"({")" + key + R"(":4711})");
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(koz_log::redactedBody(*number), std::to_string(number->rawString().size()) + " bytes {" + key + ": ****}");
    // An empty value says no secret was there.
    EXPECT_EQ(koz_log::redactedForm(key + "="), key + "=");
}

INSTANTIATE_CASES(Kinds, SecretKeyTest, kSecretKeyCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A value that is no secret keeps its length: it tells nothing, and says how
// much came.
TEST(KOZLogRedactionTest, OrdinaryValuesKeepTheirLength) {
    EXPECT_EQ(koz_log::redactedForm("q=%EC%84%9C&user=kim&zip=12345"), "q=****(9)&user=****(3)&zip=****(5)");
}

// ---- Answer bodies -------------------------------------------------------------------

struct BodyCase {
    const char* name;
    const char* json;
    const char* shown;  // after "<size> bytes "
};

const BodyCase kBodyCases[] = {
    {"CodesAndCardsShowNoLengthPersonalFieldsTheirs",
     R"({"coupon_code":"C0UPON","invite_code":"INV1","card_number":"4111","mail":"a@b.example",)"
     R"("mobile":"01012345678","tel":"0212345678","id":7,"page":2,"status":"paid","verified":true,"note":null})",
     "{card_number: ****, coupon_code: ****, id: 7, invite_code: ****, mail: ****(11), "
     "mobile: ****(11), note: null, page: 2, status: paid, tel: ****(10), verified: true}"},
    {"NestedMembersShowTheirSizeOnly", R"({"api_client":{"token":"T","id":1},"offers":[1,2,3]})",
     "{api_client: {2 keys}, offers: [3 items]}"},
    {"NumberUnderAnUnknownKey", R"({"price":12000,"total_count":31})", "{price: ****(5), total_count: 31}"},
    {"TopLevelArray", R"([{"mail":"a@b.example"}])", "[1 items]"},
    {"TopLevelText", R"("a@b.example")", "****(11)"},
};

class RedactedBodyTest : public CaseTest<BodyCase> {};

CASE_TEST(RedactedBodyTest, ShowsSizeAndTopLevelMembers) {
    auto body = JSON::parse(GetParam().json);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(koz_log::redactedBody(*body), std::to_string(body->rawString().size()) + " bytes " + GetParam().shown);
}

INSTANTIATE_CASES(Bodies, RedactedBodyTest, kBodyCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Whole lines through KOZLog ---------------------------------------------------------

// The leading text stays as written, and KOZLog's own secret masking leaves
// a redacted line as it is (it once swallowed the " }" after a mask).
TEST(KOZLogRedactionTest, RedactedLinesPassThroughKOZLogUnchanged) {
    ScopedKOZLogCapture capture;
    KOZLog("installData in handleOpen : " + koz_log::redactedLink("koz://coupons?code=WELCOME2024"));
    KOZLog("urlKeyString :" + koz_log::redactedLink("https://pay.example/isp?card=4111&token=abc"));
    KOZLog("parameters: { " + koz_log::redactedParameters({{"lat", 37.5}, {"lng", 127.25}}) + " }");
    KOZLog(koz_log::redactedBody(*JSON::parse(R"({"token":"abc","page":2})")));
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   R"x(["installData in handleOpen : koz://coupons?code=****"])x",
                                   R"x(["urlKeyString :https://pay.example/isp?card=****&token=****"])x",
                                   R"x(["parameters: { lat=****&lng=**** }"])x",
                                   R"x(["24 bytes {page: 2, token: ****}"])x",
                               }));
}

}  // namespace
