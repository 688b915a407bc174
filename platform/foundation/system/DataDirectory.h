#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The application's private data folder, where the key-value store, the
// keychain file and the vendor identifier live. It is $KOZ_HOME when that is
// set and not empty; else $XDG_DATA_HOME/kozuna-traveler when XDG_DATA_HOME is
// an absolute path (a relative one is ignored, as the XDG rules say); else
// ~/.local/share/kozuna-traveler, with the home folder taken from $HOME or the
// user database.
//
// The location is worked out anew on every call, so a test that points
// KOZ_HOME at a temporary folder is followed at once. Nothing is created until
// someone asks for it with create(); folders made here get mode 0700 because
// what goes inside is the user's private state. An existing data folder of
// the user's with wider rights is set to 0700; the folders above it keep
// theirs. Any thread. What it keeps is process-wide, behind locks: the
// descriptors of the folders' lock files it holds, and the set-aside hook of
// the tests.
class DataDirectory {
public:
    // Where the folder is (or would be); nothing when no home folder is known.
    static std::optional<std::string> path();

    // The folder, made with its missing parents (mode 0700) when absent, or
    // narrowed to 0700 when it exists with wider rights;
    // nothing, with one line on stderr, when it cannot be made (a file in the
    // way, no permission).
    static std::optional<std::string> create();

    // The path of a file directly inside the folder, creating the folder;
    // nothing when the folder cannot be made.
    static std::optional<std::string> file(std::string_view name);

    // Writes the whole of `bytes` to the descriptor; false, with errno, when it
    // cannot. writeFileAtomically's own writes go through one, so a test can
    // fail a write part way.
    using Writer = std::function<bool(int descriptor, std::string_view bytes)>;

    // Replaces the file at `path` with `bytes` so that a reader sees either the
    // old contents or the new, never a mix, even across a power cut: written to
    // a file of its own beside it ("<name>.partial-XXXXXX") with `mode`,
    // flushed to disk, renamed over the old one, then the folder is flushed.
    // False (and the old file untouched, the partial file removed) when any
    // step fails, with `error` saying why.
    [[nodiscard]] static bool writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode);
    [[nodiscard]] static bool writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode,
                                                  std::string& error, const Writer& writer = {});

    // Removes what writes of `path` a kill stopped left beside it (its
    // "<name>.partial-*" files). Only for a file whose folder this process
    // holds, so no other is writing one.
    static void removeLeftovers(const std::string& path);

    // Renames a file that cannot be used out of the way, never removing or
    // overwriting anything: "<stem>.set-aside-<n><extension>" beside it, with
    // the first n under which neither it nor a companion is taken. The name is
    // taken in one step that fails where anything stands (renameat2 with
    // RENAME_NOREPLACE, or link then unlink where the file system has no such
    // rename), so a name taken meanwhile moves it on to the next n. Each
    // companion (a suffix: "-wal") that exists beside the file moves with it
    // under the same name plus its suffix. The new name; nothing, with
    // `error`, when the file cannot be renamed.
    static std::optional<std::string> setAside(const std::string& path, const std::vector<std::string>& companions,
                                               std::string& error);
    // Called with the name chosen, just before the file is moved there: a
    // test takes the name meanwhile, as another process could. Empty: none.
    static void setBeforeSetAsideForTesting(std::function<void(const std::string& name)> hook);

    // Whether this process holds the data folder, as a browser holds its
    // profile: an exclusive flock on the file `lockName` inside it, held until
    // the process ends, so two runs never share the folder's files. Asked
    // again for a folder it holds, the process holds it still. `folder` is
    // the folder asked for; `reason`, when it is unavailable, names the lock
    // file and why it cannot be taken ("<folder>/<lockName>: Is a
    // directory"), so a run stops rather than go on unlocked.
    enum class Hold { held, inUse, unavailable };
    static Hold hold(std::string_view lockName, std::string& folder);
    static Hold hold(std::string_view lockName, std::string& folder, std::string& reason);
    // The same for a folder named outright (it is not made).
    static Hold holdFolder(const std::string& folder, std::string_view lockName, std::string& reason);
};
