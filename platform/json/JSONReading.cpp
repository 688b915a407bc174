#include "platform/json/JSON.h"

#include "platform/json/internal/JSONTree.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace json_detail;

namespace {

using Tree = nlohmann::json;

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
// counts it (as JSON::nestingDepth does); none when simdjson refuses it.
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

}  // namespace

// Brackets of broken text are counted too: the parser refuses such text anyway.
std::size_t JSON::nestingDepth(std::string_view text, std::size_t limit) {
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
