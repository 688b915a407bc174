#pragma once

#include <cstddef>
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
// KOZ_HOME at a temporary folder is followed at once. A location given
// through a link (or under one) is resolved the first time the folder is
// there, and the folder it named then is the one used for the run. Nothing is created until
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
    // step up to the rename fails, with `error` saying why; false too when
    // the folder cannot be flushed after it (the new contents stand, but may
    // not outlast a power cut), `error` then saying so.
    [[nodiscard]] static bool writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode);
    [[nodiscard]] static bool writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode,
                                                  std::string& error, const Writer& writer = {});

    // Removes what writes of `path` a kill stopped left beside it (its
    // "<name>.partial-*" files), nothing else. Only for a file whose folder
    // this process holds, so no other is writing one; each owner calls it
    // once as it starts.
    static void removeLeftovers(const std::string& path);
    // The same for every file of `folder` whose name `owns` says is its
    // owner's (a cache's entries): "<name>.partial-*" of those names alone.
    static void removeLeftovers(const std::string& folder, const std::function<bool(std::string_view name)>& owns);

    // How a file of the folder is opened, and why not. Every file of the
    // folder is opened the one way, openFile's: never through a link, never
    // waiting on what is no file (a pipe with no writer, a device), and read
    // only once it is known to be a regular file.
    //   file:    a regular file, open;
    //   absent:  nothing stands at the name;
    //   unsound: something that cannot be the file stands there (a folder,
    //            pipe, socket, device or link: "is not a file"; a file too
    //            large to be one: "is larger than N bytes"): set it aside;
    //   failed:  it cannot be opened or read (no permission, a disk error),
    //            with errno's text.
    enum class Open { file, absent, unsound, failed };
    // Opens `path` with open(2)'s `flags` (O_CREAT makes it with `mode`); on
    // `file`, `descriptor` is the open file, blocking again as any file's.
    // On `unsound`, errno is the open's when the open itself refused (EISDIR,
    // ELOOP, ENXIO), 0 when the file was seen to be no regular one.
    static Open openFile(const std::string& path, int flags, int& descriptor, std::string& reason,
                         unsigned mode = 0600);
    // The whole of the regular file at `path` (at most `limit` bytes) in `text`.
    static Open readFile(const std::string& path, std::string& text, std::string& reason,
                         std::size_t limit = std::size_t{64} << 20);

    // A path a user named (a setting, a command's argument) is the user's,
    // not the folder's: it is opened as named, never set aside, renamed or
    // removed. The links the user wrote are followed, so a link named is
    // what it names; nothing is waited on (a pipe with nobody at its other
    // end, a device) and a folder is never taken for a file.
    //   file:    open: a regular file, or what a log may write to, a device
    //            or a pipe somebody reads;
    //   absent:  nothing stands at the name, or a link names nothing;
    //   unsound: it names what cannot be used so: "is a folder", "is a pipe
    //            nobody reads" (to write); said, never set aside;
    //   failed:  it cannot be opened (no permission, a file where a folder
    //            should be), with errno's text.
    // O_CREAT makes a file only where nothing stands, never at a link's
    // target, and gives it `mode` whatever the umask; a file that was there
    // keeps its own. On `file`, `descriptor` blocks again as any file's,
    // but a pipe's, whose writes never wait: what a full pipe cannot take
    // is the writer's to drop.
    static Open openNamed(const std::string& path, int flags, int& descriptor, std::string& reason,
                          unsigned mode = 0600);
    // The whole of the regular file a user named (at most `limit` bytes,
    // told from its size before a byte is read) in `text`; anything else it
    // names "is not a file" (unsound), told before it is opened.
    static Open readNamedFile(const std::string& path, std::string& text, std::string& reason,
                              std::size_t limit = std::size_t{64} << 20);
    // Whether `path` names an entry directly inside the data folder, however
    // it is spelled (a relative path, a link to the folder on the way): such
    // an entry is the folder's and follows its rule, openFile's.
    static bool inFolder(const std::string& path);
    // The data folder's own entries: the files and folders its owners keep
    // there (the store and its journals, the keychain, the vendor
    // identifier, the image cache, the log, the kept world, the locks, the
    // fixture API's run folder), with what writes and set-asides of them
    // leave beside them.
    static bool isFolderEntry(std::string_view name);
    // Whether a path a setting names is the folder's rather than the
    // user's, judged twice: by where it leads, every link followed, so the
    // folder itself, one of its own entries or something inside one is
    // told however it is spelled, and whether or not the folder is made yet
    // (a path whose folders lead to where it will be); then by what it opens
    // (opened without being read, so a device or a pipe is not acted on),
    // its device and inode, against the folder itself and every one of its
    // own files at any depth (the image cache's entries too), so a hard
    // link to one, anywhere, under any name, is told too. Empty when it is
    // the user's; else the one line that refuses it, "<setting>: <path>
    // ...", naming what it is. `allowed` names entries the setting may name
    // (the log's own "traveler.log"; the fixture API's run folder, whose
    // files it makes for the application to read), through any link.
    static std::string refuseFolderEntry(std::string_view setting, const std::string& path,
                                         const std::vector<std::string>& allowed = {});
    // The second judgement alone, of what a setting's path has opened: the
    // open `descriptor` is the data folder itself or one of its own files
    // ("is the data folder itself", "is a link to the data folder's own
    // <file>"), else empty. What is judged so is what is then used: a link
    // changed after the check changes nothing.
    static std::string folderFileOpened(int descriptor, const std::vector<std::string>& allowed = {});
    // Whether the regular file open at `descriptor` has a name besides the
    // one it was opened by, a hard link: "is a link to the data folder's own
    // <file>" when the other is one of the folder's own files but `allowed`,
    // else "is a link to another file" (one anywhere); empty for a file of
    // one name. A file of the folder written where it stands (the log,
    // appended to) is such a link set aside, never written through.
    static std::string hardLinkOpened(int descriptor, const std::vector<std::string>& allowed = {});
    // readNamedFile for a path a setting names, judged as refuseFolderEntry
    // judges it before a byte is read, the descriptor judged being the one
    // read. A path of the folder's is `unsound`, `reason` saying what it is
    // ("is the data folder's own <file>").
    static Open readSettingFile(const std::string& path, std::string& text, std::string& reason,
                                const std::vector<std::string>& allowed = {},
                                std::size_t limit = std::size_t{64} << 20);
    // Called with the path once readSettingFile has judged what it opened,
    // before it reads: a test points a link elsewhere meanwhile. Empty: none.
    static void setAfterSettingJudgedForTesting(std::function<void(const std::string& path)> hook);

    // Renames a file that cannot be used out of the way, never removing or
    // overwriting anything: "<stem>.set-aside-<n><extension>" beside it, with
    // the first n under which neither it nor a companion is taken. The name is
    // taken in one step that fails where anything stands (renameat2 with
    // RENAME_NOREPLACE, or link then unlink where the file system has no such
    // rename), so a name taken meanwhile moves it on to the next n. Each
    // companion (a suffix: "-wal") that exists beside the file moves with it
    // under the same name plus its suffix. The new name; nothing, with
    // `error`, when the file cannot be renamed, or a name it would take
    // cannot be looked at for any reason but "no such file" (a name too
    // long, no permission): the search always ends. The new name with
    // `error` set says the file moved but a step after failed (a companion
    // that could not follow it, the folder that could not be flushed): the
    // caller says so on its line and does not take the name as free.
    static std::optional<std::string> setAside(const std::string& path, const std::vector<std::string>& companions,
                                               std::string& error);
    // Called with the name chosen, just before the file is moved there: a
    // test takes the name meanwhile, as another process could. Empty: none.
    static void setBeforeSetAsideForTesting(std::function<void(const std::string& name)> hook);
    // Asked before each step a disk can fail that no file can be made to
    // fail with ("flush folder": the folder's fsync after a rename; "move
    // companion": a journal's move after its store's; "lock taken": a lock
    // file just locked, before it is checked to be still the folder's) with
    // the path it works on: an errno fails the step with it, 0 lets it run.
    // Empty: none.
    using Fault = std::function<int(std::string_view step, const std::string& path)>;
    static void setFaultForTesting(Fault fault);

    // Whether this process holds the data folder, as a browser holds its
    // profile: an exclusive flock on the file `lockName` inside it, held until
    // the process ends, so two runs never share the folder's files: the file
    // locked is the one its name leads to once it is locked (a file removed
    // meanwhile, by a start that made it and stopped, is let go and the name
    // opened again), so no two holders ever hold two files of one name. Asked
    // again for a folder it holds, the process holds it still. `folder` is
    // the folder asked for; `reason`, when it is unavailable, names the lock
    // file and why it cannot be taken ("<folder>/<lockName>: Is a
    // directory"), so a run stops rather than go on unlocked.
    // noFolder: the folder itself cannot be made, `reason` saying why and
    // naming the folder, not the lock ("cannot make the data folder <path>:
    // is a link to nothing (<target>)").
    enum class Hold { held, inUse, unavailable, noFolder };
    static Hold hold(std::string_view lockName, std::string& folder);
    static Hold hold(std::string_view lockName, std::string& folder, std::string& reason);
    // The same for a folder named outright (it is not made).
    static Hold holdFolder(const std::string& folder, std::string_view lockName, std::string& reason);
};
