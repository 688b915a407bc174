#pragma once

#include "traveler/navigator/URLMatcher/URLConvertible.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A UUID read from a link, in its 36-character hyphenated form, upper-cased.
struct URLMatchUUID {
    std::string uuidString;
    friend bool operator==(const URLMatchUUID&, const URLMatchUUID&) = default;
};

// A placeholder's value: a text (untyped placeholders, unknown types,
// "string" and "path"), an "int" (signed 64 bits), a "float" (32 bits) or a
// "uuid". Factories look a value up by key and test its kind.
using URLMatchValue = std::variant<std::string, std::int64_t, float, URLMatchUUID>;
using URLMatchValues = std::map<std::string, URLMatchValue>;

// The text of `values[key]`, or its integer; none when absent or of another kind.
std::optional<std::string> matchText(const URLMatchValues& values, const std::string& key);
std::optional<std::int64_t> matchInteger(const URLMatchValues& values, const std::string& key);

// One piece of a pattern's path: a literal, or a placeholder "<key>" /
// "<type:key>". A piece with more than one ":" inside the brackets is a
// literal, brackets included; "<>" is an untyped placeholder with the empty key.
struct URLPathComponent {
    struct Plain {
        std::string text;
        friend bool operator==(const Plain&, const Plain&) = default;
    };
    struct Placeholder {
        std::optional<std::string> type;
        std::string key;
        friend bool operator==(const Placeholder&, const Placeholder&) = default;
    };

    explicit URLPathComponent(const std::string& piece);
    URLPathComponent(Plain plain) : value(std::move(plain)) {}
    URLPathComponent(Placeholder placeholder) : value(std::move(placeholder)) {}

    std::variant<Plain, Placeholder> value;
    friend bool operator==(const URLPathComponent&, const URLPathComponent&) = default;
};

// One link component against one pattern component: matches (with the
// placeholder's key and value, none for a literal) or not.
struct URLPathComponentMatchResult {
    bool matches = false;
    std::optional<std::pair<std::string, URLMatchValue>> pair;
};

struct URLMatchResult {
    // The candidate exactly as passed in: the key of the caller's table.
    std::string pattern;
    URLMatchValues values;
};

// Decides which of a set of URL patterns a link belongs to, and reads the
// pattern's placeholders from it. Patterns look like
// "koz://offers/<int:id>": the scheme, then "/"-separated pieces, each a
// literal or a placeholder with an optional converter type (the host is the
// first piece).
//
// Both link and pattern are normalised first: query and fragment cut off,
// runs of slashes collapsed (":///" → "://", "//" → "/" elsewhere), trailing
// slashes removed except right after the scheme. A pattern matches when its
// scheme equals the link's exactly (case counts), the piece counts are equal
// (unless a "path" placeholder is present), every literal equals its link
// piece exactly and every typed placeholder's converter accepts its piece.
// Values are the link's pieces as written (not percent-decoded). Candidates
// are tried in the order given; the first match wins.
//
// Links are outside input: a placeholder's piece that, percent-decoded,
// holds "/", "?", "#" or ".." matches nothing, so such a value never reaches
// a screen or a request path.
//
// Converters: "string" (the text), "int" (optional sign and digits within
// 64 bits), "float" (a decimal number, 32 bits), "uuid" (8-4-4-4-12 hex, any
// case), "path" (this piece and every later one joined with "/"). A type with
// no converter gives the text. Nothing here reports an error: a link that
// cannot be read simply matches nothing. Keeps no state between calls.
class URLMatcher {
public:
    using ValueConverter =
        std::function<std::optional<URLMatchValue>(const std::vector<std::string>& pathComponents, std::size_t index)>;

    URLMatcher();
    virtual ~URLMatcher() = default;

    // Copied from the shared default table when the matcher is made.
    std::map<std::string, ValueConverter> valueConverters;
    static const std::map<std::string, ValueConverter>& defaultURLValueConverters();

    virtual std::optional<URLMatchResult> match(const URLConvertible& url,
                                                const std::vector<std::string>& candidates) const;
    virtual std::optional<URLMatchResult> match(const std::vector<std::string>& stringPathComponents,
                                                const std::string& candidate) const;
    virtual URLConvertible normalizeURL(const URLConvertible& url) const;
    virtual bool ensurePathComponentsCount(const std::vector<std::string>& stringPathComponents,
                                           const std::vector<URLPathComponent>& urlPathComponents) const;
    virtual std::vector<std::string> stringPathComponents(const URLConvertible& url) const;
    virtual std::vector<URLPathComponent> pathComponents(const std::string& pattern) const;
    virtual URLPathComponentMatchResult matchStringPathComponent(
        std::size_t index, const std::vector<std::string>& stringPathComponents,
        const std::vector<URLPathComponent>& urlPathComponents) const;
};

// The matcher as a plain function of texts, for tools and robustness checks.
std::optional<URLMatchResult> matchURL(std::string_view url, const std::vector<std::string>& patterns);
