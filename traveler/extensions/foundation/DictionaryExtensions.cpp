#include "traveler/extensions/foundation/DictionaryExtensions.h"

#include "platform/text/NumberText.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/foundation/URLExtensions.h"

#include <typeinfo>

namespace ext {

namespace {

// The application's module name, which the phone writes before a type's own
// name when it describes an object that has no text of its own.
constexpr std::string_view kModuleName = "KozunaTraveler";

std::string textForm(const Variant& value) {
    switch (value.kind()) {
    case Variant::Kind::null: return "<null>";
    case Variant::Kind::boolean: return text::boolString(*value.optBool());
    case Variant::Kind::integer: return text::intDescription(*value.optInt());
    case Variant::Kind::real: return text::doubleDescription(*value.optDouble());
    case Variant::Kind::text: return *value.text();
    case Variant::Kind::object: {
        const AnyObject object = value.object();
        if (!object) return "<null>";
        const Object& target = *object;
        return std::string(kModuleName) + "." + unqualifiedTypeName(typeid(target));
    }
    default: return value.describe();
    }
}

}  // namespace

std::string parameterString(const Variant::Map& parameters) {
    std::string result;
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) result += '&';
        first = false;
        result += key;
        result += '=';
        result += textForm(value);
    }
    return result;
}

std::string escapedParameterString(const Variant::Map& parameters) {
    std::string result;
    for (const auto& [key, value] : parameters) {
        if (!result.empty()) result += '&';
        result += escapedComponent(key) + "=" + escapedComponent(textForm(value));
    }
    return result;
}

Variant::Map nullsRemoved(const Variant::Map& parameters) {
    Variant::Map result;
    for (const auto& [key, value] : parameters) {
        if (value.isNull()) continue;
        if (const auto* text = value.text(); text && text->empty()) continue;
        result = updatedValue(result, value, key);
    }
    return result;
}

}  // namespace ext
