#include "platform/foundation/system/DataDirectory.h"

// renameat2 and RENAME_NOREPLACE come with <cstdio> under _GNU_SOURCE, which
// g++ defines for C++ by default.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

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
        if (::mkdir(p.c_str(), 0700) != 0 && !(errno == EEXIST && isDirectory(p))) {
            error = p + ": " + std::strerror(errno);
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

// The folder's entry of a file made or renamed reaches the disk too, so the
// rename is not lost with a crash right after it.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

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
std::optional<std::string> dataFolderPath() {
    if (auto home = env("KOZ_HOME")) return home;
    if (auto xdg = env("XDG_DATA_HOME"); xdg && xdg->front() == '/') {
        return (std::filesystem::path(*xdg) / kFolderName).string();
    }
    if (auto home = homeFolder()) {
        return (std::filesystem::path(*home) / ".local" / "share" / kFolderName).string();
    }
    return std::nullopt;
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
    syncFolderOf(path);
    return true;
}

void DataDirectory::removeLeftovers(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + kPartialInfix;
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix)) std::filesystem::remove(it->path(), error);
}

void DataDirectory::setBeforeSetAsideForTesting(std::function<void(const std::string& name)> hook) {
    std::lock_guard guard(setAsideHookLock());
    setAsideHook() = std::move(hook);
}

std::optional<std::string> DataDirectory::setAside(const std::string& path, const std::vector<std::string>& companions,
                                                   std::string& error) {
    const std::filesystem::path file(path);
    auto taken = [](const std::string& name) {
        struct stat st {};
        return ::lstat(name.c_str(), &st) == 0 || errno != ENOENT;
    };
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard guard(setAsideHookLock());
        hook = setAsideHook();
    }
    for (int n = 1;; ++n) {
        auto aside = file;
        aside.replace_filename(file.stem().string() + ".set-aside-" + std::to_string(n) + file.extension().string());
        const std::string name = aside.string();
        // The companions' names are looked at first, so the file never moves
        // to a name whose journal would then land on another's.
        bool free = true;
        for (const auto& suffix : companions) free = free && !taken(name + suffix);
        if (!free) continue;
        if (hook) hook(name);
        if (const int failure = moveWithoutReplacing(path, name); failure == EEXIST) {
            continue;
        } else if (failure != 0) {
            error = std::strerror(failure);
            return std::nullopt;
        }
        syncFolderOf(name);
        // A journal beside a store belongs to it: left behind it would be
        // played into the new store made in its place.
        for (const auto& suffix : companions)
            if (taken(path + suffix)) (void)moveWithoutReplacing(path + suffix, name + suffix);
        return name;
    }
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
        reason = (std::filesystem::path(folder) / lockName).string() + ": " + error;
        return Hold::unavailable;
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
    // Non-blocking, so a pipe planted under the lock's name cannot hold the start.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return refuse(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse("is not a file");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        ::close(fd);
        if (failure == EWOULDBLOCK) return Hold::inUse;
        return refuse(std::strerror(failure));
    }
    held[file] = fd;
    return Hold::held;
}
