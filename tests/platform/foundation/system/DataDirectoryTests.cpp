#include "platform/foundation/system/DataDirectory.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Unwritable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets or clears environment variables for one test and puts them back after.
class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

unsigned modeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct LocationCase {
    const char* name;
    const char* kozHome;  // nullptr: unset
    const char* xdgDataHome;
    const char* home;
    const char* expected;
    friend void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }
};

class DataDirectoryLocation : public CaseTest<LocationCase> {};

CASE_TEST(DataDirectoryLocation, FollowsTheEnvironment) {
    const auto& c = GetParam();
    ScopedEnv env;
    env.set("KOZ_HOME", c.kozHome);
    env.set("XDG_DATA_HOME", c.xdgDataHome);
    env.set("HOME", c.home);
    EXPECT_EQ(DataDirectory::path(), c.expected);
}

const LocationCase kLocationCases[] = {
    {"kozHomeWins", "/data/koz", "/xdg", "/home/u", "/data/koz"},
    {"emptyKozHomeIsUnset", "", "/xdg", "/home/u", "/xdg/kozuna-traveler"},
    {"xdgDataHome", nullptr, "/xdg", "/home/u", "/xdg/kozuna-traveler"},
    {"relativeXdgIsIgnored", nullptr, "xdg", "/home/u", "/home/u/.local/share/kozuna-traveler"},
    {"emptyXdgIsIgnored", nullptr, "", "/home/u", "/home/u/.local/share/kozuna-traveler"},
    {"homeOnly", nullptr, nullptr, "/home/u", "/home/u/.local/share/kozuna-traveler"},
};

INSTANTIATE_CASES(Cases, DataDirectoryLocation, kLocationCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectory, CreatesMissingLevelsPrivatelyAndMakesAnExistingDataFolderPrivate) {
    ScopedTempHome temp;
    ScopedEnv env;
    const std::string nested = temp.path() + "/a/b/kozuna-traveler";
    env.set("KOZ_HOME", nested.c_str());
    EXPECT_EQ(DataDirectory::create(), nested);
    EXPECT_EQ(modeOf(temp.path() + "/a"), 0700u);
    EXPECT_EQ(modeOf(nested), 0700u);
    EXPECT_EQ(DataDirectory::file("x.db"), nested + "/x.db");

    // The data folder itself is narrowed to its owner; the folders above it are not ours to change.
    for (unsigned wider : {0755u, 0777u, 0710u}) {
        ::chmod(nested.c_str(), wider);
        ::chmod((temp.path() + "/a").c_str(), 0755);
        EXPECT_EQ(DataDirectory::create(), nested);
        EXPECT_EQ(modeOf(nested), 0700u) << std::oct << wider;
        EXPECT_EQ(modeOf(temp.path() + "/a"), 0755u);
    }
}

TEST(DataDirectory, AFileInTheWayGivesNothing) {
    ScopedTempHome temp;
    ScopedEnv env;
    const std::string blocker = temp.path() + "/blocker";
    std::ofstream(blocker) << "x";
    env.set("KOZ_HOME", (blocker + "/home").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(DataDirectory::create(), std::nullopt);
    EXPECT_EQ(DataDirectory::file("x.db"), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot make the data folder"), std::string::npos);
}

TEST(DataDirectory, AtomicWriteReplacesTheWholeFileWithItsModeAndLeavesNoTemporaryFile) {
    ScopedTempHome temp;
    const std::string file = temp.path() + "/secret";
    std::ofstream(file) << "an older and much longer content";
    ::chmod(file.c_str(), 0644);

    ASSERT_TRUE(DataDirectory::writeFileAtomically(file, std::string("new\0bytes", 9), 0600));
    EXPECT_EQ(readFile(file), std::string("new\0bytes", 9));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), std::filesystem::directory_iterator()),
              1);

    EXPECT_FALSE(DataDirectory::writeFileAtomically(temp.path() + "/missing/secret", "x", 0600));
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "/missing"));
}

TEST(DataDirectory, AFileSetAsideTakesTheFirstFreeNameAndItsJournalsMoveWithIt) {
    ScopedTempHome temp;
    const std::string store = temp.path() + "/store.sqlite";
    std::ofstream(store) << "damaged";
    std::ofstream(store + "-wal") << "its journal";
    std::ofstream(temp.path() + "/store.set-aside-1.sqlite-wal") << "an earlier journal";
    std::string error;
    EXPECT_EQ(DataDirectory::setAside(store, {"-wal", "-shm"}, error), temp.path() + "/store.set-aside-2.sqlite");
    EXPECT_EQ(readFile(temp.path() + "/store.set-aside-2.sqlite"), "damaged");
    EXPECT_EQ(readFile(temp.path() + "/store.set-aside-2.sqlite-wal"), "its journal");
    EXPECT_EQ(readFile(temp.path() + "/store.set-aside-1.sqlite-wal"), "an earlier journal");
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_EQ(DataDirectory::setAside(store, {}, error), std::nullopt) << "nothing is there to set aside";
    EXPECT_FALSE(error.empty());
}

// ---- A set-aside never takes a name anything stands under, before or meanwhile.

struct SetAsideCase {
    const char* name;
    bool earlier;    // a file set aside before stands under the first name
    bool meanwhile;  // another process takes the name chosen, between the choice and the move
    int expected;    // the n of the name the file then moves to
    friend void PrintTo(const SetAsideCase& c, std::ostream* os) { *os << c.name; }
};

class DataDirectorySetAside : public CaseTest<SetAsideCase> {
protected:
    void TearDown() override { DataDirectory::setBeforeSetAsideForTesting({}); }
};

CASE_TEST(DataDirectorySetAside, MovesOnToTheNextFreeNameAndReplacesNothing) {
    const auto& c = GetParam();
    ScopedTempHome temp;
    const std::string store = temp.path() + "/store.sqlite";
    auto aside = [&](int n) { return temp.path() + "/store.set-aside-" + std::to_string(n) + ".sqlite"; };
    std::ofstream(store) << "damaged";
    std::ofstream(store + "-wal") << "its journal";
    if (c.earlier) std::ofstream(aside(1)) << "set aside before";
    std::string takenMeanwhile;
    if (c.meanwhile) {
        // The first name found free is taken just before the file moves there.
        DataDirectory::setBeforeSetAsideForTesting([&](const std::string& name) {
            if (!takenMeanwhile.empty() || std::filesystem::exists(name)) return;
            takenMeanwhile = name;
            std::ofstream(name) << "taken meanwhile";
        });
    }
    std::string error;
    EXPECT_EQ(DataDirectory::setAside(store, {"-wal", "-shm"}, error), aside(c.expected)) << error;
    EXPECT_EQ(readFile(aside(c.expected)), "damaged");
    EXPECT_EQ(readFile(aside(c.expected) + "-wal"), "its journal");
    if (c.earlier) {
        EXPECT_EQ(readFile(aside(1)), "set aside before");
    }
    if (c.meanwhile) {
        EXPECT_EQ(readFile(takenMeanwhile), "taken meanwhile");
    }
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(store + "-wal"));
}

const SetAsideCase kSetAsideCases[] = {
    {"FirstNameFree", false, false, 1},
    {"EarlierSetAside", true, false, 2},
    {"NameTakenMeanwhile", false, true, 2},
    {"EarlierAndTakenMeanwhile", true, true, 3},
};

INSTANTIATE_CASES(Cases, DataDirectorySetAside, kSetAsideCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- A lock that cannot be taken names its file and why.

struct LockCase {
    const char* name;
    // Puts something in the way of the lock file `lock`; false when that cannot be done here.
    bool (*block)(const std::string& lock);
    const char* reason;  // what follows "<lock file>: "; empty: whatever the system says
    friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

class DataDirectoryLock : public CaseTest<LockCase> {};

CASE_TEST(DataDirectoryLock, ThatCannotBeTakenIsUnavailableWithTheLockFileAndWhy) {
    const auto& c = GetParam();
    ScopedTempHome temp;
    const std::string lock = temp.path() + "/Test.lock";
    std::optional<ScopedUnwritable> unwritable;
    if (c.block) {
        ASSERT_TRUE(c.block(lock));
    } else {
        std::ofstream(lock) << "";
        unwritable.emplace(lock);
        if (!unwritable->holds()) GTEST_SKIP() << "no way to make a file unwritable here";
    }
    std::string folder, reason;
    EXPECT_EQ(DataDirectory::hold("Test.lock", folder, reason), DataDirectory::Hold::unavailable);
    EXPECT_EQ(folder, temp.path());
    EXPECT_TRUE(reason.starts_with(lock + ": ")) << reason;
    if (*c.reason) EXPECT_EQ(reason, lock + ": " + c.reason);
    else EXPECT_GT(reason.size(), lock.size() + 2) << reason;
}

const LockCase kLockCases[] = {
    {"AFolderInItsPlace", [](const std::string& lock) { return std::filesystem::create_directory(lock); },
     "Is a directory"},
    {"APipeInItsPlace", [](const std::string& lock) { return ::mkfifo(lock.c_str(), 0600) == 0; }, "is not a file"},
    {"ALinkInItsPlace",
     [](const std::string& lock) { return ::symlink((lock + ".elsewhere").c_str(), lock.c_str()) == 0; },
     "Too many levels of symbolic links"},
    {"AFileThatCannotBeWritten", nullptr, ""},
};

INSTANTIATE_CASES(Cases, DataDirectoryLock, kLockCases, [](const auto& info) { return std::string(info.param.name); });

// A folder that cannot be made is said by its own name and why, not by the
// lock that then could not be taken in it.
TEST(DataDirectory, AFolderThatCannotBeMadeIsNamedWithWhy) {
    ScopedTempHome temp;
    ScopedEnv env;
    const std::string blocker = temp.path() + "/blocker", dangling = temp.path() + "/dangling";
    std::ofstream(blocker) << "x";
    std::filesystem::create_symlink(temp.path() + "/gone", dangling);
    struct Case {
        std::string home;
        std::string reason;
    };
    for (const Case& c : {Case{blocker + "/home", "cannot make the data folder " + blocker + ": File exists"},
                          Case{dangling, "cannot make the data folder " + dangling + ": is a link to nothing (" +
                                             temp.path() + "/gone)"}}) {
        SCOPED_TRACE(c.home);
        env.set("KOZ_HOME", c.home.c_str());
        std::string folder, reason;
        testing::internal::CaptureStderr();
        EXPECT_EQ(DataDirectory::hold("Test.lock", folder, reason), DataDirectory::Hold::noFolder);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the caller says it, in one line";
        EXPECT_EQ(folder, c.home);
        EXPECT_EQ(reason, c.reason);
        EXPECT_FALSE(std::filesystem::exists(temp.path() + "/gone")) << "nothing is made at a link's target";
    }
}

// ---- A path a setting names is the folder's when it resolves to the
// folder, one of its own entries or something inside one, however spelled,
// or opens one of its files at any depth, by a hard link of any name anywhere.
TEST(DataDirectory, APathNamingTheFoldersOwnEntriesIsRefusedByWhereItLeadsAndWhatItOpens) {
    ScopedTempHome temp;
    const std::string home = temp.path();
    std::ofstream(home + "/keychain.json") << "{}";
    std::filesystem::create_directory(home + "/ImageCache");
    ScopedTempHome elsewhereHome;  // a folder of the user's, its own KOZ_HOME set back at once
    const std::string user = elsewhereHome.path();
    ScopedEnv env;
    env.set("KOZ_HOME", home.c_str());
    std::filesystem::create_symlink(home + "/keychain.json", user + "/to-keychain");
    std::filesystem::create_symlink(home, user + "/to-home");
    std::filesystem::create_symlink(home + "/fixture-world.json", user + "/to-absent-world");
    std::filesystem::create_hard_link(home + "/keychain.json", user + "/hard-keychain");
    std::ofstream(user + "/mine.log") << "";
    std::ofstream(home + "/notes.txt") << "";
    // Hard links under names of the user's, inside the folder and outside,
    // to its files at any depth; and a link to one of them.
    std::ofstream(home + "/fixture-world.json") << "{}";
    std::ofstream(home + "/traveler.log") << "";
    std::filesystem::create_directories(home + "/ImageCache/deep/er");
    std::ofstream(home + "/ImageCache/entry") << "png";
    std::ofstream(home + "/ImageCache/deep/er/entry") << "png";
    std::filesystem::create_directory(home + "/fixture-api.run");
    std::ofstream(home + "/fixture-api.run/ca.pem") << "pem";
    std::filesystem::create_directory(home + "/sub");
    std::filesystem::create_hard_link(home + "/fixture-world.json", home + "/sub/hl");
    std::filesystem::create_hard_link(home + "/keychain.json", home + "/mylog");
    std::filesystem::create_hard_link(home + "/ImageCache/entry", user + "/cache-entry");
    std::filesystem::create_hard_link(home + "/ImageCache/deep/er/entry", user + "/deep-entry");
    std::filesystem::create_hard_link(home + "/traveler.log", user + "/hard-log");
    std::filesystem::create_hard_link(home + "/fixture-api.run/ca.pem", user + "/hard-ca");
    std::filesystem::create_symlink(home + "/sub/hl", user + "/to-hard-link");
    std::ofstream(home + "/sub/mine.txt") << "";
    struct Case {
        std::string path;
        std::string what;  // the refusal after "<path> ", "" for none
        std::vector<std::string> allowed = {};
    };
    const std::string own = "is the data folder's own ";
    for (const Case& c : {
             Case{home + "/keychain.json", own + home + "/keychain.json"},
             Case{home + "/UserDefaults.sqlite-wal", own + home + "/UserDefaults.sqlite-wal"},
             Case{home + "/keychain.set-aside-2.json", own + home + "/keychain.set-aside-2.json"},
             Case{home + "/fixture-world.json.partial-abc123", own + home + "/fixture-world.json.partial-abc123"},
             Case{home + "/ImageCache/entry", own + home + "/ImageCache"},
             Case{home + "/fixture-api.run/ca.pem", own + home + "/fixture-api.run"},
             Case{home + "/ImageCache/../identifierForVendor", own + home + "/identifierForVendor"},
             Case{home, "is the data folder itself"},
             Case{home + "/.", "is the data folder itself"},
             Case{user + "/to-keychain", own + home + "/keychain.json"},
             Case{user + "/to-home/KozunaTraveler.lock", own + home + "/KozunaTraveler.lock"},
             Case{user + "/to-absent-world", own + home + "/fixture-world.json"},
             Case{user + "/to-home", "is the data folder itself"},
             Case{user + "/hard-keychain", "is a link to the data folder's own " + home + "/keychain.json"},
             Case{home + "/sub/hl", "is a link to the data folder's own " + home + "/fixture-world.json"},
             Case{home + "/mylog", "is a link to the data folder's own " + home + "/keychain.json"},
             Case{user + "/to-hard-link", "is a link to the data folder's own " + home + "/fixture-world.json"},
             Case{user + "/cache-entry", "is a link to the data folder's own " + home + "/ImageCache/entry"},
             Case{user + "/deep-entry", "is a link to the data folder's own " + home + "/ImageCache/deep/er/entry"},
             Case{user + "/hard-log", "is a link to the data folder's own " + home + "/traveler.log"},
             Case{user + "/hard-log", "", {"traveler.log"}},
             Case{user + "/hard-ca", "is a link to the data folder's own " + home + "/fixture-api.run/ca.pem"},
             Case{user + "/hard-ca", "", {"fixture-api.run"}},
             Case{user + "/hard-keychain", "is a link to the data folder's own " + home + "/keychain.json",
                  {"fixture-api.run"}},
             Case{home + "/sub/mine.txt", ""},
             Case{home + "/traveler.log", own + home + "/traveler.log"},
             Case{home + "/traveler.log", "", {"traveler.log"}},
             Case{home + "/fixture-api.run/ca.pem", "", {"fixture-api.run"}},
             Case{home + "/notes.txt", ""},
             Case{user + "/mine.log", ""},
             Case{user + "/absent.log", ""},
         }) {
        SCOPED_TRACE(c.path);
        const std::string refusal = DataDirectory::refuseFolderEntry("KOZ_LOG_FILE", c.path, c.allowed);
        EXPECT_EQ(refusal, c.what.empty() ? std::string()
                                          : "KOZ_LOG_FILE: " + c.path + " " + c.what +
                                                "; name a path outside the data folder");
        // Read as a setting's file, it is judged alike, and nothing of the
        // folder's is read.
        std::string text, why;
        const auto read = DataDirectory::readSettingFile(c.path, text, why, c.allowed);
        if (!c.what.empty()) {
            EXPECT_EQ(read, DataDirectory::Open::unsound);
            EXPECT_EQ(why, c.what);
            EXPECT_EQ(text, "");
        } else {
            EXPECT_FALSE(why.starts_with("is the data folder") || why.starts_with("is a link to the data folder"))
                << why;
        }
    }
}

// ---- The folder not made yet: a path is judged by where it leads, so one
// that will be the folder's is refused before anything is made.
TEST(DataDirectory, APathLeadingIntoAFolderNotMadeYetIsRefusedAndNothingIsMade) {
    ScopedTempHome temp;
    const std::string base = temp.path();
    const std::string home = base + "/not/yet";
    const std::string user = base + "/user";
    std::filesystem::create_directories(user);
    std::filesystem::create_directory_symlink(base, user + "/to-base");
    std::filesystem::create_symlink(home + "/fixture-world.json", user + "/to-world-to-be");
    std::filesystem::create_symlink(base + "/not", user + "/to-not");
    ScopedEnv env;
    env.set("KOZ_HOME", home.c_str());
    struct Case {
        std::string path;
        std::string what;
        std::vector<std::string> allowed = {};
    };
    const std::string own = "is the data folder's own ";
    for (const Case& c : {
             Case{home + "/keychain.json", own + home + "/keychain.json"},
             Case{home + "/ImageCache/entry", own + home + "/ImageCache"},
             Case{user + "/to-base/not/yet/UserDefaults.sqlite-wal", own + home + "/UserDefaults.sqlite-wal"},
             Case{user + "/to-world-to-be", own + home + "/fixture-world.json"},
             Case{user + "/to-not/yet/../yet/keychain.json", own + home + "/keychain.json"},
             Case{home, "is the data folder itself"},
             Case{user + "/to-not/yet/", "is the data folder itself"},
             Case{home + "/traveler.log", "", {"traveler.log"}},
             Case{home + "/sub/notes.txt", ""},
             Case{base + "/not/other.log", ""},
         }) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DataDirectory::refuseFolderEntry("KOZ_LOG_FILE", c.path, c.allowed),
                  c.what.empty() ? std::string()
                                 : "KOZ_LOG_FILE: " + c.path + " " + c.what + "; name a path outside the data folder");
        std::string text, why;
        if (!c.what.empty()) {
            EXPECT_EQ(DataDirectory::readSettingFile(c.path, text, why, c.allowed), DataDirectory::Open::unsound);
            EXPECT_EQ(why, c.what);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(base + "/not")) << "a judgement made a folder";
}

// ---- What a setting's file opened is judged, and then read: a link
// pointed at one of the folder's files after the judgement changes nothing.
TEST(DataDirectory, ASettingsFileIsReadFromTheDescriptorItJudged) {
    ScopedTempHome temp;
    const std::string home = temp.path();
    std::ofstream(home + "/keychain.json") << "{\"secret\":1}";
    ScopedTempHome elsewhereHome;
    const std::string user = elsewhereHome.path();
    ScopedEnv env;
    env.set("KOZ_HOME", home.c_str());
    std::ofstream(user + "/ca.pem") << "the user's bundle";
    std::filesystem::create_symlink(user + "/ca.pem", user + "/ca-link");
    int swaps = 0;
    DataDirectory::setAfterSettingJudgedForTesting([&](const std::string& path) {
        ++swaps;
        std::filesystem::remove(path);
        std::filesystem::create_symlink(home + "/keychain.json", path);
    });
    std::string text, why;
    const auto read = DataDirectory::readSettingFile(user + "/ca-link", text, why);
    DataDirectory::setAfterSettingJudgedForTesting({});
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(read, DataDirectory::Open::file) << why;
    EXPECT_EQ(text, "the user's bundle");
    // The link now leads to the keychain: the next read is refused.
    EXPECT_EQ(DataDirectory::readSettingFile(user + "/ca-link", text, why), DataDirectory::Open::unsound);
    EXPECT_EQ(why, "is the data folder's own " + home + "/keychain.json");
    // And a descriptor opened on the user's file stays the user's, whatever
    // the link is pointed at.
    const int fd = ::open((user + "/ca.pem").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(DataDirectory::folderFileOpened(fd), "");
    ::close(fd);
    const int keychain = ::open((user + "/ca-link").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(keychain, 0);
    EXPECT_EQ(DataDirectory::folderFileOpened(keychain),
              "is a link to the data folder's own " + home + "/keychain.json");
    ::close(keychain);
}

// ---- A file of the folder with another name too is a link: to one of the
// folder's own files (the image cache's entries at any depth too), named,
// or to a file anywhere else; a file of one name is none.
TEST(DataDirectory, AFileOpenedWithAnotherNameIsTheLinkItIs) {
    ScopedTempHome temp;
    const std::string home = temp.path();
    ScopedTempHome elsewhereHome;
    const std::string user = elsewhereHome.path();
    ScopedEnv env;
    env.set("KOZ_HOME", home.c_str());
    std::ofstream(home + "/keychain.json") << "{}";
    std::filesystem::create_directories(home + "/ImageCache/deep");
    std::ofstream(home + "/ImageCache/deep/entry") << "png";
    std::ofstream(user + "/theirs.log") << "theirs";
    std::ofstream(home + "/alone.log") << "";
    std::ofstream(home + "/traveler.log") << "";
    std::filesystem::create_hard_link(home + "/keychain.json", home + "/to-keychain.log");
    std::filesystem::create_hard_link(home + "/ImageCache/deep/entry", home + "/to-entry.log");
    std::filesystem::create_hard_link(user + "/theirs.log", home + "/to-theirs.log");
    std::filesystem::create_hard_link(home + "/traveler.log", home + "/beside.log");
    struct Case {
        std::string path, what;  // the file opened, the link it is ("" for none)
        std::vector<std::string> allowed = {};
    };
    const std::string own = "is a link to the data folder's own ";
    for (const Case& c : {
             Case{home + "/to-keychain.log", own + home + "/keychain.json"},
             Case{home + "/to-entry.log", own + home + "/ImageCache/deep/entry"},
             Case{home + "/to-theirs.log", "is a link to another file"},
             Case{home + "/beside.log", own + home + "/traveler.log"},
             // Allowed, the other name is no file of the folder's own: a link all the same.
             Case{home + "/beside.log", "is a link to another file", {"traveler.log"}},
             Case{home + "/alone.log", ""},
         }) {
        SCOPED_TRACE(c.path);
        const int fd = ::open(c.path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(DataDirectory::hardLinkOpened(fd, c.allowed), c.what);
        ::close(fd);
    }
}

TEST(DataDirectory, AFolderHeldByAnotherProcessIsInUseUntilItEnds) {
    ScopedTempHome temp;
    int told[2], done[2];
    ASSERT_EQ(pipe(told), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string folder;
        const char held = DataDirectory::hold("Test.lock", folder) == DataDirectory::Hold::held ? 'y' : 'n';
        char ignored = 0;
        if (write(told[1], &held, 1) != 1 || read(done[0], &ignored, 1) < 0) std::_Exit(1);
        std::_Exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(told[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    std::string folder;
    EXPECT_EQ(DataDirectory::hold("Test.lock", folder), DataDirectory::Hold::inUse);
    EXPECT_EQ(folder, temp.path());
    EXPECT_EQ(DataDirectory::hold("Other.lock", folder), DataDirectory::Hold::held) << "another lock of the folder";
    ASSERT_EQ(write(done[1], "x", 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(DataDirectory::hold("Test.lock", folder), DataDirectory::Hold::held);
    EXPECT_EQ(DataDirectory::hold("Test.lock", folder), DataDirectory::Hold::held) << "held still, asked again";
    for (int fd : {told[0], told[1], done[0], done[1]}) close(fd);
}

// A lock file removed the instant after it was locked, as a start that made
// it and stopped removes it while it holds it, is no lock of the folder: the
// holder lets it go and takes the file the name leads to now, held by a new
// starter (in use) or by nobody (held, and holding it keeps others out).
TEST(DataDirectory, ALockFileRemovedAsItIsTakenIsNoLockOfTheFolder) {
    ScopedTempHome temp;
    struct Case {
        const char* lock;
        bool anotherTakesTheName;
        DataDirectory::Hold answer;
    };
    for (const Case& c : {Case{"Taken.lock", true, DataDirectory::Hold::inUse},
                          Case{"Free.lock", false, DataDirectory::Hold::held}}) {
        SCOPED_TRACE(c.lock);
        int locks = 0, another = -1;
        DataDirectory::setFaultForTesting([&](std::string_view step, const std::string& path) {
            if (step != "lock taken" || locks++ > 0) return 0;
            ::unlink(path.c_str());
            if (c.anotherTakesTheName) {
                another = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
                if (another < 0 || ::flock(another, LOCK_EX | LOCK_NB) != 0) return EIO;
            }
            return 0;
        });
        std::string folder;
        EXPECT_EQ(DataDirectory::hold(c.lock, folder), c.answer);
        DataDirectory::setFaultForTesting({});
        const std::string file = temp.path() + "/" + c.lock;
        const int probe = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(probe, 0) << "the folder has its lock file";
        EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the folder's lock file is held";
        ::close(probe);
        if (another >= 0) ::close(another);
    }
}

// ---- Every file of the folder is opened one way: a regular file, never a link, never waited on.

struct OpenCase {
    const char* name;
    // Puts it at `file`; `elsewhere` is a file of "kept" outside the folder.
    void (*make)(const std::string& file, const std::string& elsewhere);
    DataDirectory::Open read;   // readFile's answer
    const char* reason;         // and its reason, where it is not a file
    DataDirectory::Open write;  // openFile's, opened to append (made when absent)
    friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

using Open = DataDirectory::Open;

const OpenCase kOpenCases[] = {
    {"ARegularFile", [](const std::string& file, const std::string&) { std::ofstream(file) << "kept"; }, Open::file, "",
     Open::file},
    {"Nothing", [](const std::string&, const std::string&) {}, Open::absent, "No such file or directory", Open::file},
    {"AFolder", [](const std::string& file, const std::string&) { std::filesystem::create_directory(file); },
     Open::unsound, "is not a file", Open::unsound},
    {"APipeNobodyWrites", [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0600); },
     Open::unsound, "is not a file", Open::unsound},
    {"ALinkToAFile",
     [](const std::string& file, const std::string& elsewhere) { std::filesystem::create_symlink(elsewhere, file); },
     Open::unsound, "is not a file", Open::unsound},
    {"ADanglingLink",
     [](const std::string& file, const std::string& elsewhere) {
         std::filesystem::create_symlink(elsewhere + ".gone", file);
     },
     Open::unsound, "is not a file", Open::unsound},
    {"AFileLargerThanAsked",
     [](const std::string& file, const std::string&) { std::ofstream(file) << "more than sixteen bytes"; },
     Open::unsound, "is larger than 16 bytes", Open::file},
};

class DataDirectoryOpen : public CaseTest<OpenCase> {};

CASE_TEST(DataDirectoryOpen, GivesARegularFileAloneWithoutFollowingALinkOrWaiting) {
    const auto& c = GetParam();
    ScopedTempHome temp;
    const std::string file = temp.path() + "/store", elsewhere = temp.path() + "/elsewhere";
    std::ofstream(elsewhere) << "kept";
    c.make(file, elsewhere);
    std::string text = "stale", reason;
    EXPECT_EQ(DataDirectory::readFile(file, text, reason, 16), c.read) << reason;
    if (c.read == Open::file) {
        EXPECT_EQ(text, "kept");
    } else {
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(text, "");
    }

    int fd = -1;
    EXPECT_EQ(DataDirectory::openFile(file, O_WRONLY | O_CREAT | O_APPEND, fd, reason), c.write) << reason;
    if (c.write == Open::file) {
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << "a file it gives blocks as any file's";
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "and is not handed to a program run";
        ::close(fd);
    } else {
        EXPECT_EQ(fd, -1);
    }
    EXPECT_EQ(readFile(elsewhere), "kept") << "nothing is written through a link";
    EXPECT_FALSE(std::filesystem::exists(elsewhere + ".gone")) << "nothing is made at a link's target";
}

INSTANTIATE_CASES(Cases, DataDirectoryOpen, kOpenCases, [](const auto& info) { return std::string(info.param.name); });

// Ends the program should a call never return: a hang fails, it is not waited on.
struct HangBound {
    HangBound() { ::alarm(60); }
    ~HangBound() { ::alarm(0); }
};

TEST(DataDirectory, ASetAsideEndsOnANameItCannotLookAtWithWhyAndMovesNothing) {
    ScopedTempHome temp;
    // Its name fits; with ".set-aside-1" and a journal's suffix it is too long for any file system.
    const std::string store = temp.path() + "/" + std::string(240, 's') + ".sqlite";
    std::ofstream(store) << "damaged";
    std::ofstream(store + "-wal") << "its journal";
    std::string error;
    {
        HangBound bound;
        EXPECT_EQ(DataDirectory::setAside(store, {"-wal", "-shm"}, error), std::nullopt);
    }
    EXPECT_EQ(error, "File name too long");
    EXPECT_EQ(readFile(store), "damaged");
    EXPECT_EQ(readFile(store + "-wal"), "its journal");
}

// ---- A step after the move that fails is said, never taken for done.

struct FaultCase {
    const char* name;
    const char* step;      // the step failed with EIO
    bool setAside;         // a store set aside with its journal, else a file written by rename
    const char* said;      // the error, "<store>" standing for the store's path
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

const FaultCase kFaultCases[] = {
    {"AJournalThatCannotFollowItsStore", "move companion", true,
     "its journal <store>-wal could not follow it (Input/output error)"},
    {"AFolderNotFlushedAfterASetAside", "flush folder", true, "the folder could not be flushed (Input/output error)"},
    {"AFolderNotFlushedAfterAWrite", "flush folder", false,
     "the folder could not be flushed after the rename: Input/output error"},
};

class DataDirectoryFault : public CaseTest<FaultCase> {
protected:
    void TearDown() override { DataDirectory::setFaultForTesting({}); }
};

CASE_TEST(DataDirectoryFault, IsSaidWithTheStepAndWhy) {
    const auto& c = GetParam();
    ScopedTempHome temp;
    const std::string store = temp.path() + "/store.sqlite";
    std::ofstream(store) << "damaged";
    std::ofstream(store + "-wal") << "its journal";
    DataDirectory::setFaultForTesting(
        [&c](std::string_view step, const std::string&) { return step == c.step ? EIO : 0; });
    std::string error, said = c.said;
    if (const auto at = said.find("<store>"); at != std::string::npos) said.replace(at, 7, store);
    if (c.setAside) {
        const std::string aside = temp.path() + "/store.set-aside-1.sqlite";
        EXPECT_EQ(DataDirectory::setAside(store, {"-wal", "-shm"}, error), aside) << "the store itself moved";
        EXPECT_EQ(readFile(aside), "damaged");
    } else {
        EXPECT_FALSE(DataDirectory::writeFileAtomically(store, "new", 0600, error));
        EXPECT_EQ(readFile(store), "new") << "the rename was done; only its flush failed";
    }
    EXPECT_EQ(error, said);
}

INSTANTIATE_CASES(Cases, DataDirectoryFault, kFaultCases, [](const auto& info) { return std::string(info.param.name); });

// ---- Which paths are the folder's: its own entries follow its rule, a path of the user's does not.

struct InFolderCase {
    const char* name;
    // The path, made in or beside `folder`, the data folder.
    std::string (*path)(const std::string& folder);
    bool inFolder;
    friend void PrintTo(const InFolderCase& c, std::ostream* os) { *os << c.name; }
};

const InFolderCase kInFolderCases[] = {
    {"AnEntryOfIt", [](const std::string& folder) { return folder + "/traveler.log"; }, true},
    {"ThroughALinkToIt",
     [](const std::string& folder) {
         std::filesystem::create_directory_symlink(folder, folder + "/again");
         return folder + "/again/traveler.log";
     },
     true},
    {"ThroughAFolderAndBack",
     [](const std::string& folder) {
         std::filesystem::create_directory(folder + "/ImageCache");
         return folder + "/ImageCache/../traveler.log";
     },
     true},
    {"AnEntryOfAFolderInIt",
     [](const std::string& folder) {
         std::filesystem::create_directory(folder + "/ImageCache");
         return folder + "/ImageCache/traveler.log";
     },
     false},
    // Named itself, the folder is no entry of its own: never set aside.
    {"TheFolderItself", [](const std::string& folder) { return folder; }, false},
    {"InTheFolderAboveIt",
     [](const std::string& folder) { return (std::filesystem::path(folder).parent_path() / "traveler.log").string(); },
     false},
    {"InNoFolderThatExists", [](const std::string& folder) { return folder + "/missing/traveler.log"; }, false},
};

class DataDirectoryInFolder : public CaseTest<InFolderCase> {};

CASE_TEST(DataDirectoryInFolder, TellsTheFoldersOwnEntriesHoweverSpelled) {
    const auto& c = GetParam();
    ScopedTempHome temp;
    EXPECT_EQ(DataDirectory::inFolder(c.path(temp.path())), c.inFolder);
}

INSTANTIATE_CASES(Cases, DataDirectoryInFolder, kInFolderCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
