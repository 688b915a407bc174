/*
 * Writes a value as text and edits objects and arrays in place. An edit checks the kind, has
 * mutableNode secure a document no other value shares, and only then takes that document's arena,
 * from which copies of new values and larger blocks come. Object members stay sorted by key
 * throughout, as the binary search in set needs.
 */
#include "platform/json/JSON.h"

#include "platform/json/internal/JSONTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

// The text a value writes, and the edits made to a value in place.

using namespace json_detail;

namespace {

nlohmann::json treeFromNode(const Node& n) {
    switch (n.kind()) {
    case Kind::boolean: return n.flag;
    case Kind::integer: return n.integer;
    case Kind::unsignedInteger: return n.unsignedInteger;
    case Kind::real: return n.real;
    case Kind::string: return std::string(n.string());
    case Kind::array: {
        nlohmann::json out = nlohmann::json::array();
        out.get_ref<nlohmann::json::array_t&>().reserve(n.size);
        for (std::size_t i = 0; i < n.size; ++i) out.push_back(treeFromNode(n.elements[i]));
        return out;
    }
    case Kind::object: {
        nlohmann::json out = nlohmann::json::object();
        auto& members = out.get_ref<nlohmann::json::object_t&>();
        for (std::size_t i = 0; i < n.size; ++i) {
            members.emplace_hint(members.end(), std::string(n.members[i].key), treeFromNode(n.members[i].value));
        }
        return out;
    }
    case Kind::null: break;
    }
    return nullptr;
}

// Capacity is not stored but worked out from the size: a growable block of 5 has room for 8, any
// other is exactly full. After removals this may understate the room, which costs only an early
// regrowth.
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
    // Without this mark the new block would count as full and every later append would copy it
    // again.
    container.growable = 1;
    return grown;
}

// Call only after mutableNode, which may replace the document and so the arena.
Arena& arenaOf(const JSON& j) {
    return const_cast<Document*>(static_cast<const Document*>(JSONAccess::root(j)))->arena;
}

}  // namespace

void* JSON::mutableNode() {
    // Copy on write: a value that shares its document, or is a part of a
    // larger one, gets a document of its own first.
    if (!node_) return nullptr;
    const auto* doc = static_cast<const Document*>(root_.get());
    // A sole owner can still point inside a larger tree, as when a member outlives its parent, so
    // both tests are needed.
    if (root_.use_count() != 1 || &doc->root != node_) {
        // The old tree stays alive through root_ until the copy is complete and assigned.
        const Node* from = nodeOf(*this);
        *this = makeDocument([&](Arena& arena) { return copyInto(*from, arena); });
    }
    return const_cast<void*>(node_);
}

void JSON::set(std::string_view key, JSON value) {
    if (!isObject()) return;
    auto* object = static_cast<Node*>(mutableNode());
    Arena& arena = arenaOf(*this);
    // As value is a parameter of its own, j.set("k", j) raises the use count, so mutableNode has
    // already detached this object from it.
    const Node replacement = copyOrNull(value, arena);
    Member* begin = object->members;
    Member* end = begin + object->size;
    Member* at = std::lower_bound(begin, end, key, [](const Member& m, std::string_view k) { return m.key < k; });
    if (at != end && at->key == key) {
        at->value = replacement;
        return;
    }
    // Kept as an index because the members may move to a new block, leaving `at` pointing into the
    // old one.
    const std::size_t index = static_cast<std::size_t>(at - begin);
    Member* members = roomForOneMore(*object, begin, arena);
    // Shifts from the back since the ranges overlap: adding "b" to a, c moves c to slot 2 and
    // frees slot 1.
    std::copy_backward(members + index, members + object->size, members + object->size + 1);
    members[index].key = arena.copy(key);
    members[index].value = replacement;
    object->members = members;
    object->size = object->size + 1;
}

void JSON::remove(std::string_view key) {
    // Testing the key first spares a shared document a needless copy and ensures the lookup below
    // finds a member.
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
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw.
    return treeFromNode(*n).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
