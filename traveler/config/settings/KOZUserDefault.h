#pragma once

#include "platform/foundation/values/Variant.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A key of the typed key-value store accessor: the store sees only its
// stringValue(). KOZKeys is the application's one kind of key.
class StringRepresentable {
public:
    virtual std::string stringValue() const = 0;

protected:
    StringRepresentable() = default;
    StringRepresentable(const StringRepresentable&) = default;
    StringRepresentable& operator=(const StringRepresentable&) = default;
    ~StringRepresentable() = default;
};

// The types KOZUserDefault::value<T>() can read a stored value as.
template <class T>
concept KOZStoredType =
    std::same_as<T, std::string> || std::same_as<T, bool> || std::same_as<T, std::int64_t> ||
    std::same_as<T, double> || std::same_as<T, float> || std::same_as<T, Date> ||
    std::same_as<T, Data> || std::same_as<T, std::vector<std::string>> ||
    std::same_as<T, std::vector<Variant::Map>> || std::same_as<T, Variant::List> ||
    std::same_as<T, Variant::Map> || std::same_as<T, Variant>;

// The application's one gateway to the settings kept on the device: every read
// and write of UserDefaults::standard() by application code goes through these
// class-level operations, keyed by a StringRepresentable.
//
// Credentials: the four credential keys (KOZKeys::token, KOZKeys::authJSON,
// KOZKeys::pushToken and KOZKeys::facebookToken) never touch the plain store;
// whether one is kept is asked of the keychain (hasKey, or any read). Each is one keychain item (service
// Keychain::kDefaultService, account = the key's text), holding text or data;
// its writers and readers use the same operations as for any other key. A
// value an older version left under such a key in the plain store is moved to
// the keychain by the first read and removed from the store; when the keychain
// already holds the credential, the stale copy is only removed. Should the
// keychain refuse the move, the value stays in the store and is served from
// there, so a login is never lost. A credential value that is neither text nor
// data is refused with a line on stderr that never carries the value.
//
// A write that fails holds the change for the run (UserDefaults.h,
// Keychain.h), so every read sees it; every later write, of either, tries
// again what either holds, so a disk freed is found at the next change.
//
// Reads give nothing when the key holds nothing or a value of another type
// (a text never reads as a number, a list of numbers never as a list of texts);
// nothing supplies a default, each caller picks its own. Numbers and flags
// bridge as the store documents (UserDefaults.h). Writes report nothing; the
// null value removes the key.
//
// The flag and number getters are boolean(), integer(), doubleValue() and
// floatValue(), as the platform store names them: bool, int, double and float
// are keywords here.
//
// Stateless; the store is looked up anew on every call, so a test that moves
// the data folder sees its own values. Main thread.
class KOZUserDefault {
public:
    KOZUserDefault() = delete;

    // The value under `key` as T; nothing when absent or of another type.
    template <KOZStoredType T>
    static std::optional<T> value(const StringRepresentable& key);

    // Stores a property-list value, replacing any earlier value of any type.
    static void setValue(const StringRepresentable& key, const Variant& value);
    // An optional value: stored when present; an absent one removes the key,
    // so a caller clearing a setting with "nothing" never leaves a null behind.
    template <class T>
    static void setValue(const StringRepresentable& key, const std::optional<T>& value) {
        if (value) setValue(key, Variant(*value));
        else removeValue(key);
    }
    static void setInteger(const StringRepresentable& key, std::int64_t value);
    // Clears this one key, as removeValue() does.
    static void setValueClear(const StringRepresentable& key);
    static void removeValue(const StringRepresentable& key);
    // True when a value of any type is stored under `key`.
    static bool hasKey(const StringRepresentable& key);
    // Every value of the plain store whose key begins with `prefix`, by key:
    // a family of rows of one kind, one key each. Credentials are never
    // among them.
    static Variant::Map valuesWithPrefix(std::string_view prefix);

    static std::optional<std::string> string(const StringRepresentable& key);
    static std::optional<bool> boolean(const StringRepresentable& key);
    static std::optional<std::int64_t> integer(const StringRepresentable& key);
    static std::optional<double> doubleValue(const StringRepresentable& key);
    static std::optional<float> floatValue(const StringRepresentable& key);
    static std::optional<Date> date(const StringRepresentable& key);
    static std::optional<Data> data(const StringRepresentable& key);

    // Whether every change of the store and the keychain is on disk: false
    // while one not written is held for the run, whatever refused it (a
    // full disk, a store opened read-only, a keychain file that cannot be
    // used). A screen confirming a change it wrote asks it before it says done.
    static bool changesKept();
    // The same of the credentials alone (the keychain): whether the token a
    // sign-out removed is gone from the disk.
    static bool credentialsKept();
    // Writes again what a refused write of any kept file of the run left
    // held (the store, the keychain, the log); every write of the store or
    // the keychain tries theirs too. The application calls it as it goes to
    // the background and, `last`, as it ends, when what is still not kept is
    // said lost. True when everything is kept.
    static bool keepHeldChanges(bool last = false);
};

template <> std::optional<std::string> KOZUserDefault::value<std::string>(const StringRepresentable&);
template <> std::optional<bool> KOZUserDefault::value<bool>(const StringRepresentable&);
template <> std::optional<std::int64_t> KOZUserDefault::value<std::int64_t>(const StringRepresentable&);
template <> std::optional<double> KOZUserDefault::value<double>(const StringRepresentable&);
template <> std::optional<float> KOZUserDefault::value<float>(const StringRepresentable&);
template <> std::optional<Date> KOZUserDefault::value<Date>(const StringRepresentable&);
template <> std::optional<Data> KOZUserDefault::value<Data>(const StringRepresentable&);
template <> std::optional<std::vector<std::string>> KOZUserDefault::value<std::vector<std::string>>(const StringRepresentable&);
template <> std::optional<std::vector<Variant::Map>> KOZUserDefault::value<std::vector<Variant::Map>>(const StringRepresentable&);
template <> std::optional<Variant::List> KOZUserDefault::value<Variant::List>(const StringRepresentable&);
template <> std::optional<Variant::Map> KOZUserDefault::value<Variant::Map>(const StringRepresentable&);
template <> std::optional<Variant> KOZUserDefault::value<Variant>(const StringRepresentable&);

inline std::optional<std::string> KOZUserDefault::string(const StringRepresentable& key) { return value<std::string>(key); }
inline std::optional<bool> KOZUserDefault::boolean(const StringRepresentable& key) { return value<bool>(key); }
inline std::optional<std::int64_t> KOZUserDefault::integer(const StringRepresentable& key) { return value<std::int64_t>(key); }
inline std::optional<double> KOZUserDefault::doubleValue(const StringRepresentable& key) { return value<double>(key); }
inline std::optional<float> KOZUserDefault::floatValue(const StringRepresentable& key) { return value<float>(key); }
inline std::optional<Date> KOZUserDefault::date(const StringRepresentable& key) { return value<Date>(key); }
inline std::optional<Data> KOZUserDefault::data(const StringRepresentable& key) { return value<Data>(key); }
