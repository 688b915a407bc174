#pragma once

#include "platform/foundation/values/Variant.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The developer's debug log: KOZLog(a, b, ...) writes one line to standard
// output, the arguments printed as one array: ["text", 42, 30.0, true].
// Texts are quoted (\" \\ \n \r \t and other control characters escaped as
// JSON escapes them), whole numbers and flags as they are, reals in their shortest form with ".0" for whole values, an
// absent optional or null pointer as nil, lists as nested arrays, Variants and
// any type with a describe() member through that. No levels, no time stamps:
// every call prints, in every build.
//
// No secret and no contact reaches the line; this is the log's one full
// statement of how. Outside data (links, requests, their headers,
// parameters and answers, forms, payloads, script messages, analytics
// parameters, models) is handed in already redacted by field
// (KOZLogRedaction.h: a value shows only under a harmless key and as a plain
// word, a secret's or a contact's is "****", any other its length
// "****(12)"). Every line, the developer's own as much, is then masked here
// as it reads: its arguments' texts (numbers, flags and printed values
// too) joined by a blank, so a key in one argument and its value in the next
// (KOZLog("password:", secret), KOZLog("otp", 482913)) are a key and its
// value. The masked part is written <redacted>:
//   - the value after a key naming a password, token, session, cookie,
//     authorisation ("auth", "refresh", "jwt", "Bearer"), one-time code
//     ("verification", "sms code"), PIN, card code, credentials, passport,
//     e-mail address or telephone number, or a bank, device, coupon or
//     invitation field (isSecretKey): in any case and spelling ("pwd",
//     "emailAddress", "sessionid", "Set-Cookie", "\u0070wd" with JSON's
//     escapes), in Korean (비밀번호, 인증, 인증번호, 여권번호, 계좌, 휴대폰,
//     이메일, ...) and in words ("one-time code", "bank account", "휴대폰
//     번호"), quoted or not, with any blanks (every space of Unicode, the
//     no-break space too, reads as one) or a line break around its sign:
//     "=", ":", the full-width "：" and "＝", an arrow ("=>", "->", "→") or
//     "|"; and after a sign that prose writes too, a dash standing as a word
//     ("-", "–", "—" or any other dash of Unicode), "/", "(" or a "|" between
//     blanks after a key that is itself an item a "|" splits (a list's, a
//     table's), where the key is no ordinary word: after the dash the one
//     word after it, whatever it reads as ("login - token - refresh cycle
//     took 120 ms" masks "refresh" only); after "/", "(" or that " | " the
//     word, or what the parenthesis holds, where that reads as a value (a
//     digit or a sign, or a token's shape of 16 letters and digits of both
//     cases), so "auth/callback", "token (expired)" and "columns: id | token
//     | created_at" stay, and "| password | hunter22 |" masks "hunter22";
//   - the argument after an argument that is such a key or ends with one,
//     with its sign or none, whatever it holds (KOZLog("password", secret),
//     KOZLog("인증", 482913)); a Literal in between is passed over;
//   - the same key's value with no sign in one text: in markup
//     (`<password>…</password>`) or after a bracketed key (`[password] …`),
//     and the word after a blank, a line break, an "is" or a Korean particle
//     where it reads as a value, not as prose or a name of the code: it holds
//     a digit or a sign such as "@" ("password is hunter2", "비밀번호는
//     hunter2", "인증번호 482913"; "token expired" and "deviceToken is set"
//     stay);
//   - a one-time code, 4 to 8 digits (ASCII or full-width: "１２３４５６")
//     glued or in groups split by a blank ("482 913"), masked whole: after
//     any such key ("Your verification code is 482 913", "인증번호 482 913"),
//     after "code", "sms" or "코드" with a sign (a dash standing as a word
//     too), an "is" or a blank ("code: 482913", "sms 482913", "코드 ‐ 482913";
//     "code: 200", "status code is 200", "error code is -1009" and
//     "kozError.code : 1001" stay), and glued to a word that names one, or
//     to it and any dash ("OTP482913", "인증번호482913", "code‐482913",
//     "OTP－482913");
//   - the value a JSON object gives beside such a name
//     (`{"name":"password","value":"…"}`, `{\"key\":\"token\",\"value\":…}`),
//     and the element after such a name in a JSON array (`["password","…"]`,
//     `[["token", …], …]`; JSON's null stays);
//   - what percent-encoded text holds once decoded: a run of text (up to a
//     blank, "&" or a quote) is read again decoded, every rule here applied
//     to it, and masked where it stands: the escapes of what the decoded run
//     masks are replaced, the rest stays as written
//     ("koz://x/code%E2%80%90123456" logs "koz://x/code%E2%80%90<redacted>",
//     "redirect=https%3A…%3Ftoken%3D<redacted>");
//   - the address of a "mailto:", "tel:" or "sms:" link, and by their shape
//     anywhere, in a sentence or a link's path (KOZLogShapes.h): e-mail
//     addresses of any script, with "@" or "＠", telephone numbers (Korean
//     mobile and landline numbers with any of "-", ".", "/", "_", a middle
//     dot of any script ("·", "ㆍ", "・"), blanks, a dash of Unicode, or a
//     mark with blanks around it between their groups, an area code in
//     parentheses, full-width digits, "+" (and the "(0)" dialled at home:
//     "+82 (0)10 4567 1234"), "0082" or "82" before them, "82" glued to a
//     mobile number too: "821098761234"), the password in an address's user
//     information, or the user's name where no password follows, the host
//     staying ("https://kim:<redacted>@api.example.com/v2/login"), card
//     numbers (13 to 19 digits that pass the Luhn
//     check, printed as a real too), resident registration numbers, passport
//     numbers and JSON web tokens. Thirteen digits glued that read as a time
//     in milliseconds (2000-01-01 to 2100-01-01) are a time stamp, whatever
//     card check they pass, and stay, unless they read as a resident
//     registration number too (a date of birth and a seventh digit of 1 to 8).
// Ids, counts, prices, dates, times, routes and statuses stay as written,
// and so does ordinary text: a key's name counts as a whole word or a whole
// part of a compound key ("card_number", "cardNo", "카드번호"), never inside
// a longer word ("cardinality=3", "author", "tokenizer", "메일함", "인증서"),
// and a key that is an ordinary word as well ("card", "pin", "pass",
// "phone", "session", "카드", "메일") names a value only with its sign or in
// markup: "pin 12 tapped", KOZLog("card", 3, "of", 10), "카드 3장" stay.
// A keyed value is masked by the syntax that wrote it, before the argument
// is quoted: a quoted value up to its closing quote, escapes followed
// (`"password":"…"`, `{\"token\":\"…\"}`); a bare value of a form pair
// up to "&" (`accessToken=…&`) or its argument's end; a bare number or flag
// after a quoted key up to the JSON that follows it; any other bare value to
// the end of its argument, a sentence's comma or semicolon before a blank,
// or the next key followed by its sign (neither inside a quote the value
// opens), so the rest of the line reads
// ("phone: <redacted>, screen 375x812"; `Authorization: Bearer …` whole).
// A text is the secret whatever it reads like ("null", "nil", "0",
// "false"); only an empty value and JSON's own null (a bare null after a
// quoted key, `"token":null`) stay, as they hold none; a mask made already
// stays, without any length it carries ("token=****(12)" becomes
// "token=****"), so no line tells how long a secret is; a mask is a value
// whole only where the rest of it closes what the line opened before its key
// ("{ lng=****(4) }"): a value that starts like a mask and goes on
// ("****(10); + more") is masked whole, mask and all. A secret passed
// bare, with no key before it and no shape of its own, cannot be
// recognised: callers pass outside values through the redaction (a test
// lists every call that passes free text). A line that says there is no
// secret in a word of its own ("api-token : null") is a Literal: its text is
// never masked, a value it gives its own key ends with it or at the next key
// it names, and a key it names still masks the argument after it
// (KOZLog(Literal("password:"), secret), KOZLog(Literal("api-token : null
// password"), secret)).
//
// Main thread by convention; the write itself is safe from any thread.
namespace koz_log {

std::string quotedText(std::string_view text);
std::string real(double value);
// True for a key whose value is a credential or personal secret: tokens,
// passwords, sessions and cookies, authorisation, credentials, one-time codes
// and PINs, verification, coupon and invitation codes, card fields and card
// codes, passports, device and push keys, e-mail addresses, telephone
// numbers, bank-account fields and the coordinates "lat" and "lng", in
// English and in Korean. Long names count as a whole word of the key or a
// whole run of its words ("user_password", "accessToken",
// "verification_code"), or at the end of a word written glued or before a
// word of form ("accesstoken", "cardno"), never at the start of a longer
// word ("cardinality"). Korean names that are no other word count anywhere
// in the key (새비밀번호, 비밀번호확인); those that begin other words too
// (인증, 카드, 메일, 계좌, 여권, 암호) only at its end or before a word of
// form or a particle (인증번호, 카드는), so 인증서, 메일함 and 암호화 are
// none. Short ones ("pwd", "pin", "otp", "sid", "tel", "mail",
// "mobile", "cvc", "auth", "jwt") only as a word of their own, alone or
// followed by words of form ("tel_no", "sessionId"), so "shipping",
// "hotel_id", "author" and "email_verified" are none. A plain "code" is not
// one: answers carry their status under it.
bool isSecretKey(std::string_view key);
// True for a secret key whose value may follow it with no sign: every one
// but the names that are ordinary words as well ("card", "pin", "pass",
// "phone", "session", "카드", "메일"), alone and without a word of form
// ("card number", "pin_code", "카드번호" take one).
bool takesAValueWithoutASign(std::string_view key);
// Masks values of secret-named keys in one text as it stands (not yet quoted
// for the line).
std::string redacted(std::string_view line);

template <class T>
concept Describable = requires(const T& value) {
    { value.describe() } -> std::convertible_to<std::string>;
};

// A line written whole in the source, which no outside value can be part of,
// written unmasked. Only a constant array of characters makes one: the
// constructor runs at compile time and reads every character, which a buffer
// filled at run time (even one of static storage) cannot give it, and it
// refuses an array that is no NUL-terminated text. Once made it cannot be
// changed: it has no assignment and its text is read-only.
class Literal {
public:
    template <std::size_t N>
    consteval Literal(const char (&literal)[N]) : text_(literal, N - 1) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (literal[i] == '\0') throw "a log literal holds no NUL before its end";
        }
        if (literal[N - 1] != '\0') throw "a log literal is a NUL-terminated text";
    }
    Literal(const Literal&) = default;
    Literal& operator=(const Literal&) = delete;
    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// One piece of a line as KOZLog prints it: a text (quoted), a Literal
// (quoted, never masked), a value printed bare (a number, a flag, nil, a
// Variant or a describe()), or the brackets and commas between them, which
// no scan reads.
struct LinePart {
    enum class Kind : std::uint8_t { text, literal, bare, punctuation };
    Kind kind;
    std::string text;
};
using LineParts = std::vector<LinePart>;

inline void append(LineParts& parts, const Literal& v) { parts.push_back({LinePart::Kind::literal, std::string(v.text())}); }
inline void append(LineParts& parts, std::string_view v) { parts.push_back({LinePart::Kind::text, std::string(v)}); }
inline void append(LineParts& parts, const std::string& v) { parts.push_back({LinePart::Kind::text, v}); }
inline void append(LineParts& parts, const char* v) {
    parts.push_back(v ? LinePart{LinePart::Kind::text, v} : LinePart{LinePart::Kind::bare, "nil"});
}
inline void append(LineParts& parts, bool v) { parts.push_back({LinePart::Kind::bare, v ? "true" : "false"}); }
inline void append(LineParts& parts, std::nullptr_t) { parts.push_back({LinePart::Kind::bare, "nil"}); }
inline void append(LineParts& parts, const Variant& v) {
    parts.push_back({LinePart::Kind::bare, v.isNull() ? std::string("nil") : v.describe()});
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
void append(LineParts& parts, T v) {
    if constexpr (std::is_signed_v<T>) parts.push_back({LinePart::Kind::bare, std::to_string(static_cast<std::int64_t>(v))});
    else parts.push_back({LinePart::Kind::bare, std::to_string(static_cast<std::uint64_t>(v))});
}
template <std::floating_point T>
void append(LineParts& parts, T v) { parts.push_back({LinePart::Kind::bare, real(static_cast<double>(v))}); }
template <Describable T>
void append(LineParts& parts, const T& v) { parts.push_back({LinePart::Kind::bare, v.describe()}); }
template <class T>
void append(LineParts& parts, const std::optional<T>& v) {
    if (v) append(parts, *v);
    else parts.push_back({LinePart::Kind::bare, "nil"});
}
template <class T>
void append(LineParts& parts, const std::shared_ptr<T>& v) {
    if (v) append(parts, *v);
    else parts.push_back({LinePart::Kind::bare, "nil"});
}
template <class T>
void append(LineParts& parts, const std::vector<T>& list) {
    parts.push_back({LinePart::Kind::punctuation, "["});
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) parts.push_back({LinePart::Kind::punctuation, ", "});
        append(parts, list[i]);
    }
    parts.push_back({LinePart::Kind::punctuation, "]"});
}

// The line's parts masked as one line, then written.
void write(const LineParts& parts);

}  // namespace koz_log

template <class... Args>
void KOZLog(const Args&... args) {
    koz_log::LineParts parts;
    parts.reserve(2 * sizeof...(args));
    [[maybe_unused]] bool first = true;
    [[maybe_unused]] const auto add = [&](const auto& arg) {
        if (!first) parts.push_back({koz_log::LinePart::Kind::punctuation, ", "});
        first = false;
        koz_log::append(parts, arg);
    };
    (add(args), ...);
    koz_log::write(parts);
}

// Where KOZLog lines go instead of standard output (one call per line, without
// the line end); an empty sink puts standard output back. Returns the sink it
// replaced.
using KOZLogSink = std::function<void(const std::string& line)>;
KOZLogSink setKOZLogSink(KOZLogSink sink);

namespace koz_log {
// A sink appending each line to the log at `path`. The data folder's own log (a
// path directly inside the folder) follows the folder's rule: made with mode
// 0600, an existing file narrowed to 0600, and anything but a file in its place
// (a pipe, a folder, a link; a file with another name too, a hard link to
// another file of the folder or to one elsewhere) set aside with one line and a
// new log begun, nothing written through it. Any other path is the user's and
// is written as named, never set aside, renamed or replaced: a device is
// written to, a link is followed, a pipe somebody reads gets what it can take
// without waiting (the rest of a line is dropped, as is a line once its reader
// has gone), and a file the sink makes has mode 0600 while one that was there
// keeps its own. When the log cannot be opened (a folder, a pipe nobody reads,
// a link to nothing, no permission), or what a path of the user's opened is the
// data folder itself or another of its own files
// (DataDirectory::folderFileOpened: a hard link to one, a link pointed at one
// since the settings were checked), one line on stderr names it and why, and
// the sink drops every line. The file opened and judged is the one written to.
// Once a pipe's reader has gone, one line on stderr says so, and every later
// line is dropped. A file whose write fails (a full device, a disk error)
// holds its lines (up to a megabyte; the lines past it are dropped), says so
// in one line, and writes them first, in their order, at the next line, in
// the application's background and at quit (KeptFile::keepEveryHeld()); the
// first write that works again is said, and the log goes on.
KOZLogSink fileSink(const std::string& path);
}  // namespace koz_log

// Collects the KOZLog lines written during its life (for tests), then puts
// the previous sink back.
class ScopedKOZLogCapture {
public:
    ScopedKOZLogCapture();
    ~ScopedKOZLogCapture();
    ScopedKOZLogCapture(const ScopedKOZLogCapture&) = delete;
    ScopedKOZLogCapture& operator=(const ScopedKOZLogCapture&) = delete;
    const std::vector<std::string>& lines() const { return *lines_; }

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
    KOZLogSink previous_;
};
