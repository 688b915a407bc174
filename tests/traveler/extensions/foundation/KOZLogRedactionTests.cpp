#include "traveler/extensions/foundation/KOZLogRedaction.h"

#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <gtest/gtest.h>

#include <functional>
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
              R"x({"aps": {"alert": "****(21)", "path": "koz://coupons?code=****"}, "mobile": "****", )x"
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
    {"CodesCardsAndContactsShowNoLength",
     R"({"coupon_code":"C0UPON","invite_code":"INV1","card_number":"4111","mail":"a@b.example",)"
     R"("mobile":"01012345678","tel":"0212345678","id":7,"page":2,"status":"paid","verified":true,"note":null})",
     "{card_number: ****, coupon_code: ****, id: 7, invite_code: ****, mail: ****, "
     "mobile: ****, note: null, page: 2, status: paid, tel: ****, verified: true}"},
    {"NestedMembersShowTheirSizeOnly", R"({"api_client":{"token":"T","id":1},"offers":[1,2,3]})",
     "{api_client: {2 keys}, offers: [3 items]}"},
    {"NumberUnderAnUnknownKey", R"({"price":12000,"total_count":31})", "{price: ****(5), total_count: 31}"},
    {"TopLevelArray", R"([{"mail":"a@b.example"}])", "[1 items]"},
    {"TopLevelText", R"("a@b.example")", "****(11)"},
    // Under a secret key a flag or a number is the secret as much as a text;
    // JSON's null holds none, unlike the text "null".
    {"SecretFlag", R"({"password":true,"verified":true})", "{password: ****, verified: true}"},
    {"SecretFalse", R"({"password":false})", "{password: ****}"},
    {"SecretZero", R"({"password":0})", "{password: ****}"},
    {"SecretNullIsNone", R"({"password":null,"note":null})", "{note: null, password: null}"},
    {"SecretTextNull", R"({"password":"null"})", "{password: ****}"},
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
    KOZLog("open : " + koz_log::redactedLink("https://kim:hunter2@api.example.com/v2/login"));
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   R"x(["installData in handleOpen : koz://coupons?code=****"])x",
                                   R"x(["urlKeyString :https://pay.example/isp?card=****&token=****"])x",
                                   R"x(["parameters: { lat=****&lng=**** }"])x",
                                   R"x(["24 bytes {page: 2, token: ****}"])x",
                                   R"x(["open : https://****@api.example.com/v2/login"])x",
                               }));
}


// ---- Secrets that read like words of their own, on every path to the line -----------

// A password may be any text, "null" and "0" as much as "hunter2": under a
// secret key none of them is shown. Each path writes the secret under a
// secret key as its writers do; the row compares what the path writes whole
// (the log line, where the path ends in KOZLog). An empty value is no secret
// and shows as absent.
struct SecretPath {
    const char* name;
    std::function<std::string(const std::string& secret)> written;
    std::string masked;
    std::string absent;
};

// The one line `log` writes.
std::string loggedLine(const std::function<void()>& log) {
    ScopedKOZLogCapture capture;
    log();
    return capture.lines().size() == 1 ? capture.lines()[0] : "lines: " + std::to_string(capture.lines().size());
}

const SecretPath kSecretPaths[] = {
    // Lines the developer wrote: KOZLog's own masking is all there is.
    {"FreeTextForm", [](const std::string& s) { return loggedLine([&] { KOZLog("email=a@b.c&password=" + s + "&keep=1"); }); },
     R"(["email=<redacted>&password=<redacted>&keep=1"])", R"(["email=<redacted>&password=&keep=1"])"},
    {"FreeTextColon", [](const std::string& s) { return loggedLine([&] { KOZLog("password: " + s); }); },
     R"(["password: <redacted>"])", R"(["password: "])"},
    {"FreeTextJSON",
     [](const std::string& s) {
         return loggedLine([&] { KOZLog(JSON::object({{"password", JSON(s)}}).rawString()); });
     },
     R"(["{\"password\":\"<redacted>\"}"])", R"(["{\"password\":\"\"}"])"},
    {"PrintedMap", [](const std::string& s) { return loggedLine([&] { KOZLog(Variant(Variant::Map{{"password", s}})); }); },
     R"([{"password": "<redacted>"}])", R"([{"password": ""}])"},
    // Outside data, redacted and then logged.
    {"Form",
     [](const std::string& s) { return loggedLine([&] { KOZLog(koz_log::redactedForm("page=2&password=" + s)); }); },
     R"(["page=2&password=****"])", R"(["page=2&password="])"},
    {"Link",
     [](const std::string& s) {
         return loggedLine([&] { KOZLog(koz_log::redactedLink("koz://login?password=" + s + "&page=2")); });
     },
     R"(["koz://login?password=****&page=2"])", R"(["koz://login?password=&page=2"])"},
    {"LinkInALink",
     [](const std::string& s) {
         return loggedLine([&] { KOZLog(koz_log::redactedLink("koz://web?url=https://h.example/p?password=" + s)); });
     },
     R"(["koz://web?url=https://h.example/p?password=****"])", R"(["koz://web?url=https://h.example/p?password="])"},
    {"Fragment",
     [](const std::string& s) {
         return loggedLine([&] { KOZLog(koz_log::redactedLink("https://h.example/p#password=" + s)); });
     },
     R"(["https://h.example/p#password=****"])", R"(["https://h.example/p#password="])"},
    {"Parameters",
     [](const std::string& s) {
         return loggedLine([&] { KOZLog(koz_log::redactedParameters({{"page", 2}, {"password", s}})); });
     },
     R"(["page=2&password=****"])", R"(["page=2&password="])"},
    {"NestedMap",
     [](const std::string& s) {
         return loggedLine(
             [&] { KOZLog(koz_log::redactedValue(Variant(Variant::Map{{"user", Variant::Map{{"password", s}}}}))); });
     },
     R"([{"user": {"password": "****"}}])", R"([{"user": {"password": ""}}])"},
    // The body's own line: its size differs with the secret, so the row
    // compares the rest.
    {"Body",
     [](const std::string& s) {
         const std::string line = koz_log::redactedBody(JSON::object({{"page", JSON(2)}, {"password", JSON(s)}}));
         return line.substr(line.find(' ') + 1);
     },
     "bytes {page: 2, password: ****}", "bytes {page: 2, password: }"},
};

struct SecretWord {
    const char* name;
    const char* text;
};

const SecretWord kSecretWords[] = {
    {"Null", "null"}, {"Nil", "nil"}, {"True", "true"}, {"False", "false"}, {"Zero", "0"}, {"Empty", ""},
};

struct SecretWordCase {
    std::string name;
    const SecretPath* path;
    std::string secret;
};

// Every word on every path.
std::vector<SecretWordCase> secretWordCases() {
    std::vector<SecretWordCase> cases;
    for (const SecretPath& path : kSecretPaths) {
        for (const SecretWord& word : kSecretWords) cases.push_back({std::string(path.name) + word.name, &path, word.text});
    }
    return cases;
}

class SecretWordTest : public CaseTest<SecretWordCase> {};

CASE_TEST(SecretWordTest, IsNeverShown) {
    const SecretWordCase& row = GetParam();
    EXPECT_EQ(row.path->written(row.secret), row.secret.empty() ? row.path->absent : row.path->masked);
}

INSTANTIATE_CASES(EveryPath, SecretWordTest, secretWordCases(), [](const auto& info) { return info.param.name; });

// Values that are no text: under a secret key a flag, a number or data is
// as much the secret as a text; a null holds none, and says so, unlike the
// text "null".
struct TypedSecretCase {
    const char* name;
    Variant value;
    const char* shown;
};

const TypedSecretCase kTypedSecretCases[] = {
    {"FlagTrue", Variant(true), R"({"token": "****"})"},
    {"FlagFalse", Variant(false), R"({"token": "****"})"},
    {"Zero", Variant(0), R"({"token": "****"})"},
    {"Data", Variant(Data{0x01, 0x02, 0x03}), R"({"token": "****"})"},
    {"InAList", Variant(Variant::List{true, 0, "null"}), R"({"token": ["****", "****", "****"]})"},
    {"MapUnderTheKey", Variant(Variant::Map{{"kind", "bearer"}, {"expired", false}}),
     R"({"token": {"expired": "****", "kind": "****"}})"},
    {"Absent", Variant(), R"({"token": null})"},
    {"TextNull", Variant("null"), R"({"token": "****"})"},
};

class TypedSecretTest : public CaseTest<TypedSecretCase> {};

CASE_TEST(TypedSecretTest, IsMaskedUnlessAbsent) {
    EXPECT_EQ(koz_log::redactedValue(Variant(Variant::Map{{"token", GetParam().value}})).describe(), GetParam().shown);
}

INSTANTIATE_CASES(Values, TypedSecretTest, kTypedSecretCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
