#include "platform/foundation/system/DataDirectory.h"

// renameat2 and RENAME_NOREPLACE come with <cstdio> under _GNU_SOURCE, which
// g++ defines for C++ by default.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFolderName = "kozuna-traveler";

std::optional<std::string> env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> homeFolder() {
    if (auto home = env("HOME")) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir) {
        return std::string(found->pw_dir);
    }
    return std::nullopt;
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p, each missing level made private.
bool makeFolders(const std::filesystem::path& target, std::string& error) {
    std::filesystem::path prefix;
    for (const auto& part : target) {
        prefix /= part;
        const std::string p = prefix.string();
        if (p.empty() || isDirectory(p)) continue;
        const int failure = ::mkdir(p.c_str(), 0700) == 0 ? 0 : errno;
        if (failure != 0 && !(failure == EEXIST && isDirectory(p))) {
            error = p + ": " + std::strerror(failure);
            // A link to nothing is no folder to make: said as what it is.
            std::error_code failed;
            if (failure == EEXIST && std::filesystem::is_symlink(p, failed))
                error = p + ": is a link to nothing (" + std::filesystem::read_symlink(p, failed).string() + ")";
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// What writes of a file name the files they write first.
constexpr const char* kPartialInfix = ".partial-";

std::mutex& faultLock() {
    static std::mutex lock;
    return lock;
}

DataDirectory::Fault& faultHook() {
    static DataDirectory::Fault fault;
    return fault;
}

// The errno a test makes `step` fail with; 0 when it runs as it would.
int injectedFault(std::string_view step, const std::string& path) {
    DataDirectory::Fault fault;
    {
        std::lock_guard guard(faultLock());
        fault = faultHook();
    }
    return fault ? fault(step, path) : 0;
}

// The folder's entry of a file made or renamed reaches the disk too, so the
// rename is not lost with a crash right after it: 0, or the errno.
int syncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    if (const int fault = injectedFault("flush folder", folder); fault != 0) return fault;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return errno;
    const int failure = ::fsync(dir) == 0 ? 0 : errno;
    ::close(dir);
    // EINVAL: a file system that has nothing to flush for a folder.
    return failure == EINVAL ? 0 : failure;
}

// What stands at `name`: 1 something, 0 nothing, or -errno when it cannot be told.
int lookAt(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) == 0) return 1;
    return errno == ENOENT ? 0 : -errno;
}

// More set-asides of one file than anyone keeps: the search ends there.
constexpr int kMostSetAsides = 10000;

// Renames `from` to `to` unless something stands at `to`: 0, or the errno
// (EEXIST when `to` is taken). A file system without the no-replace rename
// gets a hard link, which fails the same way, and then loses the old name.
int moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        const int failure = errno;
        ::unlink(to.c_str());
        return failure;
    }
    return 0;
}

std::mutex& setAsideHookLock() {
    static std::mutex lock;
    return lock;
}

std::function<void(const std::string&)>& setAsideHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Where the folder is, as DataDirectory::path() says.
std::optional<std::string> namedDataFolder() {
    if (auto home = env("KOZ_HOME")) return home;
    if (auto xdg = env("XDG_DATA_HOME"); xdg && xdg->front() == '/') {
        return (std::filesystem::path(*xdg) / kFolderName).string();
    }
    if (auto home = homeFolder()) {
        return (std::filesystem::path(*home) / ".local" / "share" / kFolderName).string();
    }
    return std::nullopt;
}

// The folder a location names, its links resolved the first time it is
// found there and kept so for the run: every file of it is then opened in
// that folder, by a path with no link for a rule that refuses links (the
// store's) to trip on, and a link pointed elsewhere meanwhile moves nothing.
// A location not there yet is given as named, until it is made.
std::string resolvedFolder(const std::string& location) {
    static std::mutex mutex;
    static std::string named;
    static std::string resolved;
    std::lock_guard lock(mutex);
    if (location == named) return resolved;
    char* real = ::realpath(location.c_str(), nullptr);
    if (!real) return location;
    named = location;
    resolved = real;
    std::free(real);
    return resolved;
}

std::optional<std::string> dataFolderPath() {
    auto location = namedDataFolder();
    if (!location) return std::nullopt;
    return resolvedFolder(*location);
}

// The data folder made and private; nothing, with `error`, when it cannot be.
std::optional<std::string> madeDataFolder(std::string& error) {
    auto folder = dataFolderPath();
    if (!folder) {
        error = "no home folder is known; there is nowhere to keep data";
        return std::nullopt;
    }
    std::string why;
    if (!makeFolders(*folder, why)) {
        error = "cannot make the data folder " + why;
        return std::nullopt;
    }
    folder = dataFolderPath().value_or(*folder);  // made now, it resolves
    // A folder made earlier by someone else's rules may let others read the
    // user's secrets: narrow it to its owner.
    struct stat st {};
    if (::stat(folder->c_str(), &st) == 0 && (st.st_mode & 077) != 0 && st.st_uid == ::geteuid() &&
        ::chmod(folder->c_str(), 0700) != 0) {
        std::fprintf(stderr, "DataDirectory: cannot make the data folder %s private: %s\n", folder->c_str(),
                     std::strerror(errno));
    }
    return folder;
}

// The whole of the regular file open at `fd` (at most `limit` bytes) in
// `text`, the descriptor closed: its size is told before a byte is read, so a
// file far too large costs no read at all.
DataDirectory::Open readWhole(int fd, std::string& text, std::string& reason, std::size_t limit) {
    const auto tooLarge = [&] {
        ::close(fd);
        text.clear();
        reason = "is larger than " + std::to_string(limit) + " bytes";
        return DataDirectory::Open::unsound;
    };
    struct stat st {};
    if (::fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > limit) return tooLarge();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = std::strerror(errno);
            ::close(fd);
            text.clear();
            return DataDirectory::Open::failed;
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the limit too.
        if (text.size() + static_cast<std::size_t>(n) > limit) return tooLarge();
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return DataDirectory::Open::file;
}

// Where `path` leads, every link followed as the kernel would follow it: a
// part not there yet (a folder not made, a link to nothing) is followed as
// far as it goes, so the name it would make is looked at.
std::filesystem::path whereItLeads(const std::string& path) {
    std::error_code failed;
    std::filesystem::path at = std::filesystem::absolute(path, failed);
    if (failed) at = path;
    std::filesystem::path rest;
    for (int links = 0; links < 40;) {
        if (char* real = ::realpath(at.c_str(), nullptr)) {
            std::filesystem::path resolved(real);
            std::free(real);
            return (resolved / rest).lexically_normal();
        }
        struct stat st {};
        const bool there = ::lstat(at.c_str(), &st) == 0;
        if (there && S_ISLNK(st.st_mode)) {
            const auto target = std::filesystem::read_symlink(at, failed);
            if (failed) break;
            at = target.is_absolute() ? target : at.parent_path() / target;
            ++links;
            continue;
        }
        // There but not to be resolved (no permission): judged as written.
        if (there || at == at.root_path() || !at.has_parent_path()) break;
        rest = at.filename() / rest;
        at = at.parent_path();
    }
    return (at / rest).lexically_normal();
}

bool isAllowedEntry(std::string_view name, const std::vector<std::string>& allowed) {
    return std::find(allowed.begin(), allowed.end(), name) != allowed.end();
}

// What the path a setting names is of the folder's, by where it leads:
// "is the data folder itself", "is the data folder's own <entry>", or
// empty for a path of the user's.
std::string folderPlaceOf(const std::string& path, const std::vector<std::string>& allowed) {
    const auto folder = dataFolderPath();
    if (!folder || path.empty()) return "";
    const std::filesystem::path data = whereItLeads(*folder);
    const std::filesystem::path named = whereItLeads(path);
    if (named == data) return "is the data folder itself";
    const auto relative = named.lexically_relative(data);
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") return "";
    const std::string entry = relative.begin()->string();
    if (isAllowedEntry(entry, allowed) || !DataDirectory::isFolderEntry(entry)) return "";
    return "is the data folder's own " + (data / entry).string();
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The first file at any depth under the folder open at `folder` (`at` its
// path) that is `seen`: every entry looked at without following a link,
// every folder opened so. With `top`, the data folder's own listing: only
// its own entries but those `top` allows count, a file of the user's in it
// being theirs (only what it is a link to can make it the folder's).
// Empty when none is.
std::string sameFileUnder(int folder, const std::string& at, const struct stat& seen, int depth,
                          const std::vector<std::string>* top = nullptr) {
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return "";
    }
    std::string found;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." ||
            (top && (!DataDirectory::isFolderEntry(name) || isAllowedEntry(name, *top))))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const std::string path = at + "/" + entry->d_name;
        if (sameFile(st, seen)) {
            found = path;
            break;
        }
        if (!S_ISDIR(st.st_mode) || depth >= 64) continue;
        const int inner = ::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0) found = sameFileUnder(inner, path, seen, depth + 1);
        if (!found.empty()) break;
    }
    ::closedir(listing);
    return found;
}

// What the file `seen` is of the folder's, by its device and inode: the
// folder itself, or one of its own entries or a file inside one (at any
// depth: the image cache's entries). Empty when it is none of them.
std::string folderFileLike(const struct stat& seen, const std::vector<std::string>& allowed) {
    const auto folder = dataFolderPath();
    if (!folder) return "";
    const int top = ::open(folder->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0) return "";  // not there yet: nothing in it to be
    struct stat st {};
    if (::fstat(top, &st) == 0 && sameFile(st, seen)) {
        ::close(top);
        return "is the data folder itself";
    }
    const std::string found = sameFileUnder(top, *folder, seen, 0, &allowed);
    return found.empty() ? "" : "is a link to the data folder's own " + found;
}

std::mutex& settingHookLock() {
    static std::mutex lock;
    return lock;
}

std::function<void(const std::string&)>& settingHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// readNamedFile, and with `judged`, what it opened judged as a setting's
// file is (the entries `judged` names allowed) before a byte is read.
DataDirectory::Open readNamed(const std::string& path, std::string& text, std::string& reason, std::size_t limit,
                              const std::vector<std::string>* judged) {
    using Open = DataDirectory::Open;
    text.clear();
    // What is no file is told before it is opened: opening a device may
    // already act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        reason = "is not a file";
        return Open::unsound;
    }
    int fd = -1;
    if (const Open opened = DataDirectory::openNamed(path, O_RDONLY, fd, reason); opened != Open::file) return opened;
    const bool seen = ::fstat(fd, &st) == 0;
    if (!seen || !S_ISREG(st.st_mode)) {
        reason = seen ? "is not a file" : std::strerror(errno);
        ::close(fd);
        return seen ? Open::unsound : Open::failed;
    }
    if (judged) {
        if (std::string what = folderFileLike(st, *judged); !what.empty()) {
            reason = std::move(what);
            ::close(fd);
            return Open::unsound;
        }
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard guard(settingHookLock());
            hook = settingHook();
        }
        if (hook) hook(path);
    }
    return readWhole(fd, text, reason, limit);
}

}  // namespace

std::optional<std::string> DataDirectory::path() { return dataFolderPath(); }

std::optional<std::string> DataDirectory::create() {
    std::string error;
    auto folder = madeDataFolder(error);
    if (!folder) std::fprintf(stderr, "DataDirectory: %s\n", error.c_str());
    return folder;
}

std::optional<std::string> DataDirectory::file(std::string_view name) {
    auto folder = create();
    if (!folder) return std::nullopt;
    return (std::filesystem::path(*folder) / name).string();
}

bool DataDirectory::writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    std::string ignored;
    return writeFileAtomically(path, bytes, mode, ignored);
}

bool DataDirectory::writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode,
                                        std::string& error, const Writer& writer) {
    std::string temp = path + kPartialInfix + "XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && (writer ? writer(fd, bytes) : writeAll(fd, bytes)) &&
              ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = std::strerror(failure != 0 ? failure : EIO);
        return false;
    }
    // The rename itself is only durable once the folder's entry is on disk.
    if (const int failure = syncFolderOf(path); failure != 0) {
        error = std::string("the folder could not be flushed after the rename: ") + std::strerror(failure);
        return false;
    }
    return true;
}

void DataDirectory::removeLeftovers(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string own = file.filename().string();
    removeLeftovers(file.parent_path().string(), [&own](std::string_view name) { return name == own; });
}

void DataDirectory::removeLeftovers(const std::string& folder, const std::function<bool(std::string_view name)>& owns) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto infix = name.find(kPartialInfix);
        // unlink, not remove: a folder under such a name is no write's.
        if (infix != std::string::npos && infix > 0 && owns(std::string_view(name).substr(0, infix)))
            ::unlink(it->path().c_str());
    }
}

DataDirectory::Open DataDirectory::openFile(const std::string& path, int flags, int& descriptor, std::string& reason,
                                            unsigned mode) {
    descriptor = -1;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int failure = errno;
        if (failure == ENOENT) {
            reason = std::strerror(failure);
            return Open::absent;
        }
        // ELOOP: a link; EISDIR: a folder opened to write; ENXIO: a socket,
        // or a pipe opened to write that nobody reads.
        if (failure == ELOOP || failure == EISDIR || failure == ENXIO) {
            reason = "is not a file";
            errno = failure;
            return Open::unsound;
        }
        reason = std::strerror(failure);
        return Open::failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        ::close(fd);
        return Open::failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = "is not a file";
        errno = 0;
        return Open::unsound;
    }
    // A regular file never waits; what is read or written later blocks as usual.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        reason = std::strerror(errno);
        ::close(fd);
        return Open::failed;
    }
    descriptor = fd;
    return Open::file;
}

DataDirectory::Open DataDirectory::readFile(const std::string& path, std::string& text, std::string& reason,
                                            std::size_t limit) {
    text.clear();
    int fd = -1;
    if (const Open opened = openFile(path, O_RDONLY, fd, reason); opened != Open::file) return opened;
    return readWhole(fd, text, reason, limit);
}

DataDirectory::Open DataDirectory::openNamed(const std::string& path, int flags, int& descriptor, std::string& reason,
                                             unsigned mode) {
    descriptor = -1;
    const int plain = (flags & ~(O_CREAT | O_EXCL)) | O_NONBLOCK | O_CLOEXEC;
    const auto openWith = [&path, mode](int how) {
        int fd = -1;
        do {
            fd = ::open(path.c_str(), how, static_cast<mode_t>(mode));
        } while (fd < 0 && errno == EINTR);
        return fd;
    };
    // Made only where nothing stands: O_EXCL takes a link to nothing as
    // something there, so no file appears at a target the user never named.
    int fd = (flags & O_CREAT) != 0 ? openWith(plain | O_CREAT | O_EXCL) : -1;
    const bool made = fd >= 0;
    if (!made && ((flags & O_CREAT) == 0 || errno == EEXIST)) fd = openWith(plain);
    if (fd < 0) {
        const int failure = errno;
        struct stat st {};
        if (failure == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
            reason = "is a pipe nobody reads";
            return Open::unsound;
        }
        reason = failure == EISDIR ? "is a folder" : std::strerror(failure);
        return failure == EISDIR ? Open::unsound : failure == ENOENT ? Open::absent : Open::failed;
    }
    const auto refuse = [&](Open answer, std::string why) {
        reason = std::move(why);
        ::close(fd);
        return answer;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(Open::failed, std::strerror(errno));
    // Opened to read, a folder opens as any file does.
    if (S_ISDIR(st.st_mode)) return refuse(Open::unsound, "is a folder");
    if (made && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) return refuse(Open::failed, std::strerror(errno));
    const int status = ::fcntl(fd, F_GETFL);
    if (!S_ISFIFO(st.st_mode) && (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0))
        return refuse(Open::failed, std::strerror(errno));
    descriptor = fd;
    return Open::file;
}

DataDirectory::Open DataDirectory::readNamedFile(const std::string& path, std::string& text, std::string& reason,
                                                 std::size_t limit) {
    return readNamed(path, text, reason, limit, nullptr);
}

DataDirectory::Open DataDirectory::readSettingFile(const std::string& path, std::string& text, std::string& reason,
                                                   const std::vector<std::string>& allowed, std::size_t limit) {
    text.clear();
    if (std::string what = folderPlaceOf(path, allowed); !what.empty()) {
        reason = std::move(what);
        return Open::unsound;
    }
    return readNamed(path, text, reason, limit, &allowed);
}

bool DataDirectory::inFolder(const std::string& path) {
    const auto folder = dataFolderPath();
    std::string parent = std::filesystem::path(path).parent_path().string();
    if (parent.empty()) parent = ".";
    struct stat entry {}, data {};
    return folder && ::stat(parent.c_str(), &entry) == 0 && ::stat(folder->c_str(), &data) == 0 &&
           entry.st_dev == data.st_dev && entry.st_ino == data.st_ino;
}

bool DataDirectory::isFolderEntry(std::string_view name) {
    static constexpr std::string_view kEntries[] = {
        "UserDefaults.sqlite", "keychain.json",      "identifierForVendor", "ImageCache",      "traveler.log",
        "fixture-world.json",  "KozunaTraveler.lock", "fixture-api.lock",    "fixture-api.run",
    };
    for (const std::string_view entry : kEntries) {
        const std::string_view stem = entry.substr(0, entry.find('.'));
        // Itself, a journal ("-wal"), a write under way, a set-aside.
        if (name == entry || (name.starts_with(entry) && (name.substr(entry.size()).starts_with("-") ||
                                                           name.substr(entry.size()).starts_with(kPartialInfix))))
            return true;
        if (name.starts_with(stem) && name.substr(stem.size()).starts_with(".set-aside-")) return true;
    }
    return false;
}

std::string DataDirectory::refuseFolderEntry(std::string_view setting, const std::string& path,
                                             const std::vector<std::string>& allowed) {
    std::string what = folderPlaceOf(path, allowed);
    if (what.empty() && !path.empty()) {
        // O_PATH opens what the path names without acting on it: no device
        // is opened, no pipe waited on, no file read.
        const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) == 0) what = folderFileLike(st, allowed);
            ::close(fd);
        }
    }
    if (what.empty()) return "";
    return std::string(setting) + ": " + path + " " + what + "; name a path outside the data folder";
}

std::string DataDirectory::folderFileOpened(int descriptor, const std::vector<std::string>& allowed) {
    struct stat st {};
    if (::fstat(descriptor, &st) != 0) return "";
    return folderFileLike(st, allowed);
}

std::string DataDirectory::hardLinkOpened(int descriptor, const std::vector<std::string>& allowed) {
    struct stat st {};
    if (::fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink <= 1) return "";
    if (std::string what = folderFileLike(st, allowed); !what.empty()) return what;
    return "is a link to another file";
}

void DataDirectory::setAfterSettingJudgedForTesting(std::function<void(const std::string& path)> hook) {
    std::lock_guard guard(settingHookLock());
    settingHook() = std::move(hook);
}

void DataDirectory::setFaultForTesting(Fault fault) {
    std::lock_guard guard(faultLock());
    faultHook() = std::move(fault);
}

void DataDirectory::setBeforeSetAsideForTesting(std::function<void(const std::string& name)> hook) {
    std::lock_guard guard(setAsideHookLock());
    setAsideHook() = std::move(hook);
}

std::optional<std::string> DataDirectory::setAside(const std::string& path, const std::vector<std::string>& companions,
                                                   std::string& error) {
    const std::filesystem::path file(path);
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard guard(setAsideHookLock());
        hook = setAsideHook();
    }
    for (int n = 1; n <= kMostSetAsides; ++n) {
        auto aside = file;
        aside.replace_filename(file.stem().string() + ".set-aside-" + std::to_string(n) + file.extension().string());
        const std::string name = aside.string();
        // The companions' names are looked at first, so the file never moves
        // to a name whose journal would then land on another's. A name that
        // cannot be looked at cannot be told free, and the next would fail
        // alike (too long, no permission): the search ends with why.
        bool free = true;
        for (const auto& suffix : companions) {
            const int seen = lookAt(name + suffix);
            if (seen < 0) {
                error = std::strerror(-seen);
                return std::nullopt;
            }
            free = free && seen == 0;
        }
        if (!free) continue;
        if (hook) hook(name);
        if (const int failure = moveWithoutReplacing(path, name); failure == EEXIST) {
            continue;
        } else if (failure != 0) {
            error = std::strerror(failure);
            return std::nullopt;
        }
        // A journal beside a store belongs to it: left behind it would be
        // played into the new store made in its place, so one that stays is said.
        std::string after;
        const auto add = [&after](const std::string& what) { after += (after.empty() ? "" : " and ") + what; };
        for (const auto& suffix : companions) {
            const int seen = lookAt(path + suffix);
            if (seen == 0) continue;
            int failure = seen < 0 ? -seen : injectedFault("move companion", path + suffix);
            if (failure == 0) failure = moveWithoutReplacing(path + suffix, name + suffix);
            if (failure != 0) add("its journal " + path + suffix + " could not follow it (" + std::strerror(failure) + ")");
        }
        if (const int failure = syncFolderOf(name); failure != 0)
            add(std::string("the folder could not be flushed (") + std::strerror(failure) + ")");
        error = after;
        return name;
    }
    error = "no set-aside name up to " + std::to_string(kMostSetAsides) + " is free";
    return std::nullopt;
}

DataDirectory::Hold DataDirectory::hold(std::string_view lockName, std::string& folder) {
    std::string ignored;
    return hold(lockName, folder, ignored);
}

DataDirectory::Hold DataDirectory::hold(std::string_view lockName, std::string& folder, std::string& reason) {
    std::string error;
    auto made = madeDataFolder(error);
    folder = made ? *made : path().value_or(std::string());
    if (!made) {
        reason = error;
        return Hold::noFolder;
    }
    return holdFolder(*made, lockName, reason);
}

DataDirectory::Hold DataDirectory::holdFolder(const std::string& folder, std::string_view lockName,
                                              std::string& reason) {
    // The descriptors stay open for the process's life: closing one would
    // let the lock go.
    static std::mutex lock;
    static std::map<std::string, int> held;
    const std::string file = (std::filesystem::path(folder) / lockName).string();
    std::lock_guard guard(lock);
    if (held.contains(file)) return Hold::held;
    auto refuse = [&](const std::string& why) {
        reason = file + ": " + why;
        return Hold::unavailable;
    };
    // A start that stops removes the lock file it made while it holds it, so
    // the file locked here may be one that is no longer the folder's (opened
    // before that start removed it, locked after it let go): only the file
    // the name leads to once it is locked is the folder's lock, and another
    // is let go and the name opened again. Each removal is a holder's that
    // ends, so the tries end.
    for (int tries = 0;; ++tries) {
        // Opened as every file of the folder, so a pipe planted under the lock's name cannot hold the start.
        int fd = -1;
        std::string why;
        if (const Open opened = openFile(file, O_RDWR | O_CREAT, fd, why); opened != Open::file)
            return refuse(opened == Open::unsound && errno != 0 ? std::strerror(errno) : why);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            ::close(fd);
            if (failure == EWOULDBLOCK) return Hold::inUse;
            return refuse(std::strerror(failure));
        }
        if (const int fault = injectedFault("lock taken", file); fault != 0) {
            ::close(fd);
            return refuse(std::strerror(fault));
        }
        struct stat locked {}, named {};
        const bool stillNamed = ::fstat(fd, &locked) == 0 && ::lstat(file.c_str(), &named) == 0 &&
                                locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
        if (stillNamed) {
            held[file] = fd;
            return Hold::held;
        }
        ::close(fd);
        if (tries == 100) return refuse("it is removed and made again as it is taken");
    }
}
