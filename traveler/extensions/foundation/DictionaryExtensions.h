#pragma once

#include "platform/foundation/values/Variant.h"

#include <concepts>
#include <string>
#include <string_view>

// What the application adds to dictionaries: merging one into another,
// a copy with one entry set, dropping empty values before analytics sees
// them, and the name=value&name=value text behind the deep-link prefixes.
//
// Pure functions of their inputs (add changes only its receiver); any
// thread. Nothing fails.
namespace ext {

template <class Map>
concept Dictionary = requires(Map map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    map.insert_or_assign(key, value);
};

// Every entry of `other` set on the receiver: keys in both take `other`'s
// value, the receiver's other entries stay.
template <Dictionary Map>
void add(Map& receiver, const Map& other) {
    for (const auto& [key, value] : other) receiver.insert_or_assign(key, value);
}

// A copy with the entry of `key` set to `value` (added or replaced); the
// receiver stays as it was.
template <Dictionary Map>
Map updatedValue(const Map& receiver, const typename Map::mapped_type& value, const typename Map::key_type& key) {
    Map copy = receiver;
    copy.insert_or_assign(key, value);
    return copy;
}

// The entries joined as key=value with "&", in the map's own order, with
// nothing escaped (so a value holding "&" or "=" does not read back). Values
// are written as: a text as itself; a whole number in decimal; a real in its
// shortest form that reads back (".0" for whole values: 2.0, 37.5665); a flag
// as true/false; null as "<null>"; an object as its type name after the
// application's module name ("KozunaTraveler.KOZLandmark"); lists, maps and
// other values by their one-line description. "" for an empty map.
std::string parameterString(const Variant::Map& parameters);

// As parameterString, but every key and value percent-encoded (all bytes
// but letters, digits and "-._~"): the text of a link built from outside
// values, in which no value can end its pair or add another.
std::string escapedParameterString(const Variant::Map& parameters);

// A copy without the entries whose value is null or the empty text; numbers,
// flags, lists and maps (empty ones too) stay.
Variant::Map nullsRemoved(const Variant::Map& parameters);

}  // namespace ext
