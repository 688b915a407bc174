#include "traveler/request/core/KOZUnsettledWrites.h"

#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

// The store's one key for the list: the request layer's own, beside the
// application's settings (KOZKeys), which it is none of.
class UnsettledWritesKey final : public StringRepresentable {
public:
    std::string stringValue() const override { return "KOZUnsettledWrites"; }
};

const UnsettledWritesKey kStoreKey;

// SHA-256 (FIPS 180-4) of `text`, in lower-case hex.
std::string sha256Hex(std::string_view text) {
    static constexpr std::array<std::uint32_t, 64> k = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
    };
    std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string message(text);
    const std::uint64_t bits = static_cast<std::uint64_t>(text.size()) * 8;
    message += static_cast<char>(0x80);
    while (message.size() % 64 != 56) message += '\0';
    for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((bits >> shift) & 0xff);
    const auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 64> w{};
        for (int i = 0; i < 16; ++i) {
            for (int b = 0; b < 4; ++b)
                w[i] = (w[i] << 8) | static_cast<unsigned char>(message[block + static_cast<std::size_t>(i * 4 + b)]);
        }
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        auto [a, b, c, d, e, f, g, hh] = h;
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            const std::uint32_t choose = (e & f) ^ (~e & g);
            const std::uint32_t t1 = hh + s1 + choose + k[i] + w[i];
            const std::uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = s0 + majority;
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::array<std::uint32_t, 8> add = {a, b, c, d, e, f, g, hh};
        for (int i = 0; i < 8; ++i) h[i] += add[i];
    }
    std::string hex;
    char part[9];
    for (const auto word : h) {
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(word));
        hex += part;
    }
    return hex;
}

// A key that names a code of any kind (a verification, coupon or invitation
// code), which the log's list leaves alone as answers carry their status
// under a plain "code".
bool namesACode(std::string_view key) {
    std::string lower;
    for (const char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("code") != std::string::npos;
}

bool keepableValue(const Variant& value) {
    if (value.isNull()) return false;
    if (const auto* list = value.list()) {
        for (const auto& element : *list)
            if (!keepableValue(element)) return false;
    }
    if (const auto* map = value.map()) {
        for (const auto& [name, element] : *map)
            if (koz_log::isSecretKey(name) || namesACode(name) || !keepableValue(element)) return false;
    }
    return value.kind() != Variant::Kind::object && value.kind() != Variant::Kind::rect;
}

std::string textOf(const Variant& value) {
    const auto* text = value.text();
    return text ? *text : std::string();
}

std::optional<KOZUnsettledWrites::Write> writeOf(const Variant& value) {
    if (!value.isMap()) return std::nullopt;
    KOZUnsettledWrites::Write write;
    write.key = textOf(value["key"]);
    write.digest = textOf(value["digest"]);
    write.method = textOf(value["method"]);
    write.path = textOf(value["path"]);
    write.subject = textOf(value["subject"]);
    write.account = textOf(value["account"]);
    if (const auto* parameters = value["parameters"].map()) write.parameters = *parameters;
    write.resend = value["resend"].optBool().value_or(false);
    // A kept entry without its key or method is damage: it settles nothing.
    if (write.key.empty() || write.method.empty()) return std::nullopt;
    return write;
}

Variant valueOf(const KOZUnsettledWrites::Write& write) {
    Variant::Map map{
        {"key", Variant(write.key)},         {"digest", Variant(write.digest)},   {"method", Variant(write.method)},
        {"path", Variant(write.path)},       {"subject", Variant(write.subject)}, {"account", Variant(write.account)},
        {"resend", Variant(write.resend)},
    };
    if (write.parameters) map.emplace("parameters", Variant(*write.parameters));
    return Variant(std::move(map));
}

void store(const std::vector<KOZUnsettledWrites::Write>& writes) {
    if (writes.empty()) {
        KOZUserDefault::removeValue(kStoreKey);
        return;
    }
    Variant::List list;
    for (const auto& write : writes) list.push_back(valueOf(write));
    KOZUserDefault::setValue(kStoreKey, Variant(std::move(list)));
}

}  // namespace

std::vector<KOZUnsettledWrites::Write> KOZUnsettledWrites::all() {
    std::vector<Write> writes;
    const auto list = KOZUserDefault::value<Variant::List>(kStoreKey);
    if (!list) return writes;
    for (const auto& value : *list)
        if (auto write = writeOf(value)) writes.push_back(std::move(*write));
    return writes;
}

std::optional<KOZUnsettledWrites::Write> KOZUnsettledWrites::matching(const std::string& identity,
                                                                      const std::string& account) {
    for (auto& write : all())
        if (write.account == account && write.digest == digestOf(write.key, identity)) return write;
    return std::nullopt;
}

void KOZUnsettledWrites::keep(const Write& write) {
    auto writes = all();
    std::erase_if(writes, [&write](const Write& kept) { return kept.key == write.key; });
    writes.push_back(write);
    if (!keepable(write.parameters)) {
        writes.back().parameters.reset();
        writes.back().resend = false;
    }
    store(writes);
}

bool KOZUnsettledWrites::forget(const std::string& key) {
    auto writes = all();
    if (std::erase_if(writes, [&key](const Write& kept) { return kept.key == key; }) == 0) return false;
    store(writes);
    return true;
}

void KOZUnsettledWrites::forgetAll() { KOZUserDefault::removeValue(kStoreKey); }

std::string KOZUnsettledWrites::digestOf(std::string_view key, std::string_view identity) {
    std::string salted(key);
    salted += '\n';
    salted += identity;
    return sha256Hex(salted);
}

std::string KOZUnsettledWrites::accountOf(const std::optional<std::string>& token) {
    return token && !token->empty() ? sha256Hex(*token) : std::string();
}

bool KOZUnsettledWrites::keepable(const std::optional<Parameters>& parameters) {
    return !parameters || keepableValue(Variant(*parameters));
}
