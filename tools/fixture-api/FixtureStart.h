#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// What the fixture API's start makes, and how it is stopped at any moment:
// the signals that stop it, the run's folder and the info's, and the traces
// a start that does not serve removes again.

// SIGINT, SIGTERM and SIGHUP, held from the process's first instant for
// every thread (the servers' threads, made later, inherit the mask): none
// ever ends the process between two steps of its start. The start asks
// between its steps whether one came (stopAsked) and stops there, removing
// what it made on its way out; main() then ends the process by that signal.
// Once the server serves, the main thread's wait at the end takes it.
sigset_t stopSignals();
// Whether a stop signal waits, left waiting for main() to end by.
bool stopAsked();
// The status of a start a stop signal cut short; main() ends by the signal instead.
constexpr int kStopped = 128;

// The server's own watch of its parent (PR_SET_PDEATHSIG, a SIGTERM) is a
// signal, taken only while the server runs: one held with kill -STOP, or
// stuck, would go on holding the data folder's lock for a run that is gone.
// So a guard, a process of its own (this program again, `--guard PID`, under
// the name "fixture-guard"), watches the parent for it: once the parent is
// gone, however it went (kill -9 included), the guard sends the server
// SIGTERM and SIGCONT, which wakes a stopped one to take it, and after
// kGuardBound ends it with SIGKILL, which even a stopped process takes. The
// guard holds nothing of the server's (no descriptor, no pipe its starter
// watches) and ends with the server, whenever and however it ends
// (PR_SET_PDEATHSIG, SIGKILL), so no guard outlives its server either.
//
// openParent: a handle on the parent (a pidfd), opened before the parent is
// checked to be the server's, so it is that process and no later one of
// its id; -1 where the kernel has none (the server then has its own watch
// alone). startGuard: the guard, given the handle (closed here); a guard
// that cannot be made leaves the server as it is. guard: the guard's
// program, for `--guard PID`, the handle at descriptor 3. stopGuard: the
// guard ended and reaped as the server ends, so none is left for another
// process to reap (a server killed outright leaves its guard to whoever
// adopts it, as it leaves itself).
int openParent(pid_t parent);
void startGuard(int parentHandle, const char* program);
int guard(const char* serverText);
void stopGuard();
constexpr const char* kGuardArgument = "--guard";
// Long enough for a server woken to stop as a signal stops it (its answers
// cut short, what it holds tried once more), on a busy machine.
constexpr int kGuardBoundSeconds = 5;

// The folder of what the server makes for its run alone: the certificates
// it serves with and the traveller's login, which carries the account's
// token. It is the data folder's "fixture-api.run" when the server keeps a
// world (the folder is held, so a run killed before it could clean up leaves
// it there, and the next start removes it); else "<info file>.run" beside
// the info file, in the folder of whoever started it; else a temporary
// folder of its own. Private to the user, and marked as the server's, so a
// later start removes it and nothing else standing at its name. Empty, with
// `error`, when it cannot be made.
std::filesystem::path makeRunFolder(const std::string& stateFile, const std::string& infoFile, std::string& error);

// The info file's folder when it is not there as the server starts: made
// for the run, private to the user (by mkdir, which takes nothing that
// stands at the name, a link included), and removed, emptied of the info,
// when the server ends, however it is stopped (its parent gone too). So a
// temporary folder named for the info (scripts/run's) stays nowhere after
// the run, whatever became of whoever named it. A folder that stands there
// is used as it is and left.
class InfoFolder {
public:
    InfoFolder() = default;
    InfoFolder(const InfoFolder&) = delete;
    InfoFolder& operator=(const InfoFolder&) = delete;
    ~InfoFolder() {
        if (!made_.empty()) ::rmdir(made_.c_str());
    }

    // False, with `error`, when the folder is not there and cannot be made.
    bool make(const std::string& infoFile, std::string& error) {
        std::error_code failed;
        const auto folder = std::filesystem::absolute(infoFile, failed).parent_path();
        if (!failed && ::mkdir(folder.c_str(), 0700) != 0) failed = std::error_code(errno, std::generic_category());
        if (!failed) made_ = folder;
        if (failed == std::errc::file_exists) return true;
        if (failed) error = folder.string() + " (" + failed.message() + ")";
        return !failed;
    }

private:
    std::filesystem::path made_;
};

// What the start adds to the data folder that was not there (the folder
// itself and any folder above it it made, and the lock file), removed again
// when the start stops before it serves, so a start that fails leaves the
// folder as it found it. A folder is removed only empty: what the start did
// to it on purpose (a kept world set aside) stays, and so does the folder.
class StartTraces {
public:
    StartTraces() = default;
    StartTraces(const StartTraces&) = delete;
    StartTraces& operator=(const StartTraces&) = delete;
    ~StartTraces() {
        if (serving_) return;
        // Only a lock file this start made and holds: one made by another
        // starter in between is that starter's. Removed while held, so no
        // other holder can be using it; one that opened it meanwhile finds,
        // once it has it locked, that it is no longer the folder's, and takes
        // the folder's own (DataDirectory::holdFolder).
        if (lockHeld_ && !lock_.empty()) ::unlink(lock_.c_str());
        for (const auto& folder : folders_)
            if (::rmdir(folder.c_str()) != 0) break;
    }

    // Notes the folders at and above `folder` that are not there yet, the
    // innermost first.
    void beforeFolder(const std::filesystem::path& folder) {
        struct stat st {};
        for (auto at = folder; !at.empty() && at != at.parent_path() && ::lstat(at.c_str(), &st) != 0 && errno == ENOENT;
             at = at.parent_path())
            folders_.push_back(at);
    }
    void beforeLock(const std::filesystem::path& lock) {
        struct stat st {};
        if (::lstat(lock.c_str(), &st) != 0 && errno == ENOENT) lock_ = lock;
    }
    void lockHeld() { lockHeld_ = true; }
    void serving() { serving_ = true; }

private:
    std::vector<std::filesystem::path> folders_;
    std::filesystem::path lock_;
    bool lockHeld_ = false;
    bool serving_ = false;
};
