#include "platform/json/JSON.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Values live in a compact tree of our own: one document per parse or per
// constructed value, its nodes and texts bump-allocated in the document's
// arena. Objects keep their members sorted by key with one member per key
// (the last one of the text wins), which is what every reader and the writer
// see. Text is read by simdjson; whatever it refuses (and a few things it
// cannot hold, such as integers beyond 64 bits) is read again by nlohmann-json,
// which decides, so that what is accepted, and how, is exactly what
// nlohmann-json accepts. nlohmann-json also writes the text, for its number
// formatting and its replacement of invalid UTF-8.

using Tree = nlohmann::json;

struct JSONAccess {
    static const void* node(const JSON& j) { return j.node_; }
    static const void* root(const JSON& j) { return j.root_.get(); }
    static JSON make(std::shared_ptr<const void> root, const void* node) { return JSON(std::move(root), node); }
    static JSON child(const JSON& parent, const void* node) { return JSON(parent.root_, node); }
};

namespace {

enum class Kind : std::uint8_t { null, boolean, integer, unsignedInteger, real, string, array, object };

struct Member;

struct Node {
    // A growable array or member list was allocated with room for
    // bit_ceil(max(size, 4)) entries (see capacityOf); a parsed one is exact.
    std::uint64_t kindBits : 8 = 0;
    std::uint64_t growable : 1 = 0;
    std::uint64_t size : 55 = 0;
    union {
        bool flag;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double real;
        const char* text;
        Node* elements;
        Member* members;
    };

    Node() : integer(0) {}
    Kind kind() const { return static_cast<Kind>(kindBits); }
    std::string_view string() const { return {text, static_cast<std::size_t>(size)}; }
    bool isNumber() const {
        return kind() == Kind::integer || kind() == Kind::unsignedInteger || kind() == Kind::real;
    }
    bool isContainer() const { return kind() == Kind::array || kind() == Kind::object; }
};

struct Member {
    std::string_view key;
    Node value;
};

static_assert(sizeof(Node) == 16 && sizeof(Member) == 32);

Node makeNode(Kind kind, std::size_t size = 0) {
    Node n;
    n.kindBits = static_cast<std::uint8_t>(kind);
    n.size = size;
    return n;
}
Node flagNode(bool v) { Node n = makeNode(Kind::boolean); n.flag = v; return n; }
Node integerNode(std::int64_t v) { Node n = makeNode(Kind::integer); n.integer = v; return n; }
Node unsignedNode(std::uint64_t v) {
    if (v <= static_cast<std::uint64_t>(INT64_MAX)) return integerNode(static_cast<std::int64_t>(v));
    Node n = makeNode(Kind::unsignedInteger);
    n.unsignedInteger = v;
    return n;
}
Node realNode(double v) { Node n = makeNode(Kind::real); n.real = v; return n; }
Node arrayNode(Node* elements, std::size_t count) { Node n = makeNode(Kind::array, count); n.elements = elements; return n; }
Node objectNode(Member* members, std::size_t count) { Node n = makeNode(Kind::object, count); n.members = members; return n; }

// Bump allocation for one document: nodes and texts are never freed one by
// one, only with the document.
class Arena {
public:
    void reserve(std::size_t bytes) {
        if (capacity_ - used_ < bytes) addChunk(bytes);
    }
    template <class T>
    T* make(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        if (count == 0) return nullptr;
        T* at = static_cast<T*>(allocate(count * sizeof(T), alignof(T)));
        std::uninitialized_value_construct_n(at, count);
        return at;
    }
    std::string_view copy(std::string_view s) {
        if (s.empty()) return {};
        char* at = static_cast<char*>(allocate(s.size(), 1));
        std::memcpy(at, s.data(), s.size());
        return {at, s.size()};
    }

private:
    void* allocate(std::size_t bytes, std::size_t align) {
        std::size_t at = (used_ + align - 1) & ~(align - 1);
        if (!current_ || at + bytes > capacity_) {
            addChunk(std::max({bytes, capacity_ * 2, std::size_t{256}}));
            at = 0;
        }
        used_ = at + bytes;
        return current_ + at;
    }
    void addChunk(std::size_t bytes) {
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
        current_ = chunks_.back().get();
        capacity_ = bytes;
        used_ = 0;
    }

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* current_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

struct Document {
    Node root;
    Arena arena;
};

const Node* nodeOf(const JSON& j) { return static_cast<const Node*>(JSONAccess::node(j)); }

JSON childOf(const JSON& parent, const Node& child) {
    return child.kind() == Kind::null ? JSON() : JSONAccess::child(parent, &child);
}

// A new document; `fill` builds its root in its arena.
template <class Fill>
JSON makeDocument(Fill&& fill) {
    auto doc = std::make_shared<Document>();
    doc->root = fill(doc->arena);
    const Node* root = &doc->root;
    return JSONAccess::make(std::shared_ptr<const void>(std::move(doc)), root);
}

Node textNode(std::string_view s, Arena& arena) {
    Node n = makeNode(Kind::string, s.size());
    n.text = arena.copy(s).data();
    return n;
}

bool keyBefore(const Member& a, const Member& b) { return a.key < b.key; }

// Sorts the members by key, keeping one per key: the last of equal keys in
// their original order, as reading text into a map does. Gives the count left.
std::size_t finishObject(Member* members, std::size_t count) {
    bool ordered = true;
    for (std::size_t i = 1; i < count && ordered; ++i) ordered = members[i - 1].key < members[i].key;
    if (ordered) return count;
    if (count <= 24) {
        for (std::size_t i = 1; i < count; ++i) {
            Member m = members[i];
            std::size_t j = i;
            for (; j > 0 && m.key < members[j - 1].key; --j) members[j] = members[j - 1];
            members[j] = m;
        }
    } else {
        std::stable_sort(members, members + count, keyBefore);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < count && members[i].key == members[i + 1].key) continue;
        members[kept++] = members[i];
    }
    return kept;
}

const Member* findMember(const Node& object, std::string_view key) {
    const Member* begin = object.members;
    const Member* end = begin + object.size;
    const Member* at = std::lower_bound(begin, end, key, [](const Member& m, std::string_view k) { return m.key < k; });
    return at != end && at->key == key ? at : nullptr;
}

Node copyInto(const Node& from, Arena& arena) {
    switch (from.kind()) {
    case Kind::string: return textNode(from.string(), arena);
    case Kind::array: {
        Node* elements = arena.make<Node>(from.size);
        for (std::size_t i = 0; i < from.size; ++i) elements[i] = copyInto(from.elements[i], arena);
        return arrayNode(elements, from.size);
    }
    case Kind::object: {
        Member* members = arena.make<Member>(from.size);
        for (std::size_t i = 0; i < from.size; ++i) {
            members[i].key = arena.copy(from.members[i].key);
            members[i].value = copyInto(from.members[i].value, arena);
        }
        return objectNode(members, from.size);
    }
    default: {
        Node scalar = from;
        scalar.growable = 0;
        return scalar;
    }
    }
}

Node copyOrNull(const JSON& value, Arena& arena) {
    const Node* n = nodeOf(value);
    return n ? copyInto(*n, arena) : Node();
}

// Reading text

Node nodeFromDom(simdjson::dom::element e, Arena& arena) {
    using Type = simdjson::dom::element_type;
    switch (e.type()) {
    case Type::ARRAY: {
        const simdjson::dom::array list = e.get_array().value_unsafe();
        std::size_t count = list.size();
        if (count == 0xFFFFFF) {  // the tape's count saturates there
            count = 0;
            for ([[maybe_unused]] simdjson::dom::element child : list) ++count;
        }
        Node* elements = arena.make<Node>(count);
        std::size_t i = 0;
        for (simdjson::dom::element child : list) elements[i++] = nodeFromDom(child, arena);
        return arrayNode(elements, count);
    }
    case Type::OBJECT: {
        const simdjson::dom::object object = e.get_object().value_unsafe();
        std::size_t count = object.size();
        if (count == 0xFFFFFF) {
            count = 0;
            for ([[maybe_unused]] simdjson::dom::key_value_pair field : object) ++count;
        }
        Member* members = arena.make<Member>(count);
        std::size_t i = 0;
        for (simdjson::dom::key_value_pair field : object) {
            members[i].key = arena.copy(field.key);
            members[i].value = nodeFromDom(field.value, arena);
            ++i;
        }
        return objectNode(members, finishObject(members, count));
    }
    case Type::INT64: return integerNode(e.get_int64().value_unsafe());
    case Type::UINT64: return unsignedNode(e.get_uint64().value_unsafe());
    case Type::DOUBLE: return realNode(e.get_double().value_unsafe());
    case Type::STRING: return textNode(e.get_string().value_unsafe(), arena);
    case Type::BOOL: return flagNode(e.get_bool().value_unsafe());
    case Type::NULL_VALUE: break;
    }
    return Node();
}

Node nodeFromTree(const Tree& t, Arena& arena) {
    switch (t.type()) {
    case Tree::value_t::boolean: return flagNode(t.get<bool>());
    case Tree::value_t::number_integer: return integerNode(t.get<std::int64_t>());
    case Tree::value_t::number_unsigned: return unsignedNode(t.get<std::uint64_t>());
    case Tree::value_t::number_float: return realNode(t.get<double>());
    case Tree::value_t::string: return textNode(t.get_ref<const std::string&>(), arena);
    case Tree::value_t::array: {
        Node* elements = arena.make<Node>(t.size());
        std::size_t i = 0;
        for (const auto& e : t) elements[i++] = nodeFromTree(e, arena);
        return arrayNode(elements, t.size());
    }
    case Tree::value_t::object: {
        // Already one member per key, in key order.
        Member* members = arena.make<Member>(t.size());
        std::size_t i = 0;
        for (auto it = t.begin(); it != t.end(); ++it, ++i) {
            members[i].key = arena.copy(it.key());
            members[i].value = nodeFromTree(it.value(), arena);
        }
        return objectNode(members, t.size());
    }
    default: return Node();
    }
}

Tree treeFromNode(const Node& n) {
    switch (n.kind()) {
    case Kind::boolean: return n.flag;
    case Kind::integer: return n.integer;
    case Kind::unsignedInteger: return n.unsignedInteger;
    case Kind::real: return n.real;
    case Kind::string: return std::string(n.string());
    case Kind::array: {
        Tree out = Tree::array();
        out.get_ref<Tree::array_t&>().reserve(n.size);
        for (std::size_t i = 0; i < n.size; ++i) out.push_back(treeFromNode(n.elements[i]));
        return out;
    }
    case Kind::object: {
        Tree out = Tree::object();
        auto& members = out.get_ref<Tree::object_t&>();
        for (std::size_t i = 0; i < n.size; ++i) {
            members.emplace_hint(members.end(), std::string(n.members[i].key), treeFromNode(n.members[i].value));
        }
        return out;
    }
    case Kind::null: break;
    }
    return nullptr;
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

// One simdjson parser per thread, its buffers kept for the next answer; an
// answer larger than kReusedCapacity gets a parser of its own, so that no
// thread keeps more than about 14 bytes per byte of that size.
constexpr std::size_t kReusedCapacity = std::size_t{1} << 20;

struct FastReader {
    simdjson::dom::parser parser;
    bool ready = false;
};

std::optional<JSON> readWithParser(simdjson::dom::parser& parser, std::string_view text) {
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS) return std::nullopt;
    if (root.is_null()) return JSON();
    return makeDocument([&](Arena& arena) {
        // Every key or value takes at least one tape word and at most one
        // node, and texts are no longer than the text they come from.
        const std::size_t tapeWords = static_cast<std::size_t>(parser.doc.tape[0] & 0x00FFFFFFFFFFFFFFull) + 1;
        arena.reserve(tapeWords * sizeof(Node) + text.size() + 64);
        return nodeFromDom(root, arena);
    });
}

// The text as read by simdjson, refused with the depth limit as simdjson
// counts it (as nestingDepth does); none when simdjson refuses it.
std::optional<JSON> readFast(std::string_view text) {
    if (text.size() > kReusedCapacity) {
        simdjson::dom::parser parser;
        if (parser.allocate(text.size(), JSON::maximumDepth) != simdjson::SUCCESS) return std::nullopt;
        return readWithParser(parser, text);
    }
    thread_local FastReader reader;
    if (!reader.ready) {
        if (reader.parser.allocate(4096, JSON::maximumDepth) != simdjson::SUCCESS) return std::nullopt;
        reader.ready = true;
    }
    return readWithParser(reader.parser, text);
}

// Dynamic values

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

Node nodeFromVariant(const Variant& v, Arena& arena) {
    switch (v.kind()) {
    case Variant::Kind::boolean: return flagNode(*v.optBool());
    case Variant::Kind::integer: return integerNode(*v.optInt());
    case Variant::Kind::real: return realNode(*v.optDouble());
    case Variant::Kind::text: return textNode(*v.text(), arena);
    case Variant::Kind::date: return realNode(v.date()->timeIntervalSince1970());
    case Variant::Kind::list: {
        const auto& list = *v.list();
        Node* elements = arena.make<Node>(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) elements[i] = nodeFromVariant(list[i], arena);
        return arrayNode(elements, list.size());
    }
    case Variant::Kind::map: {
        const auto& map = *v.map();
        Member* members = arena.make<Member>(map.size());
        std::size_t i = 0;
        for (const auto& [k, e] : map) {
            members[i].key = arena.copy(k);
            members[i].value = nodeFromVariant(e, arena);
            ++i;
        }
        return objectNode(members, finishObject(members, map.size()));
    }
    default: return Node();
    }
}

Variant variantFromNode(const Node& n) {
    switch (n.kind()) {
    case Kind::boolean: return n.flag;
    case Kind::integer: return n.integer;
    case Kind::unsignedInteger: return static_cast<double>(n.unsignedInteger);
    case Kind::real: return n.real;
    case Kind::string: return std::string(n.string());
    case Kind::array: {
        Variant::List out;
        out.reserve(n.size);
        for (std::size_t i = 0; i < n.size; ++i) out.push_back(variantFromNode(n.elements[i]));
        return out;
    }
    case Kind::object: {
        Variant::Map out;
        for (std::size_t i = 0; i < n.size; ++i) {
            out.emplace_hint(out.end(), std::string(n.members[i].key), variantFromNode(n.members[i].value));
        }
        return out;
    }
    case Kind::null: break;
    }
    return Variant();
}

// Number and text conversions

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
    if (s.empty()) return std::nullopt;
    double out = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return out;
}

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
    if (a == b) {
        if (a == Kind::integer) return x.integer == y.integer;
        if (a == Kind::unsignedInteger) return x.unsignedInteger == y.unsignedInteger;
        return x.real == y.real;
    }
    if (a == Kind::real || b == Kind::real) return numberAsDouble(x) == numberAsDouble(y);
    const std::uint64_t u = a == Kind::unsignedInteger ? x.unsignedInteger : y.unsignedInteger;
    const std::int64_t i = a == Kind::integer ? x.integer : y.integer;
    return static_cast<std::int64_t>(u) == i;
}

bool sameNode(const Node& x, const Node& y) {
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
        for (std::size_t i = 0; i < x.size; ++i) {
            if (x.members[i].key != y.members[i].key || !sameNode(x.members[i].value, y.members[i].value)) return false;
        }
        return true;
    default: return false;
    }
}

// Writing

std::size_t capacityOf(const Node& n) {
    return n.growable ? std::bit_ceil(std::max<std::size_t>(n.size, 4)) : static_cast<std::size_t>(n.size);
}

// The elements or members of a growable container, with room for one more.
template <class T>
T* roomForOneMore(Node& container, T* items, Arena& arena) {
    const std::size_t count = container.size;
    if (count + 1 <= capacityOf(container)) return items;
    T* grown = arena.make<T>(std::bit_ceil(std::max<std::size_t>(count + 1, 4)));
    std::copy(items, items + count, grown);
    container.growable = 1;
    return grown;
}

}  // namespace

JSON::JSON() = default;
JSON::JSON(bool value) : JSON(makeDocument([&](Arena&) { return flagNode(value); })) {}
JSON::JSON(std::int64_t value, IntegerTag) : JSON(makeDocument([&](Arena&) { return integerNode(value); })) {}
JSON::JSON(double value) : JSON(makeDocument([&](Arena&) { return std::isfinite(value) ? realNode(value) : Node(); })) {}
JSON::JSON(const char* value) : JSON(std::string_view(value ? value : "")) {}
JSON::JSON(std::string value) : JSON(std::string_view(value)) {}
JSON::JSON(std::string_view value) : JSON(makeDocument([&](Arena& arena) { return textNode(value, arena); })) {}

JSON JSON::fromVariant(const Variant& value) {
    if (variantDepth(value, maximumDepth) > maximumDepth) return JSON();
    JSON out = makeDocument([&](Arena& arena) { return nodeFromVariant(value, arena); });
    return out.isNull() ? JSON() : out;
}

JSON JSON::object() { return makeDocument([](Arena&) { return objectNode(nullptr, 0); }); }
JSON JSON::array() { return makeDocument([](Arena&) { return arrayNode(nullptr, 0); }); }

JSON JSON::array(std::vector<JSON> elements) {
    return makeDocument([&](Arena& arena) {
        Node* nodes = arena.make<Node>(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) nodes[i] = copyOrNull(elements[i], arena);
        return arrayNode(nodes, elements.size());
    });
}

JSON JSON::object(std::vector<std::pair<std::string, JSON>> members) {
    return makeDocument([&](Arena& arena) {
        Member* nodes = arena.make<Member>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            nodes[i].key = arena.copy(members[i].first);
            nodes[i].value = copyOrNull(members[i].second, arena);
        }
        return objectNode(nodes, finishObject(nodes, members.size()));
    });
}

std::optional<JSON> JSON::parse(std::string_view text) {
    auto parsed = read(text);
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
}

std::expected<JSON, std::string> JSON::read(std::string_view text) {
    if (auto fast = readFast(text)) return std::move(*fast);
    // simdjson refused the text, or could not hold it: nlohmann-json decides,
    // after the depth check that keeps its recursion bounded.
    if (nestingDepth(text, maximumDepth) > maximumDepth) {
        return std::unexpected("nested deeper than " + std::to_string(maximumDepth) + " levels");
    }
    Tree t = Tree::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (t.is_discarded()) return std::unexpected(std::string("not JSON"));
    if (t.is_null()) return JSON();
    return makeDocument([&](Arena& arena) { return nodeFromTree(t, arena); });
}

JSON::Type JSON::type() const {
    const Node* n = nodeOf(*this);
    if (!n) return Type::null;
    switch (n->kind()) {
    case Kind::object: return Type::object;
    case Kind::array: return Type::array;
    case Kind::string: return Type::string;
    case Kind::boolean: return Type::boolean;
    case Kind::integer:
    case Kind::unsignedInteger:
    case Kind::real: return Type::number;
    case Kind::null: break;
    }
    return Type::null;
}

bool JSON::isEmpty() const {
    const Node* n = nodeOf(*this);
    return !n || n->kind() == Kind::null || (n->isContainer() && n->size == 0);
}

std::size_t JSON::count() const {
    const Node* n = nodeOf(*this);
    return n && n->isContainer() ? static_cast<std::size_t>(n->size) : 0;
}

JSON JSON::operator[](std::string_view key) const {
    const Node* n = nodeOf(*this);
    if (!n || n->kind() != Kind::object) return JSON();
    const Member* m = findMember(*n, key);
    return m ? childOf(*this, m->value) : JSON();
}

JSON JSON::operator[](std::size_t index) const {
    const Node* n = nodeOf(*this);
    if (!n || n->kind() != Kind::array || index >= n->size) return JSON();
    return childOf(*this, n->elements[index]);
}

JSON JSON::operator[](int index) const {
    if (index < 0) return JSON();
    return (*this)[static_cast<std::size_t>(index)];
}

bool JSON::contains(std::string_view key) const {
    const Node* n = nodeOf(*this);
    return n && n->kind() == Kind::object && findMember(*n, key) != nullptr;
}

std::optional<std::int64_t> JSON::optInt() const {
    const Node* n = nodeOf(*this);
    return n ? numberAsInt(*n) : std::nullopt;
}

std::int64_t JSON::intValue() const {
    const Node* n = nodeOf(*this);
    if (!n) return 0;
    if (auto i = numberAsInt(*n)) return *i;
    if (n->kind() == Kind::boolean) return n->flag ? 1 : 0;
    if (n->kind() == Kind::string) {
        const std::string_view s = n->string();
        if (auto i = wholeNumberFromText(s)) return *i;
        if (auto d = realFromText(s); d && std::isfinite(*d) && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
    }
    return 0;
}

std::optional<double> JSON::optDouble() const {
    const Node* n = nodeOf(*this);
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
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s == "true" || s == "yes" || s == "1";
    }
    return false;
}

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

void* JSON::mutableNode() {
    // Copy on write: a value that shares its document, or is a part of a
    // larger one, gets a document of its own first.
    if (!node_) return nullptr;
    const auto* doc = static_cast<const Document*>(root_.get());
    if (root_.use_count() != 1 || &doc->root != node_) {
        const Node* from = nodeOf(*this);
        *this = makeDocument([&](Arena& arena) { return copyInto(*from, arena); });
    }
    return const_cast<void*>(node_);
}

namespace {
Arena& arenaOf(const JSON& j) {
    return const_cast<Document*>(static_cast<const Document*>(JSONAccess::root(j)))->arena;
}
}  // namespace

void JSON::set(std::string_view key, JSON value) {
    if (!isObject()) return;
    auto* object = static_cast<Node*>(mutableNode());
    Arena& arena = arenaOf(*this);
    const Node replacement = copyOrNull(value, arena);
    Member* begin = object->members;
    Member* end = begin + object->size;
    Member* at = std::lower_bound(begin, end, key, [](const Member& m, std::string_view k) { return m.key < k; });
    if (at != end && at->key == key) {
        at->value = replacement;
        return;
    }
    const std::size_t index = static_cast<std::size_t>(at - begin);
    Member* members = roomForOneMore(*object, begin, arena);
    std::copy_backward(members + index, members + object->size, members + object->size + 1);
    members[index].key = arena.copy(key);
    members[index].value = replacement;
    object->members = members;
    object->size = object->size + 1;
}

void JSON::remove(std::string_view key) {
    if (!isObject() || !contains(key)) return;
    auto* object = static_cast<Node*>(mutableNode());
    Member* begin = object->members;
    Member* end = begin + object->size;
    Member* at = const_cast<Member*>(findMember(*object, key));
    std::copy(at + 1, end, at);
    object->size = object->size - 1;
}

void JSON::append(JSON value) {
    if (!isArray()) return;
    auto* list = static_cast<Node*>(mutableNode());
    Arena& arena = arenaOf(*this);
    const Node element = copyOrNull(value, arena);
    Node* elements = roomForOneMore(*list, list->elements, arena);
    elements[list->size] = element;
    list->elements = elements;
    list->size = list->size + 1;
}

std::string JSON::rawString() const {
    const Node* n = nodeOf(*this);
    if (!n) return "null";
    return treeFromNode(*n).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

Variant JSON::toVariant() const {
    const Node* n = nodeOf(*this);
    return n ? variantFromNode(*n) : Variant();
}

bool operator==(const JSON& a, const JSON& b) {
    const Node* x = nodeOf(a);
    const Node* y = nodeOf(b);
    const bool xNull = !x || x->kind() == Kind::null;
    const bool yNull = !y || y->kind() == Kind::null;
    if (xNull || yNull) return xNull == yNull;
    return sameNode(*x, *y);
}
