#pragma once

#include "platform/foundation/values/Data.h"

#include <optional>
#include <string>
#include <string_view>

// One generic-password item. service and account together name it: two items
// never share both.
struct KeychainItem {
    std::string service{};
    std::string account{};
    std::string generic{};  // the application's own identifier of the item
    std::string label{};
    std::string description{};
    Data data{};
};

// Which items a call works on: every attribute given must equal the item's;
// an empty query matches every item.
struct KeychainQuery {
    std::optional<std::string> service{};
    std::optional<std::string> account{};
    std::optional<std::string> generic{};
};

// What update() changes: every attribute given replaces the item's.
struct KeychainChanges {
    std::optional<std::string> service{};
    std::optional<std::string> account{};
    std::optional<std::string> generic{};
    std::optional<std::string> label{};
    std::optional<std::string> description{};
    std::optional<Data> data{};
};

enum class KeychainStatus {
    success,
    itemNotFound,   // nothing matched the query
    duplicateItem,  // an item with that service and account exists already
    param,          // an attribute is not valid UTF-8 text
    ioError,        // the file cannot be read, understood or written: nothing was changed,
                    // or, where only the write failed, the change holds for the run and is
                    // tried again (isKept() is false until it is written)
};

// The keychain: generic-password items kept apart from every other stored
// state, in their own file with mode 0600 (made so, and put back to 0600 with a
// line on stderr when found otherwise). Every call reads the file anew and
// every change rewrites it whole and atomically (temporary file, flush,
// rename), so a crash leaves either the old items or the new ones.
//
// Bad input: a file that is not a keychain (torn, empty, binary, another
// file's JSON, a folder in its place) is renamed aside
// ("keychain.set-aside-<n>.json", the data folder's rule), never overwritten
// or removed, with one line on stderr naming both, and the keychain starts
// empty, as on a new phone; one that cannot be renamed is left as it is, said
// once, and every call then finds nothing and changes nothing (ioError). A
// keychain that cannot be read is said once for the process, naming the file
// and why; what it held is still found while it can be read. A change the
// file refuses so (it cannot be read or used) is not kept: isKept() is false
// until a write of the file works. A file listing an item twice (a service
// and account shared) is read as the first of them, said once, and the next
// write keeps it once. A change whose write fails (a full disk) answers
// ioError but holds for the run: every call finds the items as changed, and
// every later change and keepHeld() (the application's background and quit,
// KeptFile::keepEveryHeld()) write them again. The items a change sets are
// written as set, whatever the file holds (the newest set wins); each other
// item this run set while held only while the file still holds it as it was
// at that set, so an item another holder of the file wrote since keeps its
// newer value; the first failure, the write that works again and a last try that
// fails each say one line naming the file (KeptFile.h). Item contents are
// never logged.
//
// Owned by whoever made it; standard() is the process-wide keychain. Calls may
// come from any thread (one lock inside); the application uses the main
// thread.
class Keychain {
public:
    // The service under which the convenience calls keep their items.
    static constexpr std::string_view kDefaultService = "kozuna-traveler";

    // The keychain in the application's data folder ("keychain.json"),
    // following the data folder of the moment of each call.
    static Keychain& standard();

    // A keychain kept in the file at `filePath`, made when first written.
    explicit Keychain(std::string filePath);

    // The first item matching the query, with its attributes and data.
    std::optional<KeychainItem> find(const KeychainQuery& query) const;
    [[nodiscard]] KeychainStatus add(const KeychainItem& item);
    // Changes every matching item; duplicateItem (and nothing changed) when
    // that would make two items share a service and account.
    [[nodiscard]] KeychainStatus update(const KeychainQuery& query, const KeychainChanges& changes);
    // Removes every matching item.
    [[nodiscard]] KeychainStatus remove(const KeychainQuery& query);

    // One item per key name (its account) under kDefaultService.
    std::optional<Data> data(std::string_view key) const;
    // The item's data as text; nothing when absent or not valid UTF-8.
    std::optional<std::string> string(std::string_view key) const;
    // Adds the item or replaces its data.
    [[nodiscard]] KeychainStatus setData(std::string_view key, const Data& value);
    [[nodiscard]] KeychainStatus setString(std::string_view key, std::string_view value);
    // success also when nothing was kept under the key.
    [[nodiscard]] KeychainStatus removeValue(std::string_view key);

    // False while a change not written holds for the run (a write that
    // failed, or a change the file refused).
    bool isKept() const;
    // Writes again what a failed write left held. True when nothing is left
    // unkept; `last` (the run ends): a try that fails says the change is not
    // kept.
    bool keepHeld(bool last = false);

private:
    Keychain() = default;
    std::optional<std::string> filePath() const;

    std::optional<std::string> filePath_{};  // none: the data folder's file
};
