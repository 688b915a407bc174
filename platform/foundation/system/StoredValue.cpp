#include "platform/foundation/system/StoredValue.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// Stored form of a value: one tag byte, then the payload. Numbers are 8 bytes
// little-endian (reals and dates by their IEEE bits); texts, data and keys are
// a 4-byte length and the bytes; lists and maps a 4-byte count and their
// elements (a map's as key then value). A decoder that finds anything else
// refuses the whole value.
enum Tag : std::uint8_t {
    kFlag = 'b',
    kInteger = 'i',
    kReal = 'r',
    kText = 's',
    kData = 'x',
    kDate = 't',
    kList = 'l',
    kMap = 'm',
};

// Deep enough for any settings value, shallow enough that a hostile file
// cannot exhaust the stack while decoding.
constexpr int kMaxDepth = 64;

void putU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool putLength(std::string& out, std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) return false;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
    return true;
}

bool putBytes(std::string& out, const void* bytes, std::size_t n) {
    if (!putLength(out, n)) return false;
    out.append(static_cast<const char*>(bytes), n);
    return true;
}

bool encodeAt(const Variant& v, std::string& out, int depth) {
    if (depth > kMaxDepth) return false;
    switch (v.kind()) {
    case Variant::Kind::boolean:
        out.push_back(kFlag);
        out.push_back(*v.optBool() ? 1 : 0);
        return true;
    case Variant::Kind::integer:
        out.push_back(kInteger);
        putU64(out, static_cast<std::uint64_t>(*v.optInt()));
        return true;
    case Variant::Kind::real:
        out.push_back(kReal);
        putU64(out, std::bit_cast<std::uint64_t>(*v.optDouble()));
        return true;
    case Variant::Kind::date:
        out.push_back(kDate);
        putU64(out, std::bit_cast<std::uint64_t>(v.date()->timeIntervalSince1970()));
        return true;
    case Variant::Kind::text:
        out.push_back(kText);
        return putBytes(out, v.text()->data(), v.text()->size());
    case Variant::Kind::data:
        out.push_back(kData);
        return putBytes(out, v.data()->data(), v.data()->size());
    case Variant::Kind::list:
        out.push_back(kList);
        if (!putLength(out, v.list()->size())) return false;
        for (const auto& element : *v.list()) {
            if (!encodeAt(element, out, depth + 1)) return false;
        }
        return true;
    case Variant::Kind::map:
        out.push_back(kMap);
        if (!putLength(out, v.map()->size())) return false;
        for (const auto& [key, element] : *v.map()) {
            if (!putBytes(out, key.data(), key.size()) || !encodeAt(element, out, depth + 1)) return false;
        }
        return true;
    case Variant::Kind::null:
    case Variant::Kind::object:
    case Variant::Kind::rect:
        return false;
    }
    return false;
}

class Reader {
public:
    Reader(const std::uint8_t* bytes, std::size_t size) : at_(bytes), end_(bytes + size) {}

    bool atEnd() const { return at_ == end_; }

    std::optional<Variant> value(int depth) {
        if (depth > kMaxDepth || at_ == end_) return std::nullopt;
        switch (*at_++) {
        case kFlag: {
            if (at_ == end_ || *at_ > 1) return std::nullopt;
            return Variant(*at_++ == 1);
        }
        case kInteger:
            if (auto v = u64()) return Variant(static_cast<std::int64_t>(*v));
            return std::nullopt;
        case kReal:
            if (auto v = u64()) return Variant(std::bit_cast<double>(*v));
            return std::nullopt;
        case kDate:
            if (auto v = u64()) return Variant(Date(std::bit_cast<double>(*v)));
            return std::nullopt;
        case kText:
            if (auto v = bytes()) return Variant(std::string(v->begin(), v->end()));
            return std::nullopt;
        case kData:
            if (auto v = bytes()) return Variant(Data(v->begin(), v->end()));
            return std::nullopt;
        case kList: {
            auto count = length();
            if (!count) return std::nullopt;
            Variant::List list;
            for (std::uint32_t i = 0; i < *count; ++i) {
                auto element = value(depth + 1);
                if (!element) return std::nullopt;
                list.push_back(std::move(*element));
            }
            return Variant(std::move(list));
        }
        case kMap: {
            auto count = length();
            if (!count) return std::nullopt;
            Variant::Map map;
            for (std::uint32_t i = 0; i < *count; ++i) {
                auto key = bytes();
                if (!key) return std::nullopt;
                auto element = value(depth + 1);
                if (!element) return std::nullopt;
                map.insert_or_assign(std::string(key->begin(), key->end()), std::move(*element));
            }
            return Variant(std::move(map));
        }
        default:
            return std::nullopt;
        }
    }

private:
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }

    std::optional<std::uint64_t> u64() {
        if (left() < 8) return std::nullopt;
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(at_[i]) << (8 * i);
        at_ += 8;
        return v;
    }

    std::optional<std::uint32_t> length() {
        if (left() < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at_[i]) << (8 * i);
        at_ += 4;
        return v;
    }

    std::optional<std::basic_string_view<std::uint8_t>> bytes() {
        auto n = length();
        if (!n || left() < *n) return std::nullopt;
        std::basic_string_view<std::uint8_t> out(at_, *n);
        at_ += *n;
        return out;
    }

    const std::uint8_t* at_;
    const std::uint8_t* end_;
};

}  // namespace

namespace stored_value {

bool encode(const Variant& value, std::string& out) { return encodeAt(value, out, 0); }

std::optional<Variant> decode(const void* bytes, int size) {
    if (!bytes || size <= 0) return std::nullopt;
    Reader reader(static_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(size));
    auto value = reader.value(0);
    if (!value || !reader.atEnd()) return std::nullopt;
    return value;
}

}  // namespace stored_value
