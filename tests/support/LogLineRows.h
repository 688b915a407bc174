#pragma once

#include <string>
#include <vector>

// Lines as a developer, a server or a service writes them, and the text the
// log keeps of each: one-time codes after the words that name them, spaced
// or glued; signs of other scripts and of prose between a key and its
// value; telephone numbers with any dash and with the country's 82; and
// ordinary lines that must read as written. Every way the application logs
// runs the same rows: a line is masked the same whoever writes it.
namespace log_line_rows {

struct LogLineRow {
    const char* name;
    std::string input;
    std::string logged;  // the text of the logged line, before it is quoted
};

inline const std::vector<LogLineRow>& logLineRows() {
    static const std::vector<LogLineRow> rows = {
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
    };
    return rows;
}

}  // namespace log_line_rows
