#pragma once

#include "platform/foundation/values/Variant.h"

#include <optional>
#include <string>

// The key-value store's stored form of a property-list value (text,
// integer, real, flag, date, data, and lists and maps of these), each with
// its kind, as the store's file keeps it (UserDefaults.h).
namespace stored_value {
// Appends the value's stored form; false for what is no property-list value
// (an object, a rectangle, a null), or one nested too deep.
[[nodiscard]] bool encode(const Variant& value, std::string& out);
// The value of a stored form; nothing for bytes that are no whole value.
std::optional<Variant> decode(const void* bytes, int size);
}  // namespace stored_value
