#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/text/NumberText.h"
#include "traveler/extensions/foundation/KOZLogReading.h"
#include "traveler/extensions/foundation/KOZLogShapes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

namespace {

using namespace koz_log::reading;

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

KOZLogSink& currentSink() {
    static KOZLogSink sink;
    return sink;
}

// The words that name the form of a value: "verification code", "phone
// number", "bank account", "휴대폰 번호" are keys of two words, read with the
// word before.
bool namesAForm(std::string_view word) {
    const std::string lower = lowered(word);
    return lower == "code" || lower == "number" || lower == "no" || lower == "num" || lower == "address" || lower == "account" ||
           lower == "번호" || lower == "주소" || lower == "코드";
}

// Link schemes whose address is a contact itself: "tel:010…", "mailto:anna@…".
bool isContactScheme(std::string_view word) {
    const std::string lower = lowered(word);
    return lower == "tel" || lower == "mailto" || lower == "sms" || lower == "callto" || lower == "facetime";
}

// Where a contact link's address ends: at a blank, the query, a pair's end,
// a quote or a closing bracket.
std::size_t contactAddressEnd(std::string_view line, std::size_t from) {
    const auto end = line.find_first_of(" \t\r\n?&\"'\\<>()[]{},;", from);
    return end == std::string_view::npos ? line.size() : end;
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

// Whether line[from, to) holds only blanks and the closing brackets of
// brackets opened, and not yet closed, before `keyStart`: the end of the
// structure a value stands in, which no part of the value can be.
bool closesWhatWasOpened(std::string_view line, std::size_t keyStart, std::size_t from, std::size_t to) {
    std::string open;
    for (std::size_t k = 0; k < keyStart; ++k) {
        const char c = line[k];
        if (c == '{' || c == '[' || c == '(') open.push_back(c);
        else if ((c == '}' || c == ']' || c == ')') && !open.empty()) open.pop_back();
    }
    for (std::size_t k = from; k < to; ++k) {
        const char c = line[k];
        if (isBlank(c) || c == '\r' || c == '\n') continue;
        const char opener = c == '}' ? '{' : c == ']' ? '[' : c == ')' ? '(' : 0;
        if (opener == 0 || open.empty() || open.back() != opener) return false;
        open.pop_back();
    }
    return true;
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

}  // namespace

namespace koz_log {

std::string quotedText(std::string_view text) { return Variant::quoted(text); }

std::string real(double value) { return text::doubleDescription(value); }

}  // namespace koz_log

namespace {

// Past the blanks from `from`: spaces and tabs, and between a key and its
// ":" or "=" also tabs escaped in a printed text ("\\t"); after it an
// escape is the value's first character.
std::size_t logBlanksEnd(std::string_view line, std::size_t from, bool escapedTabs) {
    while (from < line.size()) {
        if (isBlank(line[from])) ++from;
        else if (escapedTabs && line.substr(from).starts_with("\\t") && backslashRun(line, from) == 1) from += 2;
        else break;
    }
    return from;
}

bool isLogQuoteChar(char c) { return c == '"' || c == '\'' || c == '\\'; }

// The word of key bytes that ends right before `end`, skipping one blank.
std::string_view logWordBefore(std::string_view line, std::size_t end) {
    if (end == 0 || !isBlank(line[end - 1])) return {};
    std::size_t start = end - 1;
    while (start > 0 && isKeyChar(line[start - 1])) --start;
    return line.substr(start, end - 1 - start);
}

// A key of two or three words whose last names a form: "one-time code",
// "verification code", "휴대폰 번호".
bool isSecretWithWordsBefore(std::string_view line, std::size_t keyStart, std::string_view key) {
    if (!namesAForm(key)) return false;
    // Read glued ("인증 번호" as 인증번호) and as words ("one-time code").
    const auto names = [](std::string_view words, std::string_view last) {
        return koz_log::isSecretKey(std::string(words) + std::string(last)) ||
               koz_log::isSecretKey(std::string(words) + " " + std::string(last));
    };
    const std::string_view previous = logWordBefore(line, keyStart);
    if (previous.empty()) return false;
    if (names(previous, key)) return true;
    const std::string_view first = logWordBefore(line, static_cast<std::size_t>(previous.data() - line.data()));
    return !first.empty() && names(std::string(first) + std::string(previous), key);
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
        const std::string label = lowered(line.substr(start, end - start));
        if (!quoted || !(label == "name" || label == "key" || label == "field" || label == "param")) continue;
        std::size_t j = end;
        while (j < line.size() && isLogQuoteChar(line[j])) ++j;
        j = logBlanksEnd(line, j, true);
        if (j >= line.size() || (line[j] != ':' && line[j] != '=')) continue;
        ++j;
        while (j < line.size() && isBlank(line[j])) ++j;
        while (j < line.size() && isLogQuoteChar(line[j])) ++j;
        std::size_t nameEnd = 0;
        if (!quotedWordAt(j, nameEnd) || !koz_log::isSecretKey(line.substr(j, nameEnd - j))) continue;
        const auto [open, close] = enclosingLogObject(line, start);
        for (std::size_t k = open; k < close; ++k) {
            std::size_t valueEnd = 0;
            if (isKeyChar(line[k]) && !isKeyChar(line[k - (k > 0)]) && quotedWordAt(k, valueEnd)) {
                const std::string member = lowered(line.substr(k, valueEnd - k));
                if (member == "value" || member == "val" || member == "content") keys.push_back(k);
            }
        }
    }
    std::ranges::sort(keys);
    return keys;
}

// A line read as one text: the texts of its parts joined by a blank, as
// the line reads, every space of Unicode read as a blank, and where each
// part stands in it.
struct JoinedLine {
    std::string text;                                        // as the scan reads it
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // each part's [start, end) in `text`
    std::vector<bool> fixed;                                 // a Literal's part, never masked

    JoinedLine(const std::vector<std::string>& parts, std::vector<bool> literal) : fixed(std::move(literal)) {
        for (const std::string& part : parts) {
            if (!spans.empty()) append(" ");
            const std::size_t start = text.size();
            append(part);
            spans.emplace_back(start, text.size());
        }
        origin_.push_back(written_.size());
    }

    // The bytes as written of what reads as text[from, to).
    std::string_view written(std::size_t from, std::size_t to) const {
        return std::string_view(written_).substr(origin_[from], origin_[to] - origin_[from]);
    }
    // Where what reads as text[at] stands in the parts as written, joined by a blank.
    std::size_t writtenAt(std::size_t at) const { return origin_[at]; }

    // Where the value of the key at `key` that starts at `from` and would
    // run to `to` ends: a Literal is written whole, so a value it gives its
    // own key ends with it. An opening quote alone gives none.
    std::size_t valueEnd(std::size_t key, std::size_t from, std::size_t to) const {
        for (std::size_t k = 0; k < spans.size(); ++k) {
            const auto within = [&](std::size_t at) { return at >= spans[k].first && at < spans[k].second; };
            if (!fixed[k] || !within(key) || !within(from)) continue;
            const std::string_view given = std::string_view(text).substr(from, spans[k].second - from);
            if (given.find_first_not_of("\"'\\ \t") == std::string_view::npos) return to;
            return literalValueEnd(text, from, std::min(to, spans[k].second));
        }
        return to;
    }

    // The part that holds `at` (the one before, on the blank between two).
    std::size_t partAt(std::size_t at) const {
        std::size_t k = 0;
        while (k + 1 < spans.size() && spans[k + 1].first <= at) ++k;
        return k;
    }
    // Where the argument that holds `at` ends.
    std::size_t partEnd(std::size_t at) const { return spans.empty() ? text.size() : std::max(at, spans[partAt(at)].second); }

    // The argument given after a key when the key, with its sign if it has
    // one, ends at `afterKey` and only blanks follow it in its own argument:
    // the first after it that is no Literal, none when there is none.
    std::optional<std::size_t> argumentAfter(std::size_t afterKey) const {
        const std::size_t own = partAt(afterKey);
        if (own + 1 >= spans.size() || afterKey > spans[own].second) return std::nullopt;
        const std::string_view rest = std::string_view(text).substr(afterKey, spans[own].second - afterKey);
        if (rest.find_first_not_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
        for (std::size_t k = own + 1; k < spans.size(); ++k) {
            if (!fixed[k]) return k;
        }
        return std::nullopt;
    }

private:
    void append(std::string_view part) {
        for (std::size_t k = 0; k < part.size();) {
            origin_.push_back(written_.size() + k);
            if (const std::size_t space = koz_log::reading::unicodeSpaceLength(part, k)) {
                text += ' ';
                k += space;
            } else {
                text += part[k++];
            }
        }
        written_.append(part);
    }

    std::string written_;              // the parts as written, joined
    std::vector<std::size_t> origin_;  // per byte of `text`, and its end: where it stands in `written_`
};

// One mask a scan made: the bytes [from, to) of the parts as written, joined
// by a blank, replaced by `text`.
struct LineMask {
    std::size_t from;
    std::size_t to;
    std::string text;
};
using LineMasks = std::vector<LineMask>;  // in order, none overlapping

// A scan's result: the parts it wrote, and where it masked them.
struct MaskedParts {
    std::vector<std::string> parts;
    LineMasks masks;
};

// The masks a scan made on a text that `earlier` masked already, put with
// them in the text's own place: a bound inside an earlier mask's text stands
// for that mask's bound, and masks that overlap become one.
LineMasks composedMasks(const LineMasks& earlier, const LineMasks& later) {
    const auto before = [&](std::size_t at, bool isEnd) {
        std::ptrdiff_t shift = 0;  // what the masks before moved the text by
        for (const LineMask& mask : earlier) {
            const auto start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(mask.from) + shift);
            const std::size_t end = start + mask.text.size();
            if (at < start || (isEnd && at == start)) break;
            if (at < end || (isEnd && at == end)) return isEnd ? mask.to : mask.from;
            shift += static_cast<std::ptrdiff_t>(mask.text.size()) - static_cast<std::ptrdiff_t>(mask.to - mask.from);
        }
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) - shift);
    };
    LineMasks all = earlier;
    for (const LineMask& mask : later) all.push_back({before(mask.from, false), before(mask.to, true), mask.text});
    std::ranges::stable_sort(all, {}, &LineMask::from);
    LineMasks merged;
    for (LineMask& mask : all) {
        if (!merged.empty() && mask.from < merged.back().to) {
            merged.back().to = std::max(merged.back().to, mask.to);
            merged.back().text = std::string(kMask);
        } else {
            merged.push_back(std::move(mask));
        }
    }
    return merged;
}

// Writes a scan of a joined line back into its parts, left to right: what
// the scan keeps goes to the part it came from (the blanks between parts to
// none); what it replaces goes to the first part it covers that is no
// Literal, every further such part it covers is masked whole, and a Literal
// keeps its bytes.
class PartWriter {
public:
    explicit PartWriter(const JoinedLine& line) : line_(line), parts_(line.spans.size()) {}

    void keepTo(std::size_t to) {
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            const auto [from, end] = overlap(k, to);
            if (from < end) parts_[k].append(line_.written(from, end));
        }
        cursor_ = std::max(cursor_, to);
    }

    void replaceTo(std::size_t to, std::string_view text) {
        bool placed = false;
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            const auto [from, end] = overlap(k, to);
            if (from >= end) continue;
            if (line_.fixed[k]) {
                parts_[k].append(line_.written(from, end));
            } else {
                const std::string_view mask = placed ? kMask : text;
                parts_[k].append(mask);
                masks_.push_back({line_.writtenAt(from), line_.writtenAt(end), std::string(mask)});
                placed = true;
            }
        }
        cursor_ = std::max(cursor_, to);
    }

    void replace(std::size_t from, std::size_t to, std::string_view text) {
        keepTo(from);
        replaceTo(to, text);
    }

    MaskedParts written() && {
        keepTo(line_.text.size());
        return {std::move(parts_), std::move(masks_)};
    }

private:
    std::pair<std::size_t, std::size_t> overlap(std::size_t k, std::size_t to) const {
        return {std::max(cursor_, line_.spans[k].first), std::min(to, line_.spans[k].second)};
    }

    const JoinedLine& line_;
    std::vector<std::string> parts_;
    LineMasks masks_;
    std::size_t cursor_ = 0;
};

// A value written with no sign after its key is one word: it ends at a
// blank, a quote, a bracket or a sentence's comma. A one-time code in groups
// ("482 913") is one value.
std::size_t signlessWordEnd(std::string_view line, std::size_t from) {
    const auto found = line.find_first_of(" \t\r\n\"'\\,;()[]{}<>", from);
    const std::size_t end = found == std::string_view::npos ? line.size() : found;
    return std::max(end, codeDigitsEnd(line, from));
}

// The value after a weak sign from `from`, up to `limit`: what a
// parenthesis holds up to a quote, or one word (after "/" up to the next "/");
// none where a parenthesis or a slash holds prose ("auth/callback", "token
// (expired)"). A dash standing as a word names the word after it, whatever
// it reads as ("token - refresh cycle" hides "refresh"), and no more.
std::pair<std::size_t, std::size_t> weakSignValue(std::string_view line, std::size_t from, const KeySign& sign,
                                                  std::size_t limit) {
    from = std::min(logBlanksEnd(line, from, false), limit);
    std::size_t end = std::min(signlessWordEnd(line, from), limit);
    if (sign.closer == ')') {
        // A quote inside opens a text of its own, which the scan reads.
        end = std::min(line.find_first_of(")\"'\\", from), limit);
        while (end > from && isBlank(line[end - 1])) --end;
    } else if (sign.closer) {
        end = std::min(end, line.find(sign.closer, from));
    }
    const std::string_view value = line.substr(from, end - from);
    bool reads = !sign.closer && !value.empty();
    for (std::size_t at = 0; at < value.size() && !reads;) {
        const std::size_t wordEnd = std::min(value.find(' ', at), value.size());
        reads = readsAsAValueAfterAWeakSign(value.substr(at, wordEnd - at));
        at = wordEnd + 1;
    }
    return reads ? std::pair{from, end} : std::pair{from, from};
}

// A JSON array's element that names a secret gives its value in the next
// element (["password","…"], [\"token\", \"…\"]): that element's span (a
// text's inside, a number or a flag, a list or an object whole), or an empty
// one. The name's word ends at `keyEnd`, its closing quote at `afterKey`.
std::pair<std::size_t, std::size_t> arrayPairValue(std::string_view line, std::size_t keyStart, std::size_t keyEnd,
                                                   std::size_t afterKey) {
    if (line.substr(keyEnd, afterKey - keyEnd).find(']') != std::string_view::npos) return {};
    // An element: after the array's "[" or a "," between its elements, not an object's members.
    std::size_t before = keyStart;
    while (before > 0 && (isLogQuoteChar(line[before - 1]) || isBlank(line[before - 1]))) --before;
    if (before == 0 || (line[before - 1] != '[' && line[before - 1] != ',')) return {};
    // In JSON a text between "," and "," is an array's element whatever
    // encloses it; the bracket around it is looked for only nearby, so a long
    // line is read in a time that grows with its length only.
    char opener = line[before - 1];
    const std::size_t nearby = before > 1024 ? before - 1024 : 0;
    for (std::size_t p = before - 1, depth = 0; opener == ',' && p > nearby; --p) {
        const char c = line[p - 1];
        if (c == ']' || c == '}') ++depth;
        else if ((c == '[' || c == '{') && depth-- == 0) opener = c;
    }
    if (opener == ',') opener = '[';
    std::size_t at = logBlanksEnd(line, afterKey, true);
    if (opener != '[' || at >= line.size() || line[at] != ',') return {};
    at = blanksAndBreaksEnd(line, at + 1);
    if (const auto opening = openingQuote(line.substr(at))) {
        const std::size_t start = at + opening->length;
        return {start, quotedValueEnd(line, start, opening->level, opening->quote)};
    }
    if (at < line.size() && (line[at] == '[' || line[at] == '{')) {
        for (std::size_t p = at, depth = 0; p < line.size(); ++p) {
            if (line[p] == '[' || line[p] == '{') ++depth;
            else if ((line[p] == ']' || line[p] == '}') && --depth == 0) return {at, p + 1};
        }
        return {at, line.size()};
    }
    std::size_t end = at;
    while (end < line.size() && isScalarChar(line[end])) ++end;
    // JSON's null holds no value.
    if (line.substr(at, end - at) == "null") return {};
    return {at, end};
}

// The value of a secret's key written with no sign between: in markup
// (<password>…</password>), after a bracketed key ([password] …), or, with
// `wordAfter`, the word after a blank or a line break, an "is" or a Korean
// particle glued to the key (비밀번호는) where it reads as a value ("password
// is hunter2", "인증번호 482913", not "token is set"). Its span, or an empty one.
std::pair<std::size_t, std::size_t> signlessValue(std::string_view line, std::size_t keyStart, std::size_t keyEnd,
                                                  bool wordAfter) {
    const char before = keyStart > 0 ? line[keyStart - 1] : '\0';
    const char after = keyEnd < line.size() ? line[keyEnd] : '\0';
    if (before == '<' && after == '>') {
        const auto close = line.find('<', keyEnd + 1);
        return {keyEnd + 1, std::min(close == std::string_view::npos ? line.size() : close, lineEnd(line, keyEnd + 1))};
    }
    if (before == '[' && after == ']') {
        const std::size_t from = logBlanksEnd(line, keyEnd + 1, false);
        return {from, lineEnd(line, from)};
    }
    if (!wordAfter || !(isBlank(after) || after == '\n' || after == '\r')) return {};
    std::size_t from = blanksAndBreaksEnd(line, keyEnd);
    const std::size_t wordEnd = signlessWordEnd(line, from);
    if (lowered(line.substr(from, wordEnd - from)) == "is" && wordEnd < line.size() && isBlank(line[wordEnd])) {
        from = logBlanksEnd(line, wordEnd, false);
    }
    const std::size_t end = signlessWordEnd(line, from);
    if (!readsAsAValue(line.substr(from, end - from))) return {};
    return {from, end};
}

// Masks the values of secret keys, and the addresses of contact links.
MaskedParts maskedByKeys(const JoinedLine& joined) {
    const std::string_view line = joined.text;
    const std::vector<std::size_t> namedSecrets = namedSecretValueKeys(line);
    PartWriter out(joined);
    std::size_t keyStart = 0;
    // Masks a value of the key at keyStart with `text`; gives where the scan goes on.
    const auto mask = [&](std::size_t from, std::size_t to, std::string_view text) {
        to = joined.valueEnd(keyStart, from, to);
        out.replace(from, to, text);
        return to;
    };
    // A value as it stands: a mask made already stays, without the length
    // it may carry; any other text is the secret, whatever it reads like
    // ("null", "nil", "0" and "false" are passwords as well).
    const auto maskValue = [&](std::size_t from, std::size_t to) {
        to = joined.valueEnd(keyStart, from, to);
        const std::string_view value = line.substr(from, to - from);
        if (isMask(value)) return mask(from, to, secretMaskFor(value));
        return value.empty() ? to : mask(from, to, kMask);
    };
    std::size_t i = 0;
    while (i < line.size()) {
        keyStart = i;
        i = keyWordEnd(line, keyStart);
        if (i == keyStart) {
            ++i;
            continue;
        }
        // A word: a possible key.
        const std::string key = keyWordText(line.substr(keyStart, i - keyStart));
        // "tel:010…", "mailto:anna@…": the address is the contact.
        if (isContactScheme(key) && i + 1 < line.size() && line[i] == ':' && !isBlank(line[i + 1])) {
            const std::size_t end = contactAddressEnd(line, i + 1);
            i = end > i + 1 ? mask(i + 1, end, kMask) : end;
            continue;
        }
        // "OTP482913": a one-time code glued to its name.
        if (const auto [from, to] = gluedOneTimeCode(line.substr(keyStart, i - keyStart)); to > from) {
            maskValue(keyStart + from, keyStart + to);
            continue;
        }
        if (!koz_log::isSecretKey(key) && !std::ranges::binary_search(namedSecrets, keyStart) &&
            !isSecretWithWordsBefore(line, keyStart, key)) {
            // A plain "code" is no key (answers carry their status under
            // it), but "your code is 482913" gives a one-time code's digits.
            if (const auto [from, to] = oneTimeCodeAfter(line, keyStart, i); to > from) i = maskValue(from, to);
            continue;
        }
        // A key that is an ordinary word too ("card 3 of 10") names a value
        // only with a sign or in markup.
        const bool ordinaryWord = koz_log::isSecretKey(key) && !koz_log::takesAValueWithoutASign(key);

        // Closing quotes (escaped ones too, as in a printed JSON text) or the
        // bracket of a nested form key (user[email]), blanks, then its sign.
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
        const std::size_t afterKey = j;
        j = logBlanksEnd(line, j, true);
        KeySign sign = keySign(line, j);
        // Punctuation that opens the next argument is no sign of this key.
        if (sign.weak && joined.partAt(j) != joined.partAt(keyStart)) sign = {};
        if (sign.length == 0) {
            if (const auto [from, to] = keyLevel ? arrayPairValue(line, keyStart, i, afterKey) : std::pair<std::size_t, std::size_t>{};
                to > from) {
                i = maskValue(from, to);
                continue;
            }
            // A key that ends its argument: the next argument is its value,
            // whatever it holds (KOZLog("password", secret)).
            if (const auto next = joined.argumentAfter(afterKey); next && !ordinaryWord) {
                maskValue(joined.spans[*next].first, joined.spans[*next].second);
                i = joined.spans[*next].first;
                continue;
            }
            // The word is read again as the text goes on: it may be a key of its own.
            if (const auto [from, to] = signlessValue(line, keyStart, i, !ordinaryWord); to > from) {
                maskValue(from, std::min(to, joined.partEnd(from)));
                i = from;
            }
            continue;
        }
        const std::size_t afterSign = j + sign.length;
        // A weak sign names a value only after a key that is no ordinary word.
        if (sign.weak && ordinaryWord) continue;
        j = blanksAndBreaksEnd(line, afterSign);
        i = j;
        // The key and its sign end their argument: the next is the value whole.
        if (const auto next = joined.argumentAfter(afterSign)) {
            maskValue(joined.spans[*next].first, joined.spans[*next].second);
            i = joined.spans[*next].first;
            continue;
        }
        if (sign.weak) {
            // The text goes on after the value: "login - token - refresh
            // cycle took 120 ms" hides only "refresh".
            const auto [from, to] = weakSignValue(line, afterSign, sign, std::min(lineEnd(line, afterSign), joined.partEnd(afterSign)));
            i = to > from ? maskValue(from, to) : afterSign;
            continue;
        }

        // A form pair (a bare key and "=") has no quoting: its value runs to
        // "&" whatever it holds. Elsewhere a quoted value runs up to its
        // closing quote, read by the escapes of every quoting level it sits in.
        const bool formPair = sign.formPair && !keyLevel;
        if (auto opening = formPair ? std::nullopt : openingQuote(line.substr(j))) {
            const std::size_t start = j + opening->length;
            const std::size_t end = quotedValueEnd(line, start, opening->level, opening->quote);
            // Text glued to the closing quote ("abc"def) is more of the same
            // value, not the next part of the line: it goes too.
            std::size_t after = end;
            while (after < line.size() && line[after] == '\\') ++after;
            if (after < line.size() && line[after] == opening->quote) ++after;
            if (end < line.size() && !endsAValue(line, after)) {
                i = mask(j, lineEnd(line, j), kMask);
                continue;
            }
            i = maskValue(start, end);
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
                i = end;
                continue;
            }
            if (!whole || !isJSONScalar(word)) end = std::min(lineEnd(line, j), joined.partEnd(j));
        } else if (formPair) {
            // Form syntax: pairs are split by "&", which a value holds only encoded.
            const std::size_t last = std::min(lineEnd(line, j), joined.partEnd(j));
            while (end < last && line[end] != '&') ++end;
        } else {
            // A bare value ends with its argument, at a sentence's comma or
            // before the next key, so the rest of the line reads.
            end = bareValueEnd(line, j, std::min(lineEnd(line, j), joined.partEnd(j)));
        }
        // A mask made already, followed by the rest of the line ("lng=**** }"),
        // ends the value there, but only where what follows closes what the
        // line opened before the key: a value that merely starts like a mask
        // ("****(10); + more") is a secret of its own and goes whole.
        if (const std::size_t made = leadingMaskLength(line.substr(j, end - j));
            made && closesWhatWasOpened(line, keyStart, j + made, end)) {
            end = j + made;
        }
        i = maskValue(j, end);
    }
    return std::move(out).written();
}

// An encoded address inside an encoded address inside ...: past this depth
// a run is read as it stands, so a crafted line cannot make the log recurse
// for ever.
constexpr int kPercentReadingDepth = 4;

MaskedParts redactedParts(const std::vector<std::string>& parts, const std::vector<bool>& fixed, int depth);

// Runs of percent-encoded text, read again decoded. A run ends at a blank, a
// pair's "&" or a quote, which it holds only encoded. Its masked values are
// masked already as the text stands; what decoding reveals (a token in an
// encoded link, a code after an encoded dash, an encoded "@") is read in the
// decoded run and masked where it stands in the run: the escapes of what
// the decoded run masks are replaced, the rest stays as it was written.
MaskedParts readingEncodedRuns(const JoinedLine& joined, int depth) {
    const std::string_view line = joined.text;
    PartWriter out(joined);
    if (depth >= kPercentReadingDepth || !koz_log::holdsPercentEscape(line)) return std::move(out).written();
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t end = line.find_first_of(" \t\r\n&\"'\\", i);
        if (end == i) {
            ++i;
            continue;
        }
        if (end == std::string_view::npos) end = line.size();
        const std::string_view run = line.substr(i, end - i);
        if (koz_log::holdsPercentEscape(run)) {
            const koz_log::PercentDecoding decoded = koz_log::percentDecodedWithOrigins(run);
            for (const LineMask& mask : redactedParts({decoded.text}, {false}, depth + 1).masks) {
                out.replace(i + decoded.origins[mask.from], i + decoded.origins[mask.to], mask.text);
            }
        }
        i = end;
    }
    return std::move(out).written();
}

// Every contact, card and resident number and web token by its shape.
MaskedParts maskedByShape(const JoinedLine& joined) {
    PartWriter out(joined);
    for (const auto& [start, end] : koz_log::shapeSpans(joined.text)) out.replace(start, end, kMask);
    return std::move(out).written();
}

// The parts of one line masked as the line reads: keys and their values
// first, then what percent-encoded runs hold, then the shapes; and where the
// three masked the parts as given.
MaskedParts redactedParts(const std::vector<std::string>& parts, const std::vector<bool>& fixed, int depth) {
    const MaskedParts keys = maskedByKeys(JoinedLine(parts, fixed));
    const MaskedParts encoded = readingEncodedRuns(JoinedLine(keys.parts, fixed), depth);
    MaskedParts shapes = maskedByShape(JoinedLine(encoded.parts, fixed));
    shapes.masks = composedMasks(composedMasks(keys.masks, encoded.masks), shapes.masks);
    return shapes;
}

}  // namespace

namespace koz_log {

std::string redacted(std::string_view line) { return redactedParts({std::string(line)}, {false}, 0).parts.front(); }

void write(const LineParts& parts) {
    std::vector<std::string> texts;
    std::vector<bool> fixed;
    for (const LinePart& part : parts) {
        if (part.kind == LinePart::Kind::punctuation) continue;
        texts.push_back(part.text);
        fixed.push_back(part.kind == LinePart::Kind::literal);
    }
    const std::vector<std::string> masked = redactedParts(texts, fixed, 0).parts;
    std::string line = "[";
    std::size_t next = 0;
    for (const LinePart& part : parts) {
        switch (part.kind) {
            case LinePart::Kind::punctuation: line += part.text; continue;
            case LinePart::Kind::text:
            case LinePart::Kind::literal: line += quotedText(masked[next]); break;
            case LinePart::Kind::bare: line += masked[next]; break;
        }
        ++next;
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

ScopedKOZLogCapture::ScopedKOZLogCapture() {
    previous_ = setKOZLogSink([lines = lines_](const std::string& line) { lines->push_back(line); });
}

ScopedKOZLogCapture::~ScopedKOZLogCapture() { setKOZLogSink(std::move(previous_)); }
