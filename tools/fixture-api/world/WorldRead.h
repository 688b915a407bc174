#pragma once

#include "platform/json/JSON.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Reading a member of the world's JSON without a throw. What the world reads
// may come from a data folder a user can edit by hand (a kept world's
// envelope and every part put over the catalogue), so no read of it may let
// the JSON library's exception out: a member that is absent, or of another
// kind than the one read, or asked of what is no object, answers the
// fallback (or none). The kept world's own check (FixtureStore, FixtureParts)
// sets a file holding such a member aside before the routes read it; these
// readers keep anything that check lets through from ending an answer.

// The member `key` of `object`; none when `object` is no object or lacks it.
inline const nlohmann::ordered_json* worldMember(const nlohmann::ordered_json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Whether the number `value` is a whole number a `T` holds: one written
// whole within the kind's range, or a real within it, which the library cuts
// to the whole number below it. A whole number past the range (4294967301
// read as 32 bits, -1 read as unsigned) has no reading: the library would
// wrap it to another number.
template <class T>
bool worldFitsWhole(const nlohmann::ordered_json& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<T>(value.get<std::int64_t>());
    if (!value.is_number_float()) return false;
    const double real = value.get<double>();
    return real >= static_cast<double>(std::numeric_limits<T>::min()) &&
           real < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
}

// Whether `value` is of the kind a read of a `T` takes: a text for a text, a
// flag for a flag, a number for a number (for a whole number, one within its
// range, worldFitsWhole); for JSON, the fallback's own kind (an object, a
// list), and any kind for a null fallback.
template <class T>
bool worldIsKind(const nlohmann::ordered_json& value, const T& fallback) {
    if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        if (fallback.is_null()) return true;
        if (fallback.is_number()) return value.is_number();
        return value.type() == fallback.type();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        return worldFitsWhole<T>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value.is_number();
    } else {
        return value.is_string();
    }
}

// The member `key` of `object` read as a `T`; none when it is absent or of another kind.
template <class T>
std::optional<T> worldRead(const nlohmann::ordered_json& object, std::string_view key, const T& kindOf = T()) {
    const auto* member = worldMember(object, key);
    if (!member || !worldIsKind(*member, kindOf)) return std::nullopt;
    if constexpr (std::is_same_v<T, nlohmann::ordered_json>) return *member;
    else return member->get<T>();
}

// The member `key` of `object` read as the fallback's kind, else the fallback.
template <class T>
T worldValue(const nlohmann::ordered_json& object, std::string_view key, const T& fallback) {
    if (auto read = worldRead<T>(object, key, fallback)) return std::move(*read);
    return fallback;
}
inline std::string worldValue(const nlohmann::ordered_json& object, std::string_view key, const char* fallback) {
    return worldValue(object, key, std::string(fallback));
}

// `text` read as the world's JSON without a throw: discarded when it is not
// JSON or nests deeper than JSON::maximumDepth (`tooDeep` then says so).
// What the world holds nests a few levels; a copy, a comparison or a dump of
// a value nested some thousands deep recurses past the stack, so such text
// (a kept part, a guide's event) is refused before it is parsed.
template <class Json = nlohmann::ordered_json>
Json worldParse(std::string_view text, bool* tooDeep = nullptr) {
    const bool deep = JSON::nestingDepth(text) > JSON::maximumDepth;
    if (tooDeep) *tooDeep = deep;
    if (deep) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}
