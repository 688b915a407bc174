#pragma once

#include "platform/foundation/values/Variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The per-application key-value store: property-list values (text, integer,
// real, flag, date, data, and lists and maps of these) kept under text keys in
// a SQLite file, each with its kind, so a flag written reads back as a flag and
// 5 as an integer, never as "5".
//
// Durability: every set or remove is its own committed transaction in a WAL
// journal with synchronous=FULL, so once the call returns the value is on disk
// and survives a crash of the process or of the machine. The writes are few
// (a handful per launch), so the extra sync per commit costs nothing anyone
// can see, and NORMAL would let a power cut take back the last settings.
// Reads come from an in-memory copy loaded when the store is opened.
//
// Typed reads give nothing when the key holds nothing or a value of another
// kind; nothing is parsed (the text "5" is never the integer 5, and 5 is never
// the text "5"). Numbers and flags bridge among themselves as the phone's store
// bridges them, and callers rely on it (a launch counter read as an integer,
// a flag written by old code read back as a flag):
//
//   stored        integer()          doubleValue()         boolean()
//   integer n     n                  n when a double holds true for 1, false for 0,
//                                    it exactly            else nothing
//   real x        x when whole and   x                     true for 1.0, false for
//                 within int64                             0.0 (or -0.0), else nothing
//   flag b        1 or 0             1.0 or 0.0            b
//
// So boolean() is tri-state: a key never written is nothing, not false.
//
// Bad input: a file that is not a store (garbage of any size, one byte
// included, empty, torn, another program's database, a folder in its place,
// and anything but a file in the place of its rollback journal, write-ahead
// log or index) is renamed aside by the data folder's rule (DataDirectory::setAside:
// "UserDefaults.set-aside-<n>.sqlite", its journal files with it), never
// overwritten or removed, with one line on stderr naming both, and the store
// starts empty in a new file, as on a new phone. A sound store this process
// cannot write (a read-only or immutable file, a read-only folder) is read,
// opened immutable so that no journal file is made beside it, with one line
// naming it and why: its values are served, set() holds a change in memory
// and answers false, and every later write and keepHeld() open it for
// writing anew, keeping what is held once that works. A store that cannot
// be opened at all (no permission, a failing disk) gives one line and starts
// empty, and each try again opens it so too. One that cannot be renamed
// gives one line and an empty store kept only in memory for the life of the
// object, its changes never kept. A write that fails later (a full
// disk) is said once, keeps the change in memory, and is tried again, in one
// transaction with it, by every later set() or remove() and by keepHeld()
// (the application's background and quit, KeptFile::keepEveryHeld()); the
// first that works is said too, and a last try that fails says the changes
// are kept in memory only; nothing crashes. A try again writes a held key
// only while the file still holds what it held as the change was first
// held: a key another store of the same file wrote since keeps that newer
// value, which this store then reads too. The lines and the state of
// keeping are the kept file's (KeptFile.h). A value that is not a property-list value (an object, a rectangle,
// a null inside a list or map) is refused with a line on stderr and stores
// nothing. A row of another kind than the store writes (a number or a text
// where a value goes, bytes that are no value of it) is damage like any
// other: the file is set aside with its one line and a new store starts. SQLite opens
// the store and its journals through the data folder's VFS
// (SQLiteFolderVFS.h): never through a link, never waiting on a pipe.
//
// Owned by whoever made it; standard() is the process-wide store in the data
// folder. Calls may come from any thread (one lock inside); the application
// uses it from the main thread.
class UserDefaults {
public:
    // The store in the application's data folder ("UserDefaults.sqlite").
    // Opened on first use.
    static UserDefaults& standard();
    // Closes standard() so the next use opens it again from the data folder
    // of that moment. Tests call it after pointing KOZ_HOME elsewhere, while
    // no one holds on to the old store.
    static void reopenStandardForTesting();

    // A store kept in the SQLite file at `filePath`, created when absent.
    explicit UserDefaults(const std::string& filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The value stored under `key` as stored; the null value when missing.
    Variant object(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    std::optional<double> doubleValue(std::string_view key) const;
    std::optional<Date> date(std::string_view key) const;
    std::optional<Data> data(std::string_view key) const;
    // A list whose elements are all texts; nothing for any other list.
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
    std::optional<Variant::List> array(std::string_view key) const;
    std::optional<Variant::Map> dictionary(std::string_view key) const;
    // True when a value of any kind is stored under `key`.
    bool hasKey(std::string_view key) const;
    // Every key with its value.
    Variant::Map dictionaryRepresentation() const;
    // Every key that begins with `prefix`, with its value, in key order: one
    // family of rows read without copying the whole store.
    Variant::Map valuesWithPrefix(std::string_view prefix) const;

    // Stores `value` under `key`, replacing a value of any kind; the null
    // value removes the key. True once the value is stored (and on disk when
    // the store has a file); false when refused or when the disk write failed
    // (the value is then still served from memory until the store closes).
    [[nodiscard]] bool set(std::string_view key, const Variant& value);
    [[nodiscard]] bool setInteger(std::string_view key, std::int64_t value) { return set(key, Variant(value)); }
    [[nodiscard]] bool setBool(std::string_view key, bool value) { return set(key, Variant(value)); }
    // Removes the key; nothing is removed when it holds nothing, though a
    // write that failed before is tried again all the same.
    [[nodiscard]] bool remove(std::string_view key);

    // False when the file could not be opened and values live only in memory.
    bool isPersistent() const;

    // False while a change not written is held in memory (a write that
    // failed, a store opened read-only or kept in memory only), to be tried
    // again.
    bool isKept() const;
    // Tries again the writes that failed. True when nothing is left unkept;
    // `last` (the run ends): a try that fails says so, the changes being lost.
    bool keepHeld(bool last = false);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
