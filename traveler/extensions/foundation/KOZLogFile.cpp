#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/foundation/system/DataDirectory.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND;

// The data folder's own log, opened as every file of the folder: what is no
// file in its place (a pipe, a folder, a link, a hard link too) is set aside
// and a new log begun, nothing written through it. It holds what the
// developer asked for, so it is private from its first byte, whatever mode
// an earlier run left.
DataDirectory::Open openFolderLog(const std::string& path, int& fd, std::string& why) {
    auto opened = DataDirectory::openFile(path, kFlags, fd, why);
    if (opened == DataDirectory::Open::file) {
        if (std::string link = DataDirectory::hardLinkOpened(fd, {"traveler.log"}); !link.empty()) {
            ::close(fd);
            fd = -1;
            why = std::move(link);
            opened = DataDirectory::Open::unsound;
        }
    }
    if (opened == DataDirectory::Open::unsound) {
        std::string error;
        if (auto aside = DataDirectory::setAside(path, {}, error)) {
            std::fprintf(stderr, "KOZLog: %s %s; set aside as %s, the log starts anew%s\n", path.c_str(), why.c_str(),
                         aside->c_str(), error.empty() ? "" : (" (" + error + ")").c_str());
            opened = DataDirectory::openFile(path, kFlags, fd, why);
        } else {
            why += " and cannot be set aside (" + error + ")";
        }
    }
    if (opened == DataDirectory::Open::file && ::fchmod(fd, 0600) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        fd = -1;
        opened = DataDirectory::Open::failed;
    }
    return opened;
}

// Writes what a pipe takes now: 0, or the errno of a write that failed
// (EPIPE once the reader has gone); what a full pipe cannot take is dropped
// unsaid. A pipe whose reader has gone would end the process with SIGPIPE:
// the signal is held for the write and the one it raised taken back, so the
// line is dropped instead.
int writeToPipe(int fd, const std::string& text) {
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    ssize_t n = 0;
    for (std::size_t written = 0; written < text.size(); written += static_cast<std::size_t>(n)) {
        n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            n = 0;
            continue;
        }
        if (n <= 0) break;
    }
    const int failure = n < 0 && errno != EAGAIN ? errno : 0;
    if (failure == EPIPE && !alreadyPending) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return failure;
}

// Writes the whole of `text`: 0, or the errno of the write that failed (a
// full device's ENOSPC).
int writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// The open log: once a write fails (its reader gone, the device full, a disk
// error), that is said in one line and every later line is dropped, so a
// failing log neither goes unsaid nor says it again for every line.
struct OpenLog {
    int fd = -1;
    bool pipe = false;
    std::string path;
    std::mutex mutex;
    bool failed = false;

    ~OpenLog() { ::close(fd); }

    void write(const std::string& text) {
        const std::lock_guard lock(mutex);
        if (failed) return;
        const int failure = pipe ? writeToPipe(fd, text) : writeAll(fd, text);
        if (failure == 0) return;
        failed = true;
        if (failure == EPIPE)
            std::fprintf(stderr, "KOZLog: nobody reads the log %s any more; its lines are dropped\n", path.c_str());
        else
            std::fprintf(stderr, "KOZLog: cannot write the log %s (%s); its lines are dropped\n", path.c_str(),
                         std::strerror(failure));
    }
};

}  // namespace

namespace koz_log {

KOZLogSink fileSink(const std::string& path) {
    // A path outside the data folder is the user's: opened as named (a
    // device, a pipe somebody reads, a link to their own file), never set
    // aside, renamed or replaced, and made 0600 only where the sink makes it.
    int fd = -1;
    std::string why;
    auto opened =
        DataDirectory::inFolder(path) ? openFolderLog(path, fd, why) : DataDirectory::openNamed(path, kFlags, fd, why);
    // What was opened is what is judged, and then what is written: a log is
    // never another of the data folder's files, by whatever link it came.
    if (opened == DataDirectory::Open::file) {
        if (std::string what = DataDirectory::folderFileOpened(fd, {"traveler.log"}); !what.empty()) {
            ::close(fd);
            why = std::move(what);
            opened = DataDirectory::Open::unsound;
        }
    }
    if (opened != DataDirectory::Open::file) {
        std::fprintf(stderr, "KOZLog: cannot keep the log in %s (%s); its lines are dropped\n", path.c_str(),
                     why.c_str());
        return [](const std::string&) {};
    }
    struct stat st {};
    // Closed with the last copy of the sink.
    auto log = std::make_shared<OpenLog>();
    log->fd = fd;
    log->pipe = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
    log->path = path;
    return [log](const std::string& line) { log->write(line + "\n"); };
}

}  // namespace koz_log
