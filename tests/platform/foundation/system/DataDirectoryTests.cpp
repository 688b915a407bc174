#include "platform/foundation/system/DataDirectory.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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

}  // namespace
