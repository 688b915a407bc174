#pragma once

// Values live in a compact tree of our own: one document per parse or per
// constructed value, its nodes and texts bump-allocated in the document's
// arena. Objects keep their members sorted by key with one member per key
// (the last one of the text wins), which is what every reader and the writer
// see. Text is read by simdjson; whatever it refuses (and a few things it
// cannot hold, such as integers beyond 64 bits) is read again by nlohmann-json,
// which decides, so that what is accepted, and how, is exactly what
// nlohmann-json accepts. nlohmann-json also writes the text, for its number
// formatting and its replacement of invalid UTF-8.
//
// This is the tree the files of JSON share; simdjson and nlohmann-json stay in
// the .cpp files that read and write text.

#include "platform/json/JSON.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct JSONAccess {
    static const void* node(const JSON& j) { return j.node_; }
    static const void* root(const JSON& j) { return j.root_.get(); }
    static JSON make(std::shared_ptr<const void> root, const void* node) { return JSON(std::move(root), node); }
    static JSON child(const JSON& parent, const void* node) { return JSON(parent.root_, node); }
};

namespace json_detail {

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

inline Node makeNode(Kind kind, std::size_t size = 0) {
    Node n;
    n.kindBits = static_cast<std::uint8_t>(kind);
    n.size = size;
    return n;
}
inline Node flagNode(bool v) { Node n = makeNode(Kind::boolean); n.flag = v; return n; }
inline Node integerNode(std::int64_t v) { Node n = makeNode(Kind::integer); n.integer = v; return n; }
inline Node unsignedNode(std::uint64_t v) {
    if (v <= static_cast<std::uint64_t>(INT64_MAX)) return integerNode(static_cast<std::int64_t>(v));
    Node n = makeNode(Kind::unsignedInteger);
    n.unsignedInteger = v;
    return n;
}
inline Node realNode(double v) { Node n = makeNode(Kind::real); n.real = v; return n; }
inline Node arrayNode(Node* elements, std::size_t count) { Node n = makeNode(Kind::array, count); n.elements = elements; return n; }
inline Node objectNode(Member* members, std::size_t count) { Node n = makeNode(Kind::object, count); n.members = members; return n; }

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

inline const Node* nodeOf(const JSON& j) { return static_cast<const Node*>(JSONAccess::node(j)); }

inline JSON childOf(const JSON& parent, const Node& child) {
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

inline Node textNode(std::string_view s, Arena& arena) {
    Node n = makeNode(Kind::string, s.size());
    n.text = arena.copy(s).data();
    return n;
}

// Sorts the members by key, keeping one per key: the last of equal keys in
// their original order, as reading text into a map does. Gives the count left.
std::size_t finishObject(Member* members, std::size_t count);
// The member of `object` named `key`, or null.
const Member* findMember(const Node& object, std::string_view key);
// A deep copy of `from` whose texts and children live in `arena`.
Node copyInto(const Node& from, Arena& arena);
// `value`'s tree copied into `arena`; the null node for the null value.
Node copyOrNull(const JSON& value, Arena& arena);

}  // namespace json_detail
