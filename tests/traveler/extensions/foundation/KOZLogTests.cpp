#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/foundation/values/Variant.h"
#include "tests/support/CaseTable.h"
#include "tests/support/LogLineRows.h"
#include "tests/support/TestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
    // The source's own word for no value; the same words as a text are masked.
    {"Literal", [] { KOZLog(koz_log::Literal("api-token : null"), std::string("api-token : null")); },
     R"(["api-token : null", "api-token : <redacted>"])"},
};

class KOZLogFormatTest : public CaseTest<FormatCase> {};

CASE_TEST(KOZLogFormatTest, PrintsOneArrayLine) {
    ScopedKOZLogCapture capture;
    GetParam().log();
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], GetParam().line);
}

INSTANTIATE_CASES(ValueKinds, KOZLogFormatTest, kFormatCases,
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
    {"AlreadyMaskedStaysWithoutItsLength", "KOZ-API-Auth-Token=****(12)&app=traveler", "KOZ-API-Auth-Token=****&app=traveler"},
    {"SecretMaskStays", "password=****&x=1", "password=****&x=1"},
    {"MailSettingIsNoAddress", "email_subscription=true&user[email]=a@b.example",
     "email_subscription=true&user[email]=<redacted>"},
    {"DeviceAndBankFields", "device_key=d1&bank_code=004&receiver_name=홍&code=KR",
     "device_key=<redacted>&bank_code=<redacted>&receiver_name=<redacted>&code=KR"},
    // A bare value ends at a sentence's comma: the rest of the line reads.
    {"AccessTokenCamel", "accessToken: xyz, next", "accessToken: <redacted>, next"},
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
    // A secret may read like a word for no value: in a text it is one more
    // text. JSON's own null is no value at all, and stays; so does a mask.
    {"NullTextMasked", "api-token : null", "api-token : <redacted>"},
    {"NilTextMasked", "token=nil&x=1", "token=<redacted>&x=1"},
    {"QuotedNullMasked", R"({"token":"null"})", R"({"token":"<redacted>"})"},
    {"NilAfterJSONKeyMasked", R"({"token": nil})", R"({"token": <redacted>)"},
    {"JSONNullKept", R"({"token":null,"id":1})", R"({"token":null,"id":1})"},
    {"EscapedJSONNullKept", R"({\"password\": null})", R"({\"password\": null})"},
    {"JSONNullGluedToTextMasked", R"({"token":null-ish})", R"({"token":<redacted>)"},
    {"MaskedQuotedKeptWithoutItsLength", R"x({"token": "****(12)"})x", R"x({"token": "****"})x"},
    {"NullWordPrefixMasked", "token=nullable", "token=<redacted>"},
    {"MaskPrefixIsNoMask", "password=****(1)secret&x=1", "password=<redacted>&x=1"},
    {"QuotedMaskPrefixIsNoMask", R"x({"token":"****(1)secret"})x", R"x({"token":"<redacted>"})x"},
    // Telephone numbers are personal data.
    {"PhoneNumber", "phone_number=010-1234-5678&x=1", "phone_number=<redacted>&x=1"},
    // Card fields and the codes worth money or a sign-up.
    {"CardNumber", "card_number=4111-1111-1111-1111&x=1", "card_number=<redacted>&x=1"},
    {"CardInAReturnAddress", "ispCardNo: 4111", "ispCardNo: <redacted>"},
    {"CouponCode", R"({"coupon_code":"WELCOME2024"})", R"({"coupon_code":"<redacted>"})"},
    {"InviteFriendCode", "invite_friend_code=FRIEND77", "invite_friend_code=<redacted>"},
    {"MobilePhoneJSON", R"({"mobilePhone":"010 1234 5678"})", R"({"mobilePhone":"<redacted>"})"},
    // Text glued to a closing quote is still the secret.
    {"TextAfterTheClosingQuote", R"(token: "abc"def)", "token: <redacted>"},
    {"TextAfterAnEscapedClosingQuote", R"({\"token\":\"abc\"def, \"id\":1})", R"({\"token\":<redacted>)"},
    // A mask made already ends where the rest of the line begins.
    {"MaskBeforeTheLineGoesOn", "parameters: { lat=****(4)&lng=**** }", "parameters: { lat=****&lng=**** }"},
    {"MaskBeforeMoreMembers", "{token: ****(3), page: 2}", "{token: ****, page: 2}"},
    // A value shaped like a mask and more is a secret of its own: masked
    // whole, whatever follows the shape.
    {"MaskShapedFormValue", "email=a@b.c&password=****(10);%20+%20em**(ail%20+%20&keep=1",
     "email=<redacted>&password=<redacted>&keep=1"},
    {"MaskShapedLastFormValue", "password=****(10); + em**(ail + ", "password=<redacted>"},
    {"MaskShapedValueWithABraceNothingOpened", "password=****(2) }", "password=<redacted>"},
    {"MaskShapedSecretMask", "password=****;x", "password=<redacted>"},
};

class KOZLogRedactTest : public CaseTest<RedactCase> {};

CASE_TEST(KOZLogRedactTest, MasksValuesOfSecretKeys) {
    EXPECT_EQ(koz_log::redacted(GetParam().input), GetParam().expected);
}

INSTANTIATE_CASES(Secrets, KOZLogRedactTest, kRedactCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A line is masked as it reads, its arguments joined: a key in one argument
// and its value in the next is a key and its value.
const FormatCase kArgumentLineCases[] = {
    {"KeyThenText", [] { KOZLog("password:", std::string("hunter2")); }, R"(["password:", "<redacted>"])"},
    {"KeyWithSignThenText", [] { KOZLog("token =", std::string("abc123")); }, R"(["token =", "<redacted>"])"},
    {"KeyThenNumber", [] { KOZLog("인증번호:", 482913); }, R"(["인증번호:", <redacted>])"},
    {"KeyWithoutSignThenNumber", [] { KOZLog("otp", 482913, "sent"); }, R"(["otp", <redacted>, "sent"])"},
    {"SignInItsOwnArgument", [] { KOZLog("pin", ":", 4711); }, R"(["pin", ":", <redacted>])"},
    // A number, then a text that goes on with it: one card number.
    {"NumberThenText", [] { KOZLog(4111, "1111 1111 1111 paid"); }, R"([<redacted>, "<redacted> paid"])"},
    {"TextThenNumberThenText", [] { KOZLog("call 010", 1234, "5678"); }, R"(["call <redacted>", <redacted>, "<redacted>"])"},
    // A value ends with its argument; a value that is a key itself
    // ("Bearer") masks the argument after it too.
    {"ValueEndsWithItsArgument", [] { KOZLog("Authorization:", "Bearer", std::string("abc"), 7); },
     R"(["Authorization:", "<redacted>", "<redacted>", 7])"},
    // A Literal is never masked, and its key still masks the value after it;
    // a value the Literal holds ends with it.
    {"LiteralKeyThenText", [] { KOZLog(koz_log::Literal("password:"), std::string("hunter2")); },
     R"(["password:", "<redacted>"])"},
    {"LiteralValueEndsWithIt", [] { KOZLog(koz_log::Literal("api-token : null"), "page", 2); },
     R"(["api-token : null", "page", 2])"},
    {"LiteralOpensAQuotedValue", [] { KOZLog(koz_log::Literal("token: \""), std::string("abc\"def")); },
     R"(["token: \"", "<redacted>"])"},
    {"TextValueOverALiteral", [] { KOZLog("token:", koz_log::Literal("null"), std::string("abc")); },
     R"(["token:", "null", "<redacted>"])"},
    {"OrdinaryArgumentsStay", [] { KOZLog("row = ", 3, "page", 2, "token expired", 30.5); },
     R"(["row = ", 3, "page", 2, "token expired", 30.5])"},
};

INSTANTIATE_CASES(ArgumentLines, KOZLogFormatTest, kArgumentLineCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The argument after a key, alone or ending a text, is its value whatever it
// holds; a key that is an ordinary word as well needs its sign, and a value
// after a sign ends with its argument, so the rest of the line reads.
const FormatCase kKeyArgumentCases[] = {
    {"KeyAloneThenWord", [] { KOZLog("password", "sunshine"); }, R"(["password", "<redacted>"])"},
    {"KoreanKeyAloneThenWord", [] { KOZLog("비밀번호", "수박바"); }, R"(["비밀번호", "<redacted>"])"},
    {"TextEndingInAKeyThenWord", [] { KOZLog("signed in with password", std::string("sunshine"), "ok"); },
     R"(["signed in with password", "<redacted>", "ok"])"},
    {"QuotedKeyThenWord", [] { KOZLog("'token'", "expired"); }, R"(["'token'", "<redacted>"])"},
    {"KeyThenALiteralThenText", [] { KOZLog("password", koz_log::Literal("(kept)"), std::string("sunshine")); },
     R"x(["password", "(kept)", "<redacted>"])x"},
    {"VerificationThenNumber", [] { KOZLog("verification", 482913); }, R"(["verification", <redacted>])"},
    {"KoreanVerificationThenNumber", [] { KOZLog("인증", 482913); }, R"(["인증", <redacted>])"},
    {"OneTimeCodeInWordsThenNumber", [] { KOZLog("your code is", 482913); }, R"(["your code is", <redacted>])"},
    {"KeyAloneInAList", [] { KOZLog(std::vector<std::string>{"page", "2", "password", "sunshine"}); },
     R"([["page", "2", "password", "<redacted>"]])"},
    {"PassportThenItsNumber", [] { KOZLog("passport", "M12345678"); }, R"(["passport", "<redacted>"])"},
    {"PassportThenTextOfNoShape", [] { KOZLog("passport", std::string("M1234567")); }, R"(["passport", "<redacted>"])"},
    {"BankAccountThenText", [] { KOZLog("계좌번호", std::string("110-123-456789")); }, R"(["계좌번호", "<redacted>"])"},
    // A Literal's own key counts wherever it stands in the Literal.
    {"LiteralKeyAfterItsOwnValue", [] { KOZLog(koz_log::Literal("api-token : null password"), std::string("sunshine1")); },
     R"(["api-token : null password", "<redacted>"])"},
    {"LiteralKeyAlone", [] { KOZLog(koz_log::Literal("password"), std::string("sunshine1")); },
     R"(["password", "<redacted>"])"},
    // A card number in any numeric form.
    {"CardNumberAsAWholeReal", [] { KOZLog("paid", 4111111111111111.0); }, R"(["paid", <redacted>])"},
    {"CardNumberAsALargeReal", [] { KOZLog(4.1111111111111111e18); }, "[<redacted>]"},
    {"CardNumberAsAnUnsigned", [] { KOZLog(4111111111111111ULL); }, "[<redacted>]"},
    // What stays.
    {"OrdinaryWordKeyThenCounts", [] { KOZLog("card", 3, "of", 10); }, R"(["card", 3, "of", 10])"},
    {"OrdinaryWordInATextThenCount", [] { KOZLog("layout pass", 2); }, R"(["layout pass", 2])"},
    {"StatusCodeInWords", [] { KOZLog("status code is", 200); }, R"(["status code is", 200])"},
    {"ValueAfterASignEndsWithItsArgument", [] { KOZLog("refresh: done", "offer", 130, "rows", 20); },
     R"(["refresh: <redacted>", "offer", 130, "rows", 20])"},
    {"FormValueEndsWithItsArgument", [] { KOZLog("payment", "card=VISA", "amount", 35000); },
     R"(["payment", "card=<redacted>", "amount", 35000])"},
    {"RealsThatAreNoCard", [] { KOZLog(35000.0, 1e16, 0.5); }, "[35000.0, 1e+16, 0.5]"},
};

INSTANTIATE_CASES(KeyArguments, KOZLogFormatTest, kKeyArgumentCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The rows of the log's line table, each as the developer's call writes it
// and as the console's log file (KOZ_LOG_FILE) holds it.
struct LogLinePath {
    const char* name;
    std::function<std::string(const std::string& text)> logged;
};

const LogLinePath kLogLinePaths[] = {
    {"Call",
     [](const std::string& text) {
         ScopedKOZLogCapture capture;
         KOZLog(text);
         return capture.lines().size() == 1 ? capture.lines()[0] : "lines: " + std::to_string(capture.lines().size());
     }},
    {"LogFile",
     [](const std::string& text) {
         ScopedTempHome home;
         const std::string path = home.path() + "/traveler.log";
         auto previous = setKOZLogSink(koz_log::fileSink(path));
         KOZLog(text);
         setKOZLogSink(std::move(previous));
         std::ifstream in(path);
         const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         return contents.ends_with('\n') ? contents.substr(0, contents.size() - 1) : "no whole line: " + contents;
     }},
};

struct LogLineCase {
    std::string name;
    const log_line_rows::LogLineRow* row;
    const LogLinePath* path;
};

std::vector<LogLineCase> logLineCases() {
    std::vector<LogLineCase> cases;
    for (const auto& row : log_line_rows::logLineRows()) {
        for (const auto& path : kLogLinePaths) cases.push_back({std::string(row.name) + "_" + path.name, &row, &path});
    }
    return cases;
}

class KOZLogLineTableTest : public CaseTest<LogLineCase> {};

CASE_TEST(KOZLogLineTableTest, WritesTheLineTheTableGives) {
    const LogLineCase& line = GetParam();
    EXPECT_EQ(line.path->logged(line.row->input), "[" + koz_log::quotedText(line.row->logged) + "]");
}

INSTANTIATE_CASES(Rows, KOZLogLineTableTest, logLineCases(), [](const auto& info) { return info.param.name; });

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

// A list's texts are part of the line too: "sunshine" is the argument
// after the key "password" on it.
TEST(KOZLogTest, EachArgumentIsMaskedBeforeItIsQuoted) {
    ScopedKOZLogCapture capture;
    KOZLog(Variant(Variant::Map{{"password", "Tom\"Jerry-pass"}, {"name", "k\"im"}}));
    KOZLog(std::string("password=Tom\"Jerry-pass"));
    KOZLog(std::string(R"({"password":"Tom\"Jerry-pass"})"), 1);
    KOZLog(std::vector<std::string>{"password", "sunshine", "ok"});
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   R"([{"name": "k\"im", "password": "<redacted>"}])",
                                   R"(["password=<redacted>"])",
                                   R"(["{\"password\":\"<redacted>\"}", 1])",
                                   R"([["password", "<redacted>", "ok"]])",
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

// The log file holds what the developer asked to see: nobody else reads it,
// whatever the process's umask or the mode an older run left.
TEST(KOZLogTest, LogFileIsMadePrivateAndAppendedTo) {
    ScopedTempHome home;
    const std::string path = home.path() + "/traveler.log";
    const std::string older = home.path() + "/older.log";
    ASSERT_EQ(::close(::open(older.c_str(), O_WRONLY | O_CREAT, 0644)), 0);
    ASSERT_EQ(::chmod(older.c_str(), 0644), 0);
    const mode_t previousMask = ::umask(0);
    auto fresh = koz_log::fileSink(path);
    auto reopened = koz_log::fileSink(older);
    ::umask(previousMask);
    auto mode = [](const std::string& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
        return info.st_mode & 0777;
    };
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(older), 0600u);

    fresh("[\"one\"]");
    koz_log::fileSink(path)("[\"two\"]");
    std::ifstream in(path);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, "[\"one\"]\n[\"two\"]\n");
}

// What is no file in the log's place is set aside unwritten (a pipe nobody
// reads would hold the run, a link's target would be written) and a new log
// begun: a link of either kind, to another file of the folder (the keychain,
// an image cache entry) or to one outside it, is set aside with one line
// and its target keeps every byte.
struct LogPlaceKind {
    const char* name;
    // Puts it at `path` in the data folder `home`, `outside` a file of the
    // user's elsewhere; the file a write through it would reach ("" for none).
    std::string (*make)(const std::string& path, const std::string& home, const std::string& outside);
    // Why it is set aside, "<home>" standing for the data folder.
    const char* why;
};

const LogPlaceKind kLogPlaceKinds[] = {
    {"APipe", [](const std::string& path, const std::string&, const std::string&) {
         ::mkfifo(path.c_str(), 0600);
         return std::string();
     }, "is not a file"},
    {"AFolder", [](const std::string& path, const std::string&, const std::string&) {
         ::mkdir(path.c_str(), 0700);
         return std::string();
     }, "is not a file"},
    {"ALinkToNothing", [](const std::string& path, const std::string& home, const std::string&) {
         std::filesystem::create_symlink(home + "/gone", path);
         return std::string();
     }, "is not a file"},
    {"ALinkToTheKeychain", [](const std::string& path, const std::string& home, const std::string&) {
         std::filesystem::create_symlink(home + "/keychain.json", path);
         return home + "/keychain.json";
     }, "is not a file"},
    {"ALinkOutside", [](const std::string& path, const std::string&, const std::string& outside) {
         std::filesystem::create_symlink(outside, path);
         return outside;
     }, "is not a file"},
    {"AHardLinkToTheKeychain", [](const std::string& path, const std::string& home, const std::string&) {
         std::filesystem::create_hard_link(home + "/keychain.json", path);
         return home + "/keychain.json";
     }, "is a link to the data folder's own <home>/keychain.json"},
    {"AHardLinkToAnImageCacheEntry", [](const std::string& path, const std::string& home, const std::string&) {
         std::filesystem::create_hard_link(home + "/ImageCache/0123abcd", path);
         return home + "/ImageCache/0123abcd";
     }, "is a link to the data folder's own <home>/ImageCache/0123abcd"},
    {"AHardLinkOutside", [](const std::string& path, const std::string&, const std::string& outside) {
         std::filesystem::create_hard_link(outside, path);
         return outside;
     }, "is a link to another file"},
};

class KOZLogPlace : public CaseTest<LogPlaceKind> {};

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

CASE_TEST(KOZLogPlace, AnythingButAFileInItsPlaceIsSetAsideAndANewLogBegun) {
    const auto& c = GetParam();
    ScopedTempHome outsideHome;  // a folder of the user's, its own KOZ_HOME set back at once
    ScopedTempHome home;
    const std::string path = home.path() + "/traveler.log", outside = outsideHome.path() + "/theirs.log";
    std::filesystem::create_directory(home.path() + "/ImageCache");
    std::ofstream(home.path() + "/keychain.json") << "{\"items\":[]}";
    std::ofstream(home.path() + "/ImageCache/0123abcd") << "png";
    std::ofstream(outside) << "theirs\n";
    ASSERT_EQ(::chmod(outside.c_str(), 0644), 0);
    const std::string target = c.make(path, home.path(), outside);
    const std::string before = target.empty() ? "" : contentsOf(target);
    struct stat was {};
    if (!target.empty()) {
        ASSERT_EQ(::stat(target.c_str(), &was), 0);
    }

    ::testing::internal::CaptureStderr();
    auto sink = koz_log::fileSink(path);
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::string why = c.why;
    if (const auto at = why.find("<home>"); at != std::string::npos) why.replace(at, 6, std::filesystem::canonical(home.path()).string());
    EXPECT_EQ(said, "KOZLog: " + path + " " + why + "; set aside as " + home.path() +
                        "/traveler.set-aside-1.log, the log starts anew\n");
    sink("[\"kept\"]");
    EXPECT_EQ(contentsOf(path), "[\"kept\"]\n");
    struct stat log {};
    ASSERT_EQ(::lstat(path.c_str(), &log), 0);
    EXPECT_TRUE(S_ISREG(log.st_mode));
    EXPECT_EQ(log.st_nlink, 1u) << "the new log is a file of its own";
    if (!target.empty()) {
        EXPECT_EQ(contentsOf(target), before) << "nothing is written through a link";
        struct stat is {};
        ASSERT_EQ(::stat(target.c_str(), &is), 0);
        EXPECT_EQ(is.st_mode & 0777, was.st_mode & 0777) << "nor is its mode changed";
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/gone")) << "nothing is made at a link's target";
    // The next run finds its own log and says nothing.
    ::testing::internal::CaptureStderr();
    koz_log::fileSink(path)("[\"again\"]");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(contentsOf(path), "[\"kept\"]\n[\"again\"]\n");
}

INSTANTIATE_CASES(Kinds, KOZLogPlace, kLogPlaceKinds, [](const auto& info) { return std::string(info.param.name); });

TEST(KOZLogTest, LogFileThatCannotBeOpenedDropsItsLines) {
    ScopedTempHome home;
    auto sink = koz_log::fileSink(home.path() + "/missing-folder/traveler.log");
    ASSERT_TRUE(static_cast<bool>(sink));
    sink("[\"dropped\"]");  // no crash, nothing written anywhere
}

TEST(KOZLogTest, WritesToStandardOutputWithoutASink) {
    ::testing::internal::CaptureStdout();
    KOZLog("plain", 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[\"plain\", 1]\n");
}

}  // namespace
