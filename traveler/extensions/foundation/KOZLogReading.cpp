#include "traveler/extensions/foundation/KOZLogReading.h"

#include "traveler/extensions/foundation/KOZLog.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace koz_log::reading {

bool isKeyChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || c == '_' || c == '-' || c == '.';
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::size_t backslashRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] == '\\') ++end;
    return end - from;
}

std::size_t lineEnd(std::string_view text, std::size_t from) {
    const auto end = text.find_first_of("\r\n", from);
    return end == std::string_view::npos ? text.size() : end;
}

namespace {

bool isWideDashSign(std::string_view rest) { return rest.starts_with("–") || rest.starts_with("—"); }

bool isASCIIDigit(char c) { return c >= '0' && c <= '9'; }

// A digit at `at`, ASCII or full-width ("１"): its length in bytes, 0 when
// none is there.
std::size_t codeDigitLength(std::string_view text, std::size_t at) {
    if (at < text.size() && isASCIIDigit(text[at])) return 1;
    const auto byte = [&](std::size_t k) { return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0; };
    return byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x90 && byte(2) <= 0x99 ? 3 : 0;
}

// The same for the digit that ends right before `end`.
std::size_t codeDigitLengthBefore(std::string_view text, std::size_t end) {
    if (end >= 1 && isASCIIDigit(text[end - 1])) return 1;
    return end >= 3 && codeDigitLength(text, end - 3) == 3 ? 3 : 0;
}

// A "\u0070" escape at `at`, behind any run of backslashes (a printed text
// doubles them): its length, 0 when none is there.
std::size_t unicodeEscapeLength(std::string_view line, std::size_t at) {
    const std::size_t run = backslashRun(line, at);
    if (run == 0 || at + run + 5 > line.size() || line[at + run] != 'u') return 0;
    for (std::size_t k = at + run + 1; k < at + run + 5; ++k) {
        if (!std::isxdigit(static_cast<unsigned char>(line[k]))) return 0;
    }
    return run + 5;
}

// A sign of more than one byte that ends a key word glued to it
// ("password：sunshine"): "：", "＝", "→", "–", "—".
std::size_t wideSignAt(std::string_view line, std::size_t at) {
    const std::string_view rest = line.substr(at);
    return rest.starts_with("：") || rest.starts_with("＝") || rest.starts_with("→") || isWideDashSign(rest) ? 3 : 0;
}

// Nothing but a blank or a line's end after the sign's `length` bytes.
bool standsAsAWord(std::string_view rest, std::size_t length) {
    return rest.size() == length || isBlank(rest[length]) || rest[length] == '\n' || rest[length] == '\r';
}

// The word before the blanks before `at` (a key, with any quotes) follows a
// "|" and blanks: it is one of the items of a list split by "|".
bool followsAPipeItem(std::string_view line, std::size_t at) {
    while (at > 0 && isBlank(line[at - 1])) --at;
    while (at > 0 && !isBlank(line[at - 1]) && line[at - 1] != '|') --at;
    if (at == 0 || !isBlank(line[at - 1])) return false;
    while (at > 0 && isBlank(line[at - 1])) --at;
    return at > 0 && line[at - 1] == '|';
}

bool isSentenceComma(std::string_view line, std::size_t at) {
    return (line[at] == ',' || line[at] == ';') && at + 1 < line.size() && isBlank(line[at + 1]);
}

// A key word at `at` followed by its sign: the start of the next pair.
bool startsAKeyWithItsSign(std::string_view line, std::size_t at) {
    const std::size_t end = keyWordEnd(line, at);
    if (end == at || !isSecretKey(keyWordText(line.substr(at, end - at)))) return false;
    std::size_t sign = end;
    while (sign < line.size() && isBlank(line[sign])) ++sign;
    const KeySign read = keySign(line, sign);
    return read.length > 0 && !read.weak;
}

std::size_t trimmedEnd(std::string_view line, std::size_t from, std::size_t end) {
    while (end > from && isBlank(line[end - 1])) --end;
    return end;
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

}  // namespace

std::size_t keyWordEnd(std::string_view line, std::size_t at) {
    while (at < line.size()) {
        if (wideSignAt(line, at)) break;
        if (isKeyChar(line[at])) ++at;
        else if (const std::size_t escape = unicodeEscapeLength(line, at)) at += escape;
        else break;
    }
    return at;
}

std::string keyWordText(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t escape = unicodeEscapeLength(word, i);
        if (!escape) {
            out += word[i++];
            continue;
        }
        const unsigned code = static_cast<unsigned>(std::stoul(std::string(word.substr(i + escape - 4, 4)), nullptr, 16));
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        i += escape;
    }
    return out;
}

std::size_t unicodeSpaceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0; };
    if (byte(0) == 0xC2 && byte(1) == 0xA0) return 2;  // no-break space
    if (byte(0) == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;  // ogham space mark
    if (byte(0) == 0xE2 && byte(1) == 0x80 && ((byte(2) >= 0x80 && byte(2) <= 0x8A) || byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF))
        return 3;  // U+2000..U+200A, the line and paragraph separators, the narrow no-break space
    if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // medium mathematical space
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // ideographic space
    return 0;
}

std::size_t unicodeDashLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0; };
    if (byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) >= 0x90 && byte(2) <= 0x95) return 3;  // U+2010..U+2015
    if (byte(0) == 0xE2 && byte(1) == 0x88 && byte(2) == 0x92) return 3;  // minus sign
    if (byte(0) == 0xEF && byte(1) == 0xB9 && (byte(2) == 0x98 || byte(2) == 0xA3)) return 3;  // small em dash, small hyphen-minus
    if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) == 0x8D) return 3;  // full-width hyphen-minus
    return 0;
}

KeySign keySign(std::string_view line, std::size_t at) {
    const std::string_view rest = line.substr(std::min(at, line.size()));
    if (rest.starts_with("=>") || rest.starts_with("->")) return {2};
    if (isWideDashSign(rest)) return {3, false, true};
    if (const std::size_t wide = wideSignAt(rest, 0)) return {wide};
    if (rest.starts_with(':')) return {1};
    if (rest.starts_with('=')) return {1, true};
    if (rest.starts_with('|')) {
        // After a key that is itself one of the items "|" splits, between
        // blanks, it goes on splitting the items of a list or the columns of
        // a table ("columns: id | token | created_at"); elsewhere it pairs a
        // key and its value ("password|hunter22", "password | hunter").
        const bool splitsItems = at > 0 && isBlank(line[at - 1]) && standsAsAWord(rest, 1) && followsAPipeItem(line, at);
        return splitsItems ? KeySign{1, false, true, '|'} : KeySign{1};
    }
    if (rest.starts_with('/')) return {1, false, true, '/'};
    if (rest.starts_with('(')) return {1, false, true, ')'};
    // A dash is a sign only as a word of its own: "password - sunshine1",
    // "code \u2010 482913".
    const std::size_t dash = rest.starts_with('-') ? 1 : unicodeDashLength(rest, 0);
    if (dash && standsAsAWord(rest, dash)) return {dash, false, true};
    return {};
}

bool readsAsAValue(std::string_view word) {
    if (word.find_first_of("0123456789@#$%^&*+=~|") != std::string_view::npos) return true;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (codeDigitLength(word, at)) return true;
    }
    return false;
}

bool readsAsAValueAfterAWeakSign(std::string_view word) {
    if (readsAsAValue(word)) return true;
    if (word.size() < 16) return false;
    bool upper = false, lower = false;
    for (char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (!(std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')) return false;
        upper = upper || std::isupper(byte);
        lower = lower || std::islower(byte);
    }
    return upper && lower;
}

std::size_t blanksAndBreaksEnd(std::string_view line, std::size_t from) {
    while (from < line.size() && (isBlank(line[from]) || line[from] == '\n' || line[from] == '\r')) ++from;
    return from;
}

std::size_t bareValueEnd(std::string_view line, std::size_t from, std::size_t to) {
    std::size_t at = from;
    // A quote the value opens holds what follows up to its close: a comma
    // there is no sentence's ("{\"password\":\", x\"}" is one value). Only
    // quotes of the level of the first count, each level a run of 2^n - 1
    // backslashes before it.
    bool quoted = false;
    std::size_t level = 0;  // the first quote's backslashes, plus one
    const auto step = [&] {
        if (line[at] == '"') {
            std::size_t run = 0;
            while (run < at - from && line[at - 1 - run] == '\\') ++run;
            if ((run & (run + 1)) == 0 && (level == 0 || level == run + 1)) {
                level = run + 1;
                quoted = !quoted;
            }
        }
        ++at;
    };
    // The first word is the value's.
    while (at < to && !isBlank(line[at]) && !isSentenceComma(line, at)) step();
    while (at < to) {
        if (!quoted && isSentenceComma(line, at)) return at;
        if (!quoted && isBlank(line[at - 1]) && !isBlank(line[at]) && startsAKeyWithItsSign(line, at))
            return trimmedEnd(line, from, at);
        step();
    }
    return to;
}

std::size_t literalValueEnd(std::string_view line, std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; ++at) {
        if (at > from && isKeyChar(line[at - 1])) continue;
        const std::size_t end = std::min(keyWordEnd(line, at), to);
        if (end > at && at > from && isSecretKey(keyWordText(line.substr(at, end - at)))) return trimmedEnd(line, from, at);
        if (end > at) at = end - 1;
    }
    return to;
}

std::size_t codeDigitsEnd(std::string_view line, std::size_t from) {
    std::size_t at = from;
    std::size_t digits = 0;
    while (true) {
        const std::size_t groupStart = at;
        while (const std::size_t digit = codeDigitLength(line, at)) {
            at += digit;
            ++digits;
        }
        if (at == groupStart) break;
        if (at + 1 < line.size() && line[at] == ' ' && codeDigitLength(line, at + 1)) ++at;
        else break;
    }
    if (digits < 4 || digits > 8) return 0;
    // Glued to more it is part of a longer word or number; a full stop
    // with no digit after it ends a sentence.
    const bool glued = at < line.size() && isKeyChar(line[at]) &&
                       !(line[at] == '.' && (at + 1 >= line.size() || !isASCIIDigit(line[at + 1])));
    return glued ? 0 : at;
}

namespace {

bool isLogQuoteByte(char c) { return c == '"' || c == '\'' || c == '\\'; }

}  // namespace

std::pair<std::size_t, std::size_t> oneTimeCodeAfter(std::string_view line, std::size_t wordStart, std::size_t wordEnd) {
    const std::string word = lowered(line.substr(wordStart, wordEnd - wordStart));
    if (word != "code" && word != "sms" && word != "코드") return {};
    std::size_t at = wordEnd;
    while (at < line.size() && isLogQuoteByte(line[at])) ++at;
    at = blanksAndBreaksEnd(line, at);
    if (const KeySign sign = keySign(line, at); sign.length) {
        at = blanksAndBreaksEnd(line, at + sign.length);
    } else if (lowered(line.substr(at, 2)) == "is" && at > wordEnd && at + 2 < line.size() && isBlank(line[at + 2])) {
        at = blanksAndBreaksEnd(line, at + 2);
    } else if (at == wordEnd) {
        return {};
    }
    while (at < line.size() && isLogQuoteByte(line[at])) ++at;
    const std::size_t end = codeDigitsEnd(line, at);
    if (end == 0) return {};
    return {at, end};
}

std::pair<std::size_t, std::size_t> gluedOneTimeCode(std::string_view word) {
    std::size_t end = word.size();
    while (end > 0 && word[end - 1] == '.') --end;
    std::size_t start = end;
    std::size_t digits = 0;
    while (const std::size_t digit = codeDigitLengthBefore(word, start)) {
        start -= digit;
        ++digits;
    }
    if (digits < 4 || digits > 8) return {};
    // Between the name and the code: "-", "_" or any dash ("code\u2010482913").
    std::size_t nameEnd = start;
    while (nameEnd > 0) {
        if (word[nameEnd - 1] == '-' || word[nameEnd - 1] == '_') --nameEnd;
        else if (nameEnd >= 3 && unicodeDashLength(word, nameEnd - 3) == 3) nameEnd -= 3;
        else break;
    }
    const std::string name = lowered(word.substr(0, nameEnd));
    constexpr std::string_view kCodeNames[] = {"code", "sms", "otp", "verification", "인증", "인증번호", "코드", "인증코드"};
    if (std::find(std::begin(kCodeNames), std::end(kCodeNames), name) == std::end(kCodeNames)) return {};
    return {start, end};
}

std::optional<std::size_t> quoteLevel(std::size_t backslashes) {
    for (std::size_t level = 0; level < 8; ++level) {
        if (backslashes == (std::size_t{1} << level) - 1) return level;
    }
    return std::nullopt;
}

std::optional<Opening> openingQuote(std::string_view value) {
    if (value.starts_with('\'')) return Opening{1, 0, '\''};
    const std::size_t run = backslashRun(value, 0);
    if (run >= value.size() || value[run] != '"') return std::nullopt;
    auto level = quoteLevel(run);
    if (!level) return std::nullopt;
    return Opening{run + 1, *level, '"'};
}

std::size_t quotedValueEnd(std::string_view line, std::size_t from, std::size_t level, char quote) {
    std::vector<char> closers(level, '"');
    closers.push_back(quote);
    return LevelReader(line, from, std::move(closers)).end();
}

}  // namespace koz_log::reading
