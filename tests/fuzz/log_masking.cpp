// The log's masking over any text: it never fails badly; a secret written by
// the syntaxes the log meets (JSON, JSON inside a printed text, a printed
// map, a form pair) never shows, whatever it holds; a secret or a contact in
// every shape the free-text scan knows (keys in any spelling, spacing and
// language, headers, percent-encoded links, JSON name/value pairs, contact
// links, e-mail addresses, telephone, card and resident numbers and web
// tokens anywhere, signs of prose and of other scripts, Unicode spaces and
// dashes, the middle dots between a number's groups, pairs in JSON arrays,
// an address's password) never shows after any words; nor does a one-time
// code after the words that name it, spaced, glued or after any dash, in an
// address's percent-encoded text too; no such shape survives any
// text; a key in one argument of a line (with its sign or alone) and its
// secret in the next, as text or as a number, never shows either; and ids,
// counts, dates, routes, time stamps in milliseconds, dashes of prose,
// words after a "|" of prose and an address's host after its password
// stay as written, in one text or over several
// arguments, and so do numbers after words that are no key ("pin 12", "card
// 3 of 10").

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/values/Variant.h"
#include "platform/json/JSON.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogReading.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/KOZLogShapes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>

namespace {

// A secret that reads as a mask already is left as it is, which shows nothing.
bool looksMasked(std::string_view secret) {
    if (secret == "<redacted>" || secret == "****") return true;
    if (!secret.starts_with("****(") || !secret.ends_with(')') || secret.size() < 7) return false;
    return secret.substr(5, secret.size() - 6).find_first_not_of("0123456789") == std::string_view::npos;
}

// Occurrences of `part` once every mask is cut out: a mask holds letters a
// short secret may be made of. The cut leaves a control character, which a
// printed text never holds raw, so no occurrence spans it.
std::size_t occurrences(std::string text, std::string_view part) {
    for (auto at = text.find("<redacted>"); at != std::string::npos; at = text.find("<redacted>", at + 1)) {
        text.replace(at, 10, "\x01");
    }
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Only the characters of `text` that are letters and digits of ASCII (and,
// with `digitsOnly`, digits): a value that no syntax around it can end early.
std::string kept(std::string_view text, bool digitsOnly) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (digitsOnly ? std::isdigit(byte) : std::isalnum(byte)) out += c;
    }
    return out;
}

// Words before a shape: letters and blanks only, so they can neither end the
// shape early nor hold a secret's characters of their own.
std::string wordsBefore(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 40)) {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == ' ') out += c;
    }
    return out.empty() ? out : out + " ";
}

// The words with every one that names a secret left out: what follows them
// ("password is offer …") would be its value.
std::string wordsNamingNoSecret(std::string_view words) {
    std::string out;
    std::size_t start = 0;
    while (start < words.size()) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        const std::string_view word = words.substr(start, end - start);
        if (!word.empty() && !koz_log::isSecretKey(word)) out.append(word).append(" ");
        start = end + 1;
    }
    return out;
}

// Shapes that carry a secret, "{}" where it goes; each must hide it whole.
constexpr std::string_view kSecretShapes[] = {
    "password\t: {}",
    "pwd={}&page=2",
    "PASSWORD = {}",
    "token => {}",
    "{'token' => '{}'}",
    "emailAddress={}",
    "email_address: {}",
    "mobile={}&page=2",
    "tel_no: {}",
    "sessionid={}",
    "otp={}",
    "PIN: {}",
    "cvc={}",
    "credentials: {}",
    "one-time code: {}",
    "Cookie: session={}; theme=dark",
    "Set-Cookie: sid={}; Path=/",
    "비밀번호={}&page=2",
    "휴대폰: {}",
    "이메일 : {}",
    "인증 번호: {}",
    "redirect=https%3A%2F%2Fweb.example%2Fauth%3Ftoken%3D{}%26page%3D2",
    "redirect=https%253A%252F%252Fweb.example%252Fauth%253Fpassword%253D{}",
    R"({"name":"password","value":"{}"})",
    R"({"value":"{}","key":"token"})",
    R"({\"name\":\"otp\",\"value\":\"{}\"})",
    "mailto:{}@mail.example?subject=hi",
    "write to {}@mail.example for help",
    "https://web.example/users/{}@mail.example/profile",
    "user={}%40mail.example",
    "password is {}",
    "비밀번호는 {}",
    "[password] {}",
    "<password>{}</password>",
    "auth={}&page=2",
    "refresh: {}",
    "jwt={}",
    R"({"\u0070assword":"{}"})",
    "Bearer {}",
    "password|{}",
    "password ({})",
    "passwd/{}",
    "password＝{}",
    "password\u00A0{}",
    "비밀번호\u3000{}",
    "password - {}",
    R"(["password","{}"])",
    R"([["page","2"],["token", "{}"]])",
    R"({\"f\":[\"otp\",\"{}\"]})",
    "password | {}",
    "https://kim:{}@api.example.com/v2/login",
};

// Telephone numbers made of the digits `d` (at least 8): "{}" shapes again.
constexpr std::string_view kPhoneShapes[] = {
    "call 010-{4}-{4} now", "call 010{4}{4}.", "call 010.{4}.{4}, please", "tel:010-{4}-{4}",
    "call +82 10 {4} {4} now", "번호02-{3}-{4}로", "call +1-202-{3}-{4} now", "koz://x/010-{4}-{4}",
    "call 010-{4}.{4} now", "call 010–{4}–{4} now", "call (02) {3}-{4} now", "call 031 {4}-{4} now",
    "주민 900101 2{3}{3}", "holder 900101-1{3}{3}.", "call 8210{4}{4} now", "call 8210{4} {4} now",
    "call +82-10-{4}-{4} now", "call 010\u2010{4}\u2010{4} now", "call 010\u2212{4}\u2212{4} now",
    "call 010\u00A0{4}\u00A0{4} now", "call 010·{4}·{4} now", "call 010ㆍ{4}ㆍ{4} now", "call 010・{4}・{4} now",
    "call 010 - {4} - {4} now", "call 010 \u2010 {4} \u2010 {4} now", "call 010\uFE58{4}\uFE58{4} now",
    "call +82 (0)10 {4} {4} now", "call +82(0)10-{4}-{4} now", "call 02·{3}·{4} now", "koz://x/010%C2%B7{4}%C2%B7{4}",
};

// One-time codes made of the digits `d`: each hides every digit of the code.
constexpr std::string_view kCodeShapes[] = {
    "Your verification code is {3} {3}", "code: {3}{3}", "OTP{3}{3}", "sms {3}{3}", "인증번호 {3} {3}", "코드 {4}",
    "your code is {4} {2}.", "code\u2010{3}{3}", "인증번호\u2212{4}", "OTP\uFF0D{3}{3} sent", "코드 \u2010 {4}",
    "koz://x/code%E2%80%90{3}{3}", "koz://x/code%EF%B9%98{4}",
};

std::string filled(std::string_view shape, std::string_view secret) {
    std::string out(shape);
    for (auto at = out.find("{}"); at != std::string::npos; at = out.find("{}", at + secret.size())) {
        out.replace(at, 2, secret);
    }
    return out;
}

// A phone shape's groups filled from `digits` in turn.
std::string filledPhone(std::string_view shape, std::string_view digits, std::vector<std::string>& groups) {
    std::string out;
    std::size_t used = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '{' && i + 2 < shape.size() && shape[i + 2] == '}') {
            const std::size_t count = static_cast<std::size_t>(shape[i + 1] - '0');
            groups.emplace_back(digits.substr(used, count));
            out += groups.back();
            used += count;
            i += 2;
        } else {
            out += shape[i];
        }
    }
    return out;
}

void checkShapes(std::string_view input, std::string_view before) {
    const std::string words = wordsBefore(before);
    // A secret of 6 letters and digits or more, which no mask spells.
    const std::string secret = "Q" + kept(input, false).substr(0, 24) + "7z";
    for (std::string_view shape : kSecretShapes) {
        const std::string text = words + filled(shape, secret);
        const std::string masked = koz_log::redacted(text);
        FUZZ_CHECK(masked.find(secret) == std::string::npos, text + " → " + masked);
        const std::string link = koz_log::redacted("open : " + koz_log::redactedLink("koz://web?note=x&" + filled(shape, secret)));
        FUZZ_CHECK(link.find(secret) == std::string::npos, std::string(shape) + " → " + link);
    }

    // An address's host stays after the password that is masked.
    const std::string login = wordsNamingNoSecret(words) + "https://kim:" + secret + "@api.example.com/v2/login";
    const std::string loginMasked = koz_log::redacted(login);
    FUZZ_CHECK(loginMasked.ends_with("https://kim:<redacted>@api.example.com/v2/login"), login + " → " + loginMasked);

    std::string digits = kept(input, true) + "48151623420";
    for (std::string_view shape : kPhoneShapes) {
        std::vector<std::string> groups;
        const std::string text = words + filledPhone(shape, digits, groups);
        const std::string masked = koz_log::redacted(text);
        // The last group is four digits that no words before hold.
        FUZZ_CHECK(masked.find(groups.back()) == std::string::npos, text + " → " + masked);
    }

    for (std::string_view shape : kCodeShapes) {
        std::vector<std::string> groups;
        const std::string text = words + filledPhone(shape, digits, groups);
        const std::string masked = koz_log::redacted(text);
        for (const std::string& group : groups) FUZZ_CHECK(masked.find(group) == std::string::npos, text + " → " + masked);
    }

    // What holds no secret stays as written: ids, counts, a date, a time, a
    // price, a route, a time stamp in milliseconds and dashes of prose. An
    // id is shorter than a card number.
    const std::string id = "1" + kept(input, true).substr(0, 11);
    // Its month "9x" is no date of birth, so it cannot read as a resident
    // registration number.
    const std::string stamp = "179" + (kept(input, true) + "0000000000").substr(0, 10);
    const std::string plain = wordsNamingNoSecret(words) + "offer " + id + " page=2 per=20, ₩ 35,000 on 2026-12-17 13:50, koz://offers/" + id +
                              "?city=tokyo&page=2, saved at " + stamp + ", sign-in - sign-out took 120 ms, columns: id | token | created_at";
    FUZZ_CHECK(koz_log::redacted(plain) == plain, plain + " → " + koz_log::redacted(plain));
}

std::string loggedLine(const std::function<void()>& log) {
    ScopedKOZLogCapture capture;
    log();
    return capture.lines().empty() ? std::string() : capture.lines().front();
}

// Keys that end one argument of a line, their value the next argument:
// with a sign, and as an argument of their own.
constexpr const char* kKeyArguments[] = {
    "password:", "token =", "access_token=", "비밀번호는", "인증번호", "[password]", "Bearer", "otp", "PIN :",
    "password", "비밀번호", "token", "verification", "인증", "passport", "sms code", "bank account", "계좌",
};

// A line of several arguments: words, a key, its secret as a text or as a
// number, then any text; and a line of ordinary arguments, which stays.
void checkArguments(std::string_view input, std::string_view before) {
    const std::string words = wordsBefore(before);
    const std::string after = wordsBefore(input.substr(std::min<std::size_t>(input.size(), 40)));
    const std::string secret = "Q" + kept(input, false).substr(0, 24) + "7z";
    std::uint64_t number = 100000;
    for (char c : input.substr(0, 12)) number = number * 31 + static_cast<unsigned char>(c);
    number = 100000 + number % 900000000000ULL;
    const std::string digits = std::to_string(number);
    for (const char* key : kKeyArguments) {
        const std::string text = loggedLine([&] { KOZLog(words, key, secret, after); });
        FUZZ_CHECK(occurrences(text, secret) == 0, text);
        const std::string numeric = loggedLine([&] { KOZLog(words, key, number, after); });
        FUZZ_CHECK(occurrences(numeric, digits) == 0, numeric);
    }
    const std::string literal = loggedLine([&] { KOZLog(koz_log::Literal("password:"), secret); });
    FUZZ_CHECK(occurrences(literal, secret) == 0, literal);

    const std::string id = "1" + kept(input, true).substr(0, 11);
    const std::string plainWords = wordsNamingNoSecret(words);
    const std::string plain = loggedLine([&] { KOZLog(plainWords + "offer", std::stoll(id), "page", 2, "₩ 35,000 on 2026-12-17 13:50"); });
    const std::string expected = "[" + koz_log::quotedText(plainWords + "offer") + ", " + id + R"(, "page", 2, "₩ 35,000 on 2026-12-17 13:50"])";
    FUZZ_CHECK(plain == expected, plain + " ≠ " + expected);

    // Ordinary numbers after words: after a word that is no key, and after a
    // key that is an ordinary word too but has no sign, a count stays.
    const std::string count = std::to_string(number % 100000);
    const std::string counted = loggedLine([&] { KOZLog(plainWords + "card", number % 100000, "of", 10, "layout pass", 2); });
    const std::string countedLine = "[" + koz_log::quotedText(plainWords + "card") + ", " + count +
                                    R"(, "of", 10, "layout pass", 2])";
    FUZZ_CHECK(counted == countedLine, counted + " ≠ " + countedLine);
    const std::string sentence = plainWords + "pin " + count + " tapped, 카드 " + count + "장, 메일함 " + count + "개";
    FUZZ_CHECK(koz_log::redacted(sentence) == sentence, sentence + " → " + koz_log::redacted(sentence));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);
    const std::string whole = koz_log::redacted(input);
    (void)koz_log::isSecretKey(input);
    // No e-mail address or telephone number survives, whatever the text.
    FUZZ_CHECK(!koz_log::holdsShape(whole), std::string(input) + " → " + whole);

    const auto p = fuzz::pieces(input, 2);
    checkShapes(p[0], p[1]);
    checkArguments(p[0], p[1]);
    const std::string& secret = p[0];
    const std::string& before = p[1];
    if (secret.empty() || looksMasked(secret)) return 0;

    // As JSON text.
    const std::string json = JSON::object({{"password", JSON(secret)}}).rawString();
    FUZZ_CHECK(koz_log::redacted(json) == R"({"password":"<redacted>"})", json);

    // As JSON inside a printed text, after anything: the secret as written
    // there shows no more often than the rest of the text holds it anyway.
    const std::string written = JSON(secret).rawString();
    const std::string printedSecret = koz_log::quotedText(written.substr(1, written.size() - 2));
    const std::string needle = printedSecret.substr(1, printedSecret.size() - 2);
    const std::string printed = koz_log::quotedText(before + json);
    const std::string reference = koz_log::quotedText(before + R"({"password":"<redacted>"})");
    const std::string masked = koz_log::redacted(printed);
    // Text before that opens a value of its own which JSON does not close
    // (a form value ends at its first "&", a single-quoted one at the next
    // "'") can end inside the secret; the JSON is then no JSON to the reader.
    const bool openValueBefore = before.find_first_of("='") != std::string::npos;
    FUZZ_CHECK(openValueBefore || occurrences(masked, needle) <= occurrences(reference, needle),
               printed + " → " + masked);

    // As a printed map.
    const std::string described = Variant(Variant::Map{{"token", secret}}).describe();
    FUZZ_CHECK(koz_log::redacted(described) == R"({"token": "<redacted>"})", described);

    // As a form pair: a value holds no "&" and no line break there. Blanks
    // before the value stay, as they are no part of it; so does a ">" right
    // after the "=", which makes the arrow of "key => value".
    std::size_t start = 0;
    while (start < secret.size()) {
        if (secret[start] == ' ' || secret[start] == '\t') ++start;
        else if (const std::size_t space = koz_log::reading::unicodeSpaceLength(secret, start)) start += space;
        else break;
    }
    const std::string_view value = std::string_view(secret).substr(start);
    if (secret.find_first_of("&\r\n") == std::string::npos && !looksMasked(value) && !secret.starts_with('>')) {
        const std::string form = "a=1&access_token=" + secret;
        const std::string maskedForm = koz_log::redacted(form);
        const std::string expected = "a=1&access_token=" + secret.substr(0, start) + (value.empty() ? "" : "<redacted>");
        FUZZ_CHECK(maskedForm == expected, form + " → " + maskedForm);
    }
    return 0;
}
