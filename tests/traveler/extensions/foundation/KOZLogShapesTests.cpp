#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/foundation/values/Variant.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace koz_log_shapes_tests {

// One way a secret or a contact is written, as a developer's line and, where
// it has one, as a link; and what of it must never reach the line
// (`hidden`, in any encoding the row lists) or must stay readable (`kept`).
struct ShapeRow {
    const char* name;
    std::string text;
    std::string link;  // empty: the shape has no link of its own
    std::vector<std::string> hidden;
    std::vector<std::string> kept;
};

const ShapeRow kShapeRows[] = {
    // Keys in other spellings and spacings.
    {"PasswordTabColon", "password\t: S3CR3T", "", {"S3CR3T"}, {"password"}},
    {"ShortPassword", "login pwd=S3CR3T&page=2", "koz://login?pwd=S3CR3T&page=2", {"S3CR3T"}, {"page=2"}},
    {"EmailAddressKey", "emailAddress=annakim&page=2", "koz://x?emailAddress=annakim&page=2", {"annakim"}, {"page=2"}},
    {"EmailAddressSnakeKey", "email_address: annakim", "", {"annakim"}, {"email_address"}},
    {"MobileKey", "mobile=S3CR3T&page=2", "koz://x?mobile=S3CR3T&page=2", {"S3CR3T"}, {"page=2"}},
    {"TelNumberKey", "tel_no=S3CR3T&hotel_id=7", "koz://x?tel_no=S3CR3T&hotel_id=7", {"S3CR3T"}, {"hotel_id=7"}},
    {"SessionIdKey", "sessionid=S3CR3T&page=2", "koz://x?sessionid=S3CR3T&page=2", {"S3CR3T"}, {"page=2"}},
    {"OneTimePasswordKey", "otp=482913&page=2", "koz://x?otp=482913&page=2", {"482913"}, {"page=2"}},
    {"PinKey", "PIN: 4711", "koz://x?pin=4711", {"4711"}, {"PIN"}},
    {"CardCodeKey", "cvc=987&page=2", "koz://pay?cvc=987&page=2", {"987"}, {"page=2"}},
    {"CredentialsKey", "credentials: S3CR3T", "", {"S3CR3T"}, {"credentials"}},
    {"OneTimeCodeInWords", "one-time code: 482913", "", {"482913"}, {"one-time code"}},
    {"VerificationCodeInWords", "verification code: 482913", "", {"482913"}, {"verification code"}},
    // Headers.
    {"CookieHeader", "Cookie: session=S3CR3T; theme=dark", "", {"S3CR3T"}, {"Cookie"}},
    {"SetCookieHeader", "Set-Cookie: sid=S3CR3T; Path=/", "", {"S3CR3T"}, {"Set-Cookie"}},
    // Korean keys.
    {"KoreanPassword", "비밀번호=S3CR3T&page=2", "koz://x?비밀번호=S3CR3T&page=2", {"S3CR3T"}, {"page=2"}},
    {"KoreanMobile", "휴대폰: S3CR3T", "", {"S3CR3T"}, {"휴대폰"}},
    {"KoreanEmailWithBlanks", "이메일 : annakim", "", {"annakim"}, {"이메일"}},
    {"KoreanVerificationNumber", "인증 번호: 482913", "", {"482913"}, {"인증 번호"}},
    // Percent-encoded text, read decoded.
    {"EncodedLinkInAParameter", "redirect=https%3A%2F%2Fweb.example%2Fauth%3Ftoken%3DS3CR3T",
     "koz://web?redirect=https%3A%2F%2Fweb.example%2Fauth%3Ftoken%3DS3CR3T", {"S3CR3T"}, {"web.example"}},
    {"TwiceEncodedLink", "redirect=https%253A%252F%252Fweb.example%252Fauth%253Ftoken%253DS3CR3T",
     "koz://web?redirect=https%253A%252F%252Fweb.example%252Fauth%253Ftoken%253DS3CR3T", {"S3CR3T"}, {"redirect"}},
    {"EncodedEmail", "user=anna.kim%40mail.example for help", "koz://x?user=anna.kim%40mail.example",
     {"anna.kim%40mail.example", "anna.kim@mail.example"}, {"user="}},
    // An encoded "&" inside a secret is no end of it once decoded.
    {"EncodedPairSeparatorInASecret", "password=ab%26cd&page=2", "koz://x?password=ab%26cd&page=2", {"ab", "cd"},
     {"page=2"}},
    // JSON name/value pairs.
    {"JSONNameAndValue", R"({"name":"password","value":"S3CR3T"})", "", {"S3CR3T"}, {"password"}},
    {"JSONValueBeforeName", R"([{"value":"S3CR3T","key":"token"},{"name":"page","value":"2"}])", "", {"S3CR3T"},
     {R"(\"value\":\"2\")"}},
    {"EscapedJSONNameAndValue", R"({\"name\":\"password\",\"value\":\"S3CR3T\"})", "", {"S3CR3T"}, {"password"}},
    // Contact links, and contacts by their shape anywhere.
    {"MailtoLink", "open mailto:anna@mail.example?subject=hi", "mailto:anna@mail.example?subject=hi",
     {"anna@mail.example", "anna"}, {"mailto:"}},
    {"TelLink", "open tel:010-1234-5678 now", "tel:010-1234-5678", {"1234"}, {"tel:"}},
    {"EmailInASentence", "write to anna.kim+trip@mail.example for help", "", {"anna.kim+trip@mail.example", "mail.example"},
     {"for help"}},
    {"EmailInALinkPath", "open https://web.example/users/anna@mail.example/profile",
     "https://web.example/users/anna@mail.example/profile", {"anna@mail.example"}, {"https://web.example/users/"}},
    {"KoreanMobileDashed", "call 010-1234-5678 please", "koz://x/010-1234-5678", {"1234-5678"}, {"please"}},
    {"KoreanMobileGlued", "call 01012345678.", "koz://x?id=01012345678", {"12345678"}, {"call"}},
    {"KoreanMobileDotted", "call 010.1234.5678, please", "", {"1234.5678"}, {"please"}},
    {"KoreanMobileInternational", "call +82 10 1234 5678 please", "", {"1234 5678"}, {"please"}},
    {"SeoulLandline", "번호02-123-4567로 전화", "", {"123-4567"}, {"전화"}},
    {"InternationalDashed", "call +1-202-555-0143 please", "", {"555-0143"}, {"please"}},
    {"KoreanMobileMixedSeparators", "call 010-1234.5678 now", "", {"1234.5678"}, {"now"}},
    {"KoreanMobileBlankAndDash", "call 010 1234-5678 now", "", {"1234-5678"}, {"now"}},
    {"KoreanMobileEnDashes", "call 010–1234–5678 now", "koz://x/010–1234–5678", {"1234–5678"}, {"now"}},
    {"SeoulLandlineInParentheses", "call (02) 123-4567 now", "", {"123-4567", "(02)"}, {"call", "now"}},
    {"RegionalLandlineInParentheses", "call (031)1234-5678 now", "", {"1234-5678"}, {"now"}},
    {"FullWidthDigits", "call ０１０-１２３４-５６７８ now", "", {"５６７８", "１２３４"}, {"now"}},
    // Card numbers and resident registration numbers by their shape.
    {"CardNumberInASentence", "paid with 4111 1111 1111 1111 today", "", {"4111 1111 1111 1111", "1111 1111"},
     {"paid with", "today"}},
    {"CardNumberDashed", "charged 5500-0000-0000-0004, thanks", "koz://pay/5500-0000-0000-0004", {"0000-0004"},
     {"thanks"}},
    {"CardNumberGlued", "charged 378282246310005.", "koz://pay?id=378282246310005", {"378282246310005", "2246310005"},
     {"charged"}},
    {"AmexGroups", "charged 3782 822463 10005 today", "", {"822463"}, {"today"}},
    {"ResidentNumberWithABlank", "주민 900101 1234567 확인", "", {"1234567"}, {"확인"}},
    {"ResidentNumberDashed", "holder 900101-2345678.", "koz://x?id=900101-2345678", {"2345678"}, {"holder"}},
    {"ResidentNumberEnDash", "holder 900101–1234567 ok", "", {"1234567"}, {"ok"}},
    {"ResidentNumberGlued", "holder 9001011234567 ok", "", {"9001011234567", "1234567"}, {"ok"}},
    // A JSON web token anywhere, after "Bearer" too.
    {"WebTokenAfterBearer", "sent Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjMifQ.c2lnbmF0dXJl now", "",
     {"eyJhbGciOiJIUzI1NiJ9", "eyJzdWIiOiIxMjMifQ", "c2lnbmF0dXJl"}, {"sent Bearer", "now"}},
    {"WebTokenInAPath", "cached eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjMifQ.c2lnbmF0dXJl",
     "koz://x/eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjMifQ.c2lnbmF0dXJl", {"eyJzdWIiOiIxMjMifQ", "c2lnbmF0dXJl"},
     {"cached"}},
    // A secret's key and its value with no sign between, in words, brackets
    // and markup.
    {"PasswordIsInWords", "password is hunter2", "", {"hunter2"}, {"password is"}},
    {"PasswordIsInASentence", "your password is Swordfish9, sorry", "", {"Swordfish9"}, {"your password is", "sorry"}},
    {"KoreanPasswordWithParticle", "비밀번호는 hunter2", "", {"hunter2"}, {"비밀번호는"}},
    {"KoreanCodeAfterABlank", "인증번호 482913", "", {"482913"}, {"인증번호"}},
    {"CodeInWordsAfterABlank", "verification code 482913 sent", "", {"482913"}, {"verification code", "sent"}},
    {"BracketedKey", "[password] S3CR3T", "", {"S3CR3T"}, {"[password]"}},
    {"MarkupKey", "<password>S3CR3T</password> sent", "", {"S3CR3T"}, {"<password>", "</password> sent"}},
    {"TokenAfterABlank", "token abc123DEF", "", {"abc123DEF"}, {"token"}},
    // More keys, and keys written with "\u" escapes.
    {"AuthKey", "auth=S3CR3T&page=2", "koz://x?auth=S3CR3T&page=2", {"S3CR3T"}, {"page=2"}},
    {"RefreshKey", "refresh: S3CR3T", "koz://x?refresh=S3CR3T", {"S3CR3T"}, {"refresh"}},
    {"JWTKey", "jwt=S3CR3T&page=2", "koz://x?jwt=S3CR3T&page=2", {"S3CR3T"}, {"page=2"}},
    {"EscapedJSONKey", R"({"\u0070assword":"S3CR3T","id":1})", "", {"S3CR3T"}, {"id"}},
    {"EscapedKoreanKey", R"(\uBE44\uBC00\uBC88\uD638=S3CR3T&page=2)", "", {"S3CR3T"}, {"page=2"}},
    // A value after its key across a line break, a full-width colon, an
    // arrow or a dash.
    {"ValueOnTheNextLine", "password:\nhunter2xyz", "", {"hunter2xyz"}, {"password:"}},
    {"FullWidthColon", "password：sunshine", "", {"sunshine"}, {"password"}},
    {"Arrow", "password -> sunshine1", "", {"sunshine1"}, {"password ->"}},
    {"WideArrow", "password → sunshine1", "", {"sunshine1"}, {"password →"}},
    {"DashAsASign", "password - sunshine1", "", {"sunshine1"}, {"password -"}},
    {"EmDash", "password — sunshine1", "", {"sunshine1"}, {"password —"}},
    {"EnDash", "password – sunshine1", "", {"sunshine1"}, {"password –"}},
    // A bare value ends at the next key, so each key masks its own.
    {"TwoPairsInALine", "token: abc123 password: def456", "", {"abc123", "def456"}, {"token:", "password:"}},
    // One-time codes, passports and bank accounts.
    {"VerificationAfterABlank", "verification 482913", "", {"482913"}, {"verification"}},
    {"KoreanVerificationAfterABlank", "인증 482913 완료", "", {"482913"}, {"인증", "완료"}},
    {"SmsCode", "sms code: 482913", "", {"482913"}, {"sms code"}},
    {"SmsCodeAfterABlank", "sms code 482913 sent", "", {"482913"}, {"sms code", "sent"}},
    {"CodeIsInASentence", "your code is 482913.", "", {"482913"}, {"your code is"}},
    {"PassportKey", "passport: M12345678", "koz://x?passport=M12345678", {"12345678"}, {"passport"}},
    {"KoreanPassportNumber", "여권번호 M123A4567 확인", "", {"M123A4567", "A4567"}, {"여권번호", "확인"}},
    {"PassportByItsShape", "holder M12345678 boarding", "", {"M12345678"}, {"holder", "boarding"}},
    {"BankAccountInWords", "bank account: 110-123-456789", "", {"456789"}, {"bank account"}},
    {"KoreanBankAccount", "계좌: 110-123-456789", "", {"456789"}, {"계좌"}},
    {"KoreanBankAccountNumber", "계좌번호 110-123-456789", "", {"456789"}, {"계좌번호"}},
    // Telephone numbers in more forms, e-mail addresses of any script,
    // resident numbers with "_".
    {"PhoneWithSlashes", "call 010/9876/5432 now", "", {"9876/5432"}, {"now"}},
    {"PhoneWithUnderscores", "call 010_9876_5432 now", "", {"9876_5432"}, {"now"}},
    {"PhoneWithRunsOfBlanks", "call 010  9876  5432 now", "", {"9876  5432"}, {"now"}},
    {"PhoneWithItsLastGroupsGlued", "call 010-12345678 now", "", {"12345678"}, {"now"}},
    {"PhoneFromAbroadWith0082", "call 0082-10-9876-5432 now", "", {"9876-5432"}, {"call", "now"}},
    {"PhoneFromAbroadWith82", "call 82-10-1234-5678 now", "", {"1234-5678"}, {"call", "now"}},
    {"KoreanEmail", "문의 홍길동@example.kr 로", "", {"홍길동@example.kr", "홍길동"}, {"문의", " 로"}},
    {"ResidentNumberWithAnUnderscore", "holder 900101_1234567 ok", "", {"1234567"}, {"ok"}},
    // A bare value after a key's sign ends at a sentence's comma.
    {"PhoneKeyThenTheRestOfTheLine", "phone: iPhone 15, screen 375x812", "", {"iPhone 15"},
     {"phone:", ", screen 375x812"}},
    // Codes after their words with any dash, in an address percent-encoded
    // too; telephone numbers with any separator a person writes; full-width
    // digits and "＠"; keys and values in JSON arrays; an address's password.
    {"CodeAfterAHyphenInALink", "open koz://x/code\u2010123456", "koz://x/code\u2010123456", {"123456"}, {"koz://x/code"}},
    {"CodeAfterAnEncodedHyphenInALink", "open koz://x/code%E2%80%90123456", "koz://x/code%E2%80%90123456",
     {"123456"}, {"koz://x/code%E2%80%90"}},
    {"CodeInFullWidthDigits", "코드 １２３４５６ 입력", "", {"１２３４５６"}, {"코드", "입력"}},
    {"PhoneWithMiddleDots", "call 010·9876·1234 now", "koz://x/010·9876·1234", {"9876·1234"}, {"now"}},
    {"PhoneWithHangulDots", "call 010ㆍ9876ㆍ5678 now", "", {"9876ㆍ5678"}, {"now"}},
    {"PhoneAbroadWithTheTrunkZero", "call +82 (0)10 4567 1234 now", "", {"4567 1234"}, {"call", "now"}},
    {"EmailWithAFullWidthAt", "open https://web.example/users/anna＠mail.example/profile",
     "https://web.example/users/anna＠mail.example/profile",
     {"anna＠mail.example"}, {"https://web.example/users/"}},
    {"PairInAJSONArray", R"(["password","S3CR3T"])", "", {"S3CR3T"}, {"password"}},
    {"PasswordOfAnAddress", "login https://kim:S3CR3T@api.example.com/v2/login",
     "https://kim:S3CR3T@api.example.com/v2/login", {"S3CR3T"}, {"api.example.com/v2/login"}},
    // What is no secret stays as it is: ids, counts, routes, statuses,
    // prices, dates and times.
    {"IdsAndCounts", "offer id=12345678 page=2 per=20 total_count=31", "koz://offers?id=12345678&page=2&per=20",
     {}, {"12345678", "page=2", "per=20"}},
    {"PriceDateTime", "₩ 35,000 on 2026-12-17 13:50:00, 1,234 items", "", {}, {"₩ 35,000 on 2026-12-17 13:50:00, 1,234 items"}},
    {"Route", "push koz://offers/123?city=tokyo&page=2", "koz://offers/123?city=tokyo&page=2", {},
     {"koz://offers/123?city=tokyo&page=2"}},
    {"StatusesAndNamesThatHoldAShortName",
     "status: paid, code: 200, hotel_id: 7, email_subscription: true, session_count: 3, shipping: free", "", {},
     {"status: paid, code: 200, hotel_id: 7, email_subscription: true, session_count: 3, shipping: free"}},
    {"LongNumbersAndVersions", "order 1234567890, ratio 0.21234567, version 4.2.1, +3 more", "", {},
     {"order 1234567890, ratio 0.21234567, version 4.2.1, +3 more"}},
    // A key word counts as a whole word or a whole part of a compound key,
    // and a word after a key that reads as prose is none of its value.
    {"WordsThatHoldAKeyName", "cardinality=3, author=kim, refreshed: 2, tokenizer=on, discarded=0", "",
     {}, {"cardinality=3, author=kim, refreshed: 2, tokenizer=on, discarded=0"}},
    {"KeysFollowedByProse", "token expired, password reset sent, auth failed, card 상태, token is set", "", {},
     {"token expired, password reset sent, auth failed, card 상태, token is set"}},
    {"KeysFollowedByNamesOfTheCode", "registered with deviceToken deviceToken is set", "", {},
     {"registered with deviceToken deviceToken is set"}},
    {"KoreanKeyFollowedByProse", "비밀번호는 변경되었습니다", "", {}, {"비밀번호는 변경되었습니다"}},
    {"NumbersNoCardOrResidentNumber", "order 4111111111111112, booking 123456789012, on 261301-1234567", "", {},
     {"order 4111111111111112, booking 123456789012, on 261301-1234567"}},
    // A number after a word that is no key, or after a key that is an
    // ordinary word too and has no sign.
    {"OrdinaryWordsBeforeNumbers", "pin 12 tapped on the map, card 3 of 10, layout pass 2", "", {},
     {"pin 12 tapped on the map, card 3 of 10, layout pass 2"}},
    {"KoreanCounts", "카드 3장, 메일함 2개, 세션 4개", "", {}, {"카드 3장, 메일함 2개, 세션 4개"}},
    {"NumbersThatAreNoPhone", "build 0101234567, status code is 200, error code is -1009", "", {},
     {"build 0101234567, status code is 200, error code is -1009"}},
    {"DatesAndTimesWithSeparators", "2026.12.17 13:50, 2026 12 17, 09:00–18:00", "", {},
     {"2026.12.17 13:50, 2026 12 17, 09:00–18:00"}},
    {"ColumnsSplitByPipes", "columns: id | token | created_at", "", {}, {"columns: id | token | created_at"}},
};

// A path from a shape to the line: the row's text or link, as the writers
// of the log hand it on. Gives nothing where the row has no link.
struct ShapePath {
    const char* name;
    std::function<std::optional<std::string>(const ShapeRow&)> line;
};

std::string loggedShapeLine(const std::function<void()>& log) {
    ScopedKOZLogCapture capture;
    log();
    return capture.lines().size() == 1 ? capture.lines()[0] : "lines: " + std::to_string(capture.lines().size());
}

const ShapePath kShapePaths[] = {
    {"FreeText", [](const ShapeRow& row) { return loggedShapeLine([&] { KOZLog(row.text); }); }},
    {"PrintedMap",
     [](const ShapeRow& row) { return loggedShapeLine([&] { KOZLog(Variant(Variant::Map{{"note", row.text}})); }); }},
    {"LinkAsFreeText",
     [](const ShapeRow& row) -> std::optional<std::string> {
         if (row.link.empty()) return std::nullopt;
         return loggedShapeLine([&] { KOZLog("open : " + row.link); });
     }},
    {"RedactedLink",
     [](const ShapeRow& row) -> std::optional<std::string> {
         if (row.link.empty()) return std::nullopt;
         return loggedShapeLine([&] { KOZLog("open : " + koz_log::redactedLink(row.link)); });
     }},
};

struct ShapeCase {
    std::string name;
    const ShapeRow* row;
    const ShapePath* path;
};

std::vector<ShapeCase> shapeCases() {
    std::vector<ShapeCase> cases;
    for (const ShapeRow& row : kShapeRows) {
        for (const ShapePath& path : kShapePaths) {
            if (path.line(row)) cases.push_back({std::string(row.name) + "_" + path.name, &row, &path});
        }
    }
    return cases;
}

class KOZLogShapeTest : public CaseTest<ShapeCase> {};

CASE_TEST(KOZLogShapeTest, MasksEverySecretAndKeepsWhatIsNone) {
    const ShapeCase& shape = GetParam();
    const std::string line = *shape.path->line(*shape.row);
    for (const std::string& hidden : shape.row->hidden) EXPECT_EQ(line.find(hidden), std::string::npos) << hidden << " in " << line;
    // The link path keeps what the redaction keeps of a link: only the
    // parts the row's link holds.
    const bool linkPath = std::string_view(shape.path->name).find("Link") != std::string_view::npos;
    for (const std::string& kept : shape.row->kept) {
        if (linkPath && shape.row->link.find(kept) == std::string::npos) continue;
        EXPECT_NE(line.find(kept), std::string::npos) << kept << " lost from " << line;
    }
}

INSTANTIATE_CASES(ShapesAndPaths, KOZLogShapeTest, shapeCases(), [](const auto& info) { return info.param.name; });

}  // namespace koz_log_shapes_tests
