/*
 * Reads a Variant by kind, looks up map members and writes values as log text. Typed reads test
 * the stored alternative and give nothing on a mismatch, so callers need not check the kind first.
 * describe recurses through lists and maps, using quoted for texts and keys and describeReal for
 * reals.
 */
#include "platform/foundation/values/Variant.h"

#include <cstdio>
#include <cstdlib>

std::optional<bool> Variant::optBool() const {
    if (auto v = std::get_if<bool>(&value_)) return *v;
    return std::nullopt;
}

std::optional<std::int64_t> Variant::optInt() const {
    if (auto v = std::get_if<std::int64_t>(&value_)) return *v;
    return std::nullopt;
}

std::optional<double> Variant::optDouble() const {
    if (auto v = std::get_if<double>(&value_)) return *v;
    // A whole number is widened here; beyond 2^53 the double may be rounded.
    if (auto v = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*v);
    return std::nullopt;
}

std::optional<Date> Variant::date() const {
    if (auto v = std::get_if<Date>(&value_)) return *v;
    return std::nullopt;
}

std::optional<CGRect> Variant::rect() const {
    if (auto v = std::get_if<CGRect>(&value_)) return *v;
    return std::nullopt;
}

AnyObject Variant::object() const {
    if (auto v = std::get_if<AnyObject>(&value_)) return *v;
    return nullptr;
}

const Variant& Variant::operator[](std::string_view key) const {
    // One shared null lets a failed lookup return a reference, so v["a"]["b"] works even when "a"
    // is missing. A found member is a reference into this value's map and lives no longer than it.
    static const Variant null;
    if (auto m = map()) {
        if (auto it = m->find(key); it != m->end()) return it->second;
    }
    return null;
}

namespace {
std::string describeReal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    // Prefer the shortest text that reads back to the same value.
    for (int precision = 1; precision <= 17; ++precision) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*g", precision, v);
        // 0.1 stops at precision 1 with "0.1", where 17 digits would give "0.10000000000000001".
        // NaN equals nothing, so it runs through the loop and returns buf.
        if (std::strtod(shorter, nullptr) == v) return shorter;
    }
    return buf;
}
}  // namespace

std::string Variant::quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and pass for control characters. They are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string Variant::describe() const {
    // kind() is the index of the stored alternative, so the Kind enumerators must keep the order
    // of the variant's type list.
    switch (kind()) {
    case Kind::null: return "null";
    case Kind::boolean: return std::get<bool>(value_) ? "true" : "false";
    case Kind::integer: return std::to_string(std::get<std::int64_t>(value_));
    case Kind::real: return describeReal(std::get<double>(value_));
    case Kind::text: return quoted(std::get<std::string>(value_));
    case Kind::data: return "<" + std::to_string(std::get<Data>(value_).size()) + " bytes>";
    case Kind::date: return "<date " + describeReal(std::get<Date>(value_).timeIntervalSince1970()) + ">";
    case Kind::list: {
        std::string out = "[";
        bool first = true;
        for (const auto& v : std::get<List>(value_)) {
            if (!first) out += ", ";
            first = false;
            out += v.describe();
        }
        return out + "]";
    }
    case Kind::map: {
        std::string out = "{";
        bool first = true;
        for (const auto& [k, v] : std::get<Map>(value_)) {
            if (!first) out += ", ";
            first = false;
            out += quoted(k) + ": " + v.describe();
        }
        return out + "}";
    }
    case Kind::object: return "<object>";
    case Kind::rect: {
        const auto& r = std::get<CGRect>(value_);
        return "(" + describeReal(r.origin.x) + ", " + describeReal(r.origin.y) + ", " + describeReal(r.size.width) + ", " +
               describeReal(r.size.height) + ")";
    }
    }
    return "null";
}

// The kinds must match before the values are compared, so integer 1 differs from real 1.0. Objects
// are equal only when they are the same instance.
bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }
