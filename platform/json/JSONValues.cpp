/*
 * Answers the typed reads of a JSON value and compares two values. A read fetches the value's tree
 * node, takes a missing node as null, then either insists on the right kind (the opt getters) or
 * converts between numbers, texts and flags (the Value getters). Helpers that parse text give none
 * on failure, which leaves the fallback to the getter. Nothing here changes a tree.
 */
#include "platform/json/JSON.h"

#include "platform/json/internal/JSONTree.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The typed reads of a value, with their conversions across kinds, and equality.

using namespace json_detail;

namespace {

// Number and text conversions

std::string shortestReal(double v) {
    if (std::isnan(v) || std::isinf(v)) return "";
    // Whole values are printed without an exponent, since to_chars picks the shorter form and
    // would turn 100000 into "1e+05". From 1e15 up the exponent form is accepted.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "";
    return std::string(buf, end);
}

// The whole text must be the number: "+7" gives 7, while "", "12a", " 7" and a value beyond 64
// bits give none. The plus sign is skipped by hand because from_chars refuses it.
std::optional<std::int64_t> wholeNumberFromText(std::string_view s) {
    std::int64_t out = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return out;
}

std::optional<double> realFromText(std::string_view s) {
    // Must come before the sign test, which reads the first character.
    if (s.empty()) return std::nullopt;
    double out = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return out;
}

// Callers pass numbers only, as any other kind would fall through to the real field. Integers
// beyond 2^53 may be rounded.
double numberAsDouble(const Node& n) {
    switch (n.kind()) {
    case Kind::integer: return static_cast<double>(n.integer);
    case Kind::unsignedInteger: return static_cast<double>(n.unsignedInteger);
    default: return n.real;
    }
}

std::optional<std::int64_t> numberAsInt(const Node& n) {
    switch (n.kind()) {
    case Kind::integer: return n.integer;
    case Kind::unsignedInteger: return static_cast<std::int64_t>(n.unsignedInteger);
    case Kind::real: {
        const double d = n.real;
        // Casting a double that does not fit is undefined, so NaN, infinities and anything near
        // the 64-bit limit (about 9.22e18) stop here. What passes is cut toward zero: -2.9 gives
        // -2.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    default: return std::nullopt;
    }
}

// Equality as nlohmann-json has it: numbers compare by value across integer,
// unsigned and real (an unsigned against a signed integer as signed).
bool sameNumber(const Node& x, const Node& y) {
    const Kind a = x.kind();
    const Kind b = y.kind();
    // Equal kinds compare directly, so two large integers are never rounded through double.
    if (a == b) {
        if (a == Kind::integer) return x.integer == y.integer;
        if (a == Kind::unsignedInteger) return x.unsignedInteger == y.unsignedInteger;
        return x.real == y.real;
    }
    if (a == Kind::real || b == Kind::real) return numberAsDouble(x) == numberAsDouble(y);
    // One side is signed and the other unsigned by now; these two lines sort out which is which.
    const std::uint64_t u = a == Kind::unsignedInteger ? x.unsignedInteger : y.unsignedInteger;
    const std::int64_t i = a == Kind::integer ? x.integer : y.integer;
    return static_cast<std::int64_t>(u) == i;
}

bool sameNode(const Node& x, const Node& y) {
    // Numbers go first because 1 and 1.0 are of different kinds and the kind test below would call
    // them unequal.
    if (x.isNumber() && y.isNumber()) return sameNumber(x, y);
    if (x.kind() != y.kind()) return false;
    switch (x.kind()) {
    case Kind::null: return true;
    case Kind::boolean: return x.flag == y.flag;
    case Kind::string: return x.string() == y.string();
    case Kind::array:
        if (x.size != y.size) return false;
        for (std::size_t i = 0; i < x.size; ++i) {
            if (!sameNode(x.elements[i], y.elements[i])) return false;
        }
        return true;
    case Kind::object:
        if (x.size != y.size) return false;
        // Members are compared position by position, which relies on both objects keeping theirs
        // in key order.
        for (std::size_t i = 0; i < x.size; ++i) {
            if (x.members[i].key != y.members[i].key || !sameNode(x.members[i].value, y.members[i].value)) return false;
        }
        return true;
    default: return false;
    }
}

}  // namespace

std::optional<std::int64_t> JSON::optInt() const {
    const Node* n = nodeOf(*this);
    return n ? numberAsInt(*n) : std::nullopt;
}

// Tries the number, then the flag, then the text. A real too large for the integer range gives 0.
std::int64_t JSON::intValue() const {
    const Node* n = nodeOf(*this);
    if (!n) return 0;
    if (auto i = numberAsInt(*n)) return *i;
    if (n->kind() == Kind::boolean) return n->flag ? 1 : 0;
    if (n->kind() == Kind::string) {
        const std::string_view s = n->string();
        // The integer parse goes first to keep every digit: "9007199254740993" would lose its last
        // 3 as a double. Only what it refuses is read as a real, so "2.9" gives 2 and "1e3" gives
        // 1000.
        if (auto i = wholeNumberFromText(s)) return *i;
        // The finite test matters because from_chars also accepts "inf" and "nan".
        if (auto d = realFromText(s); d && std::isfinite(*d) && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
    }
    return 0;
}

std::optional<double> JSON::optDouble() const {
    const Node* n = nodeOf(*this);
    // The kind test guards numberAsDouble, which does not check it.
    if (!n || !n->isNumber()) return std::nullopt;
    return numberAsDouble(*n);
}

double JSON::doubleValue() const {
    const Node* n = nodeOf(*this);
    if (!n) return 0;
    if (n->isNumber()) return numberAsDouble(*n);
    if (n->kind() == Kind::boolean) return n->flag ? 1 : 0;
    if (n->kind() == Kind::string) {
        if (auto d = realFromText(n->string())) return *d;
    }
    return 0;
}

std::optional<std::string> JSON::optString() const {
    const Node* n = nodeOf(*this);
    if (!n || n->kind() != Kind::string) return std::nullopt;
    return std::string(n->string());
}

// Arrays and objects give "" here; rawString is what writes them as text.
std::string JSON::stringValue() const {
    const Node* n = nodeOf(*this);
    if (!n) return "";
    switch (n->kind()) {
    case Kind::string: return std::string(n->string());
    case Kind::boolean: return n->flag ? "true" : "false";
    case Kind::integer: return std::to_string(n->integer);
    case Kind::unsignedInteger: return std::to_string(n->unsignedInteger);
    case Kind::real: return shortestReal(n->real);
    default: return "";
    }
}

std::optional<bool> JSON::optBool() const {
    const Node* n = nodeOf(*this);
    if (!n || n->kind() != Kind::boolean) return std::nullopt;
    return n->flag;
}

bool JSON::boolValue() const {
    const Node* n = nodeOf(*this);
    if (!n) return false;
    if (n->kind() == Kind::boolean) return n->flag;
    if (n->isNumber()) return numberAsDouble(*n) != 0;
    if (n->kind() == Kind::string) {
        std::string s(n->string());
        // The unsigned char step is needed because tolower is undefined for negative values, which
        // bytes past ASCII can be.
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Texts are matched, not evaluated: the text "2" is false although the number 2 is true.
        return s == "true" || s == "yes" || s == "1";
    }
    return false;
}

// An empty array gives an empty list, not none, so callers can tell it from a value of another
// kind.
std::optional<std::vector<JSON>> JSON::optArray() const {
    const Node* n = nodeOf(*this);
    if (!n || n->kind() != Kind::array) return std::nullopt;
    std::vector<JSON> out;
    out.reserve(n->size);
    for (std::size_t i = 0; i < n->size; ++i) out.push_back(childOf(*this, n->elements[i]));
    return out;
}

std::vector<JSON> JSON::arrayValue() const { return optArray().value_or(std::vector<JSON>{}); }

std::optional<std::map<std::string, JSON>> JSON::optDictionary() const {
    const Node* n = nodeOf(*this);
    if (!n || n->kind() != Kind::object) return std::nullopt;
    std::map<std::string, JSON> out;
    for (std::size_t i = 0; i < n->size; ++i) {
        // Hinting at the end makes each insertion cheap while keys arrive in ascending order.
        out.emplace_hint(out.end(), std::string(n->members[i].key), childOf(*this, n->members[i].value));
    }
    return out;
}

std::map<std::string, JSON> JSON::dictionaryValue() const { return optDictionary().value_or(std::map<std::string, JSON>{}); }

std::vector<std::string> JSON::keys() const {
    std::vector<std::string> out;
    const Node* n = nodeOf(*this);
    if (n && n->kind() == Kind::object) {
        out.reserve(n->size);
        for (std::size_t i = 0; i < n->size; ++i) out.emplace_back(n->members[i].key);
    }
    return out;
}

bool operator==(const JSON& a, const JSON& b) {
    const Node* x = nodeOf(a);
    const Node* y = nodeOf(b);
    // Null has two forms, no node at all and a node of kind null, and they must compare equal.
    // Past the return below both pointers are set.
    const bool xNull = !x || x->kind() == Kind::null;
    const bool yNull = !y || y->kind() == Kind::null;
    if (xNull || yNull) return xNull == yNull;
    return sameNode(*x, *y);
}
