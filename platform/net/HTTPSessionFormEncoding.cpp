/*
 * Flattens a parameter map into one URL-form string. urlFormEncode walks the top-level entries,
 * and appendFormPairs calls itself for lists and maps, growing the key on the way down until it
 * reaches a plain value. The pairs gather in a single output string, whose being empty or not
 * decides where '&' goes.
 */
#include "platform/net/HTTPSession.h"

#include "platform/foundation/url/PercentEscape.h"

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

namespace {

bool isFormUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void appendFormPercentEncoded(std::string& out, std::string_view text) {
    appendPercentEscaped(out, text, isFormUnreserved);
}

void appendFormPair(std::string& out, std::string_view key, std::string_view value) {
    // A pair writes at least its '=', so the output is empty only before the first one.
    if (!out.empty()) out += '&';
    appendFormPercentEncoded(out, key);
    out += '=';
    appendFormPercentEncoded(out, value);
}

// The key carries the path so far: {a: {b: [1, 2]}} reaches appendFormPair as a[b][] with 1, then
// a[b][] with 2. The brackets are escaped there along with the rest of the key.
void appendFormPairs(std::string& out, const std::string& key, const Variant& value) {
    switch (value.kind()) {
        case Variant::Kind::list:
            for (const Variant& element : *value.list()) appendFormPairs(out, key + "[]", element);
            break;
        case Variant::Kind::map:
            for (const auto& [subKey, subValue] : *value.map()) appendFormPairs(out, key + "[" + subKey + "]", subValue);
            break;
        case Variant::Kind::boolean:
            appendFormPair(out, key, *value.optBool() ? "1" : "0");
            break;
        case Variant::Kind::integer:
            appendFormPair(out, key, std::to_string(*value.optInt()));
            break;
        case Variant::Kind::real: {
            char buffer[64];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, whatever the locale. It adds no terminating zero, so the length comes from
            // the end pointer.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *value.optDouble());
            if (ec == std::errc()) appendFormPair(out, key, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
            break;
        }
        case Variant::Kind::text:
            appendFormPair(out, key, *value.text());
            break;
        default:
            break;
    }
}

}  // namespace

std::string urlFormEncode(const Variant::Map& parameters) {
    std::string out;
    for (const auto& [key, value] : parameters) appendFormPairs(out, key, value);
    return out;
}
