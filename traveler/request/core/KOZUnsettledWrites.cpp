/*
 * Keeps a list of writes in the user defaults under a single key, each stored as a Variant map.
 * Every change reads the whole list through all(), edits the copy and stores it back, so the
 * entries in the store are the only state. A write is found again by account and by a digest of
 * its identity, and request parameters are stored only when nothing in them is secret or
 * unstorable.
 */
#include "traveler/request/core/KOZUnsettledWrites.h"

#include "platform/security/Digest.h"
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

// A key that names a code of any kind (a verification, coupon or invitation
// code), which the log's list leaves alone as answers carry their status
// under a plain "code".
bool namesACode(std::string_view key) {
    // Matches the letters anywhere and in any case, so "couponCode" and "CODE" both count.
    std::string lower;
    for (const char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("code") != std::string::npos;
}

// Walks lists and maps to any depth, and one refused element refuses the whole value: {"a":
// {"couponCode": "X"}} fails because of the inner name.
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

// A value that isn't text reads as empty, which lets writeOf test for missing fields with empty().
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
    // The entry is left out when there are no parameters, so writeOf reads it back as unset and
    // not as an empty map.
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
    // Damaged entries are skipped here, and leave the store the next time keep or forget writes
    // the list back.
    for (const auto& value : *list)
        if (auto write = writeOf(value)) writes.push_back(std::move(*write));
    return writes;
}

std::optional<KOZUnsettledWrites::Write> KOZUnsettledWrites::matching(const std::string& identity,
                                                                      const std::string& account) {
    // Each digest is salted with its own entry's key, so the identity has to be hashed again for
    // every entry of the account. The earliest kept match wins.
    for (auto& write : all())
        if (write.account == account && write.digest == digestOf(write.key, identity)) return write;
    return std::nullopt;
}

void KOZUnsettledWrites::keep(const Write& write) {
    auto writes = all();
    // A key appears once: keeping it again replaces the old entry and moves it to the end.
    std::erase_if(writes, [&write](const Write& kept) { return kept.key == write.key; });
    writes.push_back(write);
    // The write itself is still kept, so matching and forget can find it. Only its parameters go,
    // and resend with them, since the full request could no longer be rebuilt from the entry.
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
    // The separator keeps the two parts distinct: "ab" with "c" and "a" with "bc" would otherwise
    // hash the same text. Changing this format stops entries already stored from matching.
    salted += '\n';
    salted += identity;
    return sha256Hex(salted);
}

// Gives a hash, so the token's own text is not in the result. An absent token and an empty one
// both give the empty string.
std::string KOZUnsettledWrites::accountOf(const std::optional<std::string>& token) {
    return token && !token->empty() ? sha256Hex(*token) : std::string();
}

bool KOZUnsettledWrites::keepable(const std::optional<Parameters>& parameters) {
    return !parameters || keepableValue(Variant(*parameters));
}
