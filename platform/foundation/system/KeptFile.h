#pragma once

#include <functional>
#include <memory>
#include <string>

// How one holder keeps one file (the key-value store, the keychain, the log,
// the fixture API's world): whether a change of its is held unwritten, the
// one line each turn of keeping says, and the tries again in the background
// and at quit. The holder writes (atomically, in one transaction, or by
// appending, as its file is written); this says what became of it, the same
// way for every file:
//
//   "<owner>: cannot write <file> (<why>); <held>"   as keeping first fails
//   "<owner>: cannot write <file> (<why>); <lost>"   a last try (quit) fails
//   "<again>"                                      the first write that works again
//
// A change is kept only once written, whatever refused it (a full disk, a
// file opened read-only, a file that cannot be used): until then kept() is
// false, so no screen says done. A retry is the holder's own: it writes only
// what it changed itself, onto what the file holds now, so it never writes
// over a change another holder of the same file made since.
//
// Not thread-safe: its holder calls it under the holder's own lock. Only
// keepEveryHeld() is called from anywhere.
class KeptFile {
public:
    struct Lines {
        std::string owner;  // "UserDefaults", "Keychain", ...
        std::string file;   // the file as the lines name it
        std::string held;   // what becomes of a change held for the run
        std::string lost;   // what a last try that fails leaves
        std::string again;  // the whole line of the first write that works again
    };
    // Where the lines go, one call a line without its end; stderr when unset.
    using Say = std::function<void(const std::string& line)>;
    // One write of the holder's: empty once written, else why not.
    using Write = std::function<std::string()>;

    explicit KeptFile(Lines lines, Say say = {});
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    // Writes through `write`: true once it worked. A write refused holds the
    // change (kept() is false) and says so once a spell; `last` says it is
    // lost instead. The first that works after a held change says so.
    bool keep(const Write& write, bool last = false);
    // A change refused before any write could be tried (nothing could read the
    // file to change it): unkept, said by the holder itself, until a write of
    // the holder's works again.
    void refuse();
    // The holder said its file cannot be written (as it opened it): the first
    // refused write says nothing more.
    void saidUnwritable() { said_ = true; }

    bool kept() const { return !held_; }
    const std::string& name() const { return lines_.file; }

    // The holder's try again, run by keepEveryHeld(): true when nothing of its
    // is left unkept. Runs until this object ends or it is set to nothing; it
    // takes the holder's own lock, so once set it is changed never under that
    // lock (a try under way waits there while holding this one's).
    void setRetry(std::function<bool(bool last)> retry);
    // Every held change of the process tried again (the application's
    // background and quit; `last` at quit): true when nothing is left unkept.
    static bool keepEveryHeld(bool last);

    struct Retry;

private:
    Lines lines_;
    Say say_;
    bool held_ = false;
    bool said_ = false;
    std::shared_ptr<Retry> retry_;

    void say(const std::string& line) const;
};
