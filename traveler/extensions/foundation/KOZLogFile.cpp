#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/system/KeptFile.h"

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

// Writes what it can of `text` from its start, taking what was written
// off it: 0 once all of it is, or the errno of the write that failed (a full
// device's ENOSPC).
int writeAll(int fd, std::string& text) {
    std::size_t written = 0;
    int failure = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : EIO;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    text.erase(0, written);
    return failure;
}

// What a log that cannot be written holds for the run, to be written first
// once it can: a bound, so a disk full for long costs no memory; the lines
// past it are dropped.
constexpr std::size_t kHeldBytes = 1 << 20;

// The open log. A pipe whose reader has gone is said in one line and every
// later line is dropped. A file whose write fails (the device full, a disk
// error) holds its lines, said once, and writes them first at the next line,
// in the background and at quit, going on where it stopped once it can.
struct OpenLog {
    int fd = -1;
    bool pipe = false;
    std::string path;
    std::mutex mutex;
    bool gone = false;
    std::string held;
    KeptFile kept;

    explicit OpenLog(const std::string& name)
        : path(name),
          kept({.owner = "KOZLog",
                .file = "the log " + name,
                .held = "its lines are held and tried again at the next line, in the background and at quit",
                .lost = "its held lines are lost",
                .again = "KOZLog: the log is kept in " + name + " again"}) {
        kept.setRetry([this](bool last) {
            const std::lock_guard lock(mutex);
            return held.empty() || keep(last);
        });
    }

    ~OpenLog() {
        kept.setRetry(nullptr);
        ::close(fd);
    }

    bool keep(bool last) {
        return kept.keep(
            [&] {
                const int failure = writeAll(fd, held);
                return failure == 0 ? std::string() : std::string(std::strerror(failure));
            },
            last);
    }

    void write(const std::string& text) {
        const std::lock_guard lock(mutex);
        if (gone) return;
        if (!pipe) {
            if (held.size() + text.size() <= kHeldBytes) held += text;
            (void)keep(false);
            return;
        }
        if (writeToPipe(fd, text) != EPIPE) return;
        gone = true;
        std::fprintf(stderr, "KOZLog: nobody reads the log %s any more; its lines are dropped\n", path.c_str());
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
    auto log = std::make_shared<OpenLog>(path);
    log->fd = fd;
    log->pipe = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
    return [log](const std::string& line) { log->write(line + "\n"); };
}

}  // namespace koz_log
