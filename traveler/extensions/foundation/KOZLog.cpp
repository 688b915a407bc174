#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/foundation/system/DataDirectory.h"
#include "platform/text/NumberText.h"
#include "traveler/extensions/foundation/KOZLogShapes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <mutex>
#include <optional>
#include <vector>

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

KOZLogSink& currentSink() {
    static KOZLogSink sink;
    return sink;
}

// A byte of a key: ASCII letters and digits, "_ - .", and every byte of a
// non-ASCII character, so that Korean keys (비밀번호, 휴대폰) are words too.
bool isKeyChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || c == '_' || c == '-' || c == '.';
}

bool isLogBlank(char c) { return c == ' ' || c == '\t'; }

std::string lowerLogText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A key cut into lower-case words at separators and at the humps of camel
// case: "emailAddress" → email, address; "user_pwd" → user, pwd.
std::vector<std::string> logKeyWords(std::string_view key) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const auto byte = static_cast<unsigned char>(c);
        if (!(byte >= 0x80 || std::isalnum(byte))) {
            flush();
            continue;
        }
        if (i > 0 && std::isupper(byte)) {
            const auto before = static_cast<unsigned char>(key[i - 1]);
            const bool nextLower = i + 1 < key.size() && std::islower(static_cast<unsigned char>(key[i + 1]));
            if (std::islower(before) || std::isdigit(before) || (std::isupper(before) && nextLower)) flush();
        }
        word += static_cast<char>(std::tolower(byte));
    }
    flush();
    return words;
}

// Short names of a secret or a contact, which are one only as a word of
// their own ("pin", not "shipping"; "tel", not "hotel"), alone or followed
// by words that only say which form it takes ("tel_no", "sessionId").
constexpr std::string_view kSecretShortNames[] = {
    "pwd", "pw", "pass", "pin", "otp", "sid", "tel", "mail", "email", "mobile", "hp", "cvc", "cvv", "csc",
    "session", "ssn", "creds",
};
constexpr std::string_view kSecretNameForms[] = {
    "no", "nr", "num", "number", "addr", "address", "code", "id", "key", "value", "val", "text", "hash",
};

bool isSecretNameForm(std::string_view word) {
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return true;
    return std::ranges::find(kSecretNameForms, word) != std::end(kSecretNameForms);
}

bool isShortSecretName(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        bool named = false;
        for (std::string_view name : kSecretShortNames) {
            if (!word.starts_with(name)) continue;
            const std::string_view rest = std::string_view(word).substr(name.size());
            if (rest.empty() || isSecretNameForm(rest)) named = true;
        }
        if (!named) continue;
        if (std::all_of(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end(),
                        [](const std::string& after) { return isSecretNameForm(after); }))
            return true;
    }
    return false;
}

// The words that name the form of a value: "verification code", "phone
// number", "휴대폰 번호" are keys of two words, read with the word before.
bool namesAForm(std::string_view word) {
    const std::string lower = lowerLogText(word);
    return lower == "code" || lower == "number" || lower == "no" || lower == "num" || lower == "address" ||
           lower == "번호" || lower == "주소" || lower == "코드";
}

// Link schemes whose address is a contact itself: "tel:010…", "mailto:anna@…".
bool isContactScheme(std::string_view word) {
    const std::string lower = lowerLogText(word);
    return lower == "tel" || lower == "mailto" || lower == "sms" || lower == "callto" || lower == "facetime";
}

// Where a contact link's address ends: at a blank, the query, a pair's end,
// a quote or a closing bracket.
std::size_t contactAddressEnd(std::string_view line, std::size_t from) {
    const auto end = line.find_first_of(" \t\r\n?&\"'\\<>()[]{},;", from);
    return end == std::string_view::npos ? line.size() : end;
}

std::string lowerWithoutSeparators(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '_' || c == '-' || c == '.') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}



constexpr std::string_view kMask = "<redacted>";
constexpr std::string_view kSecretMask = "****";

// The length of a mask made already at the start of `value`: "<redacted>",
// the redaction's "****(12)" or its secret's "****"; 0 when it does not
// start with one.
std::size_t leadingMaskLength(std::string_view value) {
    if (value.starts_with(kMask)) return kMask.size();
    if (!value.starts_with(kSecretMask)) return 0;
    if (!value.starts_with("****(")) return kSecretMask.size();
    std::size_t end = 5;
    while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
    if (end == 5 || end >= value.size() || value[end] != ')') return kSecretMask.size();
    return end + 1;
}

// A value masked already, whole.
bool isMask(std::string_view value) { return !value.empty() && leadingMaskLength(value) == value.size(); }

// What a mask made already becomes under a secret key: a length there is the
// secret's length, so "****(12)" loses it.
std::string_view secretMaskFor(std::string_view mask) { return mask == kMask ? kMask : kSecretMask; }

// What may follow a value that ends there: the text after it is no part of it.
bool endsAValue(std::string_view text, std::size_t at) {
    return at >= text.size() || std::string_view(",;&}]) \t\r\n").find(text[at]) != std::string_view::npos;
}

std::size_t backslashRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] == '\\') ++end;
    return end - from;
}

// A quote preceded by 2^n - 1 backslashes opens or closes a text quoted
// inside n levels of quoting (0: as it stands, 1: inside a printed JSON
// text...). Other runs are no quote of that kind.
std::optional<std::size_t> quoteLevel(std::size_t backslashes) {
    for (std::size_t level = 0; level < 8; ++level) {
        if (backslashes == (std::size_t{1} << level) - 1) return level;
    }
    return std::nullopt;
}

struct Opening {
    std::size_t length;  // bytes of the opening quote, its backslashes included
    std::size_t level;   // quoting levels the quote itself sits in
    char quote;
};

std::optional<Opening> openingQuote(std::string_view value) {
    if (value.starts_with('\'')) return Opening{1, 0, '\''};
    const std::size_t run = backslashRun(value, 0);
    if (run >= value.size() || value[run] != '"') return std::nullopt;
    auto level = quoteLevel(run);
    if (!level) return std::nullopt;
    return Opening{run + 1, *level, '"'};
}

// Reads a text from `from` as the characters of a value quoted inside
// `closers.size()` levels: each level undoes one round of backslash escapes
// and ends at its own unescaped closing quote. Gives the position in `text`
// where the innermost level ends (its closing quote, or the closing quote of
// a level around it, or the end of the text).
class LevelReader {
public:
    LevelReader(std::string_view text, std::size_t from, std::vector<char> closers)
        : text_(text), pos_(from), closers_(std::move(closers)) {}

    std::size_t end() {
        char c = 0;
        std::size_t at = 0;
        while (next(closers_.size(), c, at)) {}
        return end_;
    }

private:
    bool next(std::size_t level, char& c, std::size_t& at) {
        if (level == 0) {
            if (pos_ >= text_.size()) {
                end_ = text_.size();
                return false;
            }
            at = pos_;
            c = text_[pos_++];
            return true;
        }
        char first = 0;
        std::size_t firstAt = 0;
        if (!next(level - 1, first, firstAt)) return false;
        if (first == '\\') {
            std::size_t escapedAt = 0;
            if (!next(level - 1, c, escapedAt)) return false;
            at = firstAt;
            return true;
        }
        if (first == closers_[level - 1]) {
            end_ = firstAt;
            return false;
        }
        c = first;
        at = firstAt;
        return true;
    }

    std::string_view text_;
    std::size_t pos_;
    std::vector<char> closers_;
    std::size_t end_ = 0;
};

std::size_t quotedValueEnd(std::string_view line, std::size_t from, std::size_t level, char quote) {
    std::vector<char> closers(level, '"');
    closers.push_back(quote);
    return LevelReader(line, from, std::move(closers)).end();
}

bool isScalarChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// A JSON number, true or false.
bool isJSONScalar(std::string_view word) {
    if (word == "true" || word == "false") return true;
    if (word.empty() || !(word[0] == '-' || std::isdigit(static_cast<unsigned char>(word[0])))) return false;
    for (char c : word) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return false;
        }
    }
    return true;
}

std::size_t lineEnd(std::string_view text, std::size_t from) {
    const auto end = text.find_first_of("\r\n", from);
    return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

namespace koz_log {

// Compared without case and without "_", "-" or "." so that access_token,
// accessToken and KOZ-API-Auth-Token all match.
bool isSecretKey(std::string_view key) {
    static constexpr std::string_view kParts[] = {
        "token",       "password",      "passwd",    "passcode",    "secret",      "verificationcode", "verifycode",
        "authcode",    "certcode",      "accountnumber", "accountno", "bankaccount", "bankcode",
        "authorization", "devicekey",   "receivername", "pushkey",  "apikey",      "privatekey",
        "credential",  "cookie",        "sessionid", "sessid",      "onetime",     "securitycode",
        // Card fields (card, card_number, ispCardNo) and the codes that are worth money or a sign-up.
        "card",        "couponcode",    "invitecode", "invitefriendcode", "invitationcode", "referralcode",
        // Telephone numbers are personal data: phone_number, mobilePhone, cellphone, mobile_no.
        "phone",       "mobilenumber",  "mobileno",  "emailaddress",
        // The same in Korean: password, verification number and code, security code, PIN, mobile and
        // telephone, contact, e-mail, token, session, cookie, card and account numbers, resident number,
        // coupon and invitation codes.
        "비밀번호", "비번", "암호", "패스워드", "인증번호", "인증코드", "보안코드", "핀번호", "휴대폰", "핸드폰",
        "휴대전화", "전화", "연락처", "메일", "토큰", "세션", "쿠키", "카드", "계좌", "주민번호", "주민등록번호",
        "쿠폰번호", "쿠폰코드", "초대코드",
    };
    const std::string folded = lowerWithoutSeparators(key);
    // A position is personal: the coordinates the feed and nearby requests send.
    if (folded == "lat" || folded == "lng") return true;
    for (auto part : kParts) {
        if (folded.find(part) != std::string::npos) return true;
    }
    // An address itself ("email", "user[email]") but not a setting about
    // mail ("email_subscription").
    if (folded.ends_with("email") || folded.ends_with("email]")) return true;
    return isShortSecretName(logKeyWords(key));
}

std::string quotedText(std::string_view text) { return Variant::quoted(text); }

std::string real(double value) { return text::doubleDescription(value); }

}  // namespace koz_log

namespace {

// Past the blanks from `from`: spaces and tabs, and between a key and its
// ":" or "=" also tabs escaped in a printed text ("\\t"); after it an
// escape is the value's first character.
std::size_t logBlanksEnd(std::string_view line, std::size_t from, bool escapedTabs) {
    while (from < line.size()) {
        if (isLogBlank(line[from])) ++from;
        else if (escapedTabs && line.substr(from).starts_with("\\t") && backslashRun(line, from) == 1) from += 2;
        else break;
    }
    return from;
}

bool isLogQuoteChar(char c) { return c == '"' || c == '\'' || c == '\\'; }

// The word of key bytes that ends right before `end`, skipping one blank.
std::string_view logWordBefore(std::string_view line, std::size_t end) {
    if (end == 0 || !isLogBlank(line[end - 1])) return {};
    std::size_t start = end - 1;
    while (start > 0 && isKeyChar(line[start - 1])) --start;
    return line.substr(start, end - 1 - start);
}

// A key of two or three words whose last names a form: "one-time code",
// "verification code", "휴대폰 번호".
bool isSecretWithWordsBefore(std::string_view line, std::size_t keyStart, std::string_view key) {
    if (!namesAForm(key)) return false;
    const std::string_view previous = logWordBefore(line, keyStart);
    if (previous.empty()) return false;
    if (koz_log::isSecretKey(std::string(previous) + std::string(key))) return true;
    const std::string_view first = logWordBefore(line, static_cast<std::size_t>(previous.data() - line.data()));
    return !first.empty() && koz_log::isSecretKey(std::string(first) + std::string(previous) + std::string(key));
}

// The span of the object around `at`, brackets counted: from its "{" to its
// "}", or the ends of the line where there is none.
std::pair<std::size_t, std::size_t> enclosingLogObject(std::string_view line, std::size_t at) {
    std::size_t open = 0;
    for (std::size_t p = at, depth = 0; p > 0; --p) {
        const char c = line[p - 1];
        if (c == '}') ++depth;
        if (c == '{' && depth-- == 0) {
            open = p - 1;
            break;
        }
    }
    std::size_t close = line.size();
    for (std::size_t p = at, depth = 0; p < line.size(); ++p) {
        if (line[p] == '{') ++depth;
        if (line[p] == '}' && depth-- == 0) {
            close = p;
            break;
        }
    }
    return {open, close};
}

// Where JSON names a field and gives its value apart
// ({"name":"password","value":"…"}): the start of each "value" key of an
// object whose "name" (or "key", "field", "param") is a secret's.
std::vector<std::size_t> namedSecretValueKeys(std::string_view line) {
    std::vector<std::size_t> keys;
    if (line.find('{') == std::string_view::npos) return keys;
    auto quotedWordAt = [&](std::size_t at, std::size_t& end) {
        end = at;
        while (end < line.size() && isKeyChar(line[end])) ++end;
        return at > 0 && end > at && isLogQuoteChar(line[at - 1]) && end < line.size() && isLogQuoteChar(line[end]);
    };
    for (std::size_t i = 0; i < line.size();) {
        if (!isKeyChar(line[i]) || (i > 0 && isKeyChar(line[i - 1]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t end = 0;
        const bool quoted = quotedWordAt(start, end);
        i = std::max(end, start + 1);
        const std::string label = lowerLogText(line.substr(start, end - start));
        if (!quoted || !(label == "name" || label == "key" || label == "field" || label == "param")) continue;
        std::size_t j = end;
        while (j < line.size() && isLogQuoteChar(line[j])) ++j;
        j = logBlanksEnd(line, j, true);
        if (j >= line.size() || (line[j] != ':' && line[j] != '=')) continue;
        ++j;
        while (j < line.size() && isLogBlank(line[j])) ++j;
        while (j < line.size() && isLogQuoteChar(line[j])) ++j;
        std::size_t nameEnd = 0;
        if (!quotedWordAt(j, nameEnd) || !koz_log::isSecretKey(line.substr(j, nameEnd - j))) continue;
        const auto [open, close] = enclosingLogObject(line, start);
        for (std::size_t k = open; k < close; ++k) {
            std::size_t valueEnd = 0;
            if (isKeyChar(line[k]) && !isKeyChar(line[k - (k > 0)]) && quotedWordAt(k, valueEnd)) {
                const std::string member = lowerLogText(line.substr(k, valueEnd - k));
                if (member == "value" || member == "val" || member == "content") keys.push_back(k);
            }
        }
    }
    std::ranges::sort(keys);
    return keys;
}

// Masks the values of secret keys, and the addresses of contact links.
std::string maskedByKeys(std::string_view line) {
    const std::vector<std::size_t> namedSecrets = namedSecretValueKeys(line);
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isKeyChar(line[i])) {
            out += line[i++];
            continue;
        }
        // A word: a possible key.
        const std::size_t keyStart = i;
        while (i < line.size() && isKeyChar(line[i])) ++i;
        const std::string_view key = line.substr(keyStart, i - keyStart);
        out.append(key);
        // "tel:010…", "mailto:anna@…": the address is the contact.
        if (isContactScheme(key) && i + 1 < line.size() && line[i] == ':' && !isLogBlank(line[i + 1])) {
            const std::size_t end = contactAddressEnd(line, i + 1);
            out += ':';
            if (end > i + 1) out += kMask;
            i = end;
            continue;
        }
        if (!koz_log::isSecretKey(key) && !std::ranges::binary_search(namedSecrets, keyStart) &&
            !isSecretWithWordsBefore(line, keyStart, key))
            continue;

        // Closing quotes (escaped ones too, as in a printed JSON text) or the
        // bracket of a nested form key (user[email]), blanks, then ":" or "=".
        std::size_t j = i;
        std::optional<std::size_t> keyLevel;
        while (j < line.size() && (line[j] == '"' || line[j] == '\'' || line[j] == '\\' || line[j] == ']')) {
            if (line[j] == '\\') {
                const std::size_t run = backslashRun(line, j);
                // A tab escaped in a printed text is a blank.
                if (run == 1 && j + 1 < line.size() && line[j + 1] == 't') break;
                if (j + run < line.size() && line[j + run] == '"') keyLevel = quoteLevel(run);
                j += run;
                continue;
            }
            if (line[j] != ']' && !keyLevel) keyLevel = 0;
            ++j;
        }
        j = logBlanksEnd(line, j, true);
        if (j >= line.size() || (line[j] != ':' && line[j] != '=')) continue;
        char assignment = line[j];
        ++j;
        // "=>" reads as ":": no form pair.
        if (assignment == '=' && j < line.size() && line[j] == '>') {
            assignment = ':';
            ++j;
        }
        j = logBlanksEnd(line, j, false);
        out.append(line.substr(i, j - i));
        i = j;

        // A form pair (a bare key and "=") has no quoting: its value runs to
        // "&" whatever it holds. Elsewhere a quoted value runs up to its
        // closing quote, read by the escapes of every quoting level it sits in.
        const bool formPair = assignment == '=' && !keyLevel;
        if (auto opening = formPair ? std::nullopt : openingQuote(line.substr(j))) {
            out.append(line.substr(j, opening->length));
            const std::size_t start = j + opening->length;
            const std::size_t end = quotedValueEnd(line, start, opening->level, opening->quote);
            // Text glued to the closing quote ("abc"def) is more of the same
            // value, not the next part of the line: it goes too.
            std::size_t after = end;
            while (after < line.size() && line[after] == '\\') ++after;
            if (after < line.size() && line[after] == opening->quote) ++after;
            if (end < line.size() && !endsAValue(line, after)) {
                out.resize(out.size() - opening->length);
                out += kMask;
                i = lineEnd(line, j);
                continue;
            }
            const std::string_view content = line.substr(start, end - start);
            if (isMask(content)) out.append(secretMaskFor(content));
            else if (!content.empty()) out += kMask;
            i = end;
            continue;
        }

        std::size_t end = j;
        if (keyLevel) {
            // A quoted key writes JSON: a bare value is a number, a flag or
            // null, which never holds a separator. Anything else runs to the end.
            while (end < line.size() && isScalarChar(line[end])) ++end;
            const std::string_view word = line.substr(j, end - j);
            const bool whole =
                end == line.size() || std::string_view(",}] \t\r\n\\\"").find(line[end]) != std::string_view::npos;
            // JSON's null is no value at all, unlike a text "null": nothing
            // to hide, and the line says there was none.
            if (whole && word == "null") {
                out.append(word);
                i = end;
                continue;
            }
            if (!whole || !isJSONScalar(word)) end = lineEnd(line, j);
        } else if (formPair) {
            // Form syntax: pairs are split by "&", which a value holds only encoded.
            while (end < line.size() && line[end] != '&' && line[end] != '\n' && line[end] != '\r') ++end;
        } else {
            end = lineEnd(line, j);
        }
        // A mask made already, followed by the rest of the line ("lng=**** }"),
        // ends the value there.
        if (const std::size_t mask = leadingMaskLength(line.substr(j, end - j)); mask && endsAValue(line, j + mask)) {
            end = j + mask;
        }
        const std::string_view value = line.substr(j, end - j);
        // A mask already made (by the request log, or here) stays, without
        // the length it may carry. Any other text is the secret, whatever it
        // reads like: "null", "nil", "0" and "false" are passwords as well.
        if (isMask(value)) out.append(secretMaskFor(value));
        else if (!value.empty()) out += kMask;
        i = end;
    }
    return out;
}

// An encoded address inside an encoded address inside ...: past this depth
// a run is read as it stands, so a crafted line cannot make the log recurse
// for ever.
constexpr int kPercentReadingDepth = 4;

std::string redactedAtDepth(std::string_view line, int depth);

// Runs of percent-encoded text, read again decoded. A run ends at a blank, a
// pair's "&" or a quote, which it holds only encoded. Its masked values are
// masked already as the text stands; what decoding reveals (a token in an
// encoded link, an encoded "@") is read in the decoded run, which then
// replaces the run. A run without a secret stays as it was written.
std::string readingEncodedRuns(std::string_view line, int depth) {
    if (depth >= kPercentReadingDepth || !koz_log::holdsPercentEscape(line)) return std::string(line);
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t end = line.find_first_of(" \t\r\n&\"'\\", i);
        if (end == i) {
            out += line[i++];
            continue;
        }
        if (end == std::string_view::npos) end = line.size();
        const std::string_view run = line.substr(i, end - i);
        if (koz_log::holdsPercentEscape(run)) {
            const std::string decoded = koz_log::percentDecoded(run);
            std::string read = redactedAtDepth(decoded, depth + 1);
            if (read == decoded) out.append(run);
            else out += read;
        } else {
            out.append(run);
        }
        i = end;
    }
    return out;
}

std::string redactedAtDepth(std::string_view line, int depth) {
    return koz_log::maskedContacts(readingEncodedRuns(maskedByKeys(line), depth), kMask);
}

}  // namespace

namespace koz_log {

std::string redacted(std::string_view line) { return redactedAtDepth(line, 0); }

void write(const std::vector<std::string>& elements) {
    std::string line = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i) line += ", ";
        line += elements[i];
    }
    line += "]";

    KOZLogSink sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) {
        sink(line);
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace koz_log

KOZLogSink setKOZLogSink(KOZLogSink sink) {
    std::lock_guard lock(sinkMutex());
    auto previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

namespace koz_log {

KOZLogSink fileSink(const std::string& path) {
    // The log holds what the developer asked for: it is private from its
    // first byte. Opened as every file of the data folder: what is no file
    // in its place (a pipe, a folder, a link) is set aside and a new log begun.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND;
    int fd = -1;
    std::string why;
    auto opened = DataDirectory::openFile(path, kFlags, fd, why);
    if (opened == DataDirectory::Open::unsound) {
        std::string error;
        if (auto aside = DataDirectory::setAside(path, {}, error)) {
            std::fprintf(stderr, "KOZLog: %s %s; set aside as %s, the log starts anew%s\n", path.c_str(), why.c_str(),
                         aside->c_str(), error.empty() ? "" : (" (" + error + ")").c_str());
            opened = DataDirectory::openFile(path, kFlags, fd, why);
        } else {
            why += " and cannot be set aside (" + error + ")";
        }
    }
    if (opened == DataDirectory::Open::file && ::fchmod(fd, 0600) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        opened = DataDirectory::Open::failed;
    }
    if (opened != DataDirectory::Open::file) {
        std::fprintf(stderr, "KOZLog: cannot keep the log in %s (%s); its lines are dropped\n", path.c_str(),
                     why.c_str());
        return [](const std::string&) {};
    }
    // Closed with the last copy of the sink.
    std::shared_ptr<int> file(new int(fd), [](int* owned) {
        ::close(*owned);
        delete owned;
    });
    return [file](const std::string& line) {
        const std::string text = line + "\n";
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(*file, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            written += static_cast<std::size_t>(n);
        }
    };
}

}  // namespace koz_log

ScopedKOZLogCapture::ScopedKOZLogCapture() {
    previous_ = setKOZLogSink([lines = lines_](const std::string& line) { lines->push_back(line); });
}

ScopedKOZLogCapture::~ScopedKOZLogCapture() { setKOZLogSink(std::move(previous_)); }
