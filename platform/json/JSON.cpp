#include "platform/json/JSON.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using Tree = nlohmann::json;

struct JSONAccess {
    static const Tree* node(const JSON& j) { return static_cast<const Tree*>(j.node_); }
    static JSON make(Tree tree) {
        auto root = std::make_shared<Tree>(std::move(tree));
        const void* node = root.get();
        return JSON(std::shared_ptr<const void>(std::move(root)), node);
    }
    static JSON child(const JSON& parent, const Tree* child) { return JSON(parent.root_, child); }
};

namespace {
const Tree* node(const JSON& j) { return JSONAccess::node(j); }

std::string shortestReal(double v) {
    if (std::isnan(v) || std::isinf(v)) return "";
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

std::optional<std::int64_t> wholeNumberFromText(const std::string& s) {
    std::int64_t out = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return out;
}

std::optional<double> realFromText(const std::string& s) {
    if (s.empty()) return std::nullopt;
    double out = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return out;
}

// The deepest nesting of arrays and objects in a JSON text, counted outside
// strings; stops counting once past `limit`. Brackets of broken text are
// counted too: the parser refuses such text anyway.
std::size_t nestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return deepest;
            }
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

std::size_t variantDepth(const Variant& v, std::size_t limit) {
    if (limit == 0) return v.list() || v.map() ? 1 : 0;
    std::size_t deepest = 0;
    if (const auto* list = v.list()) {
        for (const auto& e : *list) deepest = std::max(deepest, variantDepth(e, limit - 1));
        return deepest + 1;
    }
    if (const auto* map = v.map()) {
        for (const auto& [k, e] : *map) deepest = std::max(deepest, variantDepth(e, limit - 1));
        return deepest + 1;
    }
    return 0;
}

Tree treeFromVariant(const Variant& v) {
    switch (v.kind()) {
    case Variant::Kind::boolean: return *v.optBool();
    case Variant::Kind::integer: return *v.optInt();
    case Variant::Kind::real: return *v.optDouble();
    case Variant::Kind::text: return *v.text();
    case Variant::Kind::date: return v.date()->timeIntervalSince1970();
    case Variant::Kind::list: {
        Tree out = Tree::array();
        for (const auto& e : *v.list()) out.push_back(treeFromVariant(e));
        return out;
    }
    case Variant::Kind::map: {
        Tree out = Tree::object();
        for (const auto& [k, e] : *v.map()) out[k] = treeFromVariant(e);
        return out;
    }
    default: return nullptr;
    }
}

Variant variantFromTree(const Tree& t) {
    switch (t.type()) {
    case Tree::value_t::boolean: return t.get<bool>();
    case Tree::value_t::number_integer: return t.get<std::int64_t>();
    case Tree::value_t::number_unsigned: {
        auto u = t.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return static_cast<double>(u);
        return static_cast<std::int64_t>(u);
    }
    case Tree::value_t::number_float: return t.get<double>();
    case Tree::value_t::string: return t.get<std::string>();
    case Tree::value_t::array: {
        Variant::List out;
        for (const auto& e : t) out.push_back(variantFromTree(e));
        return out;
    }
    case Tree::value_t::object: {
        Variant::Map out;
        for (auto it = t.begin(); it != t.end(); ++it) out.emplace(it.key(), variantFromTree(it.value()));
        return out;
    }
    default: return Variant();
    }
}

std::optional<std::int64_t> numberAsInt(const Tree& t) {
    switch (t.type()) {
    case Tree::value_t::number_integer: return t.get<std::int64_t>();
    case Tree::value_t::number_unsigned: return static_cast<std::int64_t>(t.get<std::uint64_t>());
    case Tree::value_t::number_float: {
        const double d = t.get<double>();
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    default: return std::nullopt;
    }
}
}  // namespace

JSON::JSON() = default;
JSON::JSON(bool value) : JSON(JSONAccess::make(Tree(value))) {}
JSON::JSON(std::int64_t value, IntegerTag) : JSON(JSONAccess::make(Tree(value))) {}
JSON::JSON(double value) : JSON(JSONAccess::make(std::isfinite(value) ? Tree(value) : Tree(nullptr))) {}
JSON::JSON(const char* value) : JSON(JSONAccess::make(Tree(std::string(value ? value : "")))) {}
JSON::JSON(std::string value) : JSON(JSONAccess::make(Tree(std::move(value)))) {}
JSON::JSON(std::string_view value) : JSON(JSONAccess::make(Tree(std::string(value)))) {}

JSON JSON::fromVariant(const Variant& value) {
    if (variantDepth(value, maximumDepth) > maximumDepth) return JSON();
    Tree t = treeFromVariant(value);
    if (t.is_null()) return JSON();
    return JSONAccess::make(std::move(t));
}

JSON JSON::object() { return JSONAccess::make(Tree::object()); }
JSON JSON::array() { return JSONAccess::make(Tree::array()); }

JSON JSON::array(std::vector<JSON> elements) {
    Tree out = Tree::array();
    for (const auto& e : elements) out.push_back(node(e) ? *node(e) : Tree(nullptr));
    return JSONAccess::make(std::move(out));
}

JSON JSON::object(std::vector<std::pair<std::string, JSON>> members) {
    Tree out = Tree::object();
    for (const auto& [k, v] : members) out[k] = node(v) ? *node(v) : Tree(nullptr);
    return JSONAccess::make(std::move(out));
}

std::optional<JSON> JSON::parse(std::string_view text) {
    auto parsed = read(text);
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
}

std::expected<JSON, std::string> JSON::read(std::string_view text) {
    if (nestingDepth(text, maximumDepth) > maximumDepth) {
        return std::unexpected("nested deeper than " + std::to_string(maximumDepth) + " levels");
    }
    Tree t = Tree::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (t.is_discarded()) return std::unexpected(std::string("not JSON"));
    if (t.is_null()) return JSON();
    return JSONAccess::make(std::move(t));
}

JSON::Type JSON::type() const {
    const Tree* t = node(*this);
    if (!t) return Type::null;
    switch (t->type()) {
    case Tree::value_t::object: return Type::object;
    case Tree::value_t::array: return Type::array;
    case Tree::value_t::string: return Type::string;
    case Tree::value_t::boolean: return Type::boolean;
    case Tree::value_t::number_integer:
    case Tree::value_t::number_unsigned:
    case Tree::value_t::number_float: return Type::number;
    default: return Type::null;
    }
}

bool JSON::isEmpty() const {
    const Tree* t = node(*this);
    return !t || t->is_null() || ((t->is_object() || t->is_array()) && t->empty());
}

std::size_t JSON::count() const {
    const Tree* t = node(*this);
    return t && (t->is_object() || t->is_array()) ? t->size() : 0;
}

JSON JSON::operator[](std::string_view key) const {
    const Tree* t = node(*this);
    if (!t || !t->is_object()) return JSON();
    auto it = t->find(key);
    if (it == t->end() || it->is_null()) return JSON();
    return JSONAccess::child(*this, &*it);
}

JSON JSON::operator[](std::size_t index) const {
    const Tree* t = node(*this);
    if (!t || !t->is_array() || index >= t->size()) return JSON();
    const Tree& e = (*t)[index];
    if (e.is_null()) return JSON();
    return JSONAccess::child(*this, &e);
}

JSON JSON::operator[](int index) const {
    if (index < 0) return JSON();
    return (*this)[static_cast<std::size_t>(index)];
}

bool JSON::contains(std::string_view key) const {
    const Tree* t = node(*this);
    return t && t->is_object() && t->find(key) != t->end();
}

std::optional<std::int64_t> JSON::optInt() const {
    const Tree* t = node(*this);
    return t ? numberAsInt(*t) : std::nullopt;
}

std::int64_t JSON::intValue() const {
    const Tree* t = node(*this);
    if (!t) return 0;
    if (auto n = numberAsInt(*t)) return *n;
    if (t->is_boolean()) return t->get<bool>() ? 1 : 0;
    if (t->is_string()) {
        const auto& s = t->get_ref<const std::string&>();
        if (auto n = wholeNumberFromText(s)) return *n;
        if (auto d = realFromText(s); d && std::isfinite(*d) && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
    }
    return 0;
}

std::optional<double> JSON::optDouble() const {
    const Tree* t = node(*this);
    if (!t || !t->is_number()) return std::nullopt;
    return t->get<double>();
}

double JSON::doubleValue() const {
    const Tree* t = node(*this);
    if (!t) return 0;
    if (t->is_number()) return t->get<double>();
    if (t->is_boolean()) return t->get<bool>() ? 1 : 0;
    if (t->is_string()) {
        if (auto d = realFromText(t->get_ref<const std::string&>())) return *d;
    }
    return 0;
}

std::optional<std::string> JSON::optString() const {
    const Tree* t = node(*this);
    if (!t || !t->is_string()) return std::nullopt;
    return t->get<std::string>();
}

std::string JSON::stringValue() const {
    const Tree* t = node(*this);
    if (!t) return "";
    switch (t->type()) {
    case Tree::value_t::string: return t->get<std::string>();
    case Tree::value_t::boolean: return t->get<bool>() ? "true" : "false";
    case Tree::value_t::number_integer: return std::to_string(t->get<std::int64_t>());
    case Tree::value_t::number_unsigned: return std::to_string(t->get<std::uint64_t>());
    case Tree::value_t::number_float: return shortestReal(t->get<double>());
    default: return "";
    }
}

std::optional<bool> JSON::optBool() const {
    const Tree* t = node(*this);
    if (!t || !t->is_boolean()) return std::nullopt;
    return t->get<bool>();
}

bool JSON::boolValue() const {
    const Tree* t = node(*this);
    if (!t) return false;
    if (t->is_boolean()) return t->get<bool>();
    if (t->is_number()) return t->get<double>() != 0;
    if (t->is_string()) {
        std::string s = t->get<std::string>();
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s == "true" || s == "yes" || s == "1";
    }
    return false;
}

std::optional<std::vector<JSON>> JSON::optArray() const {
    const Tree* t = node(*this);
    if (!t || !t->is_array()) return std::nullopt;
    std::vector<JSON> out;
    out.reserve(t->size());
    for (const auto& e : *t) out.push_back(e.is_null() ? JSON() : JSONAccess::child(*this, &e));
    return out;
}

std::vector<JSON> JSON::arrayValue() const { return optArray().value_or(std::vector<JSON>{}); }

std::optional<std::map<std::string, JSON>> JSON::optDictionary() const {
    const Tree* t = node(*this);
    if (!t || !t->is_object()) return std::nullopt;
    std::map<std::string, JSON> out;
    for (auto it = t->begin(); it != t->end(); ++it) {
        out.emplace(it.key(), it->is_null() ? JSON() : JSONAccess::child(*this, &*it));
    }
    return out;
}

std::map<std::string, JSON> JSON::dictionaryValue() const { return optDictionary().value_or(std::map<std::string, JSON>{}); }

std::vector<std::string> JSON::keys() const {
    std::vector<std::string> out;
    const Tree* t = node(*this);
    if (t && t->is_object()) {
        for (auto it = t->begin(); it != t->end(); ++it) out.push_back(it.key());
    }
    return out;
}

void* JSON::mutableNode() {
    // Copy on write: a value that shares its tree, or is a part of a larger
    // tree, gets a tree of its own first.
    if (!node_) return nullptr;
    if (root_.use_count() != 1 || root_.get() != node_) {
        auto copy = std::make_shared<Tree>(*node(*this));
        node_ = copy.get();
        root_ = std::shared_ptr<const void>(std::move(copy));
    }
    return const_cast<void*>(node_);
}

void JSON::set(std::string_view key, JSON value) {
    if (!isObject()) return;
    Tree replacement = node(value) ? *node(value) : Tree(nullptr);
    auto* t = static_cast<Tree*>(mutableNode());
    (*t)[std::string(key)] = std::move(replacement);
}

void JSON::remove(std::string_view key) {
    if (!isObject() || !contains(key)) return;
    auto* t = static_cast<Tree*>(mutableNode());
    t->erase(std::string(key));
}

void JSON::append(JSON value) {
    if (!isArray()) return;
    Tree element = node(value) ? *node(value) : Tree(nullptr);
    auto* t = static_cast<Tree*>(mutableNode());
    t->push_back(std::move(element));
}

std::string JSON::rawString() const {
    const Tree* t = node(*this);
    if (!t) return "null";
    return t->dump(-1, ' ', false, Tree::error_handler_t::replace);
}

Variant JSON::toVariant() const {
    const Tree* t = node(*this);
    return t ? variantFromTree(*t) : Variant();
}

bool operator==(const JSON& a, const JSON& b) {
    const Tree* x = node(a);
    const Tree* y = node(b);
    const bool xNull = !x || x->is_null();
    const bool yNull = !y || y->is_null();
    if (xNull || yNull) return xNull == yNull;
    return *x == *y;
}
