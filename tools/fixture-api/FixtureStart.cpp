#include "tools/fixture-api/FixtureStart.h"

#include "platform/foundation/runtime/TerminationSignals.h"
#include "platform/foundation/system/DataDirectory.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <system_error>

#include <fcntl.h>

namespace {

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
