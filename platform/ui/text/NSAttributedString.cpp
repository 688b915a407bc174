#include "platform/ui/text/NSAttributedString.h"

#include "platform/ui/text/NSMutableAttributedString.h"

#include <algorithm>

// --- UTF-8 ↔ UTF-16

std::u16string utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < s.size()) {
        const unsigned char c = byte(i);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        auto cont = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c < 0xE0 && cont(i + 1)) {
            cp = ((c & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
            len = 2;
        } else if (c >= 0xE0 && c < 0xF0 && cont(i + 1) && cont(i + 2)) {
            const char32_t v = ((c & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                len = 3;
            }
        } else if (c >= 0xF0 && c < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            const char32_t v = ((c & 0x07u) << 18) | ((byte(i + 1) & 0x3Fu) << 12) | ((byte(i + 2) & 0x3Fu) << 6) |
                               (byte(i + 3) & 0x3Fu);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                cp = v;
                len = 4;
            }
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;  // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::optional<double> attributeNumber(const NSAttributes& attributes, std::string_view key) {
    if (auto d = attributeValue<double>(attributes, key)) return *d;
    if (auto i = attributeValue<std::int64_t>(attributes, key)) return static_cast<double>(*i);
    if (auto v = attributeValue<Variant>(attributes, key)) return v->optDouble();
    return std::nullopt;
}

// --- NSAttributedString

NSAttributedString::NSAttributedString(std::string_view text, const NSAttributes& attributes)
    : text_(utf8ToUtf16(text)) {
    if (!text_.empty()) runs_.push_back({{0, length()}, attributes});
}

NSAttributedString NSAttributedString::fromUTF16(std::u16string text, const NSAttributes& attributes) {
    NSAttributedString s;
    s.text_ = std::move(text);
    if (!s.text_.empty()) s.runs_.push_back({{0, s.length()}, attributes});
    return s;
}

NSAttributedString NSAttributedString::fromPieces(const std::vector<std::pair<std::string, NSAttributes>>& pieces) {
    NSAttributedString s;
    for (const auto& [text, attributes] : pieces) {
        const std::u16string units = utf8ToUtf16(text);
        s.runs_.push_back({{s.length(), static_cast<std::int64_t>(units.size())}, attributes});
        s.text_ += units;
    }
    s.normalize();
    return s;
}

std::string NSAttributedString::string() const { return utf16ToUtf8(text_); }

NSRange NSAttributedString::clamp(NSRange range) const {
    const std::int64_t n = length();
    const std::int64_t start = std::clamp<std::int64_t>(range.location, 0, n);
    const std::int64_t len = std::clamp<std::int64_t>(range.length, 0, n - start);
    return {start, len};
}

void NSAttributedString::normalize() {
    std::vector<Run> merged;
    std::int64_t at = 0;
    for (auto& run : runs_) {
        if (run.range.length <= 0) continue;
        run.range.location = at;
        at += run.range.length;
        if (!merged.empty() && merged.back().attributes == run.attributes) {
            merged.back().range.length += run.range.length;
        } else {
            merged.push_back(std::move(run));
        }
    }
    runs_ = std::move(merged);
}

NSAttributes NSAttributedString::attributes(std::int64_t index, NSRange* effectiveRange) const {
    for (const auto& run : runs_) {
        if (run.range.contains(index)) {
            if (effectiveRange) *effectiveRange = run.range;
            return run.attributes;
        }
    }
    if (effectiveRange) *effectiveRange = {NSRange::notFound, 0};
    return {};
}

const NSAttributeValue* NSAttributedString::attribute(std::string_view key, std::int64_t index,
                                                      NSRange* effectiveRange) const {
    for (const auto& run : runs_) {
        if (!run.range.contains(index)) continue;
        auto it = run.attributes.find(key);
        if (effectiveRange) *effectiveRange = run.range;
        return it == run.attributes.end() ? nullptr : &it->second;
    }
    if (effectiveRange) *effectiveRange = {NSRange::notFound, 0};
    return nullptr;
}

NSAttributedString NSAttributedString::attributedSubstring(NSRange range) const {
    const NSRange r = clamp(range);
    NSAttributedString out;
    out.text_ = text_.substr(static_cast<std::size_t>(r.location), static_cast<std::size_t>(r.length));
    for (const auto& run : runs_) {
        const std::int64_t s = std::max(run.range.location, r.location);
        const std::int64_t e = std::min(run.range.upperBound(), r.upperBound());
        if (s < e) out.runs_.push_back({{s - r.location, e - s}, run.attributes});
    }
    out.normalize();
    return out;
}

void NSAttributedString::enumerateAttribute(std::string_view key, NSRange range,
                                            const std::function<void(const NSAttributeValue*, NSRange)>& body) const {
    const NSRange r = clamp(range);
    // Neighbouring runs with the same value of this key are reported as one.
    std::optional<NSAttributeValue> current;
    bool has = false, started = false;
    NSRange span{r.location, 0};
    auto flush = [&] {
        if (started && span.length > 0) body(has ? &*current : nullptr, span);
    };
    for (const auto& run : runs_) {
        const std::int64_t s = std::max(run.range.location, r.location);
        const std::int64_t e = std::min(run.range.upperBound(), r.upperBound());
        if (s >= e) continue;
        auto it = run.attributes.find(key);
        const bool runHas = it != run.attributes.end();
        if (started && runHas == has && (!runHas || *current == it->second)) {
            span.length += e - s;
            continue;
        }
        flush();
        started = true;
        has = runHas;
        current = runHas ? std::optional<NSAttributeValue>(it->second) : std::nullopt;
        span = {s, e - s};
    }
    flush();
}

// --- NSMutableAttributedString

template <class F>
void NSMutableAttributedString::editRuns(NSRange range, F edit) {
    const NSRange r = clamp(range);
    if (r.length == 0) return;
    std::vector<Run> out;
    for (auto& run : runs_) {
        const std::int64_t a = run.range.location, b = run.range.upperBound();
        const std::int64_t s = std::max(a, r.location), e = std::min(b, r.upperBound());
        if (s >= e) {
            out.push_back(run);
            continue;
        }
        if (a < s) out.push_back({{a, s - a}, run.attributes});
        Run middle{{s, e - s}, run.attributes};
        edit(middle.attributes);
        out.push_back(std::move(middle));
        if (e < b) out.push_back({{e, b - e}, run.attributes});
    }
    runs_ = std::move(out);
    normalize();
}

void NSMutableAttributedString::addAttribute(std::string_view key, NSAttributeValue value, NSRange range) {
    editRuns(range, [&](NSAttributes& attrs) { attrs.insert_or_assign(std::string(key), value); });
}

void NSMutableAttributedString::addAttributes(const NSAttributes& attributes, NSRange range) {
    editRuns(range, [&](NSAttributes& attrs) {
        for (const auto& [k, v] : attributes) attrs.insert_or_assign(k, v);
    });
}

void NSMutableAttributedString::setAttributes(const NSAttributes& attributes, NSRange range) {
    editRuns(range, [&](NSAttributes& attrs) { attrs = attributes; });
}

void NSMutableAttributedString::removeAttribute(std::string_view key, NSRange range) {
    editRuns(range, [&](NSAttributes& attrs) {
        if (auto it = attrs.find(key); it != attrs.end()) attrs.erase(it);
    });
}

void NSMutableAttributedString::append(const NSAttributedString& other) { insert(other, length()); }

void NSMutableAttributedString::insert(const NSAttributedString& other, std::int64_t at) {
    replaceCharacters({std::clamp<std::int64_t>(at, 0, length()), 0}, other);
}

void NSMutableAttributedString::replaceCharacters(NSRange range, std::string_view text) {
    const NSRange r = clamp(range);
    if (range.location > length()) return;
    NSAttributes attrs;
    if (r.length > 0) {
        attrs = attributes(r.location);
    } else if (r.location > 0) {
        attrs = attributes(r.location - 1);
    } else if (!empty()) {
        attrs = attributes(0);
    }
    replaceCharacters(r, NSAttributedString(text, attrs));
}

void NSMutableAttributedString::replaceCharacters(NSRange range, const NSAttributedString& text) {
    if (range.location > length()) return;
    const NSRange r = clamp(range);
    std::vector<Run> out;
    for (const auto& run : runs_) {
        const std::int64_t a = run.range.location, b = run.range.upperBound();
        if (a < r.location) out.push_back({{a, std::min(b, r.location) - a}, run.attributes});
    }
    for (const auto& run : text.runs()) out.push_back(run);
    for (const auto& run : runs_) {
        const std::int64_t a = run.range.location, b = run.range.upperBound();
        if (b > r.upperBound()) {
            const std::int64_t s = std::max(a, r.upperBound());
            out.push_back({{s, b - s}, run.attributes});
        }
    }
    text_.replace(static_cast<std::size_t>(r.location), static_cast<std::size_t>(r.length), text.utf16());
    runs_ = std::move(out);
    normalize();  // renumbers the locations
}

void NSMutableAttributedString::deleteCharacters(NSRange range) { replaceCharacters(range, NSAttributedString()); }
