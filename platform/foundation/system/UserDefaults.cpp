#include "platform/foundation/system/UserDefaults.h"

#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/system/KeptFile.h"
#include "platform/foundation/system/SQLiteFolderVFS.h"
#include "platform/foundation/system/StoredValue.h"

#include <sqlite3.h>

#include <bit>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The number bridging described in the header.
std::optional<std::int64_t> integerOf(const Variant& v) {
    if (auto i = v.optInt()) return i;
    if (auto b = v.optBool()) return *b ? 1 : 0;
    if (v.isReal()) {
        double x = *v.optDouble();
        // [-2^63, 2^63): both bounds are exact doubles.
        if (std::isfinite(x) && x == std::trunc(x) && x >= -9223372036854775808.0 && x < 9223372036854775808.0) {
            return static_cast<std::int64_t>(x);
        }
    }
    return std::nullopt;
}

std::optional<double> doubleOf(const Variant& v) {
    if (v.isReal()) return v.optDouble();
    if (auto b = v.optBool()) return *b ? 1.0 : 0.0;
    if (auto i = v.optInt()) {
        double d = static_cast<double>(*i);
        if (d < 9223372036854775808.0 && static_cast<std::int64_t>(d) == *i) return d;
    }
    return std::nullopt;
}

std::optional<bool> booleanOf(const Variant& v) {
    if (auto b = v.optBool()) return b;
    if (v.isNumber()) {
        double x = *v.optDouble();
        if (v.isInteger()) {
            if (*v.optInt() == 1) return true;
            if (*v.optInt() == 0) return false;
            return std::nullopt;
        }
        if (x == 1.0) return true;
        if (x == 0.0) return false;
    }
    return std::nullopt;
}

constexpr const char* kFileName = "UserDefaults.sqlite";
// The files SQLite keeps beside a store, by their suffix: the rollback
// journal, the write-ahead log and its index.
constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};

}  // namespace

struct UserDefaults::Impl {
    mutable std::mutex lock;
    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    Variant::Map values;
    // The file is a sound store this process cannot write: its values are
    // served, changes are held in memory and each try again opens it for
    // writing anew.
    bool readOnly = false;
    // The file could not be opened for writing as the store opened (read
    // only, or not at all while nothing in its place is damage): a try again
    // opens it anew.
    bool reopenable = false;
    // The keys whose last change did not reach the file (a full disk, a
    // locked store, a store opened read-only): `values` holds what they are,
    // and every later write and keepHeld() writes them again, until one
    // works. With each, the row the file held as the change was first held
    // (none: no row), so a try again never writes over what another holder
    // of the file wrote since.
    std::map<std::string, std::optional<std::string>, std::less<>> unkept;
    KeptFile kept{{.owner = "UserDefaults",
                   .file = path,
                   .held = "changes are kept in memory and tried again at the next write, in the background and at quit",
                   .lost = "changes are kept in memory only",
                   .again = "UserDefaults: the changes are kept in " + path + " again"}};

    explicit Impl(std::string filePath) : path(std::move(filePath)) {}

    // No try again of the application's runs on a store that has gone.
    ~Impl() {
        kept.setRetry(nullptr);
        close();
    }

    void close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_close_v2(db);
        upsert = erase = nullptr;
        db = nullptr;
    }

    // A store that could not be opened for writing said so as it opened: a
    // change then refused says nothing more.
    void open() {
        openFile();
        if (!db) kept.saidUnwritable();
    }

    void openFile() {
        if (path.empty()) {
            std::fprintf(stderr, "UserDefaults: no data folder; values are kept in memory only\n");
            return;
        }
        // A store this code opened once is never empty (the journal mode is
        // in its header): an empty file with no journal beside it is one a
        // start stopped before SQLite wrote its first page, holding nothing,
        // and is used as a new store, unsaid. Anything but a file is no
        // store, and neither is a file of any other size that does not begin
        // as every SQLite file begins, nor an empty one beside a journal.
        // SQLite writes none of its own, but the rule is every owner's.
        DataDirectory::removeLeftovers(path);
        std::string damage;
        const bool existed = exists(path);
        if (existed) damage = fileDamage();
        // A journal that is no file cannot be opened (SQLite's opens are the
        // folder's, refusing it) and would leave the store unusable on every
        // run: the store goes aside with it.
        for (const char* suffix : kJournals) {
            int fd = -1;
            std::string why;
            const std::string journal = path + suffix;
            if (damage.empty() && exists(journal) &&
                DataDirectory::openFile(journal, O_RDONLY, fd, why) == DataDirectory::Open::unsound)
                damage = "has a journal that is not a file (" + journal + ")";
            if (fd >= 0) ::close(fd);
        }
        // Made private before SQLite sees it; its journal files inherit the
        // mode. A file this process may not write is found here, before
        // SQLite falls back to reading it and makes journal files beside it.
        int unwritable = 0;
        if (damage.empty()) {
            int fd = -1;
            std::string why;
            if (DataDirectory::openFile(path, O_RDWR | O_CREAT, fd, why) == DataDirectory::Open::file) ::close(fd);
            else unwritable = errno != 0 ? errno : EINVAL;
        }
        const bool walBefore = exists(path + "-wal"), shmBefore = exists(path + "-shm");

        std::string error;
        bool opened = damage.empty() && unwritable == 0 && openDatabase(error, damage, false);
        if (!opened && !damage.empty()) {
            // What the file held cannot be read, so nothing is lost by
            // starting anew; the file itself is kept under another name.
            close();
            values.clear();
            std::string why;
            auto aside = DataDirectory::setAside(path, {std::begin(kJournals), std::end(kJournals)}, why);
            if (aside && !why.empty()) {
                // A journal left behind would be played into a new store
                // made here, and a move not on disk may come back: nothing
                // is made in its place this run.
                std::fprintf(stderr, "UserDefaults: %s %s; set aside as %s, but %s; values are kept in memory only\n",
                             path.c_str(), damage.c_str(), aside->c_str(), why.c_str());
                return;
            }
            if (aside) {
                std::fprintf(stderr, "UserDefaults: %s %s; set aside as %s, the store starts empty\n", path.c_str(),
                             damage.c_str(), aside->c_str());
                if (int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600); fd >= 0)
                    ::close(fd);
                else unwritable = errno;
                damage.clear();
                opened = unwritable == 0 && openDatabase(error, damage, false);
            } else {
                error = damage + " and cannot be set aside: " + why;
            }
        }
        if (opened) return;
        close();
        values.clear();
        // The journal files a failed open made are not left for the next
        // run to find.
        if (!walBefore) ::unlink((path + "-wal").c_str());
        if (!shmBefore) ::unlink((path + "-shm").c_str());
        if (unwritable != 0) error = std::strerror(unwritable);
        // A sound store that cannot be written is still read: the run sees
        // what earlier runs kept and loses none of it.
        std::string readDamage;
        if (damage.empty() && existed && openDatabase(readDamage, readDamage, true)) {
            close();
            readOnly = reopenable = true;
            kept.saidUnwritable();
            std::fprintf(stderr,
                         "UserDefaults: cannot write %s (%s); its values are read, changes are kept in memory and "
                         "tried again at the next write, in the background and at quit\n",
                         path.c_str(), error.c_str());
            return;
        }
        close();
        values.clear();
        // A sound file this process could not open (no permission, a disk
        // failing or full) may open later: each try again opens it anew,
        // and a change held then is kept over what the file holds.
        reopenable = damage.empty();
        std::fprintf(stderr, "UserDefaults: cannot use %s (%s); starting empty, %s\n", path.c_str(),
                     error.empty() ? damage.c_str() : error.c_str(),
                     reopenable ? "changes are kept in memory and tried again at the next write, in the background "
                                  "and at quit"
                                : "values are kept in memory only");
    }

    static bool exists(const std::string& name) {
        struct stat st {};
        return ::lstat(name.c_str(), &st) == 0;
    }

    // Why the file is no store by what stands at its name, its size and its
    // first bytes; empty when it may be one, or cannot be read to tell (the
    // open then says why).
    std::string fileDamage() const {
        static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, sixteen bytes
        int fd = -1;
        std::string why;
        const auto opened = DataDirectory::openFile(path, O_RDONLY, fd, why);
        if (opened == DataDirectory::Open::unsound) return why;
        if (opened != DataDirectory::Open::file) return "";
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size == 0) {
            ::close(fd);
            for (const char* suffix : kJournals) {
                struct stat journal {};
                if (::lstat((path + suffix).c_str(), &journal) == 0 && (!S_ISREG(journal.st_mode) || journal.st_size > 0))
                    return "is empty";
            }
            return "";
        }
        char head[sizeof kMagic] = {};
        std::size_t got = 0;
        while (got < sizeof head) {
            const ssize_t n = ::read(fd, head + got, sizeof head - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        if (got == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0) return "";
        return "is not a store (it is no SQLite file)";
    }

    // Opens the file as the store. False with `error`; `damage` says why when
    // the file itself is no store of ours (not SQLite, torn, another
    // program's tables), as against a store that is busy or a disk that fails.
    // Read only, the file is opened as one nothing changes, so SQLite makes
    // no journal files beside it and writes nothing.
    bool openDatabase(std::string& error, std::string& damage, bool readOnlyOpen) {
        // Never through a link, never waiting, as every file of the folder:
        // the store and each journal SQLite opens go through the folder's VFS.
        const char* vfs = sqlite_folder::vfsName();
        int rc = readOnlyOpen ? sqlite3_open_v2(immutableURI().c_str(), &db,
                                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, vfs)
                              : sqlite3_open_v2(path.c_str(), &db,
                                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, vfs);
        if (rc != SQLITE_OK) {
            error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            return false;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        auto failed = [&] {
            error = sqlite3_errmsg(db);
            const int code = sqlite3_errcode(db) & 0xff;
            if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) damage = "is not a store (" + error + ")";
            return false;
        };
        if (!checkShape(damage)) {
            if (damage.empty()) return failed();
            return false;
        }
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS defaults (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;";
        if (!readOnlyOpen && sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM defaults", -1, &select, nullptr) != SQLITE_OK) return failed();
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            // Every row this store writes is a text key and a value in its
            // encoding. SQLite keeps whatever kind a row was given, so a row
            // of another kind (a number or a text where the value goes, a
            // blob that is no value) was written by something else: the file
            // is damaged, and set aside as any other damage, never served in part.
            const bool ours =
                sqlite3_column_type(select, 0) == SQLITE_TEXT && sqlite3_column_type(select, 1) == SQLITE_BLOB;
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            int keySize = sqlite3_column_bytes(select, 0);
            const void* blob = sqlite3_column_blob(select, 1);
            auto value = ours ? stored_value::decode(blob, sqlite3_column_bytes(select, 1)) : std::nullopt;
            if (!key || !value) {
                sqlite3_finalize(select);
                damage = "is not a store of this application (it holds a value of another kind than its values)";
                return false;
            }
            values.insert_or_assign(std::string(key, static_cast<std::size_t>(keySize)), std::move(*value));
        }
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE) return failed();
        if (readOnlyOpen) return true;
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO defaults (key, value) VALUES (?1, ?2)", -1, &upsert,
                               nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "DELETE FROM defaults WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK)
            return failed();
        return true;
    }

    // The file holds this store's one table and nothing else, whole: a
    // database of another program is not written into, and a torn one is
    // found before its rows are trusted. False with `damage` for such a file,
    // without it when SQLite could not say (the caller reads its error).
    bool checkShape(std::string& damage) {
        sqlite3_stmt* tables = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr) !=
            SQLITE_OK)
            return false;
        int rc = SQLITE_OK;
        std::string foreign;
        while ((rc = sqlite3_step(tables)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
            const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(tables, 1));
            const std::string table = name ? name : "";
            const std::string text = sql ? sql : "";
            if (table != "defaults" || text.find("key TEXT") == std::string::npos ||
                text.find("value BLOB") == std::string::npos)
                foreign = table;
        }
        sqlite3_finalize(tables);
        if (rc != SQLITE_DONE) return false;
        if (!foreign.empty()) {
            damage = "is not a store of this application (it holds a table " + foreign + ")";
            return false;
        }
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
        std::string verdict;
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            verdict = text ? text : "";
        }
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return false;
        if (verdict != "ok") {
            damage = "is not a whole store (" + verdict + ")";
            return false;
        }
        return true;
    }

    // The file's name as an SQLite URI that opens it immutable.
    std::string immutableURI() const {
        std::string uri = "file:";
        for (const char c : path) {
            if (c == '%' || c == '?' || c == '#') {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
                uri += escaped;
            } else {
                uri += c;
            }
        }
        return uri + "?immutable=1";
    }

    // Writes the key as `values` holds it (its value, or its removal).
    bool writeKey(std::string_view key) {
        const Variant* value = find(key);
        std::string blob;
        if (value && !stored_value::encode(*value, blob)) return false;
        sqlite3_stmt* statement = value ? upsert : erase;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) sqlite3_bind_blob(statement, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    }

    // The row the file holds under `key` now (none: no row); nothing when it
    // cannot be read.
    std::optional<std::optional<std::string>> row(std::string_view key) const {
        if (!db) return std::nullopt;
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM defaults WHERE key = ?1", -1, &select, nullptr) != SQLITE_OK)
            return std::nullopt;
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::optional<std::optional<std::string>> out;
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 0));
            out.emplace(std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0))));
        } else if (rc == SQLITE_DONE) {
            out.emplace(std::nullopt);
        }
        sqlite3_finalize(select);
        return out;
    }

    // A store opened read-only opens for writing anew: the values it reads
    // now are the file's, with this store's held changes put back over them.
    std::string reopen(std::optional<std::string_view> key) {
        if (!reopenable) return readOnly ? "it opened read-only" : "it is kept in memory only";
        Variant::Map mine = std::move(values);
        values.clear();
        std::string error, damage;
        int fd = -1;
        std::string why;
        if (DataDirectory::openFile(path, O_RDWR | O_CREAT, fd, why) != DataDirectory::Open::file) {
            error = why.empty() ? std::strerror(errno) : why;
        } else {
            ::close(fd);
            if (openDatabase(error, damage, false)) {
                readOnly = reopenable = false;
                // Every key but those held and the one changed now reads as
                // the file holds it now.
                auto putBack = [&](std::string_view name) {
                    if (auto it = mine.find(name); it != mine.end())
                        values.insert_or_assign(std::string(name), it->second);
                    else if (auto there = values.find(name); there != values.end()) values.erase(there);
                };
                for (const auto& held : unkept) putBack(held.first);
                if (key) putBack(*key);
                return "";
            }
            if (error.empty()) error = damage;
        }
        close();
        values = std::move(mine);
        return error;
    }

    // Writes `key` (none: only what is held) and, in the same transaction,
    // every key this store changed while a write was refused, each only while
    // the file still holds what it held as the change was first held: a key
    // another holder of the file wrote since keeps that newer value, read
    // into this store too. Said by the kept file's lines.
    std::string write(std::optional<std::string_view> key) {
        if (!db) {
            if (std::string why = reopen(key); !why.empty()) return why;
        }
        if (unkept.empty()) return writeKey(*key) ? "" : sqlite3_errmsg(db);
        bool written = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        std::map<std::string, std::optional<std::string>, std::less<>> newer;
        for (auto it = unkept.begin(); written && it != unkept.end(); ++it) {
            if (key && it->first == *key) continue;
            auto now = row(it->first);
            if (!now) written = false;
            else if (*now != it->second) newer.emplace(it->first, std::move(*now));
            else written = writeKey(it->first);
        }
        if (written && key) written = writeKey(*key);
        if (written) written = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!written) {
            const std::string why = sqlite3_errmsg(db);
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return why;
        }
        for (auto& [name, blob] : newer) {
            std::optional<Variant> value =
                blob ? stored_value::decode(blob->data(), static_cast<int>(blob->size())) : std::nullopt;
            if (value) values.insert_or_assign(name, std::move(*value));
            else if (!blob) values.erase(name);
        }
        return "";
    }

    // Keeps `key`, changed from `before` (what this store held under it),
    // with every change held.
    bool keep(std::optional<std::string_view> key, std::optional<std::string> before, bool last) {
        if (!key && unkept.empty()) return true;
        const bool done = kept.keep([&] { return write(key); }, last);
        if (done) {
            unkept.clear();
        } else if (key && !unkept.contains(*key)) {
            // What the file holds under it, as far as can be told now.
            auto now = row(*key);
            unkept.emplace(std::string(*key), now ? std::move(*now) : std::move(before));
        }
        return done;
    }

    // The stored form of what `key` holds; none when it holds nothing.
    std::optional<std::string> blobOf(std::string_view key) const {
        const Variant* value = find(key);
        std::string blob;
        if (!value || !stored_value::encode(*value, blob)) return std::nullopt;
        return blob;
    }

    const Variant* find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
};

namespace {
struct Standard {
    std::mutex lock;
    std::unique_ptr<UserDefaults> store;
};
Standard& standardSlot() {
    static Standard slot;
    return slot;
}
}  // namespace

UserDefaults& UserDefaults::standard() {
    auto& slot = standardSlot();
    std::lock_guard guard(slot.lock);
    if (!slot.store) {
        auto file = DataDirectory::file(kFileName);
        slot.store = std::make_unique<UserDefaults>(file.value_or(std::string()));
    }
    return *slot.store;
}

void UserDefaults::reopenStandardForTesting() {
    auto& slot = standardSlot();
    std::lock_guard guard(slot.lock);
    slot.store.reset();
}

UserDefaults::UserDefaults(const std::string& filePath) : impl_(std::make_unique<Impl>(filePath)) {
    impl_->open();
    // The application's background and quit try again every held change.
    impl_->kept.setRetry([impl = impl_.get()](bool last) {
        std::lock_guard guard(impl->lock);
        return impl->keep(std::nullopt, std::nullopt, last);
    });
}

UserDefaults::~UserDefaults() = default;

Variant UserDefaults::object(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    return v ? *v : Variant();
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    if (!v || !v->text()) return std::nullopt;
    return *v->text();
}

std::optional<bool> UserDefaults::boolean(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    return v ? booleanOf(*v) : std::nullopt;
}

std::optional<std::int64_t> UserDefaults::integer(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    return v ? integerOf(*v) : std::nullopt;
}

std::optional<double> UserDefaults::doubleValue(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    return v ? doubleOf(*v) : std::nullopt;
}

std::optional<Date> UserDefaults::date(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    return v ? v->date() : std::nullopt;
}

std::optional<Data> UserDefaults::data(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    if (!v || !v->data()) return std::nullopt;
    return *v->data();
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    if (!v || !v->list()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& element : *v->list()) {
        if (!element.text()) return std::nullopt;
        out.push_back(*element.text());
    }
    return out;
}

std::optional<Variant::List> UserDefaults::array(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    if (!v || !v->list()) return std::nullopt;
    return *v->list();
}

std::optional<Variant::Map> UserDefaults::dictionary(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    const Variant* v = impl_->find(key);
    if (!v || !v->map()) return std::nullopt;
    return *v->map();
}

bool UserDefaults::hasKey(std::string_view key) const {
    std::lock_guard guard(impl_->lock);
    return impl_->find(key) != nullptr;
}

Variant::Map UserDefaults::dictionaryRepresentation() const {
    std::lock_guard guard(impl_->lock);
    return impl_->values;
}

Variant::Map UserDefaults::valuesWithPrefix(std::string_view prefix) const {
    std::lock_guard guard(impl_->lock);
    Variant::Map found;
    for (auto it = impl_->values.lower_bound(std::string(prefix));
         it != impl_->values.end() && std::string_view(it->first).starts_with(prefix); ++it)
        found.emplace(it->first, it->second);
    return found;
}

bool UserDefaults::set(std::string_view key, const Variant& value) {
    if (value.isNull()) return remove(key);
    std::string blob;
    if (!stored_value::encode(value, blob)) {
        std::fprintf(stderr, "UserDefaults: refused a value for \"%.*s\" that is not a property-list value\n",
                     static_cast<int>(key.size()), key.data());
        return false;
    }
    std::lock_guard guard(impl_->lock);
    std::optional<std::string> before = impl_->blobOf(key);
    impl_->values.insert_or_assign(std::string(key), value);
    return impl_->keep(key, std::move(before), false);
}

bool UserDefaults::remove(std::string_view key) {
    std::lock_guard guard(impl_->lock);
    auto it = impl_->values.find(key);
    // Nothing to remove is still a write: what failed before is tried again.
    if (it == impl_->values.end()) return impl_->keep(std::nullopt, std::nullopt, false);
    std::optional<std::string> before = impl_->blobOf(key);
    impl_->values.erase(it);
    return impl_->keep(key, std::move(before), false);
}

bool UserDefaults::isPersistent() const {
    std::lock_guard guard(impl_->lock);
    return impl_->db != nullptr;
}

bool UserDefaults::isKept() const {
    std::lock_guard guard(impl_->lock);
    return impl_->kept.kept();
}

bool UserDefaults::keepHeld(bool last) {
    std::lock_guard guard(impl_->lock);
    return impl_->keep(std::nullopt, std::nullopt, last);
}
