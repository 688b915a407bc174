#pragma once

#include <deque>
#include <string>
#include <vector>

// Lines as a developer, a server or a service writes them, and the text the
// log keeps of each: one-time codes after the words that name them, spaced,
// glued or after any dash, in full-width digits, in an address's
// percent-encoded text; signs of other scripts and of prose between a key
// and its value; telephone numbers with any dash, middle dot or blanks and
// with the country's 82; e-mail addresses with "＠"; keys and values in JSON
// arrays; and ordinary lines that must read as written (an address's host
// after its password, a word after a "|" of prose). Every way the application logs
// runs the same rows: a line is masked the same whoever writes it.
namespace log_line_rows {

struct LogLineRow {
    const char* name;
    std::string input;
    std::string logged;  // the text of the logged line, before it is quoted
};

// The dashes of Unicode a code may follow its word with, as written and as
// an address percent-encodes them.
struct DashSpelling {
    const char* name;
    const char* dash;
    const char* encoded;
};

inline constexpr DashSpelling kDashSpellings[] = {
    {"Hyphen", "\u2010", "%E2%80%90"},
    {"NonBreakingHyphen", "\u2011", "%E2%80%91"},
    {"FigureDash", "\u2012", "%E2%80%92"},
    {"HorizontalBar", "\u2015", "%E2%80%95"},
    {"MinusSign", "\u2212", "%E2%88%92"},
    {"SmallEmDash", "\uFE58", "%EF%B9%98"},
    {"SmallHyphenMinus", "\uFE63", "%EF%B9%A3"},
    {"FullWidthHyphenMinus", "\uFF0D", "%EF%BC%8D"},
};

// A code after "code" and each dash, in an address as the log is handed it
// (percent-encoded: masked where it stands, the escapes of the dash kept)
// and as written.
inline std::vector<LogLineRow> withCodesAfterEachDash(std::vector<LogLineRow> rows) {
    static std::deque<std::string> names;  // the rows' names, kept where they stand
    for (const DashSpelling& spelling : kDashSpellings) {
        const std::string open = "open koz://x/code";
        names.push_back(std::string("CodeAfterAnEncoded") + spelling.name + "InAnAddress");
        rows.push_back({names.back().c_str(), open + spelling.encoded + "123456", open + spelling.encoded + "<redacted>"});
        names.push_back(std::string("CodeAfterA") + spelling.name + "InAnAddress");
        rows.push_back({names.back().c_str(), open + spelling.dash + "123456", open + spelling.dash + "<redacted>"});
    }
    return rows;
}

inline const std::vector<LogLineRow>& logLineRows() {
    static const std::vector<LogLineRow> rows = withCodesAfterEachDash({
        // One-time codes, masked whole however the digits are grouped.
        {"CodeInWordsSpaced", "Your verification code is 482 913", "Your verification code is <redacted>"},
        {"CodeAfterAColon", "code: 482913", "code: <redacted>"},
        {"CodeGluedToOTP", "OTP482913", "OTP<redacted>"},
        {"CodeGluedToLowerOtp", "otp482913 sent", "otp<redacted> sent"},
        {"CodeAfterSms", "sms 482913", "sms <redacted>"},
        {"CodeAfterUpperSms", "SMS 4829 13 sent", "SMS <redacted> sent"},
        {"CodeAfterOtpSpaced", "otp 482 913 sent", "otp <redacted> sent"},
        {"KoreanCodeSpaced", "인증번호 482 913", "인증번호 <redacted>"},
        {"KoreanCodeGlued", "인증번호482913", "인증번호<redacted>"},
        {"KoreanCodeWord", "코드 482913", "코드 <redacted>"},
        {"CodeIsSpaced", "your code is 482 913.", "your code is <redacted>."},
        {"CodeInJSON", R"({"code":"482913","id":7})", R"({"code":"<redacted>","id":7})"},
        // Signs of prose and of other scripts, and spaces of Unicode.
        {"PipeAsASign", "password|hunter22", "password|<redacted>"},
        {"PipeValueRunsOnAsAfterAColon", "password|hunter22|page|2", "password|<redacted>"},
        {"ParenthesisAsASign", "password (hunter22)", "password (<redacted>)"},
        {"SlashAsASign", "passwd/hunter22", "passwd/<redacted>"},
        {"FullWidthEquals", "password＝hunter22", "password＝<redacted>"},
        {"NoBreakSpace", "password\u00A0hunter22", "password\u00A0<redacted>"},
        {"IdeographicSpace", "비밀번호\u3000hunter22", "비밀번호\u3000<redacted>"},
        {"EmSpaceAfterTheSign", "token:\u2003abc123", "token:\u2003<redacted>"},
        {"DashBeforeAWordThatReadsAsAValue", "password - sunshine1 and more", "password - <redacted> and more"},
        {"DashBeforeAWordOfProse", "login - token - refresh cycle took 120 ms", "login - token - <redacted> cycle took 120 ms"},
        {"DashBeforeAPlainWord", "password - sunshine", "password - <redacted>"},
        {"DashBeforeATokenShape", "token - AbCdEfGhIjKlMnOpQr, next", "token - <redacted>, next"},
        // Telephone numbers with any dash, a Unicode space, and 82 for the 0.
        {"Phone82Glued", "call 821098761234 now", "call <redacted> now"},
        {"Phone82GluedThenSpaced", "call 82109876 1234 now", "call <redacted> now"},
        {"PhonePlus82Dashed", "call +82-10-9876-1234 now", "call <redacted> now"},
        {"PhoneHyphen", "call 010\u20109876\u20101234 now", "call <redacted> now"},
        {"PhoneNonBreakingHyphen", "call 010\u20119876\u20111234 now", "call <redacted> now"},
        {"PhoneFigureDash", "call 010\u20129876\u20121234 now", "call <redacted> now"},
        {"PhoneHorizontalBar", "call 010\u20159876\u20151234 now", "call <redacted> now"},
        {"PhoneMinusSign", "call 010\u22129876\u22121234 now", "call <redacted> now"},
        {"PhoneSmallHyphenMinus", "call 010\uFE639876\uFE631234 now", "call <redacted> now"},
        {"PhoneFullWidthHyphenMinus", "call 010\uFF0D9876\uFF0D1234 now", "call <redacted> now"},
        {"PhoneNoBreakSpaces", "call 010\u00A09876\u00A01234 now", "call <redacted> now"},
        {"ThirteenDigitCardPastTheDays", "paid 4222222222222", "paid <redacted>"},
        {"ShapeRightAfterAShape", "paid 4222222222222+821098761234", "paid <redacted><redacted>"},
        {"CommaInsideAQuoteTheValueOpens", R"(verification: {\"password\":\", x\"})", "verification: <redacted>"},
        {"ResidentNumberThatReadsAsATimeToo", "saved at 1803011234578", "saved at <redacted>"},
        // Ordinary lines, as written.
        {"TimeInMillisecondsThatPassesTheCardCheck", "saved at 1767225600009 ms", "saved at 1767225600009 ms"},
        {"SlashesInAPath", "open auth/callback and token/refresh", "open auth/callback and token/refresh"},
        {"ParenthesesOfProse", "token (expired), card (3 of 10), refresh() called",
         "token (expired), card (3 of 10), refresh() called"},
        {"StatusesAndErrorNumbers", "code: 200, status code is 200, error code is -1009, kozError.code : 1001",
         "code: 200, status code is 200, error code is -1009, kozError.code : 1001"},
        {"SmsWithoutACode", "sms sent to 3 guests", "sms sent to 3 guests"},
        {"NoBreakSpaceInAPrice", "₩\u00A035,000 on 2026-12-17", "₩\u00A035,000 on 2026-12-17"},
        // Codes after their words with a dash standing as a word, and in full-width digits.
        {"CodeAfterASpacedHyphen", "코드 \u2010 482913", "코드 \u2010 <redacted>"},
        {"KoreanCodeAfterAMinusSign", "인증번호\u2212482913", "인증번호\u2212<redacted>"},
        {"OtpAfterAFullWidthHyphenMinus", "OTP\uFF0D482913 sent", "OTP\uFF0D<redacted> sent"},
        {"CodeInFullWidthDigits", "코드 １２３４５６", "코드 <redacted>"},
        {"KoreanCodeInFullWidthDigits", "인증번호 １２３４５６ 입력", "인증번호 <redacted> 입력"},
        {"CodeInFullWidthDigitsSpaced", "code: １２３ ４５６", "code: <redacted>"},
        {"CodeInFullWidthDigitsGlued", "OTP１２３４５６", "OTP<redacted>"},
        {"EncodedCodeInFullWidthDigits", "open koz://x/code%20%EF%BC%91%EF%BC%92%EF%BC%93%EF%BC%94", "open koz://x/code%20<redacted>"},
        // Telephone numbers with any separator a person writes.
        {"PhoneMiddleDots", "call 010·9876·1234 now", "call <redacted> now"},
        {"PhoneHangulDots", "call 010ㆍ9876ㆍ5678 now", "call <redacted> now"},
        {"PhoneKatakanaDots", "call 010・9876・5678 now", "call <redacted> now"},
        {"PhoneSpacedDashes", "call 010 - 9876 - 1234 now", "call <redacted> now"},
        {"PhoneSpacedHyphens", "call 010 \u2010 9876 \u2010 1234 now", "call <redacted> now"},
        {"PhoneBlanks", "call 010 9876 1234 now", "call <redacted> now"},
        {"PhoneAbroadWithTheTrunkZero", "call +82 (0)10 4567 1234 now", "call <redacted> now"},
        {"PhoneAbroadWithTheTrunkZeroGlued", "call +82(0)10-4567-1234 now", "call <redacted> now"},
        {"PhoneAbroadWithMiddleDots", "call +82·10·4567·1234 now", "call <redacted> now"},
        {"LandlineMiddleDots", "call 02·123·4567 now", "call <redacted> now"},
        {"EncodedPhoneMiddleDots", "open koz://x/010%C2%B79876%C2%B71234", "open koz://x/<redacted>"},
        // E-mail addresses with a full-width "＠".
        {"EmailFullWidthAt", "write to anna.kim＠mail.example now", "write to <redacted> now"},
        {"KoreanEmailFullWidthAt", "문의 홍길동＠예시.한국", "문의 <redacted>"},
        // Keys and their values in JSON arrays.
        {"PairInAJSONArray", R"(["password","hunter2"])", R"(["password","<redacted>"])"},
        {"PairsInAJSONArrayOfArrays", R"([["token","abc123"],["page","2"]])", R"([["token","<redacted>"],["page","2"]])"},
        {"PairsInAFlatJSONArray", R"(["email", "someone", "page", 2])", R"(["email", "<redacted>", "page", 2])"},
        {"NumberPairedInAJSONArray", R"({"fields":["otp", 482913]})", R"({"fields":["otp", <redacted>]})"},
        {"PairInAnEscapedJSONArray", R"({\"f\":[\"password\",\"hunter\"]})", R"({\"f\":[\"password\",\"<redacted>\"]})"},
        {"NullPairedInAJSONArray", R"(["token",null])", R"(["token",null])"},
        // Ordinary lines, as written: an address's host after its user's
        // name and password (only the password goes), a word after "|" in
        // prose, a name that is an object's value.
        {"AddressHostAfterAPassword", "https://kim:hunter2@api.example.com/v2/login",
         "https://kim:<redacted>@api.example.com/v2/login"},
        {"AddressHostAfterAUserName", "open ssh://anna@git.example.com/repo", "open ssh://<redacted>@git.example.com/repo"},
        {"ColumnsSplitByPipes", "columns: id | token | created_at", "columns: id | token | created_at"},
        {"ValueAfterASpacedPipe", "password | hunter", "password | <redacted>"},
        {"ValueInATableRow", "| password | hunter22 | page |", "| password | <redacted> | page |"},
        {"SecretsNameAsAnObjectsValue", R"({"type":"password","label":"new"})", R"({"type":"password","label":"new"})"},
        {"DatesAndTimesWithMiddleDots", "on 2026·12·17 at 09·30", "on 2026·12·17 at 09·30"},
        {"EncodedWordsStayEncoded", "open koz://search?q=%EC%84%9C%EC%9A%B8%20%ED%83%80%EC%9B%8C", "open koz://search?q=%EC%84%9C%EC%9A%B8%20%ED%83%80%EC%9B%8C"},
    });
    return rows;
}

}  // namespace log_line_rows
