/*
 * Builds JSON values as trees of nodes in an arena, reads their structure and converts them from
 * and to Variant. Constructors and factories hand makeDocument a function that fills the arena and
 * returns the root node. Objects built from outside members go through finishObject, which sorts
 * the keys and drops duplicates, because findMember searches by halves. Readers start from nodeOf
 * and treat a missing node as null, so a failed lookup gives a null value rather than an error.
 */
#include "platform/json/JSON.h"

#include "platform/json/internal/JSONTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The value's construction, its structure (kind, members, elements) and its
// conversions from and to dynamic values. Text is read in JSONReading.cpp and
// written in JSONWriting.cpp, typed reads are in JSONValues.cpp.

using namespace json_detail;

namespace {

bool keyBefore(const Member& a, const Member& b) { return a.key < b.key; }

}  // namespace

namespace json_detail {

// Puts members in strictly rising key order in place and returns how many remain, which the caller
// must use as the object's size. For b:1, a:2, b:3 the sort gives a:2, b:1, b:3; the earlier b is
// dropped and 2 is returned. Members already in order cost one pass.
std::size_t finishObject(Member* members, std::size_t count) {
    bool ordered = true;
    for (std::size_t i = 1; i < count && ordered; ++i) ordered = members[i - 1].key < members[i].key;
    if (ordered) return count;
    // Small objects use an insertion sort. It moves a member only past strictly greater keys, so
    // equal keys keep their order of arrival.
    if (count <= 24) {
        for (std::size_t i = 1; i < count; ++i) {
            Member m = members[i];
            std::size_t j = i;
            for (; j > 0 && m.key < members[j - 1].key; --j) members[j] = members[j - 1];
            members[j] = m;
        }
    } else {
        // The sort must be stable, or the last of several equal keys would no longer be the one
        // given last.
        std::stable_sort(members, members + count, keyBefore);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Equal keys are neighbours now; skipping each one followed by its equal leaves the last.
        if (i + 1 < count && members[i].key == members[i + 1].key) continue;
        members[kept++] = members[i];
    }
    return kept;
}

// Needs the order that finishObject leaves. lower_bound gives the first key not less than the
// wanted one, so it must still be compared for equality.
const Member* findMember(const Node& object, std::string_view key) {
    const Member* begin = object.members;
    const Member* end = begin + object.size;
    const Member* at = std::lower_bound(begin, end, key, [](const Member& m, std::string_view k) { return m.key < k; });
    return at != end && at->key == key ? at : nullptr;
}

// Rebuilds the tree in the target arena, with new element and member arrays and copied keys, so
// the result does not point into the source's arrays. Members keep the source's order and need no
// new sort.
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
        // The copy does not take over the growable value of the source node.
        scalar.growable = 0;
        return scalar;
    }
    }
}

Node copyOrNull(const JSON& value, Arena& arena) {
    const Node* n = nodeOf(value);
    return n ? copyInto(*n, arena) : Node();
}

}  // namespace json_detail

namespace {

// Counts nested containers: a scalar is 0, [1] is 1 and [[1]] is 2. At limit 0 a container counts
// as 1 without being entered, so recursion stops however deep the value goes. With limit 2, four
// nested lists give 3, just enough to show that the limit is passed.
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
    // A date becomes its seconds since 1970, so toVariant later gives a real and not a date.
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
        // A Variant map is already sorted with unique keys, so finishObject only confirms the
        // order.
        return objectNode(members, finishObject(members, map.size()));
    }
    // Null, data, objects and rectangles become null. Inside a list or map they keep their place,
    // so positions and keys do not shift.
    default: return Node();
    }
}

Variant variantFromNode(const Node& n) {
    switch (n.kind()) {
    case Kind::boolean: return n.flag;
    case Kind::integer: return n.integer;
    // Variant has no unsigned kind, so the number becomes a real and may be rounded above 2^53.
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
            // Members come in key order, so the end is the right hint and each insertion avoids a
            // search.
            out.emplace_hint(out.end(), std::string(n.members[i].key), variantFromNode(n.members[i].value));
        }
        return out;
    }
    case Kind::null: break;
    }
    return Variant();
}

}  // namespace

JSON::JSON() = default;
JSON::JSON(bool value) : JSON(makeDocument([&](Arena&) { return flagNode(value); })) {}
JSON::JSON(std::int64_t value, IntegerTag) : JSON(makeDocument([&](Arena&) { return integerNode(value); })) {}
// JSON has no way to write NaN or an infinity, so these become null.
JSON::JSON(double value) : JSON(makeDocument([&](Arena&) { return std::isfinite(value) ? realNode(value) : Node(); })) {}
// A null pointer gives the empty text, not a null value.
JSON::JSON(const char* value) : JSON(std::string_view(value ? value : "")) {}
JSON::JSON(std::string value) : JSON(std::string_view(value)) {}
JSON::JSON(std::string_view value) : JSON(makeDocument([&](Arena& arena) { return textNode(value, arena); })) {}

JSON JSON::fromVariant(const Variant& value) {
    // The depth is checked before nodeFromVariant, which recurses without a limit of its own. A
    // value that is too deep becomes null as a whole; it is not cut short.
    if (variantDepth(value, maximumDepth) > maximumDepth) return JSON();
    JSON out = makeDocument([&](Arena& arena) { return nodeFromVariant(value, arena); });
    return out.isNull() ? JSON() : out;
}

JSON JSON::object() { return makeDocument([](Arena&) { return objectNode(nullptr, 0); }); }
JSON JSON::array() { return makeDocument([](Arena&) { return arrayNode(nullptr, 0); }); }

// Each element is copied into the new document, so the cost grows with the full size of the
// elements, not just their number.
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
        // Members may arrive in any order and with repeated keys; {a, 1} followed by {a, 2} gives
        // an object whose only member is a:2.
        return objectNode(nodes, finishObject(nodes, members.size()));
    });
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
    // Only null and containers without entries are empty. The text "" and the number 0 are not.
    return !n || n->kind() == Kind::null || (n->isContainer() && n->size == 0);
}

std::size_t JSON::count() const {
    const Node* n = nodeOf(*this);
    return n && n->isContainer() ? static_cast<std::size_t>(n->size) : 0;
}

// A missing key, or a value that is not an object, gives null, so v["a"]["b"] needs no check
// between the steps.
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
    // A negative index gives null; it does not count from the end.
    if (index < 0) return JSON();
    return (*this)[static_cast<std::size_t>(index)];
}

// Tells a member that holds null from a missing one, which operator[] reports alike.
bool JSON::contains(std::string_view key) const {
    const Node* n = nodeOf(*this);
    return n && n->kind() == Kind::object && findMember(*n, key) != nullptr;
}

Variant JSON::toVariant() const {
    const Node* n = nodeOf(*this);
    return n ? variantFromNode(*n) : Variant();
}
