#pragma once

#include "platform/foundation/values/Variant.h"

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A dynamic JSON value whose reads never throw. Reading a member of something
// that is not an object, or an index past the end, gives the null value; the
// defaulted getters give 0, "" or false where the value is missing or of
// another kind, with the conversions listed at each getter. Copies are cheap:
// values share their tree and copy it only when one of them is written.
class JSON {
public:
    enum class Type { null, object, array, string, number, boolean };

    JSON();
    JSON(std::nullptr_t) : JSON() {}
    JSON(bool value);
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    JSON(T value) : JSON(static_cast<std::int64_t>(value), IntegerTag{}) {}
    JSON(double value);
    JSON(const char* value);
    JSON(std::string value);
    JSON(std::string_view value);
    // A dynamic value as JSON: maps become objects, lists arrays; dates become
    // their seconds since 1970, data and objects null. A value nested deeper
    // than maximumDepth gives null.
    static JSON fromVariant(const Variant& value);
    static JSON object();
    static JSON array();
    static JSON array(std::vector<JSON> elements);
    static JSON object(std::vector<std::pair<std::string, JSON>> members);

    // Arrays and objects nest at most this deep. Deeper text is refused when
    // parsed, so that every later walk of a parsed value (copies, dumps,
    // conversions, which recurse) stays within a bounded stack.
    static constexpr std::size_t maximumDepth = 512;
    // How deep the arrays and objects of a JSON text nest, counted outside its
    // texts without parsing it, so without recursion: a reader whose values
    // are walked by recursion refuses text past maximumDepth before it parses.
    // Stops counting once past `limit`; brackets of broken text count too.
    static std::size_t nestingDepth(std::string_view text, std::size_t limit = maximumDepth);

    // Parses any JSON text, a top-level fragment ("3", "\"x\"", "null") included.
    // Text that is not JSON, or nests deeper than maximumDepth, gives none.
    static std::optional<JSON> parse(std::string_view text);
    // As parse, saying why the text was refused.
    static std::expected<JSON, std::string> read(std::string_view text);

    Type type() const;
    bool isNull() const { return type() == Type::null; }
    bool isObject() const { return type() == Type::object; }
    bool isArray() const { return type() == Type::array; }
    bool isString() const { return type() == Type::string; }
    bool isNumber() const { return type() == Type::number; }
    bool isBool() const { return type() == Type::boolean; }
    // True for null, {} and [].
    bool isEmpty() const;
    // Number of members or elements; 0 for every other kind.
    std::size_t count() const;

    // Member by key; null when missing or not an object.
    JSON operator[](std::string_view key) const;
    JSON operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    // Element by index; null when out of range or not an array.
    JSON operator[](std::size_t index) const;
    JSON operator[](int index) const;
    bool contains(std::string_view key) const;

    // Integer reads. optInt: numbers only (a real is truncated). intValue: a
    // number, a text holding a whole decimal number, a flag as 1 or 0; else 0.
    std::optional<std::int64_t> optInt() const;
    std::int64_t intValue() const;
    // Real reads. optDouble: numbers only. doubleValue: a number, a numeric
    // text, a flag as 1 or 0; else 0.
    std::optional<double> optDouble() const;
    double doubleValue() const;
    // Text reads. optString: strings only. stringValue: a string, a number as
    // its decimal digits (1234 → "1234", 2.5 → "2.5"), a flag as "true" or
    // "false"; else "".
    std::optional<std::string> optString() const;
    std::string stringValue() const;
    // Flag reads. optBool: flags only. boolValue: a flag, a non-zero number,
    // the texts "true", "yes", "1" (any case); else false.
    std::optional<bool> optBool() const;
    bool boolValue() const;
    // Array reads: the elements; arrayValue is empty when not an array.
    std::optional<std::vector<JSON>> optArray() const;
    std::vector<JSON> arrayValue() const;
    // Object reads: the members by key; dictionaryValue is empty when not an object.
    std::optional<std::map<std::string, JSON>> optDictionary() const;
    std::map<std::string, JSON> dictionaryValue() const;
    std::vector<std::string> keys() const;

    // Sets or replaces a member; does nothing unless this is an object.
    void set(std::string_view key, JSON value);
    // Removes a member; does nothing unless this is an object.
    void remove(std::string_view key);
    // Appends an element; does nothing unless this is an array.
    void append(JSON value);

    // Compact JSON text.
    std::string rawString() const;
    // The value as a dynamic value: objects become maps, arrays lists.
    Variant toVariant() const;

    friend bool operator==(const JSON& a, const JSON& b);

private:
    struct IntegerTag {};
    JSON(std::int64_t value, IntegerTag);
    JSON(std::shared_ptr<const void> root, const void* node) : root_(std::move(root)), node_(node) {}
    void* mutableNode();
    friend struct JSONAccess;

    // The parsed tree is opaque here; node_ points into root_'s tree, and a
    // null node_ is the JSON null value.
    std::shared_ptr<const void> root_;
    const void* node_ = nullptr;
};
