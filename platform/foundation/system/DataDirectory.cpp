#include "platform/foundation/system/DataDirectory.h"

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

}  // namespace

std::optional<std::string> DataDirectory::path() {
    if (auto home = env("KOZ_HOME")) return home;
    if (auto xdg = env("XDG_DATA_HOME"); xdg && xdg->front() == '/') {
        return (std::filesystem::path(*xdg) / kFolderName).string();
    }
    if (auto home = homeFolder()) {
        return (std::filesystem::path(*home) / ".local" / "share" / kFolderName).string();
    }
    return std::nullopt;
}

std::optional<std::string> DataDirectory::create() {
    auto folder = path();
    if (!folder) {
        std::fprintf(stderr, "DataDirectory: no home folder is known; there is nowhere to keep data\n");
        return std::nullopt;
    }
    std::string error;
    if (!makeFolders(*folder, error)) {
        std::fprintf(stderr, "DataDirectory: cannot make the data folder %s\n", error.c_str());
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

std::optional<std::string> DataDirectory::file(std::string_view name) {
    auto folder = create();
    if (!folder) return std::nullopt;
    return (std::filesystem::path(*folder) / name).string();
}

bool DataDirectory::writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is only durable once the folder's entry is on disk.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> DataDirectory::setAside(const std::string& path, const std::vector<std::string>& companions,
                                                   std::string& error) {
    const std::filesystem::path file(path);
    auto taken = [](const std::string& name) {
        struct stat st {};
        return ::lstat(name.c_str(), &st) == 0 || errno != ENOENT;
    };
    for (int n = 1;; ++n) {
        auto aside = file;
        aside.replace_filename(file.stem().string() + ".set-aside-" + std::to_string(n) + file.extension().string());
        const std::string name = aside.string();
        bool free = !taken(name);
        for (const auto& suffix : companions) free = free && !taken(name + suffix);
        if (!free) continue;
        if (::rename(path.c_str(), name.c_str()) != 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        // A journal beside a store belongs to it: left behind it would be
        // played into the new store made in its place.
        for (const auto& suffix : companions)
            if (taken(path + suffix)) ::rename((path + suffix).c_str(), (name + suffix).c_str());
        return name;
    }
}

DataDirectory::Hold DataDirectory::hold(std::string_view lockName, std::string& folder) {
    // The descriptors stay open for the process's life: closing one would
    // let the lock go.
    static std::mutex lock;
    static std::map<std::string, int> held;
    auto made = create();
    folder = made ? *made : path().value_or(std::string());
    if (!made) return Hold::unavailable;
    const std::string file = (std::filesystem::path(*made) / lockName).string();
    std::lock_guard guard(lock);
    if (held.contains(file)) return Hold::held;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Hold::unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Hold::inUse : Hold::unavailable;
    }
    held[file] = fd;
    return Hold::held;
}
