#include "tools/fixture-api/FixtureStart.h"

#include "platform/foundation/runtime/TerminationSignals.h"
#include "platform/foundation/system/DataDirectory.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>

namespace {

// The guard startGuard made, which stopGuard ends.
pid_t gGuard = -1;

// The mark a run folder holds from its making on: only a folder of this
// user's holding it (or an empty one, a start stopped before it could write
// it) is taken as an earlier run's and removed.
constexpr const char* kRunFolderMark = ".made-by-fixture-api";

// Makes room for the run's folder at `folder`: what an earlier server left
// there is removed; anything else (a file, a link, a folder somebody else
// made) is not the server's to remove and is set aside with one line. False,
// with `error`, when neither can be done.
bool clearRunFolder(const std::filesystem::path& folder, std::string& error) {
    namespace fs = std::filesystem;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = std::strerror(errno);
        return false;
    }
    struct stat mark {};
    std::error_code failed;
    const bool earlierRun = S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
                            ((::lstat((folder / kRunFolderMark).c_str(), &mark) == 0 && S_ISREG(mark.st_mode)) ||
                             fs::is_empty(folder, failed));
    if (earlierRun) {
        fs::remove_all(folder, failed);
        if (failed) error = failed.message();
        return !failed;
    }
    std::string why;
    const auto aside = DataDirectory::setAside(folder.string(), {}, why);
    if (!aside) {
        error = "not made by the fixture API, and it cannot be set aside: " + why;
        return false;
    }
    std::cerr << "fixture-api: " << folder.string() << " was not made by the fixture API; set aside as " << *aside
              << (why.empty() ? "" : " (" + why + ")") << "\n";
    return true;
}

}  // namespace

sigset_t stopSignals() { return TerminationSignals::endSignals(); }

int openParent(pid_t parent) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, parent, 0));
#else
    (void)parent;
    return -1;
#endif
}

void startGuard(int parentHandle, const char* program) {
    if (parentHandle < 0) return;
    // Made before the fork: the child only calls what is safe between a
    // fork and an exec.
    const std::string server = std::to_string(::getpid());
    const char* const arguments[] = {program, kGuardArgument, server.c_str(), nullptr};
    const pid_t guard = ::fork();
    if (guard == 0) {
        // The handle at 3 (a pidfd is made close-on-exec: dup2 or the flag
        // cleared keeps it open across the exec), nothing else of the
        // server's: a copy of a pipe its starter watches for its end would
        // keep that end from being seen.
        if (parentHandle == 3) ::fcntl(3, F_SETFD, 0);
        else if (::dup2(parentHandle, 3) != 3) ::_exit(127);
        const int quiet = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3; ++fd)
            if (quiet >= 0) ::dup2(quiet, fd);
        ::close_range(4, ~0U, 0);
        ::execv("/proc/self/exe", const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    gGuard = guard;
    ::close(parentHandle);
}

void stopGuard() {
    if (gGuard <= 0) return;
    ::kill(gGuard, SIGKILL);
    while (::waitpid(gGuard, nullptr, 0) < 0 && errno == EINTR) {
    }
    gGuard = -1;
}

int guard(const char* serverText) {
    pid_t server = 0;
    const char* end = serverText + std::strlen(serverText);
    if (const auto read = std::from_chars(serverText, end, server); read.ec != std::errc() || read.ptr != end) return 2;
    // Asked for before the server is looked at, so a server that goes at
    // any moment is seen by one or the other.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != server) return 0;
    ::prctl(PR_SET_NAME, "fixture-guard");
    pollfd parent{3, POLLIN, 0};
    while (::poll(&parent, 1, -1) < 0 && errno == EINTR) {
    }
    ::kill(server, SIGTERM);
    ::kill(server, SIGCONT);
    timespec bound{kGuardBoundSeconds, 0};
    while (::nanosleep(&bound, &bound) != 0 && errno == EINTR) {
    }
    // Still here, so the server is too (its end ends this process first).
    if (::getppid() == server) ::kill(server, SIGKILL);
    return 0;
}

bool stopAsked() {
    sigset_t pending;
    sigemptyset(&pending);
    if (::sigpending(&pending) != 0) return false;
    return sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1 ||
           sigismember(&pending, SIGHUP) == 1;
}

// The folder of what the server makes for its run alone: the certificates
// it serves with and the traveller's login, which carries the account's
// token. It is the data folder's "fixture-api.run" when the server keeps a
// world (the folder is held, so a run killed before it could clean up leaves
// it there, and the next start removes it); else "<info file>.run" beside
// the info file, in the folder of whoever started it; else a temporary
// folder of its own. Private to the user, and marked as the server's, so a
// later start removes it and nothing else standing at its name. Empty, with
// `error`, when it cannot be made.
std::filesystem::path makeRunFolder(const std::string& stateFile, const std::string& infoFile, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code failed;
    fs::path folder;
    if (!stateFile.empty()) folder = fs::absolute(stateFile).parent_path() / "fixture-api.run";
    else if (!infoFile.empty()) folder = fs::absolute(infoFile).string() + ".run";
    else folder = fs::temp_directory_path(failed) / ("koz-fixture-api-" + std::to_string(getpid()) + ".run");
    std::string cleared;
    if (!failed && !clearRunFolder(folder, cleared)) {
        error = folder.string() + " (" + cleared + ")";
        return {};
    }
    bool made = false;
    if (!failed) made = fs::create_directory(folder, failed);
    if (!failed) fs::permissions(folder, fs::perms::owner_all, failed);
    if (!failed) {
        const int fd = ::open((folder / kRunFolderMark).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) failed = std::error_code(errno, std::generic_category());
        else ::close(fd);
    }
    if (failed) {
        error = folder.string() + " (" + failed.message() + ")";
        // A start that stops here leaves nothing of what it made.
        if (std::error_code ignored; made) fs::remove_all(folder, ignored);
        return {};
    }
    return folder;
}
