#include "traveler/extensions/foundation/KOZLogReading.h"

#include "traveler/extensions/foundation/KOZLog.h"

#include <cctype>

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
// ("password：sunshine"): "：", "→", "–", "—".
std::size_t wideSignAt(std::string_view line, std::size_t at) {
    const std::string_view rest = line.substr(at);
    return rest.starts_with("：") || rest.starts_with("→") || rest.starts_with("–") || rest.starts_with("—") ? 3 : 0;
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
    bool formPair = false;
    return signLength(line, sign, formPair) > 0;
}

std::size_t trimmedEnd(std::string_view line, std::size_t from, std::size_t end) {
    while (end > from && isBlank(line[end - 1])) --end;
    return end;
}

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

std::size_t signLength(std::string_view line, std::size_t at, bool& formPair) {
    formPair = false;
    const std::string_view rest = line.substr(std::min(at, line.size()));
    if (rest.starts_with("=>") || rest.starts_with("->")) return 2;
    if (const std::size_t wide = wideSignAt(rest, 0)) return wide;
    if (rest.starts_with(':')) return 1;
    if (rest.starts_with('=')) {
        formPair = true;
        return 1;
    }
    // A dash is a sign only as a word of its own: "password - sunshine1".
    if (rest.starts_with('-') && (rest.size() == 1 || isBlank(rest[1]) || rest[1] == '\n' || rest[1] == '\r')) return 1;
    return 0;
}

std::size_t blanksAndBreaksEnd(std::string_view line, std::size_t from) {
    while (from < line.size() && (isBlank(line[from]) || line[from] == '\n' || line[from] == '\r')) ++from;
    return from;
}

std::size_t bareValueEnd(std::string_view line, std::size_t from, std::size_t to) {
    std::size_t at = from;
    // The first word is the value's.
    while (at < to && !isBlank(line[at]) && !isSentenceComma(line, at)) ++at;
    while (at < to) {
        if (isSentenceComma(line, at)) return at;
        if (isBlank(line[at - 1]) && !isBlank(line[at]) && startsAKeyWithItsSign(line, at)) return trimmedEnd(line, from, at);
        ++at;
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

std::pair<std::size_t, std::size_t> codeIsValue(std::string_view line, std::size_t codeStart, std::size_t codeEnd) {
    if (lowered(line.substr(codeStart, codeEnd - codeStart)) != "code") return {};
    std::size_t at = blanksAndBreaksEnd(line, codeEnd);
    if (at == codeEnd || lowered(line.substr(at, 2)) != "is" || at + 2 >= line.size() || !isBlank(line[at + 2])) return {};
    const std::size_t from = blanksAndBreaksEnd(line, at + 2);
    std::size_t end = from;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    const bool ends = end == line.size() || !isKeyChar(line[end]) || line[end] == '.';
    if (end - from < 4 || end - from > 8 || !ends) return {};
    return {from, end};
}

}  // namespace koz_log::reading
