#include "traveler/config/settings/KOZUserDefault.h"

#include "platform/foundation/system/KeptFile.h"
#include "platform/foundation/system/UserDefaults.h"
#include "platform/security/Keychain.h"
#include "traveler/config/settings/KOZKeys.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

// What a credential item holds, kept in its label so a token never reads as
// data and the archived record never as text.
constexpr std::string_view kTextKind = "text";
constexpr std::string_view kDataKind = "data";

// The API token, the device's own, the archived login, and the device's push
// token and the Facebook token: secrets that must not sit in the plain
// store's file.
bool isCredential(const std::string& name) {
    for (const KOZKeys& key :
         {KOZKeys::token, KOZKeys::deviceToken, KOZKeys::authJSON, KOZKeys::pushToken, KOZKeys::facebookToken}) {
        if (name == key.stringValue()) return true;
    }
    return false;
}

KeychainQuery itemQuery(const std::string& name) {
    return {.service = std::string(Keychain::kDefaultService), .account = name};
}

KeychainStatus writeCredential(const std::string& name, const Variant& value) {
    Data bytes;
    std::string_view kind;
    if (const std::string* text = value.text()) {
        bytes = dataFromString(*text);
        kind = kTextKind;
    } else if (const Data* data = value.data()) {
        bytes = *data;
        kind = kDataKind;
    } else {
        return KeychainStatus::param;
    }
    auto& keychain = Keychain::standard();
    auto status = keychain.update(itemQuery(name), {.label = std::string(kind), .data = bytes});
    if (status != KeychainStatus::itemNotFound) return status;
    return keychain.add({.service = std::string(Keychain::kDefaultService),
                         .account = name,
                         .label = std::string(kind),
                         .data = std::move(bytes)});
}

// The credential's keychain item, after moving a copy that an older version
// left in the plain store. Never logs the value, only the key's name.
std::optional<KeychainItem> credentialItem(const std::string& name) {
    auto& store = UserDefaults::standard();
    auto item = Keychain::standard().find(itemQuery(name));
    Variant legacy = store.object(name);
    if (legacy.isNull()) return item;
    if (item) {
        // The keychain copy was written after the store copy: the store's is
        // stale, once the keychain's is on disk.
        if (Keychain::standard().isKept()) (void)store.remove(name);
        return item;
    }
    if (!legacy.isText() && !legacy.data()) {
        std::fprintf(stderr, "KOZUserDefault: dropping a non-credential value found under %s\n", name.c_str());
        (void)store.remove(name);
        return std::nullopt;
    }
    if (writeCredential(name, legacy) != KeychainStatus::success) {
        std::fprintf(stderr, "KOZUserDefault: could not move %s into the keychain; kept where it was\n",
                     name.c_str());
        KeychainItem fallback{.account = name,
                              .label = std::string(legacy.isText() ? kTextKind : kDataKind),
                              .data = legacy.isText() ? dataFromString(*legacy.text()) : *legacy.data()};
        return fallback;
    }
    (void)store.remove(name);
    return Keychain::standard().find(itemQuery(name));
}

// Bytes a text reading can hand out: well-formed UTF-8 sequences (overlong
// forms are not looked for; they cannot hurt a reader of ours).
bool isUTF8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = lead < 0x80            ? 0
                            : (lead & 0xE0) == 0xC0 ? 1
                            : (lead & 0xF0) == 0xE0 ? 2
                            : (lead & 0xF8) == 0xF0 ? 3
                                                    : text.size();
        if (text.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

std::optional<std::string> credentialText(const KeychainItem& item) {
    if (item.label == kDataKind) return std::nullopt;
    std::string text = stringFromData(item.data);
    if (!isUTF8(text)) return std::nullopt;
    return text;
}

std::optional<Data> credentialData(const KeychainItem& item) {
    if (item.label == kTextKind) return std::nullopt;
    return item.data;
}

// Reads `key` from the keychain when it is a credential, else from the store.
template <class T, class FromCredential, class FromStore>
std::optional<T> read(const StringRepresentable& key, FromCredential fromCredential, FromStore fromStore) {
    std::string name = key.stringValue();
    if (isCredential(name)) {
        auto item = credentialItem(name);
        if (!item) return std::nullopt;
        return fromCredential(*item);
    }
    return fromStore(UserDefaults::standard(), name);
}

// A credential holds only text or data: every other type reads as nothing.
template <class T>
std::optional<T> none(const KeychainItem&) {
    return std::nullopt;
}

}  // namespace

template <>
std::optional<std::string> KOZUserDefault::value<std::string>(const StringRepresentable& key) {
    return read<std::string>(key, credentialText,
                             [](UserDefaults& store, const std::string& name) { return store.string(name); });
}

template <>
std::optional<bool> KOZUserDefault::value<bool>(const StringRepresentable& key) {
    return read<bool>(key, none<bool>,
                      [](UserDefaults& store, const std::string& name) { return store.boolean(name); });
}

template <>
std::optional<std::int64_t> KOZUserDefault::value<std::int64_t>(const StringRepresentable& key) {
    return read<std::int64_t>(key, none<std::int64_t>,
                              [](UserDefaults& store, const std::string& name) { return store.integer(name); });
}

template <>
std::optional<double> KOZUserDefault::value<double>(const StringRepresentable& key) {
    return read<double>(key, none<double>,
                        [](UserDefaults& store, const std::string& name) { return store.doubleValue(name); });
}

template <>
std::optional<float> KOZUserDefault::value<float>(const StringRepresentable& key) {
    return read<float>(key, none<float>, [](UserDefaults& store, const std::string& name) -> std::optional<float> {
        auto number = store.doubleValue(name);
        // Beyond float's range the number has no float reading; within it the
        // nearest float is the reading, as the phone's number bridging gives.
        if (!number || (std::isfinite(*number) && std::fabs(*number) > FLT_MAX)) return std::nullopt;
        return static_cast<float>(*number);
    });
}

template <>
std::optional<Date> KOZUserDefault::value<Date>(const StringRepresentable& key) {
    return read<Date>(key, none<Date>, [](UserDefaults& store, const std::string& name) { return store.date(name); });
}

template <>
std::optional<Data> KOZUserDefault::value<Data>(const StringRepresentable& key) {
    return read<Data>(key, credentialData,
                      [](UserDefaults& store, const std::string& name) { return store.data(name); });
}

template <>
std::optional<std::vector<std::string>> KOZUserDefault::value<std::vector<std::string>>(
    const StringRepresentable& key) {
    return read<std::vector<std::string>>(
        key, none<std::vector<std::string>>,
        [](UserDefaults& store, const std::string& name) { return store.stringArray(name); });
}

template <>
std::optional<std::vector<Variant::Map>> KOZUserDefault::value<std::vector<Variant::Map>>(
    const StringRepresentable& key) {
    return read<std::vector<Variant::Map>>(
        key, none<std::vector<Variant::Map>>,
        [](UserDefaults& store, const std::string& name) -> std::optional<std::vector<Variant::Map>> {
            auto list = store.array(name);
            if (!list) return std::nullopt;
            std::vector<Variant::Map> maps;
            maps.reserve(list->size());
            for (const Variant& element : *list) {
                const Variant::Map* map = element.map();
                if (!map) return std::nullopt;
                maps.push_back(*map);
            }
            return maps;
        });
}

template <>
std::optional<Variant::List> KOZUserDefault::value<Variant::List>(const StringRepresentable& key) {
    return read<Variant::List>(key, none<Variant::List>,
                               [](UserDefaults& store, const std::string& name) { return store.array(name); });
}

template <>
std::optional<Variant::Map> KOZUserDefault::value<Variant::Map>(const StringRepresentable& key) {
    return read<Variant::Map>(key, none<Variant::Map>,
                              [](UserDefaults& store, const std::string& name) { return store.dictionary(name); });
}

template <>
std::optional<Variant> KOZUserDefault::value<Variant>(const StringRepresentable& key) {
    return read<Variant>(
        key,
        [](const KeychainItem& item) -> std::optional<Variant> {
            if (auto text = credentialText(item)) return Variant(std::move(*text));
            return Variant(item.data);
        },
        [](UserDefaults& store, const std::string& name) -> std::optional<Variant> {
            Variant stored = store.object(name);
            if (stored.isNull()) return std::nullopt;
            return stored;
        });
}

void KOZUserDefault::setValue(const StringRepresentable& key, const Variant& value) {
    std::string name = key.stringValue();
    if (!isCredential(name)) {
        // A write of any kind tries again what the keychain holds unwritten;
        // the store's own write tries its own.
        (void)Keychain::standard().keepHeld();
        // A failed disk write still serves the value from memory for this run.
        (void)UserDefaults::standard().set(name, value);
        return;
    }
    (void)UserDefaults::standard().keepHeld();
    if (value.isNull()) {
        removeValue(key);
        return;
    }
    auto status = writeCredential(name, value);
    if (status == KeychainStatus::param && !value.isText() && !value.data()) {
        std::fprintf(stderr, "KOZUserDefault: %s keeps text or data only; left unchanged\n", name.c_str());
        return;
    }
    if (status != KeychainStatus::success) {
        // A keychain file that cannot be used says so itself, once a run,
        // naming the file and why.
        if (status != KeychainStatus::ioError)
            std::fprintf(stderr, "KOZUserDefault: the keychain refused %s; left unchanged\n", name.c_str());
        return;
    }
    // An older copy in the plain store would otherwise come back at the next read.
    (void)UserDefaults::standard().remove(name);
}

void KOZUserDefault::setInteger(const StringRepresentable& key, std::int64_t value) {
    setValue(key, Variant(value));
}

void KOZUserDefault::setValueClear(const StringRepresentable& key) {
    removeValue(key);
}

void KOZUserDefault::removeValue(const StringRepresentable& key) {
    std::string name = key.stringValue();
    // The store's removal below tries again what the store holds unwritten.
    (void)Keychain::standard().keepHeld();
    if (isCredential(name)) {
        if (const auto status = Keychain::standard().removeValue(name);
            status != KeychainStatus::success && status != KeychainStatus::ioError) {
            std::fprintf(stderr, "KOZUserDefault: the keychain could not remove %s\n", name.c_str());
        }
    }
    (void)UserDefaults::standard().remove(name);
}

bool KOZUserDefault::changesKept() { return UserDefaults::standard().isKept() && credentialsKept(); }

bool KOZUserDefault::credentialsKept() { return Keychain::standard().isKept(); }

bool KOZUserDefault::keepHeldChanges(bool last) {
    // The store is opened first, so a change it holds is among those tried;
    // the keychain, the log and every other kept file of the run are tried too.
    (void)UserDefaults::standard();
    return KeptFile::keepEveryHeld(last);
}

bool KOZUserDefault::hasKey(const StringRepresentable& key) {
    return value<Variant>(key).has_value();
}

Variant::Map KOZUserDefault::valuesWithPrefix(std::string_view prefix) {
    auto found = UserDefaults::standard().valuesWithPrefix(prefix);
    std::erase_if(found, [](const auto& entry) { return isCredential(entry.first); });
    return found;
}
