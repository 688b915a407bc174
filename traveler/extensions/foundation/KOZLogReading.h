#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// How the log's free-text scan (KOZLog.cpp) reads a key and where the value
// after it stands: the bytes of a key word, the signs between a key and its
// value, and where a bare value ends. Pure functions, any thread.
namespace koz_log::reading {

// A byte of a key: ASCII letters and digits, "_ - .", and every byte of a
// non-ASCII character, so that Korean keys (비밀번호, 휴대폰) are words too.
bool isKeyChar(char c);
bool isBlank(char c);
std::string lowered(std::string_view text);
std::size_t backslashRun(std::string_view text, std::size_t from);
// Where the line that holds `from` ends: its "\r" or "\n", or the text's end.
std::size_t lineEnd(std::string_view text, std::size_t from);

// The end of the word of key bytes and "\u" escapes from `at` (a printed
// text may double the backslash).
std::size_t keyWordEnd(std::string_view line, std::size_t at);
// A key word as it reads, its "\u" escapes decoded ("\u0070wd" is "pwd").
std::string keyWordText(std::string_view word);

// A space of Unicode other than the ASCII blank at `at` (the no-break space,
// U+2000 to U+200A, the narrow and the ideographic space, the line and
// paragraph separators...): its length in bytes, 0 when none is there. The
// log reads each as one blank.
std::size_t unicodeSpaceLength(std::string_view text, std::size_t at);
// A dash of Unicode other than "-" at `at` (U+2010 to U+2015, the minus sign,
// the small and the full-width hyphen-minus): its length in bytes, 0 when
// none is there. The shapes read each as "-".
std::size_t unicodeDashLength(std::string_view text, std::size_t at);

// A sign between a key and its value.
struct KeySign {
    std::size_t length = 0;  // in bytes; 0 when no sign is there
    bool formPair = false;   // a bare "=": a form's pair
    // A sign that is punctuation of prose as well: a dash standing as a word
    // ("-", "–", "—", any dash of Unicode), "/", "(" and a "|" between
    // blanks after a key that is itself an item "|" splits (a list's items,
    // a table's columns: "id | token | created_at"). Its value is
    // one word, or what the parenthesis holds: after a dash whatever it reads
    // as, after "/", "(" or " | " only where it reads as a value
    // (readsAsAValueAfterAWeakSign), so "auth/callback" and "columns: id |
    // token | created_at" stay.
    bool weak = false;
    // Where the value after the sign ends: ")" after "(", the next "/" after
    // "/", the next "|" after " | ".
    char closer = 0;
};
// The sign at `at`: ":", "=", "=>", the full-width "：" and "＝", an arrow
// ("->", "→"), "|" ("password|hunter22", "password | hunter") but the weak
// one, and the weak ones.
KeySign keySign(std::string_view line, std::size_t at);

// A word after a key that reads as its value rather than as more of the
// sentence or a name of the code ("인증번호 482913", not "token expired" or
// "deviceToken is set"): it holds a digit (ASCII or full-width) or a sign no
// word of prose holds.
bool readsAsAValue(std::string_view word);
// The same after a weak sign, which prose writes too: a word that reads as a
// value, or has a token's shape (16 letters, digits and "-_.~" or more, of
// both cases: "password - AbCdEfGhIjKlMnOp").
bool readsAsAValueAfterAWeakSign(std::string_view word);

// A quote preceded by 2^n - 1 backslashes opens or closes a text quoted
// inside n levels of quoting (0: as it stands, 1: inside a printed JSON
// text...): n. Other runs are no quote of that kind.
std::optional<std::size_t> quoteLevel(std::size_t backslashes);

struct Opening {
    std::size_t length;  // bytes of the opening quote, its backslashes included
    std::size_t level;   // quoting levels the quote itself sits in
    char quote;
};

// The quote a value opens at the start of `value`: "'", or '"' behind a run
// of backslashes of a quoting level.
std::optional<Opening> openingQuote(std::string_view value);
// Where a value quoted by `quote` inside `level` levels of quoting, read
// from `from`, ends: its closing quote, the closing quote of a level around
// it, or the text's end. Each level undoes one round of backslash escapes.
std::size_t quotedValueEnd(std::string_view line, std::size_t from, std::size_t level, char quote);

// Past the blanks from `from`, line breaks too: a key's value may stand on
// the next line ("password:\nhunter2").
std::size_t blanksAndBreaksEnd(std::string_view line, std::size_t from);

// Where a bare value written after a key's sign from `from` ends, at `to` at
// the latest (its argument's end or its line's): at a comma or semicolon
// before a blank ("phone: iPhone 15, screen 375x812" ends at ","), or before
// the next key that is followed by its sign ("token: abc password: def"),
// neither inside a quote the value opens.
// Its first word is the value's whatever it reads like ("Bearer abc").
std::size_t bareValueEnd(std::string_view line, std::size_t from, std::size_t to);

// Where a value that a Literal gives its own key ends: before the next key
// the Literal names ("api-token : null password"), or at `to`.
std::size_t literalValueEnd(std::string_view line, std::size_t from, std::size_t to);

// Where a one-time code written from `from` ends: 4 to 8 digits, ASCII or
// full-width ("１２３４５６"), glued or in groups split by one blank ("482913",
// "482 913"), nothing glued after them; 0 when none is there.
std::size_t codeDigitsEnd(std::string_view line, std::size_t from);
// "code: 482913", "your code is 482 913", "sms 482913", "코드 482913": the
// span of a one-time code after the word that names one without being a
// secret's key ("code", "sms", "코드": answers carry their status under
// "code"), with a sign (a dash standing as a word among them), an "is" or a
// blank between, or an empty span. A
// status ("code: 200") or an error number ("code is -1009") is none, and so
// is a longer word ("kozError.code : 1001").
std::pair<std::size_t, std::size_t> oneTimeCodeAfter(std::string_view line, std::size_t wordStart, std::size_t wordEnd);
// "OTP482913", "인증번호482913", "code\u2010482913": the span, within `word`, of
// a one-time code glued to a word that names one (code, sms, otp,
// verification, 인증, 인증번호, 코드, 인증코드, in any case), or to it and a
// "-", "_" or any dash of Unicode after it, or an empty span.
std::pair<std::size_t, std::size_t> gluedOneTimeCode(std::string_view word);

}  // namespace koz_log::reading
