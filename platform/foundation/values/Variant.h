#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/dates/Date.h"
#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A dynamic value, as the phone code's `Any` in parameter maps, user
// information and analytics properties. A flag is never a number here: true
// stays a flag, 1 stays an integer, and whole numbers stay apart from reals, so
// encoders can write each kind its own way.
class Variant {
public:
    using List = std::vector<Variant>;
    using Map = std::map<std::string, Variant, std::less<>>;

    enum class Kind { null, boolean, integer, real, text, data, date, list, map, object, rect };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool value) : value_(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Variant(T value) : value_(static_cast<std::int64_t>(value)) {}
    Variant(double value) : value_(value) {}
    Variant(float value) : value_(static_cast<double>(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(std::string_view value) : value_(std::string(value)) {}
    Variant(Data value) : value_(std::move(value)) {}
    Variant(Date value) : value_(value) {}
    Variant(List value) : value_(std::move(value)) {}
    Variant(Map value) : value_(std::move(value)) {}
    Variant(CGRect value) : value_(value) {}
    template <class T>
        requires std::derived_from<T, Object>
    Variant(std::shared_ptr<T> value) {
        if (value) value_ = AnyObject(std::move(value));
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::null; }
    bool isBool() const { return kind() == Kind::boolean; }
    bool isInteger() const { return kind() == Kind::integer; }
    bool isReal() const { return kind() == Kind::real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isText() const { return kind() == Kind::text; }
    bool isList() const { return kind() == Kind::list; }
    bool isMap() const { return kind() == Kind::map; }

    // Typed reads: nothing when the value is of another kind. optDouble also
    // reads a whole number; nothing else converts.
    std::optional<bool> optBool() const;
    std::optional<std::int64_t> optInt() const;
    std::optional<double> optDouble() const;
    const std::string* text() const { return std::get_if<std::string>(&value_); }
    const Data* data() const { return std::get_if<Data>(&value_); }
    std::optional<Date> date() const;
    std::optional<CGRect> rect() const;
    const List* list() const { return std::get_if<List>(&value_); }
    const Map* map() const { return std::get_if<Map>(&value_); }
    List* list() { return std::get_if<List>(&value_); }
    Map* map() { return std::get_if<Map>(&value_); }
    AnyObject object() const;
    template <class T>
    std::shared_ptr<T> objectAs() const { return std::dynamic_pointer_cast<T>(object()); }

    // Member of a map; the null value when missing or not a map.
    const Variant& operator[](std::string_view key) const;

    // A one-line text for logs: maps as {"key": value}, lists as [a, b], texts
    // and keys quoted and escaped as JSON writes them.
    std::string describe() const;
    // A text in double quotes with '"', '\\' and control characters escaped
    // as JSON escapes them (\n, \r, \t, else \u00XX), so a reader finds where it ends.
    static std::string quoted(std::string_view text);

    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Data, Date, List, Map, AnyObject, CGRect> value_;
};
