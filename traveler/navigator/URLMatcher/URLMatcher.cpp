#include "traveler/navigator/URLMatcher/URLMatcher.h"

#include "platform/text/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Every well-formed escape decoded, the rest kept: enough to see what a
// piece would become once a screen or request decodes it.
std::string decodeLoosely(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// A path value that could step out of the place it is put: a separator, a
// query or fragment mark, or a parent reference, written plainly or escaped.
bool isUnsafePathValue(std::string_view piece) {
    std::string decoded = decodeLoosely(piece);
    return decoded.find_first_of("/?#") != std::string::npos || decoded.find("..") != std::string::npos;
}

std::optional<URLMatchValue> convertInt(const std::vector<std::string>& pieces, std::size_t index) {
    if (auto number = text::parseInt(pieces[index])) return *number;
    return std::nullopt;
}

std::optional<URLMatchValue> convertFloat(const std::vector<std::string>& pieces, std::size_t index) {
    const std::string& text = pieces[index];
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    float value = std::strtof(text.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<URLMatchValue> convertUUID(const std::vector<std::string>& pieces, std::size_t index) {
    const std::string& text = pieces[index];
    if (text.size() != 36) return std::nullopt;
    std::string upper;
    upper.reserve(36);
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !isHex(text[i])) return std::nullopt;
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
    }
    return URLMatchUUID{upper};
}

std::optional<URLMatchValue> convertPath(const std::vector<std::string>& pieces, std::size_t index) {
    std::string joined;
    for (std::size_t i = index; i < pieces.size(); ++i) {
        if (i > index) joined += '/';
        joined += pieces[i];
    }
    return joined;
}

// ":" followed by three or more "/" → "://".
std::string collapseSchemeSlashes(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ':') {
            std::size_t run = 0;
            while (i + 1 + run < text.size() && text[i + 1 + run] == '/') ++run;
            if (run >= 3) {
                out += "://";
                i += 1 + run;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// Two or more "/" not directly after ":" → "/".
std::string collapseInnerSlashes(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '/' && (i == 0 || text[i - 1] != ':') && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] == '/') ++i;
            out.push_back('/');
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

// Trailing "/" removed, unless the run starts right after ":" or ":/".
std::string trimTrailingSlashes(const std::string& text) {
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] == '/') --start;
    for (std::size_t p = start; p < text.size(); ++p) {
        bool afterColon = p >= 1 && text[p - 1] == ':';
        bool afterColonSlash = p >= 2 && text[p - 2] == ':' && text[p - 1] == '/';
        if (!afterColon && !afterColonSlash) return text.substr(0, p);
    }
    return text;
}

}  // namespace

std::optional<std::string> matchText(const URLMatchValues& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const std::string* text = std::get_if<std::string>(&it->second)) return *text;
    return std::nullopt;
}

std::optional<std::int64_t> matchInteger(const URLMatchValues& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const std::int64_t* number = std::get_if<std::int64_t>(&it->second)) return *number;
    return std::nullopt;
}

URLPathComponent::URLPathComponent(const std::string& piece) : value(Plain{piece}) {
    if (piece.size() < 2 || piece.front() != '<' || piece.back() != '>') return;
    std::string inner = piece.substr(1, piece.size() - 2);
    std::size_t colon = inner.find(':');
    if (colon == std::string::npos) {
        value = Placeholder{std::nullopt, inner};
    } else if (inner.find(':', colon + 1) == std::string::npos) {
        value = Placeholder{inner.substr(0, colon), inner.substr(colon + 1)};
    }
}

const std::map<std::string, URLMatcher::ValueConverter>& URLMatcher::defaultURLValueConverters() {
    static const std::map<std::string, ValueConverter> table{
        {"string", [](const std::vector<std::string>& pieces, std::size_t index) -> std::optional<URLMatchValue> {
             return pieces[index];
         }},
        {"int", convertInt},
        {"float", convertFloat},
        {"uuid", convertUUID},
        {"path", convertPath},
    };
    return table;
}

URLMatcher::URLMatcher() : valueConverters(defaultURLValueConverters()) {}

URLConvertible URLMatcher::normalizeURL(const URLConvertible& url) const {
    if (!url.urlValue()) return url;
    std::string text = url.urlStringValue();
    text = text.substr(0, text.find('?'));
    text = text.substr(0, text.find('#'));
    text = collapseSchemeSlashes(text);
    text = collapseInnerSlashes(text);
    text = trimTrailingSlashes(text);
    return URLConvertible(std::move(text));
}

std::vector<std::string> URLMatcher::stringPathComponents(const URLConvertible& url) const {
    std::vector<std::string> pieces;
    std::string text = url.urlStringValue();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (end > start && text[end - 1] != ':') pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<URLPathComponent> URLMatcher::pathComponents(const std::string& pattern) const {
    std::vector<URLPathComponent> components;
    for (const std::string& piece : stringPathComponents(URLConvertible(pattern))) components.emplace_back(piece);
    return components;
}

bool URLMatcher::ensurePathComponentsCount(const std::vector<std::string>& stringPathComponents,
                                           const std::vector<URLPathComponent>& urlPathComponents) const {
    for (const URLPathComponent& component : urlPathComponents) {
        const auto* placeholder = std::get_if<URLPathComponent::Placeholder>(&component.value);
        if (placeholder && placeholder->type == "path") return true;
    }
    return stringPathComponents.size() == urlPathComponents.size();
}

URLPathComponentMatchResult URLMatcher::matchStringPathComponent(
    std::size_t index, const std::vector<std::string>& stringPathComponents,
    const std::vector<URLPathComponent>& urlPathComponents) const {
    if (index >= stringPathComponents.size() || index >= urlPathComponents.size()) return {};
    const std::string& piece = stringPathComponents[index];
    const URLPathComponent& component = urlPathComponents[index];
    if (const auto* plain = std::get_if<URLPathComponent::Plain>(&component.value)) {
        return {plain->text == piece, std::nullopt};
    }
    const auto& placeholder = std::get<URLPathComponent::Placeholder>(component.value);
    bool rest = placeholder.type == "path";
    for (std::size_t i = index; i < (rest ? stringPathComponents.size() : index + 1); ++i) {
        if (isUnsafePathValue(stringPathComponents[i])) return {};
    }
    if (placeholder.type) {
        auto converter = valueConverters.find(*placeholder.type);
        if (converter != valueConverters.end()) {
            auto value = converter->second ? converter->second(stringPathComponents, index) : std::nullopt;
            if (!value) return {};
            return {true, std::make_pair(placeholder.key, std::move(*value))};
        }
    }
    return {true, std::make_pair(placeholder.key, URLMatchValue(piece))};
}

std::optional<URLMatchResult> URLMatcher::match(const std::vector<std::string>& stringPathComponents,
                                                const std::string& candidate) const {
    URLConvertible normalized = normalizeURL(URLConvertible(candidate));
    std::vector<URLPathComponent> components = pathComponents(normalized.urlStringValue());
    if (!ensurePathComponentsCount(stringPathComponents, components)) return std::nullopt;
    URLMatchResult result{candidate, {}};
    std::size_t count = std::min(stringPathComponents.size(), components.size());
    for (std::size_t index = 0; index < count; ++index) {
        URLPathComponentMatchResult one = matchStringPathComponent(index, stringPathComponents, components);
        if (!one.matches) return std::nullopt;
        if (one.pair) result.values.insert_or_assign(one.pair->first, std::move(one.pair->second));
    }
    return result;
}

std::optional<URLMatchResult> URLMatcher::match(const URLConvertible& url,
                                                const std::vector<std::string>& candidates) const {
    URLConvertible normalized = normalizeURL(url);
    std::optional<std::string> scheme = normalized.writtenScheme();
    std::vector<std::string> pieces = stringPathComponents(normalized);
    for (const std::string& candidate : candidates) {
        if (URLConvertible(candidate).writtenScheme() != scheme) continue;
        if (auto result = match(pieces, candidate)) return result;
    }
    return std::nullopt;
}

std::optional<URLMatchResult> matchURL(std::string_view url, const std::vector<std::string>& patterns) {
    static const URLMatcher matcher;
    return matcher.match(URLConvertible(url), patterns);
}
