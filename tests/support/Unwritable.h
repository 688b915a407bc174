#pragma once
// A file or folder this process cannot write, for as long as the object
// lives, as a user meets one made read-only or immutable: its write bits
// cleared, or, where the process is root (which writes whatever the bits
// say), the file system's immutable flag set on it. holds() is false where
// neither works here (root on a file system without the flag); a test then
// skips.
#include <string>
#include <utility>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class ScopedUnwritable {
public:
    explicit ScopedUnwritable(std::string path) : path_(std::move(path)) {
        struct stat st {};
        if (::stat(path_.c_str(), &st) != 0) return;
        mode_ = st.st_mode & 07777;
        if (::geteuid() != 0) {
            holds_ = ::chmod(path_.c_str(), mode_ & ~0222u) == 0;
            return;
        }
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = holds_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
    }
    ~ScopedUnwritable() {
        if (!holds_) return;
        if (!immutable_) {
            ::chmod(path_.c_str(), mode_);
            return;
        }
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    ScopedUnwritable(const ScopedUnwritable&) = delete;
    ScopedUnwritable& operator=(const ScopedUnwritable&) = delete;

    bool holds() const { return holds_; }

private:
    std::string path_;
    unsigned mode_ = 0;
    bool holds_ = false;
    bool immutable_ = false;
};
